// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the window's start-up: a bare Qt window with a one-item menu and a
// client area the size of Gridwinkle's, shown until its first frame is painted.
#include "firstpaint.h"
#include "board/layout.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FirstPaint firstPaint;
    app.installEventFilter(&firstPaint);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.menuBar()->addMenu(QStringLiteral("Game"))->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    auto* client = new QWidget;
    client->setFixedSize(gw::kClientWidth / gw::kTwipsPerPixel, gw::kClientHeight / gw::kTwipsPerPixel);
    window.setCentralWidget(client);
    window.show();
    return app.exec();
}
