// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit and Help menus in the window, the clipboard and image files as Qt serves them,
// and a file opened from the command line.
#include "game/game.h"
#include "support/scriptedplatform.h"
#include "formats/puzzle.h"
#include "formats/puzzlewriter.h"
#include "ui/boardimage.h"
#include "ui/boardink.h"
#include "ui/boardview.h"
#include "ui/mainwindow.h"
#include "ui/qtplatform.h"
#include "uitest.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// Top95's first: no open cell is left with one candidate, which a pencil-mark grid could
// not tell from a placed digit.
const std::string kPuzzle = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

// Gives an empty array for a file that cannot be opened, so a missing export fails at the caller's
// first look at the bytes.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Pixels of a colour in an area of an image.
int pixelsOf(const QImage& image, const QRect& area, QColor colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
}

}  // namespace

// The menu tests drive the window through a scripted platform that records questions, messages and
// file names. The clipboard tests put a real QtPlatform on the same window, and the image tests
// call writeBoardImage() directly with the window's print painter. init() and cleanup() run around
// each test and around each row of the data tables.
class TestEditMenu : public QObject {
    Q_OBJECT

    uitest::ScratchFolder scratch_;
    // Declared before window_ so that it is destroyed after it, since the window is given a bare
    // pointer to it.
    std::unique_ptr<gw::test::ScriptedPlatform> platform_;
    std::unique_ptr<MainWindow> window_;

    gw::Game& game() { return window_->game(); }
    QAction* item(const char* name) { return window_->findChild<QAction*>(QString::fromLatin1(name)); }
    // Sends real key presses to the window, so the shortcut itself is tested; item(...)->trigger()
    // would pass it by.
    void press(QKeyCombination keys) { QTest::keyClick(window_.get(), keys.key(), keys.keyboardModifiers()); }
    // The marks' ink on a print, which an export is.
    QColor markGrey() const { return BoardInk::forPrint(window_->boardView()->palette()).marks; }

private slots:
    void init();
    void cleanup();

    void menusBesideTheGameMenu();
    void copyAndPasteThroughTheShortcuts();
    void pasteRefusedIsToldAndChangesNothing();
    void exportAsksThenWrites();
    void fileFromTheCommandLineOpensAsOpenDoes();

    void qtClipboardOffersTheGridAndTheLine();
    void qtClipboardWithoutTextHasNoPuzzle();
    // Qt Test takes the rows from the slot with the _data ending and runs the slot of the same
    // name once for each.
    void imageFiles_data();
    void imageFiles();
    void imageFileRefused_data();
    void imageFileRefused();
};

void TestEditMenu::init() {
    platform_ = std::make_unique<gw::test::ScriptedPlatform>();
    window_ = std::make_unique<MainWindow>(platform_.get());
    window_->show();
    window_->activateWindow();
    // Shortcuts work in the active window, so a key sent earlier could be lost.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TestEditMenu::cleanup() {
    QVERIFY2(!platform_->unexpected, "a question or file dialog that the test did not script");
    window_.reset();
    platform_.reset();
}

void TestEditMenu::menusBesideTheGameMenu() {
    auto* edit = window_->findChild<QMenu*>(QStringLiteral("EditMenu"));
    QVERIFY(edit);
    QStringList items;
    // Joins name, text and shortcut with blanks. A separator has none of the three and becomes two
    // blanks; Export has no shortcut and ends in one.
    for (QAction* a : edit->actions()) items << a->objectName() + ' ' + a->text() + ' ' + a->shortcut().toString();
    QCOMPARE(items, QStringList({"CopyMenu &Copy Ctrl+C", "PasteMenu &Paste Ctrl+V", "ExportMenu &Export... ", "  ",
                                 "PreferencesMenu P&references... " + QKeySequence(QKeySequence::Preferences).toString()}));

    auto* help = window_->findChild<QMenu*>(QStringLiteral("HelpMenu"));
    QVERIFY(help);
    const QList<QAction*> helpItems = help->actions();
    // Guards the index below: with fewer than two items, size() - 2 would be negative.
    QVERIFY(helpItems.size() >= 2);
    QCOMPARE(helpItems[helpItems.size() - 2]->text(), QStringLiteral("&About Gridwinkle"));
    QCOMPARE(helpItems.last()->text(), QStringLiteral("About &Qt"));
}

void TestEditMenu::copyAndPasteThroughTheShortcuts() {
    uitest::enterPuzzle(game(), kPuzzle);
    press(Qt::CTRL | Qt::Key_C);
    QVERIFY(platform_->clipboard);
    QCOMPARE(platform_->clipboardLine, kPuzzle + "\n");
    // Taken while the puzzle is still on the board, to compare with what the paste brings back.
    const gw::Puzzle copied = gw::puzzleOfBoard(game().board);

    // Undo and Reset take the puzzle off the board again, so that the paste has something to
    // restore.
    game().undoCommand();
    platform_->answers = {gw::Answer::Yes};
    item("ResetMenu")->trigger();
    const gw::BoardState before = game().board.state();
    press(Qt::CTRL | Qt::Key_V);
    QVERIFY(gw::puzzleOfBoard(game().board) == copied);
    QVERIFY(item("UndoMenu")->isEnabled());
    item("UndoMenu")->trigger();
    // A single Undo takes back the whole paste, not one digit of it.
    QVERIFY(game().board.state() == before);
    QVERIFY(platform_->messages.empty());
}

void TestEditMenu::pasteRefusedIsToldAndChangesNothing() {
    platform_->clipboard = "not a puzzle";
    item("PasteMenu")->trigger();
    QCOMPARE(platform_->messages.size(), std::size_t(1));
    QVERIFY(!item("UndoMenu")->isEnabled());
    // One character for each of the 81 cells, with '.' for a cell without a placed digit.
    QCOMPARE(uitest::placedDigits(game()), std::string(81, '.'));
}

void TestEditMenu::exportAsksThenWrites() {
    // No refers to the small numbers and does not call off the export: the file dialog still
    // follows and the name still reaches the platform.
    platform_->answers = {gw::Answer::No};
    platform_->files = {{gw::FileChoice::Outcome::Chosen, "board.pdf"}};
    item("ExportMenu")->trigger();
    QCOMPARE(platform_->questions.size(), std::size_t(1));
    QCOMPARE(platform_->questions[0].title, std::string("Export Gridwinkle"));
    QCOMPARE(platform_->questions[0].prompt, std::string("Export small numbers?"));
    QVERIFY(platform_->questions[0].buttons == gw::Buttons::YesNoCancel);
    QCOMPARE(platform_->exports, std::vector<std::string>{"board.pdf"});
    QVERIFY(platform_->dialogs == std::vector<gw::FileDialogMode>{gw::FileDialogMode::Export});
}

void TestEditMenu::fileFromTheCommandLineOpensAsOpenDoes() {
    // Changes the board first, so that the check on Undo after the opening has an earlier change
    // behind it.
    game().toggleMark(0);
    QFile file(scratch_.path(QStringLiteral("puzzle.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(kPuzzle + "\n"));
    // Closed before the window opens it, so that the text has left the buffer and is in the file.
    file.close();
    window_->openFile(file.fileName());
    QCOMPARE(uitest::placedDigits(game()), kPuzzle);
    QVERIFY(!item("UndoMenu")->isEnabled());
    QVERIFY(platform_->messages.empty());

    const gw::BoardState opened = game().board.state();
    window_->openFile(scratch_.path(QStringLiteral("no such file.qzl")));
    QCOMPARE(platform_->messages.size(), std::size_t(1));
    QVERIFY(platform_->messages[0].text.find("no such file.qzl") != std::string::npos);
    // A file that cannot be opened leaves the board of the one opened before.
    QVERIFY(game().board.state() == opened);
}

void TestEditMenu::qtClipboardOffersTheGridAndTheLine() {
    QtPlatform platform(window_.get());
    platform.setClipboard("grid text\n", "line text\n");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QCOMPARE(data->text(), QStringLiteral("grid text\n"));
    // The one-line form travels under a type of its own, beside the plain text, so other programs
    // that paste text get the grid.
    QCOMPARE(data->data(QString::fromLatin1(QtPlatform::kLineMimeType)), QByteArray("line text\n"));
    // Reading back prefers the grid, not the line.
    QCOMPARE(platform.clipboardText(), std::optional<std::string>("grid text\n"));
}

void TestEditMenu::qtClipboardWithoutTextHasNoPuzzle() {
    QtPlatform platform(window_.get());
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(image);
    // An image alone gives no value at all, which is different from an empty text.
    QVERIFY(!platform.clipboardText());
    QGuiApplication::clipboard()->clear();
    // After clear() either no value or an empty text is accepted, as clipboards may differ in what
    // they then report.
    QVERIFY(!platform.clipboardText() || platform.clipboardText()->empty());
}

void TestEditMenu::imageFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("marks");
    QTest::newRow("png with marks") << "board.png" << true;
    // The capitals are on purpose: the extension must be recognised whatever its case.
    QTest::newRow("png without marks") << "board.PNG" << false;
#if GW_SVG_EXPORT
    QTest::newRow("svg with marks") << "board.svg" << true;
    QTest::newRow("svg without marks") << "board.svg" << false;
#endif
    // One row is enough, as the checks on a PDF look at its header and page size and not at the
    // marks.
    QTest::newRow("pdf") << "board.pdf" << true;
}

// Each format at its size, the marks there or not as asked, through the window's painting.
void TestEditMenu::imageFiles() {
    QFETCH(QString, name);
    QFETCH(bool, marks);
    // 40 characters of the puzzle and 41 dots make 81 cells, so everything from r5c5 on is open,
    // including r9c9, which is examined below.
    uitest::enterPuzzle(game(), kPuzzle.substr(0, 40) + std::string(41, '.'));
    // Marks in white do not show on white paper, which is how the window leaves the small numbers
    // out.
    if (!marks) game().colourMarks(gw::kWhite);
    const QString path = scratch_.path(name);
    QCOMPARE(writeBoardImage(window_->boardView()->printPainter(), path.toStdString()).english(), std::string());
    const QByteArray bytes = readAll(path);
    const QString suffix = name.section('.', -1).toLower();
    const QString grey = markGrey().name();
    if (suffix == "png") {
        QImage image;
        QVERIFY(image.loadFromData(bytes, "PNG"));
        // Twice the board's 464 by 467.
        QCOMPARE(image.size(), QSize(928, 934));
        // The outlines are there either way; the marks of an open cell only with marks:
        // without them its square is white all over.
        const QRect open = BoardView::pixelRect(game().board.bigRect(gw::cellAt(8, 8)));
        // The square in the doubled picture, drawn in by 10 pixels on every side to keep clear of
        // the outlines: the corner moves by 10, so the size shrinks by 20.
        const QRect inside(open.topLeft() * 2 + QPoint(10, 10), open.size() * 2 - QSize(20, 20));
        // The left side is true when at least one pixel is not white, and that must agree with
        // whether marks were asked for.
        QCOMPARE(pixelsOf(image, inside, Qt::white) < inside.width() * inside.height(), marks);
        QVERIFY(pixelsOf(image, image.rect(), QColor(0, 0, 128)) > 5000);
    } else if (suffix == "svg") {
        QVERIFY(bytes.contains("width=\"464\"") || bytes.contains("width=\"12.2"));  // the window's size
        QVERIFY(bytes.contains("viewBox=\"0 0 464 467\""));
        // The marks' grey must be absent as text too when the marks are off, not merely covered.
        QCOMPARE(bytes.contains(grey.toLatin1()), marks);
        QVERIFY(bytes.contains("#000080"));
    } else {
        QVERIFY(bytes.startsWith("%PDF-"));
        // The page is measured in points, 72 to the inch, and 464 pixels at 96 to the inch make
        // 348. The pattern lets both numbers carry a point and zeros.
        QVERIFY(QRegularExpression(QStringLiteral("/MediaBox \\[0 0 348[.0]* 350[.0]*\\]")).match(QString::fromLatin1(bytes)).hasMatch());
    }
    game().colourMarks(gw::kGreyTextColour);
}

void TestEditMenu::imageFileRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("why");
#if GW_SVG_EXPORT
    // The message names the types this build can write, so the expected text is chosen by the same
    // switch as the feature.
    const char* types = "must end in .png, .svg or .pdf";
#else
    const char* types = "must end in .png or .pdf";
    QTest::newRow("no SVG in this build") << "board.svg" << types;
#endif
    QTest::newRow("no known extension") << "board.jpg" << types;
    QTest::newRow("no extension") << "board" << types;
    QTest::newRow("missing folder") << "missing/board.png" << "No such file or directory";
    // This folder is made by the test itself; its extension is a valid one, so the refusal is due
    // to what stands at the path.
    QTest::newRow("a folder") << "folder.png" << "it is a folder";
}

// A file that cannot be written is reported with its name, and no file is left behind.
void TestEditMenu::imageFileRefused() {
    QFETCH(QString, name);
    QFETCH(QString, why);
    // A folder for each row, so that the listing at the end shows this attempt's files and no
    // others.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
    const QString path = dir.filePath(name);
    const std::string error = writeBoardImage(window_->boardView()->printPainter(), path.toStdString()).english();
    QVERIFY2(QString::fromStdString(error).contains(why), error.c_str());
    QVERIFY(QString::fromStdString(error).contains(path));
    // Hidden files are listed as well, to catch a temporary whose name begins with a dot.
    // QDir::Files leaves out folder.png, which is still there.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

QTEST_MAIN(TestEditMenu)
#include "tst_editmenu.moc"
