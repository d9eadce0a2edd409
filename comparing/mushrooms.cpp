// `comp5`: 1 to 5 black mushrooms on the left of the pine needles and 1 to 5
// white ones on the right. Which are fewer, and how many fewer?
#include <array>

#include "comparing/groupchoice.h"
#include "exercise/matching.h"
#include "exercise/style.h"
#include "platform/windowlist.h"

namespace {

constexpr unsigned kCentred = style::Transparent | style::Center;

constexpr FormRow kForm{.name = "comp5", .caption = "白蘑菇和黑蘑菇哪个少?", .width = 9570, .height = 6480,
                        .picture = "comp5.pineneedles"};

constexpr ControlRow yellowLabel(const char* name, const char* caption, int left, int top, int width, int height,
                                 unsigned extra = 0) {
    return {.name = name, .kind = Kind::Label, .caption = caption, .left = left, .top = top, .width = width,
            .height = height, .font = typeface::Song22, .fore = palette::Yellow, .style = kCentred | extra};
}

constexpr ControlRow black(const char* name, int left, int top, unsigned extra = style::Hidden) {
    return {.name = name, .kind = Kind::Image, .left = left, .top = top, .width = 750, .height = 720,
            .style = extra, .picture = "comp5.black"};
}

constexpr ControlRow white(const char* name, int left, int top, unsigned extra = style::Hidden) {
    return {.name = name, .kind = Kind::Image, .left = left, .top = top, .width = 600, .height = 540,
            .style = extra, .picture = "comp5.white"};
}

constexpr ControlRow button(const char* name, const char* caption, int top) {
    return rows::graphicalButton(name, caption, 8400, top, 975, 375, palette::DarkYellow, typeface::Song12);
}

constexpr ControlRow kLayout[] = {
    // The two mushrooms at the top are the ones the child clicks.
    black("Image1", 1680, 240, 0),
    white("Image2", 2640, 240, 0),
    yellowLabel("Label1", "哪个少？", 3240, 240, 2295, 735),
    yellowLabel("Label4", "或一样多？", 5640, 240, 2415, 615),
    yellowLabel("Label2", "少几个？", 3360, 1200, 2055, 735, style::Hidden),
    {.name = "output", .kind = Kind::TextBox, .left = 5280, .top = 1200, .width = 735, .height = 675,
     .font = typeface::Sans24, .fore = palette::DeepGreen, .back = palette::LightYellow, .style = style::Center | style::Hidden},
    black("Image11", 3240, 2760),
    black("Image12", 1080, 2040),
    black("Image13", 240, 4200),
    black("Image14", 720, 5160),
    black("Image15", 1680, 3720),
    white("Image21", 5040, 3240),
    white("Image22", 6960, 3720),
    white("Image23", 6600, 2400),
    white("Image24", 8760, 2160),
    white("Image25", 8880, 3840),
    rows::feedbackLabel("Label3", 2040, 5160, 5535, 735, typeface::Song22),
    button("Command1", "下一题", 4800),
    button("Command3", "帮助", 5400),
    button("Command2", "退出", 6000),
    rows::soundPlayer(),
};

const GroupSetup kSetup{
    .form = kForm,
    .layout = kLayout,
    .conventions = {.feedback = "Label3",
                    .help = "Command3",
                    .helpText = "先点取白蘑菇或黑蘑菇中的少者，再填写结果；一样多时，点取一样多"},
    .wanted = Wanted::Fewer,
    .largest = 5,
    .groups = {"Image1", "Image2"},
    .rule = matching::exactText,
};

// Which of the five places of a kind are taken by a count of 1 to 5: the
// places are chosen so that every count stands spread over its half.
constexpr std::array<std::array<bool, 5>, 5> kShown{{
    {true, false, false, false, false},
    {true, false, true, false, false},
    {true, true, true, false, false},
    {true, true, false, true, true},
    {true, true, true, true, true},
}};

class Comp5 : public GroupChoice {
public:
    Comp5() : GroupChoice(kSetup) {}

private:
    void showGroups() override {
        for (int place = 0; place < 5; ++place) {
            setShown(QStringLiteral("Image1%1").arg(place + 1), kShown[count(0) - 1][place]);
            setShown(QStringLiteral("Image2%1").arg(place + 1), kShown[count(1) - 1][place]);
        }
    }
    // The mushrooms are in the picture; once a kind is chosen, the box asks
    // by how many.
    QString sentence() const override {
        return isShown("output") ? Exercise::sentence() : "白蘑菇和黑蘑菇，" + caption("Label1") + caption("Label4");
    }
};

// `comp5` (白蘑菇和黑蘑菇哪个少): which mushrooms, and how many fewer
const WindowRegistration kWindows{
    {.name = "comp5", .make = &makeForm<Comp5>, .menu = "compare2", .button = "Command2", .caption = "哪个少"},
};

}  // namespace
