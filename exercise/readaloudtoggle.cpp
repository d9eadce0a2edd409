/*
 * Builds the menu's read-aloud toggle as a clickable image control and keeps its picture in step
 * with the shared services().readAloud flag.
 */
#include "exercise/readaloudtoggle.h"

#include "exercise/readaloud.h"
#include "exercise/speaker.h"
#include "platform/form.h"
#include "platform/services.h"
#include "platform/speech.h"

namespace readaloud {

void addToggle(Form& form, int left, int top) {
    auto* toggle = new ReadAloudToggle(&form);
    form.addControl({.name = "readAloud", .kind = Kind::Image, .left = left, .top = top, .width = kSpeakerSize,
                     .height = kSpeakerSize, .style = style::Clickable},
                    toggle);
    toggle->setCursor(Qt::PointingHandCursor);
    toggle->setToolTip(QStringLiteral("朗读题目"));
    toggle->showState();
    form.onClick(QStringLiteral("readAloud"), [toggle] {
        // The state lives in the services, not in the control, so every window's sayIfReading sees
        // the same switch.
        services().readAloud = !services().readAloud;
        toggle->showState();
        if (!services().readAloud)
            stop();
    });
    // Without speech the toggle is still added but hidden; with speech, it hides itself when the
    // engine reports it is lost.
    if (!canSpeak()) {
        toggle->hide();
        return;
    }
    QObject::connect(engine(), &Speech::lost, toggle, [toggle] { toggle->hide(); });
}

}  // namespace readaloud

bool ReadAloudToggle::isOn() const { return services().readAloud; }

void ReadAloudToggle::showState() {
    setPicture(isOn() ? QStringLiteral("readaloud.on") : QStringLiteral("readaloud.off"));
}
