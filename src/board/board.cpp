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
}

std::string_view Board::markText(int m) const {
    const int k = m / 9, bit = 1 << (m % 9);
    if (!(s_.present[k] & bit)) return {};
    if (s_.ownDigit[k] & bit) return digitText(m % 9 + 1);
    return s_.otherText.at(Index(m));
}

void Board::setMarkText(int m, std::string_view text) {
    const int k = m / 9;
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

void Board::giveMarkItsDigit(int m) { setMarkText(m, digitText(m % 9 + 1)); }

std::string_view Board::bigText(int k) const {
    return s_.bigHasText[k] ? std::string_view(&s_.bigChar[k], 1) : std::string_view();
}

void Board::setBigText(int k, std::string_view text) {
    s_.bigHasText[k] = !text.empty();
    s_.bigChar[k] = text.empty() ? '\0' : text.front();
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
        } else {
            ++it;
        }
    }
}

}  // namespace gw
