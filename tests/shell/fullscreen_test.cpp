// Every window shown full screen, on a wide and on a tall screen: the margins
// beside its layout show more of its background scene, never the picture's
// edge drawn out, and a window without a background keeps its back colour.
#include <QImage>
#include <algorithm>

#include "harness.h"
#include "shell/navigation.h"
#include "shell/program.h"

namespace {

// Identical lines wider than this are a drawn-out edge, not a scene.
constexpr int kFew = 4;

QStringList everyWindow() {
    QStringList names{QStringLiteral("mathfirst")};
    for (const MenuLink& link : menuLinks())
        if (!names.contains(QLatin1String(link.menu)))
            names << QString::fromUtf8(link.menu);
    for (const WindowRow& e : exercises())
        names << QString::fromUtf8(e.name);
    return names;
}

// Whether column `a` and column `b` of `image` are the same from `top` to
// `bottom` (exclusive), or rows `a` and `b` from `top` to `bottom` along x.
bool sameLines(const QImage& image, bool columns, int a, int b, int from, int to) {
    for (int i = from; i < to; ++i) {
        const QRgb pa = columns ? image.pixel(a, i) : image.pixel(i, a);
        const QRgb pb = columns ? image.pixel(b, i) : image.pixel(i, b);
        if (pa != pb)
            return false;
    }
    return true;
}

// The widest band of identical lines among lines `first` to `last`
// (exclusive): columns over the image's height, or rows over its width.
struct Band {
    int width = 0;
    int at = 0;  // its first line
};
Band widestBand(const QImage& image, bool columns, int first, int last) {
    const int length = columns ? image.height() : image.width();
    Band widest{last > first ? 1 : 0, first};
    int run = 1;
    for (int i = first + 1; i < last; ++i) {
        run = sameLines(image, columns, i - 1, i, 0, length) ? run + 1 : 1;
        if (run > widest.width)
            widest = {run, i - run + 1};
    }
    return widest;
}

void PrintTo(const Band& band, std::ostream* os) { *os << band.width << " lines from " << band.at; }

// How far the woven cloth reaches into a margin from the layout's edge: the
// columns, counted outward from `from` in steps of `step`, until the first
// that is the same as the one before it.
int wovenReach(const QImage& image, int from, int step, int count) {
    int reach = 0;
    for (int x = from; reach < count; x += step, ++reach)
        if (reach > 0 && sameLines(image, true, x, x - step, 0, image.height()))
            break;
    return reach;
}

struct Margins {
    int left, right, top, bottom;
};

Margins marginsOf(const Form* form) {
    const QSizeF laid = QSizeF(form->designSize()) * form->scale();
    const int left = static_cast<int>(std::floor((form->width() - laid.width()) / 2));
    const int top = static_cast<int>(std::floor((form->height() - laid.height()) / 2));
    // The layout's edge pixels may be shared with the scene; they are left out.
    return {std::max(0, left - 1), std::max(0, left - 1), std::max(0, top - 1), std::max(0, top - 1)};
}

// Margins beside the layout on a wide screen, above and below it on a tall
// one.
void expectScenesInTheMargins(QSize screen) {
    SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height());
    Harness h;
    int scenes = 0, cloths = 0;
    for (const QString& name : everyWindow()) {
        SCOPED_TRACE(name.toStdString());
        Form* form = h.open(name);
        ASSERT_NE(form, nullptr);
        form->resize(screen);
        const QImage shot = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shot.size(), screen);
        const Margins m = marginsOf(form);
        const int w = shot.width(), hgt = shot.height();
        if (form->backgroundPicture().isEmpty()) {
            // Its back colour, the same everywhere in the margins.
            if (m.left > 0) {
                EXPECT_EQ(widestBand(shot, true, 0, m.left).width, m.left);
            }
            if (m.top > 0) {
                EXPECT_EQ(widestBand(shot, false, 0, m.top).width, m.top);
            }
        } else {
            ++scenes;
            const Band bands[] = {widestBand(shot, true, 0, m.left), widestBand(shot, true, w - m.right, w),
                                  widestBand(shot, false, 0, m.top), widestBand(shot, false, hgt - m.bottom, hgt)};
            const char* sides[] = {"left", "right", "top", "bottom"};
            for (int side = 0; side < 4; ++side)
                EXPECT_LE(bands[side].width, kFew) << sides[side] << " margin: " << testing::PrintToString(bands[side]);
            if (form->backgroundPicture() == QLatin1String("submenu.background") && m.left > 0) {
                ++cloths;
                const int left = wovenReach(shot, m.left - 1, -1, m.left);
                const int right = wovenReach(shot, w - m.right, 1, m.right);
                EXPECT_EQ(left, m.left);
                EXPECT_LE(std::abs(left - right), kFew) << "the cloth, left " << left << " right " << right;
            }
        }
        h.forms.hide(name);
    }
    EXPECT_GE(scenes, 15);
    if (screen.width() > screen.height()) {
        EXPECT_GE(cloths, 9);
    }
}

}  // namespace

TEST(FullScreen, MarginsShowMoreOfTheSceneNeverAnEdgeDrawnOut) {
    for (const QSize screen : {QSize(1920, 1080), QSize(1080, 1920)})
        expectScenesInTheMargins(screen);
}
