// What a child hears, as a teacher would check it: the engine's own phonemes
// for the text the program hands it, turned back into pinyin syllables with
// their tones, against readings written out by hand in readings.txt, one
// table for every sentence the program says and for the numbers.
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <functional>

#include "questions/cardquestion.h"
#include "exercise/exercise.h"
#include "exercise/reading.h"
#include "harness.h"
#include "platform/services.h"
#include "platform/speechengine.h"
#include "shell/program.h"

namespace {

#define SKIP_WITHOUT_VOICE()                                                                                   \
    if (const QString missing = speech::missingData(); !missing.isEmpty())                                    \
    GTEST_SKIP() << missing.toStdString() << "; this test needs espeak-ng's data (apt-get install espeak-ng-data, " \
                 << "as ./run.sh does)"

// A reading: the syllables of each clause, as "chong2" (tone 5: neutral).
using Clauses = QList<QStringList>;

struct Entry {
    QString sentence;
    QString heard;  // pinyin with tone marks, pauses as "，", "？", ...
    int line;
};

// The table: "sentence | reading", a line each; "#" starts a comment.
const QList<Entry>& table() {
    static const QList<Entry> entries = [] {
        QList<Entry> out;
        QFile file(QStringLiteral(SUANYUAN_SOURCE_DIR "/tests/platform/readings.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return out;
        int number = 0;
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
            ++number;
            if (line.trimmed().isEmpty() || line.trimmed().startsWith('#'))
                continue;
            const qsizetype bar = line.indexOf(QStringLiteral(" | "));
            if (bar < 0)
                continue;
            out.push_back({line.left(bar).trimmed(), line.mid(bar + 3).trimmed(), number});
        }
        return out;
    }();
    return entries;
}

// Written pinyin with tone marks, clause by clause: "cuò le，chóng xīn" is
// {{cuo4, le5}, {chong2, xin1}}.
Clauses written(const QString& marked) {
    static const QString marks[] = {QStringLiteral("āēīōūǖ"), QStringLiteral("áéíóúǘ"), QStringLiteral("ǎěǐǒǔǚ"),
                                    QStringLiteral("àèìòùǜ")};
    static const QString plain = QStringLiteral("aeiouv");
    Clauses clauses{{}};
    QString syllable;
    int tone = 5;
    const auto endSyllable = [&] {
        if (!syllable.isEmpty())
            clauses.back() << syllable + QString::number(tone);
        syllable.clear();
        tone = 5;
    };
    for (QChar c : marked) {
        if (c.isSpace()) {
            endSyllable();
            continue;
        }
        if (QStringLiteral("，？！。").contains(c)) {
            endSyllable();
            if (!clauses.back().isEmpty())
                clauses << QStringList();
            continue;
        }
        bool found = false;
        for (int t = 0; t < 4 && !found; ++t)
            if (const qsizetype at = marks[t].indexOf(c); at >= 0) {
                syllable += plain[at];
                tone = t + 1;
                found = true;
            }
        if (!found)
            syllable += c == QChar(u'ü') ? QChar('v') : c.toLower();
    }
    endSyllable();
    if (clauses.back().isEmpty())
        clauses.removeLast();
    return clauses;
}

// The tones as the engine writes them after the vowel.
int toneOf(const QString& digits) {
    static const QHash<QString, int> tones{{"55", 1}, {"35", 2}, {"214", 3}, {"51", 4}, {"11", 5}};
    return tones.value(digits, 0);
}

// Turns the engine's phonemes back into pinyin: every syllable of Mandarin
// is handed to the engine once, in the first tone, and what it makes of it
// (less the tone) names that syllable.
class Pinyin {
public:
    Pinyin() {
        const QString all = QStringLiteral(
            "a ai an ang ao ba bai ban bang bao bei ben beng bi bian biao bie bin bing bo bu ca cai can cang cao ce "
            "cen ceng cha chai chan chang chao che chen cheng chi chong chou chu chua chuai chuan chuang chui chun "
            "chuo ci cong cou cu cuan cui cun cuo da dai dan dang dao de dei den deng di dia dian diao die ding diu "
            "dong dou du duan dui dun duo e ei en eng er fa fan fang fei fen feng fo fou fu ga gai gan gang gao ge "
            "gei gen geng gong gou gu gua guai guan guang gui gun guo ha hai han hang hao he hei hen heng hong hou "
            "hu hua huai huan huang hui hun huo ji jia jian jiang jiao jie jin jing jiong jiu ju juan jue jun ka kai "
            "kan kang kao ke kei ken keng kong kou ku kua kuai kuan kuang kui kun kuo la lai lan lang lao le lei "
            "leng li lia lian liang liao lie lin ling liu lo long lou lu luan lun luo lv lve ma mai man mang mao me "
            "mei men meng mi mian miao mie min ming miu mo mou mu na nai nan nang nao ne nei nen neng ni nian niang "
            "niao nie nin ning niu nong nou nu nuan nuo nv nve o ou pa pai pan pang pao pei pen peng pi pian piao "
            "pie pin ping po pou pu qi qia qian qiang qiao qie qin qing qiong qiu qu quan que qun ran rang rao re "
            "ren reng ri rong rou ru rua ruan rui run ruo sa sai san sang sao se sen seng sha shai shan shang shao "
            "she shei shen sheng shi shou shu shua shuai shuan shuang shui shun shuo si song sou su suan sui sun "
            "suo ta tai tan tang tao te teng ti tian tiao tie ting tong tou tu tuan tui tun tuo wa wai wan wang wei "
            "wen weng wo wu xi xia xian xiang xiao xie xin xing xiong xiu xu xuan xue xun ya yan yang yao ye yi yin "
            "ying yo yong you yu yuan yue yun za zai zan zang zao ze zei zen zeng zha zhai zhan zhang zhao zhe zhei "
            "zhen zheng zhi zhong zhou zhu zhua zhuai zhuan zhuang zhui zhun zhuo zi zong zou zu zuan zui zun zuo");
        for (const QString& syllable : all.split(' ')) {
            const QStringList parts = segments(speech::phonemes(syllable + '1'));
            if (parts.size() == 1)
                if (const auto split = splitTone(parts.front()))
                    m_names[split->first] = syllable;
        }
    }

    bool isReady() const { return m_names.size() > 400; }

    // The engine's reading of `text`, clause by clause.
    Clauses heard(const QString& text) const {
        Clauses clauses;
        for (const QString& clause : speech::phonemes(text).split('\n')) {
            QStringList syllables;
            for (const QString& segment : segments(clause))
                syllables << parse(segment);
            if (!syllables.isEmpty())
                clauses << syllables;
        }
        return clauses;
    }

private:
    // The phoneme segments of a clause, without stress marks.
    static QStringList segments(QString phonemes) {
        phonemes.remove('\'').remove(',');
        QStringList out;
        for (const QString& s : phonemes.split(QRegularExpression(QStringLiteral("_\\||\\s+")), Qt::SkipEmptyParts))
            if (!s.trimmed().isEmpty() && s != QStringLiteral("_"))
                out << s.trimmed();
        return out;
    }

    // One syllable's phonemes split into its sounds (the tone left out) and
    // its tone.
    static std::optional<std::pair<QString, int>> splitTone(const QString& syllable) {
        static const QRegularExpression re(QStringLiteral("^(\\D*?)(214|55|35|51|11)(\\D*)$"));
        const QRegularExpressionMatch m = re.match(syllable);
        if (!m.hasMatch())
            return std::nullopt;
        return std::pair{m.captured(1) + '|' + m.captured(3), toneOf(m.captured(2))};
    }

    // A segment is mostly one syllable; the engine writes a few words of its
    // own dictionary as one. Syllables it cannot name show as "?[phonemes]".
    QStringList parse(const QString& segment) const {
        static const QRegularExpression tone(QStringLiteral("214|55|35|51|11"));
        QList<qsizetype> ends;  // where a syllable may end: after its tone and its coda
        for (auto it = tone.globalMatch(segment); it.hasNext();) {
            const auto m = it.next();
            ends << m.capturedEnd();
        }
        std::function<std::optional<QStringList>(qsizetype, int)> from = [&](qsizetype at, int k) {
            if (at == segment.size())
                return std::optional<QStringList>(QStringList());
            if (k >= ends.size())
                return std::optional<QStringList>();
            for (int coda = 2; coda >= 0; --coda) {
                const qsizetype end = ends[k] + coda;
                if (end > segment.size())
                    continue;
                const auto split = splitTone(segment.mid(at, end - at));
                if (!split || !m_names.contains(split->first))
                    continue;
                if (auto rest = from(end, k + 1)) {
                    rest->prepend(m_names[split->first] + QString::number(split->second));
                    return rest;
                }
            }
            return std::optional<QStringList>();
        };
        if (auto syllables = from(0, 0))
            return *syllables;
        return {QStringLiteral("?[") + segment + ']'};
    }

    QHash<QString, QString> m_names;
};

const Pinyin& pinyin() {
    static const Pinyin p;
    return p;
}

QString shown(const Clauses& clauses) {
    QStringList out;
    for (const QStringList& c : clauses)
        out << c.join(' ');
    return out.join(QStringLiteral(" / "));
}

// Whether the engine's reading is the teacher's: the same clauses, the same
// syllables and tones; a teacher hears the neutral 个 also as gè, and a
// third tone before a third tone as the second it turns into.
bool sameReading(const Clauses& teacher, const Clauses& engine) {
    if (teacher.size() != engine.size())
        return false;
    for (qsizetype c = 0; c < teacher.size(); ++c) {
        const QStringList& t = teacher[c];
        const QStringList& e = engine[c];
        if (t.size() != e.size())
            return false;
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (t[i] == e[i])
                continue;
            if (t[i] == QLatin1String("ge5") && e[i] == QLatin1String("ge4"))
                continue;
            const bool beforeThird = i + 1 < e.size() && e[i + 1].endsWith('3');
            if (beforeThird && t[i].chopped(1) == e[i].chopped(1) && t[i].endsWith('2') && e[i].endsWith('3'))
                continue;
            return false;
        }
    }
    return true;
}

const Entry* entryFor(const QString& sentence) {
    for (const Entry& e : table())
        if (e.sentence == sentence)
            return &e;
    return nullptr;
}

// A window's question, after the random values and what the child did.
struct Question {
    const char* window;
    std::vector<double> random;
    std::function<void(Harness&, Form*)> child = {};
};

void click(Harness& h, Form* f, const char* control) { h.click(f, control); }

// Enough questions of every window to meet a bare 2 before a measure word,
// numbers of a hundred and more, 0 and negative numbers.
const std::vector<Question>& questions() {
    static const std::vector<Question> q{
        {"math", {rndFor(7, 10, 1), rndFor(5, 10, 1)}},
        {"math", {rndFor(2, 10, 1), rndFor(2, 10, 1)}},
        {"math", {rndFor(5, 10, 1), rndFor(5, 10, 1)}, [](Harness& h, Form* f) {
             click(h, f, "Option2");
             h.random.script({rndFor(5, 10, 1), rndFor(5, 10, 1)});
             click(h, f, "next");
             h.type(f, "output", "0");
         }},
        {"math", {0.0}, [](Harness& h, Form* f) {
             click(h, f, "Option6");
             click(h, f, "Option4");
             h.random.script({rndFor(100, 91, 10), rndFor(10, 10, 1)});
             click(h, f, "next");
         }},
        {"math", {0.0}, [](Harness& h, Form* f) {
             click(h, f, "Option5");
             click(h, f, "Option4");
             h.random.script({rndFor(11, 91, 10), rndFor(10, 10, 1)});
             click(h, f, "next");
             h.type(f, "output", "-1");
         }},
        {"multiply", {0.0}},
        {"chufa", {0.0}},
        {"multiply2", {0.0}},
        {"devide2", {rndFor(3, 4, 1), rndFor(4, 6, 1)}},
        {"devide2", {rndFor(2, 4, 1), rndFor(3, 6, 1)}},
        {"divide1", {0.0}},
        {"divide3", {0.0}},
        {"countnum", {0.0}},
        {"count2", {0.0}},
        {"digit2", {rndFor(3, 9, 1), rndFor(4, 9, 1)}},
        {"digit2", {rndFor(3, 9, 1), rndFor(4, 9, 1)}, [](Harness& h, Form* f) { h.type(f, "output1", "2"); }},
        {"abacus", {0.0}},
        {"neighbour", {rndFor(28, 98, 1)}},
        {"neighbour", {rndFor(2, 98, 1)}},
        {"tianshu", {rndFor(23, 95, 1), rndFor(1, 2, 1)}},
        {"tianshu", {rndFor(1, 95, 1), rndFor(1, 2, 1)}, [](Harness& h, Form* f) { h.type(f, "input2", "-1"); }},
        {"rule2", {rndFor(30, 61, 10), rndFor(3, 4, 1)}},
        {"rule", {0.0}},
        {"compare", {rndFor(25, 21, 10), rndFor(17, 21, 10)}},
        {"comp3", {rndFor(25, 21, 10), rndFor(17, 21, 10), rndFor(12, 21, 10)}},
        {"contrast", {0.0}},
        {"comp5", {0.0}},
        {"comp6", {0.0}},
        {"paixu", {0.0}},
        {"findnum", {0.0}},
        {"comp4", {0.0}},
        {"sum", {0.0}},
        {"lack", {0.0}},
        {"remain", {rndFor(8, 10, 1)}},
        {"book", {0.0}},
        {"boat", {rndFor(3, 5, 1)}},
        {"boat", {rndFor(2, 5, 1)}},
        {"count3", {0.0}},
        {"chart", {0.0}},
    };
    return q;
}

// Every sentence the program can say: each window's questions above, its
// feedback and its help.
QStringList everySentence(Harness& h) {
    QStringList said;
    const auto add = [&said](const QString& s) {
        if (!s.isEmpty() && !said.contains(s))
            said << s;
    };
    for (const Question& q : questions()) {
        h.random.script(q.random);
        Form* form = h.open(q.window);
        if (!form)
            continue;
        if (q.child)
            q.child(h, form);
        add(form->control("speaker")->property("sentence").toString());
        h.forms.unload(q.window);
        h.settle();
    }
    for (const WindowRow& w : exercises()) {
        Form* form = h.open(w.name);
        auto* exercise = dynamic_cast<Exercise*>(form);
        if (!exercise)
            continue;
        const Conventions& c = exercise->conventions();
        add(QString::fromUtf8(c.wrongText));
        if (c.helpText)
            add(QString::fromUtf8(c.helpText));
        SetOfTen praise(c.praise);
        for (int i = 0; i < 12; ++i)
            add(praise.countRightAnswer());
        h.forms.unload(w.name);
        h.settle();
    }
    for (int task = 1; task <= cards::kTasks; ++task)
        add(cards::taskText(task));
    // Said by the windows' own code: a step answered, a refused move.
    for (const char* text : {"对了，继续做！", "错了，重新选择！", "错了，重新输入！"})
        add(QString::fromUtf8(text));
    return said;
}

}  // namespace

// The table holds every sentence the program says; a sentence added to a
// window without its reading fails here.
TEST(SpeechReading, TheTableHoldsEverySentence) {
    ASSERT_FALSE(table().isEmpty()) << "tests/platform/readings.txt not found";
    Harness h;
    const QStringList said = everySentence(h);
    EXPECT_GT(said.size(), 60);
    for (const QString& s : said)
        EXPECT_NE(entryFor(s), nullptr) << "not in readings.txt: " << s.toStdString() << " | "
                                        << readaloud::reading(s).toStdString();
}

// Every text in the table, as the program hands it to the engine, is heard
// as the teacher's reading.
TEST(SpeechReading, EverySentenceAsATeacherReadsIt) {
    SKIP_WITHOUT_VOICE();
    ASSERT_FALSE(table().isEmpty());
    ASSERT_TRUE(pinyin().isReady());
    for (const Entry& e : table()) {
        const QString text = readaloud::reading(e.sentence);
        const Clauses heard = pinyin().heard(text);
        EXPECT_TRUE(sameReading(written(e.heard), heard))
            << "readings.txt:" << e.line << " " << e.sentence.toStdString() << "\n  teacher: "
            << shown(written(e.heard)).toStdString() << "\n  engine:  " << shown(heard).toStdString()
            << "\n  handed:  " << text.toStdString();
    }
}
