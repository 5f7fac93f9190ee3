// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the board's view under the menu bar, each command forwarded to the
// core, and a status line saying what the last one did.
#include "ui/mainwindow.h"

#include "ui/boardview.h"
#include "ui/desk.h"
#include "ui/language.h"
#include "ui/picturedialog.h"
#include "ui/printpuzzles.h"
#include "ui/qtplatform.h"
#include "ui/statusline.h"
#include "version.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <future>

namespace {

// The zoom is the one thing the window remembers between runs.
QSettings settings() { return QSettings(QStringLiteral("Gridwinkle"), QStringLiteral("Gridwinkle")); }
// setZoom writes this key and the constructor reads it; renaming it would lose the zoom a user has
// saved.
constexpr auto kZoomKey = "view/zoom";

// Help's Keys message, translated where it is shown.
const char* const kKeysTitle = QT_TRANSLATE_NOOP("MainWindow", "Keys");
//: The keys table: key names as the keyboard shows them; each line is one key or group.
const char* const kKeysText = QT_TRANSLATE_NOOP("MainWindow",
    "Arrow keys: move the focus cell\n"
    "1 to 9 (main row or keypad): click that digit's mark in the focus cell\n"
    "Ctrl+1 to 9: double-click that mark, placing the digit\n"
    "Delete, Backspace: double-click the cell's placed digit, taking it back\n"
    "Alt+1 to 9: highlight that digit; the same key again, Alt+0 or Escape clears\n"
    "Ctrl+H: show the next step; Ctrl+Shift+H: make it\n"
    "Escape while a new puzzle is being made or a step is sought: stop, leaving the board as it is\n"
    "Ctrl++ or Ctrl+=, Ctrl+-, Ctrl+0: zoom in, zoom out, actual size");

}  // namespace

// Without a platform from the caller the window makes and owns a QtPlatform. With one,
// ownPlatform_ stays null, which pasteCommand also reads as a sign to leave the system's clipboard
// alone. The caller's platform is not owned here and must outlive the window.
MainWindow::MainWindow(gw::Platform* platform, QWidget* parent)
    : QMainWindow(parent),
      ownPlatform_(platform ? nullptr : std::make_unique<QtPlatform>(this)),
      game_(platform ? *platform : *ownPlatform_),
      view_(new BoardView(game_, this)),
      statusLine_(new StatusLine(this)) {
    // The platform is made before the view, because the game needs it and the view needs the game,
    // so it learns of the view only now.
    if (ownPlatform_) ownPlatform_->setView(view_);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Gridwinkle 3000", "the window's title"));
    setCentralWidget(view_);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(statusLine_, 1);
    // The window takes the size its layout asks for and cannot be dragged to another, so it
    // follows the view's fixed size whenever the zoom changes.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Escape belongs to the search while a puzzle is being made.
    cancelAction_ = new QAction(this);
    // This action sits on the window and in no menu, so it survives the rebuilding of the menus in
    // retranslate. It starts disabled: two enabled actions sharing Escape would be ambiguous to
    // Qt, and neither would be triggered.
    cancelAction_->setObjectName(QStringLiteral("CancelNewPuzzle"));
    cancelAction_->setShortcut(Qt::Key_Escape);
    cancelAction_->setEnabled(false);
    addAction(cancelAction_);
    connect(cancelAction_, &QAction::triggered, this, &MainWindow::cancelNewPuzzle);
    buildMenus();

    // The gestures follow the same path as the menu commands: the old highlights go first, then
    // the core acts, and showOutcome puts up whatever tints and words it answers with.
    connect(view_, &BoardView::markClicked, this, [this](int m) {
        clearHighlights();
        showOutcome(game_.toggleMark(gw::Index(m)));
    });
    connect(view_, &BoardView::markDoubleClicked, this, [this](int m) {
        clearHighlights();
        showOutcome(game_.placeMark(gw::Index(m)));
    });
    connect(view_, &BoardView::bigDoubleClicked, this, [this](int k) {
        clearHighlights();
        showOutcome(game_.unplaceCell(gw::Index(k)));
    });
    connect(view_, &BoardView::digitHighlightKey, this, &MainWindow::highlightDigit);

    setAcceptDrops(true);
    // When nothing has been saved yet the zoom is 100. The view is set directly, not through
    // setZoom, so that starting the window neither writes the setting nor puts a zoom message in
    // the status line.
    view_->setZoom(settings().value(kZoomKey, 100).toInt());
    view_->setFocus();
    // showOutcome would not do here, since it calls desk_, which is made on the next line.
    showState();
    // Made last because its constructor uses the view, the game and the status bar, and looks for
    // the Edit and View menus by name. The window is its parent and deletes it.
    desk_ = new Desk(*this);
}

// A std::thread that is still joinable when destroyed ends the program, and the maker's thread
// posts to this window. So the search is told to stop and waited for. newPuzzleMade will not run
// any more, which leaves the busy cursor to be restored here.
MainWindow::~MainWindow() {
    if (!makingPuzzle()) return;
    cancelMaking_->store(true);
    maker_.join();
    QApplication::restoreOverrideCursor();
}

// Builds the menus again in the installed language. It must not run from inside one of the menus'
// own actions, because it deletes them; Desk::showPreferences puts it off through the event loop
// for that reason.
void MainWindow::retranslate() {
    setWindowTitle(tr("Gridwinkle 3000", "the window's title"));
    // Only the menu bar's direct children are collected. Submenus such as New Puzzle belong to
    // their parent menu and go with it; listing them too would delete them twice.
    const QList<QMenu*> old = menuBar()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    menuBar()->clear();
    qDeleteAll(old);
    // This also points undoAction_, newPuzzleMenu_ and clearHighlightAction_ at the new objects.
    // Until then they refer to deleted ones, so nothing may use them between the deletion and this
    // call.
    buildMenus();
    desk_->addMenuItems();
    // While a puzzle is being made its menu stays off and Escape stays with the search.
    newPuzzleMenu_->setEnabled(!makingPuzzle());
    // The rebuilt action has Escape among its shortcuts again, while cancelAction_ is still
    // enabled with the same key.
    if (makingPuzzle()) clearHighlightAction_->setShortcuts({Qt::ALT | Qt::Key_0});
    // Sets the new Undo item to match the game, as a fresh action starts out enabled.
    showState();
}

void MainWindow::buildMenus() {
    buildGameMenu(menuBar()->addMenu(tr("Game", "menu")));
    buildEditMenu(menuBar()->addMenu(tr("&Edit")));
    buildPuzzleMenu(menuBar()->addMenu(tr("&Puzzle")));
    buildViewMenu(menuBar()->addMenu(tr("&View")));
    buildHelpMenu(menuBar()->addMenu(tr("&Help")));
}

// The Game menu as it has always been: its items, captions, shortcuts and order are fixed
// (another language translates the captions and keeps the shortcuts).
void MainWindow::buildGameMenu(QMenu* menu) {
    // Menu and items carry the names the program knows them by, so they can be found.
    menu->setObjectName(QStringLiteral("GameMenu"));
    // Kept in a member because showState switches the item on and off after each answer of the
    // core.
    undoAction_ = addCommand(menu, "UndoMenu", tr("&Undo"), Qt::CTRL | Qt::Key_Z,
                             [this] { return game_.undoCommand(); });
    addCommand(menu, "ResetMenu", tr("&Reset", "start a new board"), {}, [this] { return game_.resetCommand(); });
    addCommand(menu, "ThinkMenu", tr("&Think", "let the program apply logic to the board"), {}, [this] { return game_.thinkCommand(); });
    addCommand(menu, "OpenMenu", tr("&Open"), Qt::CTRL | Qt::Key_O, [this] { return game_.openCommand(); });
    addCommand(menu, "SaveMenu", tr("&Save"), Qt::CTRL | Qt::Key_S, [this] { return game_.saveCommand(); });
    addCommand(menu, "PrintMenu", tr("Print", "menu item without access key"), {}, [this] { return game_.printCommand(); });
    addCommand(menu, "ExitMenu", tr("E&xit"), Qt::CTRL | Qt::Key_X, [this] { return game_.exitCommand(); });
}

// The board to and from the clipboard, and out to an image or document file.
void MainWindow::buildEditMenu(QMenu* menu) {
    menu->setObjectName(QStringLiteral("EditMenu"));
    addCommand(menu, "CopyMenu", tr("&Copy"), Qt::CTRL | Qt::Key_C, [this] { return game_.copyCommand(); });
    // Goes through the window's own pasteCommand, which first looks for a picture on the
    // clipboard.
    addCommand(menu, "PasteMenu", tr("&Paste"), Qt::CTRL | Qt::Key_V, [this] { return pasteCommand(); });
    addCommand(menu, "ExportMenu", tr("&Export..."), {}, [this] { return game_.exportCommand(); });
}

void MainWindow::buildPuzzleMenu(QMenu* menu) {
    menu->setObjectName(QStringLiteral("PuzzleMenu"));
    newPuzzleMenu_ = menu->addMenu(tr("&New Puzzle"));
    newPuzzleMenu_->setObjectName(QStringLiteral("NewPuzzleMenu"));
    // The difficulties are added as view commands because newPuzzle returns before there is an
    // outcome to show. The board and its highlights stay as they are until newPuzzleMade.
    addViewCommand(newPuzzleMenu_, "NewEasyMenu", tr("&Easy"), {}, [this] { newPuzzle(gw::Difficulty::Easy); });
    addViewCommand(newPuzzleMenu_, "NewMediumMenu", tr("&Medium"), {}, [this] { newPuzzle(gw::Difficulty::Medium); });
    addViewCommand(newPuzzleMenu_, "NewHardMenu", tr("&Hard"), {}, [this] { newPuzzle(gw::Difficulty::Hard); });
    addViewCommand(newPuzzleMenu_, "NewExpertMenu", tr("E&xpert"), {}, [this] { newPuzzle(gw::Difficulty::Expert); });
    addViewCommand(newPuzzleMenu_, "NewExtremeMenu", tr("Ex&treme"), {}, [this] { newPuzzle(gw::Difficulty::Extreme); });
    addCommand(menu, "RateMenu", tr("&Rate"), {}, [this] { return gw::rateCommand(game_); });
    // Choosing a file can still be cancelled, so the highlights are not cleared here but in
    // readPicture, once a picture is really being read. A chooser set in pictureChooser_ takes the
    // place of the file dialog; an empty path means none was chosen.
    addViewCommand(menu, "ReadPictureMenu", tr("Read P&icture..."), {}, [this] {
        if (makingPuzzle() || advising_) return;
        const QString path = pictureChooser_
                                 ? pictureChooser_()
                                 : QFileDialog::getOpenFileName(this, tr("Read Picture"), QString(), picturereading::fileFilter());
        if (!path.isEmpty()) readPictureFile(path);
    });
    addViewCommand(menu, "PrintPuzzlesMenu", tr("Print &Puzzles..."), {}, [this] {
        if (!makingPuzzle() && !advising_) printPuzzles(*this);
    });
}

void MainWindow::buildViewMenu(QMenu* menu) {
    menu->setObjectName(QStringLiteral("ViewMenu"));
    // Plus needs Shift on many keyboards, so Ctrl with the equals key zooms in too.
    addViewCommand(menu, "ZoomInMenu", tr("Zoom &In"), {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal},
                   [this] { zoomBy(+1); });
    addViewCommand(menu, "ZoomOutMenu", tr("Zoom &Out"), {Qt::CTRL | Qt::Key_Minus}, [this] { zoomBy(-1); });
    addViewCommand(menu, "ActualSizeMenu", tr("&Actual Size"), {Qt::CTRL | Qt::Key_0}, [this] { setZoom(100); });
    menu->addSeparator();
    QMenu* digits = menu->addMenu(tr("&Highlight Digit"));
    digits->setObjectName(QStringLiteral("HighlightMenu"));
    // Qt's digit keys have consecutive codes, so Key_0 + d is the key of digit d: for d = 5,
    // Alt+5. The lambda copies d, as the loop variable is gone by the time the item is used.
    for (int d = 1; d <= 9; ++d)
        addViewCommand(digits, qPrintable(QStringLiteral("Highlight%1Menu").arg(d)), QStringLiteral("&%1").arg(d),
                       {Qt::ALT | Qt::Key(Qt::Key_0 + d)}, [this, d] { highlightDigit(d); });
    digits->addSeparator();
    // Escape is lent to cancelAction_ while a search runs, by setting this action's shortcuts to
    // Alt+0 alone and putting both back afterwards. Any change to this list has to be made in
    // waitBeside, newPuzzle and newPuzzleMade as well.
    clearHighlightAction_ = addViewCommand(digits, "ClearHighlightMenu", tr("&Clear Highlight"), {Qt::ALT | Qt::Key_0, Qt::Key_Escape},
                   [this] { highlightDigit(0); });
}

void MainWindow::buildHelpMenu(QMenu* menu) {
    menu->setObjectName(QStringLiteral("HelpMenu"));
    // The assistant's commands read the board and change nothing; what they find stays
    // highlighted until the next gesture or command.
    addViewCommand(menu, "HintMenu", tr("&Hint", "show the next logical step"), {Qt::CTRL | Qt::Key_H}, [this] { advise(false); });
    addViewCommand(menu, "ApplyHintMenu", tr("&Apply Hint", "make the next logical step on the board"),
                   {Qt::CTRL | Qt::SHIFT | Qt::Key_H}, [this] { advise(true); });
    addCommand(menu, "CheckMenu", tr("&Check", "look for mistakes on the board"), {}, [this] { return game_.checkCommand(); });
    menu->addSeparator();
    addViewCommand(menu, "KeysMenu", tr("&Keys"), {}, [this] {
        // The table is said in the window's language like any message the core tells.
        game_.platform().tell(tr(kKeysTitle).toStdString(),
                              gw::Words{gw::Sentence{"", "%1\n%2"}, {gw::Words{gw::Sentence{"MainWindow", kKeysText}, {}}, Desk::keysWords()}});
    });
    menu->addSeparator();
    addViewCommand(menu, "AboutMenu", tr("&About Gridwinkle"), {}, [this] { showAbout(); });
    addViewCommand(menu, "AboutQtMenu", tr("About &Qt"), {}, [this] { QApplication::aboutQt(); });
}

void MainWindow::showAbout() {
    QMessageBox::about(this, tr("About Gridwinkle"),
                       tr("<h3>Gridwinkle %1</h3>"
                          "<p>Keeps the candidate marks of 9×9 number-placement puzzles and places "
                          "digits by logic.</p>"
                          "<p>Licensed under the GNU General Public License, version 3 or later "
                          "(GPL-3.0-or-later).</p>")
                           .arg(QString::fromUtf8(gw::kVersion.data(), qsizetype(gw::kVersion.size()))));
}

// Qt writes paths with forward slashes; the core is given the platform's own separators, in UTF-8.
void MainWindow::openFile(const QString& path) {
    clearHighlights();
    showOutcome(game_.openFile(QDir::toNativeSeparators(path).toStdString()));
}

// For commands that the core answers with an outcome. The highlights are cleared before the
// command runs, since its outcome may carry new tints that a later clearing would wipe out.
QAction* MainWindow::addCommand(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                                std::function<gw::Outcome()> command) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [this, command = std::move(command)] {
        clearHighlights();
        showOutcome(command());
    });
    return action;
}

// A command that changes only what the window shows, not the board: the highlights stay.
QAction* MainWindow::addViewCommand(QMenu* menu, const char* name, const QString& caption,
                                    const QList<QKeySequence>& shortcuts, std::function<void()> command) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(shortcuts);
    connect(action, &QAction::triggered, this, std::move(command));
    return action;
}

void MainWindow::setStatus(const QString& text) { statusLine_->setWords(text); }

QString MainWindow::status() const { return statusLine_->words(); }

// Every answer of the core ends here. An outcome without words leaves the status line as it is,
// which pasteCommand relies on. The desk comes last: it may add the solving time to the words just
// set, and it has to see the board as the command left it.
void MainWindow::showOutcome(const gw::Outcome& outcome) {
    for (const gw::Tinted& cell : outcome.cells) view_->tintCell(cell.index, cell.tint);
    for (const gw::Tinted& mark : outcome.marks) view_->tintMark(mark.index, mark.tint);
    if (!outcome.units.empty() || !outcome.links.empty()) view_->drawPattern(outcome.units, outcome.links);
    if (!outcome.words.empty()) setStatus(language::words(outcome.words));
    showState();
    desk_->boardShown();
}

// Brings the Undo item, the picture and assistive technology into step with the game. It does not
// touch the status line or the desk, so it can run before the desk exists.
void MainWindow::showState() {
    undoAction_->setEnabled(game_.undoEnabled);
    view_->update();
    view_->announceChanges();
}

void MainWindow::setZoom(int percent) {
    view_->setZoom(percent);
    // Saves the zoom the view reports after the change rather than the number asked for.
    settings().setValue(kZoomKey, view_->zoom());
    // The last percent sign has no digit after it, so arg() leaves it alone: 150 gives "Zoom 150
    // %".
    setStatus(tr("Zoom %1 %").arg(percent));
}

// Moves along the list of zoom steps and stops at its ends. From 150, at place 2, one step up is
// place 3, which is 200; from 300, at place 5, one step up would be place 6 and is held at 5.
void MainWindow::zoomBy(int steps) {
    const auto& zooms = BoardView::kZoomSteps;
    const auto at = std::find(zooms.begin(), zooms.end(), view_->zoom()) - zooms.begin();
    setZoom(zooms[std::clamp<std::ptrdiff_t>(at + steps, 0, std::ssize(zooms) - 1)]);
}

void MainWindow::highlightDigit(int digit) {
    if (game_.overlay.label1Visible) return;  // no command reaches the board while Think runs
    // Has to be worked out before clearHighlights, which sets highlightedDigit_ to 0. Pressing
    // Alt+5 once stores 5; pressing it again finds 5, asks the core for digit 0, which clears, and
    // leaves 0 stored, so a third press highlights 5 once more.
    const bool again = digit == highlightedDigit_;
    clearHighlights();
    const gw::Outcome outcome = game_.highlightDigit(again ? 0 : digit);
    if (digit >= 1 && digit <= 9 && !again) highlightedDigit_ = digit;
    showOutcome(outcome);
}

// Starts the search on its own thread and returns at once, so the window stays usable. The result
// comes back through newPuzzleMade, which undoes the changes made here to the menu, the shortcuts
// and the cursor.
void MainWindow::newPuzzle(gw::Difficulty difficulty) {
    // Assigning to a std::thread that is still joinable would end the program, so a second search
    // cannot start before newPuzzleMade has joined the first.
    if (makingPuzzle()) return;
    // Each search gets a flag of its own, shared with its thread, so that it starts out not
    // cancelled and lives as long as either side needs it.
    cancelMaking_ = std::make_shared<std::atomic<bool>>(false);
    newPuzzleMenu_->setEnabled(false);
    // Escape is taken from Clear Highlight before the cancelling action is enabled, so the two
    // never hold it at once.
    clearHighlightAction_->setShortcuts({Qt::ALT | Qt::Key_0});
    cancelAction_->setEnabled(true);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    setStatus(tr("Making a new puzzle; Escape cancels"));
    // The maker sees only its own flag and hands its puzzle back through the event loop;
    // the window waits for it before it goes, so the handing back always finds it.
    maker_ = std::thread([this, difficulty, maker = puzzleMaker_, cancel = cancelMaking_] {
        // Runs on the maker's thread, which must not touch the window's widgets. The queued call
        // hands the puzzle to newPuzzleMade on the window's own thread.
        std::optional<gw::NewPuzzle> made = maker(difficulty, cancel.get());
        QMetaObject::invokeMethod(
            this, [this, made = std::move(made)] { newPuzzleMade(made); }, Qt::QueuedConnection);
    });
}

// The next step is found on a copy of the board beside the event loop. Most take a few
// milliseconds and are shown at once; a longer search shows the busy cursor, keeps the
// board and the menus still, and stops on Escape, changing nothing.
void MainWindow::advise(bool apply) {
    // The wait below runs an event loop, so other events can arrive in the middle of it; this test
    // keeps a second search from starting inside the first.
    if (game_.overlay.label1Visible || makingPuzzle() || advising_) return;
    clearHighlights();
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    // The worker has its own copy of the board and shares the flag by pointer, so it does not
    // depend on the window's board while it searches.
    auto found = std::async(std::launch::async, [board = game_.board, cancel] { return gw::ladder::advise(board, cancel.get()); });
    waitBeside([&](std::chrono::milliseconds d) { return found.wait_for(d) == std::future_status::ready; }, cancel,
               tr("Looking for the next step; Escape cancels"));
    const std::optional<gw::ladder::Advice> advice = found.get();
    // The flag is looked at even when advice was found, since Escape may have come just as the
    // search ended.
    if (!advice || cancel->load()) return setStatus(tr("Hint cancelled"));
    showOutcome(apply ? game_.applyAdvice(*advice) : game_.showAdvice(*advice));
}

// Waits for a worker while the window goes on handling events, and returns only when ready says
// the work is done. Cancelling just sets the flag: the loop still runs until the worker has
// returned, so the caller can fetch the result without blocking.
void MainWindow::waitBeside(const std::function<bool(std::chrono::milliseconds)>& ready,
                            const std::shared_ptr<std::atomic<bool>>& cancel, const QString& status) {
    // Blocks for up to 150 ms. Work that ends in that time changes neither the cursor nor the
    // menus, so nothing flickers.
    if (ready(std::chrono::milliseconds(150))) return;
    // While this is set, cancelNewPuzzle sends Escape to this flag, and advise, readPicture and
    // the picture and printing items refuse to start.
    advising_ = cancel;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    view_->setEnabled(false);
    menuBar()->setEnabled(false);
    setAcceptDrops(false);
    clearHighlightAction_->setShortcuts({Qt::ALT | Qt::Key_0});
    cancelAction_->setEnabled(true);
    setStatus(status);
    QEventLoop wait;
    QTimer poll;
    // The lambda refers to this function's own variables; that holds because the timer and the
    // loop end with the function.
    connect(&poll, &QTimer::timeout, &wait, [&] {
        if (ready(std::chrono::milliseconds(0))) wait.quit();
    });
    // The work is looked at every 15 ms, so its end is noticed after about that time at the
    // latest.
    poll.start(15);
    wait.exec();
    // Undoes the steps above, again so that Escape has one owner at a time: the cancelling action
    // lets go of it before Clear Highlight takes it back.
    cancelAction_->setEnabled(false);
    clearHighlightAction_->setShortcuts({Qt::ALT | Qt::Key_0, Qt::Key_Escape});
    setAcceptDrops(true);
    menuBar()->setEnabled(true);
    view_->setEnabled(true);
    // A disabled widget loses the keyboard focus, so it is given back for the arrow and digit
    // keys.
    view_->setFocus();
    QApplication::restoreOverrideCursor();
    advising_.reset();
}

gw::Outcome MainWindow::pasteCommand() {
    // An image on the system's clipboard with no text beside it is a picture to read;
    // text is pasted as it always was.
    const QMimeData* mime = ownPlatform_ ? QGuiApplication::clipboard()->mimeData() : nullptr;
    // Programs often put a picture beside copied text, so the picture is read only when there is
    // no text.
    if (mime && mime->hasImage() && !mime->hasText() && !makingPuzzle() && !advising_) {
        readPictureImage(qvariant_cast<QImage>(mime->imageData()));
        // The reading has already shown its own outcome by now. Empty words keep addCommand's
        // showOutcome from overwriting what it said in the status line.
        return {};
    }
    return game_.pasteCommand();
}

void MainWindow::readPictureFile(const QString& path) {
#if GW_HAVE_PICTURES
    // The path is copied into the lambda because the reading runs on another thread.
    readPicture([path] { return picturereading::readFile(path); }, QDir::toNativeSeparators(path));
#else
    Q_UNUSED(path);
    pictureUnavailable();
#endif
}

void MainWindow::readPictureImage(const QImage& image) {
#if GW_HAVE_PICTURES
    const QString name = tr("the picture");
    readPicture([image, name] { return picturereading::readImage(image, name); }, name);
#else
    Q_UNUSED(image);
    pictureUnavailable();
#endif
}

void MainWindow::pictureUnavailable() {
    game_.platform().tell("Gridwinkle", {GW_WORDS("Picture", "This build of Gridwinkle cannot read pictures."), {}});
}

#if GW_HAVE_PICTURES

// Reads on a worker thread, then lets the user confirm or correct the digits before anything
// reaches the board. Up to the accepted dialog each way out leaves the board unchanged.
void MainWindow::readPicture(std::function<gw::PictureResult()> read, const QString& name) {
    if (game_.overlay.label1Visible || makingPuzzle() || advising_) return;
    clearHighlights();
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    auto reader = std::async(std::launch::async, std::move(read));
    waitBeside([&](std::chrono::milliseconds d) { return reader.wait_for(d) == std::future_status::ready; }, cancel,
               tr("Reading the picture; Escape cancels"));
    const gw::PictureResult result = reader.get();
    // The reader is not given the flag, so Escape takes effect once the reading has ended: its
    // result, good or bad, is dropped without a message box.
    if (cancel->load()) return setStatus(tr("Reading the picture cancelled"));
    if (!result.reading) {
        game_.platform().tell("Gridwinkle", picturereading::refusal(result.error, name));
        return setStatus(tr("No puzzle read from the picture"));
    }
    const gw::PictureReading& reading = *result.reading;
    std::vector<int> unsure;
    for (const gw::UnsureCell& cell : reading.unsure) unsure.push_back(cell.cell);
    // This QImage does not copy the pixels but points into result, which therefore has to outlive
    // the dialog. The row length is given because the rows are packed at one byte per pixel, while
    // QImage would otherwise expect each row to fill a multiple of four bytes.
    const QImage straightened(reading.straightened.data(), gw::kStraightenedSide, gw::kStraightenedSide,
                              gw::kStraightenedSide, QImage::Format_Grayscale8);
    PictureDialog confirm(reading.puzzle, unsure, straightened, this, reading.otherGrids);
    if (confirm.exec() != QDialog::Accepted) return setStatus(tr("Reading the picture cancelled"));
    showOutcome(gw::readPictureCommand(game_, confirm.puzzle(), confirm.givensRead(), confirm.corrected()));
}
#endif

// Takes one local file or an image; several files at once, or a link to the web without an image,
// are not accepted by this test.
void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* mime = event->mimeData();
    const bool file = mime->hasUrls() && mime->urls().size() == 1 && mime->urls().front().isLocalFile();
    if (file || mime->hasImage()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QMimeData* mime = event->mimeData();
    event->acceptProposedAction();
    // Reading waits for the drop to end, so that the dragging program is not held.
    if (mime->hasUrls() && !mime->urls().isEmpty() && mime->urls().front().isLocalFile()) {
        // The path, like the image below, is copied out now, because the event and its data are
        // gone when the timer fires.
        const QString path = mime->urls().front().toLocalFile();
        QTimer::singleShot(0, this, [this, path] { readPictureFile(path); });
    } else if (mime->hasImage()) {
        const QImage image = qvariant_cast<QImage>(mime->imageData());
        QTimer::singleShot(0, this, [this, image] { readPictureImage(image); });
    }
}

// Escape arrives here for both kinds of work. It only raises the flag: for a new puzzle the menu
// stays off and the busy cursor stays on until the search has returned and newPuzzleMade has run.
void MainWindow::cancelNewPuzzle() {
    if (advising_) {
        advising_->store(true);
        return;
    }
    if (!makingPuzzle()) return;
    cancelMaking_->store(true);
    setStatus(tr("New puzzle cancelled"));
}

void MainWindow::newPuzzleMade(std::optional<gw::NewPuzzle> made) {
    // Handing over the puzzle was the last thing the thread did, so this join is short. It also
    // leaves maker_ free for the next search.
    if (maker_.joinable()) maker_.join();
    // The cursor, menu and shortcuts are restored before the test below, so a cancelled or failed
    // search leaves the window usable too.
    QApplication::restoreOverrideCursor();
    newPuzzleMenu_->setEnabled(true);
    cancelAction_->setEnabled(false);
    clearHighlightAction_->setShortcuts({Qt::ALT | Qt::Key_0, Qt::Key_Escape});
    // A cancelled search may still have found its puzzle just then: Escape wins.
    if (!made || cancelMaking_->load()) return setStatus(tr("New puzzle cancelled"));
    clearHighlights();
    showOutcome(gw::newPuzzleCommand(game_, *made));
}

// Forgets the highlighted digit together with the tints. If it were kept, the next press of that
// digit's key would count as a repeat and clear instead of highlighting.
void MainWindow::clearHighlights() {
    highlightedDigit_ = 0;
    view_->clearTints();
}
