// SPDX-License-Identifier: GPL-3.0-or-later
// The board's table and its cells for assistive technology.
#include "ui/boardaccessible.h"

#include "ui/boardview.h"

#include <QCoreApplication>

namespace {

class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(BoardView* view, int row, int column) : view_(view), row_(row), column_(column) {}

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
        case QAccessible::Description: return view_->cellReading(cell());
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!view_) return {};
        const QRect r = view_->cellRect(cell());
        return QRect(view_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!view_) return s;
        s.focusable = true;
        s.readOnly = true;
        s.focused = view_->focusCell() == cell() && view_->hasFocus();
        s.invisible = !view_->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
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

    QPointer<BoardView> view_;
    int row_, column_;
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("BoardView") && object && object->isWidgetType())
        return new BoardAccessible(static_cast<BoardView*>(object));
    return nullptr;
}

}  // namespace

BoardAccessible::BoardAccessible(BoardView* view) : QAccessibleWidget(view, QAccessible::Table) {}

BoardAccessible::~BoardAccessible() {
    for (QAccessible::Id id : cells_)
        if (id) QAccessible::deleteAccessibleInterface(id);
}

void BoardAccessible::install() {
    static const bool installed = (QAccessible::installFactory(factory), true);
    (void)installed;
}

BoardView* BoardAccessible::view() const { return static_cast<BoardView*>(widget()); }

int BoardAccessible::childIndex(int cell) { return 9 * gw::getRow(9 * cell) + gw::getColumn(9 * cell); }

void* BoardAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString BoardAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return QCoreApplication::translate("BoardView", "Board", "the puzzle's grid, for screen readers");
    return QAccessibleWidget::text(t);
}

int BoardAccessible::childCount() const { return gw::kCells; }

QAccessibleInterface* BoardAccessible::child(int index) const {
    if (index < 0 || index >= gw::kCells) return nullptr;
    if (!cells_[index])
        cells_[index] = QAccessible::registerAccessibleInterface(new CellAccessible(view(), index / 9, index % 9));
    return QAccessible::accessibleInterface(cells_[index]);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int i = 0; i < gw::kCells; ++i)
        if (cells_[i] && QAccessible::accessibleInterface(cells_[i]) == child) return i;
    return -1;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
    const QPoint local = view()->mapFromGlobal(QPoint(x, y));
    for (int k = 0; k < gw::kCells; ++k)
        if (view()->cellRect(k).contains(local)) return child(childIndex(k));
    return nullptr;
}

QAccessibleInterface* BoardAccessible::focusChild() const {
    return view()->hasFocus() ? child(childIndex(view()->focusCell())) : nullptr;
}

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const {
    if (row < 0 || row > 8 || column < 0 || column > 8) return nullptr;
    return child(9 * row + column);
}

QString BoardAccessible::columnDescription(int column) const { return QCoreApplication::translate("BoardView", "column %1").arg(column + 1); }

QString BoardAccessible::rowDescription(int row) const { return QCoreApplication::translate("BoardView", "row %1").arg(row + 1); }
