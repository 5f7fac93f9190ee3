// SPDX-License-Identifier: GPL-3.0-or-later
// The snapshot file, byte for byte, and what reading and writing do with bad files.
#include "testsupport.h"

#include "snapshot/files.h"

namespace gw {
namespace {

using test::readBytes;
using test::writeBytes;

// Drives Game::saveSnapshot and Game::loadSnapshot against real files and compares two things: the
// bytes on disk, with test::startingSnapshot() as the yardstick, and the board's state() before
// and after. Both calls return a message whose English text is empty on success, so ASSERT_EQ with
// "" stops a test whose later checks would mean nothing. The last test goes below Game, straight
// to overwriteFile.
class Snapshot : public test::InScratchFolder {
protected:
    test::ScriptedPlatform platform;
    Game game{platform};
};

TEST_F(Snapshot, StartingBoardIsTheKnown2511Bytes) {
    ASSERT_EQ(game.saveSnapshot("start.qzl", -1).english(), "");
    const std::string bytes = readBytes("start.qzl");
    // 729 mark lines of one digit plus CR LF make 2187 bytes, and 81 cell lines of two characters
    // plus CR LF make 324, together 2511.
    EXPECT_EQ(bytes.size(), 2511u);
    EXPECT_EQ(bytes, test::startingSnapshot());
}

TEST_F(Snapshot, ForcedMarkIsWrittenPresentAndLeftEmpty) {
    game.board.clearMark(40);
    ASSERT_EQ(game.saveSnapshot("a.qzl", 40).english(), "");
    EXPECT_EQ(game.board.markText(40), "");
    // The first save had an absent mark to fill in, this one has a present mark to remove; both
    // must give the same file and the same empty mark.
    game.board.giveMarkItsDigit(40);
    ASSERT_EQ(game.saveSnapshot("b.qzl", 40).english(), "");
    EXPECT_EQ(game.board.markText(40), "");
    EXPECT_EQ(readBytes("a.qzl"), test::startingSnapshot());
    EXPECT_EQ(readBytes("b.qzl"), test::startingSnapshot());
}

TEST_F(Snapshot, UnusualTextsAndTakenBackDigitsSurviveSaveAndLoad) {
    // Two spaces are a text of their own: an absent mark is written as one space, so neither side
    // may trim.
    game.board.setMarkText(0, "  ");
    game.board.setMarkText(1, "x");
    game.board.setMarkText(2, "12");
    game.board.setMarkText(3, std::string("\xE9\x00\xFF", 3));
    game.board.clearMark(4);
    game.board.setBigText(5, "5");  // taken back: text kept, hidden
    game.board.setBigText(6, "7");
    game.board.setBigVisible(6, true);
    const BoardState before = game.board.state();
    ASSERT_EQ(game.saveSnapshot("odd.qzl", -1).english(), "");
    const std::string bytes = readBytes("odd.qzl");
    EXPECT_EQ(bytes.substr(0, 22), std::string("  \r\nx\r\n12\r\n\xE9\x00\xFF\r\n \r\n6\r\n", 22));
    // Cells 5 and 6, each as its text followed by a visibility character: 5 hidden is 50, 7 shown
    // is 71.
    EXPECT_NE(bytes.find("\r\n50\r\n71\r\n"), std::string::npos);

    game.resetBoard();
    ASSERT_EQ(game.loadSnapshot("odd.qzl").english(), "");
    EXPECT_EQ(game.board.state(), before);
    // The first marks of cells 6 and 5, at nine marks per cell. The file has no flag for hidden
    // marks; loading derives it from whether the cell's digit is shown.
    EXPECT_FALSE(game.board.markVisible(6 * 9));
    EXPECT_TRUE(game.board.markVisible(5 * 9));
}

TEST_F(Snapshot, ReaderTakesEveryLineEndAndIgnoresWhatFollowsLine810) {
    std::string lines[kSnapshotLines];
    for (int m = 0; m < kMarks; ++m) lines[m] = m % 2 ? " " : std::to_string(m % 9 + 1);
    lines[9] = "";     // an empty mark line: absent
    lines[10] = "ab";  // any other text is kept whole
    for (int k = 0; k < kCells; ++k) lines[kMarks + k] = k % 3 == 0 ? "" : (k % 3 == 1 ? "4" : "41");
    const char* ends[] = {"\r\n", "\r", "\n"};
    std::string mixed;
    for (int i = 0; i < kSnapshotLines; ++i) mixed += lines[i] + (i + 1 < kSnapshotLines ? ends[i % 3] : "");
    mixed += "\r\nextra line\r\nmore";
    writeBytes("mixed.qzl", mixed);
    ASSERT_EQ(game.loadSnapshot("mixed.qzl").english(), "");
    EXPECT_EQ(game.board.markText(0), "1");
    EXPECT_EQ(game.board.markText(1), "");
    EXPECT_EQ(game.board.markText(9), "");
    EXPECT_EQ(game.board.markText(10), "ab");
    EXPECT_EQ(game.board.bigText(0), "");   // empty line: empty and hidden
    EXPECT_FALSE(game.board.bigVisible(0));
    EXPECT_EQ(game.board.bigText(1), "4");  // "4": first and last character alike
    EXPECT_FALSE(game.board.bigVisible(1));
    EXPECT_EQ(game.board.bigText(2), "4");  // "41": digit 4, shown, marks hidden
    EXPECT_TRUE(game.board.bigVisible(2));
    EXPECT_FALSE(game.board.markVisible(2 * 9));
    EXPECT_TRUE(game.board.markVisible(1 * 9));

    // The same board without a line end after the last line, and with LF alone, where
    // an empty line makes two LFs in a row.
    std::string lfOnly;
    for (const std::string& line : lines) lfOnly += line + "\n";
    writeBytes("lf-only.qzl", lfOnly);
    writeBytes("short-end.qzl", mixed.substr(0, mixed.find("\r\nextra")));
    const BoardState loaded = game.board.state();
    for (const char* file : {"short-end.qzl", "lf-only.qzl"}) {
        // Without the reset, the board from the previous load would pass the comparison even if
        // this load did nothing.
        game.resetBoard();
        ASSERT_EQ(game.loadSnapshot(file).english(), "") << file;
        EXPECT_EQ(game.board.state(), loaded) << file;
    }
}

TEST_F(Snapshot, BadFilesChangeNothingAndSayWhy) {
    // Moves the board away from the starting one, so that a failed load that reset it would be
    // noticed too.
    game.board.clearMark(7);
    game.board.setBigText(3, "3");
    game.board.setBigVisible(3, true);
    const BoardState before = game.board.state();

    const std::string start = test::startingSnapshot();
    writeBytes("short.qzl", start.substr(0, start.size() - 4));  // ends after line 809
    writeBytes("empty.qzl", "");
    writeBytes("junk.qzl", std::string(100000, '\x01'));            // one huge line
    // 800 lines of 101 bytes are 80800 bytes, above the limit of 65536 before the first ten lines
    // of start complete the 810.
    std::string manyLines;
    for (int i = 0; i < 800; ++i) manyLines += std::string(100, 'z') + "\n";
    writeBytes("long.qzl", manyLines + start);  // 810 lines, but far beyond 64 KiB
    std::filesystem::create_directory("folder.qzl");

    struct Case { const char* file; const char* says; };
    const Case cases[] = {
        {"missing.qzl", "cannot open \"missing.qzl\""},
        {"short.qzl", "\"short.qzl\" is not a board: it ends after line 809 of 810"},
        {"empty.qzl", "\"empty.qzl\" is not a board: it ends after line 0 of 810"},
        {"junk.qzl", "\"junk.qzl\" is not a board: its first 810 lines exceed 64 KiB"},
        {"long.qzl", "\"long.qzl\" is not a board: its first 810 lines exceed 64 KiB"},
        {"folder.qzl", "cannot open \"folder.qzl\": it is a folder"},
    };
    for (const Case& c : cases) {
        const std::string error = game.loadSnapshot(c.file).english();
        // Compares only as many characters as the case gives, since a message may go on after
        // them.
        EXPECT_EQ(error.substr(0, std::string(c.says).size()), c.says) << error;
        EXPECT_EQ(game.board.state(), before) << c.file;
    }
}

TEST_F(Snapshot, SaveReplacesWholeOrNotAtAll) {
    writeBytes("keep.qzl", "precious");
    ASSERT_EQ(game.saveSnapshot("keep.qzl", -1).english(), "");
    EXPECT_EQ(readBytes("keep.qzl"), test::startingSnapshot());

    std::filesystem::create_directory("dir.qzl");
    EXPECT_EQ(game.saveSnapshot("dir.qzl", -1).english(), "cannot write \"dir.qzl\": it is a folder");
    EXPECT_NE(game.saveSnapshot("no/such/folder/x.qzl", -1).english(), "");
    // Nothing but the saved file is left behind: no temporary files.
    int files = 0;
    // Adds 1 for a regular file and 0 for dir.qzl, so the one file counted must be keep.qzl.
    for (const auto& entry : std::filesystem::directory_iterator(".")) files += entry.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST_F(Snapshot, NamesWithSpacesAndNonAsciiCharacters) {
    const std::string name = "board \xC3\xA9t\xC3\xA9 \xE2\x9C\x93.qzl";  // "board été ✓.qzl"
    game.board.clearMark(100);
    ASSERT_EQ(game.saveSnapshot(name, -1).english(), "");
    EXPECT_TRUE(std::filesystem::exists(pathFromUtf8(name)));
    const BoardState saved = game.board.state();
    // Brings the mark back, so that only a real load can clear it again.
    game.board.giveMarkItsDigit(100);
    ASSERT_EQ(game.loadSnapshot(name).english(), "");
    EXPECT_EQ(game.board.state(), saved);
}

TEST_F(Snapshot, OverwriteInPlaceTrimsALongerOldFile) {
    // The new content is shorter than the old, so without trimming 4997 old bytes would follow
    // "abc".
    writeBytes("scratch.qzl", std::string(5000, 'q'));
    ASSERT_EQ(overwriteFile("scratch.qzl", "abc").english(), "");
    EXPECT_EQ(readBytes("scratch.qzl"), "abc");
    ASSERT_EQ(overwriteFile("new.qzl", "xyz").english(), "");
    EXPECT_EQ(readBytes("new.qzl"), "xyz");
}

}  // namespace
}  // namespace gw
