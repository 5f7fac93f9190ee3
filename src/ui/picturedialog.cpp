// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/picturedialog.h"

#include "game/puzzlemenu.h"
#include "ui/language.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace {

// With 40 pixels a cell the board is 360 pixels square. The grid and the picture beside it both
// take their size from kSide, so a change here keeps the two at the same scale.
constexpr int kCellSide = 40;
constexpr int kSide = 9 * kCellSide;

// The marks of a doubtful cell and of a corrected one, readable on light and dark themes:
// a tint under the digit and a border in the same hue.
const QColor kUnsure(230, 140, 20);
const QColor kCorrected(40, 110, 220);

}  // namespace

// Two copies are kept: read_ stays as the picture was read, while puzzle_ takes the edits.
// Corrections are found by comparing the two, so read_ must not change after this.
ReadGrid::ReadGrid(const gw::Puzzle& read, const std::vector<int>& unsure, QWidget* parent)
    : QWidget(parent), read_(read), puzzle_(read) {
    setObjectName(QStringLiteral("PictureGrid"));
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
    // Cells are numbered row by row from 0 to 80. Numbers outside that range are skipped here and
    // clamped below, since both unsure_ and current_ serve as indexes without further checks.
    for (const int cell : unsure)
        if (cell >= 0 && cell < 81) unsure_[std::size_t(cell)] = true;
    // The first doubtful cell is the first to look at.
    if (!unsure.empty()) current_ = std::clamp(unsure.front(), 0, 80);
    setAccessibleName(tr("The puzzle as read"));
}

// The 2 extra pixels leave a margin of 1 on each side, so that the outer lines, 2 pixels wide and
// centred on the board's edge, are not cut off.
QSize ReadGrid::sizeHint() const { return {kSide + 2, kSide + 2}; }

// Counts cells that differ now, not edits made: a digit changed and then typed back as it was read
// no longer counts.
int ReadGrid::corrected() const {
    int count = 0;
    for (std::size_t i = 0; i < puzzle_.digit.size(); ++i) count += puzzle_.digit[i] != read_.digit[i];
    return count;
}

// Cell 13 is row 1, column 4, so its box starts at x = 1 + 4 * 40 = 161 and y = 1 + 1 * 40 = 41.
QRectF ReadGrid::cellRect(int cell) const {
    return {1.0 + cell % 9 * kCellSide, 1.0 + cell / 9 * kCellSide, double(kCellSide), double(kCellSide)};
}

void ReadGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    painter.fillRect(QRectF(1, 1, kSide, kSide), colours.base());
    QFont font = this->font();
    font.setPixelSize(kCellSide * 6 / 10);
    painter.setFont(font);
    for (int cell = 0; cell < 81; ++cell) {
        const QRectF box = cellRect(cell);
        // A correction outranks doubt: a doubtful cell that was changed gets the corrected tint
        // and loses its question mark. Typing the digit as read brings both signs of doubt back.
        const bool changed = puzzle_.digit[std::size_t(cell)] != read_.digit[std::size_t(cell)];
        if (changed || unsure_[std::size_t(cell)]) {
            QColor tint = changed ? kCorrected : kUnsure;
            tint.setAlpha(70);
            painter.fillRect(box, tint);
        }
        if (const int d = puzzle_.digit[std::size_t(cell)]) {
            painter.setPen(changed ? kCorrected : colours.color(QPalette::Text));
            painter.drawText(box, Qt::AlignCenter, QString::number(d));
        }
        if (!puzzle_.digit[std::size_t(cell)] && puzzle_.hasMarks) {
            // The marks the picture showed, small, where a board draws them.
            QFont small = font;
            small.setPixelSize(kCellSide / 4);
            painter.setFont(small);
            painter.setPen(colours.color(QPalette::PlaceholderText));
            // Bit d - 1 stands for digit d, laid out three to a row: 6 goes to column 5 % 3 = 2
            // and row 5 / 3 = 1 of the cell.
            for (int d = 1; d <= 9; ++d)
                if (puzzle_.marks[std::size_t(cell)] >> (d - 1) & 1)
                    painter.drawText(QRectF(box.x() + (d - 1) % 3 * kCellSide / 3.0, box.y() + (d - 1) / 3 * kCellSide / 3.0,
                                            kCellSide / 3.0, kCellSide / 3.0),
                                     Qt::AlignCenter, QString::number(d));
            // The painter keeps its font from cell to cell, so without this the digits of later
            // cells would come out small.
            painter.setFont(font);
        }
        if (unsure_[std::size_t(cell)] && !changed) {
            // A question mark in the corner says the same without colour.
            QFont small = font;
            small.setPixelSize(kCellSide / 4);
            painter.setFont(small);
            painter.setPen(kUnsure);
            painter.drawText(box.adjusted(2, 1, -3, -1), Qt::AlignTop | Qt::AlignRight, QStringLiteral("?"));
            painter.setFont(font);
        }
    }
    for (int i = 0; i <= 9; ++i) {
        painter.setPen(QPen(colours.color(QPalette::Text), i % 3 == 0 ? 2.0 : 0.5));
        const double at = 1.0 + i * kCellSide;
        painter.drawLine(QPointF(at, 1), QPointF(at, 1 + kSide));
        painter.drawLine(QPointF(1, at), QPointF(1 + kSide, at));
    }
    QPen focus(colours.color(QPalette::Highlight), hasFocus() ? 3.0 : 1.5);
    painter.setPen(focus);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cellRect(current_).adjusted(2, 2, -2, -2));
}

void ReadGrid::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position() - QPointF(1, 1);
    // Tested before the conversion to int, which rounds toward zero: a click in the margin at -0.5
    // would otherwise land in the first row or column.
    if (at.x() < 0 || at.y() < 0 || at.x() >= kSide || at.y() >= kSide) return;
    current_ = int(at.y()) / kCellSide * 9 + int(at.x()) / kCellSide;
    setFocus();
    update();
}

void ReadGrid::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_1 && key <= Qt::Key_9) return setDigit(key - Qt::Key_0);
    switch (key) {
    case Qt::Key_0:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Space:
        return setDigit(0);
    // Left and Right wrap within the row, Up and Down within the column. Adding 8 or 72 steps back
    // by one without going negative: Left from cell 9 gives 9 + 8 = 17, Up from cell 4 gives 76.
    case Qt::Key_Left: current_ = current_ / 9 * 9 + (current_ % 9 + 8) % 9; break;
    case Qt::Key_Right: current_ = current_ / 9 * 9 + (current_ % 9 + 1) % 9; break;
    case Qt::Key_Up: current_ = (current_ + 72) % 81; break;
    case Qt::Key_Down: current_ = (current_ + 9) % 81; break;
    // QWidget ignores the key, which passes it on to the dialog; Return and Escape work there
    // while the grid has the focus.
    default: return QWidget::keyPressEvent(event);
    }
    update();
}

void ReadGrid::setDigit(int digit) {
    // Only a cell that holds a digit gets new marks; deleting in an empty one leaves them alone.
    // If the picture showed a digit there, all nine bits are set (0x1FF); if it showed marks and a
    // digit was typed over them, those marks come back.
    const auto cell = std::size_t(current_);
    // A cell emptied where the picture showed marks takes every mark: the board works it out.
    if (!digit && puzzle_.digit[cell] && puzzle_.hasMarks) puzzle_.marks[cell] = read_.digit[cell] ? 0x1FF : read_.marks[cell];
    puzzle_.digit[cell] = std::uint8_t(digit);
    update();
    // Sent after puzzle_ has changed, because the dialog's judge() reads the puzzle straight away.
    emit edited();
}

PictureDialog::PictureDialog(const gw::Puzzle& read, const std::vector<int>& unsure, const QImage& straightened,
                             QWidget* parent, int otherGrids)
    : QDialog(parent), grid_(new ReadGrid(read, unsure, this)), solutions_(new QLabel(this)) {
    setObjectName(QStringLiteral("PictureDialog"));
    setWindowTitle(tr("Read Picture"));
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("PicturePreview"));
    picture->setPixmap(QPixmap::fromImage(straightened.scaled(kSide, kSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    picture->setFixedSize(kSide + 2, kSide + 2);
    picture->setAlignment(Qt::AlignCenter);
    picture->setAccessibleName(tr("The grid in the picture"));

    for (const std::uint8_t d : read.digit) givensRead_ += d != 0;
    const int givens = givensRead_;
    auto* summary = new QLabel(this);
    summary->setObjectName(QStringLiteral("PictureSummary"));
    summary->setWordWrap(true);
    QString text;
    if (otherGrids > 0)
        text = language::words(gw::Words::counted(
                   GW_COUNTED("Picture", "The picture holds %n other grids: the largest is read.",
                              "The picture holds %n other grid: the largest is read."),
                   otherGrids)) +
               QLatin1Char(' ');
    text += language::words(gw::Words::counted(GW_COUNTED("Picture", "%n givens read.", "%n given read."), givens));
    if (!unsure.empty())
        text += QLatin1Char(' ') + language::words(gw::Words::counted(
                                       GW_COUNTED("Picture", "%n cells marked with ? may be misread: check them.",
                                                  "%n cell marked with ? may be misread: check them."),
                                       qsizetype(unsure.size())));
    text += QLatin1Char(' ') + tr("To correct a cell, click it and type a digit, or Delete to empty it.");
    // Set once, from the puzzle as read; edits don't alter this text, only the line about
    // solutions below it.
    summary->setText(text);
    solutions_->setObjectName(QStringLiteral("PictureSolutions"));
    solutions_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    use_ = buttons->addButton(tr("&Use This Puzzle"), QDialogButtonBox::AcceptRole);
    use_->setObjectName(QStringLiteral("UsePuzzle"));
    use_->setDefault(true);  // Return confirms, whichever cell has the focus
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(grid_, &ReadGrid::edited, this, &PictureDialog::judge);

    auto* layout = new QGridLayout(this);
    layout->addWidget(picture, 0, 0);
    layout->addWidget(grid_, 0, 1);
    layout->addWidget(summary, 1, 0, 1, 2);
    layout->addWidget(solutions_, 2, 0, 1, 2);
    layout->addWidget(buttons, 3, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // No edit has been made yet, so the first verdict has to be asked for here.
    judge();
    // Digits typed as soon as the dialog opens go to the current cell, which is the first doubtful
    // one if there is any.
    grid_->setFocus();
}

// Runs at opening and after each edit, on the grid's current digits. The verdict only informs: the
// button that accepts the puzzle stays enabled whatever the count.
void PictureDialog::judge() {
    switch (gw::solutionsOfGivens(grid_->puzzle())) {
    case 0:
        solutions_->setText(tr("This puzzle has no solution: a digit may be misread."));
        break;
    case 1:
        solutions_->setText(tr("This puzzle has one solution."));
        break;
    default:
        solutions_->setText(tr("This puzzle has more than one solution: a given may be missing."));
        break;
    }
}
