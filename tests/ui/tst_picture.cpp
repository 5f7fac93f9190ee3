// SPDX-License-Identifier: GPL-3.0-or-later
// A puzzle read off a picture in the window: from Read Picture's file, the clipboard and a
// drop, shown for confirmation, corrected there, and put on the board as Paste puts one,
// with Undo bringing the old board back. A build without the reader says so.
#include "formats/puzzle.h"
#include "formats/puzzlewriter.h"
#include "support/scriptedplatform.h"
#include "ui/mainwindow.h"
#include "ui/picturedialog.h"
#include "ui/picturereading.h"
#include "uitest.h"

#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTest>
#include <QTextStream>
#include <QUrl>

#include <memory>

namespace {

// The macro is glued to the literal at compile time, so it has to be a string literal itself. The
// result holds a '/', and refusedPictureIsToldAndChangesNothing relies on that to tell a committed
// picture from a bare scratch file name.
QString picture(const QString& name) { return QStringLiteral(GW_PICTURE_DIR "/") + name; }

// The puzzle each committed picture shows, '?' where a cell may read either way.
QString expectedOf(const QString& name) {
    // A line counts when it splits at single spaces into exactly two fields, the picture's file
    // name and its 81 cells. A missing file or an unlisted name gives an empty string, so a test
    // that writes into the result checks its size first.
    QFile file(picture(QStringLiteral("expected.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char(' '));
        if (fields.size() == 2 && fields[0] == name) return fields[1];
    }
    return {};
}

const QString kClean = QStringLiteral("clean-dejavu.png");

// Cells run row by row from r1c1. Characters past the 81st are ignored, and a cell without a digit
// from 1 to 9 keeps what a new Puzzle holds, so "1" gives a puzzle with a single given in r1c1.
gw::Puzzle puzzleOf(const QString& line) {
    gw::Puzzle puzzle;
    for (int i = 0; i < 81 && i < line.size(); ++i)
        if (line[i] >= QLatin1Char('1') && line[i] <= QLatin1Char('9')) puzzle.digit[std::size_t(i)] = std::uint8_t(line[i].digitValue());
    return puzzle;
}

}  // namespace

// Each test gets a new window on a new scripted platform. The confirmation is modal: a test hands
// its answer to confirmWith first, then starts the reading, and looks at the board, the status and
// the platform's messages once the dialog has closed.
class TestPicture : public QObject {
    Q_OBJECT

    uitest::ScratchFolder scratch_;
    // Declared before the window, which is given a raw pointer to it: members are destroyed in
    // reverse order, so the window goes first.
    std::unique_ptr<gw::test::ScriptedPlatform> platform_;
    std::unique_ptr<MainWindow> window_;

    gw::Game& game() { return window_->game(); }
    // Looks the action up by object name, not by its visible text. An unknown name gives null.
    QAction* item(const char* name) { return window_->findChild<QAction*>(QString::fromLatin1(name)); }
    // Answers the confirmation with `answer` once it is up; `seen` gets what it said.
    void confirmWith(std::function<void(PictureDialog*)> answer) { uitest::whenModal<PictureDialog>(std::move(answer)); }
    // Clicks the real button instead of calling accept(), so the button's own connection is tested
    // too. Being static, it can be passed to confirmWith as it stands.
    static void use(PictureDialog* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("UsePuzzle"))->click(); }

private slots:
    void init();
    void cleanup();

    void readPictureConfirmedReplacesTheBoardAndUndoBringsItBack();
    void correctionsAreCountedAndPlaced();
    void cancelledConfirmationChangesNothing();
    void refusedPictureIsToldAndChangesNothing_data();
    void refusedPictureIsToldAndChangesNothing();
    void everyFormatQtReadsIsRead();
    void firstPageOfAPdfIsRead();
    void dialogSaysHowManySolutions();
    void pastedImageIsRead();
    void droppedFileIsRead();
};

void TestPicture::init() {
    platform_ = std::make_unique<gw::test::ScriptedPlatform>();
    window_ = std::make_unique<MainWindow>(platform_.get());
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TestPicture::cleanup() {
    // Read while the platform still exists, since the flag lives there. The window is then dropped
    // before the platform it points to.
    QVERIFY2(!platform_->unexpected, "a question or file dialog that the test did not script");
    window_.reset();
    platform_.reset();
}

void TestPicture::readPictureConfirmedReplacesTheBoardAndUndoBringsItBack() {
    // Without the reader the menu item still works, but it ends in one message. This is the one
    // test that checks that message; others that need the reader skip themselves.
    if (!picturereading::available()) {
        window_->setPictureChooser([] { return picture(kClean); });
        item("ReadPictureMenu")->trigger();
        QCOMPARE(platform_->messages.size(), std::size_t(1));
        QCOMPARE(platform_->messages[0].text, std::string("This build of Gridwinkle cannot read pictures."));
        return;
    }
    // The board is touched before the picture is read, so the Undo at the end has to bring back
    // this very position and not merely a new board.
    game().doubleClickMark(gw::markOf(gw::cellAt(0, 0), 9));
    const gw::BoardState before = game().board.state();
    // The texts are copied out because the labels belong to the dialog, while the checks on them
    // run after it has closed.
    QString summary, solutions;
    confirmWith([&](PictureDialog* dialog) {
        summary = dialog->findChild<QLabel*>(QStringLiteral("PictureSummary"))->text();
        solutions = dialog->findChild<QLabel*>(QStringLiteral("PictureSolutions"))->text();
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("PicturePreview"))->pixmap().isNull(), false);
        use(dialog);
    });
    window_->setPictureChooser([] { return picture(kClean); });
    item("ReadPictureMenu")->trigger();
    // A picture that is read well raises no message box; the confirmation is the one thing shown.
    QVERIFY(platform_->messages.empty());
    QVERIFY2(summary.startsWith(QStringLiteral("30 givens read.")), qPrintable(summary));
    QCOMPARE(solutions, QStringLiteral("This puzzle has one solution."));
    QCOMPARE(QString::fromStdString(uitest::placedDigits(game())), expectedOf(kClean));
    QCOMPARE(window_->status(), QStringLiteral("Puzzle read from the picture: 30 givens read, 0 cells corrected"));
    QVERIFY(item("UndoMenu")->isEnabled());
    item("UndoMenu")->trigger();
    // The whole state is compared, not just the placed digits.
    QVERIFY(game().board.state() == before);
}

void TestPicture::correctionsAreCountedAndPlaced() {
    if (!picturereading::available()) QSKIP("this build reads no pictures");
    confirmWith([&](PictureDialog* dialog) {
        // The clicks count on cells 40 pixels wide: x = 2 * 40 + 20 = 100 is the middle of the
        // third column, and y = 20 the middle of the first row. A click picks the cell that the
        // next key changes.
        ReadGrid* grid = dialog->grid();
        // r1c3 is empty in the picture: a 4 there; r1c1's 5 taken away.
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(2 * 40 + 20, 20));
        QTest::keyClick(grid, Qt::Key_4);
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::keyClick(grid, Qt::Key_Delete);
        // A digit added and a digit removed count alike, one cell each.
        QCOMPARE(dialog->corrected(), 2);
        use(dialog);
    });
    window_->readPictureFile(picture(kClean));
    QString expected = expectedOf(kClean);
    // Guards the two writes below, which need a string of full length. Index 2 is r1c3 and index 0
    // is r1c1, the cells changed in the dialog.
    QCOMPARE(expected.size(), 81);
    expected[2] = QLatin1Char('4');
    expected[0] = QLatin1Char('.');
    QCOMPARE(QString::fromStdString(uitest::placedDigits(game())), expected);
    QCOMPARE(window_->status(), QStringLiteral("Puzzle read from the picture: 30 givens read, 2 cells corrected"));
}

void TestPicture::cancelledConfirmationChangesNothing() {
    if (!picturereading::available()) QSKIP("this build reads no pictures");
    const gw::BoardState before = game().board.state();
    // reject() is what Cancel and Escape come down to in a QDialog.
    confirmWith([](PictureDialog* dialog) { dialog->reject(); });
    window_->readPictureFile(picture(kClean));
    QVERIFY(game().board.state() == before);
    // The window is new and nothing else was done in it, so an enabled Undo would mean that the
    // cancelled reading had left a step behind.
    QVERIFY(!item("UndoMenu")->isEnabled());
    QCOMPARE(window_->status(), QStringLiteral("Reading the picture cancelled"));
}

// The %1 in `told` is filled in by the test, once the full path is known. Empty `bytes` means that
// the test writes no file of its own.
void TestPicture::refusedPictureIsToldAndChangesNothing_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("told");
    QTest::newRow("no grid") << picture(QStringLiteral("no-grid.png")) << QByteArray() << QStringLiteral("No puzzle grid large enough to read was found in %1.");
    QTest::newRow("text") << QStringLiteral("board.png") << QByteArray("53..7....\n") << QStringLiteral("%1 is not a picture, or it is damaged.");
    // The length is given because the literal holds zero bytes: without it QByteArray would stop
    // at the first one and keep 3 bytes instead of 8.
    QTest::newRow("cut short") << QStringLiteral("cut.bmp") << QByteArray("BM\x36\x00\x0c\x00\x00\x00", 8) << QStringLiteral("%1 is not a picture, or it is damaged.");
    // A PDF that Qt PDF cannot render, or where the build has no Qt PDF, one Qt cannot decode.
    QTest::newRow("damaged PDF") << QStringLiteral("page.pdf") << QByteArray("%PDF-1.7\n1 0 obj <<\n") << QStringLiteral("%1 is not a picture, or it is damaged.");
    QTest::newRow("missing") << QStringLiteral("missing.png") << QByteArray() << QStringLiteral("%1 cannot be read.");
}

void TestPicture::refusedPictureIsToldAndChangesNothing() {
    if (!picturereading::available()) QSKIP("this build reads no pictures");
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, told);
    // Three kinds of row meet here. With bytes, the file is written to the scratch folder; with
    // neither bytes nor a '/', the name becomes a scratch path where nothing is created, as for
    // "missing"; a path with a '/' is a committed picture and is used unchanged.
    if (!bytes.isEmpty()) {
        file = scratch_.path(file);
        // Local to this block on purpose: leaving it flushes and closes the file before the window
        // opens it.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    } else if (!file.contains(QLatin1Char('/'))) {
        file = scratch_.path(file);
    }
    const gw::BoardState before = game().board.state();
    window_->readPictureFile(file);
    QCOMPARE(platform_->messages.size(), std::size_t(1));
    // The message names the file with the platform's own separators, so the expected text is built
    // the same way.
    QCOMPARE(QString::fromStdString(platform_->messages[0].text), told.arg(QDir::toNativeSeparators(file)));
    QVERIFY(game().board.state() == before);
    QCOMPARE(window_->status(), QStringLiteral("No puzzle read from the picture"));
}

void TestPicture::everyFormatQtReadsIsRead() {
#if !GW_HAVE_PICTURES
    QSKIP("this build reads no pictures");
#else
    const QImage source(picture(kClean));
    QVERIFY(!source.isNull());
    for (const char* format : {"bmp", "gif", "webp", "tiff"}) {
        // Writing a format depends on the image plugins at hand. One that cannot be written is
        // passed over and does not fail the test.
        if (!QImageWriter::supportedImageFormats().contains(format)) continue;
        const QString file = scratch_.path(QStringLiteral("board.") + QLatin1String(format));
        QVERIFY(source.save(file, format));
        const gw::PictureResult result = picturereading::readFile(file);
        // Has to come before the reading is dereferenced below; on failure it names the format.
        QVERIFY2(result.reading, format);
        // The puzzle goes through the Line writer so that it can be compared as text; trimmed()
        // drops the line end around it.
        QCOMPARE(QString::fromStdString(gw::writePuzzle(result.reading->puzzle, gw::Format::Line)).trimmed(), expectedOf(kClean));
    }
#endif
}

// A page as a newspaper's PDF has it: a title, the puzzle's screenshot in the upper half,
// and a second page that is not read.
void TestPicture::firstPageOfAPdfIsRead() {
#if !GW_PDF_PICTURES
    QSKIP("this build renders no PDF");
#else
    QVERIFY(picturereading::fileFilter().contains(QStringLiteral("*.pdf")));
    const QString file = scratch_.path(QStringLiteral("page.pdf"));
    {
        // The braces matter: the painter is destroyed first and ends the drawing, then the writer
        // completes the PDF, and only after that is the file read.
        QPdfWriter pdf(file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // Set before the painter starts, because the page's size in pixels, from which the layout
        // below is worked out, follows from it.
        pdf.setResolution(300);
        QPainter painter(&pdf);
        const QRect page = painter.viewport();
        painter.setFont(QFont(QStringLiteral("DejaVu Serif"), 20));
        painter.drawText(QRect(0, 0, page.width(), page.height() / 10), Qt::AlignCenter, QStringLiteral("Puzzle of the day"));
        // Two thirds of the page's width, centred: on a page 2400 wide the side is 1600, with 400
        // left on both sides. The picture starts an eighth of the way down, clear of the title in
        // the top tenth.
        const int side = page.width() * 2 / 3;
        painter.drawImage(QRect((page.width() - side) / 2, page.height() / 8, side, side), QImage(picture(kClean)));
        pdf.newPage();
        painter.drawText(page, Qt::AlignCenter, QStringLiteral("Answers"));
    }
    const gw::PictureResult result = picturereading::readFile(file);
    QVERIFY2(result.reading, result.error.message.c_str());
    QCOMPARE(QString::fromStdString(gw::writePuzzle(result.reading->puzzle, gw::Format::Line)).trimmed(), expectedOf(kClean));
    // Scaling the picture onto the page must not make a cell doubtful.
    QVERIFY(result.reading->unsure.empty());

    // Through the window, as Read Picture takes it.
    confirmWith(use);
    window_->readPictureFile(file);
    QVERIFY(platform_->messages.empty());
    QCOMPARE(QString::fromStdString(uitest::placedDigits(game())), expectedOf(kClean));
#endif
}

// Builds the dialog directly from a puzzle, so it needs no reader and runs in builds without one.
void TestPicture::dialogSaysHowManySolutions() {
    const QString clean = expectedOf(kClean);
    QCOMPARE(clean.size(), 81);
    QString conflict = clean;
    conflict[2] = QLatin1Char('5');  // a second 5 in the first row
    const struct {
        QString puzzle;
        QString said;
    } cases[] = {
        {clean, QStringLiteral("This puzzle has one solution.")},
        {conflict, QStringLiteral("This puzzle has no solution: a digit may be misread.")},
        {QString(81, QLatin1Char('.')), QStringLiteral("This puzzle has more than one solution: a given may be missing.")},
    };
    for (const auto& c : cases) {
        // The list {5} names the one doubtful cell, r1c6. It accounts for both the "1 cell" in the
        // summary and the cell that is current at the start.
        PictureDialog dialog(puzzleOf(c.puzzle), {5}, QImage(432, 432, QImage::Format_Grayscale8));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("PictureSolutions"))->text(), c.said);
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("PictureSummary"))->text().contains(QStringLiteral("1 cell marked with ?")));
        QCOMPARE(dialog.grid()->current(), 5);  // the first doubtful cell comes first
        QVERIFY(dialog.grid()->unsure(5));
    }
    // A picture with a smaller grid beside the puzzle: the dialog says which was read.
    PictureDialog page(puzzleOf(clean), {}, QImage(), nullptr, 1);
    QVERIFY(page.findChild<QLabel*>(QStringLiteral("PictureSummary"))
                ->text()
                .startsWith(QStringLiteral("The picture holds 1 other grid: the largest is read. 30 givens read.")));
    // A correction is judged at once.
    PictureDialog dialog(puzzleOf(clean), {}, QImage());
    QTest::keyClick(dialog.grid(), Qt::Key_Right);
    QTest::keyClick(dialog.grid(), Qt::Key_Right);
    QTest::keyClick(dialog.grid(), Qt::Key_5);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("PictureSolutions"))->text(),
             QStringLiteral("This puzzle has no solution: a digit may be misread."));
}

// The real clipboard and Qt's own platform: an image with no text is a picture to read.
void TestPicture::pastedImageIsRead() {
    if (!picturereading::available()) QSKIP("this build reads no pictures");
    window_.reset();
    window_ = std::make_unique<MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // On the heap because the clipboard takes ownership in setMimeData, so the test must not
    // delete it.
    auto* mime = new QMimeData;
    mime->setImageData(QImage(picture(kClean)));
    QGuiApplication::clipboard()->setMimeData(mime);
    confirmWith(use);
    item("PasteMenu")->trigger();
    QCOMPARE(QString::fromStdString(uitest::placedDigits(game())), expectedOf(kClean));
    item("UndoMenu")->trigger();
    // The board was blank before the paste, hence 81 dots. It also leaves a blank board for the
    // second paste.
    QCOMPARE(uitest::placedDigits(game()), std::string(81, '.'));
    // Text beside an image is pasted as text.
    auto* both = new QMimeData;
    both->setImageData(QImage(picture(kClean)));
    // The text holds a different puzzle from the image, so the board shows which was used. No
    // answer is prepared, since pasted text asks for no confirmation.
    both->setText(QString::fromLatin1(gw::writePuzzle(puzzleOf(QStringLiteral("1")), gw::Format::Line).c_str()));
    QGuiApplication::clipboard()->setMimeData(both);
    item("PasteMenu")->trigger();
    QCOMPARE(uitest::placedDigits(game()), "1" + std::string(80, '.'));
    // Leaves no picture on the clipboard, which outlives this test.
    QGuiApplication::clipboard()->clear();
}

void TestPicture::droppedFileIsRead() {
    if (!picturereading::available()) QSKIP("this build reads no pictures");
    // Lives on the stack, unlike the clipboard's: the events merely point to it, so it has to
    // outlast both.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(picture(kClean))});
    // The events are sent straight to the window. The enter event comes first, as in a real drag,
    // where a target that refuses it gets no drop.
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(window_.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, {});
    confirmWith(use);
    QApplication::sendEvent(window_.get(), &drop);
    // Retries while the event loop runs, so the reading may also take place after the drop event
    // has returned.
    QTRY_COMPARE(QString::fromStdString(uitest::placedDigits(game())), expectedOf(kClean));
    QVERIFY(item("UndoMenu")->isEnabled());
}

// A class with Q_OBJECT in a .cpp file needs its generated .moc included after the class.
QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
