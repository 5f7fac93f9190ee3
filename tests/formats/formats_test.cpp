// SPDX-License-Identifier: GPL-3.0-or-later
// The four text formats: what each reads to, where each complains, how collections split,
// and that every board the program makes comes back from every format as it went out.
#include "formats/puzzle.h"
#include "formats/puzzletext.h"
#include "formats/puzzlewriter.h"
#include "snapshot/bytesource.h"
#include "support.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <deque>

namespace gw {
namespace {

using formats_test::kTop95First;
using formats_test::ScriptedPlatform;
using formats_test::buildPuzzle;

// The board that importing the puzzle gives, built directly.
BoardState imported(const Puzzle& puzzle) { return boardOfPuzzle(puzzle); }

Parsed read(std::string_view text, std::optional<Format> format = std::nullopt) {
    Parsed parsed;
    ParseError error;
    EXPECT_TRUE(parsePuzzle(splitLines(text), format, parsed, error)) << error.describe() << "\n" << text;
    return parsed;
}

std::string digitsOf(const Puzzle& p) {
    std::string s;
    for (const auto d : p.digit) s += d ? char('0' + d) : '.';
    return s;
}

std::string marksOf(const Puzzle& p, int row, int column) {
    std::string s;
    for (int d = 1; d <= 9; ++d)
        if ((p.marks[std::size_t(9 * (row - 1) + column - 1)] >> (d - 1)) & 1) s += char('0' + d);
    return s;
}

// A candidate string in which every cell offers every digit, except as `cells` say
// (reading-order cell, its candidates), written with `blank` for a missing candidate.
std::string sukaku(std::vector<std::pair<int, std::string>> cells, char blank) {
    std::string s;
    for (int i = 0; i < kCells; ++i) {
        std::string digits = "123456789";
        for (const auto& [cell, candidates] : cells)
            if (cell == i) digits = candidates;
        for (int d = 1; d <= 9; ++d) s += digits.find(char('0' + d)) != std::string::npos ? char('0' + d) : blank;
    }
    return s;
}

const std::string kMarksWithLoneCandidate = R"(.------------------------.------------------------.----------------------.
: 4      7       12679   : 139    2369    1269    : 8      1239   5      :
: 26789  3       1256789 : 14589  24569   1245689 : 12679  1249   124679 :
: 2689   15689   125689  : 7      234569  1245689 : 12369  12349  123469 :
:------------------------:------------------------:----------------------:
: 3789   2       135789  : 3459   34579   4579    : 13579  6      13789  :
: 3679   15679   135679  : 359    8       25679   : 4      12359  12379  :
: 36789  456789  356789  : 3459   1       245679  : 23579  23589  23789  :
:------------------------:------------------------:----------------------:
: 289    89      289     : 6      459     3       : 1259   7      12489  :
: 5      6789    36789   : 2      479     14789   : 1369   13489  134689 :
: 1      6789    4       : 589    579     5789    : 23569  23589  23689  :
'------------------------'------------------------'----------------------'
)";

TEST(Formats, EachFormatReadsToTheExpectedPuzzle) {
    struct Case {
        const char* name;
        std::string text;
        Format format;
        std::string digits;                                       // reading order, '.' open
        std::vector<std::tuple<int, int, std::string>> marks;   // row, column, candidates
    };
    const std::string top = kTop95First;
    const Case cases[] = {
        {"line, dots", top, Format::Line, top, {}},
        {"line, every blank, spaces and a comment",
         "4-0*_.8-5 .3....... ...7..... .2.....6. ....8.4.. ....1.... ...6.3.7. 5..2..... 1.4......  # top95 1",
         Format::Line, top, {}},
        {"grid, zeros", "400000805\n030000000\n000700000\n020000060\n000080400\n000010000\n000603070\n500200000\n104000000\n",
         Format::Grid, top, {}},
        {"grid, bordered with star corners, CR LF",
         "*-----------*\r\n|4..|...|8.5|\r\n|.3.|...|...|\r\n|...|7..|...|\r\n|---+---+---|\r\n|.2.|...|.6.|\r\n"
         "|...|.8.|4..|\r\n|...|.1.|...|\r\n|---+---+---|\r\n|...|6.3|.7.|\r\n|5..|2..|...|\r\n|1.4|...|...|\r\n"
         "*-----------*\r\n",
         Format::Grid, top, {}},
        {"grid, .sdk header and spaced cells",
         "#Atop95\n#Dthe first of them\n4 . . | . . . | 8 . 5\n. 3 . | . . . | . . .\n. . . | 7 . . | . . .\n"
         "------+-------+------\n. 2 . | . . . | . 6 .\n. . . | . 8 . | 4 . .\n. . . | . 1 . | . . .\n"
         "------+-------+------\n. . . | 6 . 3 | . 7 .\n5 . . | 2 . . | . . .\n1 . 4 | . . . | . . .\n",
         Format::Grid, top, {}},
        // r1c2's lone 7 is still offered by r1c3: a lone candidate, not a placed digit.
        {"marks, dotted borders, a lone candidate", kMarksWithLoneCandidate, Format::Marks, top,
         {{1, 2, "7"}, {1, 3, "12679"}, {9, 9, "23689"}}},
        // r1c1's lone 2 is offered nowhere else in its units, r9c9's lone 9 is.
        {"sukaku, dots",
         sukaku({{0, "2"}, {1, "13456789"}, {2, "13456789"}, {3, "13456789"}, {4, "13456789"}, {5, "13456789"},
                 {6, "13456789"}, {7, "13456789"}, {8, "13456789"}, {9, "13456789"}, {18, "13456789"},
                 {27, "13456789"}, {36, "13456789"}, {45, "13456789"}, {54, "13456789"}, {63, "13456789"},
                 {72, "13456789"}, {10, "13456789"}, {11, "13456789"}, {19, "13456789"}, {20, "13456789"},
                 {80, "9"}},
                '.'),
         Format::Sukaku, "2" + std::string(80, '.'), {{9, 9, "9"}, {9, 8, "123456789"}, {1, 2, "13456789"}}},
        {"sukaku, zeros over nine lines", [] {
             std::string s = sukaku({{40, "37"}}, '0'), lines;
             for (int r = 0; r < 9; ++r) lines += s.substr(std::size_t(81 * r), 81) + "\n";
             return lines;
         }(),
         Format::Sukaku, std::string(81, '.'), {{5, 5, "37"}, {5, 4, "123456789"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Parsed parsed = read(c.text);
        EXPECT_EQ(parsed.format, c.format);
        EXPECT_EQ(digitsOf(parsed.puzzle), c.digits);
        for (const auto& [row, column, candidates] : c.marks) EXPECT_EQ(marksOf(parsed.puzzle, row, column), candidates);
        EXPECT_EQ(read(c.text, c.format).puzzle, parsed.puzzle);  // the same when the format is named

        // On the board: the digits placed, the marks of open cells exactly as given.
        const BoardState board = imported(parsed.puzzle);
        for (int i = 0; i < kCells; ++i) {
            const int k = cellOfReading(i);
            EXPECT_EQ(board.bigVisible[k], c.digits[i] != '.') << i;
            if (c.digits[i] != '.') {
                EXPECT_EQ(board.bigChar[k], c.digits[i]) << i;
            }
        }
        for (const auto& [row, column, candidates] : c.marks) {
            const int k = cellAt(row - 1, column - 1);
            EXPECT_FALSE(board.bigVisible[k]);
            std::string present;
            for (int d = 1; d <= 9; ++d)
                if ((board.ownDigit[k] >> (d - 1)) & 1) present += char('0' + d);
            EXPECT_EQ(present, candidates) << "r" << row << "c" << column;
        }
    }
}

TEST(Formats, MalformedTextSaysWhatAndWhere) {
    struct Case {
        std::string text;
        std::optional<Format> format;
        std::string where;  // "line L, column C"
        std::string what;
    };
    const std::string top = kTop95First;
    std::string grid;
    for (int r = 0; r < 9; ++r) grid += top.substr(std::size_t(9 * r), 9) + "\n";
    const std::string marks = kMarksWithLoneCandidate;
    const Case cases[] = {
        {top.substr(0, 40) + "x" + top.substr(41), std::nullopt, "line 1, column 41", "'x'"},
        {top.substr(0, 80), std::nullopt, "line 1, column 81", "80 cells"},
        {top + ".", Format::Line, "line 1, column 82", "82nd cell"},
        {grid.substr(0, 30) + grid.substr(31), std::nullopt, "line 4, column 9", "8 cells"},  // a row one short
        {grid + "123456789\n", Format::Grid, "line 10, column 1", "tenth row"},
        {grid.substr(0, 80), Format::Grid, "line 8, column 10", "8 rows"},
        {"4..|.x.|8.5\n" + grid.substr(10), std::nullopt, "line 1, column 6", "'x'"},
        // In the pencil-mark grid, r2c1's 26789 becomes 26779.
        {std::string(marks).replace(marks.find("26789"), 5, "26779"), std::nullopt, "line 3, column 6", "twice"},
        {std::string(marks).replace(marks.find("2369"), 4, "    "), Format::Marks, "line 13, column 75", "80 cells"},
        {std::string(marks).replace(marks.find("2369"), 4, "23x9"), Format::Marks, "line 2, column 37", "'x'"},
        {sukaku({}, '.').replace(10, 1, "3"), std::nullopt, "line 1, column 11", "place 2 of r1c2"},
        {sukaku({}, '.').substr(0, 728), std::nullopt, "line 1, column 729", "728 characters"},
        {"", std::nullopt, "line 1, column 1", "no puzzle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Parsed parsed;
        ParseError error;
        ASSERT_FALSE(parseFirstPuzzle(c.text, c.format, parsed, error));
        const std::string said = error.describe();
        EXPECT_EQ(said.rfind(c.where + ":", 0), 0u) << said;
        EXPECT_NE(said.find(c.what), std::string::npos) << said;
        EXPECT_EQ(said.find('\n'), std::string::npos) << said;
    }
}

// A source that hands out at most `step` bytes a read, as a pipe may: line ends, a CR LF
// pair and a byte-order mark split across reads must read as when they come in one.
class Trickle : public ByteSource {
public:
    Trickle(std::string_view text, std::size_t step) : text_(text), step_(step) {}
    std::size_t read(char* buffer, std::size_t size) override {
        const std::size_t n = std::min({size, step_, text_.size()});
        std::copy_n(text_.data(), n, buffer);
        text_.remove_prefix(n);
        return n;
    }

private:
    std::string_view text_;
    std::size_t step_;
};

// A collection's puzzles as a batch reads them, kept beyond the reader's next call.
struct Collection {
    std::deque<std::string> texts;  // the lines' texts, where they stay put
    std::vector<std::vector<TextLine>> puzzles;
    std::optional<ParseError> tooLong;
};

Collection readCollection(ByteSource& source) {
    Collection c;
    CollectionReader reader(source);
    while (const std::vector<TextLine>* lines = reader.next()) {
        auto& puzzle = c.puzzles.emplace_back();
        for (TextLine line : *lines) {
            line.text = c.texts.emplace_back(line.text);
            puzzle.push_back(line);
        }
    }
    c.tooLong = reader.tooLong();
    return c;
}

Collection readCollection(std::string_view text, std::size_t step = std::string_view::npos) {
    Trickle source(text, step);
    return readCollection(source);
}

TEST(Formats, CollectionsSplitIntoPuzzles) {
    const std::string top = kTop95First;
    std::string grid;
    for (int r = 0; r < 9; ++r) grid += top.substr(std::size_t(9 * r), 9) + "\n";
    std::string sukakuLines;
    const std::string s = sukaku({{40, "37"}}, '.');
    for (int r = 0; r < 9; ++r) sukakuLines += s.substr(std::size_t(81 * r), 81) + "\n";
    const std::string text = "# a collection\n" + top + "\n" + top + "   # the same again\n\n# next: a grid\n" + grid +
                             "\n\n" + sukakuLines + "\n" + s + "\n" + top.substr(1) + "\n";
    const Collection collection = readCollection(text);
    const auto& puzzles = collection.puzzles;
    ASSERT_EQ(puzzles.size(), 6u);
    const int firstLine[] = {2, 3, 6, 17, 27, 28};
    const Format formats[] = {Format::Line, Format::Line, Format::Grid, Format::Sukaku, Format::Sukaku, Format::Line};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(puzzles[i].front().number, firstLine[i]);
        Parsed parsed;
        ParseError error;
        ASSERT_TRUE(parsePuzzle(puzzles[i], std::nullopt, parsed, error)) << error.describe();
        EXPECT_EQ(parsed.format, formats[i]);
    }
    // The last line is one cell short; it stays a puzzle of its own and says so.
    Parsed parsed;
    ParseError error;
    EXPECT_FALSE(parsePuzzle(puzzles[5], std::nullopt, parsed, error));
    EXPECT_EQ(error.describe().rfind("line 28, column 81:", 0), 0u) << error.describe();
}

TEST(Formats, CollectionsReadTheSameInAnyPieces) {
    const std::string top = kTop95First;
    std::string grid;
    for (int r = 0; r < 9; ++r) grid += top.substr(std::size_t(9 * r), 9) + (r % 2 ? "\r\n" : "\r");
    const std::string text = "\xEF\xBB\xBF# header\r\n" + top + "\r\n" + top + "\n\r\n" + grid + "\r\n\n" +
                             sukaku({{40, "37"}}, '.') + " # note\r" + top.substr(1);
    const Collection whole = readCollection(text);
    ASSERT_EQ(whole.puzzles.size(), 5u);
    EXPECT_EQ(whole.puzzles[0].front().number, 2);
    EXPECT_EQ(whole.puzzles[2].size(), 9u);
    EXPECT_EQ(whole.puzzles[4].front().number, 17);
    for (const std::size_t step : {1, 2, 3, 7, 82}) {
        SCOPED_TRACE(step);
        const Collection pieces = readCollection(text, step);
        ASSERT_EQ(pieces.puzzles.size(), whole.puzzles.size());
        for (std::size_t i = 0; i < whole.puzzles.size(); ++i) {
            ASSERT_EQ(pieces.puzzles[i].size(), whole.puzzles[i].size()) << i;
            for (std::size_t j = 0; j < whole.puzzles[i].size(); ++j) {
                EXPECT_EQ(pieces.puzzles[i][j].number, whole.puzzles[i][j].number);
                EXPECT_EQ(pieces.puzzles[i][j].text, whole.puzzles[i][j].text);
                EXPECT_EQ(pieces.puzzles[i][j].commented, whole.puzzles[i][j].commented);
            }
        }
    }
}

// A collection has no length limit, a puzzle has: lines of a puzzle each stream through
// however many there are, and reading stops at the first puzzle that runs past the limit,
// naming the line where it starts, after the puzzles before it.
TEST(Formats, CollectionsStreamAndStopAtAPuzzleTooLongForAnyFormat) {
    const std::string top = kTop95First;
    const std::size_t many = kPuzzleTextLimit / 82 * 3;  // three times what one puzzle may take
    std::string run;
    for (std::size_t i = 0; i < many; ++i) run += top + "\n";
    const std::string longLine(kPuzzleTextLimit + 1, '.');
    std::string notAPuzzle = "Puzzles without a blank line or comment mark before them\n";
    struct Case {
        const char* name;
        std::string text;
        std::size_t puzzles;
        std::int64_t stopLine;  // 0: read to the end
    } const cases[] = {
        {"run of puzzle lines", run + "\n" + top + "\n", many + 1, 0},
        {"long line in a run", top + "\n" + top + "\n" + longLine + "\n" + top + "\n", 2, 3},
        {"long line first", longLine, 0, 1},
        {"long line after a blank", top + "\n\n" + longLine + "\n", 1, 3},
        {"endless line end-less text", std::string(3 * kPuzzleTextLimit, '7'), 0, 1},
        {"block too long", top + "\n\n" + notAPuzzle + run, 1, 3},
        {"only blank lines", std::string(3 * kPuzzleTextLimit, '\n'), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::size_t step : {std::size_t(5), std::string_view::npos}) {
            const Collection collection = readCollection(c.text, step);
            EXPECT_EQ(collection.puzzles.size(), c.puzzles);
            for (const auto& puzzle : collection.puzzles) EXPECT_EQ(puzzle.front().text, top);
            if (c.stopLine == 0) {
                EXPECT_FALSE(collection.tooLong);
            } else {
                ASSERT_TRUE(collection.tooLong);
                EXPECT_EQ(collection.tooLong->describe(),
                          "line " + std::to_string(c.stopLine) +
                              ", column 1: a puzzle runs past 64 KiB, more than any format takes");
            }
        }
    }
}

// A double-click as the window delivers it, with the undo snapshot written: the
// reference for what building a puzzle out of sight must give.
BoardState byHand(const Puzzle& puzzle) {
    ScriptedPlatform platform;
    Game game(platform);
    for (int i = 0; i < kCells; ++i)
        if (const int d = puzzle.digit[i]) {
            const Index m = markOf(cellOfReading(i), d);
            game.toggleMark(m);
            game.placeMark(m);
        }
    return game.board.state();
}

// The gestures of entering the puzzle, marks and all, on a board out of sight.
BoardState byGestures(const Puzzle& puzzle) {
    ScriptedPlatform platform;
    Game game(platform);
    const Game::UndoSnapshotOff quiet(game);
    buildPuzzle(game, puzzle);
    return game.board.state();
}

class ScratchFolder : public formats_test::InScratchFolder {};

TEST_F(ScratchFolder, BuildingOutOfSightGivesTheBoardOfDoubleClicks) {
    std::vector<std::string> puzzles = formats_test::puzzleSet("top95.txt");
    // Two 5s in row 1: the second double-click meets an empty mark and places it anyway.
    puzzles.push_back("55" + std::string(79, '.'));
    for (const std::string& line : puzzles) {
        const Parsed parsed = read(line);
        EXPECT_EQ(imported(parsed.puzzle), byHand(parsed.puzzle)) << line;
        EXPECT_EQ(imported(parsed.puzzle), byGestures(parsed.puzzle)) << line;
    }
}

// With marks too: each set's boards as Think leaves them, read back from a candidate
// format, and clashing givens, whose marks depend on which was placed last.
TEST_F(ScratchFolder, BuildingDirectlyGivesTheBoardOfTheGestures) {
    std::vector<std::string> puzzles = formats_test::puzzleSet("top95.txt");
    const std::vector<std::string> hardest = formats_test::puzzleSet("hardest.txt");
    puzzles.insert(puzzles.end(), hardest.begin(), hardest.begin() + 100);
    puzzles.push_back("5...5" + std::string(4, '.') + "5" + std::string(71, '.'));  // one 5 in a row, one in a column
    puzzles.push_back("1" + std::string(9, '.') + "1" + std::string(70, '.'));       // two 1s in box 1
    for (const std::string& line : puzzles) {
        const Puzzle given = read(line).puzzle;
        EXPECT_EQ(imported(given), byGestures(given)) << line;
        ScriptedPlatform platform;
        Game game(platform);
        game.board.restore(imported(given));
        game.thinkCommand();
        for (const Format format : {Format::Marks, Format::Sukaku}) {
            const Puzzle marked = read(writePuzzle(puzzleOfBoard(game.board), format)).puzzle;
            EXPECT_EQ(imported(marked), byGestures(marked)) << line << " as " << formatName(format);
        }
        if (HasFailure()) return;
    }
}

class RoundTrip : public ::testing::TestWithParam<const char*> {};

// Whether some other cell of cell i's row, column or box offers digit d among two or
// more candidates.
bool offeredByPeer(const Puzzle& p, int i, int d) {
    for (int j = 0; j < kCells; ++j) {
        const bool peer = j / 9 == i / 9 || j % 9 == i % 9 || (j / 27 == i / 27 && j % 9 / 3 == i % 9 / 3);
        if (j != i && peer && std::popcount(p.marks[j]) >= 2 && ((p.marks[j] >> (d - 1)) & 1)) return true;
    }
    return false;
}

int lonelyCandidates = 0;  // lone candidates that no peer offers, met on the way

// What a format carries comes back: the placed digits always, the marks of open cells
// from the pencil-mark grid and the candidate string, except that those two cannot tell
// a lone candidate that no peer offers from a placed digit: such a cell comes back
// placed, and the writer says which one.
void expectRoundTrip(const BoardState& board, const std::string& label) {
    Board b;
    b.restore(board);
    const Puzzle out = puzzleOfBoard(b);
    bool complete = true;
    for (const auto d : out.digit) complete = complete && d != 0;
    for (const Format format : {Format::Line, Format::Grid, Format::Marks, Format::Sukaku}) {
        SCOPED_TRACE(label + " as " + std::string(formatName(format)));
        const std::string text = writePuzzle(out, format);
        const Parsed back = read(text);
        // A pencil-mark grid of a finished board has no group of two digits and reads as a grid.
        EXPECT_EQ(back.format, complete && format == Format::Marks ? Format::Grid : format);
        if (format == Format::Line || format == Format::Grid) {
            EXPECT_EQ(back.puzzle.digit, out.digit);
            continue;
        }
        const Puzzle again = read(text, format).puzzle;
        int first = -1;
        for (int i = 0; i < kCells; ++i) {
            if (again.digit[i] == out.digit[i] && (out.digit[i] || again.marks[i] == out.marks[i])) continue;
            const int lone = std::countr_zero(unsigned(out.marks[i])) + 1;
            EXPECT_TRUE(out.digit[i] == 0 && std::popcount(out.marks[i]) == 1 && again.digit[i] == lone &&
                        !offeredByPeer(out, i, lone))
                << "cell " << i;
            if (first < 0) first = i;
            lonelyCandidates += format == Format::Marks;
        }
        EXPECT_EQ(firstCellReadBackDifferently(out, format), first);
    }
}

TEST_P(RoundTrip, EveryPuzzleThroughEveryFormat) {
    lonelyCandidates = 0;
    const auto puzzles = formats_test::puzzleSet(GetParam());
    ASSERT_FALSE(puzzles.empty());
    for (const std::string& line : puzzles) {
        const Parsed parsed = read(line);
        const BoardState board = imported(parsed.puzzle);
        expectRoundTrip(board, line);
        // Line and grid give back the same board, hidden marks and all.
        for (const Format format : {Format::Line, Format::Grid}) {
            Board b;
            b.restore(board);
            EXPECT_EQ(imported(read(writePuzzle(puzzleOfBoard(b), format)).puzzle), board) << line;
        }
        if (HasFailure()) break;
    }
    std::printf("%s: %zu boards; %d lone candidates without a peer read back as placed\n", GetParam(),
                puzzles.size(), lonelyCandidates);
}

INSTANTIATE_TEST_SUITE_P(PublicSets, RoundTrip,
                         ::testing::Values("easy.txt", "kaggle-sample.txt", "sudoku17-sample.txt", "top95.txt",
                                           "top1465.txt", "hardest.txt", "norvig-hardest.txt"),
                         [](const ::testing::TestParamInfo<const char*>& set) {
                             std::string name = set.param;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '-');
                             return name;
                         });

TEST_F(ScratchFolder, BoardsThatThinkLeavesComeBackFromEveryFormat) {
    for (const char* set : {"top95.txt", "norvig-hardest.txt"}) {
        for (const std::string& line : formats_test::puzzleSet(set)) {
            ScriptedPlatform platform;
            Game game(platform);
            {
                const Game::UndoSnapshotOff quiet(game);
                buildPuzzle(game, read(line).puzzle);
            }
            game.thinkCommand();
            expectRoundTrip(game.board.state(), line);
            if (HasFailure()) return;
        }
    }
}

TEST(Formats, BoardsThatCannotComeBackAreNamed) {
    // A lone candidate that no peer offers reads back as placed; a placed digit that a
    // peer still offers reads back as a lone candidate.
    Puzzle lone;
    lone.hasMarks = true;
    lone.marks.fill(0x1FF & ~(1 << 4));  // nobody offers 5 ...
    lone.marks[40] = 1 << 4;             // ... but r5c5, alone
    Puzzle offered = lone;
    offered.marks.fill(0x1FF);
    offered.marks[40] = 0;
    offered.digit[40] = 5;  // r5c5 placed 5, which its peers still offer
    for (const Format format : {Format::Marks, Format::Sukaku}) {
        EXPECT_EQ(firstCellReadBackDifferently(lone, format), 40);
        EXPECT_EQ(firstCellReadBackDifferently(offered, format), 40);
    }
    EXPECT_EQ(firstCellReadBackDifferently(lone, Format::Line), -1);
}

}  // namespace
}  // namespace gw
