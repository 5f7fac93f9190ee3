// SPDX-License-Identifier: GPL-3.0-or-later
// Check against a plain count of solutions: the public puzzles with known solutions,
// with wrong digits, lost marks, taken-back givens and odd texts planted at random;
// every line of the report must be the one that the plain count gives.
#include "boards.h"

#include "solver/check.h"
#include "solver/exactsolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <random>
#include <set>

namespace gw {
namespace {

using namespace assist_test;

// Cells here are in reading order, i = 9 × row + column.
bool peers(int i, int j) {
    return i != j && (i / 9 == j / 9 || i % 9 == j % 9 || (i / 27 == j / 27 && i % 9 / 3 == j % 9 / 3));
}

// The number of ways to fill every cell with one of its allowed digits (bit d−1 for d)
// with no digit twice in a row, column or box, up to `limit`: fill the empty cell with
// the fewest digits left with each of them in turn. Slow, and plainly right.
struct PlainCount {
    std::array<unsigned, 81> allowed{};
    std::array<int, 81> grid{}, first{};
    int found = 0, limit = 2;

    void search() {
        std::array<unsigned, 9> row{}, column{}, box{};  // digits used
        for (int i = 0; i < 81; ++i) {
            if (!grid[i]) continue;
            row[i / 9] |= 1u << (grid[i] - 1);
            column[i % 9] |= 1u << (grid[i] - 1);
            box[i / 27 * 3 + i % 9 / 3] |= 1u << (grid[i] - 1);
        }
        int best = -1;
        unsigned bestDigits = 0;
        for (int i = 0; i < 81; ++i) {
            if (grid[i]) continue;
            const unsigned digits = allowed[i] & ~(row[i / 9] | column[i % 9] | box[i / 27 * 3 + i % 9 / 3]);
            if (best < 0 || std::popcount(digits) < std::popcount(bestDigits)) best = i, bestDigits = digits;
        }
        if (best < 0) {
            if (found++ == 0) first = grid;
            return;
        }
        for (int d = 1; d <= 9 && found < limit; ++d) {
            if (!(bestDigits >> (d - 1) & 1)) continue;
            grid[best] = d;
            search();
            grid[best] = 0;
        }
    }
};

int plainCount(const std::array<unsigned, 81>& allowed, int limit, std::array<int, 81>* first = nullptr) {
    PlainCount count;
    count.allowed = allowed;
    count.limit = limit;
    count.search();
    if (first) *first = count.first;
    return count.found;
}

std::string name(int i) { return "r" + std::to_string(i / 9 + 1) + "c" + std::to_string(i % 9 + 1); }
const char* word(int count) { return count == 0 ? "none" : count == 1 ? "one" : "several"; }

// The report, read off the board's texts and worked out from the definitions alone.
std::string expectedReport(const Board& board) {
    std::array<int, 81> digit{};   // 1..9 for a solved cell showing a digit
    std::array<bool, 81> open{}, odd{};
    std::array<unsigned, 81> placed{}, withMarks{};
    for (int i = 0; i < 81; ++i) {
        const Index k = cellAt(i / 9, i % 9);
        const std::string_view text = board.bigText(k);
        open[i] = !board.bigVisible(k);
        if (!open[i] && text.size() == 1 && text[0] >= '1' && text[0] <= '9') digit[i] = text[0] - '0';
        odd[i] = !open[i] && !digit[i];
        placed[i] = digit[i] ? 1u << (digit[i] - 1) : 0x1FFu;
        withMarks[i] = placed[i];
        if (open[i]) {
            withMarks[i] = 0;
            for (int d = 1; d <= 9; ++d)
                if (!board.markText(markOf(k, d)).empty()) withMarks[i] |= 1u << (d - 1);
        }
    }
    std::array<int, 81> solution{};
    const int p = plainCount(placed, 2, &solution);
    const int m = plainCount(withMarks, 2);
    std::vector<std::pair<int, std::string>> problems;  // by first cell
    for (int i = 0; i < 81; ++i) {
        if (odd[i]) problems.emplace_back(i, "odd " + name(i));
        if (p == 1 && open[i] && board.markText(markOf(cellAt(i / 9, i % 9), solution[i])).empty())
            problems.emplace_back(i, "lost " + name(i) + " " + std::to_string(solution[i]));
    }
    bool clash = false;
    for (int i = 0; i < 81 && p == 0; ++i)
        for (int j = i + 1; j < 81; ++j)
            if (digit[i] && digit[i] == digit[j] && peers(i, j)) {
                problems.emplace_back(i, "clash " + name(i) + " " + name(j) + " " + std::to_string(digit[i]));
                clash = true;
            }
    for (int i = 0; i < 81 && p == 0 && !clash; ++i) {
        if (!digit[i]) continue;
        auto without = placed;
        without[i] = 0x1FF;
        if (plainCount(without, 1) > 0) problems.emplace_back(i, "suspect " + name(i) + " " + std::to_string(digit[i]));
    }
    std::stable_sort(problems.begin(), problems.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string out = std::string("solutions: ") + word(p) + "\nwith marks: " + word(m) + "\n";
    for (const auto& problem : problems) out += problem.second + "\n";
    return out + (m > 0 ? "ok\n" : "mistake\n");
}

// Plants a few of the usual mistakes, and some unusual texts, into a puzzle's board.
void plant(Board& board, std::string puzzle, const std::string& solution, std::mt19937& rng) {
    const auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    // Fewer givens entered, on a fresh board: the marks leave room for several solutions.
    if (pick(10) == 0) {
        for (int n = 1 + pick(25); n > 0; --n) puzzle[std::size_t(pick(81))] = '.';
        board = boardOf(puzzle);
    }
    const auto openCell = [&]() -> int {
        for (int tries = 0; tries < 200; ++tries)
            if (const int i = pick(81); !board.bigVisible(cellAt(i / 9, i % 9))) return i;
        return -1;
    };
    const auto solutionDigit = [&](int i) { return solution[std::size_t(i)] - '0'; };
    // Part of the way through: some right digits placed.
    if (pick(2) == 0)
        for (int n = pick(25); n > 0; --n)
            if (const int i = openCell(); i >= 0) place(board, i / 9, i % 9, solutionDigit(i));
    // Givens taken back, a few or many.
    for (int n = pick(4) == 0 ? 1 + pick(pick(3) == 0 ? 20 : 2) : 0; n > 0; --n) {
        const int i = pick(81);
        board.setBigVisible(cellAt(i / 9, i % 9), false);
    }
    // Wrong digits: one of the cell's own marks, which clashes with no peer, or any.
    for (int n = std::max(0, pick(5) - 2); n > 0; --n) {
        const int i = openCell();
        if (i < 0) break;
        const Index k = cellAt(i / 9, i % 9);
        std::vector<int> marks;
        for (int d = 1; d <= 9; ++d)
            if (d != solutionDigit(i) && board.markPresent(markOf(k, d))) marks.push_back(d);
        const int wrong = !marks.empty() && pick(3) > 0 ? marks[std::size_t(pick(int(marks.size())))]
                                                         : 1 + (solutionDigit(i) + pick(8)) % 9;
        place(board, i / 9, i % 9, wrong);
    }
    // Marks of the solution removed, other marks removed and brought back.
    for (int n = std::max(0, pick(6) - 2); n > 0; --n)
        if (const int i = openCell(); i >= 0) board.clearMark(markOf(cellAt(i / 9, i % 9), solutionDigit(i)));
    for (int n = pick(8); n > 0; --n) board.clearMark(pick(kMarks));
    for (int n = pick(3); n > 0; --n) board.giveMarkItsDigit(pick(kMarks));
    // Texts that only a file makes: a mark that is no digit, a solved cell without one.
    if (pick(10) == 0) board.setMarkText(pick(kMarks), "x");
    if (pick(15) == 0) {
        const Index k = cellAt(pick(9), pick(9));
        board.setBigText(k, pick(2) ? "" : "?");
        board.setBigVisible(k, true);
    }
}

TEST(CheckExact, AgreesWithAPlainCountOnPlantedMistakes) {
    const auto puzzles = puzzleLines("kaggle-sample.txt");
    const auto solutions = puzzleLines("kaggle-sample.solutions.txt");
    ASSERT_EQ(puzzles.size(), 1000u);
    ASSERT_EQ(solutions.size(), puzzles.size());
    std::mt19937 rng(20261217);
    std::set<std::string> seen;  // the kinds of line met, so that the planting reaches them all
    for (std::size_t n = 0; n < puzzles.size(); ++n) {
        for (int variant = 0; variant < 2; ++variant) {
            Board board = boardOf(puzzles[n]);
            if (variant > 0) plant(board, puzzles[n], solutions[n], rng);
            const std::string report = describeCheck(checkPosition(board));
            ASSERT_EQ(report, expectedReport(board)) << "puzzle " << n + 1 << ", variant " << variant;
            for (std::size_t at = 0; at < report.size();) {
                const std::size_t end = report.find('\n', at);
                const std::string line = report.substr(at, end - at);
                seen.insert(line.starts_with("solutions") || line.starts_with("with") ? line : line.substr(0, line.find(' ')));
                at = end + 1;
            }
        }
    }
    for (const char* kind : {"solutions: none", "solutions: one", "solutions: several", "with marks: none",
                             "with marks: one", "with marks: several", "lost", "clash", "suspect", "odd", "ok",
                             "mistake"})
        EXPECT_TRUE(seen.count(kind)) << kind;
}

// The count itself, on the hardest public puzzles: one solution each, the same as the
// plain count's; one given fewer leaves several or still one, as the plain count says.
TEST(CheckExact, CountsHardPuzzlesLikeThePlainCount) {
    for (const std::string& puzzle : puzzleLines("norvig-hardest.txt")) {
        CellDigits allowed{};
        std::array<unsigned, 81> plain{};
        for (int i = 0; i < 81; ++i) {
            const char ch = puzzle[std::size_t(i)];
            plain[i] = ch >= '1' && ch <= '9' ? 1u << (ch - '1') : 0x1FFu;
            allowed[cellAt(i / 9, i % 9)] = std::uint16_t(plain[i]);
        }
        SolvedGrid grid{};
        std::array<int, 81> plainGrid{};
        ASSERT_EQ(countSolutions(allowed, 2, &grid), plainCount(plain, 2, &plainGrid)) << puzzle;
        for (int i = 0; i < 81; ++i) EXPECT_EQ(grid[cellAt(i / 9, i % 9)], plainGrid[i]) << puzzle;
        const int given = int(puzzle.find_first_not_of('.'));
        allowed[cellAt(given / 9, given % 9)] = plain[given] = 0x1FF;
        EXPECT_EQ(countSolutions(allowed, 2), plainCount(plain, 2)) << puzzle;
    }
}

}  // namespace
}  // namespace gw
