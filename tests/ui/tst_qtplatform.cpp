// SPDX-License-Identifier: GPL-3.0-or-later
// The core's platform served by Qt: the real message boxes and file dialog, answered
// as a user would, the repaint during Think, the printed page, and quitting.
#include "game/game.h"
#include "ui/boardview.h"
#include "ui/mainwindow.h"
#include "ui/qtplatform.h"
#include "uitest.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(gw::Buttons)
Q_DECLARE_METATYPE(gw::Answer)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

// Counts the paint events that reach a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// What a message box looked like, taken while it was up.
struct BoxSeen {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::Warning;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

void answerBox(BoxSeen& seen, QMessageBox::StandardButton choice, bool escape = false) {
    uitest::whenModal<QMessageBox>([&seen, choice, escape](QMessageBox* box) {
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton};
        if (escape)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(choice)->click();
    });
}

// The user types a name into the file dialog's name field. (selectFile() would leave a
// field that has the focus alone.)
void typeName(QFileDialog* dialog, const QString& name) { dialog->findChild<QLineEdit*>("fileNameEdit")->setText(name); }

// Answers the box that comes up now and then the one that follows it.
void answerTwoBoxes(BoxSeen& first, QMessageBox::StandardButton firstChoice, BoxSeen& second) {
    uitest::whenModal<QMessageBox>([&first, firstChoice, &second](QMessageBox* box) {
        answerBox(second, QMessageBox::Ok);
        first = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(), QMessageBox::NoButton};
        box->button(firstChoice)->click();
    });
}

// Records when it receives an event: proof of whether the event loop ran.
class EventWitness : public QObject {
public:
    std::function<void()> onEvent;
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) return QObject::event(event);
        onEvent();
        return true;
    }
};

const QColor kPaper(255, 0, 255);  // a colour the board never shows

// Whether any pixel of `rect`, one pixel in from its edges, is neither white nor paper.
bool inked(const QImage& image, QRect rect) {
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white) && image.pixelColor(x, y) != kPaper) return true;
    return false;
}

}  // namespace

class TestQtPlatform : public QObject {
    Q_OBJECT

    uitest::ScratchFolder scratch_;
    std::unique_ptr<MainWindow> window_;  // with its own QtPlatform
    std::unique_ptr<QWidget> parent_;
    std::unique_ptr<QtPlatform> platform_;

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void askShowsAQuestionAndReturnsTheAnswer_data();
    void askShowsAQuestionAndReturnsTheAnswer();
    void tellShowsAMessageWithOkOnly();
    void fileDialogAddsTheExtensionAndOffersTheLastName();
    void cancelledFileDialog();
    void fileDialogsKeepTheCurrentDirectory();
    void saveAsksBeforeReplacingAFile();
    void repaintPaintsAtOnce();
    void thinkPaintsTheOverlayOnceAndHandlesNoInput();
    void thinkTellsOfAnInconsistentBoardAfterTheRun();
    void resetThroughTheRealQuestion();
    void printedPageWithAndWithoutMarks();
    void printingWithoutAPrinterSaysSo();
    // Last: once told to quit, the process runs no modal dialog again (a dialog's own
    // event loop returns at once), which is what the program needs and no later test can use.
    void quitEndsTheEventLoop();
};

void TestQtPlatform::initTestCase() {
    // Qt's own file dialog keeps its history and last folder in a settings file of the
    // toolkit's: keep the tests' apart from the user's, and start every run without one.
    QStandardPaths::setTestModeEnabled(true);
    QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog"));
}

void TestQtPlatform::init() {
    parent_ = std::make_unique<QWidget>();
    platform_ = std::make_unique<QtPlatform>(parent_.get());
}

void TestQtPlatform::cleanup() {
    platform_.reset();
    parent_.reset();
    window_.reset();
}

void TestQtPlatform::askShowsAQuestionAndReturnsTheAnswer_data() {
    QTest::addColumn<gw::Buttons>("buttons");
    QTest::addColumn<QMessageBox::StandardButton>("choice");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<gw::Answer>("answer");
    QTest::newRow("Yes of Yes/No") << gw::Buttons::YesNo << QMessageBox::Yes << false << gw::Answer::Yes;
    QTest::newRow("No of Yes/No") << gw::Buttons::YesNo << QMessageBox::No << false << gw::Answer::No;
    QTest::newRow("Escape closes Yes/No as No") << gw::Buttons::YesNo << QMessageBox::No << true << gw::Answer::No;
    QTest::newRow("Yes of Yes/No/Cancel") << gw::Buttons::YesNoCancel << QMessageBox::Yes << false << gw::Answer::Yes;
    QTest::newRow("No of Yes/No/Cancel") << gw::Buttons::YesNoCancel << QMessageBox::No << false << gw::Answer::No;
    QTest::newRow("Cancel of Yes/No/Cancel")
        << gw::Buttons::YesNoCancel << QMessageBox::Cancel << false << gw::Answer::Cancel;
    QTest::newRow("Escape is Cancel of Yes/No/Cancel")
        << gw::Buttons::YesNoCancel << QMessageBox::Cancel << true << gw::Answer::Cancel;
}

void TestQtPlatform::askShowsAQuestionAndReturnsTheAnswer() {
    QFETCH(gw::Buttons, buttons);
    QFETCH(QMessageBox::StandardButton, choice);
    QFETCH(bool, escape);
    QFETCH(gw::Answer, answer);
    BoxSeen seen;
    answerBox(seen, choice, escape);
    QCOMPARE(int(platform_->ask("Print Gridwinkle", "Print small numbers?", buttons)), int(answer));
    QCOMPARE(seen.title, QString("Print Gridwinkle"));
    QCOMPARE(seen.text, QString("Print small numbers?"));
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, buttons == gw::Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                         : QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(seen.defaultButton, QMessageBox::Yes);
}

void TestQtPlatform::tellShowsAMessageWithOkOnly() {
    BoxSeen seen;
    answerBox(seen, QMessageBox::Ok);
    platform_->tell("Gridwinkle", {GW_WORDS("Message", "Something has gone horribly wrong"), {}});
    QCOMPARE(seen.title, QString("Gridwinkle"));
    QCOMPARE(seen.text, QString("Something has gone horribly wrong"));
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestQtPlatform::fileDialogAddsTheExtensionAndOffersTheLastName() {
    QString name, filter, suffix, offered, folder;
    uitest::whenModal<QFileDialog>([&](QFileDialog* dialog) {
        name = dialog->objectName();
        filter = dialog->nameFilters().join(';');
        suffix = dialog->defaultSuffix();
        offered = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
        folder = dialog->directory().absolutePath();
        typeName(dialog, "mine");  // without an extension
        static_cast<QDialog*>(dialog)->accept();  // as the Save or Open button does
    });
    const gw::FileChoice saved = platform_->chooseFile(gw::FileDialogMode::Save);
    QVERIFY(saved.outcome == gw::FileChoice::Outcome::Chosen);
    QCOMPARE(QDir::fromNativeSeparators(QString::fromStdString(saved.path)), scratch_.path("mine.qzl"));
    QCOMPARE(name, QString("Dlg"));
    QCOMPARE(filter, QString("*.qzl"));
    QCOMPARE(suffix, QString("qzl"));
    // The first time, nothing is offered, in the platform's default folder.
    QCOMPARE(offered, QString());
    QCOMPARE(folder, QDir::currentPath());

    QFile(scratch_.path("mine.qzl")).open(QIODevice::WriteOnly);
    uitest::whenModal<QFileDialog>([&](QFileDialog* dialog) {
        offered = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
        static_cast<QDialog*>(dialog)->accept();
    });
    const gw::FileChoice opened = platform_->chooseFile(gw::FileDialogMode::Open);
    QCOMPARE(offered, QString("mine.qzl"));
    QVERIFY(opened.outcome == gw::FileChoice::Outcome::Chosen);
    QCOMPARE(QDir::fromNativeSeparators(QString::fromStdString(opened.path)), scratch_.path("mine.qzl"));
}

void TestQtPlatform::cancelledFileDialog() {
    uitest::whenModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    QVERIFY(platform_->chooseFile(gw::FileDialogMode::Open).outcome == gw::FileChoice::Outcome::Cancelled);
}

void TestQtPlatform::fileDialogsKeepTheCurrentDirectory() {
    // The user browses to another folder and picks a file there, with a dialog that, as
    // some platforms' dialogs do, makes that folder the current directory.
    const QString here = QDir::currentPath();
    QVERIFY(QDir(here).mkdir("elsewhere"));
    const QString elsewhere = scratch_.path("elsewhere");
    const auto browseAway = [elsewhere](QFileDialog* dialog) {
        dialog->setDirectory(elsewhere);
        QDir::setCurrent(elsewhere);
        typeName(dialog, "board.qzl");
        static_cast<QDialog*>(dialog)->accept();
    };
    uitest::whenModal<QFileDialog>(browseAway);
    const gw::FileChoice saved = platform_->chooseFile(gw::FileDialogMode::Save);
    QCOMPARE(QDir::fromNativeSeparators(QString::fromStdString(saved.path)), elsewhere + "/board.qzl");
    QCOMPARE(QDir::currentPath(), here);

    QFile(elsewhere + "/board.qzl").open(QIODevice::WriteOnly);
    uitest::whenModal<QFileDialog>(browseAway);
    QVERIFY(platform_->chooseFile(gw::FileDialogMode::Open).outcome == gw::FileChoice::Outcome::Chosen);
    QCOMPARE(QDir::currentPath(), here);

    uitest::whenModal<QFileDialog>([elsewhere](QFileDialog* dialog) {
        QDir::setCurrent(elsewhere);
        dialog->reject();
    });
    QVERIFY(platform_->chooseFile(gw::FileDialogMode::Save).outcome == gw::FileChoice::Outcome::Cancelled);
    QCOMPARE(QDir::currentPath(), here);
}

void TestQtPlatform::saveAsksBeforeReplacingAFile() {
    QFile existing(scratch_.path("mine.qzl"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("kept\r\n");
    existing.close();

    // Saving as "mine" names the existing file: the dialog asks; No keeps the dialog open
    // for another name, and the user then cancels.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        bool stillOpen = false;
        BoxSeen seen;
        uitest::whenModal<QFileDialog>([&, answer](QFileDialog* dialog) {
            dialog->setDirectory(scratch_.path(""));
            typeName(dialog, "mine");
            answerBox(seen, answer);
            static_cast<QDialog*>(dialog)->accept();
            stillOpen = dialog->isVisible();
            if (stillOpen) dialog->reject();
        });
        const gw::FileChoice choice = platform_->chooseFile(gw::FileDialogMode::Save);
        QVERIFY(seen.text.contains("mine.qzl"));
        QCOMPARE(stillOpen, answer == QMessageBox::No);
        QCOMPARE(choice.outcome == gw::FileChoice::Outcome::Chosen, answer == QMessageBox::Yes);
    }
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("kept\r\n"));  // the dialog itself writes nothing
}

void TestQtPlatform::repaintPaintsAtOnce() {
    window_ = std::make_unique<MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    PaintCounter counter;
    window_->boardView()->installEventFilter(&counter);
    // Think calls it from inside a menu command, without going back to the event loop.
    window_->game().platform().repaint();
    QCOMPARE(counter.paints, 1);
    window_->boardView()->removeEventFilter(&counter);
}

void TestQtPlatform::thinkPaintsTheOverlayOnceAndHandlesNoInput() {
    window_ = std::make_unique<MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    gw::Game& game = window_->game();
    // Singles alone solve it.
    uitest::enterPuzzle(game, "..43..2.9..5..9..1.7..6..43..6..2.8719...74...5..83...6.....1.5..35.869..4291.3..");
    QTest::qWait(0);

    // What the screen got while the run lasted: paints of the board, and whether the
    // overlay was up in each.
    struct Witness : QObject {
        gw::Game* game;
        std::vector<bool> paints;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) paints.push_back(game->overlay.label1Visible && game->overlay.label2Visible);
            return false;
        }
    } painted;
    painted.game = &game;
    window_->boardView()->installEventFilter(&painted);
    // Input waiting when the run starts, as a click would: it is handled after the run.
    bool handledDuringTheRun = false, handled = false;
    EventWitness input;
    input.onEvent = [&] {
        handled = true;
        handledDuringTheRun = game.thinking() != 0;
    };
    QCoreApplication::postEvent(&input, new QEvent(QEvent::User));

    window_->findChild<QAction*>("ThinkMenu")->trigger();
    QCOMPARE(painted.paints, std::vector<bool>{true});  // once, with the overlay
    QVERIFY(!handled);
    QVERIFY(!game.overlay.label1Visible && !game.overlay.label2Visible);
    QTRY_VERIFY(handled);
    QVERIFY(!handledDuringTheRun);
    window_->boardView()->removeEventFilter(&painted);
}

void TestQtPlatform::thinkTellsOfAnInconsistentBoardAfterTheRun() {
    window_ = std::make_unique<MainWindow>();
    window_->show();
    gw::Game& game = window_->game();
    for (const int cell : {0, 1}) {  // two 5s in row 0
        game.toggleMark(gw::markOf(cell, 5));
        game.placeMark(gw::markOf(cell, 5));
    }
    BoxSeen seen;
    bool overlayUp = true;
    uitest::whenModal<QMessageBox>([&](QMessageBox* box) {
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(), QMessageBox::NoButton};
        overlayUp = game.overlay.label1Visible || game.overlay.label2Visible;
        box->button(QMessageBox::Ok)->click();
    });
    window_->findChild<QAction*>("ThinkMenu")->trigger();
    QCOMPARE(seen.title, QString("Gridwinkle"));
    QCOMPARE(seen.text, QString("Something has gone horribly wrong"));
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!overlayUp);  // the box comes once the run is over
}

void TestQtPlatform::quitEndsTheEventLoop() {
    QEventLoop loop;
    QTimer::singleShot(0, [this] { platform_->quit(); });
    QTimer::singleShot(5000, &loop, [&loop] { loop.exit(1); });
    QCOMPARE(loop.exec(), 0);
}

void TestQtPlatform::resetThroughTheRealQuestion() {
    window_ = std::make_unique<MainWindow>();
    window_->show();
    gw::Game& game = window_->game();
    game.toggleMark(4);
    game.placeMark(4);
    const gw::BoardState solved = game.board.state();
    QAction* reset = window_->findChild<QAction*>("ResetMenu");

    BoxSeen seen;
    answerBox(seen, QMessageBox::No);
    reset->trigger();
    QCOMPARE(seen.title, QString("Reset Gridwinkle?"));
    QCOMPARE(seen.text, QString("Are you sure?"));
    QCOMPARE(game.board.state(), solved);

    answerBox(seen, QMessageBox::Yes);
    reset->trigger();
    QVERIFY(!game.board.solved(0));
    QVERIFY(game.board.markPresent(4));
}

void TestQtPlatform::printedPageWithAndWithoutMarks() {
    window_ = std::make_unique<MainWindow>();
    gw::Game& game = window_->game();
    game.toggleMark(gw::markOf(40, 7));
    game.placeMark(gw::markOf(40, 7));
    auto& platform = dynamic_cast<QtPlatform&>(game.platform());
    QAction* print = window_->findChild<QAction*>("PrintMenu");
    // A page twice the client area's width: everything lands at twice its screen pixels.
    const auto onPage = [](const gw::Rect& r) { return QRect(2 * r.left / 15, 2 * r.top / 15, 2 * r.width / 15, 2 * r.height / 15); };
    const QRect mark4 = onPage(game.board.markRect(4)), mark724 = onPage(game.board.markRect(724));
    const QRect big40 = onPage(game.board.bigRect(40));

    for (const auto answer : {QMessageBox::Yes, QMessageBox::No}) {
        QImage page(928, 1300, QImage::Format_RGB32);
        page.fill(kPaper);
        platform.setPrintTarget(&page);
        BoxSeen seen;
        answerBox(seen, answer);
        print->trigger();
        QCOMPARE(seen.title, QString("Print Gridwinkle"));
        QCOMPARE(seen.text, QString("Print small numbers?"));
        const bool marks = answer == QMessageBox::Yes;
        QCOMPARE(inked(page, mark4), marks);
        QCOMPARE(inked(page, mark724), marks);
        QVERIFY(inked(page, big40));  // the placed digit prints either way
        QCOMPARE(page.pixelColor(128, 300), QColor(Qt::black));  // and so does a grid line
        QCOMPARE(page.pixelColor(0, 1299), kPaper);  // below the board the page stays blank
    }
    // After a print without marks they show grey again.
    for (int m = 0; m < gw::kMarks; ++m) QCOMPARE(game.board.markColour(m), gw::kGreyTextColour);
    platform.setPrintTarget(nullptr);
}

void TestQtPlatform::printingWithoutAPrinterSaysSo() {
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a printer is set up here, and this would print a page");
    window_ = std::make_unique<MainWindow>();
    gw::Game& game = window_->game();
    game.toggleMark(4);
    const gw::BoardState before = game.board.state();
    BoxSeen question, message;
    answerTwoBoxes(question, QMessageBox::No, message);
    window_->findChild<QAction*>("PrintMenu")->trigger();
    QCOMPARE(question.title, QString("Print Gridwinkle"));
    QCOMPARE(message.title, QString("Gridwinkle"));
    QCOMPARE(message.text, QString("No default printer is set up, so nothing was printed."));
    QCOMPARE(message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // Nothing changed: the board, Undo, and the marks' colour.
    QCOMPARE(game.board.state(), before);
    QVERIFY(window_->findChild<QAction*>("UndoMenu")->isEnabled());
    for (int m = 0; m < gw::kMarks; ++m) QCOMPARE(game.board.markColour(m), gw::kGreyTextColour);
}

QTEST_MAIN(TestQtPlatform)
#include "tst_qtplatform.moc"
