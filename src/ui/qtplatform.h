// SPDX-License-Identifier: GPL-3.0-or-later
// What the core asks of the program, answered with Qt: message boxes, the one file
// dialog of Open and Save and the one of Export, the repaint during Think, the default
// printer, the clipboard, image files, quitting.
#pragma once

#include "game/platform.h"

#include <QString>

#include <memory>
#include <optional>

class BoardView;
class QFileDialog;
class QPaintDevice;
class QWidget;

class QtPlatform : public gw::Platform {
public:
    // Copy offers the board's placed digits as one 81-character line under this type,
    // beside the pencil-mark grid as plain text.
    static constexpr const char* kLineMimeType = "text/x-gridwinkle-line";

    // Dialogs are modal to `window`; repaint and print need the board's view.
    explicit QtPlatform(QWidget* window);
    ~QtPlatform() override;
    void setView(BoardView* view) { view_ = view; }
    // Print sends its page to the default printer, or to this page when one is given
    // (an image or a PDF file: how the printed page can be looked at without paper).
    void setPrintTarget(QPaintDevice* page) { printTarget_ = page; }

    gw::Answer ask(std::string_view title, std::string_view prompt, gw::Buttons buttons) override;
    void tell(std::string_view title, const gw::Words& text) override;
    // Qt's dialogs report no failure besides cancelling, so this never says Failed.
    gw::FileChoice chooseFile(gw::FileDialogMode mode) override;
    void repaint() override;
    gw::Words print() override;
    // Stops the event loop, so that no further event is handled.
    void quit() override;
    std::optional<std::string> clipboardText() override;
    void setClipboard(std::string_view text, std::string_view line) override;
    gw::Words exportImage(const std::string& path) override;

private:
    gw::FileChoice chooseExportFile();
    // Runs a file dialog with the current directory kept; the name chosen, or empty.
    static QString runDialog(QFileDialog& dialog);

    QWidget* window_;
    BoardView* view_ = nullptr;
    QPaintDevice* printTarget_ = nullptr;
    // Dlg: made at first use, then kept for both Open and Save.
    std::unique_ptr<QFileDialog> dialog_;
    QString lastName_;  // the file chosen last, in either dialog, offered again
    // Export's dialog keeps its own folder and last name, apart from the boards'.
    std::unique_ptr<QFileDialog> exportDialog_;
};
