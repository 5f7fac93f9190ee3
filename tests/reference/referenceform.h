// SPDX-License-Identifier: GPL-3.0-or-later
// A plain, literal rendering of the main window's board, its gestures and its snapshot
// files, kept beside the product only to check it against and to time it by.
//
// Everything here is done the obvious way on purpose: each element is a text and a
// visibility, texts are compared as strings, every snapshot is written by creating or
// truncating its file line by line, and every read goes back to the file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace gwref {

using Index = std::int16_t;
using Truth = std::int16_t;  // -1 true, 0 false

inline constexpr Truth kTrue = -1;
inline constexpr Truth kFalse = 0;

// One display element: a mark (LittleNums1) or a big digit (BigNums). It knows its own
// index in its array, as the solver reads a mark's index from the element itself.
struct Label {
    std::string text;
    bool visible = true;
    Index index = 0;
};

// Ten references to one cell's elements: slot 0 its big digit, slot d its mark for d.
struct Cell {
    std::array<Label*, 10> slot{};
};

using Unit = std::array<Cell, 9>;
using UnitTable = std::array<Unit, 9>;

Index getRow(int index);
Index getColumn(int index);
Index getQuadrant(int index);

// The digit's one-character text, "1" to "9".
std::string digitText(int digit);

class ReferenceForm {
public:
    // The window as its design gives it, after the load handler has run: every mark holds
    // its digit, every big digit is empty and hidden, the unit tables are filled.
    ReferenceForm();
    ReferenceForm(const ReferenceForm&) = delete;
    ReferenceForm& operator=(const ReferenceForm&) = delete;

    std::array<Label, 729> littleNums1;
    std::array<Label, 81> bigNums;
    UnitTable rows{}, columns{}, quadrants{};

    Truth thinking = kFalse;
    Truth postulating = kFalse;
    bool undoEnabled = false;
    bool label1Visible = false;
    bool label1Opaque = false;
    bool label2Visible = false;
    int repaints = 0;

    void toggleMark(Index m);
    void placeMark(Index m);
    void unplaceCell(Index k);
    void undoCommand();
    void autosave(Index forcedMark);

    void saveSnapshot(const std::string& path, Index forcedMark);
    void loadSnapshot(const std::string& path);

    // The double-click on a mark as the window delivers it: a click, then the
    // double-click, each only while the mark is shown.
    void doubleClickMark(Index m);

private:
    void startUp();
};

}  // namespace gwref
