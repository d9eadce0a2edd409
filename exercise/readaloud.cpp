#include "exercise/readaloud.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "platform/blankruns.h"
#include "platform/form.h"
#include "platform/services.h"
#include "platform/speech.h"
#include "platform/twips.h"

namespace readaloud {

namespace {

Speech* engine() { return services().speech ? services().speech() : nullptr; }

bool isDigit(QChar c) { return c.isDigit(); }

// The speaker's size and its distance from the window's edges, in twips.
constexpr int kSize = 420;
constexpr int kMargin = 45;
constexpr int kStep = 120;

// Reads F5 anywhere in the window, also from an answer box that has focus.
class KeyReader : public QObject {
public:
    KeyReader(QObject* parent, std::function<void()> read) : QObject(parent), m_read(std::move(read)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != kKey)
            return false;
        m_read();
        return true;
    }

private:
    std::function<void()> m_read;
};

// One thing on a question's line: a label's text, an answer box or a sign.
struct Piece {
    QRect rect;  // twips
    QString text;
    enum { Text, Box, Sign } kind = Text;
};

// The runs of three or more blanks in a label's text: where boxes and signs
// stand in it.
std::vector<std::pair<qsizetype, qsizetype>> gapsOf(const QString& text) {
    std::vector<std::pair<qsizetype, qsizetype>> gaps = blankRuns(text);
    std::erase_if(gaps, [](const auto& run) { return run.second < 3; });
    return gaps;
}

QString spokenBox(const QString& typed) { return typed.trimmed().isEmpty() ? QStringLiteral("几") : words(typed); }

}  // namespace

QString words(const QString& printed) {
    QString out;
    // Whether what came before is a number or a box: then a minus takes away.
    bool afterValue = false;
    for (qsizetype i = 0; i < printed.size(); ++i) {
        const QChar c = printed[i];
        if (c == QLatin1Char(' ') || c == QChar(0x3000))
            continue;
        if (isDigit(c)) {
            out += c;
            afterValue = true;
            continue;
        }
        if (c == QLatin1Char('+')) {
            out += QStringLiteral("加");
        } else if (c == QLatin1Char('-') || c == QChar(0x2212)) {
            out += afterValue ? QStringLiteral("减") : QStringLiteral("负");
        } else if (c == QLatin1Char('X') || c == QLatin1Char('x') || c == QChar(0x00D7) || c == QLatin1Char('*')) {
            out += QStringLiteral("乘");
        } else if (c == QChar(0x00F7) || c == QLatin1Char('/')) {
            out += QStringLiteral("除以");
        } else if (c == QLatin1Char('=')) {
            out += QStringLiteral("等于");
        } else {
            out += c;
            afterValue = c == QStringLiteral("几").front();
            continue;
        }
        afterValue = false;
    }
    return out;
}

QString asQuestion(const QString& sentence) {
    static const QString endings = QStringLiteral("？?。！!");
    if (sentence.isEmpty() || endings.contains(sentence.back()))
        return sentence;
    if (sentence.contains(QStringLiteral("几")) || sentence.contains(QStringLiteral("多少")))
        return sentence + QStringLiteral("？");
    return sentence;
}

QString defaultSentence(const Form& form, const QString& feedbackLabel) {
    std::vector<Piece> boxes, labels, signs;
    for (QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden() || !form.hasControl(w->objectName()) || w->objectName() == feedbackLabel)
            continue;
        const QRect rect = form.designRect(w->objectName());
        if (auto* box = qobject_cast<QLineEdit*>(w))
            boxes.push_back({rect, spokenBox(box->text()), Piece::Box});
        else if (auto* image = dynamic_cast<ImageBox*>(w); image && image->picture() == QLatin1String("division"))
            signs.push_back({rect, QStringLiteral("÷"), Piece::Sign});
        else if (auto* label = qobject_cast<QLabel*>(w);
                 label && label->cursor().shape() != Qt::PointingHandCursor && !label->text().trimmed().isEmpty())
            labels.push_back({rect, label->text(), Piece::Text});
    }
    if (boxes.empty())
        return {};
    // On a box's line: level with at least a third of the box, so that a
    // label that only touches its top edge is not.
    const auto sharesLine = [&](const QRect& r) {
        return std::any_of(boxes.begin(), boxes.end(), [&](const Piece& b) {
            const int overlap = std::min(r.bottom(), b.rect.bottom()) - std::max(r.top(), b.rect.top());
            return overlap * 3 > std::min(r.height(), b.rect.height());
        });
    };
    // The boxes and signs that stand inside a label take its gaps, in order.
    std::vector<Piece> line;
    std::vector<bool> placed(boxes.size() + signs.size(), false);
    std::vector<Piece> inserts = boxes;
    inserts.insert(inserts.end(), signs.begin(), signs.end());
    std::sort(inserts.begin(), inserts.end(), [](const Piece& a, const Piece& b) { return a.rect.left() < b.rect.left(); });
    for (const Piece& label : labels) {
        if (!sharesLine(label.rect))
            continue;
        std::vector<std::size_t> inside;
        for (std::size_t k = 0; k < inserts.size(); ++k) {
            const QPoint centre = inserts[k].rect.center();
            if (!placed[k] && label.rect.contains(centre))
                inside.push_back(k);
        }
        const auto gaps = gapsOf(label.text);
        QString text;
        qsizetype from = 0;
        std::size_t used = 0;
        for (; used < inside.size() && used < gaps.size(); ++used) {
            text += label.text.mid(from, gaps[used].first - from) + ' ' + inserts[inside[used]].text + ' ';
            from = gaps[used].first + gaps[used].second;
            placed[inside[used]] = true;
        }
        text += label.text.mid(from);
        line.push_back({label.rect, text, Piece::Text});
    }
    for (std::size_t k = 0; k < inserts.size(); ++k)
        if (!placed[k] && (inserts[k].kind == Piece::Box || sharesLine(inserts[k].rect)))
            line.push_back(inserts[k]);
    // Reading order: line by line from the top, left to right on a line.
    std::stable_sort(line.begin(), line.end(), [](const Piece& a, const Piece& b) {
        const bool sameLine = a.rect.top() < b.rect.bottom() && b.rect.top() < a.rect.bottom();
        return sameLine ? a.rect.left() < b.rect.left() : a.rect.top() < b.rect.top();
    });
    // A box beside a label that already asks ("一共有几只鸭子？") adds
    // nothing to it.
    QString asked;
    for (const Piece& piece : line)
        if (piece.kind == Piece::Text)
            asked += piece.text;
    const bool asks = asked.contains(QStringLiteral("几")) || asked.contains(QStringLiteral("多少"));
    QString sentence;
    for (const Piece& piece : line)
        if (!(asks && piece.kind == Piece::Box))
            sentence += piece.text;
    return asQuestion(words(sentence));
}

bool canSpeak() {
    Speech* s = engine();
    return s && s->isAvailable();
}

void say(const QString& sentence) {
    if (canSpeak())
        engine()->say(sentence);
}

void sayIfReading(const QString& sentence) {
    if (services().readAloud && !sentence.isEmpty())
        say(sentence);
}

void stop() {
    if (Speech* s = engine(); s && s->isAvailable())
        s->stop();
}

void addSpeaker(Form& form, std::function<QString()> sentence) {
    const QSize size = form.designSize() * twips::kPerPixel;
    // The places tried, in order: the four corners, then down the right and
    // the left edge and along the bottom. The first that no control covers
    // wins; failing that, the first that no visible control covers.
    const int right = size.width() - kSize - kMargin, bottom = size.height() - kSize - kMargin;
    std::vector<QPoint> places{{right, kMargin}, {kMargin, kMargin}, {kMargin, bottom}, {right, bottom}};
    for (int y = kMargin + kStep; y < bottom; y += kStep)
        places.insert(places.end(), {{right, y}, {kMargin, y}});
    for (int x = kMargin + kStep; x < right; x += kStep)
        places.push_back({x, bottom});
    const auto free = [&form](const QRect& place, bool countHidden) {
        for (QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!form.hasControl(w->objectName()) || (!countHidden && w->isHidden()))
                continue;
            if (form.designRect(w->objectName()).intersects(place))
                return false;
        }
        return true;
    };
    QPoint at = places.front();
    bool found = false;
    for (bool countHidden : {true, false}) {
        for (const QPoint& place : places)
            if (free(QRect(place, QSize(kSize, kSize)), countHidden)) {
                at = place;
                found = true;
                break;
            }
        if (found)
            break;
    }
    auto* speaker = new Speaker(&form, sentence);
    form.addControl({.name = kSpeaker, .kind = Kind::Image, .left = at.x(), .top = at.y(), .width = kSize,
                     .height = kSize, .style = style::Clickable, .picture = "speaker"},
                    speaker);
    speaker->setPicture(QStringLiteral("speaker"));
    speaker->setCursor(Qt::PointingHandCursor);
    speaker->setToolTip(QStringLiteral("读题 (F5)"));
    form.onClick(QString::fromLatin1(kSpeaker), [sentence] { say(sentence()); });
    auto* keys = new KeyReader(&form, [sentence] { say(sentence()); });
    form.installEventFilter(keys);
    for (QWidget* w : form.findChildren<QWidget*>())
        w->installEventFilter(keys);
    if (!canSpeak()) {
        speaker->hide();
        return;
    }
    QObject::connect(engine(), &Speech::lost, speaker, [speaker] { speaker->hide(); });
}

void addToggle(Form& form, int left, int top) {
    auto* toggle = new ReadAloudToggle(&form);
    form.addControl({.name = "readAloud", .kind = Kind::Image, .left = left, .top = top, .width = kSize,
                     .height = kSize, .style = style::Clickable},
                    toggle);
    toggle->setCursor(Qt::PointingHandCursor);
    toggle->setToolTip(QStringLiteral("朗读题目"));
    toggle->showState();
    form.onClick(QStringLiteral("readAloud"), [toggle] {
        services().readAloud = !services().readAloud;
        toggle->showState();
        if (!services().readAloud)
            stop();
    });
    if (!canSpeak()) {
        toggle->hide();
        return;
    }
    QObject::connect(engine(), &Speech::lost, toggle, [toggle] { toggle->hide(); });
}

}  // namespace readaloud

bool ReadAloudToggle::isOn() const { return services().readAloud; }

void ReadAloudToggle::showState() {
    setPicture(isOn() ? QStringLiteral("readaloud.on") : QStringLiteral("readaloud.off"));
}

Speaker::Speaker(QWidget* parent, std::function<QString()> sentence)
    : ImageBox(parent), m_sentence(std::move(sentence)) {}
