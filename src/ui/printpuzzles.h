// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle → Print Puzzles: a sheet of new puzzles asked for in a small dialog, made beside
// the event loop, then sent to a printer or saved as a PDF.
#pragma once

#include "ui/sheets.h"

#include <QDialog>

#include <functional>

class MainWindow;
class QCheckBox;
class QComboBox;
class QSpinBox;

class PrintPuzzlesDialog : public QDialog {
    Q_OBJECT

public:
    enum class Target { None, Printer, Pdf };

    explicit PrintPuzzlesDialog(QWidget* parent = nullptr);
    sheets::SheetRequest request() const;  // without its seed
    Target target() const { return target_; }

private:
    QComboBox* level_;
    QSpinBox* count_;
    QComboBox* perPage_;
    QCheckBox* answers_;
    Target target_ = Target::None;
};

// The whole command. `chooseFile`, when set, names the PDF in place of the file dialog
// (empty: cancelled); `dialogShown`, when set, may fill in and close the dialog.
struct PrintPuzzlesHooks {
    std::function<QString()> chooseFile;
    std::function<void(PrintPuzzlesDialog&)> dialogShown;
};
void printPuzzles(MainWindow& window, const PrintPuzzlesHooks& hooks = {});
