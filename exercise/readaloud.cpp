/*
 * Wraps the services' speech engine: each call looks the engine up again, speaks only when one
 * exists and is available, and hands it the adapted reading of the sentence.
 */
#include "exercise/readaloud.h"

#include "exercise/reading.h"
#include "platform/services.h"
#include "platform/speech.h"

namespace readaloud {

Speech* engine() { return services().speech ? services().speech() : nullptr; }

bool canSpeak() {
    Speech* s = engine();
    return s && s->isAvailable();
}

void say(const QString& sentence) {
    if (canSpeak())
        engine()->say(reading(sentence));
}

void sayIfReading(const QString& sentence) {
    if (services().readAloud && !sentence.isEmpty())
        say(sentence);
}

void stop() {
    if (Speech* s = engine(); s && s->isAvailable())
        s->stop();
}

}  // namespace readaloud
