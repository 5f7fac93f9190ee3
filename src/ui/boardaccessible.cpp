// SPDX-License-Identifier: GPL-3.0-or-later
// The board's table and its cells for assistive technology.
#include "ui/boardaccessible.h"

#include "ui/language.h"

#include <QPointer>
#include <QWidget>

#include <QCoreApplication>

namespace {

// Qt calls the factory with an object, and a widget that is also an AccessibleBoard gets a table
// whose children are the 81 cells. Lookups by point, by focus and by row and column all end in
// child(), which builds a cell on first request and keeps its id. Children are numbered in reading
// order, row * 9 + column, while the board has its own cell numbers, so readingIndex() must
// convert between them. A cell stores only its place and asks the board for its text, box and
// focus at each call.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(QWidget* view, const AccessibleBoard* board, int row, int column)
        : view_(view), board_(board), row_(row), column_(column) {}

    // The QPointer turns null when the widget is destroyed, and a cell may be asked about after
    // that. The methods that use board_ test view_ first for the same reason.
    bool isValid() const override { return !view_.isNull(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!view_) return {};
        switch (t) {
        case QAccessible::Name: return QCoreApplication::translate("BoardView", "row %1, column %2").arg(row_ + 1).arg(column_ + 1);
        case QAccessible::Value:
        case QAccessible::Description: return language::words(board_->cellWords(cell()));
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!view_) return {};
        const QRect r = board_->cellRect(cell());
        // The box is in the widget's pixels; only its corner needs moving to screen coordinates,
        // as the size stays the same.
        return QRect(view_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!view_) return s;
        s.focusable = true;
        s.readOnly = true;
        // The board's focus cell counts as focused only while the widget itself has the keyboard
        // focus.
        s.focused = board_->focusCell() == cell() && view_->hasFocus();
        s.invisible = !view_->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: the table-cell base lies at another address than the first base, and a
        // void pointer can't be adjusted later.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    int cell() const { return gw::cellAt(row_, column_); }

    QPointer<QWidget> view_;
    const AccessibleBoard* board_;  // the view itself, so valid while view_ is
    int row_, column_;
};

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    // A cross-cast, since AccessibleBoard is not a QObject. Returning null for other widgets
    // leaves them to Qt's other factories.
    const auto* board = dynamic_cast<const AccessibleBoard*>(object);
    return board ? new BoardAccessible(static_cast<QWidget*>(object), board) : nullptr;
}

}  // namespace

BoardAccessible::BoardAccessible(QWidget* widget, const AccessibleBoard* board)
    : QAccessibleWidget(widget, QAccessible::Table), board_(board) {}

BoardAccessible::~BoardAccessible() {
    // An id of 0 marks a cell that was never requested, so there is nothing to delete.
    for (QAccessible::Id id : cells_)
        if (id) QAccessible::deleteAccessibleInterface(id);
}

void BoardAccessible::install() {
    // The static's initializer runs once, so repeated calls add the factory a single time; the
    // comma supplies a value, as installFactory returns none.
    static const bool installed = (QAccessible::installFactory(factory), true);
    (void)installed;
}

void* BoardAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString BoardAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return QCoreApplication::translate("BoardView", "Board", "the puzzle's grid, for screen readers");
    return QAccessibleWidget::text(t);
}

// The cells stand in for the child widgets that the base class would count.
int BoardAccessible::childCount() const { return gw::kCells; }

QAccessibleInterface* BoardAccessible::child(int index) const {
    if (index < 0 || index >= gw::kCells) return nullptr;
    // Index 17 gives row 1, column 8. A cell has no QObject for Qt to find it by, so the
    // registered id is its only handle.
    if (!cells_[index])
        cells_[index] = QAccessible::registerAccessibleInterface(new CellAccessible(widget(), board_, index / 9, index % 9));
    return QAccessible::accessibleInterface(cells_[index]);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Compares only cells already built and creates none; anything else gives -1.
    for (int i = 0; i < gw::kCells; ++i)
        if (cells_[i] && QAccessible::accessibleInterface(cells_[i]) == child) return i;
    return -1;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    // Here k is a board number, as cellRect() expects, and is converted before child() sees it. A
    // point outside all the boxes gives null.
    for (int k = 0; k < gw::kCells; ++k)
        if (board_->cellRect(k).contains(local)) return child(gw::readingIndex(k));
    return nullptr;
}

QAccessibleInterface* BoardAccessible::focusChild() const {
    return widget()->hasFocus() ? child(gw::readingIndex(board_->focusCell())) : nullptr;
}

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const {
    if (row < 0 || row > 8 || column < 0 || column > 8) return nullptr;
    // The gw:: prefix picks the free function; a bare cellAt would name this method.
    return child(gw::readingIndex(gw::cellAt(row, column)));
}

QString BoardAccessible::columnDescription(int column) const { return QCoreApplication::translate("BoardView", "column %1").arg(column + 1); }

QString BoardAccessible::rowDescription(int row) const { return QCoreApplication::translate("BoardView", "row %1").arg(row + 1); }
