// SPDX-License-Identifier: GPL-3.0-or-later
// The status line under the board: one line of text that never widens the window. A
// sentence longer than the line shows elided, with the whole of it in the tooltip and
// for screen readers.
#pragma once

#include <QLabel>

class StatusLine : public QLabel {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent = nullptr);

    void setWords(const QString& text);
    const QString& words() const { return words_; }
    // Whether the line shows less than the whole text.
    bool elided() const { return shown_ != words_; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    QString words_;
    QString shown_;
};
