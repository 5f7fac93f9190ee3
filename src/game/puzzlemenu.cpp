// SPDX-License-Identifier: GPL-3.0-or-later
// The Puzzle menu's commands.
#include "game/puzzlemenu.h"

#include "formats/puzzlewriter.h"
#include "solver/exactsolver.h"

#include <cstdio>
#include <string>

namespace gw {
namespace {

// A grade's name as the command-line tool spells it, said in the reader's language.
Words gradeWords(Grade grade) {
    switch (grade) {
    case Grade::Singles: return {GW_WORDS("Grade", "singles")};
    case Grade::Subsets: return {GW_WORDS("Grade", "subsets")};
    case Grade::Trials: return {GW_WORDS("Grade", "trials")};
    case Grade::Beyond: return {GW_WORDS("Grade", "beyond")};
    case Grade::None: return {GW_WORDS("Grade", "none")};
    // Several leaves the switch for the return below, which also gives a value outside the
    // enumeration a name.
    case Grade::Several: break;
    }
    return {GW_WORDS("Grade", "several")};
}

// A score as the command line prints it, one decimal: "4.2".
Words scoreWords(double score) {
    char text[16];
    // Rounds to one decimal, so 4.16 becomes "4.2"; snprintf cuts a longer text to fit the buffer
    // and still ends it with a null.
    std::snprintf(text, sizeof text, "%.1f", score);
    return Words(std::string(text));
}

// Fills the level's place in Rate's second sentence. newPuzzleCommand has no use for it, as its
// sentences already contain the level.
Words levelWords(ladder::Level level) {
    switch (level) {
    case ladder::Level::Easy: return {GW_WORDS("Level", "easy")};
    case ladder::Level::Medium: return {GW_WORDS("Level", "medium")};
    case ladder::Level::Hard: return {GW_WORDS("Level", "hard")};
    case ladder::Level::Expert: return {GW_WORDS("Level", "expert")};
    case ladder::Level::Extreme: break;
    }
    return {GW_WORDS("Level", "extreme")};
}

}  // namespace

// Converts by number, so both enumerations must list the same levels in the same order; a level
// added to or moved in one needs the same change in the other.
ladder::Level levelOf(Difficulty difficulty) { return ladder::Level(difficulty); }

std::optional<NewPuzzle> makeNewPuzzle(Difficulty difficulty, std::uint64_t seed, const std::atomic<bool>* cancel) {
    // The 0 is the puzzle number, fixed so that seed and difficulty are enough to make the puzzle
    // again.
    const std::optional<ladder::LevelPuzzle> made = ladder::generateLevel({levelOf(difficulty), false}, seed, 0, cancel);
    if (!made) return std::nullopt;
    // The hardest technique's name is held as a view, so its text must outlive this function's
    // local result.
    return NewPuzzle{made->puzzle, levelOf(difficulty), made->score, made->hardest, seed};
}

std::optional<NewPuzzle> findNewPuzzle(Difficulty difficulty, const std::atomic<bool>* cancel) {
    // The seed drawn here travels back in the result, which lets the caller repeat the puzzle
    // through makeNewPuzzle.
    return makeNewPuzzle(difficulty, freshSeed(), cancel);
}

Outcome newPuzzleCommand(Game& game, const NewPuzzle& made) {
    // Copied before the paste overwrites it; the outcome's changed flag comes from comparing the
    // two states, so a puzzle that leaves the board just as it was counts as no change.
    const BoardState before = game.board.state();
    if (!game.paste(writePuzzle(made.puzzle, Format::Line)).empty()) return {};  // a line always reads back
    const bool changed = game.board.state() != before;
    int count = 0;
    for (const std::uint8_t d : made.puzzle.digit) count += d != 0;
    // The order follows the placeholders: %1 the score, %2 the technique, %3 the givens. The five
    // sentences below share this list, so they must number their places alike.
    const std::vector<Words> args = {scoreWords(made.score), ladder::techniqueWords(made.hardest), std::to_string(count)};
    // Each level has a whole sentence of its own, not a level word put into a common one, so a
    // translation can inflect it freely.
    switch (made.level) {
    case ladder::Level::Easy: return said({GW_WORDS("Status", "New easy puzzle: score %1, hardest technique %2, %3 givens"), args}, changed);
    case ladder::Level::Medium: return said({GW_WORDS("Status", "New medium puzzle: score %1, hardest technique %2, %3 givens"), args}, changed);
    case ladder::Level::Hard: return said({GW_WORDS("Status", "New hard puzzle: score %1, hardest technique %2, %3 givens"), args}, changed);
    case ladder::Level::Expert: return said({GW_WORDS("Status", "New expert puzzle: score %1, hardest technique %2, %3 givens"), args}, changed);
    case ladder::Level::Extreme: break;
    }
    return said({GW_WORDS("Status", "New extreme puzzle: score %1, hardest technique %2, %3 givens"), args}, changed);
}

int solutionsOfGivens(const Puzzle& puzzle) {
    CellDigits allowed;
    for (int i = 0; i < kCells; ++i) {
        const unsigned d = puzzle.digit[std::size_t(i)];
        // A digit d becomes bit d - 1, so 5 gives 0x10. Anything outside 1 to 9 counts as an open
        // cell with all nine bits set. The puzzle is in reading order while the counter wants the
        // board's cell numbers, hence cellOfReading.
        allowed[cellOfReading(i)] = d >= 1 && d <= 9 ? std::uint16_t(1u << (d - 1)) : std::uint16_t(0x1FF);
    }
    // The limit of 2 ends the count at the second solution, enough to tell a unique puzzle from an
    // ambiguous one.
    return countSolutions(allowed, 2);
}

Outcome readPictureCommand(Game& game, const Puzzle& puzzle, int givensRead, int corrected) {
    // The marks, when the picture showed them, come in as the sukaku format brings them.
    const BoardState before = game.board.state();
    // The one-line form carries digits only, so a puzzle with marks has to go through the sukaku
    // form to keep them. If the paste is refused, the empty outcome leaves the status line as it
    // was.
    if (!game.paste(writePuzzle(puzzle, puzzle.hasMarks ? Format::Sukaku : Format::Line)).empty()) return {};
    return said({GW_WORDS("Status", "Puzzle read from the picture: %1, %2"),
                 {Words::counted(GW_COUNTED("Picture", "%n givens read", "%n given read"), givensRead),
                  Words::counted(GW_COUNTED("Picture", "%n cells corrected", "%n cell corrected"), corrected)}},
                game.board.state() != before);
}

Outcome rateCommand(const Game& game) {
    Puzzle puzzle;
    const Puzzle shown = puzzleOfBoard(game.board);
    puzzle.digit = shown.digit;  // the placed digits alone, whatever the marks say
    const Rating rating = ratePuzzle(puzzle);
    // Without exactly one solution there is no tally or ladder path worth telling, so these two
    // grades answer at once and the others go on below.
    switch (rating.grade) {
    case Grade::None:
        return said({GW_WORDS("Status", "Grade none: the placed digits have no solution"), {}});
    case Grade::Several:
        return said({GW_WORDS("Status", "Grade several: the placed digits have more than one solution"), {}});
    case Grade::Singles:
    case Grade::Subsets:
    case Grade::Trials:
    case Grade::Beyond:
        break;
    }
    Outcome outcome = said({GW_WORDS("Status", "Grade %1: %2, %3, %4, %5"),
                            {gradeWords(rating.grade),
                             Words::counted(GW_COUNTED("Rate", "%n hidden singles", "%n hidden single"), rating.hiddenSingles),
                             Words::counted(GW_COUNTED("Rate", "%n naked singles", "%n naked single"), rating.nakedSingles),
                             Words::counted(GW_COUNTED("Rate", "%n subsets", "%n subset"), rating.subsets),
                             Words::counted(GW_COUNTED("Rate", "%n trials", "%n trial"), rating.trials)}});
    const std::optional<ladder::Path> path = ladder::solvePath(ladder::gridOfPuzzle(puzzle));
    // The ladder's sentence is added only for a path that reaches the solution in at least one
    // step. With no path, an unsolved one, or a grid that needs no step, the grade sentence stands
    // alone.
    if (path && path->result == ladder::Result::Solved && !path->steps.empty())
        outcome.words.push_back({GW_WORDS("Status", "level %1, score %2, hardest technique %3"),
                                 {levelWords(path->level()), scoreWords(path->score), ladder::techniqueWords(path->hardest)}});
    return outcome;
}

}  // namespace gw
