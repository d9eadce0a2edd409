/*
 * Tests the sorting window, which poses one record of paixu.txt: five numbers in Label01 to
 * Label05 that the child drags in rising order into Label11 to Label15, with feedback in Label2.
 * The fixture writes the file, scripts the random value that picks a record and opens the window.
 * drag() takes the box pressed and then the places the pointer passes, in turn. The record's last
 * field gives each number's rank: in 23,5,17,9,30,41325 the 5 has rank 1 and goes first, then 9,
 * 17, 23 and 30.
 */
#include "harness.h"
#include "questions/random.h"
#include "questionfolder.h"

namespace {

const QString kRefused = QStringLiteral("错了，重新选择！");

// Gathers the captions of prefix plus 1 to 5. "Label0" reads the numbers and "Label1" the slots
// Label11 to Label15, not the title label Label1.
QStringList row(Harness& h, Form* win, const char* prefix) {
    QStringList captions;
    for (int k = 1; k <= 5; ++k)
        captions << h.text(win, prefix + QString::number(k));
    return captions;
}

}  // namespace

class Paixu : public ::testing::Test {
protected:
    Harness h;
    QuestionFolder folder;
    Form* win = nullptr;

    // Opens the window on record `index` of the file written.
    void openOn(const QByteArray& file, int index, int records) {
        folder.write("paixu.txt", file);
        // One scripted value: the one that draws record index out of records.
        h.random.script({rndFor(index, records, 1)});
        win = h.open("paixu");
    }
    // A drag whose pointer enters only the given slot.
    void place(const char* box, const char* slot) { h.drag(win, box, {slot}); }
};

TEST_F(Paixu, PosesTheDrawnRecord) {
    openOn("1,2,3,4,5,12345\n23,5,17,9,30,41325\n\"07\",7,8,9,10,12345\n", 2, 3);
    EXPECT_EQ(win->windowTitle(), QString("排序"));
    EXPECT_EQ(h.text(win, "Label1"), QString("从小到大排序"));
    EXPECT_EQ(row(h, win, "Label0"), (QStringList{"23", "5", "17", "9", "30"}));
    EXPECT_EQ(row(h, win, "Label1"), (QStringList{"", "", "", "", ""}));
    EXPECT_EQ(h.text(win, "Label2"), QString());
    // A quoted number stays as written.
    h.random.script({rndFor(3, 3, 1)});
    h.click(win, "Command1");
    EXPECT_EQ(row(h, win, "Label0"), (QStringList{"07", "7", "8", "9", "10"}));
    EXPECT_TRUE(h.sounds.isEmpty());
}

TEST_F(Paixu, OnlyTheNextNumberIsPickedUpAndDropsIntoTheNextBoxAtOnce) {
    openOn("23,5,17,9,30,41325\n", 1, 1);
    // 30 has rank 5, so it is refused while the first slot is still empty.
    h.drag(win, "Label05", {"Label11"});
    EXPECT_EQ(h.text(win, "Label2"), kRefused);
    EXPECT_EQ(h.text(win, "Label11"), QString());
    // Over the third box nothing happens; entering the first drops it there.
    h.drag(win, "Label02", {"Label13", "Label11", "Label12"});
    EXPECT_EQ(h.text(win, "Label2"), QString());
    EXPECT_EQ(row(h, win, "Label0"), (QStringList{"23", "", "17", "9", "30"}));
    EXPECT_EQ(row(h, win, "Label1"), (QStringList{"5", "", "", "", ""}));
    // Released anywhere else, the number stays where it was.
    h.drag(win, "Label04", {"Label14", "Label2"});
    EXPECT_EQ(row(h, win, "Label0"), (QStringList{"23", "", "17", "9", "30"}));
    // An emptied box cannot be picked up again.
    h.drag(win, "Label02", {"Label12"});
    EXPECT_EQ(h.text(win, "Label2"), kRefused);
    place("Label04", "Label12");
    place("Label03", "Label13");
    place("Label01", "Label14");
    EXPECT_EQ(h.text(win, "Label2"), QString());
    place("Label05", "Label15");
    EXPECT_EQ(row(h, win, "Label1"), (QStringList{"5", "9", "17", "23", "30"}));
    EXPECT_EQ(h.text(win, "Label2"), QString("第1题对了，你真棒！"));
    // Finished: every press is refused, which replaces the praise.
    h.drag(win, "Label01", {"Label11"});
    EXPECT_EQ(h.text(win, "Label2"), kRefused);
}

TEST_F(Paixu, EqualNumbersGoInTheOrderTheKeyGives) {
    openOn("24,24,51,23,22,34521\n", 1, 1);
    place("Label05", "Label11");
    place("Label04", "Label12");
    // 22 and 23 fill slots 1 and 2. By the key 34521 the 24 in Label02 has rank 4, so it is
    // refused at slot 3, where the 24 from Label01 belongs.
    h.drag(win, "Label02", {"Label13"});
    EXPECT_EQ(h.text(win, "Label2"), kRefused);
    place("Label01", "Label13");
    place("Label02", "Label14");
    place("Label03", "Label15");
    EXPECT_EQ(row(h, win, "Label1"), (QStringList{"22", "23", "24", "24", "51"}));
}

TEST_F(Paixu, TenQuestionsMakeAHundredAndTheCountStartsAgain) {
    openOn("3,1,2,5,4,31254\n", 1, 1);
    auto solve = [&] {
        for (auto [box, slot] : {std::pair{"Label02", "Label11"}, {"Label03", "Label12"}, {"Label01", "Label13"},
                                 {"Label05", "Label14"}, {"Label04", "Label15"}})
            place(box, slot);
    };
    // Each solved question is followed by Command1. The tenth gives the hundred-point message, and
    // on the eleventh the praise starts again at 1.
    for (int i = 1; i <= 11; ++i) {
        solve();
        const QString want = i == 10 ? QString("你得了100分!") : QString("第%1题对了，你真棒！").arg(i == 11 ? 1 : i);
        ASSERT_EQ(h.text(win, "Label2"), want) << i;
        h.click(win, "Command1");
        EXPECT_EQ(h.text(win, "Label2"), QString());
    }
}

TEST_F(Paixu, FiftyRecordsPoseTheLastAndMoreAreIgnored) {
    QByteArray file;
    for (int r = 1; r <= 52; ++r)
        file += QByteArray::number(r) + ",2,3,4,5,12345\n";
    // Fifty-two whole records and an unfinished 53rd; with index 50 out of 50, the last record
    // read is posed.
    openOn(file + "99,98,97", 50, 50);
    EXPECT_EQ(h.text(win, "Label01"), QString("50"));
    // Even the highest scripted value still lands on record 50, so records past 50 are never
    // posed.
    h.random.script({0.999999});
    h.click(win, "Command1");
    EXPECT_EQ(h.text(win, "Label01"), QString("50"));
}

TEST_F(Paixu, WithoutItsFileTheWindowSaysSoAndNothingMoves) {
    win = h.open("paixu");
    EXPECT_EQ(h.text(win, "Label2"), QString("找不到题目文件\npaixu.txt"));
    EXPECT_EQ(row(h, win, "Label0"), (QStringList{"", "", "", "", ""}));
    // The boxes are empty, so no drag starts and the notice in Label2 stays.
    for (const char* box : {"Label01", "Label03", "Label05"})
        h.drag(win, box, {"Label11"});
    EXPECT_FALSE(win->isDragging());
    EXPECT_EQ(h.text(win, "Label2"), QString("找不到题目文件\npaixu.txt"));
    h.click(win, "Command1");
    EXPECT_EQ(h.text(win, "Label2"), QString("找不到题目文件\npaixu.txt"));
    // Command3 shows the instructions as a message, the one item in h.messages.
    h.click(win, "Command3");
    EXPECT_EQ(h.messages, QStringList{"操作方法: 直接把上面的数字按要求移到下面"});
    h.click(win, "Command2");
    EXPECT_EQ(h.forms.visible(), QStringList{"comp"});

    // A file without a complete record says so too.
    folder.write("paixu.txt", "1,2,3\n\n");
    win = h.open("paixu");
    EXPECT_EQ(h.text(win, "Label2"), QString("题目文件 paixu.txt 里\n没有题目"));
}

TEST_F(Paixu, TheWayBackUnloadsAndTheNextVisitReadsTheFileAgain) {
    openOn("23,5,17,9,30,41325\n", 1, 1);
    place("Label02", "Label11");
    h.click(win, "Command2");
    h.settle();
    EXPECT_EQ(h.forms.visible(), QStringList{"comp"});
    EXPECT_FALSE(h.forms.isLoaded("paixu"));
    folder.write("paixu.txt", "8,6,7,9,10,31245\n");
    // 0.0 picks the single record; the slot filled before leaving is not kept.
    h.random.script({0.0});
    win = h.open("paixu");
    EXPECT_EQ(row(h, win, "Label0"), (QStringList{"8", "6", "7", "9", "10"}));
    EXPECT_EQ(row(h, win, "Label1"), (QStringList{"", "", "", "", ""}));
}
