#include "board/board.h"

#include <algorithm>

namespace gw {
namespace {

constexpr std::string_view kDigitTexts = "123456789";

std::array<std::array<Index, 21>, kCells> makePeers() {
    std::array<std::array<Index, 21>, kCells> peers{};
    for (int k = 0; k < kCells; ++k) {
        int n = 0;
        for (int i = 0; i < kCells; ++i)
            if (getRow(9 * i) == getRow(9 * k) || getColumn(9 * i) == getColumn(9 * k) ||
                getQuadrant(9 * i) == getQuadrant(9 * k))
                peers[k][n++] = Index(i);
    }
    return peers;
}

}  // namespace

std::string_view digitText(int digit) { return kDigitTexts.substr(digit - 1, 1); }

const std::array<Index, 21>& peersAndSelf(int k) {
    static const auto peers = makePeers();
    return peers[k];
}

Board::Board() {
    s_.present.fill(0x1FF);
    s_.ownDigit.fill(0x1FF);
    s_.bigVisible.fill(true);
    for (int k = 0; k < kCells; ++k) {
        const int x = 240 + 720 * getColumn(9 * k), y = 240 + 720 * getRow(9 * k);
        bigRect_[k] = {x, y, 735, 735};
        for (int d = 1; d <= 9; ++d)
            markRect_[markOf(k, d)] = {x + 240 * ((d - 1) % 3), y + 240 * ((d - 1) / 3), 255, 255};
    }
    markColour_.fill(kButtonTextColour);
    for (int k = 0; k < kCells; ++k) touch(k);
}

std::string_view Board::markText(int m) const {
    const int k = m / 9, bit = 1 << (m % 9);
    if (!(s_.present[k] & bit)) return {};
    if (s_.ownDigit[k] & bit) return digitText(m % 9 + 1);
    return s_.otherText.at(Index(m));
}

void Board::setMarkText(int m, std::string_view text) {
    const int k = m / 9;
    touch(k);
    const auto bit = std::uint16_t(1 << (m % 9));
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
}

void Board::touch(int k) {
    struct CellUnits {
        std::uint8_t row, column, quadrant;
    };
    static constexpr auto units = [] {
        std::array<CellUnits, kCells> u{};
        for (int c = 0; c < kCells; ++c)
            u[c] = {std::uint8_t(getRow(9 * c)), std::uint8_t(9 + getColumn(9 * c)), std::uint8_t(18 + getQuadrant(9 * c))};
        return u;
    }();
    shownBit_[k] = s_.bigVisible[k] ? bigDigitBit(k) : std::uint16_t(0);
    ++clock_;
    unitStamp_[units[k].row] = clock_;
    unitStamp_[units[k].column] = clock_;
    unitStamp_[units[k].quadrant] = clock_;
}

void Board::restore(const BoardState& s) {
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

void Board::giveMarkItsDigit(int m) { setMarkText(m, digitText(m % 9 + 1)); }

std::string_view Board::bigText(int k) const {
    return s_.bigHasText[k] ? std::string_view(&s_.bigChar[k], 1) : std::string_view();
}

void Board::setBigText(int k, std::string_view text) {
    s_.bigHasText[k] = !text.empty();
    s_.bigChar[k] = text.empty() ? '\0' : text.front();
    touch(k);
}

void Board::clearTextEverywhere(const Index* cells, int count, int digit, int spare) {
    const auto bit = std::uint16_t(1 << (digit - 1));
    const int spareCell = spare / 9;
    for (int n = 0; n < count; ++n) {
        const int k = cells[n];
        // Mark `digit` of the spare's own cell is the spare itself.
        if (k == spareCell && spare % 9 == digit - 1) continue;
        if (s_.ownDigit[k] & bit) {
            s_.ownDigit[k] &= std::uint16_t(~bit);
            s_.present[k] &= std::uint16_t(~bit);
            touch(k);
        }
    }
    if (s_.otherText.empty()) return;
    // A mark of another digit can carry this digit's text only through a file.
    const std::string_view text = digitText(digit);
    for (auto it = s_.otherText.begin(); it != s_.otherText.end();) {
        const int m = it->first, k = m / 9;
        if (m != spare && it->second == text && std::find(cells, cells + count, k) != cells + count) {
            s_.present[k] &= std::uint16_t(~(1 << (m % 9)));
            it = s_.otherText.erase(it);
            touch(k);
        } else {
            ++it;
        }
    }
}

}  // namespace gw
