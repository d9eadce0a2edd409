// The pictures of numbers and patterns: each has the size of the image that
// shows it, and every place a duck may float lies on the river's water.
#include <QImage>
#include <QPixmap>

#include "platform/pictures.h"
#include "questions/random.h"
#include "support.h"

TEST(NumberArtwork, EachPictureHasItsImagesSize) {
    struct Image { const char* window; const char* image; };
    const Image images[] = {
        {"countnum", "Image1"}, {"count2", "Image1"},  {"neighbour", "Image1"}, {"tianshu", "Image1"},
        {"rule2", "Image1"},    {"rule", "Image1"},    {"rule", "Image2"},      {"rule", "Image3"},
        {"rule", "Image4"},
    };
    Harness h;
    for (const Image& i : images) {
        SCOPED_TRACE(std::string(i.window) + " " + i.image);
        Form* w = h.open(i.window);
        const QString picture = w->image(i.image)->picture();
        ASSERT_TRUE(pictures::has(picture)) << picture.toStdString();
        EXPECT_EQ(pictures::designSize(picture) * 15, w->designRect(i.image).size());
    }
    EXPECT_EQ(pictures::designSize("numbers.river"), QSize(640, 512));
    EXPECT_EQ(pictures::designSize("numbers.cloth"), QSize(756, 512));
}

// Under each duck's place the river picture shows water: blue well above red
// and above green, on average over the duck's rectangle.
TEST(NumberArtwork, EveryDuckFloatsOnTheWater) {
    Harness h;
    h.random.script({rndFor(10, 10, 1)});
    Form* w = h.open("count2");
    const QImage river = pictures::pixmap("numbers.river", 1.0).toImage();
    for (int k = 1; k <= 10; ++k) {
        const QRect place = w->designRect(QString("Image%1").arg(k));
        const QRect pixels(place.left() / 15, place.top() / 15, place.width() / 15, place.height() / 15);
        double red = 0, green = 0, blue = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QColor c = river.pixelColor(x, y);
                red += c.red(), green += c.green(), blue += c.blue();
            }
        EXPECT_GT(blue, red * 1.5) << "duck " << k;
        EXPECT_GT(blue, green) << "duck " << k;
    }
}

// The woven cloths are made pixel by pixel in bands of rows: at any scale,
// the bands meet without a seam and cover the picture to its last row.
TEST(NumberArtwork, TheClothsAreWovenIntoEveryPixel) {
    for (const char* cloth : {"numbers.cloth", "submenu.background"})
        for (double scale : {1.0, 1.37, 2.6}) {
            const QImage picture = pictures::pixmap(cloth, scale).toImage();
            ASSERT_FALSE(picture.isNull()) << cloth;
            int holes = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    holes += qAlpha(picture.pixel(x, y)) != 255;
            EXPECT_EQ(holes, 0) << cloth << " at " << scale;
        }
}
