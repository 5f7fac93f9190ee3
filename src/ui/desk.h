// SPDX-License-Identifier: GPL-3.0-or-later
// What the window keeps beside the board on screen, all of it off until the user switches
// it on in Edit → Preferences: conflicts drawn, the user's colours, the clock in the
// status line, and the board kept between runs. The window tells it after every answer of
// the core; the board's state stays the core's.
#pragma once

#include "game/keptboard.h"
#include "ui/preferences.h"

#include <QObject>
#include <QString>

#include <functional>

class MainWindow;
class QAction;
class QLabel;
class QTimer;

class Desk : public QObject {
    Q_OBJECT

public:
    // Reads the preferences, adds its commands to the window's Edit and View menus and
    // its clock to the status bar.
    explicit Desk(MainWindow& window);

    // Milliseconds of a monotonic clock; tests put their own in its place.
    using Now = std::function<gw::Millis()>;
    void setNow(Now now);

    const Preferences& preferences() const { return preferences_; }
    void applyPreferences(const Preferences& preferences);
    void showPreferences();

    const gw::UserColours& colours() const { return colours_; }
    void cycleMarkColour(int m);
    void cycleCellColour(int k);
    void clearColours();

    // The time spent on the board, and the clock's text at the right of the status line.
    gw::Millis elapsed() const { return clock_.elapsed(now_()); }
    QString clockShown() const;
    void showClock();

    // After each answer of the core: another board takes the colours and the clock with
    // it, and a board just finished and right is told once, with its time.
    void boardShown();
    // Puts the desk's items into the Edit and View menus (again, when they are made anew).
    void addMenuItems();

    // The board kept between runs, under the user's application data.
    static QString keptBoardPath();
    // With "Reopen the last board at start" on, writes the board, its colours and its clock
    // there whole or not at all; else writes nothing. Returns whether it wrote.
    bool keepBoard();
    // At a start without a file: the kept board back, said in the status line. A file that
    // cannot be read is set aside beside its name and the start goes on as usual.
    void reopenKeptBoard();

    // The colour keys for Help → Keys, in the window's language.
    static gw::Words keysWords();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void newBoard();

    MainWindow& window_;
    Preferences preferences_;
    gw::UserColours colours_;
    gw::PlayClock clock_;
    Now now_;
    int boardNumber_;
    bool finishedTold_ = false;
    QLabel* clockLabel_;
    QTimer* tick_;
};
