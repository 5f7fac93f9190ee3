// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the window's tests: the user's gestures on the real widget, a
// scratch folder for the snapshots the core writes, and answering a modal dialog; the
// platform behind the window is the shared scripted one.
#pragma once

#include "game/game.h"
#include "support/scriptedplatform.h"
#include "ui/boardview.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

namespace uitest {

// Rows, columns and digits counted from 1, as the status line and the key table name them.
inline int mark(int row, int column, int digit) { return gw::markOf(gw::cellAt(row - 1, column - 1), digit); }
inline int cell(int row, int column) { return gw::cellAt(row - 1, column - 1); }

inline QPoint markCentre(const gw::Game& game, int m) { return BoardView::pixelRect(game.board.markRect(m)).center(); }
inline QPoint bigCentre(const gw::Game& game, int k) { return BoardView::pixelRect(game.board.bigRect(k)).center(); }

inline void click(QWidget* widget, QPoint pos) { QTest::mouseClick(widget, Qt::LeftButton, {}, pos); }

// A double-click as the system delivers it: press, release, double-click, release.
inline void doubleClick(QWidget* widget, QPoint pos) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}

// The board after double-clicking each given of an 81-character puzzle, as a user
// enters one; '.' is an empty cell.
inline void enterPuzzle(gw::Game& game, const std::string& puzzle) {
    for (int i = 0; i < 81; ++i) {
        if (puzzle[i] == '.') continue;
        game.doubleClickMark(gw::markOf(gw::cellOfReading(i), puzzle[i] - '0'));
    }
}

// The placed digits in reading order, '.' for an unsolved cell.
inline std::string placedDigits(const gw::Game& game) {
    std::string digits;
    for (int i = 0; i < 81; ++i) {
        const int k = gw::cellAt(i / 9, i % 9);
        digits += game.board.bigVisible(k) ? std::string(game.board.bigText(k)) : std::string(".");
    }
    return digits;
}

// Makes a fresh scratch folder the current directory, where the core writes
// autosave.qzl and postulation.qzl, so that tests run side by side never share one.
class ScratchFolder {
public:
    ScratchFolder() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~ScratchFolder() { QDir::setCurrent(previous_); }
    QString path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// Runs `answer` on the modal dialog of type T as soon as one is up, so that a test can go
// on into code that opens it. Gives up after a few seconds.
template <class T>
void whenModal(std::function<void(T*)> answer) {
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, answer] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

}  // namespace uitest
