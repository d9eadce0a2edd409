#include "exercise/exercise.h"
#include "exercise/matching.h"
#include "exercise/style.h"
#include "questions/random.h"
#include "platform/services.h"
#include "wordproblems/stamps.h"
#include "platform/windowlist.h"

namespace {

constexpr unsigned kCentred = style::Transparent | style::Center;

constexpr ControlRow stamp(const char* name, const char* picture, int left, int top, int width, int height) {
    return {.name = name, .kind = Kind::Image, .left = left, .top = top, .width = width, .height = height,
            .style = style::Hidden, .picture = picture};
}

constexpr FormRow kSumForm{"sum", "求和", 7680, 6150, palette::Tooltip, "sum.paper", typeface::Sans24};

constexpr ControlRow kSumLayout[] = {
    {.name = "Label1", .kind = Kind::Label, .caption = "一共有几朵花？", .left = 2040, .top = 120, .width = 3855,
     .height = 735, .font = typeface::Song24, .fore = palette::DarkGreen, .style = kCentred},
    {.name = "Picture1", .kind = Kind::PictureBox, .left = 240, .top = 960, .width = 3615, .height = 3375,
     // The flower boxes start in the small default face; the count is printed
     // in it made large and bold.
     .font = typeface::SansPlain8, .fore = palette::DarkGreen, .back = palette::White, .fill = palette::Blue,
     .style = style::SolidFill},
    {.name = "Picture2", .kind = Kind::PictureBox, .left = 3840, .top = 960, .width = 3615, .height = 3375,
     .font = typeface::SansPlain8, .fore = palette::DarkGreen, .back = palette::White, .fill = palette::Yellow,
     .style = style::SolidFill},
    {.name = "Label3", .kind = Kind::Label, .caption = "共有几朵？", .left = 1320, .top = 4560, .width = 2415,
     .height = 615, .font = typeface::Song22, .fore = palette::DarkGreen, .style = kCentred},
    rows::answerBox("output", 3720, 4560, 735, 675, typeface::Sans24, palette::DarkGreen),
    {.name = "Label2", .kind = Kind::Label, .left = 480, .top = 5280, .width = 5295, .height = 735, .font = typeface::Song22,
     .fore = palette::Magenta, .style = kCentred},
    {.name = "Command1", .kind = Kind::Button, .caption = "下一题", .left = 6120, .top = 4680, .width = 1215,
     .height = 495, .font = typeface::Song16, .back = palette::LightGrey, .style = style::Graphical},
    {.name = "Command2", .kind = Kind::Button, .caption = "退出", .left = 6120, .top = 5520, .width = 1215,
     .height = 495, .font = typeface::Song16, .back = palette::LightGrey, .style = style::Graphical},
    stamp("Image1", "sum.flower", 0, 0, 900, 945),
    rows::soundPlayer(),
};

constexpr FormRow kLackForm{"lack", "应用题求差", 6750, 6165, palette::Menu, nullptr, typeface::Sans24};

constexpr ControlRow kLackLayout[] = {
    {.name = "Label1", .kind = Kind::Label, .caption = "一共有10朵花", .left = 1200, .top = 120, .width = 4095,
     .height = 735, .font = typeface::Song24, .fore = palette::Blue, .style = kCentred},
    {.name = "Picture1", .kind = Kind::PictureBox, .left = 240, .top = 960, .width = 3135, .height = 3375,
     .font = typeface::Sans24, .fore = palette::Blue, .back = palette::Window},
    {.name = "Picture2", .kind = Kind::PictureBox, .left = 3360, .top = 960, .width = 3135, .height = 3375,
     .font = typeface::SansPlain8, .fore = palette::Blue, .back = palette::Window, .style = style::SolidFill},
    {.name = "Label4", .kind = Kind::Label, .caption = "还差几朵花？", .left = 480, .top = 4440, .width = 2895,
     .height = 735, .font = typeface::Song22, .fore = palette::Blue, .style = kCentred},
    rows::answerBox("output", 3480, 4440, 735, 675),
    rows::feedbackLabel("Label2", 360, 5280, 4695, 735, typeface::Song22),
    {.name = "Command1", .kind = Kind::Button, .caption = "下一题", .left = 5160, .top = 4560, .width = 1215,
     .height = 495, .font = typeface::Song15, .style = style::Graphical},
    {.name = "Command2", .kind = Kind::Button, .caption = "退出", .left = 5160, .top = 5520, .width = 1215,
     .height = 495, .font = typeface::Song15, .back = palette::Silver, .style = style::Graphical},
    stamp("pic", "lack.flower", 0, 0, 750, 900),
    stamp("Image1", "lack.violet", 5760, 0, 750, 765),
    rows::soundPlayer(),
};

// Neither window has help; both keep the question closed after its right
// answer until "下一题".
constexpr Conventions kConventions{};

// What the two flower windows share: a box shows its flowers four to a row
// from its top-left corner, each flower the size of its stamp, and their
// count printed below them.
class FlowerWindow : public Exercise {
protected:
    // `sum` stamps the flowers first, so a count that meets the third row
    // stands on top of it; `lack` prints the count first.
    enum class Order { FlowersFirst, CountFirst };

    FlowerWindow(const FormRow& form, std::span<const ControlRow> layout, Order order)
        : Exercise(form, layout, kConventions), m_order(order) {}

    void showFlowers(const QString& box, const QString& stamp, int count) {
        Canvas& canvas = pictureBox(box)->canvas();
        const QRect outer = designRect(box);
        const QPointF countAt(outer.width() / 2.0 - 500, outer.height() - 600);
        const auto flowers = [&] {
            stamps::paintRows(canvas, image(stamp)->picture(), count, 4, designRect(stamp).size());
        };
        if (m_order == Order::FlowersFirst)
            flowers();
        stamps::printCount(canvas, count, countAt);
        if (m_order == Order::CountFirst)
            flowers();
    }

    void clearQuestion() {
        startQuestion();
        pictureBox("Picture1")->canvas().cls();
        pictureBox("Picture2")->canvas().cls();
    }

private:
    const Order m_order;
};

class SumWindow : public FlowerWindow {
public:
    SumWindow() : FlowerWindow(kSumForm, kSumLayout, Order::FlowersFirst) {
        answerBox("output", matching::exactText, [this] { return m_flowers1 + m_flowers2; });
    }

private:
    void newQuestion() override {
        clearQuestion();
        m_flowers1 = services().random->draw(10, 1);
        m_flowers2 = services().random->draw(10, 1);
        showFlowers("Picture1", "Image1", m_flowers1);
        showFlowers("Picture2", "Image1", m_flowers2);
    }

    int m_flowers1 = 0;
    int m_flowers2 = 0;
    // The flowers are in the pictures; the title asks for all of them.
    QString sentence() const override { return caption("Label1"); }
};

class LackWindow : public FlowerWindow {
public:
    LackWindow() : FlowerWindow(kLackForm, kLackLayout, Order::CountFirst) {
        answerBox("output", matching::exactText, [this] { return missing(); });
    }

private:
    static constexpr int kAllFlowers = 10;

    void newQuestion() override {
        clearQuestion();
        m_flowersHere = services().random->draw(10, 1);
        showFlowers("Picture1", "pic", m_flowersHere);
    }

    int missing() const { return kAllFlowers - m_flowersHere; }

    // The missing flowers come out, in violet, with the praise.
    void rewarded(bool) override { showFlowers("Picture2", "Image1", missing()); }

    int m_flowersHere = 0;
    // How many there are in all stands above the pictures.
    QString sentence() const override { return caption("Label1") + "，" + caption("Label4"); }
};

// `sum` (求和): how many flowers are there in the two boxes altogether?
// `lack` (应用题求差): ten flowers in all; how many are still missing?
const WindowRegistration kWindows{
    {.name = "lack", .make = &makeForm<LackWindow>, .menu = "surplus", .button = "Command3", .caption = "差多少"},
    {.name = "sum", .make = &makeForm<SumWindow>, .menu = "sum1", .button = "Command1", .caption = "一共几朵花"},
};

}  // namespace
