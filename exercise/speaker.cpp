#include "exercise/speaker.h"

#include <QKeyEvent>
#include <vector>

#include "exercise/readaloud.h"
#include "exercise/reading.h"
#include "platform/form.h"
#include "platform/speech.h"
#include "platform/twips.h"

namespace readaloud {

namespace {

// The speaker's size and its distance from the window's edges, in twips.
constexpr int kSize = kSpeakerSize;
constexpr int kMargin = 45;
constexpr int kStep = 120;

// Reads F5 anywhere in the window, also from an answer box that has focus.
class KeyReader : public QObject {
public:
    KeyReader(QObject* parent, std::function<void()> read) : QObject(parent), m_read(std::move(read)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != kKey)
            return false;
        m_read();
        return true;
    }

private:
    std::function<void()> m_read;
};

}  // namespace

void addSpeaker(Form& form, std::function<QString()> sentence) {
    const QSize size = form.designSize() * twips::kPerPixel;
    // The places tried, in order: the four corners, then down the right and
    // the left edge and along the bottom. The first that no control covers
    // wins; failing that, the first that no visible control covers.
    const int right = size.width() - kSize - kMargin, bottom = size.height() - kSize - kMargin;
    std::vector<QPoint> places{{right, kMargin}, {kMargin, kMargin}, {kMargin, bottom}, {right, bottom}};
    for (int y = kMargin + kStep; y < bottom; y += kStep)
        places.insert(places.end(), {{right, y}, {kMargin, y}});
    for (int x = kMargin + kStep; x < right; x += kStep)
        places.push_back({x, bottom});
    const auto free = [&form](const QRect& place, bool countHidden) {
        for (QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!form.hasControl(w->objectName()) || (!countHidden && w->isHidden()))
                continue;
            if (form.designRect(w->objectName()).intersects(place))
                return false;
        }
        return true;
    };
    QPoint at = places.front();
    bool found = false;
    for (bool countHidden : {true, false}) {
        for (const QPoint& place : places)
            if (free(QRect(place, QSize(kSize, kSize)), countHidden)) {
                at = place;
                found = true;
                break;
            }
        if (found)
            break;
    }
    auto* speaker = new Speaker(&form, sentence);
    form.addControl({.name = kSpeaker, .kind = Kind::Image, .left = at.x(), .top = at.y(), .width = kSize,
                     .height = kSize, .style = style::Clickable, .picture = "speaker"},
                    speaker);
    speaker->setPicture(QStringLiteral("speaker"));
    speaker->setCursor(Qt::PointingHandCursor);
    speaker->setToolTip(QStringLiteral("读题 (F5)"));
    form.onClick(QString::fromLatin1(kSpeaker), [sentence] { say(sentence()); });
    auto* keys = new KeyReader(&form, [sentence] { say(sentence()); });
    form.installEventFilter(keys);
    for (QWidget* w : form.findChildren<QWidget*>())
        w->installEventFilter(keys);
    if (!canSpeak()) {
        speaker->hide();
        return;
    }
    QObject::connect(engine(), &Speech::lost, speaker, [speaker] { speaker->hide(); });
}

}  // namespace readaloud

Speaker::Speaker(QWidget* parent, std::function<QString()> sentence)
    : ImageBox(parent), m_sentence(std::move(sentence)) {}

QString Speaker::reading() const { return readaloud::reading(sentence()); }
