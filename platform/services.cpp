#include "platform/services.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "platform/programfiles.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/systemspeech.h"

namespace {

Services makeRealServices() {
    static SystemRandom systemRandom;
    Services s;
    s.random = &systemRandom;
    s.messageBox = [](QWidget* parent, const QString& text, const QString& title) {
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
        box.exec();
    };
    s.makeSoundBackend = [] { return makeSystemSoundBackend(); };
    s.speech = [] { return systemSpeech(); };
    s.quit = [] { QCoreApplication::quit(); };
    s.programFolder = programfiles::folderFor(QCoreApplication::applicationDirPath());
    return s;
}

Services& instance() {
    static Services s = makeRealServices();
    return s;
}

}  // namespace

Services& services() { return instance(); }

void resetServices() { instance() = makeRealServices(); }

void reportBadName(const QByteArray& message) {
    if (instance().strictNames)
        qFatal("%s", message.constData());
    qWarning("%s", message.constData());
}
