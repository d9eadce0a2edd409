// `divide1`: share 3, 6, 9, 12 or 15 apples equally among three baskets.
#include "drills/sharingwindows.h"

namespace {

constexpr FormRow kForm{"divide1", "分苹果", 7545, 5925, 0x80000009};

constexpr std::uint32_t kBlue = 0x00FF0000, kOlive = 0x00008080;
constexpr unsigned kTextStyle = style::Transparent | style::Center;
constexpr unsigned kLabelButton = style::Center | style::Clickable;
constexpr FontSpec kSong12{"华文中宋", 12, true};

constexpr ControlRow kLayout[] = {
    {.name = "Label1", .kind = Kind::Label, .caption = "把苹果平分成3份放在篮子里", .left = 840, .top = 240,
     .width = 5895, .height = 615, .font = {"华文中宋", 21.75, true}, .fore = kBlue, .style = kTextStyle},
    {.name = "Pic1", .kind = Kind::PictureBox, .left = 840, .top = 840, .width = 5895, .height = 1455,
     .back = 0x80000009, .style = style::NoBorder, .dragIcon = "icon.apple"},
    {.name = "Image0", .kind = Kind::Image, .left = 120, .top = 120, .width = 420, .height = 585,
     .style = style::Hidden, .in = "Pic1", .picture = "apple"},
    {.name = "mciwave", .kind = Kind::Sound, .left = 1320, .top = 1080, .width = 3540, .height = 330, .in = "Pic1"},
    {.name = "Image10", .kind = Kind::Image, .left = 240, .top = 2400, .width = 2175, .height = 1335},
    {.name = "Image20", .kind = Kind::Image, .left = 2640, .top = 2400, .width = 2175, .height = 1335},
    {.name = "Image30", .kind = Kind::Image, .left = 5040, .top = 2400, .width = 2175, .height = 1335},
    {.name = "Label6", .kind = Kind::Label, .caption = "12   3 = 4", .left = 2520, .top = 3960, .width = 2535,
     .height = 495, .font = {"MS Sans Serif", 24, true}, .fore = kBlue,
     .style = kTextStyle | style::Border | style::Hidden},
    {.name = "Image6", .kind = Kind::Image, .left = 3240, .top = 4080, .width = 330, .height = 315,
     .style = style::Hidden, .picture = "division"},
    {.name = "Label5", .kind = Kind::Label, .caption = "每个篮子里可以放几个苹果？", .left = 1080, .top = 4680,
     .width = 4455, .height = 495, .font = {"华文中宋", 15.75, true}, .fore = kOlive, .style = kTextStyle},
    {.name = "output", .kind = Kind::TextBox, .left = 5520, .top = 4560, .width = 495, .height = 495,
     .font = {"MS Sans Serif", 24, true}, .fore = kOlive, .style = style::Center},
    {.name = "Label2", .kind = Kind::Label, .left = 960, .top = 5160, .width = 5175, .height = 615,
     .font = {"华文中宋", 18, true}, .fore = 0x000000FF, .style = kTextStyle},
    {.name = "Label4", .kind = Kind::Label, .caption = "下一题", .left = 6480, .top = 4200, .width = 975,
     .height = 375, .font = kSong12, .back = 0x0080C0FF, .style = kLabelButton},
    {.name = "Label7", .kind = Kind::Label, .caption = "帮助", .left = 6480, .top = 4800, .width = 975, .height = 375,
     .font = kSong12, .back = 0x00FFC0FF, .style = kLabelButton},
    {.name = "Label3", .kind = Kind::Label, .caption = "退出", .left = 6480, .top = 5400, .width = 975, .height = 375,
     .font = kSong12, .back = 0x8000000F, .style = kLabelButton},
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

constexpr Conventions kConventions{
    .feedback = "Label2",
    .next = "Label4",
    .help = "Label7",
    .helpText = "可先把苹果平均地移到3个篮子里，或直接填写结果",
    .exit = "Label3",
};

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

}  // namespace

std::unique_ptr<Form> makeDivide1() { return std::make_unique<SharingDrill>(kSetup); }
