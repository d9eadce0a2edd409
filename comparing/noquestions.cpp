#include "comparing/noquestions.h"

#include <algorithm>

#include "platform/form.h"
#include "platform/twips.h"

using questionfiles::File;
using questionfiles::fileName;

QString noQuestionsText(File kind, ListInput::Status status) {
    switch (status) {
    case ListInput::Status::Read: return QStringLiteral("题目文件 %1 里\n没有题目").arg(fileName(kind));
    case ListInput::Status::Missing: break;
    case ListInput::Status::Unreadable: return QStringLiteral("打不开题目文件\n%1").arg(fileName(kind));
    case ListInput::Status::WrongEncoding: return QStringLiteral("题目文件 %1\n编码不对").arg(fileName(kind));
    }
    return QStringLiteral("找不到题目文件\n%1").arg(fileName(kind));
}

void showNoQuestions(Form& form, const QString& feedback, File file, ListInput::Status status) {
    // The notice is longer than any praise: the label takes the room down to
    // the window's lower edge for its second line.
    const QRect rect = form.designRect(feedback);
    const int bottom = static_cast<int>(form.designSize().height() * twips::kPerPixel);
    form.moveControl(feedback, rect.left(), rect.top(), rect.width(), std::max(rect.height(), bottom - rect.top()));
    form.setCaption(feedback, noQuestionsText(file, status));
}
