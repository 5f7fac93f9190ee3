// Puzzles to boards and back.
#include "formats/puzzle.h"

#include "board/game.h"

namespace gw {
namespace {

// A double-click on mark m as the window delivers it: the click, then the double-click,
// each only while the mark is shown. The double-click's undo snapshot writes the mark as
// present and then empties it, which is what lets the placement go ahead; on a game that
// writes no snapshot (a scratch board built out of sight) the mark is emptied here, as
// Think itself does before it places.
void doubleClick(Game& game, Index m) {
    if (!game.board.markVisible(m)) return;
    game.toggleMark(m);
    if (game.thinking != 0 || game.postulating != 0) game.board.clearMark(m);
    if (game.board.markVisible(m)) game.placeMark(m);
}

}  // namespace

Puzzle puzzleOfBoard(const Board& board) {
    Puzzle p;
    p.hasMarks = true;
    for (int i = 0; i < kCells; ++i) {
        const int k = cellOfReading(i);
        const std::string_view text = board.bigText(k);
        if (board.solved(k) && text.size() == 1 && text[0] >= '1' && text[0] <= '9')
            p.digit[i] = std::uint8_t(text[0] - '0');
        else
            p.marks[i] = board.presentMarks(k);
    }
    return p;
}

void buildPuzzle(Game& game, const Puzzle& puzzle) {
    for (int i = 0; i < kCells; ++i)
        if (puzzle.digit[i] != 0) doubleClick(game, markOf(cellOfReading(i), puzzle.digit[i]));
    if (!puzzle.hasMarks) return;
    for (int i = 0; i < kCells; ++i) {
        const int k = cellOfReading(i);
        if (game.board.solved(k)) continue;
        for (int d = 1; d <= 9; ++d) {
            const Index m = markOf(k, d);
            if (game.board.markPresent(m) != bool((puzzle.marks[i] >> (d - 1)) & 1)) game.toggleMark(m);
        }
    }
}

}  // namespace gw
