/*
 * Wires an answer box to Enter: a wrong text is reported, and a right one is praised and shows the
 * star `Image1`, unless the right count already stood at 10.
 */
#include "numbers/star.h"

#include <QLineEdit>

void StarExercise::starredAnswerBox(const char* box, Rule rule, std::function<double()> expected) {
    const QString name = QString::fromUtf8(box);
    QLineEdit* edit = textBox(name);
    control(QStringLiteral("Image1"));
    onKeyPress(name, [this, edit, rule, expected = std::move(expected)](int code) {
        // Other keys do nothing, and so does Enter when the window uses the open-question flag and
        // no question is open.
        if (code != 13 || (conventions().answerOpenFlag && !isAnswerOpen()))
            return;
        if (!rule(edit->text(), expected())) {
            wrongAnswer();
            return;
        }
        const bool tenth = rightCount() == 10;
        rightAnswer();
        if (!tenth)
            setShown(QStringLiteral("Image1"), true);
    });
}
