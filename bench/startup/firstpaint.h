// SPDX-License-Identifier: GPL-3.0-or-later
// Ends a start-up measurement at the window's first painted frame.
#pragma once

#include <QObject>

// Watches every widget of the application; once the window's first frame is painted it
// writes the moment (steady clock, nanoseconds) on standard output and quits.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool seen_ = false;
};
