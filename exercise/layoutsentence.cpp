#include "exercise/layoutsentence.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <vector>

#include "exercise/spokenwords.h"
#include "platform/blankruns.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace readaloud {

namespace {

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

}  // namespace readaloud
