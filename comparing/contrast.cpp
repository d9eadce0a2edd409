// `contrast`: a row of flowers over a row of radishes, 1 to 8 of each. Which
// are more, and how many more?
#include "comparing/groupchoice.h"
#include "exercise/matching.h"
#include "exercise/style.h"
#include "platform/windowlist.h"

namespace {

constexpr unsigned kCentred = style::Transparent | style::Center;

constexpr FormRow kForm{"contrast", "比较哪个多?或一样多？", 7590, 5880, palette::Window};

constexpr ControlRow greenLabel(const char* name, const char* caption, int left, int top, int width, int height,
                         unsigned extra = 0) {
    return {.name = name, .kind = Kind::Label, .caption = caption, .left = left, .top = top, .width = width,
            .height = height, .font = typeface::Song22, .fore = palette::DarkGreen, .style = kCentred | extra};
}

constexpr ControlRow panel(const char* name, int left, int top) {
    return {.name = name, .kind = Kind::PictureBox, .left = left, .top = top, .width = 7335, .height = 1095,
            .back = palette::HighlightText};
}

constexpr ControlRow kLayout[] = {
    // The two pictures stand on the window all the time; the rows are
    // painted from them.
    {.name = "pic1", .kind = Kind::Image, .left = 480, .top = 120, .width = 900, .height = 945,
     .picture = "contrast.flower"},
    {.name = "pic2", .kind = Kind::Image, .left = 1560, .top = 0, .width = 900, .height = 975,
     .picture = "contrast.radish"},
    greenLabel("Label1", "哪个多？", 2520, 240, 1815, 615),
    greenLabel("Label4", "或一样多？", 4560, 240, 2415, 615),
    greenLabel("Label2", "多几个？", 2400, 1080, 2055, 735, style::Hidden),
    {.name = "output", .kind = Kind::TextBox, .left = 4200, .top = 960, .width = 615, .height = 615,
     .font = typeface::Sans24, .fore = palette::DarkGreen, .style = style::Center | style::Hidden},
    panel("Picture1", 120, 2160),
    panel("Picture2", 120, 3240),
    {.name = "Label3", .kind = Kind::Label, .left = 480, .top = 4800, .width = 5535, .height = 735, .font = typeface::Song22,
     .fore = palette::Purple, .style = kCentred},
    {.name = "Command1", .kind = Kind::Button, .caption = "下一题", .left = 6480, .top = 4440, .width = 975,
     .height = 375, .font = typeface::Song12, .back = palette::LightBlue, .style = style::Graphical},
    {.name = "Command3", .kind = Kind::Button, .caption = "帮助", .left = 6480, .top = 4920, .width = 975,
     .height = 375, .font = typeface::Song12, .back = palette::LightGreen, .style = style::Graphical},
    {.name = "Command2", .kind = Kind::Button, .caption = "退出", .left = 6480, .top = 5400, .width = 975,
     .height = 375, .font = typeface::Song12, .back = palette::LightGrey, .style = style::Graphical},
    rows::soundPlayer(),
};

const GroupSetup kSetup{
    .form = kForm,
    .layout = kLayout,
    .conventions = {.feedback = "Label3",
                    .help = "Command3",
                    .helpText = "先点取花或萝卜中的多者，再填写结果；一样多时，点取一样多"},
    .wanted = Wanted::More,
    .largest = 8,
    .groups = {"Picture1", "Picture2"},
    // The difference is read as a number: blanks around it and leading
    // zeros do not matter, and a text that is no number is simply wrong.
    .rule = matching::numeric,
};

class Contrast : public GroupChoice {
public:
    Contrast() : GroupChoice(kSetup) {}

private:
    // Each picture is painted at its own size, side by side from the left
    // edge: eight of them end at 7200.
    void showGroups() override {
        paintRow("Picture1", "pic1", count(0));
        paintRow("Picture2", "pic2", count(1));
    }

    void paintRow(const char* box, const char* source, int count) {
        Canvas& canvas = pictureBox(box)->canvas();
        canvas.cls();
        const QString picture = image(source)->picture();
        const int width = designRect(source).width();
        for (int i = 0; i < count; ++i)
            canvas.paintPicture(picture, i * width, 0);
    }
    // The groups are in pictures; once one is chosen, the box asks by how
    // many.
    QString sentence() const override {
        return isShown("output") ? Exercise::sentence() : "花和萝卜，" + caption("Label1") + caption("Label4");
    }
};

// `contrast` (比较哪个多): flowers or radishes, and how many more
const WindowRegistration kWindows{
    {.name = "contrast", .make = &makeForm<Contrast>, .menu = "compare2", .button = "Command1", .caption = "哪个多"},
};

}  // namespace
