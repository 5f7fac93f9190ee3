// What the core asks of the program, answered with Qt's message boxes, file dialog and printer.
#include "ui/qtplatform.h"

#include "ui/boardview.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

QString qText(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

}  // namespace

QtPlatform::QtPlatform(QWidget* window) : window_(window) {}

QtPlatform::~QtPlatform() = default;

gw::Answer QtPlatform::ask(std::string_view title, std::string_view prompt, gw::Buttons buttons) {
    // The board behind the box shows what the command has done so far.
    if (view_) view_->update();
    QMessageBox box(QMessageBox::NoIcon, qText(title), qText(prompt),
                    buttons == gw::Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                  : QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    window_);
    box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes: return gw::Answer::Yes;
    case QMessageBox::Cancel: return gw::Answer::Cancel;
    default: return gw::Answer::No;  // closing a Yes/No box answers No
    }
}

void QtPlatform::tell(std::string_view title, std::string_view text) {
    if (view_) view_->update();
    QMessageBox box(QMessageBox::NoIcon, qText(title), qText(text), QMessageBox::Ok, window_);
    box.exec();
}

gw::FileChoice QtPlatform::chooseFile(gw::FileDialogMode mode) {
    if (!dialog_) {
        dialog_ = std::make_unique<QFileDialog>(window_);
        dialog_->setObjectName(QStringLiteral("Dlg"));
        dialog_->setDefaultSuffix(QStringLiteral("qzl"));
        dialog_->setNameFilter(QStringLiteral("*.qzl"));
        // Saving over an existing file asks first.
        dialog_->setOption(QFileDialog::DontConfirmOverwrite, false);
    }
    const bool open = mode == gw::FileDialogMode::Open;
    dialog_->setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog_->setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Offer the name chosen last, in either dialog; the first time, none.
    dialog_->selectFile(lastName_);

    // The undo and postulation snapshots live in the current directory, named without a
    // folder. Some platforms' dialogs move the current directory to the folder the user
    // browsed to; bring it back, so those snapshots stay where they were.
    const QString workingFolder = QDir::currentPath();
    const bool chosen = dialog_->exec() == QDialog::Accepted && !dialog_->selectedFiles().isEmpty();
    if (QDir::currentPath() != workingFolder) QDir::setCurrent(workingFolder);
    if (!chosen) return {};
    lastName_ = dialog_->selectedFiles().front();
    return {gw::FileChoice::Outcome::Chosen, QDir::toNativeSeparators(lastName_).toStdString()};
}

void QtPlatform::repaint() {
    if (view_) view_->repaint();
}

std::string QtPlatform::print() {
    if (printTarget_) return view_->print(*printTarget_);
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull()) return "No default printer is set up, so nothing was printed.";
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Gridwinkle 3000"));
    return view_->print(printer);
}

void QtPlatform::quit() { QCoreApplication::exit(0); }
