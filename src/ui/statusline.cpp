// SPDX-License-Identifier: GPL-3.0-or-later
// The status line: the text elided to the width the window gives it.
#include "ui/statusline.h"

#include <QResizeEvent>

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("StatusLine"));
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void StatusLine::setWords(const QString& text) {
    words_ = text;
    setAccessibleName(text);
    fit();
}

// As tall as one line, and as narrow as nothing: the board decides the window's width.
QSize StatusLine::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }
QSize StatusLine::sizeHint() const { return {0, fontMetrics().height() + 2 * margin()}; }

void StatusLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fit();
}

void StatusLine::fit() {
    const int room = contentsRect().width() - 2 * margin();
    shown_ = room > 0 ? fontMetrics().elidedText(words_, Qt::ElideRight, room) : words_;
    setText(shown_);
    setToolTip(shown_ != words_ ? words_ : QString());
}
