/*
 * Builds the praise for one right answer and advances the count; with startsAgain, the tenth
 * answer wraps the count back to 1.
 */
#include "exercise/setoften.h"

#include "questions/numtext.h"

QString SetOfTen::countRightAnswer() {
    QString praise;
    if (m_texts.startsAgain && m_count == 10) {
        praise = QString::fromUtf8(m_texts.hundred);
        m_count = 0;
    } else {
        praise = QString::fromUtf8(m_texts.before) + numtext::plain(m_count) + QString::fromUtf8(m_texts.after);
    }
    ++m_count;
    return praise;
}
