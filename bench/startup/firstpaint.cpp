// SPDX-License-Identifier: GPL-3.0-or-later
// The first paint of a start-up measurement: note the moment, then leave once it is drawn.
#include "firstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>

#include <chrono>
#include <cstdio>

bool FirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (!seen_ && event->type() == QEvent::Paint) {
        seen_ = true;
        // A frame is painted widget by widget within one pass of the event loop; the call
        // queued here runs once that pass, and so the whole first frame, is done.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("painted %lld\n",
                            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stdout);
                QCoreApplication::quit();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
