// `divide3`: share an even number of radishes, 2 to 20, between two rabbits.
#include "drills/sharingwindows.h"

namespace {

constexpr FormRow kForm{"divide3", "分萝卜", 6825, 6195, 0x80000009};

constexpr std::uint32_t kBlue = 0x00FF0000, kWhite = 0x80000009;
constexpr unsigned kLabelButton = style::Center | style::Clickable;
constexpr FontSpec kSong12{"华文中宋", 12, true};

constexpr ControlRow kLayout[] = {
    // The answer box stands in the run of five blanks after "每只可分".
    {.name = "Label1", .kind = Kind::Label, .caption = "把萝卜平分给两只小兔子，每只可分     个萝卜？", .left = 1200,
     .top = 120, .width = 4575, .height = 855, .font = {"华文中宋", 18, true}, .fore = kBlue,
     .style = style::Transparent | style::Center | style::WordWrap},
    // The box sits on the sentence's second line, clear of the first.
    {.name = "output", .kind = Kind::TextBox, .left = 3120, .top = 570, .width = 615, .height = 480,
     .font = {"MS Sans Serif", 18, true}, .fore = kBlue, .style = style::Center},
    {.name = "Pic0", .kind = Kind::PictureBox, .left = 360, .top = 1080, .width = 6135, .height = 1335, .back = kWhite,
     .style = style::NoBorder, .dragIcon = "icon.radish"},
    {.name = "mciwave", .kind = Kind::Sound, .left = 1320, .top = 960, .width = 3540, .height = 375, .in = "Pic0"},
    {.name = "Image1", .kind = Kind::Image, .left = 960, .top = 2400, .width = 1200, .height = 1065,
     .picture = "rabbit.right"},
    {.name = "Image2", .kind = Kind::Image, .left = 4560, .top = 2400, .width = 1200, .height = 1065,
     .picture = "rabbit.left"},
    {.name = "Label6", .kind = Kind::Label, .caption = "20     2 = 10", .left = 2280, .top = 2760, .width = 2175,
     .height = 495, .font = {"MS Sans Serif", 18, true}, .fore = kBlue,
     .style = style::Transparent | style::Center | style::Border},
    {.name = "Image6", .kind = Kind::Image, .left = 2880, .top = 2880, .width = 330, .height = 315,
     .style = style::Hidden, .picture = "division"},
    {.name = "Pic1", .kind = Kind::PictureBox, .left = 120, .top = 3360, .width = 3135, .height = 1335, .back = kWhite},
    {.name = "Pic2", .kind = Kind::PictureBox, .left = 3600, .top = 3360, .width = 3135, .height = 1335, .back = kWhite},
    {.name = "Label2", .kind = Kind::Label, .left = 1080, .top = 5160, .width = 4215, .height = 615,
     .font = {"华文中宋", 18, true}, .fore = 0x000000FF, .style = style::Transparent | style::Center},
    {.name = "Label3", .kind = Kind::Label, .caption = "下一题", .left = 5880, .top = 4800, .width = 855,
     .height = 375, .font = kSong12, .back = 0x0080C0FF, .style = kLabelButton},
    {.name = "Label5", .kind = Kind::Label, .caption = "帮助", .left = 5880, .top = 5280, .width = 855, .height = 375,
     .font = kSong12, .back = 0x8000000F, .style = kLabelButton},
    {.name = "Label4", .kind = Kind::Label, .caption = "退出", .left = 5880, .top = 5760, .width = 855, .height = 375,
     .font = kSong12, .back = 0x8000000F, .style = kLabelButton},
    {.name = "Image0", .kind = Kind::Image, .left = 0, .top = 5400, .width = 600, .height = 690,
     .style = style::Hidden, .picture = "radish"},
};

constexpr Conventions kConventions{
    .feedback = "Label2",
    .next = "Label3",
    .help = "Label5",
    .helpText = "可先把萝卜平均地移到2个方框里，或直接填写结果",
    .exit = "Label4",
};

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

}  // namespace

std::unique_ptr<Form> makeDivide3() {
    auto window = std::make_unique<SharingDrill>(kSetup);
    // The rabbits stand on the top edges of their boxes, in front of them.
    window->control("Image1")->raise();
    window->control("Image2")->raise();
    return window;
}
