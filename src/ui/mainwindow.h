// SPDX-License-Identifier: GPL-3.0-or-later
// The Gridwinkle window: the board's view, the menu bar (Game, Edit, Puzzle, View, Help) and a
// status line. It forwards every gesture and command to the core as one call, then shows
// what the core answered.
#pragma once

#include "game/game.h"
#include "game/puzzlemenu.h"
#include "ui/boardink.h"
#include "ui/picturereading.h"

#include <QMainWindow>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

class BoardView;
class Desk;
class QtPlatform;
class StatusLine;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // Without a platform the window answers the core with Qt's dialogs and printer.
    explicit MainWindow(gw::Platform* platform = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    gw::Game& game() { return game_; }
    BoardView* boardView() const { return view_; }
    // The preferences, the user's colours, the clock and the kept board.
    Desk* desk() const { return desk_; }

    // Opens a file as the Open command does once its dialog has chosen it.
    void openFile(const QString& path);

    // The status line under the board: what the last command or gesture did.
    void setStatus(const QString& text);
    QString status() const;

    // Highlights every cell where `digit` is placed and every mark that shows it; the
    // digit highlighted already, or 0, clears the highlight.
    void highlightDigit(int digit);
    int highlightedDigit() const { return highlightedDigit_; }
    // Takes every highlight off the board: each gesture and command does this first.
    void clearHighlights();

    // Makes the title and the menus again in the language installed now. Not from within
    // one of the menus' own items: their actions go.
    void retranslate();

    // New Puzzle: the puzzle is made on a thread of its own while the window goes on, with
    // a busy cursor; the board is replaced only when it is done.
    void newPuzzle(gw::Difficulty difficulty);
    bool makingPuzzle() const { return maker_.joinable(); }
    // Escape while a puzzle is being made: the search stops and the board stays as it is.
    void cancelNewPuzzle();
    // What makes the puzzle, on the maker's thread; tests put a slower one in its place.
    using PuzzleMaker = std::function<std::optional<gw::NewPuzzle>(gw::Difficulty, const std::atomic<bool>*)>;
    void setPuzzleMaker(PuzzleMaker maker) { puzzleMaker_ = std::move(maker); }

    // Read Picture: a picture file, one from the clipboard or one dropped on the window is
    // read beside the event loop (Escape stops it), then shown for confirmation; the
    // board changes only when the user confirms.
    void readPictureFile(const QString& path);
    void readPictureImage(const QImage& image);
    // What chooses Read Picture's file (a file dialog); tests put their own in its place.
    using PictureChooser = std::function<QString()>;
    void setPictureChooser(PictureChooser chooser) { pictureChooser_ = std::move(chooser); }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The menu bar, left to right. Game is exactly as it always was; every new command
    // goes into a menu of its own beside it.
    void buildMenus();
    void buildGameMenu(QMenu* menu);
    void buildEditMenu(QMenu* menu);
    void buildPuzzleMenu(QMenu* menu);
    void buildViewMenu(QMenu* menu);
    void buildHelpMenu(QMenu* menu);
    QAction* addCommand(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                        std::function<gw::Outcome()> command);
    QAction* addViewCommand(QMenu* menu, const char* name, const QString& caption,
                            const QList<QKeySequence>& shortcuts, std::function<void()> command);
    void showAbout();
    // Hint (apply false) and Apply Hint: the ladder's next step found beside the event loop.
    void advise(bool apply);
    // Waits for work done beside the event loop: at once when it is quick, else with a
    // busy cursor, the board and menus still, `status` said, and Escape setting `cancel`.
    // `ready` waits up to the time it is given and says whether the work is done.
    void waitBeside(const std::function<bool(std::chrono::milliseconds)>& ready,
                    const std::shared_ptr<std::atomic<bool>>& cancel, const QString& status);
    // Reads a picture beside the event loop, then asks for confirmation. `name` is what
    // messages call the picture.
#if GW_HAVE_PICTURES
    void readPicture(std::function<gw::PictureResult()> read, const QString& name);
#endif
    void pictureUnavailable();
    gw::Outcome pasteCommand();
    // After every call into the core: its highlights and words, the Undo item and the
    // board as the core left them.
    void showOutcome(const gw::Outcome& outcome);
    void showState();
    void setZoom(int percent);
    void zoomBy(int steps);

    std::unique_ptr<QtPlatform> ownPlatform_;
    gw::Game game_;
    BoardView* view_;
    StatusLine* statusLine_;
    QAction* undoAction_ = nullptr;
    Desk* desk_ = nullptr;
    int highlightedDigit_ = 0;

    // Back on the window's thread once the maker is done, cancelled or not.
    void newPuzzleMade(std::optional<gw::NewPuzzle> made);
    PuzzleMaker puzzleMaker_ = gw::findNewPuzzle;
    QMenu* newPuzzleMenu_ = nullptr;
    QAction* cancelAction_ = nullptr;         // Escape while a puzzle is being made
    QAction* clearHighlightAction_ = nullptr; // Escape otherwise
    std::shared_ptr<std::atomic<bool>> cancelMaking_;
    std::shared_ptr<std::atomic<bool>> advising_;  // set while a step is sought or a picture read, for Escape
    PictureChooser pictureChooser_;
    std::thread maker_;
};
