/*
 * Tests the book word problem in two ways. First come the pure functions that turn a number of
 * books taken into problem text and an equation. Then comes the "book" window itself. Each book
 * dropped into the bag hides from the shelf and raises the number taken by five. The answer box
 * must hold exactly the equation for the current count. Right answers number the praise line, and
 * Command1 puts every book back without restarting that numbering.
 */
#include "reading.h"
#include "wordproblems/book.h"

namespace {

const QString kWrong = QStringLiteral("错了,重新输入!");
const QString kRequest = QStringLiteral("请从书柜上拿一些书放到书包里");
// Builds the praise line for the n-th right answer of the current set, so 1 after the first right
// answer and 2 after the second.
QString praise(int n) { return QString("第%1题对了，你真棒！").arg(n); }
const QStringList kBooks{"book1", "book2", "book3", "book4", "book5"};

}  // namespace

// With nothing taken, the text stays the request rather than a question. The equation is always 25
// minus the number taken, for example 10 taken gives "25-10=15".
TEST(Books, ProblemTextAndEquationForEachNumberTaken) {
    struct Case { int taken; const char* text; const char* equation; };
    const Case cases[] = {
        {0, "请从书柜上拿一些书放到书包里", "25-0=25"},
        {5, "书柜里原来有25本书，拿走了5本，还剩几本书？", "25-5=20"},
        {10, "书柜里原来有25本书，拿走了10本，还剩几本书？", "25-10=15"},
        {25, "书柜里原来有25本书，拿走了25本，还剩几本书？", "25-25=0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(books::problemText(c.taken), QString::fromUtf8(c.text)) << c.taken;
        EXPECT_EQ(books::equation(c.taken), QString(c.equation)) << c.taken;
    }
}

// A fresh harness and "book" window for each test. take drags a book over the listed controls, and
// the drop counts only where the path ends on "bag".
class Book : public ::testing::Test {
protected:
    Harness h;
    Form* w = h.open("book");
    void take(const QString& book) { h.drag(w, book, {"bag"}); }
};

TEST_F(Book, WithoutADropTheWholeShelfIsLeft) {
    EXPECT_EQ(w->windowTitle(), QString("列算式计算，书架上还剩几本书？"));
    EXPECT_EQ(h.text(w, "Label1"), kRequest);
    for (const QString& book : kBooks)
        EXPECT_TRUE(w->isShown(book)) << book.toStdString();
    // No drop yet, so the count is zero and the right equation is 25-0=25.
    h.answer(w, "output", "25-0=25");
    EXPECT_EQ(h.text(w, "Label2"), praise(1));
}

TEST_F(Book, EachBookInTheBagTakesFiveAndLeavesTheShelf) {
    take("book2");
    EXPECT_FALSE(w->isShown("book2"));
    EXPECT_EQ(h.text(w, "Label1"), QString("书柜里原来有25本书，拿走了5本，还剩几本书？"));
    take("book5");
    EXPECT_EQ(h.text(w, "Label1"), QString("书柜里原来有25本书，拿走了10本，还剩几本书？"));
    // Released anywhere but in the bag, a book stays on its shelf.
    h.drag(w, "book1", {"Label2", "output"});
    EXPECT_TRUE(w->isShown("book1"));
    EXPECT_FALSE(w->isDragging());
    // The check is an exact text match. A trailing blank, spaces around the signs, full-width
    // signs, the earlier equation 25-5=20, the sides swapped and an empty box are all wrong.
    for (const char* wrong : {"15", "25-10=15 ", "25 - 10 = 15", "25－10＝15", "25-5=20", "10=25-15", ""}) {
        enterText(h, w, "output", QString::fromUtf8(wrong));
        EXPECT_EQ(h.text(w, "Label2"), kWrong) << wrong;
    }
    h.answer(w, "output", "25-10=15");
    EXPECT_EQ(h.text(w, "Label2"), praise(1));
    // No open-question flag: the right equation counts again, and a drop
    // after the answer changes the equation at once.
    h.enter(w, "output");
    // Enter on the unchanged right equation praises again, as the second right answer.
    EXPECT_EQ(h.text(w, "Label2"), praise(2));
    // book1 makes 15 taken, so the "25-10=15" still in the box is now wrong.
    take("book1");
    h.enter(w, "output");
    EXPECT_EQ(h.text(w, "Label2"), kWrong);
    h.answer(w, "output", "25-15=10");
    EXPECT_EQ(h.text(w, "Label2"), praise(3));
    // mid(1) skips the first recorded sound. Each of the three right answers adds "play" then
    // "prev".
    EXPECT_EQ(h.sounds.mid(1), (QStringList{"play", "prev", "play", "prev", "play", "prev"}));
}

// Command1 clears the feedback and the box, restores all five books and the request text, but the
// next right answer is still the second.
TEST_F(Book, AllFiveInTheBagAndTheNextQuestionPutsThemBack) {
    for (const QString& book : kBooks)
        take(book);
    EXPECT_EQ(h.text(w, "Label1"), QString("书柜里原来有25本书，拿走了25本，还剩几本书？"));
    h.answer(w, "output", "25-25=0");
    EXPECT_EQ(h.text(w, "Label2"), praise(1));
    h.click(w, "Command1");
    EXPECT_EQ(h.text(w, "Label1"), kRequest);
    EXPECT_EQ(h.text(w, "Label2"), QString());
    EXPECT_EQ(h.text(w, "output"), QString());
    for (const QString& book : kBooks)
        EXPECT_TRUE(w->isShown(book)) << book.toStdString();
    h.answer(w, "output", "25-0=25");
    EXPECT_EQ(h.text(w, "Label2"), praise(2));
}
