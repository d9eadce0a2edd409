// `rule`: four rows of fruit, each row longer than the one above by the same
// number of fruits; the child says by how many.

#include "exercise/exercise.h"
#include "exercise/matching.h"
#include "exercise/style.h"
#include "questions/random.h"
#include "platform/services.h"
#include "platform/windowlist.h"

namespace {

constexpr FormRow kForm{.name = "rule", .caption = "找规律", .width = 7980, .height = 5655,
                        .back = palette::CaptionText, .fore = palette::Black};

// The hidden images hold the fruit pictures, one per row.
constexpr ControlRow fruit(const char* name, const char* picture, int top, int width, int height) {
    return {.name = name, .kind = Kind::Image, .left = 7320, .top = top, .width = width, .height = height,
            .style = style::Hidden, .picture = picture};
}

constexpr ControlRow kLayout[] = {
    {.name = "Label1", .kind = Kind::Label, .caption = "每次多几个水果？", .left = 1680, .top = 240, .width = 3615,
     .height = 615, .font = typeface::Song22, .fore = palette::Magenta,
     .style = style::Transparent | style::Center},
    rows::answerBox("output", 5400, 240, 615, 555, typeface::Sans18, palette::Magenta),
    rows::feedbackLabel("Label2", 960, 4800, 4455, 615, typeface::Song20),
    {.name = "Command1", .kind = Kind::Button, .caption = "下一题", .left = 6480, .top = 4320, .width = 1095,
     .height = 495, .font = typeface::Song14, .back = palette::Pink, .style = style::Graphical},
    {.name = "Command2", .kind = Kind::Button, .caption = "退出", .left = 6480, .top = 5040, .width = 1095,
     .height = 495, .font = typeface::Song14, .back = palette::LightBlue, .style = style::Graphical},
    fruit("Image1", "numbers.orange", 0, 660, 675),
    fruit("Image2", "numbers.strawberry", 720, 600, 630),
    fruit("Image3", "numbers.grapes", 1440, 600, 705),
    fruit("Image4", "numbers.cherry", 2280, 510, 765),
    {.name = "mciwave", .kind = Kind::Sound, .left = 1800, .top = 0, .width = 3540, .height = 375},
};

constexpr Conventions kConventions{.feedback = "Label2"};

constexpr int kRows = 4;
constexpr int kFirstRowTop = 1300;
constexpr int kRowLeft = 700;
constexpr int kFirstRowFruits = 2;

class FruitPattern : public Exercise {
public:
    FruitPattern() : Exercise(kForm, kLayout, kConventions) {
        answerBox("output", matching::exactText, [this] { return m_step; });
    }

private:
    void newQuestion() override {
        startQuestion();
        canvas().cls();
        m_step = services().random->draw(3, 1);
        // Fruits of a row touch, each a picture's width from the last, and
        // each row starts where the one above ends.
        int top = kFirstRowTop;
        for (int row = 0; row < kRows; ++row) {
            const QString source = QStringLiteral("Image%1").arg(row + 1);
            const QString picture = image(source)->picture();
            const QRect size = designRect(source);
            const int count = kFirstRowFruits + row * m_step;
            for (int i = 0; i < count; ++i)
                canvas().paintPicture(picture, kRowLeft + size.width() * i, top);
            top += size.height();
        }
    }

    int m_step = 1;
};

// `rule` (找规律): rows of fruit growing by a step
const WindowRegistration kWindows{
    {.name = "rule", .make = &makeForm<FruitPattern>, .menu = "rule1", .button = "Command1", .caption = "找规律"},
};

}  // namespace
