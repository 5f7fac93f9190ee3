// SPDX-License-Identifier: GPL-3.0-or-later
// One Think run tells every grade at once: its passes try singles until they stop, then
// subsets, then trials, so the moment the first subset or the first trial is applied is
// where a run of the lesser kind would have stopped.
#include "grade/grade.h"

#include "solver/exactsolver.h"
#include "solver/solver.h"
#include "solver/solverhost.h"

#include <array>

namespace gw {
namespace {

constexpr std::array<std::string_view, 6> kNames = {"none", "several", "singles", "subsets", "trials", "beyond"};

// Counts what Think does at the top level until the board is solved, and notes whether
// it was solved when the first subset, and the first trial, came along.
class GradeListener final : public SolverListener {
public:
    explicit GradeListener(const Board& board) : board_(board) {}

    void placed(Index, int, Why why, UnitKind, int) override {
        if (depth_ > 0) return;
        ++solved_;
        if (why == Why::HiddenSingle) ++rating.hiddenSingles;
        if (why == Why::NakedSingle) ++rating.nakedSingles;
    }
    void subset(UnitKind, int, const Index*, int, std::uint16_t, const Index*, int) override {
        if (depth_ > 0) return;
        singlesEnd();
        // Once every cell is solved, a subset can still empty hidden marks: not needed.
        if (solved_ < kCells) ++rating.subsets;
    }
    void trialBegin(Index, int) override {
        if (depth_++ > 0) return;
        singlesEnd();
        if (!subsetsEnded_) {
            subsetsEnded_ = true;
            subsetsSolved = solved_ == kCells;
        }
        ++rating.trials;
    }
    void trialEnd(Index, int, bool) override { --depth_; }
    void checked(bool) override {}

    void start() {
        solved_ = 0;
        for (int k = 0; k < kCells; ++k) solved_ += board_.solved(k);
    }
    // The run is over: a stage that never began ended with the board as it is.
    void finish() {
        singlesEnd();
        if (!subsetsEnded_) subsetsSolved = solved_ == kCells;
        solvedAtEnd = solved_ == kCells;
    }

    Rating rating;
    bool singlesSolved = false, subsetsSolved = false, solvedAtEnd = false;

private:
    void singlesEnd() {
        if (singlesEnded_) return;
        singlesEnded_ = true;
        singlesSolved = solved_ == kCells;
    }

    const Board& board_;
    int solved_ = 0;
    int depth_ = 0;
    bool singlesEnded_ = false, subsetsEnded_ = false;
};

}  // namespace

std::string_view gradeName(Grade grade) { return kNames[std::size_t(grade)]; }

std::optional<Grade> gradeNamed(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return Grade(i);
    return std::nullopt;
}

Board puzzleBoard(const Puzzle& puzzle) {
    Board board;
    board.restore(boardOfPuzzle(puzzle));
    return board;
}

Rating ratePuzzle(const Puzzle& puzzle) {
    Board board = puzzleBoard(puzzle);
    CellDigits allowed{};
    int givens = 0;
    for (int k = 0; k < kCells; ++k) {
        if (board.solved(k)) {
            allowed[k] = board.bigDigitBit(k);
            ++givens;
        } else {
            allowed[k] = puzzle.hasMarks ? board.presentMarks(k) : std::uint16_t(0x1FF);
        }
    }
    Rating rating;
    rating.givens = givens;
    const int solutions = countSolutions(allowed, 2);
    if (solutions != 1) {
        rating.grade = solutions == 0 ? Grade::None : Grade::Several;
        return rating;
    }

    QuietSolverHost host;
    Solver solver(board, host);
    GradeListener listener(board);
    solver.listener = &listener;
    listener.start();
    solver.think();
    listener.finish();
    rating = listener.rating;
    rating.givens = givens;
    rating.grade = listener.singlesSolved   ? Grade::Singles
                   : listener.subsetsSolved ? Grade::Subsets
                   : listener.solvedAtEnd   ? Grade::Trials
                                            : Grade::Beyond;
    return rating;
}

}  // namespace gw
