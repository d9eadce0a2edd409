#include "drills/sharing.h"

#include "exercise/matching.h"
#include "questions/numtext.h"
#include "questions/random.h"
#include "platform/services.h"

namespace {
constexpr int kStep = 600;  // twips between neighbouring things
const char* const kRefused = "错了，重新选择！";
}

SharingDrill::SharingDrill(const SharingSetup& setup)
    : Exercise(setup.form, setup.layout, setup.conventions), m_setup(setup) {
    onMouseDown(setup.source, [this](int, int, double, double) {
        beginDrag(m_setup.source);
        setFeedback({});
        setFocusTo("output");
    });
    for (int k = 0; k < setup.shares; ++k)
        onDragOver(setup.targets[k], [this, k](QWidget*, double, double, int) { moveOneThing(k); });
    answerBox("output", matching::exactText, [this] { return m_answer; });
}

void SharingDrill::newQuestion() {
    startQuestion();
    setShown("Label6", false);
    setShown("Image6", false);
    m_counts.fill(0);
    pictureBox(m_setup.source)->canvas().cls();
    for (int k = 0; k < m_setup.shares; ++k)
        showShare(k);
    m_answer = services().random->draw(m_setup.largestShare, 1);
    m_total = m_left = m_setup.shares * m_answer;
    paintSource();
}

void SharingDrill::paintSource() {
    Canvas& canvas = pictureBox(m_setup.source)->canvas();
    const QString thing = image(m_setup.thing)->picture();
    for (int i = 0; i < m_left; ++i)
        canvas.paintPicture(thing, m_setup.left + kStep * (i % m_setup.perLine), m_setup.top + kStep * (i / m_setup.perLine));
}

void SharingDrill::showShare(int k) {
    const QString target = m_setup.targets[k];
    if (m_setup.targetsAreBaskets) {
        // The basket takes the stored picture of a basket holding that many.
        const QString store = m_counts[k] == 0 ? QStringLiteral("Image00") : "Image" + numtext::plain(m_counts[k]);
        setPicture(target, image(store)->picture());
        return;
    }
    Canvas& canvas = pictureBox(target)->canvas();
    if (m_counts[k] == 0) {
        canvas.cls();
        return;
    }
    // The box is not cleared: the earlier things lie at the same places.
    const QString thing = image(m_setup.thing)->picture();
    for (int i = 0; i < m_counts[k]; ++i)
        canvas.paintPicture(thing, kStep * (i % 5), kStep * (i / 5));
}

void SharingDrill::moveOneThing(int k) {
    // Each press moves at most one thing, into the first share the pointer
    // enters.
    endDrag();
    if (m_counts[k] >= m_answer) {
        wrongAnswer(kRefused);
        return;
    }
    ++m_counts[k];
    showShare(k);
    pictureBox(m_setup.source)->canvas().cls();
    --m_left;
    paintSource();
}

// Under the praise, the division that the shares show.
void SharingDrill::rewarded(bool) {
    setCaption("Label6", numtext::plain(m_total) + m_setup.sentenceGap + numtext::plain(m_answer));
    setShown("Label6", true);
    placeInGap("Image6", "Label6");
    setShown("Image6", true);
}

QString SharingDrill::sentence() const {
    // The radishes' task holds the answer box itself; the apples' task
    // stands above the pictures, away from the question beside the box.
    if (!m_setup.targetsAreBaskets)
        return Exercise::sentence();
    return caption("Label1") + "，" + Exercise::sentence();
}
