/*
 * Tests the two sharing drills. In divide1, 3×share apples are shared into three baskets. In
 * divide3, 2×share radishes are shared into two boxes. Things are moved by dragging from the
 * source picture box onto a target. The source box repaints what is left on a 600-unit grid, and
 * each target refuses more than the share. Typing the share as the answer shows the division
 * sentence with its sign picture.
 */
#include <QLineEdit>

#include "drills/sharing.h"
#include "harness.h"
#include "questions/random.h"

namespace {

// Where the things of the source box were painted, in twips.
std::vector<QPoint> painted(Form* form, const QString& box) {
    std::vector<QPoint> at;
    for (const DrawOp& op : form->pictureBox(box)->canvas().ops())
        at.emplace_back(int(op.x1), int(op.y1));
    return at;
}

// grid(15, 9, 300, 300) gives nine points on y=300 and six on y=900, each 600 apart from x=300.
std::vector<QPoint> grid(int count, int perLine, int left, int top) {
    std::vector<QPoint> at;
    for (int i = 0; i < count; ++i)
        at.emplace_back(left + 600 * (i % perLine), top + 600 * (i / perLine));
    return at;
}

}  // namespace

class Divide1 : public ::testing::Test {
protected:
    Harness h;
    Form* win = nullptr;
    SharingDrill* drill() { return dynamic_cast<SharingDrill*>(win); }
    void openWith(int share) {
        h.random.script({rndFor(share, 5, 1)});
        win = h.open("divide1");
    }
    // The drag passes over the named basket and drops the apple there.
    void moveTo(const QString& basket) { h.drag(win, "Pic1", {basket}); }
};

TEST_F(Divide1, ApplesStandNineToALineAndMoveOneAtATime) {
    openWith(5);
    // A share of 5 gives 15 apples, nine on the first line.
    EXPECT_EQ(painted(win, "Pic1"), grid(15, 9, 300, 300));
    for (const char* basket : {"Image10", "Image20", "Image30"})
        EXPECT_EQ(win->image(basket)->picture(), QString("basket.0"));
    moveTo("Image10");
    EXPECT_EQ(painted(win, "Pic1"), grid(14, 9, 300, 300));
    EXPECT_EQ(win->image("Image10")->picture(), QString("basket.1"));
    // The basket takes the size of its picture.
    EXPECT_EQ(win->designRect("Image10").size(), QSize(2250, 1290));
    EXPECT_EQ(drill()->shareCount(0), 1);
}

TEST_F(Divide1, AFullBasketRefusesTheApple) {
    openWith(3);
    for (int i = 0; i < 3; ++i)
        moveTo("Image20");
    // A share of 3 fills a basket at three apples. The fourth is refused and leaves 9-3=6 apples.
    EXPECT_EQ(win->image("Image20")->picture(), QString("basket.3"));
    moveTo("Image20");
    EXPECT_EQ(h.text(win, "Label2"), QString("错了，重新选择！"));
    EXPECT_EQ(win->image("Image20")->picture(), QString("basket.3"));
    EXPECT_EQ(drill()->thingsLeft(), 6);
    // The next press on the apple box clears the refusal.
    h.drag(win, "Pic1", {});
    EXPECT_EQ(h.text(win, "Label2"), QString());
}

TEST_F(Divide1, TheFirstBasketEnteredTakesTheAppleAndReleasingElsewhereMovesNothing) {
    openWith(2);
    // The drag passes over two baskets, and only the first one entered gets the apple.
    h.drag(win, "Pic1", {"Image10", "Image20"});
    EXPECT_EQ(drill()->shareCount(0), 1);
    EXPECT_EQ(drill()->shareCount(1), 0);
    h.drag(win, "Pic1", {"Label1"});
    // The drop over Label1 moves nothing: 6-1 apples are left from the first move.
    EXPECT_EQ(drill()->thingsLeft(), 5);
}

TEST_F(Divide1, RightAnswerShowsTheSentenceAndClosesTheQuestion) {
    openWith(4);
    EXPECT_FALSE(win->isShown("Label6"));
    for (const char* wrong : {"04", " 4", ""}) {
        h.answer(win, "output", wrong);
        EXPECT_EQ(h.text(win, "Label2"), QString("错了,重新输入!")) << wrong;
    }
    h.answer(win, "output", "4");
    EXPECT_EQ(h.text(win, "Label2"), QString("第1题对了，你真棒！"));
    // A share of 4 gives 12 apples and the sentence 12, gap, 3 = 4. The gap is where Image6
    // stands.
    EXPECT_EQ(h.text(win, "Label6"), QString("12   3 = 4"));
    EXPECT_TRUE(win->isShown("Label6"));
    EXPECT_TRUE(win->isShown("Image6"));
    EXPECT_EQ(h.sounds.mid(1), (QStringList{"play", "prev"}));
    h.answer(win, "output", "4");
    // A second right answer does not count again.
    EXPECT_EQ(h.text(win, "Label2"), QString("第1题对了，你真棒！"));
    // Moves are still taken after the answer, until the next question.
    moveTo("Image30");
    EXPECT_EQ(drill()->shareCount(2), 1);
    h.random.script({rndFor(1, 5, 1)});
    // Label4 asks the next question. It empties the baskets and, with share 1, paints three
    // apples.
    h.click(win, "Label4");
    EXPECT_FALSE(win->isShown("Label6"));
    EXPECT_EQ(win->image("Image30")->picture(), QString("basket.0"));
    EXPECT_EQ(painted(win, "Pic1"), grid(3, 9, 300, 300));
    h.answer(win, "output", "1");
    EXPECT_EQ(h.text(win, "Label6"), QString("3   3 = 1"));
    EXPECT_EQ(h.text(win, "Label2"), QString("第2题对了，你真棒！"));
}

TEST_F(Divide1, HelpAndTheWayBack) {
    openWith(1);
    h.click(win, "Label7");
    EXPECT_EQ(h.messages, QStringList{"操作方法: 可先把苹果平均地移到3个篮子里，或直接填写结果"});
    h.click(win, "Label3");
    EXPECT_EQ(h.sounds.last(), QString("close"));
    EXPECT_EQ(h.forms.visible(), QStringList{"chengchu"});
    // divide1 stays loaded after going back, unlike divide3 below.
    EXPECT_TRUE(h.forms.isLoaded("divide1"));
}

class Divide3 : public ::testing::Test {
protected:
    Harness h;
    Form* win = nullptr;
    void openWith(int share) {
        h.random.script({rndFor(share, 10, 1)});
        win = h.open("divide3");
    }
};

TEST_F(Divide3, TwentyRadishesShareIntoTwoBoxesOfTen) {
    openWith(10);
    // A share of 10 gives 20 radishes, ten to a line from the box's corner.
    EXPECT_EQ(painted(win, "Pic0"), grid(20, 10, 0, 0));
    EXPECT_FALSE(win->isShown("Label6"));
    for (int i = 0; i < 6; ++i) {
        h.drag(win, "Pic0", {"Pic1"});
        h.drag(win, "Pic0", {"Pic2"});
    }
    // Eight left: all on the first line.
    EXPECT_EQ(painted(win, "Pic0"), grid(8, 10, 0, 0));
    for (int i = 0; i < 4; ++i) {
        h.drag(win, "Pic0", {"Pic1"});
        h.drag(win, "Pic0", {"Pic2"});
    }
    EXPECT_TRUE(painted(win, "Pic0").empty());
    // Each box shows two lines of five (the earlier radishes are painted over
    // at their own places).
    std::vector<QPoint> places = painted(win, "Pic1");
    // Sorting by row, then column, and dropping duplicates leaves one entry per place, since
    // places are painted again.
    std::sort(places.begin(), places.end(), [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    places.erase(std::unique(places.begin(), places.end()), places.end());
    EXPECT_EQ(places, grid(10, 5, 0, 0));
    h.drag(win, "Pic0", {"Pic1"});
    // The box is full at ten, so an eleventh radish is refused.
    EXPECT_EQ(h.text(win, "Label2"), QString("错了，重新选择！"));
    h.answer(win, "output", "10");
    // Twenty over 2 = 10, with Image6 in the gap.
    EXPECT_EQ(h.text(win, "Label6"), QString("20     2 = 10"));
    EXPECT_TRUE(win->isShown("Image6"));
}

TEST_F(Divide3, AnswerWithoutMovesAndTheWayBack) {
    openWith(1);
    h.answer(win, "output", "010");
    EXPECT_EQ(h.text(win, "Label2"), QString("错了,重新输入!"));
    h.answer(win, "output", "1");
    EXPECT_EQ(h.text(win, "Label6"), QString("2     2 = 1"));
    h.click(win, "Label5");
    EXPECT_EQ(h.messages, QStringList{"操作方法: 可先把萝卜平均地移到2个方框里，或直接填写结果"});
    h.click(win, "Label4");
    // Only after pending events are settled is divide3 unloaded and the menu shown.
    h.settle();
    EXPECT_FALSE(h.forms.isLoaded("divide3"));
    EXPECT_EQ(h.forms.visible(), QStringList{"chengchu"});
    EXPECT_EQ(h.sounds.last(), QString("close"));
}
