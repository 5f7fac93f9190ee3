// SPDX-License-Identifier: GPL-3.0-or-later
// gridwinkle-cli end to end, in process: outputs, files and exit statuses.
#include "testsupport.h"

#include "cli/cli.h"
#include "version.h"

#include <sstream>

namespace gw {
namespace {

using test::readBytes;
using test::writeBytes;

// 81 characters in reading order, row by row, with a dot for each blank cell. Export prints
// exactly this form, so the tests can compare its output with this string directly.
const std::string kPuzzle = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

class Cli : public test::InScratchFolder {
protected:
    // Both streams are emptied before each command, so out and err afterwards hold the text of the
    // latest run alone. Read them before the next call. The return value is the exit status that
    // runCli hands back.
    int run(std::vector<std::string> args) {
        out.str({});
        err.str({});
        return runCli(args, out, err);
    }
    std::ostringstream out, err;
};

TEST_F(Cli, ImportThinkExport) {
    ASSERT_EQ(run({"import", kPuzzle, "p.qzl"}), 0) << err.str();
    ASSERT_EQ(run({"export", "p.qzl"}), 0);
    EXPECT_EQ(out.str(), kPuzzle + "\n");
    ASSERT_EQ(run({"think", "p.qzl", "s.qzl"}), 0);
    EXPECT_EQ(out.str(), "Valid\n");
    EXPECT_EQ(readBytes("autosave.qzl"), readBytes("p.qzl"));  // the board before Think
    ASSERT_EQ(run({"export", "s.qzl"}), 0);
    EXPECT_EQ(out.str(), "417369825632158947958724316825437169791586432346912758289643571573291684164875293\n");
}

TEST_F(Cli, ImportAcceptsTheUsualBlanksWhitespaceAndFiles) {
    std::string spaced;
    // Blanks take turns as 0, - and . by position: cell 1 gets a dash (1 % 3 = 1), cell 2 a dot,
    // cell 3 a zero. A blank follows each cell, or a line break after the ninth of a row, so the
    // argument itself spans several lines.
    for (std::size_t i = 0; i < kPuzzle.size(); ++i)
        spaced += std::string(1, kPuzzle[i] == '.' ? "0-."[i % 3] : kPuzzle[i]) + (i % 9 == 8 ? "\n" : " ");
    ASSERT_EQ(run({"import", spaced, "a.qzl"}), 0) << err.str();
    // Here the argument names an existing file instead of spelling out the puzzle. Its first line
    // ends in CR LF, so the CR must not count as a cell.
    writeBytes("puzzle.txt", kPuzzle + "\r\nsecond line is ignored\n");
    ASSERT_EQ(run({"import", "puzzle.txt", "b.qzl"}), 0) << err.str();
    ASSERT_EQ(run({"import", kPuzzle, "c.qzl"}), 0);
    // The saved boards are compared byte for byte, with the plain 81-character form as the
    // reference.
    EXPECT_EQ(readBytes("a.qzl"), readBytes("c.qzl"));
    EXPECT_EQ(readBytes("b.qzl"), readBytes("c.qzl"));
}

TEST_F(Cli, PlayFollowsTheWindowsEventRules) {
    // click 0 removes mark 1 of cell 0; dclick 4 places 5 there; click on its hidden mark
    // and a click on the big digit do nothing; big:0 takes it back; undo restores it.
    ASSERT_EQ(run({"play", "-", "o.qzl", "click:0", "dclick:4", "click:5", "big:0", "undo", "undo"}), 0) << err.str();
    // Undo holds one step: the first undo brings back the 5 that big:0 took away, the second finds
    // nothing left to undo and must leave the 5 standing.
    EXPECT_EQ(out.str(), "undo=off\n");
    ASSERT_EQ(run({"export", "o.qzl"}), 0);
    EXPECT_EQ(out.str(), "5" + std::string(80, '.') + "\n");
    ASSERT_EQ(run({"play", "-", "o.qzl", "big:3", "click:0", "reset:no"}), 0);
    EXPECT_EQ(out.str(), "undo=on\n");
    // Mark 0 has the first line of the file. Click:0 emptied it, and an empty text is written as
    // one blank before the line end; the declined reset must not have filled it again.
    EXPECT_EQ(readBytes("o.qzl").substr(0, 3), " \r\n");
    // After the confirmed reset, Think finds nothing to change, so the saved file is the starting
    // board. Click:9 then spoils the board, and opening the file must wipe that out and switch
    // Undo off.
    ASSERT_EQ(run({"play", "o.qzl", "o2.qzl", "reset:yes", "think", "save:saved.qzl", "click:9", "open:saved.qzl"}), 0);
    EXPECT_EQ(out.str(), "Valid\nundo=off\n");
    EXPECT_EQ(readBytes("o2.qzl"), test::startingSnapshot());
}

TEST_F(Cli, ThinkReportsInvalid) {
    // Mark 9 is digit 1 of cell 1 (9 / 9 = 1, 9 % 9 + 1 = 1). The first placement empties it, but
    // a double-click also places from an empty mark.
    ASSERT_EQ(run({"play", "-", "bad.qzl", "dclick:0", "dclick:9"}), 0);  // 1 twice in row 0
    // An Invalid verdict is a result, not an error: the status stays 0 and the output board is
    // still written.
    ASSERT_EQ(run({"think", "bad.qzl", "out.qzl"}), 0);
    EXPECT_EQ(out.str(), "Invalid\n");
    EXPECT_TRUE(std::filesystem::exists("out.qzl"));
}

TEST_F(Cli, BadInputSaysWhyExitsTwoAndWritesNoOutput) {
    // Known content put where the commands would write, so that a run that fails late but has
    // already touched its output is noticed.
    writeBytes("out.qzl", "keep me");
    writeBytes("short.qzl", test::startingSnapshot().substr(0, 100));
    struct Case { std::vector<std::string> args; std::string says; };
    // Indexes are tried one past the end: the last mark is 728 and the last cell 80. In the jump
    // case a good action comes before the bad one, and still nothing may be written.
    const Case cases[] = {
        {{}, "no command given"},
        {{"frobnicate"}, "unknown command 'frobnicate'"},
        {{"think", "missing.qzl", "out.qzl"}, "cannot open \"missing.qzl\""},
        {{"think", "short.qzl", "out.qzl"}, "\"short.qzl\" is not a board"},
        {{"think", "short.qzl"}, "usage: gridwinkle-cli think"},
        {{"play", "-", "out.qzl", "click:729"}, "index out of range in 'click:729'"},
        {{"play", "-", "out.qzl", "big:81"}, "index out of range in 'big:81'"},
        {{"play", "-", "out.qzl", "dclick:-1"}, "index out of range"},
        {{"play", "-", "out.qzl", "click:x"}, "index out of range"},
        {{"play", "-", "out.qzl", "click:"}, "index out of range"},
        {{"play", "-", "out.qzl", "click:1", "jump"}, "unknown action 'jump'"},
        {{"play", "-", "out.qzl", "reset"}, "unknown action 'reset'"},
        {{"play", "-", "out.qzl", "open:missing.qzl"}, "cannot open \"missing.qzl\""},
        {{"import", "123", "out.qzl"}, "malformed puzzle"},
        {{"import", kPuzzle.substr(0, 80) + "x", "out.qzl"}, "malformed puzzle"},
        {{"import", "short.qzl", "out.qzl"}, "line 1"},
        {{"export", "missing.qzl"}, "cannot open \"missing.qzl\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.args), 2) << c.says;
        const std::string said = err.str();
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix check.
        EXPECT_EQ(said.rfind("gridwinkle-cli: ", 0), 0u) << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(readBytes("out.qzl"), "keep me") << c.says;
    }
}

TEST_F(Cli, HelpDescribesEveryCommand) {
    ASSERT_EQ(run({"--help"}), 0);
    for (const char* word : {"think ", "play IN.qzl OUT.qzl", "import ", "export ",
                             "click:M", "dclick:M", "big:K", "undo", "reset:yes", "reset:no", "open:PATH",
                             "save:PATH"})
        EXPECT_NE(out.str().find(word), std::string::npos) << word;
}

TEST_F(Cli, VersionIsOneLineAndTakesNoArguments) {
    ASSERT_EQ(run({"--version"}), 0);
    EXPECT_EQ(out.str(), "gridwinkle-cli " + std::string(kVersion) + "\n");
    // An extra argument is refused with the status for bad input, even if it is a command's name.
    EXPECT_EQ(run({"--version", "think"}), 2);
}

}  // namespace
}  // namespace gw
