// SPDX-License-Identifier: GPL-3.0-or-later
// The board as a screen reader meets it: a 9 × 9 table whose cells are named by their row
// and column and read as the digit placed in them or as their candidates.
#pragma once

#include "board/board.h"

#include <QAccessibleWidget>

#include <array>

// What the table needs of the widget that shows the board: the board, whose cells it
// reads, the cell that keys act on, and a cell's box in the widget's pixels. A widget
// that offers this gets the table.
class AccessibleBoard {
public:
    virtual ~AccessibleBoard() = default;
    virtual const gw::Board& shownBoard() const = 0;
    virtual int focusCell() const = 0;
    virtual QRect cellRect(int k) const = 0;
    // What cell k reads as: its digit or its candidates, and whatever else the widget
    // shows of it.
    virtual gw::Words cellWords(int k) const { return gw::cellReading(shownBoard(), k); }
};

class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    BoardAccessible(QWidget* widget, const AccessibleBoard* board);
    ~BoardAccessible() override;

    // Makes Qt build this interface for every widget that is an AccessibleBoard.
    static void install();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 9; }
    int rowCount() const override { return 9; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    const AccessibleBoard* board_;
    // The cells' interfaces, made at first use and registered with Qt, which owns them
    // until this table deletes them.
    mutable std::array<QAccessible::Id, 81> cells_{};
};
