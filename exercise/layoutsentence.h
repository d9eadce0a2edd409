#pragma once

#include <QString>

class Form;

namespace readaloud {

// What a window asks by default: the labels on the line of each visible
// answer box and the boxes themselves, in reading order. A box inside a
// label's text stands in the label's widest run of blanks; an empty box is
// "几", a division sign in a gap "除以". The feedback label is left out.
QString defaultSentence(const Form& form, const QString& feedbackLabel);

}  // namespace readaloud
