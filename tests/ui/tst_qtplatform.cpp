// The core's platform served by Qt: the real message boxes and file dialog, answered
// as a user would, the repaint during Think, and quitting.
#include "board/game.h"
#include "ui/boardview.h"
#include "ui/mainwindow.h"
#include "ui/qtplatform.h"
#include "uitest.h"

#include <QAbstractButton>
#include <QAction>
#include <QEventLoop>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>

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

}  // namespace

class TestQtPlatform : public QObject {
    Q_OBJECT

    uitest::ScratchFolder scratch_;
    std::unique_ptr<MainWindow> window_;  // with its own QtPlatform
    std::unique_ptr<QWidget> parent_;
    std::unique_ptr<QtPlatform> platform_;

private slots:
    void init();
    void cleanup();

    void askShowsAQuestionAndReturnsTheAnswer_data();
    void askShowsAQuestionAndReturnsTheAnswer();
    void tellShowsAMessageWithOkOnly();
    void fileDialogAddsTheExtensionAndOffersTheLastName();
    void cancelledFileDialog();
    void repaintPaintsAtOnce();
    void resetThroughTheRealQuestion();
    void printingWithoutAPrinterSaysSo();
    // Last: once told to quit, the process runs no modal dialog again (a dialog's own
    // event loop returns at once), which is what the program needs and no later test can use.
    void quitEndsTheEventLoop();
};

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
    platform_->tell("Gridwinkle", "Something has gone horribly wrong");
    QCOMPARE(seen.title, QString("Gridwinkle"));
    QCOMPARE(seen.text, QString("Something has gone horribly wrong"));
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestQtPlatform::fileDialogAddsTheExtensionAndOffersTheLastName() {
    QString filter, offered;
    uitest::whenModal<QFileDialog>([&](QFileDialog* dialog) {
        filter = dialog->nameFilters().join(';');
        dialog->setDirectory(scratch_.path(""));
        dialog->selectFile("mine");  // typed without an extension
        static_cast<QDialog*>(dialog)->accept();  // as the Save or Open button does
    });
    const gw::FileChoice saved = platform_->chooseFile(gw::FileDialogMode::Save);
    QVERIFY(saved.outcome == gw::FileChoice::Outcome::Chosen);
    QCOMPARE(QString::fromStdString(saved.path), scratch_.path("mine.qzl"));
    QCOMPARE(filter, QString("*.qzl"));

    QFile(scratch_.path("mine.qzl")).open(QIODevice::WriteOnly);
    uitest::whenModal<QFileDialog>([&](QFileDialog* dialog) {
        offered = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
        static_cast<QDialog*>(dialog)->accept();  // as the Save or Open button does
    });
    const gw::FileChoice opened = platform_->chooseFile(gw::FileDialogMode::Open);
    QCOMPARE(offered, QString("mine.qzl"));
    QVERIFY(opened.outcome == gw::FileChoice::Outcome::Chosen);
    QCOMPARE(QString::fromStdString(opened.path), scratch_.path("mine.qzl"));
}

void TestQtPlatform::cancelledFileDialog() {
    uitest::whenModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    QVERIFY(platform_->chooseFile(gw::FileDialogMode::Open).outcome == gw::FileChoice::Outcome::Cancelled);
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

void TestQtPlatform::printingWithoutAPrinterSaysSo() {
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a printer is set up here, and this would print a page");
    window_ = std::make_unique<MainWindow>();
    QCOMPARE(window_->game().platform().print(), std::string("Printing failed: no printer is set up."));
}

QTEST_MAIN(TestQtPlatform)
#include "tst_qtplatform.moc"
