// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences, their keys in the user's settings, and their dialog.
#include "ui/preferences.h"

#include "ui/language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace {

// Moves five choices between the user's settings, a Preferences value and the dialog's widgets.
// load and save go through these same keys, so changing one makes the choices users have already
// stored under it unreachable. The dialog works on its own copy: a change in one of its widgets
// runs update, which refills the copy, saves it and then tells listeners through changed.
constexpr auto kConflictsKey = "preferences/showConflicts";
constexpr auto kClockKey = "preferences/clock";
constexpr auto kReopenKey = "preferences/reopenLastBoard";
constexpr auto kColouringKey = "preferences/colouring";
constexpr auto kLanguageKey = "preferences/language";

}  // namespace

// QSettings cannot be copied; this works because the returned temporary is built directly in the
// caller's variable. Qt lets objects for the same names share their values, so a load sees an
// earlier save at once.
QSettings userSettings() { return QSettings(QStringLiteral("Gridwinkle"), QStringLiteral("Gridwinkle")); }

Preferences Preferences::load() {
    const QSettings settings = userSettings();
    Preferences p;
    p.showConflicts = settings.value(kConflictsKey, false).toBool();
    p.clock = settings.value(kClockKey, false).toBool();
    p.reopenLastBoard = settings.value(kReopenKey, false).toBool();
    p.colouring = settings.value(kColouringKey, false).toBool();
    p.language = settings.value(kLanguageKey).toString();
    // A stored name that is neither "en" nor shipped, say of a translation no longer there, falls
    // back to empty, the desktop's language. The settings keep the old name until the next save.
    if (p.language != QLatin1String("en") && !language::shipped().contains(p.language)) p.language.clear();
    return p;
}

void Preferences::save() const {
    QSettings settings = userSettings();
    settings.setValue(kConflictsKey, showConflicts);
    settings.setValue(kClockKey, clock);
    settings.setValue(kReopenKey, reopenLastBoard);
    settings.setValue(kColouringKey, colouring);
    settings.setValue(kLanguageKey, language);
}

PreferencesDialog::PreferencesDialog(const Preferences& preferences, QWidget* parent)
    : QDialog(parent),
      preferences_(preferences),
      conflicts_(new QCheckBox(tr("Show &conflicts"), this)),
      clock_(new QCheckBox(tr("Cl&ock"), this)),
      reopen_(new QCheckBox(tr("&Reopen the last board at start"), this)),
      colouring_(new QCheckBox(tr("Colour ca&ndidates and cells with the right button or Ctrl+click"), this)),
      language_(new QComboBox(this)) {
    setObjectName(QStringLiteral("PreferencesDialog"));
    setWindowTitle(tr("Preferences"));
    conflicts_->setObjectName(QStringLiteral("ShowConflicts"));
    clock_->setObjectName(QStringLiteral("Clock"));
    reopen_->setObjectName(QStringLiteral("ReopenLastBoard"));
    colouring_->setObjectName(QStringLiteral("Colouring"));
    language_->setObjectName(QStringLiteral("Language"));
    conflicts_->setChecked(preferences.showConflicts);
    clock_->setChecked(preferences.clock);
    reopen_->setChecked(preferences.reopenLastBoard);
    colouring_->setChecked(preferences.colouring);

    // Each language in its own words, as someone looking for theirs will read it.
    language_->addItem(tr("The system's language"), QString());
    language_->addItem(QStringLiteral("English"), QStringLiteral("en"));
    for (const QString& name : language::shipped()) {
        const QLocale locale(name);
        QString caption = locale.nativeLanguageName();
        if (name.contains(u'_')) caption += QStringLiteral(" (%1)").arg(locale.nativeTerritoryName());
        // Some languages write their own name in lower case: "français" is listed as "Français".
        // The name can be empty for a locale Qt does not know, hence the test before indexing.
        if (!caption.isEmpty()) caption[0] = caption[0].toUpper();
        language_->addItem(caption, name);
    }
    // findData gives -1 for a language that is not in the list, which becomes entry 0, the
    // system's.
    language_->setCurrentIndex(std::max(0, language_->findData(preferences.language)));

    auto* form = new QFormLayout;
    form->addRow(tr("&Language:"), language_);
    // The command line's language stays for its run; otherwise the choice applies at once.
    auto* note = new QLabel(tr("The language changes at the next start."), this);
    note->setObjectName(QStringLiteral("LanguageNote"));
    note->setWordWrap(true);
    note->setVisible(!language::commandLine().isEmpty());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* box : {conflicts_, clock_, reopen_, colouring_}) layout->addWidget(box);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);

    // Connected only once the widgets hold their values: the first addItem and each
    // setChecked(true) would otherwise run update and save a half-filled dialog.
    for (QCheckBox* box : {conflicts_, clock_, reopen_, colouring_})
        connect(box, &QCheckBox::toggled, this, &PreferencesDialog::update);
    connect(language_, &QComboBox::currentIndexChanged, this, &PreferencesDialog::update);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Hides QWidget::update, so a plain update() on this dialog saves the choices rather than asking
// for a repaint. Saving comes before the signal, so a listener that loads the preferences finds
// the new ones.
void PreferencesDialog::update() {
    preferences_.showConflicts = conflicts_->isChecked();
    preferences_.clock = clock_->isChecked();
    preferences_.reopenLastBoard = reopen_->isChecked();
    preferences_.colouring = colouring_->isChecked();
    preferences_.language = language_->currentData().toString();
    preferences_.save();
    emit changed(preferences_);
}
