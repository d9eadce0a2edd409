/*
 * Tests the card windows findnum and comp4, and paixu beside them, through the harness. Each test
 * writes a question file into the test folder, scripts the random draw that picks a record, opens
 * the window and clicks cards by the number they show. findnum colours blue each card greater than
 * the record's first number and praises once the record's last field of cards is found. comp4
 * takes the cards away one task at a time, in the order its code gives. Missing, damaged and very
 * large files are run through all three windows.
 */
#include <QFile>
#include <QLabel>

#include "harness.h"
#include "platform/colors.h"
#include "questions/random.h"
#include "questionfolder.h"

namespace {

// The colour a right card takes when clicked in findnum; the tests also use it to show that a card
// was not taken.
const QColor kBlue(0, 0, 255);
// One findnum record: 33 is the number to beat, the first nine fields are the cards (33 among
// them), and 5 is how many to find: 55, 99, 44, 85 and 77.
const QByteArray kExample = "33,55,99,44,10,85,15,25,77,5\n";
// One comp4 record: nine cards, then a code whose k-th digit is the task at which card k goes. For
// example card 4 (96) has 1 and goes first, and card 6 (60) has 9 and goes last.
const QByteArray kFlipping = "45,102,7,96,33,60,78,15,27,645139827\n";

// The cards are Label1 to Label9; the tests read the task in Label10 and the praise or file
// message in Label11.
QString card(int k) { return QStringLiteral("Label") + QString::number(k); }

// The card showing `number`.
QString cardShowing(Harness& h, Form* win, const QString& number) {
    for (int k = 1; k <= 9; ++k)
        if (h.text(win, card(k)) == number)
            return card(k);
    // A missing number fails the test but still yields Label1, so the test runs on to its own
    // checks.
    ADD_FAILURE() << "no card shows " << number.toStdString();
    return card(1);
}

}  // namespace

class CardWindow : public ::testing::Test {
protected:
    Harness h;
    QuestionFolder folder;
    Form* win = nullptr;

    // Picks record `index` of `records` through the scripted draw: rndFor gives the value that
    // lands on `index` among `records` values from 1.
    Form* openOn(const char* window, const QByteArray& file, int index = 1, int records = 1) {
        folder.write(window + QStringLiteral(".txt"), file);
        h.random.script({rndFor(index, records, 1)});
        win = h.open(window);
        return win;
    }
    void clickNumber(const QString& number) { h.click(win, cardShowing(h, win, number)); }
    QStringList captions() {
        QStringList out;
        for (int k = 1; k <= 9; ++k)
            out << h.text(win, card(k));
        return out;
    }
};

TEST_F(CardWindow, ColouringTheCardsGreaterThanTheFirst) {
    // The file holds two records and the second is drawn, so the task names 33 and not 1.
    openOn("findnum", "1,2,3,4,5,6,7,8,9,8\n" + kExample, 2, 2);
    EXPECT_EQ(win->windowTitle(), QString("找出要求的数"));
    EXPECT_EQ(h.text(win, "Label10"), QString("找出比33大的数"));
    // The cards show the record's first nine fields; the tenth, the count, is not shown.
    EXPECT_EQ(captions(), (QStringList{"33", "55", "99", "44", "10", "85", "15", "25", "77"}));
    // Card 2 shows 55. Before any click it has the cards' own colour, which the later checks
    // compare against.
    const QColor yellow = win->backColor("Label2");
    EXPECT_EQ(yellow, colors::fromStored(0x00C0FFFF));
    // 33 is equal to the number to beat, not greater, so like the smaller ones it keeps its
    // colour.
    for (const char* no : {"10", "15", "25", "33"}) {
        const QString name = cardShowing(h, win, no);
        const QColor before = win->backColor(name);
        clickNumber(no);
        EXPECT_EQ(win->backColor(name), before) << no;
    }
    for (const char* yes : {"55", "99", "44", "85"}) {
        clickNumber(yes);
        EXPECT_EQ(win->backColor(cardShowing(h, win, yes)), kBlue) << yes;
        // Four of the five are found, so there is no praise yet.
        EXPECT_EQ(h.text(win, "Label11"), QString()) << yes;
    }
    clickNumber("55");  // already blue: not counted twice
    EXPECT_EQ(h.text(win, "Label11"), QString());
    clickNumber("77");
    EXPECT_EQ(h.text(win, "Label11"), QString("第1题对了，你真棒！"));
    EXPECT_EQ(h.text(win, "Label10"), QString("找出比33大的数"));
    // findnum plays no sound, not even on the praise.
    EXPECT_TRUE(h.sounds.isEmpty());
}

TEST_F(CardWindow, ColouringJudgesByValueAndNeverCountsCardsThatAreNoNumbers) {
    // Four to find: 100, 40 and 35 are greater than 33; 9 is not; "abc" and
    // the quoted "50x" are no numbers. The quoted "34" is one.
    openOn("findnum", "33,9,100,abc,40,\"50x\",35,\"34\",2,4\n");
    // A field that is no number is still shown as a card, as it stands. A quoted field is shown
    // without its quotes.
    EXPECT_EQ(h.text(win, "Label4"), QString("abc"));
    for (const char* no : {"9", "abc", "50x", "2"}) {
        clickNumber(no);
        EXPECT_NE(win->backColor(cardShowing(h, win, no)), kBlue) << no;
    }
    for (const char* yes : {"100", "40", "35"})
        clickNumber(yes);
    // Three of the four are found, so there is no praise yet.
    EXPECT_EQ(h.text(win, "Label11"), QString());
    clickNumber("34");
    EXPECT_EQ(h.text(win, "Label11"), QString("第1题对了，你真棒！"));
}

TEST_F(CardWindow, AfterThePraiseCardClicksDoNothing) {
    // The count is smaller than the cards greater than 33.
    openOn("findnum", "33,55,99,44,10,85,15,25,77,2\n");
    clickNumber("55");
    clickNumber("99");
    EXPECT_EQ(h.text(win, "Label11"), QString("第1题对了，你真棒！"));
    // Once praised, the question is over: 44 is greater than 33 but is not coloured, and 55 keeps
    // its blue.
    clickNumber("44");
    EXPECT_NE(win->backColor(cardShowing(h, win, "44")), kBlue);
    EXPECT_EQ(win->backColor(cardShowing(h, win, "55")), kBlue);
    EXPECT_EQ(h.text(win, "Label11"), QString("第1题对了，你真棒！"));
}

TEST_F(CardWindow, NextRestoresTheColoursAndTheCountRunsPastTen) {
    openOn("findnum", kExample);
    // Each card's own colour, which every Next must restore.
    const std::vector<QColor> own = [&] {
        std::vector<QColor> c;
        for (int k = 1; k <= 9; ++k)
            c.push_back(win->backColor(card(k)));
        return c;
    }();
    // With one record, Next deals the same cards each round. Round ten is praised like the others,
    // with no hundred-point message, and the count goes on to 11.
    for (int round = 1; round <= 11; ++round) {
        for (const char* yes : {"55", "99", "44", "85", "77"})
            clickNumber(yes);
        ASSERT_EQ(h.text(win, "Label11"), QString("第%1题对了，你真棒！").arg(round));
        h.click(win, "Command1");
        for (int k = 1; k <= 9; ++k)
            ASSERT_EQ(win->backColor(card(k)), own[static_cast<std::size_t>(k - 1)]) << k;
        EXPECT_EQ(h.text(win, "Label11"), QString());
    }
}

TEST_F(CardWindow, FlippingTakesTheCardsAwayTaskByTask) {
    openOn("comp4", kFlipping);
    EXPECT_EQ(h.text(win, "Label10"), QString("找出最大的两位数"));
    // The duck is the picture uncovered as the cards go.
    EXPECT_EQ(win->image("Image1")->picture(), QString("comp4.duck"));
    const QStringList tasks{"找出最小的两位数", "找出个位和十位一样的数", "找出三位数", "找出一位数", "找出个位是5的数",
                            "找出十位是2的数", "找出十位是7，个位是8的数", "找出个位是0的数", "找出个位是0的数"};
    // The order the code gives: 96 first, 60 last. tasks[i] is the task shown after order[i] is
    // taken. Its last entry repeats the one before, so the final task text stays once all cards
    // are gone.
    const QStringList order{"96", "15", "33", "102", "7", "45", "27", "78", "60"};
    clickNumber("96");
    // 96, the largest two-digit number, is card 4.
    EXPECT_FALSE(win->isShown(card(4)));
    EXPECT_EQ(h.text(win, "Label10"), tasks[0]);
    // The smallest two-digit number is 15; a wrong card stays and the task does not move on.
    clickNumber("33");  // not the smallest two-digit number
    EXPECT_TRUE(win->isShown(card(5)));
    EXPECT_EQ(h.text(win, "Label10"), tasks[0]);
    for (int i = 1; i < 9; ++i) {
        clickNumber(order[i]);
        EXPECT_EQ(h.text(win, "Label10"), tasks[i]) << i;
        EXPECT_EQ(h.text(win, "Label11"), i == 8 ? QString("第1题对了，你真棒！") : QString()) << i;
    }
    for (int k = 1; k <= 9; ++k)
        EXPECT_FALSE(win->isShown(card(k))) << k;
    // Next deals again: all cards back, the first task.
    h.click(win, "Command1");
    for (int k = 1; k <= 9; ++k)
        EXPECT_TRUE(win->isShown(card(k))) << k;
    EXPECT_EQ(h.text(win, "Label10"), QString("找出最大的两位数"));
    EXPECT_EQ(h.text(win, "Label11"), QString());
}

TEST_F(CardWindow, TheDuckLiesBeneathTheCards) {
    openOn("comp4", kFlipping);
    // Children are listed in stacking order, the lowest first, so a smaller index for the duck
    // puts it beneath every card.
    const QObjectList& stack = win->children();
    const qsizetype duck = stack.indexOf(win->image("Image1"));
    for (int k = 1; k <= 9; ++k)
        EXPECT_LT(duck, stack.indexOf(win->control(card(k)))) << k;
    EXPECT_EQ(win->designRect("Image1"), QRect(1440, 1080, 2175, 2130));
}

TEST_F(CardWindow, ACardWithoutADigitInTheCodeIsNeverTakenAway) {
    // The code is one digit short: card 9, 27, has none, so the question
    // stops at task 7 until the next is dealt.
    openOn("comp4", "45,102,7,96,33,60,78,15,27,64513982\n");
    // These six take cards 4, 8, 5, 2, 3 and 1, which leaves task 7, the card 27.
    for (const char* n : {"96", "15", "33", "102", "7", "45"})
        clickNumber(n);
    EXPECT_EQ(h.text(win, "Label10"), QString("找出十位是2的数"));
    // 27 has no digit, so it is never taken. 78 and 60 are not the card asked for, so nothing
    // moves.
    for (const char* n : {"27", "78", "60"})
        clickNumber(n);
    EXPECT_TRUE(win->isShown(card(9)));
    EXPECT_EQ(h.text(win, "Label10"), QString("找出十位是2的数"));
    EXPECT_EQ(h.text(win, "Label11"), QString());
}

TEST_F(CardWindow, WithoutTheirFilesBothWindowsSaySoAndNoCardCounts) {
    // Neither window has a file in the folder, so each opens on the message that names its own
    // file.
    for (const char* window : {"findnum", "comp4"}) {
        SCOPED_TRACE(window);
        win = h.open(window);
        EXPECT_EQ(h.text(win, "Label11"), QString("找不到题目文件\n%1.txt").arg(window));
        EXPECT_EQ(h.text(win, "Label10"), QString());
        EXPECT_EQ(captions(), QStringList(9, QString()));
        // With no file, a click on a card neither colours it nor takes it away.
        for (int k = 1; k <= 9; ++k)
            h.click(win, card(k));
        for (int k = 1; k <= 9; ++k) {
            EXPECT_TRUE(win->isShown(card(k)));
            EXPECT_NE(win->backColor(card(k)), kBlue);
        }
        EXPECT_EQ(h.text(win, "Label11"), QString("找不到题目文件\n%1.txt").arg(window));
        // Command3 shows the help, and Command2 leaves for foundnum and unloads the window.
        h.click(win, "Command3");
        EXPECT_EQ(h.messages.last(), QString("操作方法: 直接点取图中符合要求的数"));
        h.click(win, "Command2");
        h.settle();
        EXPECT_EQ(h.forms.visible(), QStringList{"foundnum"});
        EXPECT_FALSE(h.forms.isLoaded(window));
        // Hidden so that the next window's check of what is visible sees that window alone.
        h.forms.hide("foundnum");
    }
    // The sorting window, with its file there, is not touched by the others.
    folder.write("paixu.txt", "23,5,17,9,30,41325\n");
    win = h.open("paixu");
    EXPECT_EQ(h.text(win, "Label01"), QString("23"));
    EXPECT_EQ(h.text(win, "Label2"), QString());
}

TEST_F(CardWindow, EveryRecordOfAFullFileCanBePosed) {
    QByteArray file;
    // The records differ only in their first field, so the task tells which record was drawn.
    for (int r = 1; r <= 50; ++r)
        file += QByteArray::number(r) + ",55,99,44,10,85,15,25,77,5\n";
    openOn("findnum", file, 50, 50);
    EXPECT_EQ(h.text(win, "Label10"), QString("找出比50大的数"));
    // A draw of 0.0 picks the first record, whose number to beat is 1.
    h.random.script({0.0});
    h.click(win, "Command1");
    EXPECT_EQ(h.text(win, "Label10"), QString("找出比1大的数"));
}

// Damaged files of every kind: each window opens on them, takes clicks and
// drags, and leaves.
TEST_F(CardWindow, DamagedFilesNeverBreakAWindow) {
    QList<QByteArray> damaged;
    for (const char* name : {"binary.txt", "nuls.txt", "quotes.txt", "commas.txt", "mixed.txt"}) {
        QFile file(QStringLiteral(SUANYUAN_SOURCE_DIR "/tests/platform/questionfiles/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        damaged << file.readAll();
    }
    // A 3 MiB file of one endless field, beside the damaged files read from the source tree.
    damaged << QByteArray(3 * 1024 * 1024, '8');
    for (const QByteArray& text : damaged) {
        for (const char* window : {"paixu", "findnum", "comp4"}) {
            folder.write(window + QStringLiteral(".txt"), text);
            // Two draws are scripted, enough for a record to be picked on opening and again on
            // Next.
            h.random.script({0.3, 0.7});
            win = h.open(window);
            ASSERT_NE(win, nullptr);
            if (QString(window) == "paixu") {
                // paixu's number labels are dragged onto both of its targets in turn.
                for (int k = 1; k <= 5; ++k)
                    h.drag(win, "Label0" + QString::number(k), {"Label11", "Label12"});
            } else {
                for (int k = 1; k <= 9; ++k)
                    h.click(win, card(k));
                for (int k = 1; k <= 9; ++k)
                    EXPECT_LE(h.text(win, card(k)).size(), 256);
            }
            h.click(win, "Command1");
            h.click(win, "Command2");
            h.settle();
            EXPECT_FALSE(h.forms.isLoaded(window));
            // Hides whatever window the exit showed. When nothing is visible, value(0) gives an
            // empty name.
            h.forms.hide(h.forms.visible().value(0));
        }
    }
}
