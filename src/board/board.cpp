// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include <algorithm>
#include <bit>

namespace gw {
namespace {

// Holds the board's marks and big digits in s_ and condenses each cell into one word, from which
// running counts, unit stamps and the set of one-mark cells are kept. The setters change s_ first
// and then call touch(), or dropFromWord() in the fast path of clearTextEverywhere(); both compare
// or edit the old word and hand the new one to rewriteWord(). A change to s_ without that step
// would leave the derived data stale. The tables of units and peers are built at compile time, and
// the fault search walks them to name what is wrong.
constexpr std::string_view kDigitTexts = "123456789";

constexpr UnitTables makeUnitTables() {
    UnitTables t{};
    for (int k = 0; k < kCells; ++k) {
        const int r = getRow(9 * k), c = getColumn(9 * k);
        t.rows[r][c].k = Index(k);
        t.columns[c][r].k = Index(k);
        // Cells are numbered quadrant by quadrant, so quotient and remainder by 9 give the place
        // here, while row and column need the lookup above. Cell 13 is entry 4 of quadrant 1.
        t.quadrants[k / 9][k % 9].k = Index(k);
    }
    return t;
}
constexpr UnitTables kUnitTables = makeUnitTables();

// A cell's peers are the union of its three units, listed in ascending order.
constexpr std::array<std::array<Index, 21>, kCells> makePeers() {
    std::array<std::array<Index, 21>, kCells> peers{};
    for (int k = 0; k < kCells; ++k) {
        std::array<bool, kCells> member{};
        for (const Unit* unit : {&kUnitTables.rows[getRow(9 * k)], &kUnitTables.columns[getColumn(9 * k)],
                                 &kUnitTables.quadrants[getQuadrant(9 * k)]})
            for (const Cell cell : *unit) member[cell.k] = true;
        int n = 0;
        for (int i = 0; i < kCells; ++i)
            if (member[i]) peers[k][n++] = Index(i);
    }
    return peers;
}
constexpr auto kPeers = makePeers();

}  // namespace

// Needs a digit from 1 to 9. The view points into a constant, so it stays valid.
std::string_view digitText(int digit) { return kDigitTexts.substr(digit - 1, 1); }

std::string cellName(int k) {
    return "r" + std::to_string(getRow(9 * k) + 1) + "c" + std::to_string(getColumn(9 * k) + 1);
}

const UnitTables& unitTables() { return kUnitTables; }

// Returns the first fault in the unit's cell order. A hidden big digit is ignored, and its cell is
// judged by its marks alone.
std::optional<UnitFault> unitFault(const Board& board, UnitName unit) {
    Index holder[9] = {};
    unsigned seen = 0;
    for (const Cell cell : unit.cells()) {
        if (board.bigVisible(cell.k)) {
            const std::string_view text = board.bigText(cell.k);
            if (text.size() != 1 || text[0] < '1' || text[0] > '9')
                return UnitFault{UnitFault::Kind::NotADigit, unit, cell.k, -1, 0, std::string(text)};
            const int d = text[0] - '0';
            // Bit d - 1 stands for digit d: a second 5 finds bit 4 set, and holder[4] names the
            // cell that showed it first.
            if (seen & (1u << (d - 1))) return UnitFault{UnitFault::Kind::Twice, unit, cell.k, holder[d - 1], d, {}};
            seen |= 1u << (d - 1);
            holder[d - 1] = cell.k;
        } else if (board.presentMarks(cell.k) == 0) {
            return UnitFault{UnitFault::Kind::NoCandidate, unit, cell.k, -1, 0, {}};
        }
    }
    return std::nullopt;
}

std::optional<UnitFault> firstFault(const Board& board) {
    if (board.consistent()) return std::nullopt;  // kept up to date, so this costs nothing
    // With several faults on the board, the order of kCheckOrder decides which one is reported.
    for (const UnitName unit : kCheckOrder)
        if (auto fault = unitFault(board, unit)) return fault;
    return std::nullopt;
}

int Board::solvedCount() const {
    int n = 0;
    for (int k = 0; k < kCells; ++k) n += solved(k);
    return n;
}

const std::array<Index, 21>& peersAndSelf(int k) { return kPeers[k]; }

void Board::placeDigit(int m) {
    const int d = digitOfMark(m), k = cellOfMark(m);
    giveMarkItsDigit(m);
    setBigText(k, digitText(d));
    setBigVisible(k, true);
    const auto& peers = peersAndSelf(k);
    // The peers include cell k itself, so mark m is passed as the spare; otherwise the mark just
    // given its digit would be cleared again.
    clearTextEverywhere(peers.data(), int(peers.size()), d, m);
}

Board::Board() {
    s_.present.fill(0x1FF);
    s_.ownDigit.fill(0x1FF);
    s_.bigVisible.fill(true);
    for (int k = 0; k < kCells; ++k) {
        // Cells lie 720 apart and marks 240 apart, each rectangle 15 larger than its step, so
        // neighbours overlap. Digit 5 gets offsets 240 and 240, the middle of its cell.
        const int x = 240 + 720 * getColumn(9 * k), y = 240 + 720 * getRow(9 * k);
        bigRect_[k] = {x, y, 735, 735};
        for (int d = 1; d <= 9; ++d)
            markRect_[markOf(k, d)] = {x + 240 * ((d - 1) % 3), y + 240 * ((d - 1) / 3), 255, 255};
    }
    markColour_.fill(kButtonTextColour);
    // Every cell word starts at 0, an unsolved cell without marks, and is then brought up to date.
    badCells_ = kCells;
    for (int k = 0; k < kCells; ++k) touch(k);
}

std::string_view Board::markText(int m) const {
    const int k = m / 9, bit = 1 << (m % 9);
    if (!(s_.present[k] & bit)) return {};
    if (s_.ownDigit[k] & bit) return digitText(m % 9 + 1);
    // A mark that is present without its own digit has an entry in otherText; the setters keep
    // that pairing.
    return s_.otherText.at(Index(m));
}

void Board::setMarkText(int m, std::string_view text) {
    const int k = m / 9;
    const auto bit = std::uint16_t(1 << (m % 9));
    // The old flags tell whether an entry exists, so it is erased before they change.
    if (s_.present[k] & bit && !(s_.ownDigit[k] & bit)) s_.otherText.erase(Index(m));
    if (text.empty()) {
        s_.present[k] &= std::uint16_t(~bit);
        s_.ownDigit[k] &= std::uint16_t(~bit);
    } else if (text == digitText(m % 9 + 1)) {
        s_.present[k] |= bit;
        s_.ownDigit[k] |= bit;
    } else {
        s_.present[k] |= bit;
        s_.ownDigit[k] &= std::uint16_t(~bit);
        s_.otherText.insert_or_assign(Index(m), std::string(text));
    }
    touch(k);
}

namespace {

struct CellUnits {
    std::uint8_t row, column, quadrant;  // unit numbers: rows 0..8, columns 9..17, quadrants 18..26
    std::uint8_t rowMajor;               // 9 × row + column
};

constexpr auto kCellUnits = [] {
    std::array<CellUnits, kCells> u{};
    for (int c = 0; c < kCells; ++c)
        u[c] = {std::uint8_t(getRow(9 * c)), std::uint8_t(9 + getColumn(9 * c)), std::uint8_t(18 + getQuadrant(9 * c)),
                std::uint8_t(9 * getRow(9 * c) + getColumn(9 * c))};
    return u;
}();

constexpr std::uint32_t kDigits = 0x1FF;

bool solvedIn(std::uint32_t word) { return word >> Board::kSolvedShift & 1; }
std::uint32_t shownIn(std::uint32_t word) { return word >> Board::kShownShift & kDigits; }
std::uint32_t presentIn(std::uint32_t word) { return word >> Board::kPresentShift & kDigits; }
// A solved cell that shows no digit 1..9, or an unsolved cell without marks.
bool badIn(std::uint32_t word) { return (word >> (solvedIn(word) ? Board::kShownShift : Board::kPresentShift) & kDigits) == 0; }
// An unsolved cell with exactly one mark.
bool loneIn(std::uint32_t word) {
    const std::uint32_t present = presentIn(word);
    return !solvedIn(word) & (present != 0) & ((present & (present - 1)) == 0);
}

}  // namespace

// Brings the derived data up to date after s_ has changed for cell k. The clock advances even if
// the word stays the same, as when one foreign text replaces another, but the unit stamps then
// stay put.
void Board::touch(int k) {
    const CellUnits& units = kCellUnits[k];
    const bool shown = s_.bigVisible[k];
    const std::uint32_t old = cellWord_[k];
    // A solved cell leaves its own-digit bits at 0 but keeps its present marks, so hiding the big
    // digit brings the candidates back.
    const std::uint32_t now = (shown ? 0u : s_.ownDigit[k]) | unsigned(s_.present[k]) << kPresentShift |
                              unsigned(shown ? bigDigitBit(k) : 0u) << kShownShift | unsigned(shown) << kSolvedShift;
    ++clock_;
    if (old == now) return;
    rewriteWord(k, old, now);
    if (shownIn(old) != shownIn(now)) {
        for (const int u : {units.row, units.column, units.quadrant}) {
            // repeats_ counts pairs of unit and digit shown at least twice, so it moves only
            // between counts 1 and 2: a third 7 in a row adds nothing. The test for zero keeps
            // countr_zero from giving an index outside the table.
            if (const std::uint32_t was = shownIn(old)) repeats_ -= --shownCount_[u][std::countr_zero(was)] == 1;
            if (const std::uint32_t is = shownIn(now)) repeats_ += ++shownCount_[u][std::countr_zero(is)] == 2;
        }
    }
}

// touch() for a cell that has just lost mark `bit`, which held its own digit: nothing
// about its big digit changed, so only the marks, the stamps, and whether the cell is
// without marks or down to one need updating.
void Board::dropFromWord(int k, std::uint32_t bit) {
    const std::uint32_t old = cellWord_[k];
    ++clock_;
    // Own digits sit in the low bits and presence kPresentShift higher, so both copies of the bit
    // go.
    rewriteWord(k, old, old & ~(bit | bit << kPresentShift));
}

// Stores a cell's new word and moves what depends on it: the stamps of its three units,
// the count of cells without marks, and the set of one-mark cells.
void Board::rewriteWord(int k, std::uint32_t old, std::uint32_t now) {
    const CellUnits& units = kCellUnits[k];
    cellWord_[k] = now;
    unitStamp_[units.row] = clock_;
    unitStamp_[units.column] = clock_;
    unitStamp_[units.quadrant] = clock_;
    badCells_ += int(badIn(now)) - int(badIn(old));
    // Flipping is right only because the membership has changed. The set is indexed by row-major
    // position, so position 64 is bit 0 of the second word.
    if (loneIn(old) != loneIn(now)) lone_[units.rowMajor / 64] ^= std::uint64_t(1) << (units.rowMajor % 64);
}

// Takes and returns row-major positions, not cell numbers, and gives -1 when none is left. From
// 70, the shifts by 6 clear positions 64 to 69 of the second word.
int Board::nextLoneCell(int from) const {
    for (int word = from / 64; word < 2; ++word) {
        const std::uint64_t bits = from > 64 * word ? lone_[word] >> (from - 64 * word) << (from - 64 * word) : lone_[word];
        if (bits) return 64 * word + std::countr_zero(bits);
    }
    return -1;
}

void Board::restore(const BoardState& s) {
    // The differences must be collected before s_ is overwritten; afterwards only the changed
    // cells are touched, so units without a change keep their stamps.
    std::array<bool, kCells> changed{};
    for (int k = 0; k < kCells; ++k)
        changed[k] = s.present[k] != s_.present[k] || s.ownDigit[k] != s_.ownDigit[k] ||
                     s.bigVisible[k] != s_.bigVisible[k] || s.bigHasText[k] != s_.bigHasText[k] ||
                     s.bigChar[k] != s_.bigChar[k];
    // Other texts are rare; when either board has any, every cell that holds one counts.
    if (s.otherText != s_.otherText) {
        for (const auto& [m, text] : s.otherText) changed[m / 9] = true;
        for (const auto& [m, text] : s_.otherText) changed[m / 9] = true;
    }
    s_ = s;
    for (int k = 0; k < kCells; ++k)
        if (changed[k]) touch(k);
}

// Same result as setMarkText() with the mark's own digit, without comparing texts.
void Board::giveMarkItsDigit(int m) {
    const int k = m / 9;
    const auto bit = std::uint16_t(1 << (m % 9));
    if (s_.present[k] & bit && !(s_.ownDigit[k] & bit)) s_.otherText.erase(Index(m));
    s_.present[k] |= bit;
    s_.ownDigit[k] |= bit;
    touch(k);
}

void Board::clearMark(int m) {
    const int k = m / 9;
    const auto bit = std::uint16_t(1 << (m % 9));
    if (s_.present[k] & bit && !(s_.ownDigit[k] & bit)) s_.otherText.erase(Index(m));
    s_.present[k] &= std::uint16_t(~bit);
    s_.ownDigit[k] &= std::uint16_t(~bit);
    touch(k);
}

std::string_view Board::bigText(int k) const {
    return s_.bigHasText[k] ? std::string_view(&s_.bigChar[k], 1) : std::string_view();
}

void Board::setBigText(int k, std::string_view text) {
    s_.bigHasText[k] = !text.empty();
    // Only the first character is kept. The zero for an empty text makes blank cells compare equal
    // in restore().
    s_.bigChar[k] = text.empty() ? '\0' : text.front();
    touch(k);
}

void Board::clearTextEverywhere(const Index* cells, int count, int digit, int spare) {
    const auto bit = std::uint16_t(1 << (digit - 1));
    // Mark `digit` of the spare's own cell, if any, is the spare itself.
    const int spareCell = spare % 9 == digit - 1 ? spare / 9 : -1;
    for (int n = 0; n < count; ++n) {
        const int k = cells[n];
        if ((s_.ownDigit[k] & bit) && k != spareCell) {
            s_.ownDigit[k] &= std::uint16_t(~bit);
            s_.present[k] &= std::uint16_t(~bit);
            dropFromWord(k, bit);
        }
    }
    if (s_.otherText.empty()) return;
    // A mark of another digit can carry this digit's text only through a file.
    const std::string_view text = digitText(digit);
    for (auto it = s_.otherText.begin(); it != s_.otherText.end();) {
        const int m = it->first, k = m / 9;
        if (m != spare && it->second == text && std::find(cells, cells + count, k) != cells + count) {
            s_.present[k] &= std::uint16_t(~(1 << (m % 9)));
            // erase() hands back the next entry, so the loop advances only in the other branch.
            it = s_.otherText.erase(it);
            touch(k);
        } else {
            ++it;
        }
    }
}

}  // namespace gw
