// SPDX-License-Identifier: GPL-3.0-or-later
// Preferences, colours, the clock and the kept board beside the window.
#include "ui/desk.h"

#include "snapshot/bytesource.h"
#include "snapshot/files.h"
#include "snapshot/snapshot.h"
#include "ui/boardview.h"
#include "ui/language.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>

namespace {

//: Help → Keys, after the table of keys: the keys that colour, with colouring switched on.
const char* const kColourKeysText = QT_TRANSLATE_NOOP("MainWindow",
    "With colouring on in Preferences:\n"
    "Ctrl+Alt+1 to 9: the next colour for that candidate of the focus cell\n"
    "Ctrl+Alt+0: the next colour for the focus cell\n"
    "Right button or Ctrl+click: the next colour for a candidate; with Shift, for its cell");

// The file name inside the folder that keptBoardPath finds. A file that cannot be read keeps this
// name with ".damaged" added.
constexpr auto kKeptBoardName = "lastboard.gwk";
// A kept board is a snapshot and three short lines.
constexpr std::size_t kKeptBoardLimit = gw::kSnapshotLimit + 4096;

// The clock's text comes as UTF-8 in a std::string, and Qt's labels and sentences take QString.
QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

// The desk is a child of the window, so Qt deletes it with the window, and window_ stays valid for
// as long as its slots can be called. The board number is noted here so that the first boardShown
// does not take the board already there for a new one.
Desk::Desk(MainWindow& window)
    : QObject(&window),
      window_(window),
      preferences_(Preferences::load()),
      boardNumber_(window.game().boardNumber()),
      clockLabel_(new QLabel(&window)),
      tick_(new QTimer(this)) {
    // The timer is shared with the lambda, so it lives as long as now_ does. Both must be in place
    // before applyPreferences below, because showing the clock calls now_, and an empty
    // std::function throws when called.
    auto monotonic = std::make_shared<QElapsedTimer>();
    monotonic->start();
    now_ = [monotonic] { return gw::Millis(monotonic->elapsed()); };
    clock_.restart(now_());

    addMenuItems();

    clockLabel_->setObjectName(QStringLiteral("ClockLabel"));
    window.statusBar()->addPermanentWidget(clockLabel_);
    tick_->setInterval(1000);
    connect(tick_, &QTimer::timeout, this, &Desk::showClock);

    BoardView* view = window.boardView();
    // The view keeps a pointer to colours_, not a copy. Cycling or clearing a colour therefore
    // needs only an update() of the view, and the desk must change this one object rather than
    // hand over another.
    view->setUserColours(&colours_);
    connect(view, &BoardView::markColourAsked, this, &Desk::cycleMarkColour);
    connect(view, &BoardView::cellColourAsked, this, &Desk::cycleCellColour);
    window.installEventFilter(this);
    // Exit, closing the window, and the session's end all pass here.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Desk::keepBoard);
    // The session's end can be followed by aboutToQuit, so keepBoard may run twice; the second run
    // just writes the file again.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &Desk::keepBoard);
    applyPreferences(preferences_);
}

// Two clocks need not count from the same moment, so a time taken from the old one means nothing
// to the new one. The play clock starts again from the new clock's present reading.
void Desk::setNow(Now now) {
    now_ = std::move(now);
    clock_.restart(now_());
    showClock();
}

// Runs once from the constructor and again on each change in the dialog. The timer ticks only
// while the clock is shown, but the time itself is worked out from now_, so hiding the clock loses
// none of it.
void Desk::applyPreferences(const Preferences& preferences) {
    preferences_ = preferences;
    BoardView* view = window_.boardView();
    view->setShowConflicts(preferences.showConflicts);
    view->setColouring(preferences.colouring);
    clockLabel_->setVisible(preferences.clock);
    if (preferences.clock)
        tick_->start();
    else
        tick_->stop();
    // Shows the time at once; the timer's first tick comes only a second after its start.
    showClock();
}

void Desk::showPreferences() {
    PreferencesDialog dialog(preferences_, &window_);
    // Changes are applied while the dialog is still open, so preferences_ is already up to date
    // when exec returns, however the dialog was closed.
    connect(&dialog, &PreferencesDialog::changed, this, &Desk::applyPreferences);
    dialog.exec();
    // Another language is put in once the dialog is closed, and the menus are made again
    // in it once the menu item that opened the dialog has returned.
    const QString language = language::chooseFor(preferences_.language);
    // A language given on the command line wins over the chosen one, so a changed choice can still
    // lead to the language already installed; then there is nothing to build again.
    if (language == language::current()) return;
    language::install(language);
    QTimer::singleShot(0, &window_, [this] { window_.retranslate(); });
}

// The menus are found by object name, since the captions change with the language.
// MainWindow::retranslate deletes the old menus, with these items in them, before it calls this
// again, so no item appears twice.
void Desk::addMenuItems() {
    if (auto* edit = window_.findChild<QMenu*>(QStringLiteral("EditMenu"))) {
        edit->addSeparator();
        QAction* action = edit->addAction(tr("P&references..."), this, &Desk::showPreferences);
        action->setObjectName(QStringLiteral("PreferencesMenu"));
        action->setShortcuts(QKeySequence::Preferences);
        action->setMenuRole(QAction::PreferencesRole);
    }
    if (auto* view = window_.findChild<QMenu*>(QStringLiteral("ViewMenu"))) {
        view->addSeparator();
        QAction* action = view->addAction(tr("Clear Colo&urs"), this, &Desk::clearColours);
        action->setObjectName(QStringLiteral("ClearColoursMenu"));
    }
}

void Desk::cycleMarkColour(int m) {
    colours_.cycleMark(m);
    window_.boardView()->update();
}

void Desk::cycleCellColour(int k) {
    colours_.cycleCell(k);
    window_.boardView()->update();
}

void Desk::clearColours() {
    colours_.clear();
    window_.boardView()->update();
}

QString Desk::clockShown() const { return text(gw::clockText(elapsed())); }

void Desk::showClock() {
    if (preferences_.clock) clockLabel_->setText(clockShown());
}

// The colours and the time belong to one board. Clearing finishedTold_ lets the new board be
// announced when it is finished in its turn.
void Desk::newBoard() {
    boardNumber_ = window_.game().boardNumber();
    clearColours();
    clock_.restart(now_());
    finishedTold_ = false;
    showClock();
}

void Desk::boardShown() {
    // Must come before the finished test: otherwise finishedTold_, still set from the board
    // before, would keep a new board from being told.
    if (window_.game().boardNumber() != boardNumber_) newBoard();
    if (finishedTold_ || !gw::finishedRight(window_.game().board)) return;
    finishedTold_ = true;
    clock_.stop(now_());
    showClock();
    if (!preferences_.clock) return;
    const QString finished = tr("Solved in %1").arg(clockShown());
    // The words of the move that finished the board stay in front: "A" in the status line becomes
    // "A; Solved in" and the time. MainWindow::showOutcome has to set its own words before it
    // calls boardShown.
    const QString said = window_.status();
    window_.setStatus(said.isEmpty() ? finished
                                     : QCoreApplication::translate("Status", "%1; %2",
                                                                   "two sentences told one after the other in the status line")
                                           .arg(said, finished));
}

// Tells the play clock whether the window is in use, that is, active and not minimized. The event
// is only watched: it goes on to the window as usual.
bool Desk::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && (event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowStateChange)) {
        clock_.setActive(window_.isActiveWindow() && !window_.isMinimized(), now_());
        showClock();
    }
    return QObject::eventFilter(watched, event);
}

QString Desk::keptBoardPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath(QLatin1String(kKeptBoardName));
}

bool Desk::keepBoard() {
    if (!preferences_.reopenLastBoard) return false;
    const QString path = keptBoardPath();
    // On a first run the folder may not exist yet; mkpath also succeeds when it is already there.
    if (!QDir().mkpath(QFileInfo(path).path())) return false;
    const gw::Words error =
        gw::replaceFile(QDir::toNativeSeparators(path).toStdString(), gw::encodeKeptBoard(window_.game().board, colours_, elapsed()));
    if (!error.empty()) qWarning("%s", error.english().c_str());
    return error.empty();
}

// The file is decoded into local values, and the board, colours and clock are touched only once
// all of it has been read without error.
void Desk::reopenKeptBoard() {
    if (!preferences_.reopenLastBoard) return;
    const QString path = keptBoardPath();
    if (!QFileInfo::exists(path)) return;
    std::string bytes;
    bool whole = false;
    gw::BoardState board;
    gw::UserColours colours;
    gw::Millis clock = 0;
    gw::Words error = gw::readFilePrefix(QDir::toNativeSeparators(path).toStdString(), kKeptBoardLimit, bytes, whole);
    if (error.empty() && !whole) error = {GW_WORDS("Message", "the kept board is damaged: %1"), {gw::Words(GW_WORDS("Message", "it is too long"))}};
    if (error.empty()) error = gw::decodeKeptBoard(bytes, board, colours, clock);
    if (!error.empty()) {
        // Set aside rather than lost: the next exit writes a new one in its place.
        const QString aside = path + QStringLiteral(".damaged");
        // QFile::rename does not overwrite, so an older file set aside earlier has to go first.
        QFile::remove(aside);
        QFile::rename(path, aside);
        window_.setStatus(tr("The board of the last run could not be read (%1); it is set aside as %2")
                              .arg(language::words(error), QFileInfo(aside).fileName()));
        return;
    }
    window_.game().board.restore(board);
    colours_ = colours;
    clock_.restart(now_(), clock);
    // A board kept after it was finished comes back as already told, with its clock stopped at the
    // kept time, so the next command does not announce it again.
    finishedTold_ = gw::finishedRight(window_.game().board);
    if (finishedTold_) clock_.stop(now_());
    window_.boardView()->update();
    window_.boardView()->announceChanges();
    showClock();
    window_.setStatus(tr("The board of the last run is back"));
}

gw::Words Desk::keysWords() { return {gw::Sentence{"MainWindow", kColourKeysText, nullptr}, {}}; }
