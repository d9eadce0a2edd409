#include <QImage>
#include <QLabel>

#include "harness.h"
#include "questions/random.h"

namespace {

// The pixels of the sentence's text colour inside `area` of the label, with
// the sign hidden: a sign placed over them would cover a digit.
int textPixelsUnder(Form* form, const QString& label, const QString& sign) {
    form->setShown(sign, false);
    QWidget* l = form->control(label);
    const QImage shot = l->grab().toImage();
    const QRect area = form->control(sign)->geometry().translated(-l->pos());
    const QColor ink = l->palette().color(QPalette::WindowText);
    int count = 0;
    for (int y = std::max(0, area.top()); y <= std::min(shot.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(shot.width() - 1, area.right()); ++x)
            if (shot.pixelColor(x, y) == ink)
                ++count;
    form->setShown(sign, true);
    return count;
}

}  // namespace

// The division sign stands in the gap between dividend and divisor, whatever
// their digits and at every scale, and never covers a digit.
TEST(DivisionSign, StandsInTheGapOfEverySentence) {
    struct Case { const char* window; int a; int b; };
    const Case cases[] = {{"math", 1, 1}, {"math", 2, 6}, {"math", 10, 3}, {"math", 10, 10},
                          {"divide1", 1, 0}, {"divide1", 4, 0}, {"divide3", 1, 0}, {"divide3", 10, 0}};
    for (double scale : {1.0, 2.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.window) + " " + std::to_string(c.a) + " scale " + std::to_string(scale));
            Harness h;
            Form* form = nullptr;
            QString label, sign;
            if (QString(c.window) == "math") {
                form = h.open("math");
                form->resize(form->designSize() * scale);
                h.click(form, "Option6");
                h.random.script({rndFor(c.a, 10, 1), rndFor(c.b, 10, 1)});
                h.click(form, "next");
                label = "label1", sign = "Image1";
            } else {
                const int largest = QString(c.window) == "divide1" ? 5 : 10;
                h.random.script({rndFor(c.a, largest, 1)});
                form = h.open(c.window);
                form->resize(form->designSize() * scale);
                h.answer(form, "output", QString::number(c.a));
                label = "Label6", sign = "Image6";
            }
            ASSERT_TRUE(form->isShown(sign));
            const QRect s = form->control(sign)->geometry();
            const QRect l = form->control(label)->geometry();
            EXPECT_TRUE(l.contains(s.center())) << h.text(form, label).toStdString();
            EXPECT_EQ(textPixelsUnder(form, label, sign), 0) << h.text(form, label).toStdString();
        }
    }
}
