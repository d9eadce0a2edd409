// `divide3`: share an even number of radishes, 2 to 20, between two rabbits.
#include "drills/sharing.h"
#include "exercise/style.h"
#include "platform/windowlist.h"

namespace {

// The window is 6825 by 6195 twips with CaptionText behind it; the name "divide3" is the one
// kWindows registers below.
constexpr FormRow kForm{"divide3", "分萝卜", 6825, 6195, palette::CaptionText};

// Image0 is hidden and only lends its radish picture to the painting code; Label6 and Image6 hold
// a sample sentence and are hidden by each new question until a right answer fills them.
constexpr ControlRow kLayout[] = {
    // The answer box stands in the run of five blanks after "每只可分".
    {.name = "Label1", .kind = Kind::Label, .caption = "把萝卜平分给两只小兔子，每只可分     个萝卜？", .left = 1200,
     .top = 120, .width = 4575, .height = 855, .font = typeface::Song18, .fore = palette::Blue,
     .style = style::Transparent | style::Center | style::WordWrap},
    // The box sits on the sentence's second line, clear of the first.
    rows::answerBox("output", 3120, 570, 615, 480, typeface::Sans18, palette::Blue),
    {.name = "Pic0", .kind = Kind::PictureBox, .left = 360, .top = 1080, .width = 6135, .height = 1335,
     .back = palette::CaptionText, .style = style::NoBorder, .dragIcon = "icon.radish"},
    rows::soundPlayer(),
    {.name = "Image1", .kind = Kind::Image, .left = 960, .top = 2400, .width = 1200, .height = 1065,
     .picture = "rabbit.right"},
    {.name = "Image2", .kind = Kind::Image, .left = 4560, .top = 2400, .width = 1200, .height = 1065,
     .picture = "rabbit.left"},
    {.name = "Label6", .kind = Kind::Label, .caption = "20     2 = 10", .left = 2280, .top = 2760, .width = 2175,
     .height = 495, .font = typeface::Sans18, .fore = palette::Blue,
     .style = style::Transparent | style::Center | style::Border},
    {.name = "Image6", .kind = Kind::Image, .left = 2880, .top = 2880, .width = 330, .height = 315,
     .style = style::Hidden, .picture = "division"},
    {.name = "Pic1", .kind = Kind::PictureBox, .left = 120, .top = 3360, .width = 3135, .height = 1335,
     .back = palette::CaptionText},
    {.name = "Pic2", .kind = Kind::PictureBox, .left = 3600, .top = 3360, .width = 3135, .height = 1335,
     .back = palette::CaptionText},
    rows::feedbackLabel("Label2", 1080, 5160, 4215, 615),
    rows::labelButton("Label3", "下一题", 5880, 4800, 855, 375, palette::Orange),
    rows::labelButton("Label5", "帮助", 5880, 5280, 855, 375),
    rows::labelButton("Label4", "退出", 5880, 5760, 855, 375),
    {.name = "Image0", .kind = Kind::Image, .left = 0, .top = 5400, .width = 600, .height = 690,
     .style = style::Hidden, .picture = "radish"},
};

// The feedback and button names here must match the feedbackLabel and labelButton rows of kLayout,
// since the controls are reached by name.
constexpr Conventions kConventions{
    .feedback = "Label2",
    .next = "Label3",
    .help = "Label5",
    .helpText = "可先把萝卜平均地移到2个方框里，或直接填写结果",
    .exit = "Label4",
};

// Each question draws a share of 1 to largestShare, so the total is 2 to 20; with perLine 10 and
// 600 twips between radishes, 20 radishes fill two lines of Pic0. The third target is null and
// never read, because only the first two shares get drag handlers.
const SharingSetup kSetup{
    .form = kForm,
    .layout = kLayout,
    .conventions = kConventions,
    .shares = 2,
    .largestShare = 10,
    .source = "Pic0",
    .thing = "Image0",
    .perLine = 10,
    .left = 0,
    .top = 0,
    .targets = {"Pic1", "Pic2", nullptr},
    .targetsAreBaskets = false,
    .sentenceGap = "     2 = ",
};

std::unique_ptr<Form> makeDivide3() {
    // The rabbit images are raised here, on the constructed window, once SharingDrill has built
    // every control of kLayout.
    auto window = std::make_unique<SharingDrill>(kSetup);
    // The rabbits stand on the top edges of their boxes, in front of them.
    window->control("Image1")->raise();
    // Image2 overlaps the top of Pic2 by 105 twips (2400 + 1065 against 3360), as Image1 does
    // Pic1.
    window->control("Image2")->raise();
    return window;
}

// Opens from button Command4 of the "chengchu" menu, where the fruit windows use Command2 and
// Command3.
const WindowRegistration kWindows{
    {.name = "divide3", .make = &makeDivide3, .menu = "chengchu", .button = "Command4", .caption = "分萝卜"},
};

}  // namespace
