#include <algorithm>

#include "comparing/questionwindows.h"
#include "platform/form.h"
#include "platform/twips.h"

void showNoQuestions(Form& form, const QString& feedback, questionfiles::File file, ListInput::Status status) {
    // The notice is longer than any praise: the label takes the room down to
    // the window's lower edge for its second line.
    const QRect rect = form.designRect(feedback);
    const int bottom = static_cast<int>(form.designSize().height() * twips::kPerPixel);
    form.moveControl(feedback, rect.left(), rect.top(), rect.width(), std::max(rect.height(), bottom - rect.top()));
    form.setCaption(feedback, questionfiles::noQuestionsText(file, status));
}
