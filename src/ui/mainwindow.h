// The Gridwinkle window: the board's view and the Game menu. It forwards every gesture
// and command to the core as one call, then shows the state the core left.
#pragma once

#include "game/game.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class BoardView;
class QtPlatform;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // Without a platform the window answers the core with Qt's dialogs and printer.
    explicit MainWindow(gw::Platform* platform = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    gw::Game& game() { return game_; }
    BoardView* boardView() const { return view_; }

private:
    QAction* addCommand(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                        std::function<void()> command);
    // After every call into the core: the Undo item and the board as the core left them.
    void showState();

    std::unique_ptr<QtPlatform> ownPlatform_;
    gw::Game game_;
    BoardView* view_;
    QAction* undoAction_ = nullptr;
};
