// SPDX-License-Identifier: GPL-3.0-or-later
// The confirmation of a puzzle read off a picture: the grid as the reader straightened
// it beside the board as read, the cells it is unsure of marked. A click chooses a cell,
// a digit or Delete corrects it, and the dialog says at once whether the puzzle has one
// solution, none or several. Nothing changes on the board until the user confirms.
#pragma once

#include "formats/puzzle.h"

#include <QDialog>
#include <QImage>
#include <QWidget>

#include <array>
#include <vector>

class QLabel;
class QPushButton;

// The 81 cells as read, for choosing and correcting.
class ReadGrid : public QWidget {
    Q_OBJECT

public:
    ReadGrid(const gw::Puzzle& read, const std::vector<int>& unsure, QWidget* parent = nullptr);

    const gw::Puzzle& puzzle() const { return puzzle_; }
    int current() const { return current_; }
    bool unsure(int cell) const { return unsure_[std::size_t(cell)]; }
    // How many cells differ from what was read.
    int corrected() const;
    QSize sizeHint() const override;

signals:
    void edited();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRectF cellRect(int cell) const;
    void setDigit(int digit);

    gw::Puzzle read_, puzzle_;
    std::array<bool, 81> unsure_{};
    int current_ = 0;
};

class PictureDialog : public QDialog {
    Q_OBJECT

public:
    // `straightened` is the grid as the reader saw it; `unsure` the cells it doubts.
    // `otherGrids` counts the smaller grids beside the one read.
    PictureDialog(const gw::Puzzle& read, const std::vector<int>& unsure, const QImage& straightened,
                  QWidget* parent = nullptr, int otherGrids = 0);

    const gw::Puzzle& puzzle() const { return grid_->puzzle(); }
    int corrected() const { return grid_->corrected(); }
    // How many givens the picture gave, before any correction.
    int givensRead() const { return givensRead_; }
    ReadGrid* grid() const { return grid_; }

private:
    void judge();

    ReadGrid* grid_;
    QLabel* solutions_;
    QPushButton* use_;
    int givensRead_ = 0;
};
