// `chart`: a bar chart of the pupils in four first-year classes; the child
// clicks the bar of the class with the most pupils.

#include "exercise/exercise.h"
#include "exercise/style.h"
#include "platform/barchart.h"
#include "platform/services.h"
#include "wordproblems/classsizes.h"
#include "platform/windowlist.h"

namespace {

constexpr FormRow kForm{"chart", "统计人数", 6075, 5895};

constexpr FontSpec kClassFont{"宋体", 12, true};

constexpr ControlRow className(const char* name, const char* caption, int left, int width,
                               std::uint32_t fore = colors::Unset) {
    return {.name = name, .kind = Kind::Label, .caption = caption, .left = left, .top = 4080, .width = width,
            .height = 375, .font = kClassFont, .fore = fore, .style = style::Transparent | style::Center};
}

constexpr auto kLayout = rows::joined({
    {.name = "Label1", .kind = Kind::Label, .caption = "一年级4个班的人数统计如下:", .left = 0, .top = 120,
     .width = 5895, .height = 735, .font = typeface::Song20, .fore = palette::Desktop,
     .style = style::Transparent | style::Center},
    {.name = "MSChart1", .kind = Kind::Chart, .left = 0, .top = 840, .width = 6015, .height = 3135},
    className("Label3", "一班", 720, 735, palette::WindowFrame),
    className("Label4", "二班", 1920, 855),
    className("Label5", "三班", 3240, 735),
    className("Label6", "四班", 4440, 735),
    {.name = "Label2", .kind = Kind::Label, .caption = "哪个班的人数最多？", .left = 960, .top = 4560, .width = 3615,
     .height = 495, .font = typeface::Song18, .fore = palette::Purple, .style = style::Transparent | style::Center},
    rows::feedbackLabel("Label7", 480, 5160, 4455, 615),
}, rows::buttonTrio({.left = 5040, .top = 4440, .width = 975, .height = 375, .step = 480}),
   std::array{rows::soundPlayer()});

// A click on a bar answers; there is no open question to close, so every
// further click on a right bar counts again.
constexpr Conventions kConventions{
    .feedback = "Label7",
    .wrongText = "错了,重新选择!",
    .answerOpenFlag = false,
    .help = "Command3",
    .helpText = "直接点取直方图中人数最多的柱形",
    .praise = {.before = "第", .after = "题对了,真聪明!", .hundred = "你得了100分"},
};

class ChartWindow : public Exercise {
public:
    ChartWindow() : Exercise(kForm, kLayout, kConventions) {
        chart("MSChart1")->setCategoryLabel(QStringLiteral("班级"));
        connect(chart("MSChart1"), &BarChart::seriesSelected, this,
                [this](int series) { judge(m_classes.isLargest(series)); });
    }

private:
    void newQuestion() override {
        startQuestion();
        m_classes = drawClassSizes(*services().random);
        chart("MSChart1")->setData(QList<double>(m_classes.sizes.begin(), m_classes.sizes.end()));
    }

    ClassSizes m_classes;
    // The class sizes are in the bars; the title and the question say what
    // to look for.
    QString sentence() const override {
        QString title = caption("Label1");
        if (title.endsWith(':') || title.endsWith(QStringLiteral("：")))
            title.chop(1);
        return title + "，" + caption("Label2");
    }
};

// `chart`: a bar chart of four class sizes; which class has the most pupils?
const WindowRegistration kWindows{
    {.name = "chart", .make = &makeForm<ChartWindow>, .menu = "mathmain", .button = "Command3", .caption = "统计", .onExit = OnExit::Hide},
};

}  // namespace
