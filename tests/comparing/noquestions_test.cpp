#include <QDir>
#include <QImage>
#include <QLabel>

#include "harness.h"
#include "questionfolder.h"

namespace {

// The rows of the window's picture, within `area`, that hold red ink: the
// feedback line is the one red text of these windows.
std::vector<int> redRows(const QImage& image, const QRect& area) {
    std::vector<int> rows;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 160 && c.green() < 110 && c.blue() < 110) {
                rows.push_back(y);
                break;
            }
        }
    return rows;
}

// Runs of neighbouring rows: the lines of text.
std::vector<std::pair<int, int>> bands(const std::vector<int>& rows) {
    std::vector<std::pair<int, int>> out;
    for (int y : rows) {
        if (!out.empty() && y <= out.back().second + 1)
            out.back().second = y;
        else
            out.push_back({y, y});
    }
    return out;
}

}  // namespace

// Without questions, each of the three windows says why on two lines at the
// window's design size and at twice that size: two separate lines of ink,
// each of a good height, none of it cut at the label's or the window's edge.
TEST(NoQuestionsNotice, TwoWholeLinesAtEveryScale) {
    struct Case { const char* window; const char* label; };
    const Case cases[] = {{"paixu", "Label2"}, {"findnum", "Label11"}, {"comp4", "Label11"}};
    for (const Case& c : cases) {
        for (const double scale : {1.0, 2.0}) {
            SCOPED_TRACE(std::string(c.window) + " at " + std::to_string(scale));
            Harness h;
            QuestionFolder folder;
            Form* win = h.open(c.window);
            win->resize(win->designSize() * scale);
            ASSERT_DOUBLE_EQ(win->scale(), scale);
            const QString text = h.text(win, c.label);
            ASSERT_EQ(text, QString("找不到题目文件\n%1.txt").arg(c.window));
            const QLabel* label = win->label(c.label);
            const QImage image = win->grab().toImage();
            const QRect area = label->geometry().intersected(image.rect());
            const std::vector<std::pair<int, int>> lines = bands(redRows(image, area));
            ASSERT_EQ(lines.size(), 2u);
            const int em = label->font().pixelSize();
            for (const auto& [top, bottom] : lines)
                EXPECT_GE(bottom - top + 1, em / 2);
            EXPECT_GT(lines.front().first, area.top());
            EXPECT_LT(lines.back().second, area.bottom());
            EXPECT_LE(area.bottom(), image.height() - 1);
        }
    }
}

// A question file that is there but cannot be read, or is in an encoding
// the program does not know, is not called missing.
TEST(NoQuestionsNotice, WhatIsWrongWithTheFile) {
    Harness h;
    QuestionFolder folder;
    QDir().mkpath(folder.path("paixu.txt"));
    Form* win = h.open("paixu");
    EXPECT_EQ(h.text(win, "Label2"), QString("打不开题目文件\npaixu.txt"));
    h.click(win, "Command2");
    h.settle();
    folder.write("findnum.txt", "33,55,99,44,10,85,15,25,77,5\xff\n");
    win = h.open("findnum");
    EXPECT_EQ(h.text(win, "Label11"), QString("题目文件 findnum.txt\n编码不对"));
    EXPECT_EQ(h.text(win, "Label1"), QString());
}
