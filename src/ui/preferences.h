// SPDX-License-Identifier: GPL-3.0-or-later
// Edit → Preferences: what the user switched on, remembered per user. Every choice is
// off at first, so that a first start is the window as it always was.
#pragma once

#include <QDialog>
#include <QSettings>
#include <QString>

class QCheckBox;
class QComboBox;

// The user's settings, where the window keeps its zoom too.
QSettings userSettings();

struct Preferences {
    bool showConflicts = false;
    bool clock = false;
    bool reopenLastBoard = false;
    // The right button and Ctrl+click colour candidates and cells, and so do their keys.
    bool colouring = false;
    // Empty for the desktop's language, "en" for English, else a shipped translation's
    // name ("de", "pt_BR", …).
    QString language;

    static Preferences load();
    void save() const;
    friend bool operator==(const Preferences&, const Preferences&) = default;
};

// The dialog applies each change at once, through `changed`, and keeps it.
class PreferencesDialog : public QDialog {
    Q_OBJECT

public:
    PreferencesDialog(const Preferences& preferences, QWidget* parent = nullptr);
    const Preferences& preferences() const { return preferences_; }

signals:
    void changed(const Preferences& preferences);

private:
    void update();

    Preferences preferences_;
    QCheckBox* conflicts_;
    QCheckBox* clock_;
    QCheckBox* reopen_;
    QCheckBox* colouring_;
    QComboBox* language_;
};
