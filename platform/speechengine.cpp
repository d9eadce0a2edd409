#include "platform/speechengine.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>
#include <mutex>

namespace {

// Every use of the engine, from whichever thread, holds this lock.
std::mutex g_engineLock;
int g_sampleRate = 0;  // 0: not started; -1: failed to start

// Where the synthesis callback puts its samples, and when to stop early.
struct Synthesis {
    QByteArray samples;
    const std::function<bool(QByteArray&)>* piece = nullptr;  // false: stop synthesising
    int stopAfterBytes = 0;
};
Synthesis* g_synthesis = nullptr;

int onSamples(short* wav, int count, espeak_EVENT*) {
    if (!g_synthesis || !wav || count <= 0)
        return 0;
    Synthesis& s = *g_synthesis;
    s.samples.append(reinterpret_cast<const char*>(wav), qsizetype(count) * 2);
    if (s.piece && !(*s.piece)(s.samples))
        return 1;
    return s.stopAfterBytes > 0 && s.samples.size() >= s.stopAfterBytes ? 1 : 0;
}

// The engine's own search for its data: ESPEAK_DATA_PATH (the folder or its
// espeak-ng-data), else the home folder's espeak-ng-data, else the folder it
// was built for. Only looks; the lock is held.
QString dataFolderLocked() {
    espeak_ng_InitializePath(nullptr);
    const char* path = nullptr;
    espeak_Info(&path);
    return path ? QString::fromLocal8Bit(path) : QString();
}

// Why the engine cannot speak Mandarin from its data folder; empty when it
// has every file the Mandarin voice reads. Without these files the engine
// would print its own complaint and read nothing. The lock is held.
QString missingDataLocked() {
    const QString folder = dataFolderLocked();
    for (const char* file : {"phontab", "phonindex", "phondata", "intonations", "cmn_dict"})
        if (!QFileInfo::exists(folder + '/' + QLatin1String(file)))
            return QStringLiteral("the speech engine's data %1 is missing (install espeak-ng-data)")
                .arg(folder + '/' + QLatin1String(file));
    if (!QFileInfo::exists(folder + QStringLiteral("/lang/sit/cmn-Latn-pinyin")))
        return QStringLiteral("the speech engine has no Mandarin voice in %1 (install espeak-ng-data)").arg(folder);
    return {};
}

// Starts the engine with the Mandarin voice at the reading rate; the lock is
// held. An empty answer means it speaks.
QString startLocked() {
    if (g_sampleRate > 0)
        return {};
    if (g_sampleRate < 0)
        return QStringLiteral("the speech engine did not start");
    if (const QString missing = missingDataLocked(); !missing.isEmpty()) {
        g_sampleRate = -1;
        return missing;
    }
    // Without its data the engine would end the whole program; asked not
    // to, it reports a rate of 0 instead.
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 50, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
        g_sampleRate = -1;
        return QStringLiteral("the speech engine could not read its data in %1").arg(dataFolderLocked());
    }
    if (espeak_SetVoiceByName(speech::kVoice) != EE_OK) {
        g_sampleRate = -1;
        return QStringLiteral("the speech engine has no voice %1").arg(QString::fromLatin1(speech::kVoice));
    }
    espeak_SetParameter(espeakRATE, speech::kRate, 0);
    espeak_SetSynthCallback(&onSamples);
    g_sampleRate = rate;
    return {};
}

// Synthesises with the lock held and the engine started; empty when the
// engine did its part.
QString synthesiseLocked(const QString& text, Synthesis& s) {
    const QByteArray utf8 = text.toUtf8();
    g_synthesis = &s;
    const espeak_ERROR result =
        espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    g_synthesis = nullptr;
    if (result != EE_OK)
        return QStringLiteral("the speech engine could not read \"%1\" (espeak_Synth gave %2)")
            .arg(text)
            .arg(int(result));
    return {};
}

}  // namespace

namespace speech {

QString dataFolder() {
    std::lock_guard lock(g_engineLock);
    return dataFolderLocked();
}

QString missingData() {
    std::lock_guard lock(g_engineLock);
    return missingDataLocked();
}

QString start() {
    std::lock_guard lock(g_engineLock);
    return startLocked();
}

QString phonemes(const QString& text) {
    std::lock_guard lock(g_engineLock);
    if (!startLocked().isEmpty())
        return {};
    const QByteArray utf8 = text.toUtf8();
    const void* at = utf8.constData();
    QStringList clauses;
    while (at) {
        const char* clause = espeak_TextToPhonemes(&at, espeakCHARS_UTF8, 0);
        if (clause && *clause)
            clauses << QString::fromUtf8(clause).trimmed();
    }
    return clauses.join(QLatin1Char('\n'));
}

QByteArray synthesise(const QString& text, int stopAfterMs) {
    std::lock_guard lock(g_engineLock);
    if (!startLocked().isEmpty())
        return {};
    Synthesis s;
    s.stopAfterBytes = stopAfterMs > 0 ? int(qint64(stopAfterMs) * g_sampleRate / 1000 * 2) : 0;
    synthesiseLocked(text, s);
    return s.samples;
}

QString synthesiseInPieces(const QString& text, const std::function<bool(QByteArray&)>& piece) {
    std::lock_guard lock(g_engineLock);
    if (QString why = startLocked(); !why.isEmpty())
        return why;
    Synthesis s;
    s.piece = &piece;
    return synthesiseLocked(text, s);
}

int sampleRate() {
    std::lock_guard lock(g_engineLock);
    startLocked();
    return std::max(g_sampleRate, 0);
}

}  // namespace speech
