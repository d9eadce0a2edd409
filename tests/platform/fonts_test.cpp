#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QResource>
#include <set>

#include "platform/fonts.h"

namespace {

// Every character outside ASCII in the program's own sources, where all of
// its texts are written (tests are not).
std::set<char32_t> programCharacters() {
    const QString root = QStringLiteral(SUANYUAN_SOURCE_DIR);
    QStringList sources{root + QStringLiteral("/main.cpp")};
    for (const char* folder :
         {"assets", "comparing", "drills", "exercise", "numbers", "platform", "questions", "shell", "wordproblems"}) {
        QDirIterator it(root + QLatin1Char('/') + QLatin1String(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            sources << it.next();
    }
    std::set<char32_t> found;
    for (const QString& source : sources) {
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly))
            ADD_FAILURE() << source.toStdString() << " cannot be read";
        for (char32_t c : QString::fromUtf8(file.readAll()).toUcs4())
            if (c > 0x7E)
                found.insert(c);
    }
    return found;
}

QRawFont ownFace(const char* resource) {
    const QResource face(QString::fromLatin1(resource));
    return QRawFont(QByteArray(reinterpret_cast<const char*>(face.data()), static_cast<qsizetype>(face.size())), 24);
}

// The dark pixels of `text` drawn black on white in `font`.
int inkOf(const QString& text, const QFont& font) {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setFont(font);
        p.drawText(image.rect(), Qt::AlignCenter, text);
    }
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}

}  // namespace

// The program's own bold faces are cut down to the characters its sources
// write. A new text with a new character needs tools/subset_fonts.py run
// again, or that character is drawn from the large installed face.
TEST(Fonts, EveryCharacterOfTheProgramIsInItsOwnFaces) {
    const std::set<char32_t> chars = programCharacters();
    ASSERT_GT(chars.size(), 200u) << "the sources were not found";
    for (const char* resource : {":/fonts/SuanyuanSerif-Bold.otf", ":/fonts/SuanyuanSans-Bold.otf"}) {
        const QRawFont face = ownFace(resource);
        ASSERT_TRUE(face.isValid()) << resource;
        QString missing;
        for (char32_t c : chars)
            if (!face.supportsCharacter(static_cast<uint>(c)))
                missing += QString::fromUcs4(&c, 1);
        EXPECT_TRUE(missing.isEmpty()) << resource << " lacks " << missing.toStdString()
                                       << ": the build cuts the faces anew (tools/subset_fonts.py --build)";
    }
}

TEST(Fonts, BoldTextIsDrawnInTheOwnFacesAndPlainTextInTheInstalledOnes) {
    struct Case { FontSpec face; const char* family; };
    const Case cases[] = {
        {{"华文中宋", 24, true}, "Suanyuan Serif"}, {{"宋体", 12, true}, "Suanyuan Serif"},
        {{"黑体", 18, true}, "Suanyuan Sans"},     {{"华文中宋", 24, false}, "Noto Serif CJK SC"},
        {{"黑体", 18, false}, "Noto Sans CJK SC"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QFontInfo(fonts::font(c.face, 2)).family(), QString::fromUtf8(c.family)) << c.face.face;
    QFont plain;
    plain.setFamilies(fonts::chineseFamilies());
    EXPECT_EQ(QFontInfo(fonts::bold(plain)).family(), QStringLiteral("Suanyuan Serif"));
}

TEST(Fonts, ACharacterMissingFromTheOwnFacesIsStillDrawn) {
    // 龘 is written nowhere in the program; the installed face has it.
    const QString rare = QStringLiteral("龘");
    ASSERT_FALSE(ownFace(":/fonts/SuanyuanSerif-Bold.otf").supportsCharacter(rare.at(0)));
    const QFont bold = fonts::font({"华文中宋", 24, true}, 2);
    EXPECT_GT(inkOf(rare, bold), inkOf(QStringLiteral("一"), bold));
}
