// What the core asks of the program, answered with Qt: message boxes, the one file
// dialog of Open and Save, the repaint during Think, the default printer, quitting.
#pragma once

#include "board/platform.h"

#include <memory>

class BoardView;
class QFileDialog;
class QWidget;

class QtPlatform : public gw::Platform {
public:
    // Dialogs are modal to `window`; repaint and print need the board's view.
    explicit QtPlatform(QWidget* window);
    ~QtPlatform() override;
    void setView(BoardView* view) { view_ = view; }

    gw::Answer ask(std::string_view title, std::string_view prompt, gw::Buttons buttons) override;
    void tell(std::string_view title, std::string_view text) override;
    // Qt's dialogs report no failure besides cancelling, so this never says Failed.
    gw::FileChoice chooseFile(gw::FileDialogMode mode) override;
    void repaint() override;
    std::string print() override;
    // Stops the event loop, so that no further event is handled.
    void quit() override;

private:
    QWidget* window_;
    BoardView* view_ = nullptr;
    std::unique_ptr<QFileDialog> dialog_;  // made at first use, then kept: it offers the last name
};
