// `paixu`: five numbers from the question file, dragged smallest first from
// the upper row of boxes into the lower one.
#include <algorithm>
#include <array>

#include "questions/questionfile.h"
#include "comparing/noquestions.h"
#include "exercise/exercise.h"
#include "exercise/style.h"
#include "questions/programfiles.h"
#include "questions/questiontable.h"
#include "platform/services.h"
#include "platform/windowlist.h"

namespace {

// The file the questions come from.
constexpr questionfiles::File kFile = questionfiles::File::Paixu;

constexpr FormRow kForm{"paixu", "排序", 6015, 5160};

constexpr int kNumbers = 5;

constexpr ControlRow box(const char* name, int left, int top) {
    return {.name = name, .kind = Kind::Label, .left = left, .top = top, .width = 975, .height = 615,
            .font = typeface::Sans24, .back = palette::CaptionText, .style = style::Center};
}

constexpr auto kLayout = rows::joined({
    {.name = "Label1", .kind = Kind::Label, .caption = "从小到大排序", .left = 1200, .top = 120, .width = 3615,
     .height = 615, .font = typeface::Song24, .fore = palette::Magenta,
     .style = style::Transparent | style::Center | style::Outlined},
    box("Label01", 360, 1080),
    box("Label02", 1440, 1080),
    box("Label03", 2520, 1080),
    box("Label04", 3600, 1080),
    box("Label05", 4680, 1080),
    box("Label11", 360, 2760),
    box("Label12", 1440, 2760),
    box("Label13", 2520, 2760),
    box("Label14", 3600, 2760),
    box("Label15", 4680, 2760),
    rows::feedbackLabel("Label2", 480, 3960, 3975, 615),
}, rows::buttonTrio({.left = 4800, .top = 3480, .width = 975, .height = 375, .step = 600}));

constexpr Conventions kConventions{
    .feedback = "Label2",
    .wrongText = "错了，重新选择！",
    .answerOpenFlag = false,
    .sound = false,
    .help = "Command3",
    .helpText = "直接把上面的数字按要求移到下面",
};

QString upperBox(int k) { return QStringLiteral("Label0") + QString::number(k); }
QString lowerBox(int j) { return QStringLiteral("Label1") + QString::number(j); }

class Paixu : public Exercise {
public:
    Paixu() : Exercise(kForm, kLayout, kConventions), m_table(questionfiles::fieldsPerRecord(kFile)) {
        for (int k = 1; k <= kNumbers; ++k) {
            onMouseDown(upperBox(k), [this, k](int, int, double, double) { pickUp(k); });
            onDragOver(lowerBox(k), [this, k](QWidget*, double, double, int) { drop(k); });
        }
    }

private:
    void start() override {
        m_table.open(programfiles::path(questionfiles::fileName(kFile)));
    }

    void closeQuestionFile() override { m_table.close(); }

    void newQuestion() override {
        m_nextSlot = 1;
        m_index = m_table.drawIndex(*services().random);
        m_places.fill(0);
        if (m_index > 0) {
            const QuestionRecord& record = m_table.record(m_index);
            const std::vector<int> places = keyDigits(record.fields[kNumbers].text, kNumbers);
            std::copy(places.begin(), places.end(), m_places.begin());
        }
        for (int k = 1; k <= kNumbers; ++k) {
            setCaption(upperBox(k), m_index > 0 ? m_table.record(m_index).fields[k - 1].shown() : QString());
            setCaption(lowerBox(k), {});
        }
        // Without questions the window says why, and nothing can be picked up.
        startQuestion();
        if (m_index == 0)
            showNoQuestions(*this, QStringLiteral("Label2"), kFile, m_table.status());
    }

    // A number can be picked up only when it is the next in ascending order.
    void pickUp(int k) {
        if (m_index == 0)
            return;
        if (m_places[static_cast<std::size_t>(k - 1)] != m_nextSlot) {
            wrongAnswer();
            return;
        }
        setFeedback({});
        beginDrag(upperBox(k));
        m_dragCaption = caption(upperBox(k));
        m_dragSource = k;
    }

    // It drops into the next lower box the moment it enters that box; the
    // pick-up rule has already made sure it is the right number.
    void drop(int j) {
        if (m_nextSlot != j || m_dragSource == 0)
            return;
        endDrag();
        setCaption(lowerBox(j), m_dragCaption);
        setCaption(upperBox(m_dragSource), {});
        m_dragSource = 0;
        ++m_nextSlot;
        if (m_nextSlot > kNumbers)
            rightAnswer();
    }

    QuestionTable m_table;
    int m_index = 0;
    std::array<int, kNumbers> m_places{};
    int m_nextSlot = 1;
    QString m_dragCaption;
    int m_dragSource = 0;
    // The five numbers of the question, wherever they have been dragged.
    QString sentence() const override {
        if (m_index <= 0)
            return caption("Label1");
        QStringList numbers;
        for (int k = 1; k <= kNumbers; ++k)
            numbers << m_table.record(m_index).fields[k - 1].shown().trimmed();
        return caption("Label1") + "：" + numbers.join("，") + "。";
    }
};

const WindowRegistration kWindows{
    {.name = "paixu", .make = &makeForm<Paixu>, .menu = "comp", .button = "Command3", .caption = "多个数排序"},
};

}  // namespace
