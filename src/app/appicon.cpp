// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's icon: a board of three by three boxes, pencil marks in three of
// them and one placed digit, on the 128-unit grid of the scalable icon.
#include "app/appicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace gw {

namespace {

QPixmap drawn(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 128.0, size / 128.0);
    const QColor navy(0x00, 0x00, 0x80);
    p.setPen(QPen(navy, 6));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(8, 8, 112, 112), 10, 10);
    p.setPen(QPen(navy, 4));
    for (const double at : {45.3, 82.7}) {
        p.drawLine(QLineF(at, 10, at, 118));
        p.drawLine(QLineF(10, at, 118, at));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x80, 0x80, 0x80));
    static constexpr int kMarks[][2] = {{18, 18}, {35, 18}, {18, 27}, {27, 36}, {36, 36},  {92, 92}, {101, 92},
                                        {110, 92}, {101, 101}, {92, 110}, {55, 92}, {73, 101}, {64, 110}};
    for (const auto& m : kMarks) p.drawEllipse(QPointF(m[0], m[1]), 4, 4);
    QPainterPath one;
    one.moveTo(58, 56);
    one.lineTo(66, 52);
    one.lineTo(66, 76);
    one.moveTo(58, 76);
    one.lineTo(74, 76);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(one);
    return pixmap;
}

}  // namespace

QIcon drawnIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(drawn(size));
    return icon;
}

}  // namespace gw
