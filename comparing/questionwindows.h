#pragma once

#include <QString>
#include <memory>

#include "comparing/questionfiles.h"

class Form;


// Says in the window's feedback label why it has no questions to pose; the
// label grows down to the window's lower edge to take the notice's two lines.
void showNoQuestions(Form& form, const QString& feedback, questionfiles::File file,
                     ListInput::Status status);
