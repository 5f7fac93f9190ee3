// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes play: a board made from the input's first bytes, then a run of the window's
// actions (clicks, double-clicks, Undo, Reset, Think, Open, Save) as the rest of the
// input spells them. After every action the board keeps its rules, the solver's flags
// and the busy overlay are down, and Undo brings back exactly the board from before
// the last change, as an account kept here, apart from the program's own, says. A
// double-click changes exactly the marks that the placement rule names, and a Valid
// Think leaves no single and no naked subset behind, both as worked out here afresh.
// Checks worked out from a board's state alone are not repeated on a cell or a board
// that passed them earlier in the same process (gw::fuzz::KnownBoards).
//
// Run it in a scratch folder: the program writes "autosave.qzl" and "postulation.qzl"
// to the current folder, and the Open and Save actions use files there.
#include "boardcheck.h"

#include "game/game.h"
#include "snapshot/snapshot.h"
#include "support/scriptedplatform.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace gw;
using gw::fuzz::require;

// Reads the input front to back; past its end every read gives 0.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool more() const { return pos_ < size_; }
    unsigned byte() { return pos_ < size_ ? data_[pos_++] : 0u; }
    unsigned word() { return byte() | byte() << 8; }
    std::string_view bytes(std::size_t n) {
        n = std::min(n, size_ - pos_);
        const std::string_view out(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return out;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

using test::ScriptedPlatform;

// The cells of the 27 units (rows, columns, boxes), each by its row and column.
struct Units {
    std::array<std::array<Index, 9>, 27> cells{};
    constexpr Units() {
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) {
                cells[std::size_t(r)][std::size_t(c)] = cellAt(r, c);
                cells[std::size_t(9 + c)][std::size_t(r)] = cellAt(r, c);
                cells[std::size_t(18 + r / 3 * 3 + c / 3)][std::size_t(r % 3 * 3 + c % 3)] = cellAt(r, c);
            }
    }
};
constexpr Units kUnits;

bool sharesAUnit(int a, int b) {
    static const auto table = [] {
        std::array<std::array<bool, kCells>, kCells> shares{};
        for (const auto& unit : kUnits.cells)
            for (const Index x : unit)
                for (const Index y : unit) shares[std::size_t(x)][std::size_t(y)] = true;
        return shares;
    }();
    return table[std::size_t(a)][std::size_t(b)];
}

// The 21 cells that share a unit with cell k, k among them, in ascending order.
const std::array<Index, 21>& peersAndItself(int k) {
    static const auto table = [] {
        std::array<std::array<Index, 21>, kCells> peers{};
        for (int a = 0; a < kCells; ++a) {
            std::size_t n = 0;
            for (int b = 0; b < kCells; ++b)
                if (sharesAUnit(a, b)) peers[std::size_t(a)][n++] = Index(b);
        }
        return peers;
    }();
    return table[std::size_t(k)];
}

// A double-click on mark m of `before` (the click, then the placement): cell k shows
// digit d with mark m holding d, every other mark of k and of the cells that share a
// unit with k whose text is d is emptied, and nothing else changes. Told mark by mark
// where the board went wrong.
void explainPlacement(const BoardState& beforeState, const Board& after, Index m) {
    Board before;
    before.restore(beforeState);
    const int k = m / 9;
    const std::string_view d = digitText(m % 9 + 1);
    for (int cell = 0; cell < kCells; ++cell) {
        const bool peer = sharesAUnit(cell, k);
        for (int i = 9 * cell; i < 9 * cell + 9; ++i) {
            const std::string_view was = before.markText(i);
            const std::string_view want = i == m ? d : peer && was == d ? std::string_view() : was;
            require(after.markText(i) == want, peer ? "a placement left a mark of its digit in a peer, or emptied another"
                                                    : "a placement changed a mark outside its peers");
        }
        const bool shown = cell == k || before.bigVisible(cell);
        require(after.bigVisible(cell) == shown && after.bigText(cell) == (cell == k ? d : before.bigText(cell)),
                "a placement changed the wrong big digit");
    }
}

// The same rule worked out on the board's state, which is all that a board's texts are
// read from: the state that must follow, compared whole with the board's. It spares a
// scratch board and 1,458 mark readings per double-click, the bulk of an input that
// enters a puzzle; only a board that breaks the rule is gone through mark by mark.
void checkPlacement(const BoardState& before, const Board& after, Index m) {
    const int k = m / 9, digit = m % 9 + 1;
    const std::string_view d = digitText(digit);
    BoardState want = before;
    for (const Index cell : peersAndItself(k)) {
        for (int j = 0; j < 9; ++j) {
            const auto bit = std::uint16_t(1u << j);
            if (!(want.present[std::size_t(cell)] & bit)) continue;
            const Index i = Index(9 * cell + j);
            // Mark i shows d: as its own digit when it is mark d, else as an odd text.
            const bool shows = want.ownDigit[std::size_t(cell)] & bit ? j == digit - 1 : want.otherText.at(i) == d;
            if (!shows) continue;
            want.present[std::size_t(cell)] &= std::uint16_t(~bit);
            want.ownDigit[std::size_t(cell)] &= std::uint16_t(~bit);
            want.otherText.erase(i);
        }
    }
    const auto own = std::uint16_t(1u << (digit - 1));
    want.present[std::size_t(k)] |= own;
    want.ownDigit[std::size_t(k)] |= own;
    want.otherText.erase(m);
    want.bigChar[std::size_t(k)] = d.front();
    want.bigHasText[std::size_t(k)] = true;
    want.bigVisible[std::size_t(k)] = true;
    if (after.state() == want) return;
    explainPlacement(before, after, m);
    require(false, "a placement left the board in another state than its rule gives");
}

// The file given to Open, written plainly: how it got there is no part of what is
// fuzzed, and replacing it as Save does (a temporary file renamed into place) takes
// several more calls into the system.
bool writeScratchFile(const char* name, std::string_view bytes) {
    std::FILE* f = std::fopen(name, "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && written;
}

// Odd mark texts that only a file can give; each survives a save.
constexpr std::string_view kOddTexts[] = {"x", "12", "  ", "0", "\t", "99", "\x80", "7 "};

// Board modes: the starting board; a puzzle entered by double-clicking its givens; or
// marks and big digits set directly, with odd texts, as a file from elsewhere can.
void makeBoard(Game& game, Input& in) {
    const unsigned mode = in.byte() % 3;
    if (mode == 1) {
        const Game::UndoSnapshotOff quiet(game);
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                const unsigned digit = in.byte() % 10;
                const Index m = markOf(cellAt(r, c), int(digit));
                if (digit == 0 || !game.board.markVisible(m)) continue;
                const BoardState before = game.board.state();
                game.doubleClickMark(m);
                checkPlacement(before, game.board, m);
            }
        }
    } else if (mode == 2) {
        for (int k = 0; k < kCells; ++k) {
            const unsigned marks = in.word();
            for (int d = 1; d <= 9; ++d)
                game.board.setMarkText(markOf(k, d), marks >> (d - 1) & 1 ? digitText(d) : std::string_view());
            const unsigned big = marks >> 9;  // 7 bits: digit 0..9 (or an odd text), shown
            if (big & 0x20) game.board.setMarkText(markOf(k, int(big % 9) + 1), kOddTexts[big % 8]);
            const unsigned digit = big & 0xF;
            game.board.setBigText(k, digit == 0 ? std::string_view() : digit <= 9 ? digitText(int(digit)) : "x");
            game.board.setBigVisible(k, big & 0x10);
        }
    }
    game.undoEnabled = false;
}

// What Undo must bring back, kept apart from the program's own copy: the board at the
// last write of the undo snapshot, with the forced mark shown present.
struct UndoAccount {
    bool available = false;
    BoardState board;

    void changeAhead(const Board& now, bool enables, Index forced = -1) {
        board = now.state();
        if (forced >= 0) {  // the mark holds its own digit
            const auto bit = std::uint16_t(1u << (forced % 9));
            board.present[std::size_t(forced / 9)] |= bit;
            board.ownDigit[std::size_t(forced / 9)] |= bit;
            board.otherText.erase(forced);
        }
        if (enables) available = true;
    }
};

// What a pass of Think that changes nothing implies, checked from the rules rather than
// the solver: no unit holds a digit, not placed in it, that only one unsolved cell can
// take (a mark holding the digit itself); no unsolved cell has exactly one mark (any
// text); and no 2 to 5 cells of a unit show as many digits together (marks with any
// text, solved cells' hidden marks included) while another cell of the unit shows one
// of them. The marks are read from the state's bit sets, as the board's accessors read
// them (a mark has a text when its bit is present, and the text is its own digit when
// its own-digit bit is set too); the board check after the same action holds the texts
// to the bits. Boards found so once are remembered and not gone through again.
void checkNothingLeftToDo(const Board& board) {
    static gw::fuzz::KnownBoards& settled = *new gw::fuzz::KnownBoards;
    const BoardState& s = board.state();
    settled.once(s, [&s] {
        for (std::size_t k = 0; k < std::size_t(kCells); ++k)
            if (!s.bigVisible[k])
                require(std::popcount(unsigned(s.present[k] & 0x1FF)) != 1, "a Valid Think left a naked single");
        for (const auto& unit : kUnits.cells) {
            for (int d = 1; d <= 9; ++d) {
                const auto bit = std::uint16_t(1u << (d - 1));
                int places = 0;
                bool placed = false;
                for (const Index k : unit) {
                    const auto i = std::size_t(k);
                    placed = placed || (s.bigVisible[i] && s.bigHasText[i] && s.bigChar[i] == digitText(d).front());
                    places += !s.bigVisible[i] && (s.present[i] & s.ownDigit[i] & bit);
                }
                require(placed || places != 1, "a Valid Think left a hidden single");
            }
            std::array<unsigned, 9> shows{};
            for (std::size_t p = 0; p < 9; ++p) shows[p] = unsigned(s.present[std::size_t(unit[p])] & 0x1FF) << 1;
            // What any set of the unit's cells shows together, each set from the one
            // without its lowest cell.
            std::array<unsigned, 512> together{};
            for (unsigned cells = 1; cells < 512; ++cells)
                together[cells] = together[cells & (cells - 1)] | shows[std::size_t(std::countr_zero(cells))];
            for (unsigned cells = 1; cells < 512; ++cells) {
                const int size = std::popcount(cells);
                if (size < 2 || size > 5) continue;
                const unsigned digits = together[cells], others = together[511 ^ cells];
                require(std::popcount(digits) != size || (digits & others) == 0, "a Valid Think left a naked subset");
            }
        }
    });
}

void checkQuiet(const Game& game, const UndoAccount& undo, std::optional<BoardState>& lastChecked) {
    gw::fuzz::checkBoard(game.board, lastChecked);
    require(game.thinking() == 0 && game.postulating() == 0, "a solver flag was left up");
    require(!game.overlay.label1Visible && !game.overlay.label2Visible, "the busy overlay was left up");
    require(game.undoEnabled == undo.available, "Undo availability is wrong");
}

void think(Game& game, UndoAccount& undo) {
    undo.changeAhead(game.board, true);
    const std::string_view result = game.thinkCommand().think->verdict;
    require(result == kValid || result == kInvalid, "Think said neither Valid nor Invalid");
    // The run ends on its consistency check: Valid exactly when the final board is
    // consistent.
    require((result == kValid) == (game.solver().checkBoard() != kFalse), "Think's verdict disagrees with its board");
    if (result == kValid) {
        checkNothingLeftToDo(game.board);
        // A Valid run ends on a pass that changed nothing, so a second run has nothing to do.
        undo.changeAhead(game.board, true);
        require(game.thinkCommand().think->verdict == kValid, "a second Think found a contradiction");
        require(game.board.state() == undo.board, "a second Think changed the board");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    ScriptedPlatform platform;
    platform.onQuit = [] { require(false, "the program quit"); };
    Game game(platform);
    makeBoard(game, in);
    UndoAccount undo;
    std::optional<BoardState> lastChecked;
    checkQuiet(game, undo, lastChecked);

    // Think is by far the dearest action; a few per input keep the fuzzer quick.
    int thinks = 0;
    for (int step = 0; step < 48 && in.more(); ++step) {
        const unsigned op = in.byte() % 16;
        const BoardState before = game.board.state();
        if (op <= 3) {  // click: hidden marks take no clicks
            const Index m = Index(in.word() % kMarks);
            if (game.board.markVisible(m)) {
                undo.changeAhead(game.board, true);
                game.toggleMark(m);
                require(game.board.markPresent(m) != ((before.present[m / 9] >> (m % 9)) & 1), "a click did not flip the mark");
            }
        } else if (op <= 6) {  // double-click: the click, then the double-click
            const Index m = Index(in.word() % kMarks);
            if (game.board.markVisible(m)) {
                undo.changeAhead(game.board, true);
                game.toggleMark(m);
                undo.changeAhead(game.board, true, m);
                game.placeMark(m);
                checkPlacement(before, game.board, m);
            }
        } else if (op == 7) {  // double-click on a big digit: Undo stays as it was
            const Index k = Index(in.byte() % kCells);
            if (game.board.bigVisible(k)) {
                undo.changeAhead(game.board, false);
                game.unplaceCell(k);
            }
        } else if (op <= 9) {
            if (game.undoEnabled) {
                game.undoCommand();
                require(game.board.state() == undo.board, "Undo did not bring back the board before the last change");
                undo.available = false;
            }
        } else if (op <= 11) {
            platform.answers = {op == 10 ? Answer::Yes : Answer::No};
            undo.changeAhead(game.board, true);
            game.resetCommand();
            if (op == 11) require(game.board.state() == before, "Reset answered No changed the board");
            static const BoardState starting = Game(platform).board.state();
            if (op == 10) require(game.board.state() == starting, "Reset did not bring back the starting board");
        } else if (op == 12) {
            if (thinks++ < 3) think(game, undo);
        } else if (op == 13) {  // Open a file: the board's own snapshot or a few raw bytes
            const std::string bytes = in.byte() & 1 ? encodeSnapshot(game.board) : std::string(in.bytes(in.word() % 4096));
            require(writeScratchFile("open me.qzl", bytes), "the scratch file could not be written");
            platform.choose("open me.qzl");
            platform.messages.clear();
            game.openCommand();
            if (!platform.messages.empty()) {
                require(game.board.state() == before, "a refused Open changed the board");
            } else {
                undo.available = false;
            }
        } else if (op == 14) {  // Save, then read the file back
            platform.choose("saved.qzl");
            platform.messages.clear();
            game.saveCommand();
            require(platform.messages.empty(), "Save failed");
            require(game.board.state() == before, "Save changed the board");
            BoardState saved;
            require(readSnapshotFile("saved.qzl", saved).empty() && saved == before, "the saved file reads back as another board");
        } else {  // a cancelled dialog, or Open of a file that is not there
            const unsigned how = in.byte() % 3;
            if (how == 2)
                platform.choose("missing.qzl");
            else
                platform.files.push_back({FileChoice::Outcome::Cancelled, {}});
            platform.messages.clear();
            if (how == 1)
                game.saveCommand();
            else
                game.openCommand();
            require(platform.messages.empty() != (how == 2), "a missing file gave no message, or a cancel did");
            require(game.board.state() == before, "a cancelled or failed command changed the board");
        }
        checkQuiet(game, undo, lastChecked);
    }
    return 0;
}
