// SPDX-License-Identifier: GPL-3.0-or-later
// gridwinkle-cli's puzzle commands end to end: import from every kind of source, export
// in every format, bad text refused with its place, Open reading puzzles, and batch.
#include "cli/cli.h"
#include "game/boardfile.h"
#include "formats/puzzletext.h"
#include "formats/puzzlewriter.h"
#include "game/game.h"
#include "snapshot/snapshot.h"
#include "support.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace gw {
namespace {

using formats_test::buildPuzzle;
using formats_test::kTop95First;
using formats_test::readBytes;
using formats_test::writeBytes;

using formats_test::ScriptedPlatform;

// The first puzzle of a text.
Puzzle read(const std::string& text) {
    Parsed parsed;
    // A parse failure is recorded without stopping the test, and whatever the parser left in
    // parsed is still returned. The nullopt means that the caller names no format.
    ParseError why;
    EXPECT_TRUE(parseFirstPuzzle(text, std::nullopt, parsed, why)) << why.describe();
    return parsed.puzzle;
}

class CliFormats : public formats_test::InScratchFolder {
protected:
    // Runs a command inside the test process, with input as its standard input. Both streams are
    // emptied first, so out and err hold the text of the latest command alone: a test that
    // compares two commands must copy out.str() before it runs the second.
    int run(std::vector<std::string> args, const std::string& input = {}) {
        std::istringstream in(input);
        out.str({});
        err.str({});
        return runCli(args, in, out, err);
    }
    std::ostringstream out, err;
};

// Import builds the board directly, yet leaves the undo snapshot that entering the puzzle
// by hand in the window leaves: digits only, with marks, with clashing digits, and none
// at all when there is nothing to enter.
TEST_F(CliFormats, ImportLeavesTheUndoSnapshotOfTheGestures) {
    ScriptedPlatform platform;
    Game thought(platform);
    thought.board.restore(boardOfPuzzle(read(kTop95First)));
    thought.thinkCommand();
    Board marksOnly;
    marksOnly.restore(boardOfPuzzle(Puzzle{}));
    // Takes candidate 9 away from r9c9 of an empty board. The result has no placed digit, so a
    // digits-only format would lose the difference; that is why this board is written as Sukaku
    // text below.
    marksOnly.clearMark(markOf(cellAt(8, 8), 9));
    // The last two texts are the edge cases: two 5s side by side in row 1 followed by 79 empty
    // cells, and 81 empty cells, which give nothing to enter.
    const std::string texts[] = {
        kTop95First,
        writePuzzle(puzzleOfBoard(thought.board), Format::Marks),
        writePuzzle(puzzleOfBoard(thought.board), Format::Sukaku),
        writePuzzle(puzzleOfBoard(marksOnly), Format::Sukaku),
        "55" + std::string(79, '.'),
        std::string(81, '.'),
    };
    for (const std::string& text : texts) {
        // A file left by the previous text would hide an import that writes none, so each round
        // starts without one.
        std::filesystem::remove(kAutosaveFile);
        ASSERT_EQ(run({"import", "-", "out.qzl"}, text), 0) << err.str();
        // Reads the file at the moment of the call. A missing file becomes "(none)", which lets
        // "no snapshot written" be compared like any other content.
        const auto undoFile = [] {
            return std::filesystem::exists(kAutosaveFile) ? readBytes(std::string(kAutosaveFile)) : "(none)";
        };
        // Has to be read before the removal below: entering the puzzle by hand writes to the same
        // file name.
        const std::string byImport = undoFile();
        std::filesystem::remove(kAutosaveFile);
        Game byHand(platform);
        buildPuzzle(byHand, read(text));
        EXPECT_EQ(byImport, undoFile()) << text;
        EXPECT_EQ(readBytes("out.qzl"), encodeSnapshot(byHand.board)) << text;
    }
}

TEST_F(CliFormats, ImportTakesAStringAFileOrStandardInput) {
    // The bare string is imported first and its snapshot serves as the reference; every other way
    // of giving the same puzzle must produce the same bytes.
    ASSERT_EQ(run({"import", kTop95First, "reference.qzl"}), 0) << err.str();
    const std::string reference = readBytes("reference.qzl");

    std::string grid;
    // Cuts the 81 characters into nine rows: row r starts at 9 * r, so row 2 takes characters 18
    // to 26. With its newline a row is 10 characters long.
    for (int r = 0; r < 9; ++r) grid += kTop95First.substr(std::size_t(9 * r), 9) + "\n";
    writeBytes("grid.sdk", "#Afrom a helper\n" + grid);
    writeBytes("set.txt", "# two puzzles; the first counts\n" + kTop95First + "\n" + std::string(81, '.') + "\n");
    struct Case {
        std::vector<std::string> args;
        std::string input;
    };
    // The first case passes the nine-line grid itself as the argument, newlines included. The
    // others go through files or standard input, with --format given both as two words and with an
    // equals sign.
    const Case cases[] = {
        {{"import", grid, "out.qzl"}, ""},
        {{"import", "grid.sdk", "out.qzl"}, ""},
        {{"import", "--format", "grid", "grid.sdk", "out.qzl"}, ""},
        {{"import", "set.txt", "out.qzl"}, ""},
        {{"import", "-", "out.qzl"}, grid},
        {{"import", "--format=line", "-", "out.qzl"}, kTop95First + "  # piped\n"},
    };
    for (const Case& c : cases) {
        // Without this, an import that wrote nothing could pass on the output of the case before
        // it.
        std::filesystem::remove("out.qzl");
        EXPECT_EQ(run(c.args, c.input), 0) << err.str();
        EXPECT_EQ(readBytes("out.qzl"), reference) << c.args[1];
    }
}

TEST_F(CliFormats, BadPuzzleTextIsRefusedWithItsPlaceAndNothingWritten) {
    // A marker rather than a snapshot: if any refused command opened its output for writing, these
    // bytes would be gone.
    writeBytes("out.qzl", "keep me");
    std::string grid;
    for (int r = 0; r < 9; ++r) grid += kTop95First.substr(std::size_t(9 * r), 9) + "\n";
    writeBytes("bad.txt", "# header\n" + grid.replace(25, 1, "?"));
    struct Case {
        std::vector<std::string> args;
        std::string input;
        std::string says;
    };
    // Text that is too short is reported one past its end: "12345" has five cells, so column 6,
    // and the puzzle without its first character has 80, so column 81. In the last case bad.txt
    // can be opened and only missing.txt cannot, yet the --out file must still be untouched.
    const Case cases[] = {
        {{"import", "bad.txt", "out.qzl"}, "", "malformed puzzle in \"bad.txt\", line 4, column 6: "},
        {{"import", "-", "out.qzl"}, "12345", "malformed puzzle on standard input, line 1, column 6: "},
        {{"import", kTop95First.substr(1), "out.qzl"}, "", "malformed puzzle string: line 1, column 81: "},
        {{"import", "--format", "sukaku", kTop95First, "out.qzl"}, "", "line 1, column 1: '4' stands in place 1"},
        {{"import", "--format", "hex", kTop95First, "out.qzl"}, "", "unknown format 'hex'"},
        {{"import", "--format"}, "", "--format needs a format"},
        {{"import", "--fast", kTop95First, "out.qzl"}, "", "unknown option '--fast'"},
        {{"export", "--format", "marks"}, "", "usage: gridwinkle-cli export"},
        {{"think", "--explain", "bad.txt", "out.qzl"}, "", "nor a puzzle: line 4, column 6: "},
        {{"batch"}, "", "usage: gridwinkle-cli batch"},
        {{"batch", "--jobs", "0", "bad.txt"}, "", "--jobs needs a number from 1 to 256, not '0'"},
        {{"batch", "--jobs=two", "bad.txt"}, "", "--jobs needs a number from 1 to 256, not 'two'"},
        {{"batch", "--format", "marks", "bad.txt"}, "", "--format is for the boards that --out writes"},
        {{"batch", "bad.txt", "--out"}, "", "--out needs a file name"},
        {{"batch", "--out", "out.qzl", "bad.txt", "missing.txt"}, "", "cannot open \"missing.txt\""},
    };
    // Every refusal has the same shape: status 2, a single line on the error stream that begins
    // with the program's name, and the output file as it was.
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.args, c.input), 2) << c.says;
        const std::string said = err.str();
        EXPECT_EQ(said.rfind("gridwinkle-cli: ", 0), 0u) << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(readBytes("out.qzl"), "keep me") << c.says;
    }
}

TEST_F(CliFormats, ExportWritesEachFormatAndImportBringsItBack) {
    ASSERT_EQ(run({"import", kTop95First, "p.qzl"}), 0);
    ASSERT_EQ(run({"play", "p.qzl", "edited.qzl", "click:1", "click:2", "think"}), 0);  // marks of its own
    // Each format makes a round trip: edited.qzl is exported, the text is imported as back.qzl,
    // and the two boards are compared through further exports. The plain export compares their
    // digits and the Sukaku export their candidates.
    for (const char* format : {"line", "grid", "marks", "sukaku"}) {
        SCOPED_TRACE(format);
        ASSERT_EQ(run({"export", "--format", format, "edited.qzl"}), 0) << err.str();
        EXPECT_EQ(err.str(), "");
        writeBytes(std::string("edited.") + format, out.str());
        ASSERT_EQ(run({"import", std::string("edited.") + format, "back.qzl"}), 0) << err.str();
        ASSERT_EQ(run({"export", "--format", "sukaku", "back.qzl"}), 0);
        // Copied at once, because the next run empties the stream.
        const std::string backMarks = out.str();
        ASSERT_EQ(run({"export", "back.qzl"}), 0);
        const std::string backDigits = out.str();
        ASSERT_EQ(run({"export", "edited.qzl"}), 0);
        EXPECT_EQ(backDigits, out.str());
        ASSERT_EQ(run({"export", "--format", "sukaku", "edited.qzl"}), 0);
        // The line and grid formats carry digits alone, so candidates removed by the clicks or by
        // Think cannot come back through them; the comparison of candidates is made for the other
        // two. The string_view makes this compare text and not pointers.
        if (std::string_view(format) == "marks" || std::string_view(format) == "sukaku") {
            EXPECT_EQ(backMarks, out.str());
        }
    }
    // Without --format, export prints the line format.
    ASSERT_EQ(run({"export", "edited.qzl"}), 0);
    const std::string plain = out.str();
    ASSERT_EQ(run({"export", "--format", "line", "edited.qzl"}), 0);
    EXPECT_EQ(out.str(), plain);
}

TEST_F(CliFormats, ExportNamesACellThatWouldReadBackDifferently) {
    // On the starting board, r1c1 keeps only its 5, and no other cell of its units has a 5.
    std::vector<std::string> args{"play", "-", "lone.qzl"};
    // Eight clicks take the other candidates out of r1c1.
    for (int d = 1; d <= 9; ++d)
        if (d != 5) args.push_back("click:" + std::to_string(markOf(cellAt(0, 0), d)));
    // Visits the cells that share row 1, column 1 or the first box with r1c1: 8 + 8 + 4 = 20
    // clicks, each removing a 5. The test (r || c) leaves out r1c1 itself, whose 5 has to stay.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if ((r == 0 || c == 0 || (r < 3 && c < 3)) && (r || c))
                args.push_back("click:" + std::to_string(markOf(cellAt(r, c), 5)));
    ASSERT_EQ(run(args), 0) << err.str();
    ASSERT_EQ(run({"export", "--format", "marks", "lone.qzl"}), 0);
    // The export still succeeds; the note goes to the error stream, so the puzzle text on standard
    // output stays free of it.
    EXPECT_EQ(err.str(), "gridwinkle-cli: note: r1c1 will read back differently: this format cannot tell a lone "
                         "candidate that no peer shares from a placed digit\n");
    ASSERT_EQ(run({"export", "--format", "grid", "lone.qzl"}), 0);
    EXPECT_EQ(err.str(), "");
}

TEST_F(CliFormats, OpenReadsPuzzlesAndStillRefusesDamagedSnapshots) {
    ASSERT_EQ(run({"import", kTop95First, "reference.qzl"}), 0);
    const std::string reference = readBytes("reference.qzl");
    writeBytes("puzzle.txt", kTop95First + "\r\n");
    const std::string snapshot = readBytes("reference.qzl");
    // The first 1000 bytes are a proper beginning of a snapshot, so the refusal has to come from
    // its early end.
    writeBytes("short.qzl", snapshot.substr(0, 1000));
    // A snapshot whose first mark carries a long text of its own is still a snapshot.
    writeBytes("odd.qzl", "a long mark text\r\n" + snapshot.substr(snapshot.find('\n') + 1));
    writeBytes("prose.txt", "Dear diary, today I solved a puzzle.\n");

    // play's IN, think's IN and open: all read the way Open does.
    ASSERT_EQ(run({"play", "puzzle.txt", "a.qzl"}), 0) << err.str();
    EXPECT_EQ(readBytes("a.qzl"), reference);
    // The click turns Undo on and the open that follows must turn it off again, which is what the
    // printed state below shows.
    ASSERT_EQ(run({"play", "-", "b.qzl", "click:0", "open:puzzle.txt"}), 0) << err.str();
    EXPECT_EQ(out.str(), "undo=off\n");
    EXPECT_EQ(readBytes("b.qzl"), reference);
    ASSERT_EQ(run({"think", "puzzle.txt", "c.qzl"}), 0) << err.str();
    EXPECT_EQ(out.str(), "Valid\n");
    ASSERT_EQ(run({"play", "odd.qzl", "d.qzl"}), 0) << err.str();
    // The long text has to survive reading and writing unchanged, so the bytes are compared and
    // not just the board.
    EXPECT_EQ(readBytes("d.qzl"), readBytes("odd.qzl"));

    struct Case {
        const char* file;
        std::string says;
    };
    // Text that fails both as a snapshot and as a puzzle is refused with both reasons; the cut
    // snapshot is reported by the line where it ends.
    const Case cases[] = {
        {"short.qzl", "\"short.qzl\" is not a board: it ends after line "},
        {"prose.txt", "\"prose.txt\" is not a board: it ends after line 1 of 810 (nor a puzzle: line 1, column 1: "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run({"play", "-", "e.qzl", "open:" + std::string(c.file)}), 2);
        EXPECT_EQ(err.str().rfind("gridwinkle-cli: " + c.says, 0), 0u) << err.str();
        // A failing action ends the session before OUT is written, even though the starting board
        // was fine.
        EXPECT_FALSE(std::filesystem::exists("e.qzl"));
    }
}

TEST_F(CliFormats, OpenInTheWindowReplacesTheBoardWithoutAnUndoSnapshot) {
    ASSERT_EQ(run({"import", kTop95First, "reference.qzl"}), 0);
    BoardState reference;
    ASSERT_EQ(readSnapshotFile("reference.qzl", reference).english(), "");
    std::string grid;
    for (int r = 0; r < 9; ++r) grid += kTop95First.substr(std::size_t(9 * r), 9) + "\n";
    writeBytes("puzzle.sdk", grid);
    writeBytes("prose.txt", "not a puzzle at all\n");

    formats_test::ScriptedPlatform platform;
    Game game(platform);
    game.toggleMark(0);  // Undo on, and an undo snapshot on disk
    // Kept to show at the end that neither the refused Open nor the successful one rewrites the
    // undo snapshot.
    const std::string undoFile = readBytes("autosave.qzl");
    const BoardState before = game.board.state();

    platform.choose("prose.txt");
    game.openCommand();
    ASSERT_EQ(platform.messages.size(), 1u);
    // A refused Open must leave both the board and the availability of Undo alone.
    EXPECT_EQ(game.board.state(), before);
    EXPECT_TRUE(game.undoEnabled);

    platform.choose("puzzle.sdk");
    game.openCommand();
    // Still the one message from the refused file: the successful Open adds none.
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(game.board.state(), reference);
    EXPECT_FALSE(game.undoEnabled);
    EXPECT_EQ(readBytes("autosave.qzl"), undoFile);
}

TEST_F(CliFormats, BatchReportsEveryPuzzleAndEachCollection) {
    std::string dup = std::string(81, '.');
    dup[0] = dup[1] = '5';  // two 5s in row 1
    writeBytes("set.txt", "# one of each\n" + kTop95First + "\n" + std::string(81, '.') + "\n" + dup + "\n" +
                              kTop95First.substr(3) + "\n");
    writeBytes("one.txt", kTop95First + "\n");
    // A file that cannot be opened makes the final status 2, but the files before and after it are
    // still reported.
    EXPECT_EQ(run({"batch", "set.txt", "missing.txt", "one.txt"}), 2);
    EXPECT_EQ(err.str().rfind("gridwinkle-cli: cannot open \"missing.txt\"", 0), 0u) << err.str();

    std::istringstream lines(out.str());
    std::vector<std::string> said;
    for (std::string line; std::getline(lines, line);) said.push_back(line);
    // Four puzzle lines and a summary for set.txt, then one puzzle line and a summary for one.txt:
    // 5 + 2 = 7.
    ASSERT_EQ(said.size(), 7u) << out.str();
    // Comparing from position 0 checks only the start of a line, because the measured times at its
    // end change from run to run.
    EXPECT_EQ(said[0].rfind("     1  Valid    solved 81/81  postulate ", 0), 0u) << said[0];
    // Valid does not mean finished: the empty grid gets that verdict with no cell solved, and the
    // summary counts it as stuck.
    EXPECT_EQ(said[1].rfind("     2  Valid    solved  0/81  postulate     81  ", 0), 0u) << said[1];
    EXPECT_EQ(said[2].rfind("     3  Invalid  solved  2/81  postulate     79  ", 0), 0u) << said[2];
    EXPECT_EQ(said[3], "     4  malformed: line 5, column 79: not a puzzle in any format; as a line: the line ends "
                       "after 78 cells; a puzzle line holds 81");
    EXPECT_TRUE(said[0].ends_with(" ms")) << said[0];
    EXPECT_EQ(said[4].rfind("set.txt: 4 puzzles, 1 solved fully, 1 stuck, 1 invalid, 1 malformed; median ", 0), 0u)
        << said[4];
    EXPECT_NE(said[4].find(" ms, worst "), std::string::npos) << said[4];
    // With nothing malformed the summary leaves that count out altogether, and a single puzzle is
    // written in the singular.
    EXPECT_EQ(said[6].rfind("one.txt: 1 puzzle, 1 solved fully, 0 stuck, 0 invalid; median ", 0), 0u) << said[6];

    EXPECT_EQ(run({"batch", "-"}, kTop95First + "\n"), 0);
    EXPECT_NE(out.str().find("standard input: 1 puzzle, 1 solved fully"), std::string::npos) << out.str();
}

// A batch's lines with the measured times, and so the worst puzzle's number, taken out.
std::string withoutTimes(const std::string& text) {
    std::string out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // A line without " ms", such as that of a malformed puzzle, is kept whole. A summary is
        // cut at "; median ", which also drops the worst time and its puzzle number. Any other
        // timed line is cut at the last double space before " ms", where the time column begins.
        if (const auto ms = line.find(" ms"); ms != std::string::npos) {
            if (line.find("; median ") != std::string::npos)
                line = line.substr(0, line.find("; median "));
            else
                line = line.substr(0, line.rfind("  ", ms));
        }
        out += line + "\n";
    }
    return out;
}

class BatchJobs : public formats_test::InScratchFolder, public ::testing::WithParamInterface<const char*> {
protected:
    // Unlike the helper in CliFormats, this one has streams of its own, expects success itself and
    // returns the output, so the results of two runs can be held side by side.
    std::string run(std::vector<std::string> args) {
        std::istringstream in;
        std::ostringstream out, err;
        EXPECT_EQ(runCli(args, in, out, err), 0) << err.str();
        return out.str();
    }
};

// On threads the lines come as one thread prints them, in input order, and the final
// boards are the same.
TEST_P(BatchJobs, TwoJobsPrintWhatOneDoes) {
    const std::string set = std::string(GW_PUZZLE_DIR) + "/" + GetParam();
    const std::string one = run({"batch", "--jobs", "1", "--out", "one.txt", set});
    const std::string two = run({"batch", "--jobs=2", "--out=two.txt", set});
    EXPECT_EQ(withoutTimes(two), withoutTimes(one));
    // Two equal outputs could both lack puzzles, so the count in the summary is checked against
    // the set itself. On failure the last line alone is shown: the search for a newline starts at
    // size() - 2 to step over the final one.
    EXPECT_NE(one.find(": " + std::to_string(formats_test::puzzleSet(GetParam()).size()) + " puzzles, "),
              std::string::npos) << one.substr(one.rfind('\n', one.size() - 2));
    EXPECT_EQ(readBytes("two.txt"), readBytes("one.txt"));
    EXPECT_FALSE(std::filesystem::exists(kPostulationFile)) << "trials went to a file";
}

INSTANTIATE_TEST_SUITE_P(PublicSets, BatchJobs,
                         ::testing::Values("easy.txt", "kaggle-sample.txt", "sudoku17-sample.txt", "top95.txt",
                                           "top1465.txt", "hardest.txt", "norvig-hardest.txt"),
                         [](const auto& test) {
                             // GoogleTest wants parameter names made of letters and digits, so the
                             // extension and the hyphens go: "norvig-hardest.txt" becomes
                             // "norvighardest". The shortened names must stay distinct.
                             std::string name = test.param;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '-');
                             return name;
                         });

// Each final board is the one the Think command leaves, with its verdict, in every
// format --out can write.
TEST_F(CliFormats, BatchBoardsAreThinksOwn) {
    std::vector<std::string> puzzles = formats_test::puzzleSet("top95.txt");
    // Thirty puzzles keep the test short, since each is imported, solved and exported again for
    // every format. The clashing one added next is number 31 and the malformed line number 32.
    puzzles.resize(30);
    puzzles.push_back("55" + std::string(79, '.'));  // Invalid
    std::string collection;
    for (const std::string& p : puzzles) collection += p + "\n";
    collection += "not a puzzle\n";
    writeBytes("set.txt", collection);

    for (const char* format : {"line", "marks", "sukaku"}) {
        SCOPED_TRACE(format);
        // Neither an invalid puzzle nor a malformed one makes batch fail; the status stays 0.
        ASSERT_EQ(run({"batch", "--jobs", "2", "--out", "boards.txt", "--format", format, "set.txt"}), 0) << err.str();
        std::string expected;
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            ASSERT_EQ(run({"import", puzzles[i], "p.qzl"}), 0);
            // Think reads and writes the same file here, so the export below sees the finished
            // board.
            ASSERT_EQ(run({"think", "p.qzl", "p.qzl"}), 0);
            // Boards in the marks format take several lines and are separated by an empty line,
            // with none before the first. The other formats follow one another directly.
            if (i > 0 && std::string_view(format) == "marks") expected += "\n";
            ASSERT_EQ(run({"export", "--format", format, "p.qzl"}), 0);
            expected += out.str();
        }
        // A malformed puzzle leaves a comment in place of its board, so the reader can still match
        // boards to puzzles: 31 + 1 gives "# puzzle 32 is malformed".
        expected += "# puzzle " + std::to_string(puzzles.size() + 1) + " is malformed\n";
        EXPECT_EQ(readBytes("boards.txt"), expected);
    }
}

// A collection far longer than any puzzle may be, from standard input, runs to its end.
TEST_F(CliFormats, BatchStreamsACollectionLongerThanThePuzzleLimit) {
    const std::vector<std::string> easy = formats_test::puzzleSet("kaggle-sample.txt");
    std::string collection;
    std::size_t count = 0;
    // Repeats the set from its start until the text is more than three times the limit for a
    // single puzzle. That limit must apply to one puzzle and not to the whole stream.
    while (collection.size() <= 3 * kPuzzleTextLimit) {
        collection += easy[count % easy.size()] + "\n";
        ++count;
    }
    // The summary must count every puzzle sent and report all of them solved, so a stream cut
    // short or a puzzle split between two reads would show here.
    EXPECT_EQ(run({"batch", "--jobs", "2", "-"}, collection), 0) << err.str();
    EXPECT_NE(out.str().find("standard input: " + std::to_string(count) + " puzzles, " + std::to_string(count) +
                             " solved fully, 0 stuck, 0 invalid; median "),
              std::string::npos);
}

TEST_F(CliFormats, HelpDescribesTheFormatsAndNewCommands) {
    ASSERT_EQ(run({"--help"}), 0);
    // Looks for fragments and not the full text, so the help may be reworded as long as the usage
    // lines, the format names and the warning about lone candidates remain.
    for (const char* word : {"import [--format F] PUZZLE OUT.qzl", "export [--format F] IN.qzl",
                             "think [--explain] IN.qzl OUT.qzl", "batch FILE...", "line ", "grid ", "marks ",
                             "sukaku ", "lone candidate", "r1c1"})
        EXPECT_NE(out.str().find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace gw
