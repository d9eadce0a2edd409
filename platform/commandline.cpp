/*
 * Turns the program's arguments into a CommandLine: either the options to run with, or a request
 * to stop at once with an exit code and a message. readCommandLine declares the options, parses,
 * and then checks in a fixed order: parse errors, stray arguments, --help, --version, and last the
 * flags and the --scale value. Usage errors give status 2 through stop(); help and version give 0.
 */
#include "platform/commandline.h"

#include <QCommandLineParser>
#include <cmath>

namespace {

// The scales --scale takes: from a small window to one several times its
// design size, for a projector.
constexpr double kSmallestScale = 0.5;
constexpr double kLargestScale = 8.0;

// Every option keeps its default; only exitCode and message are set, and a set exitCode is what
// tells the caller to stop.
CommandLine stop(int exitCode, const QString& message) {
    CommandLine stopped;
    stopped.exitCode = exitCode;
    stopped.message = message;
    return stopped;
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("童趣算苑: maths practice for the first year of primary school."));
    // Qt's own help option would offer Qt's options too, which the program
    // does not take; its own says what the program takes.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show these options."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the program's version."));
    parser.addOption(help);
    parser.addOption(version);
    const QCommandLineOption fullScreen(QStringLiteral("fullscreen"),
                                        QStringLiteral("Show every window full screen (F11 and Esc leave it)."));
    const QCommandLineOption scale(
        QStringLiteral("scale"),
        QStringLiteral("Show the windows at N times their design size, from 0.5 to 8; by default they fit the "
                       "screen."),
        QStringLiteral("N"));
    const QCommandLineOption readAloud(QStringLiteral("read-aloud"),
                                       QStringLiteral("Read every new question and its feedback aloud."));
    parser.addOption(fullScreen);
    parser.addOption(scale);
    parser.addOption(readAloud);

    const QString program = QStringLiteral("suanyuan");
    // parse() only reports an unknown option or a missing value; unlike process() it neither
    // prints nor exits, so the message goes back to the caller.
    if (!parser.parse(arguments)) {
        QString error = parser.errorText();
        // Qt's error text ends in a full stop, which is dropped so that the hint after the
        // semicolon continues the same line.
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        return stop(2, QStringLiteral("%1: %2; see %1 --help").arg(program, error));
    }
    if (!parser.positionalArguments().isEmpty())
        return stop(2, QStringLiteral("%1: unexpected argument '%2'; see %1 --help")
                           .arg(program, parser.positionalArguments().constFirst()));
    // Errors are checked before --help, so a bad option fails with status 2 even when given with
    // --help; --help wins over --version.
    if (parser.isSet(help))
        return stop(0, parser.helpText().replace(QStringLiteral("<executable_name>"), program));
    if (parser.isSet(version))
        return stop(0, QStringLiteral("%1 %2\n").arg(program, QStringLiteral(SUANYUAN_VERSION)));

    CommandLine line;
    line.fullScreen = parser.isSet(fullScreen);
    line.readAloud = parser.isSet(readAloud);
    if (parser.isSet(scale)) {
        const QString text = parser.value(scale);
        bool isNumber = false;
        const double value = text.toDouble(&isNumber);
        // Both bounds are accepted. A NaN would pass both comparisons, since each is false, so
        // isfinite is what rejects it; '--scale 9' or '--scale big' stop with status 2.
        if (!isNumber || !std::isfinite(value) || value < kSmallestScale || value > kLargestScale)
            return stop(2, QStringLiteral("%1: --scale takes a number from 0.5 to 8, not '%2'").arg(program, text));
        line.scale = value;
    }
    return line;
}
