// SPDX-License-Identifier: GPL-3.0-or-later
// Gridwinkle's window as the program starts it, shown until its first frame is painted.
#include "firstpaint.h"
#include "ui/mainwindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FirstPaint firstPaint;
    app.installEventFilter(&firstPaint);
    MainWindow window;
    window.show();
    return app.exec();
}
