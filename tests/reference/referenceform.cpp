// SPDX-License-Identifier: GPL-3.0-or-later
// The reference board, gestures and snapshot files, step by step as the window does them.
#include "referenceform.h"

#include <cstdio>

namespace gwref {

Index getRow(int index) { return Index(3 * (index / 243) + (index % 81) / 27); }
Index getColumn(int index) { return Index(3 * ((index % 243) / 81) + (index % 27) / 9); }
Index getQuadrant(int index) { return Index(index / 81); }

std::string digitText(int digit) { return std::string(1, char('0' + digit)); }

ReferenceForm::ReferenceForm() {
    // The design: every mark holds its own digit, every big digit is empty.
    for (int m = 0; m < 729; ++m) {
        littleNums1[m].text = digitText(m % 9 + 1);
        littleNums1[m].index = Index(m);
    }
    for (int k = 0; k < 81; ++k) bigNums[k].index = Index(k);
    startUp();
}

// The load handler: clear the flags, file every element in its unit-table slot, hide
// the big digits, then copy the rows into the columns and quadrants.
void ReferenceForm::startUp() {
    postulating = kFalse;
    thinking = kFalse;
    for (int m = 0; m < 729; ++m) rows[getRow(m)][getColumn(m)].slot[m % 9 + 1] = &littleNums1[m];
    for (int k = 0; k < 81; ++k) {
        rows[getRow(9 * k)][getColumn(9 * k)].slot[0] = &bigNums[k];
        bigNums[k].visible = false;
    }
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            columns[c][r] = rows[r][c];
            const int k = rows[r][c].slot[0]->index;
            quadrants[k / 9][k % 9] = rows[r][c];
        }
    }
}

void ReferenceForm::autosave(Index forcedMark) {
    if (thinking != 0 || postulating != 0) return;
    saveSnapshot("autosave.qzl", forcedMark);
}

void ReferenceForm::toggleMark(Index m) {
    autosave(-1);
    undoEnabled = true;
    if (littleNums1[m].text.empty())
        littleNums1[m].text = digitText(m % 9 + 1);
    else
        littleNums1[m].text = "";
}

void ReferenceForm::placeMark(Index m) {
    autosave(m);
    undoEnabled = true;
    if (!littleNums1[m].text.empty()) return;
    const int d = m % 9 + 1, k = m / 9;
    littleNums1[m].text = digitText(d);
    for (int i = 9 * k; i <= 9 * k + 8; ++i) littleNums1[i].visible = false;
    bigNums[k].text = digitText(d);
    bigNums[k].visible = true;
    const Index r = getRow(m), c = getColumn(m);
    for (int i = 0; i < 729; ++i) {
        if (i == m || littleNums1[i].text != littleNums1[m].text) continue;
        if (i / 81 == m / 81 || getColumn(i) == c || getRow(i) == r) littleNums1[i].text = "";
    }
}

void ReferenceForm::unplaceCell(Index k) {
    autosave(-1);
    for (int i = 9 * k; i <= 9 * k + 8; ++i) littleNums1[i].visible = true;
    bigNums[k].visible = false;
}

void ReferenceForm::undoCommand() {
    loadSnapshot("autosave.qzl");
    undoEnabled = false;
}

void ReferenceForm::doubleClickMark(Index m) {
    if (!littleNums1[m].visible) return;
    toggleMark(m);
    if (littleNums1[m].visible) placeMark(m);
}

void ReferenceForm::saveSnapshot(const std::string& path, Index forcedMark) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    for (int m = 0; m < 729; ++m) {
        if (m == forcedMark) littleNums1[m].text = digitText(m % 9 + 1);
        const std::string& text = littleNums1[m].text;
        const std::string line = (text.empty() ? std::string(" ") : text) + "\r\n";
        std::fwrite(line.data(), 1, line.size(), f);
    }
    for (int c = 0; c < 81; ++c) {
        const std::string& text = bigNums[c].text;
        const std::string line = (text.empty() ? std::string(" ") : text) + (bigNums[c].visible ? "1" : "0") + "\r\n";
        std::fwrite(line.data(), 1, line.size(), f);
    }
    std::fclose(f);
    if (forcedMark >= 0) littleNums1[forcedMark].text = "";
}

namespace {

// One line of a text file: it ends at CR LF or at a lone CR, and the end is not part of
// it. Returns false at the end of the file when nothing was left to read.
bool readLine(std::FILE* f, std::string& line) {
    line.clear();
    int ch = std::getc(f);
    if (ch == EOF) return false;
    while (ch != EOF && ch != '\r') {
        line += char(ch);
        ch = std::getc(f);
    }
    if (ch == '\r') {
        const int next = std::getc(f);
        if (next != '\n' && next != EOF) std::ungetc(next, f);
    }
    return true;
}

}  // namespace

void ReferenceForm::loadSnapshot(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return;
    std::string line;
    for (int m = 0; m < 729; ++m) {
        if (!readLine(f, line)) break;
        littleNums1[m].text = line == " " ? std::string() : line;
    }
    for (int c = 0; c < 81; ++c) {
        if (!readLine(f, line)) break;
        if (line.empty() || line.front() == ' ')
            bigNums[c].text = "";
        else
            bigNums[c].text = line.substr(0, 1);
        const bool shown = !line.empty() && line.back() == '1';
        bigNums[c].visible = shown;
        const Cell& cell = rows[getRow(9 * c)][getColumn(9 * c)];
        for (int slot = 1; slot <= 9; ++slot) cell.slot[slot]->visible = !shown;
    }
    std::fclose(f);
}

}  // namespace gwref
