#pragma once

#include <QString>

#include "questions/listinput.h"
#include "questions/questionfile.h"

class Form;

// What a window's feedback line says, on two lines, when it has no questions
// to pose: its file is missing, cannot be read, is in an encoding the program
// does not know, or holds no complete question.
QString noQuestionsText(questionfiles::File kind, ListInput::Status status);

// Says in the window's feedback label why it has no questions to pose; the
// label grows down to the window's lower edge to take the notice's two lines.
void showNoQuestions(Form& form, const QString& feedback, questionfiles::File file, ListInput::Status status);
