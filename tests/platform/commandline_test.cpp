/*
 * Tests readCommandLine, which turns an argument list, program name first, into a CommandLine of
 * flags, a scale, an exit code and a message. Good options leave the exit code unset, help and
 * version end with 0, and any other argument ends with 2 and a one-line message.
 */
#include <gtest/gtest.h>

#include "platform/commandline.h"

TEST(CommandLine, OptionsAndTheirValues) {
    // With only the program name, every field tested reads as false.
    const CommandLine none = readCommandLine({"suanyuan"});
    EXPECT_FALSE(none.exitCode);
    EXPECT_FALSE(none.fullScreen);
    EXPECT_FALSE(none.scale);
    EXPECT_FALSE(none.readAloud);
    const CommandLine all = readCommandLine({"suanyuan", "--fullscreen", "--scale", "1.5", "--read-aloud"});
    EXPECT_FALSE(all.exitCode);
    EXPECT_TRUE(all.fullScreen);
    EXPECT_EQ(all.scale, 1.5);
    EXPECT_TRUE(all.readAloud);
    // The scale is read both as a separate argument and after "=".
    EXPECT_EQ(readCommandLine({"suanyuan", "--scale=2"}).scale, 2.0);
}

TEST(CommandLine, HelpAndVersionEndTheProgramWell) {
    const CommandLine help = readCommandLine({"suanyuan", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.message.contains("--fullscreen"));
    EXPECT_TRUE(help.message.contains("--scale <N>"));
    const CommandLine version = readCommandLine({"suanyuan", "--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.message.startsWith("suanyuan 0.")) << version.message.toStdString();
}

TEST(CommandLine, AnythingElseEndsItWithOneLineAndStatus2) {
    // Zero, negative, 9 and nan scales are all refused, as is a bare file name.
    const QStringList wrong[] = {
        {"suanyuan", "--fullscren"},   {"suanyuan", "--scale"},         {"suanyuan", "--scale", "big"},
        {"suanyuan", "--scale", "0"},  {"suanyuan", "--scale", "-1"},  {"suanyuan", "--scale", "9"},
        {"suanyuan", "--scale", "nan"}, {"suanyuan", "picture.png"},
    };
    for (const QStringList& arguments : wrong) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const CommandLine line = readCommandLine(arguments);
        EXPECT_EQ(line.exitCode, 2);
        EXPECT_TRUE(line.message.startsWith("suanyuan: "));
        // Trimmed first, so a trailing newline passes; only a second line fails.
        EXPECT_FALSE(line.message.trimmed().contains('\n'));
    }
}
