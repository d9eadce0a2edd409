#include <QLineEdit>
#include <QTest>

#include "harness.h"
#include "platform/pictures.h"
#include "platform/twips.h"
#include "questions/random.h"
#include "platform/services.h"

namespace {

const QStringList kMovable{"boat1", "boat2", "boat3", "boat4", "boat5"};
const int kStart[] = {720, 720, 2280, 2400, 4080};

// The left edges of boat1 to boat5, then of the three boats that never sail.
QList<int> lefts(Form* form) {
    QList<int> at;
    for (const char* name : {"boat1", "boat2", "boat3", "boat4", "boat5", "Image3", "Image5", "Image6"})
        at << form->designRect(name).left();
    return at;
}

// The part of a picture that is not see-through, in its own pixels.
QRect drawnPart(const QImage& picture) {
    QRect part;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) >= 64)
                part |= QRect(x, y, 1, 1);
    return part;
}

// Every boat a child sees in the window, as the rectangle of what is drawn
// of it within the window: the boats of the layout that are shown, and the
// boats drawn on the window itself.
QList<QRect> boatsSeen(Form* form) {
    const double scale = form->scale();
    QList<QRect> seen;
    auto add = [&](QRect r) {
        r &= form->rect();
        if (r.width() > 1 && r.height() > 1)
            seen << r;
    };
    for (const char* name : {"boat1", "boat2", "boat3", "boat4", "boat5", "Image3", "Image5", "Image6"}) {
        ImageBox* boat = form->image(name);
        if (boat->isVisible())
            add(drawnPart(pictures::pixmap(boat->picture(), scale).toImage()).translated(boat->pos()));
    }
    const QPointF origin((form->width() - form->designSize().width() * scale) / 2,
                         (form->height() - form->designSize().height() * scale) / 2);
    for (const DrawOp& op : form->canvas().ops())
        if (op.type == DrawOp::Type::Picture && op.picture.startsWith("boat."))
            add(drawnPart(pictures::pixmap(op.picture, scale).toImage())
                    .translated((origin + QPointF(op.x1, op.y1) * scale / twips::kPerPixel).toPoint()));
    return seen;
}

// Pairs of boats whose drawn rectangles overlap, as "i,j".
QStringList overlapping(const QList<QRect>& boats) {
    QStringList pairs;
    for (qsizetype i = 0; i < boats.size(); ++i)
        for (qsizetype j = i + 1; j < boats.size(); ++j)
            if (boats[i].intersects(boats[j]))
                pairs << QString("%1,%2").arg(i).arg(j);
    return pairs;
}

QList<int> startLefts() { return {720, 720, 2280, 2400, 4080, 6240, 7560, 6240}; }

}  // namespace

class BoatWindow : public ::testing::Test {
protected:
    Harness h;
    Form* win = nullptr;
    void openWith(int leaving) {
        h.random.script({rndFor(leaving, 5, 1)});
        win = h.open("boat");
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            win->timer("Timer1")->tick();
    }
};

TEST_F(BoatWindow, LayoutAndQuestion) {
    openWith(3);
    EXPECT_EQ(win->windowTitle(), QString("剩下几只船？"));
    EXPECT_EQ(h.text(win, "Label1"), QString("原来有9只船，开走了3只船，还剩几只船？"));
    EXPECT_EQ(win->designRect("output"), QRect(5760, 600, 615, 495));
    EXPECT_EQ(win->designRect("boat4"), QRect(2400, 4060, 1350, 810));
    EXPECT_EQ(win->image("Image5")->picture(), QString("boat.rowing"));
    EXPECT_EQ(win->timer("Timer1")->interval(), 20);
    EXPECT_EQ(lefts(win), startLefts());
    EXPECT_TRUE(win->textBox("output")->hasFocus());
}

// Which boats sail for each number leaving; after a whole sail they stand
// beyond the left edge, and further ticks move nothing.
TEST_F(BoatWindow, TheLeavingBoatsSailAndTheOthersStay) {
    const QList<QStringList> sailing = {{"boat1"},
                                        {"boat1", "boat3"},
                                        {"boat1", "boat3", "boat5"},
                                        {"boat1", "boat3", "boat4", "boat5"},
                                        {"boat1", "boat2", "boat3", "boat4", "boat5"}};
    const int kEnd[] = {-4680, -4680, -3120, -3000, -1320};
    for (int leaving = 1; leaving <= 5; ++leaving) {
        SCOPED_TRACE(leaving);
        h.random.script({rndFor(leaving, 5, 1)});
        win = h.open("boat");
        ticks(10);
        QList<int> expected = startLefts();
        for (int k = 0; k < 5; ++k)
            if (sailing[leaving - 1].contains(kMovable[k]))
                expected[k] = kStart[k] - 300;
        EXPECT_EQ(lefts(win), expected);
        ticks(170);
        for (int k = 0; k < 5; ++k)
            if (sailing[leaving - 1].contains(kMovable[k]))
                expected[k] = kEnd[k];
        EXPECT_EQ(lefts(win), expected);
        ticks(5);
        EXPECT_EQ(lefts(win), expected);
        h.answer(win, "output", QString::number(9 - leaving));
        EXPECT_EQ(h.text(win, "Label2"), QString("第1题对了，你真棒！"));
        h.click(win, "Command2");
    }
}

// A sail ends with the rightmost 30 twips (2 pixels) of boat5 still inside
// the window; that strip of the picture is empty, so nothing shows there.
TEST(BoatPicture, ItsLastTwoPixelsOnTheRightAreEmpty) {
    for (double scale : {1.0, 2.0}) {
        const QImage boat = pictures::pixmap("boat.rowing", scale).toImage();
        ASSERT_EQ(boat.width(), int(90 * scale));
        int strongest = 0;
        for (int x = boat.width() - int(2 * scale); x < boat.width(); ++x)
            for (int y = 0; y < boat.height(); ++y)
                strongest = std::max(strongest, qAlpha(boat.pixel(x, y)));
        EXPECT_EQ(strongest, 0) << scale;
    }
}

// What a child counts is the answer: nine boats at first, every one of them
// at least half as tall as a near boat and none over another, and after the
// sail as many boats as the answer, at the design size, at the scale that
// fits a 1920x1080 screen and full screen on it, where the sea goes on
// beside the layout.
TEST(BoatWindowCounting, EveryBoatCanBeCountedAndTheCountIsTheAnswer) {
    struct Size {
        const char* name;
        double scale;
        QSize window;  // empty: the layout's size at the scale
    };
    const Size sizes[] = {{"design", 1.0, {}}, {"fit", 1.84, {}}, {"full", 1.84, {1920, 1080}}};
    for (const Size& size : sizes) {
        for (int leaving = 1; leaving <= 5; ++leaving) {
            SCOPED_TRACE(QString("%1, %2 leaving").arg(size.name).arg(leaving).toStdString());
            Harness h;
            h.forms.screen().setScale(size.scale);
            h.random.script({rndFor(leaving, 5, 1)});
            Form* win = h.open("boat");
            if (!size.window.isEmpty())
                win->resize(size.window);
            QCoreApplication::processEvents();
            const int nearHeight = drawnPart(pictures::pixmap("boat.rowing", win->scale()).toImage()).height();
            const QList<QRect> before = boatsSeen(win);
            EXPECT_EQ(before.size(), 9);
            for (const QRect& boat : before)
                EXPECT_GE(boat.height() * 2, nearHeight) << boat.height() << " of " << nearHeight;
            EXPECT_EQ(overlapping(before), QStringList());
            // No boat sails over another, and once the sail is over the
            // boats a child sees are the answer.
            for (int tick = 0; tick < 400; ++tick) {
                win->timer("Timer1")->tick();
                if (tick % 10 == 0) {
                    EXPECT_EQ(overlapping(boatsSeen(win)), QStringList()) << tick;
                }
            }
            EXPECT_EQ(boatsSeen(win).size(), 9 - leaving);
            h.answer(win, "output", QString::number(boatsSeen(win).size()));
            EXPECT_EQ(h.text(win, "Label2"), QString("第1题对了，你真棒！"));
        }
    }
}

// Boats that sailed out of the window sail on out of the sea that a larger
// window, full screen, shows beside the layout.
TEST_F(BoatWindow, GoingFullScreenAfterTheSailTheBoatsSailOutOfTheMargin) {
    openWith(3);
    ticks(200);
    EXPECT_EQ(win->designRect("boat5").left(), -1320);
    win->resize(1920, 1080);
    ticks(400);
    // Of its picture no more than the empty strip on its right is left inside.
    const QRect at = win->image("boat5")->geometry();
    EXPECT_LE(at.x() + at.width() - 2 * win->scale(), 1.0);
    EXPECT_LT(win->designRect("boat5").left(), -1320);
    h.answer(win, "output", "6");
    EXPECT_EQ(h.text(win, "Label2"), QString("第1题对了，你真棒！"));
}

TEST_F(BoatWindow, AnswersWhileSailingAndExactText) {
    openWith(3);
    ticks(40);
    for (const char* wrong : {"06", " 6", "6 ", "６", "", "3"}) {
        win->textBox("output")->setText(QString::fromUtf8(wrong));
        h.enter(win, "output");
        EXPECT_EQ(h.text(win, "Label2"), QString("错了,重新输入!")) << wrong;
    }
    EXPECT_EQ(h.text(win, "output"), QString("3"));
    h.answer(win, "output", "6");
    EXPECT_EQ(h.text(win, "Label2"), QString("第1题对了，你真棒！"));
    EXPECT_EQ(h.sounds.mid(1), (QStringList{"play", "prev"}));
    // The question is answered: Enter does nothing more, the sail goes on.
    h.answer(win, "output", "5");
    EXPECT_EQ(h.text(win, "Label2"), QString("第1题对了，你真棒！"));
    EXPECT_EQ(h.sounds.size(), 3);
    ticks(1);
    EXPECT_EQ(win->designRect("boat1").left(), 720 - 41 * 30);
}

TEST_F(BoatWindow, NextQuestionMidSailPutsTheBoatsBackAndSailsAgain) {
    openWith(5);
    ticks(60);
    h.answer(win, "output", "1");
    h.random.script({rndFor(2, 5, 1)});
    h.click(win, "Command1");
    EXPECT_EQ(lefts(win), startLefts());
    EXPECT_EQ(h.text(win, "Label1"), QString("原来有9只船，开走了2只船，还剩几只船？"));
    EXPECT_EQ(h.text(win, "Label2"), QString());
    EXPECT_EQ(h.text(win, "output"), QString());
    ticks(180);
    EXPECT_EQ(win->designRect("boat1").left(), -4680);
    EXPECT_EQ(win->designRect("boat2").left(), 720);
    EXPECT_EQ(win->designRect("boat3").left(), -3120);
}

TEST_F(BoatWindow, ASetOfTenWithTheSoundOnEveryRightAnswer) {
    openWith(4);
    for (int i = 1; i <= 11; ++i) {
        h.answer(win, "output", "5");
        const QString want = i == 10 ? QString("你得了100分!") : QString("第%1题对了，你真棒！").arg(i == 11 ? 1 : i);
        EXPECT_EQ(h.text(win, "Label2"), want) << i;
        h.click(win, "Command1");
    }
    EXPECT_EQ(h.sounds.count("play"), 11);
    EXPECT_EQ(h.sounds.count("prev"), 11);
}

// The window is only hidden: a second visit finds the boats back at their
// start, a new question and a new set of ten.
TEST_F(BoatWindow, LeavingMidSailAndComingBack) {
    openWith(5);
    h.answer(win, "output", "4");
    h.click(win, "Command1");
    h.answer(win, "output", "4");
    EXPECT_EQ(h.text(win, "Label2"), QString("第2题对了，你真棒！"));
    ticks(50);
    h.click(win, "Command2");
    EXPECT_EQ(h.sounds.last(), QString("close"));
    EXPECT_EQ(h.forms.visible(), QStringList{"surplus"});
    EXPECT_TRUE(h.forms.isLoaded("boat"));
    h.random.script({rndFor(1, 5, 1)});
    Form* again = h.open("boat");
    EXPECT_EQ(again, win);
    EXPECT_EQ(lefts(win), startLefts());
    EXPECT_EQ(h.text(win, "Label2"), QString());
    EXPECT_EQ(h.text(win, "output"), QString());
    h.answer(win, "output", "8");
    EXPECT_EQ(h.text(win, "Label2"), QString("第1题对了，你真棒！"));
}

// With the real timer the boats sail by themselves, and go on sailing while
// the window is hidden.
TEST(BoatWindowTimer, SailsOnItsOwnAlsoWhileHidden) {
    Harness h;
    services().timersRun = true;
    h.random.script({rndFor(5, 5, 1)});
    Form* win = h.open("boat");
    ASSERT_TRUE(QTest::qWaitFor([&] { return win->designRect("boat1").left() < 720; }, 5000));
    h.click(win, "Command2");
    EXPECT_FALSE(win->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return win->designRect("boat5").left() == -1320; }, 20000));
    EXPECT_EQ(lefts(win), (QList<int>{-4680, -4680, -3120, -3000, -1320, 6240, 7560, 6240}));
}
