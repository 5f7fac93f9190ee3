// SPDX-License-Identifier: GPL-3.0-or-later
// Print Puzzles: what to print asked first, then where, then the puzzles made on a thread
// of their own while a progress box offers Cancel; nothing goes out when it is pressed.
#include "ui/printpuzzles.h"

#include "grade/generate.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <future>
#include <memory>

#include "ui/language.h"

// Takes a print order from the user and carries it out. printPuzzles runs the steps: the dialog
// yields a request and a target, the file or printer is settled next, and only then does
// makeWithProgress start the search, so backing out earlier costs no work. The worker thread has
// its own copy of the request and shares just two atomics with the window's thread, a cancel flag
// and a count of puzzles made, which a timer in a nested event loop looks after. Once a target is
// chosen, success, failure and cancelling each end in a status message.
PrintPuzzlesDialog::PrintPuzzlesDialog(QWidget* parent)
    : QDialog(parent), level_(new QComboBox(this)), count_(new QSpinBox(this)), perPage_(new QComboBox(this)),
      answers_(new QCheckBox(tr("With an &answers page at the end"), this)) {
    setObjectName(QStringLiteral("PrintPuzzlesDialog"));
    setWindowTitle(tr("Print Puzzles"));
    level_->setObjectName(QStringLiteral("SheetLevel"));
    // The order has to follow gw::ladder::Level, as request() casts the chosen index straight to
    // it.
    for (const char* name : {QT_TRANSLATE_NOOP("Sheets", "Easy"), QT_TRANSLATE_NOOP("Sheets", "Medium"),
                             QT_TRANSLATE_NOOP("Sheets", "Hard"), QT_TRANSLATE_NOOP("Sheets", "Expert"),
                             QT_TRANSLATE_NOOP("Sheets", "Extreme")})
        level_->addItem(QCoreApplication::translate("Sheets", name));
    count_->setObjectName(QStringLiteral("SheetCount"));
    count_->setRange(1, sheets::kMaxCount);
    count_->setValue(6);
    perPage_->setObjectName(QStringLiteral("SheetPerPage"));
    for (const int n : {1, 2, 4, 6}) perPage_->addItem(QString::number(n), n);
    // Index 2 is the third choice, 4 puzzles to a page.
    perPage_->setCurrentIndex(2);
    answers_->setObjectName(QStringLiteral("SheetAnswers"));

    auto* form = new QFormLayout;
    form->addRow(tr("&Level:"), level_);
    form->addRow(tr("&How many:"), count_);
    form->addRow(tr("Per pa&ge:"), perPage_);
    form->addRow(answers_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton* print = buttons->addButton(tr("&Print..."), QDialogButtonBox::AcceptRole);
    print->setObjectName(QStringLiteral("SheetPrint"));
    QPushButton* pdf = buttons->addButton(tr("&Save PDF..."), QDialogButtonBox::AcceptRole);
    pdf->setObjectName(QStringLiteral("SheetSavePdf"));
    // Both buttons accept the dialog, so the clicked signal records which one it was. exec()
    // returns only after the click has been handled, by which time target_ is set.
    connect(print, &QPushButton::clicked, this, [this] { target_ = Target::Printer; });
    connect(pdf, &QPushButton::clicked, this, [this] { target_ = Target::Pdf; });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

sheets::SheetRequest PrintPuzzlesDialog::request() const {
    sheets::SheetRequest request;
    request.level = gw::ladder::Level(level_->currentIndex());
    request.count = count_->value();
    request.perPage = perPage_->currentData().toInt();
    request.answers = answers_->isChecked();
    return request;
}

namespace {

gw::Words puzzlesWords(int n) { return gw::Words::counted(GW_COUNTED("Sheets", "%n puzzles", "%n puzzle"), n); }
gw::Words pagesWords(int n) { return gw::Words::counted(GW_COUNTED("Sheets", "%n pages", "%n page"), n); }

// The puzzles made beside the event loop, with a progress box whose Cancel (or Escape)
// stops the search; nothing when it was pressed.
std::optional<std::vector<sheets::SheetPuzzle>> makeWithProgress(MainWindow& window, const sheets::SheetRequest& request) {
    // Held by shared pointers that the task copies, so the flag and the count live as long as
    // either side uses them.
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    auto done = std::make_shared<std::atomic<int>>(0);
    // launch::async is needed: a deferred task would run only at get(), so wait_for would never
    // report ready and the loop below would never end.
    auto made = std::async(std::launch::async, [request, cancel, done] {
        return sheets::makeSheetPuzzles(request, cancel.get(), [done](int n) { done->store(n); });
    });
    QApplication::setOverrideCursor(Qt::BusyCursor);
    QProgressDialog progress(QCoreApplication::translate("PrintPuzzlesDialog", "Making puzzles; Escape cancels"),
                             QCoreApplication::translate("PrintPuzzlesDialog", "Cancel"), 0, request.count, &window);
    progress.setObjectName(QStringLiteral("SheetProgress"));
    progress.setWindowModality(Qt::WindowModal);
    // Shown at once, so that Escape reaches its Cancel from the start.
    progress.setMinimumDuration(0);
    // The window stays still meanwhile: no other command starts under the search.
    window.menuBar()->setEnabled(false);
    window.centralWidget()->setEnabled(false);
    QEventLoop wait;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &wait, [&] {
        progress.setValue(done->load());
        // Cancel only raises the flag. The loop keeps running until the worker returns, so the
        // window stays disabled as long as the search goes on.
        if (progress.wasCanceled()) cancel->store(true);
        if (made.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready) wait.quit();
    });
    // If the worker is done before the loop starts, the first tick still finds the future ready,
    // so no finish is missed.
    poll.start(15);
    wait.exec();
    window.centralWidget()->setEnabled(true);
    window.menuBar()->setEnabled(true);
    window.centralWidget()->setFocus();
    QApplication::restoreOverrideCursor();
    // get() rethrows whatever the worker threw; by now the window and the cursor are already
    // restored.
    std::optional<std::vector<sheets::SheetPuzzle>> puzzles = made.get();
    // A cancel that was noted counts even when the worker had finished all the puzzles by then.
    if (cancel->load()) return std::nullopt;
    return puzzles;
}

}  // namespace

void printPuzzles(MainWindow& window, const PrintPuzzlesHooks& hooks) {
    PrintPuzzlesDialog dialog(&window);
    // Queued before exec(), which blocks, and run by its event loop once the dialog is up.
    if (hooks.dialogShown) QTimer::singleShot(0, &dialog, [&] { hooks.dialogShown(dialog); });
    // The target is still None when a hook accepts the dialog without clicking Print or Save PDF,
    // and then nothing is done.
    if (dialog.exec() != QDialog::Accepted || dialog.target() == PrintPuzzlesDialog::Target::None) return;
    sheets::SheetRequest request = dialog.request();
    // request() leaves the seed out, so it is filled in here, anew for each command.
    request.seed = gw::freshSeed();
    const auto cancelled = [&] { window.setStatus(QCoreApplication::translate("PrintPuzzlesDialog", "Print Puzzles cancelled")); };

    QString file;
    std::unique_ptr<QPrinter> printer;
    if (dialog.target() == PrintPuzzlesDialog::Target::Pdf) {
        file = hooks.chooseFile ? hooks.chooseFile()
                                : QFileDialog::getSaveFileName(&window, QCoreApplication::translate("PrintPuzzlesDialog", "Save Puzzles as PDF"),
                                                               QString(), QCoreApplication::translate("PrintPuzzlesDialog", "PDF document (*.pdf)"));
        if (file.isEmpty()) return cancelled();
        // "sheet" becomes "sheet.pdf"; a name with some other suffix, such as "sheet.v2", stays as
        // typed.
        if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".pdf");
    } else {
        // The pointer stays null for a PDF, which is how the output step below tells the two
        // targets apart.
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setDocName(QStringLiteral("Gridwinkle puzzles"));
        QPrintDialog ask(printer.get(), &window);
        if (ask.exec() != QDialog::Accepted) return cancelled();
    }

    const std::optional<std::vector<sheets::SheetPuzzle>> puzzles = makeWithProgress(window, request);
    if (!puzzles) return cancelled();
    const int pages = sheets::sheetPageCount(request);
    if (printer) {
        if (!sheets::drawSheet(*printer, request, *puzzles))
            return window.setStatus(QCoreApplication::translate("PrintPuzzlesDialog", "The puzzles could not be printed"));
        return window.setStatus(language::words({GW_WORDS("Sheets", "Printed %1 on %2"), {puzzlesWords(request.count), pagesWords(pages)}}));
    }
    // Empty words mean that the PDF was written; otherwise they are the message to show.
    if (const gw::Words error = sheets::writeSheetPdf(QDir::toNativeSeparators(file).toStdString(), request, *puzzles); !error.empty())
        return window.setStatus(language::words(error));
    window.setStatus(language::words({GW_WORDS("Sheets", "Saved %1: %2 on %3"),
                                      {QFileInfo(file).fileName().toStdString(), puzzlesWords(request.count), pagesWords(pages)}}));
}
