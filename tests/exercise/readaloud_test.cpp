// Reading aloud: what each window's speaker reads, where the speaker stands,
// the key, reading every question and feedback, and a machine that cannot
// speak. The speech is recorded, not heard (see tests/platform for the
// engine and the sound server).
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "exercise/reading.h"
#include "exercise/spokenwords.h"
#include "harness.h"
#include "platform/services.h"
#include "shell/program.h"

namespace {

// What the engine is handed for each of `sentences`.
QStringList heard(const QStringList& sentences) {
    QStringList out;
    for (const QString& s : sentences)
        out << readaloud::reading(s);
    return out;
}

QString sentenceOf(Form* form) {
    QWidget* speaker = form->control("speaker");
    return speaker ? speaker->property("sentence").toString() : QString();
}

struct SentenceCase {
    const char* window;
    std::vector<double> random;
    const char* sentence;
};

}  // namespace

TEST(ReadAloud, OperatorsAndBoxesBecomeWords) {
    const std::pair<const char*, const char*> cases[] = {
        {" 12  +  5 = ", "12加5等于"},
        {" 9  - 4 = ", "9减4等于"},
        {"6 X 7=", "6乘7等于"},
        {"6×7", "6乘7"},
        {"20÷4=5", "20除以4等于5"},
        {"-3", "负3"},
        {"5-8=-3", "5减8等于负3"},
        {"原来有9只船", "原来有9只船"},
    };
    for (const auto& [printed, spoken] : cases)
        EXPECT_EQ(readaloud::words(QString::fromUtf8(printed)), QString::fromUtf8(spoken)) << printed;
    EXPECT_EQ(readaloud::asQuestion("12加5等于几"), QString("12加5等于几？"));
    EXPECT_EQ(readaloud::asQuestion("一共有几只鸭子？"), QString("一共有几只鸭子？"));
    EXPECT_EQ(readaloud::asQuestion("从小到大排序"), QString("从小到大排序"));
}

// The sentence of every window, for a question drawn from scripted values.
TEST(ReadAloud, EveryWindowReadsItsQuestion) {
    const SentenceCase cases[] = {
        {"math", {rndFor(7, 10, 1), rndFor(5, 10, 1)}, "7加5等于几？"},
        {"multiply", {0.0}, "1乘1等于几？"},
        {"chufa", {0.0}, "1乘几等于1？"},
        {"multiply2", {0.0}, "列式计算共有多少个水果？"},
        {"devide2", {rndFor(3, 4, 1), rndFor(4, 6, 1)}, "一共有12个水果，分给大家吃，每人3个，可分给几个人？"},
        {"divide1", {0.0}, "把苹果平分成3份放在篮子里，每个篮子里可以放几个苹果？"},
        {"divide3", {0.0}, "把萝卜平分给两只小兔子，每只可分几个萝卜？"},
        {"countnum", {0.0}, "数数看，一共有几只青蛙？"},
        {"count2", {0.0}, "一共有几只鸭子？"},
        {"digit2", {rndFor(3, 9, 1), rndFor(4, 9, 1)}, "34可以分成几个十和几个一？"},
        {"abacus", {0.0}, "这个数是多少？"},
        {"neighbour", {rndFor(28, 98, 1)}, "28的相邻数是几和几？"},
        {"tianshu", {rndFor(23, 95, 1), rndFor(1, 2, 1)}, "按规律填数：23，几，25，几，几？"},
        {"rule2", {rndFor(30, 61, 10), rndFor(3, 4, 1)}, "按规律填写门牌号：30，33，36，后面三个门牌号是多少？"},
        {"rule", {0.0}, "每次多几个水果？"},
        {"compare", {rndFor(25, 21, 10), rndFor(17, 21, 10)}, "25和17，哪个数大？或一样大？"},
        {"comp3", {rndFor(25, 21, 10), rndFor(17, 21, 10), rndFor(12, 21, 10)}, "25、17和12，哪个数最大？"},
        {"contrast", {0.0}, "花和萝卜，哪个多？或一样多？"},
        {"comp5", {0.0}, "白蘑菇和黑蘑菇，哪个少？或一样多？"},
        {"comp6", {0.0}, "青椒比萝卜多一些？还是多得多？"},
        {"paixu", {0.0}, "从小到大排序：6，7，4，8，2。"},
        {"findnum", {0.0}, "找出比14大的数：14，11，6，18，8，9，5，19，16。"},
        {"comp4", {0.0}, "找出最大的两位数：13，103，84，66，28，78，40，15，2。"},
        {"sum", {0.0}, "一共有几朵花？"},
        {"lack", {0.0}, "一共有10朵花，还差几朵花？"},
        {"remain", {rndFor(8, 10, 1)}, "原来有8个红桃，左边还剩下几个？"},
        {"book", {0.0}, "请从书柜上拿一些书放到书包里"},
        {"boat", {rndFor(3, 5, 1)}, "原来有9只船，开走了3只船，还剩几只船？"},
        {"count3", {0.0}, "现在有几只鸭子？"},
        {"chart", {0.0}, "一年级4个班的人数统计如下，哪个班的人数最多？"},
    };
    Harness h;
    QStringList seen;
    for (const SentenceCase& c : cases) {
        SCOPED_TRACE(c.window);
        h.random.script(c.random);
        Form* form = h.open(c.window);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(sentenceOf(form), QString::fromUtf8(c.sentence));
        seen << c.window;
        h.forms.unload(c.window);
        h.settle();
    }
    // The table holds the thirty windows; a window added since, whose own
    // test gives its exact sentence, reads at least something.
    EXPECT_GE(seen.size(), 30);
    for (const WindowRow& e : exercises()) {
        if (seen.contains(e.name))
            continue;
        SCOPED_TRACE(e.name);
        Form* form = h.open(e.name);
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(sentenceOf(form).isEmpty());
        h.forms.unload(e.name);
        h.settle();
    }
}

// Once the child has moved on, the sentence follows what the window shows.
TEST(ReadAloud, TheSentenceFollowsTheWindow) {
    Harness h;
    h.random.script({rndFor(8, 10, 1)});
    Form* remain = h.open("remain");
    h.drag(remain, "Picture1", {"Picture2"});
    h.drag(remain, "Picture1", {"Picture2"});
    EXPECT_EQ(sentenceOf(remain), QString("原来有8个红桃，左边还剩下几个？8减2等于几？"));

    // The division sign is a picture in the question's gap.
    Form* math = h.open("math");
    h.click(math, "Option6");
    h.random.script({rndFor(5, 10, 1), rndFor(4, 10, 1)});
    h.click(math, "next");
    ASSERT_TRUE(math->isShown("Image1"));
    EXPECT_EQ(sentenceOf(math), QString("20除以4等于几？"));
    h.type(math, "output", "5");
    EXPECT_EQ(sentenceOf(math), QString("20除以4等于5"));

    h.random.script({0.9, 0.1});  // more flowers than radishes
    Form* contrast = h.open("contrast");
    h.click(contrast, "Picture1");
    EXPECT_EQ(sentenceOf(contrast), QString("多几个？"));
}

// The speaker stands inside its window over no other visible control, at
// the design size and at twice that size.
TEST(ReadAloud, EveryWindowHasAFreeSpeaker) {
    Harness h;
    for (const WindowRow& e : exercises()) {
        SCOPED_TRACE(e.name);
        Form* form = h.open(e.name);
        ASSERT_NE(form, nullptr);
        for (double scale : {1.0, 2.0}) {
            form->resize(form->designSize() * scale);
            QWidget* speaker = form->control("speaker");
            ASSERT_NE(speaker, nullptr);
            EXPECT_TRUE(speaker->isVisible());
            EXPECT_TRUE(form->rect().contains(speaker->geometry())) << scale;
            for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (w == speaker || !w->isVisible() || !form->hasControl(w->objectName()))
                    continue;
                EXPECT_FALSE(w->geometry().intersects(speaker->geometry()))
                    << "speaker over " << w->objectName().toStdString() << " at scale " << scale;
            }
        }
        h.forms.unload(e.name);
        h.settle();
    }
}

// A press of the speaker and F5 from the answer box both read the question;
// F5 types nothing into the box.
TEST(ReadAloud, SpeakerAndKeyReadTheQuestion) {
    Harness h;
    h.random.script({rndFor(7, 10, 1), rndFor(5, 10, 1)});
    Form* math = h.open("math");
    EXPECT_TRUE(h.spoken.isEmpty());
    h.click(math, "speaker");
    QTest::keyClick(math->control("output"), Qt::Key_F5);
    EXPECT_EQ(h.spoken, heard({"7加5等于几？", "7加5等于几？"}));
    // The speaker shows both what it reads and what the engine is handed.
    EXPECT_EQ(math->control("speaker")->property("reading").toString(), h.spoken.back());
    EXPECT_EQ(math->textBox("output")->text(), QString());
    h.type(math, "output", "12");
    h.enter(math, "output");
    EXPECT_EQ(h.text(math, "Label2"), QString("第1题对了，你真棒！"));
}

// Reading on: each new question as it is posed, each feedback, and the
// praise only after the chime was sent off.
TEST(ReadAloud, ReadingOnReadsQuestionsAndFeedback) {
    Harness h;
    Form* menu = h.open("mathmain");
    QWidget* toggle = menu->control("readAloud");
    ASSERT_TRUE(toggle->isVisible());
    EXPECT_FALSE(toggle->property("on").toBool());
    h.click(menu, "readAloud");
    EXPECT_TRUE(toggle->property("on").toBool());
    EXPECT_TRUE(services().readAloud);

    h.random.script({rndFor(7, 10, 1), rndFor(5, 10, 1)});
    Form* math = h.open("math");
    h.answer(math, "output", "11");
    h.answer(math, "output", "12");
    h.click(math, "next");
    EXPECT_EQ(h.spoken, heard({"7加5等于几？", "错了,重新输入!", "第1题对了，你真棒！", "7加5等于几？"}));

    // The step box's text is read too.
    h.random.script({rndFor(3, 9, 1), rndFor(4, 9, 1)});
    Form* digit2 = h.open("digit2");
    h.answer(digit2, "output1", "3");
    EXPECT_EQ(h.spoken.mid(4), heard({"34可以分成几个十和几个一？", "对了，继续做！"}));

    // Off again: nothing more is read.
    h.click(menu, "readAloud");
    EXPECT_FALSE(services().readAloud);
    h.click(digit2, "Command1");
    EXPECT_EQ(h.spoken.size(), 6);
}

// What is read is cut off by the chime, and the praise is handed over only
// after the chime was played, so the speech can wait for it to end.
TEST(ReadAloud, PraiseComesAfterTheChime) {
    // Notes, with each sentence, the last command the sound player had.
    class OrderSpeech : public Speech {
    public:
        explicit OrderSpeech(const QStringList* sounds) : m_sounds(sounds) {}
        bool isAvailable() override { return true; }
        void say(const QString& s) override { said << s + " | " + m_sounds->value(m_sounds->size() - 1); }
        void stop() override { said << "stop"; }
        QStringList said;

    private:
        const QStringList* m_sounds;
    };
    Harness h;
    OrderSpeech speech(&h.sounds);
    services().speech = [&speech] { return &speech; };
    services().readAloud = true;
    h.random.script({rndFor(7, 10, 1), rndFor(5, 10, 1)});
    Form* math = h.open("math");
    speech.said.clear();
    h.answer(math, "output", "12");
    EXPECT_EQ(speech.said, QStringList({"stop", readaloud::reading("第1题对了，你真棒！") + " | prev"}));
}

// Without the voice or a sound output: no speaker, no toggle, nothing read,
// and the windows work as before.
TEST(ReadAloud, NoVoiceHidesSpeakersAndToggle) {
    Harness h;
    h.canSpeak = false;
    services().readAloud = true;
    Form* menu = h.open("mathmain");
    EXPECT_FALSE(menu->control("readAloud")->isVisible());
    for (const WindowRow& e : exercises()) {
        SCOPED_TRACE(e.name);
        Form* form = h.open(e.name);
        EXPECT_FALSE(form->control("speaker")->isVisible());
        if (form->hasControl("output"))
            h.answer(form, "output", "1");
        h.forms.unload(e.name);
        h.settle();
    }
    EXPECT_TRUE(h.spoken.isEmpty());
}

// Reading on: the help is read as its box opens and stops as it closes; off,
// the box comes alone.
TEST(ReadAloud, HelpIsReadWhileItsBoxIsOpen) {
    class LogSpeech : public Speech {
    public:
        bool isAvailable() override { return true; }
        void say(const QString& s) override { said << s; }
        void stop() override { said << "stop"; }
        QStringList said;
    };
    Harness h;
    LogSpeech speech;
    services().speech = [&speech] { return &speech; };
    QStringList whileOpen;
    services().messageBox = [&](QWidget*, const QString& text, const QString&) {
        whileOpen = speech.said;
        h.messages << text;
    };
    const QString help = "可先随意选取加减乘除法和计算范围，再计算结果";
    Form* math = h.open("math");
    speech.said.clear();
    h.click(math, "Command1");
    EXPECT_EQ(h.messages, QStringList({help}));
    EXPECT_TRUE(speech.said.isEmpty());

    services().readAloud = true;
    h.click(math, "Command1");
    EXPECT_EQ(whileOpen, QStringList({readaloud::reading(help)}));
    EXPECT_EQ(speech.said, QStringList({readaloud::reading(help), "stop"}));
}

// Reading on, comp4 reads the next task after each card taken, with the
// cards still lying, as the window shows it.
TEST(ReadAloud, TakingACardReadsTheNextTask) {
    Harness h;
    services().readAloud = true;
    h.random.script({0.0});
    Form* comp4 = h.open("comp4");
    ASSERT_EQ(h.spoken, heard({"找出最大的两位数：13，103，84，66，28，78，40，15，2。"}));
    QString card;
    for (int k = 1; k <= 9 && card.isEmpty(); ++k)
        if (h.text(comp4, QString("Label%1").arg(k)).trimmed() == "84")
            card = QString("Label%1").arg(k);
    ASSERT_FALSE(card.isEmpty());
    h.click(comp4, card);
    EXPECT_EQ(h.spoken.size(), 2);
    EXPECT_EQ(h.spoken.back(), readaloud::reading(sentenceOf(comp4)));
    EXPECT_TRUE(sentenceOf(comp4).startsWith("找出最小的两位数：13，103，66")) << sentenceOf(comp4).toStdString();
}
