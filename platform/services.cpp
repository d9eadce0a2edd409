#include "platform/services.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include "platform/fonts.h"
#include "platform/form.h"
#include "questions/programfiles.h"
#include "questions/random.h"
#include "platform/sound.h"
#include "platform/systemspeech.h"

namespace {

// Qt's own Chinese translations, so that the standard buttons speak the
// program's language ("确定") whatever the desktop's. They are read when the
// first box opens, not at start, where they would only cost time; without
// them the buttons keep Qt's English.
void loadQtTranslations() {
    static bool tried = false;
    if (tried || !qApp)
        return;
    tried = true;
    auto* translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

// A message box of the program: its texts in the program's face at the
// scale of the window it belongs to, centred on that window.
void showMessageBox(QWidget* parent, const QString& text, const QString& title) {
    loadQtTranslations();
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    const auto* form = parent ? qobject_cast<const Form*>(parent->window()) : nullptr;
    const double scale = form ? form->scale() : 1.0;
    box.setFont(fonts::font(kMessageFace, scale));
    if (parent) {
        box.adjustSize();
        QRect frame(QPoint(), box.size());
        frame.moveCenter(parent->window()->geometry().center());
        box.move(frame.topLeft());
    }
    box.exec();
}

Services makeRealServices() {
    static SystemRandom systemRandom;
    Services s;
    s.random = &systemRandom;
    s.messageBox = [](QWidget* parent, const QString& text, const QString& title) {
        showMessageBox(parent, text, title);
    };
    s.makeSoundBackend = [] { return makeSystemSoundBackend(); };
    s.speech = [] { return systemSpeech(); };
    s.quit = [] { QCoreApplication::quit(); };
    return s;
}

Services& instance() {
    static Services s = makeRealServices();
    return s;
}

}  // namespace

Services& services() { return instance(); }

void resetServices() {
    instance() = makeRealServices();
    programfiles::setFolder(programfiles::folderFor(QCoreApplication::applicationDirPath()));
}

void reportBadName(const QByteArray& message) {
    if (instance().strictNames)
        qFatal("%s", message.constData());
    qWarning("%s", message.constData());
}
