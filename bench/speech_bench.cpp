// Time from a press of the speaker to the first sound sample written to the
// sound server, for the sentence of every exercise window: the synthesis of
// the sentence's first 100 ms, then the start of a stream on the sound
// server and the writing of those samples to it, as the program's speech
// does. The engine is started once before (the program starts it when the
// first speaker is made); its start is reported on its own.
//
// Run it with a sound server (a desktop session, or PULSE_SERVER pointing at
// one); without one only the synthesis is timed.
#include <QApplication>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "platform/form.h"
#include "platform/formmanager.h"
#include "platform/soundoutput.h"
#include "platform/speechengine.h"
#include "shell/program.h"

namespace {

void firstSample(benchmark::State& state, const QString& sentence, bool withSink) {
    QAudioFormat format;
    format.setSampleRate(speech::sampleRate());
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    qint64 written = 0, made = 0;
    for (auto _ : state) {
        const QByteArray first = speech::synthesise(sentence, 100);
        made += first.size();
        if (withSink) {
            QAudioSink sink(QMediaDevices::defaultAudioOutput(), format);
            sink.setBufferSize(format.bytesForDuration(250000));
            QIODevice* stream = sink.start();
            written += stream ? stream->write(first) : 0;
            state.PauseTiming();
            sink.stop();
            state.ResumeTiming();
        }
    }
    // What share of the first 100 ms reached the sound server.
    state.counters["written"] = made > 0 ? double(written) / made : 0.0;
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (const QString missing = speech::missingData(); !missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(missing));
        return 1;
    }
    setUpProgram();
    QElapsedTimer engine;
    engine.start();
    speech::sampleRate();
    std::printf("engine start with the Mandarin voice: %.1f ms\n", engine.nsecsElapsed() / 1e6);
    const bool withSink = machineHasSoundOutput();
    if (!withSink)
        std::printf("no sound server: the synthesis alone is timed\n");

    FormManager forms;
    addAllWindows(forms);
    for (const WindowRow& e : exercises()) {
        Form* form = forms.show(e.name);
        // The text the engine is handed for the window's question.
        const QString sentence = form->control("speaker")->property("reading").toString();
        forms.hide(e.name);
        benchmark::RegisterBenchmark(("FirstSample/" + std::string(e.name)).c_str(),
                                     [sentence, withSink](benchmark::State& state) {
                                         firstSample(state, sentence, withSink);
                                     })
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
