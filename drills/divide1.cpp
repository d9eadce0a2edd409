// `divide1`: share 3, 6, 9, 12 or 15 apples equally among three baskets.
#include "drills/sharing.h"
#include "exercise/style.h"
#include "platform/windowlist.h"

namespace {

// The form is named "divide1", the same name the registration in kWindows below uses.
constexpr FormRow kForm{"divide1", "分苹果", 7545, 5925, palette::CaptionText};

// Each text label of the window is drawn transparent and centred.
constexpr unsigned kTextStyle = style::Transparent | style::Center;

// Pic1 is the setup's source and holds the hidden Image0 (in = "Pic1"), the setup's thing.
// Image10, Image20 and Image30 are the three basket targets. Label6 is a hidden sentence with
// three blanks, "12   3 = 4", and the hidden division picture Image6 lies within Label6's area.
constexpr ControlRow kLayout[] = {
    {.name = "Label1", .kind = Kind::Label, .caption = "把苹果平分成3份放在篮子里", .left = 840, .top = 240,
     .width = 5895, .height = 615, .font = typeface::Song22, .fore = palette::Blue, .style = kTextStyle},
    {.name = "Pic1", .kind = Kind::PictureBox, .left = 840, .top = 840, .width = 5895, .height = 1455,
     .back = palette::CaptionText, .style = style::NoBorder, .dragIcon = "icon.apple"},
    {.name = "Image0", .kind = Kind::Image, .left = 120, .top = 120, .width = 420, .height = 585,
     .style = style::Hidden, .in = "Pic1", .picture = "apple"},
    rows::soundPlayer(),
    {.name = "Image10", .kind = Kind::Image, .left = 240, .top = 2400, .width = 2175, .height = 1335},
    {.name = "Image20", .kind = Kind::Image, .left = 2640, .top = 2400, .width = 2175, .height = 1335},
    {.name = "Image30", .kind = Kind::Image, .left = 5040, .top = 2400, .width = 2175, .height = 1335},
    {.name = "Label6", .kind = Kind::Label, .caption = "12   3 = 4", .left = 2520, .top = 3960, .width = 2535,
     .height = 495, .font = typeface::Sans24, .fore = palette::Blue,
     .style = kTextStyle | style::Border | style::Hidden},
    {.name = "Image6", .kind = Kind::Image, .left = 3240, .top = 4080, .width = 330, .height = 315,
     .style = style::Hidden, .picture = "division"},
    {.name = "Label5", .kind = Kind::Label, .caption = "每个篮子里可以放几个苹果？", .left = 1080, .top = 4680,
     .width = 4455, .height = 495, .font = typeface::Song16, .fore = palette::Olive, .style = kTextStyle},
    rows::answerBox("output", 5520, 4560, 495, 495, typeface::Sans24, palette::Olive),
    rows::feedbackLabel("Label2", 960, 5160, 5175, 615),
    rows::labelButton("Label4", "下一题", 6480, 4200, 975, 375, palette::Orange),
    rows::labelButton("Label7", "帮助", 6480, 4800, 975, 375, palette::Pink),
    rows::labelButton("Label3", "退出", 6480, 5400, 975, 375),
    // Picture stores: never shown, their pictures are copied into the baskets.
    {.name = "Image00", .kind = Kind::Image, .left = 0, .top = 0, .width = 2250, .height = 1290,
     .style = style::Hidden, .picture = "basket.0"},
    {.name = "Image1", .kind = Kind::Image, .left = 120, .top = 4800, .width = 2250, .height = 1290,
     .style = style::Hidden, .picture = "basket.1"},
    {.name = "Image2", .kind = Kind::Image, .left = 2400, .top = 4800, .width = 2250, .height = 1290,
     .style = style::Hidden, .picture = "basket.2"},
    {.name = "Image3", .kind = Kind::Image, .left = 4680, .top = 4800, .width = 2250, .height = 1290,
     .style = style::Hidden, .picture = "basket.3"},
    {.name = "Image4", .kind = Kind::Image, .left = 2400, .top = 0, .width = 2235, .height = 1260,
     .style = style::Hidden, .picture = "basket.4"},
    {.name = "Image5", .kind = Kind::Image, .left = 5280, .top = 0, .width = 2235, .height = 1260,
     .style = style::Hidden, .picture = "basket.5"},
};

// Ties the roles the drill knows to controls of kLayout: Label2 for feedback, Label4 for the next
// question, Label7 for help with the given text, Label3 to leave.
constexpr Conventions kConventions{
    .feedback = "Label2",
    .next = "Label4",
    .help = "Label7",
    .helpText = "可先把苹果平均地移到3个篮子里，或直接填写结果",
    .exit = "Label3",
};

// Three shares of at most five apples give the 3 to 15 apples of the file's first comment. The
// source, thing and targets name controls of kLayout, and sentenceGap matches the text after "12"
// in Label6's caption.
const SharingSetup kSetup{
    .form = kForm,
    .layout = kLayout,
    .conventions = kConventions,
    .shares = 3,
    .largestShare = 5,
    .source = "Pic1",
    .thing = "Image0",
    .perLine = 9,
    .left = 300,
    .top = 300,
    .targets = {"Image10", "Image20", "Image30"},
    .targetsAreBaskets = true,
    .sentenceGap = "   3 = ",
};

// Each call builds a new SharingDrill from the one shared kSetup.
std::unique_ptr<Form> makeDivide1() { return std::make_unique<SharingDrill>(kSetup); }

// Registers the window under the menu "chengchu" and its button "Command1", with the caption the
// form also uses; leaving uses OnExit::Hide.
const WindowRegistration kWindows{
    {.name = "divide1", .make = &makeDivide1, .menu = "chengchu", .button = "Command1", .caption = "分苹果", .onExit = OnExit::Hide},
};

}  // namespace
