// SPDX-License-Identifier: GPL-3.0-or-later
// What the core asks of the program, answered with Qt's message boxes, file dialogs,
// printer and clipboard.
#include "ui/qtplatform.h"

#include "ui/boardimage.h"
#include "ui/boardview.h"
#include "ui/language.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QDir>
#include <QFileDialog>
#include <QCheckBox>
#include <QMessageBox>
#include <QScopeGuard>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

QString qText(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

// The core asks in English: its titles and questions are named here for the
// translators, and shown in the window's language. Its messages come as words, which
// name their sentences themselves.
[[maybe_unused]] const char* const kCoreTexts[] = {
    QT_TRANSLATE_NOOP("Message", "Gridwinkle"),
    QT_TRANSLATE_NOOP("Message", "Are you sure?"),
    QT_TRANSLATE_NOOP("Message", "Reset Gridwinkle?"),
    QT_TRANSLATE_NOOP("Message", "Exit Gridwinkle?"),
    QT_TRANSLATE_NOOP("Message", "Print Gridwinkle"),
    QT_TRANSLATE_NOOP("Message", "Print small numbers?"),
    QT_TRANSLATE_NOOP("Message", "Export Gridwinkle"),
    QT_TRANSLATE_NOOP("Message", "Export small numbers?"),
};

QString shown(std::string_view english) {
    const std::string text(english);
    return QCoreApplication::translate("Message", text.c_str());
}

}  // namespace

QtPlatform::QtPlatform(QWidget* window) : window_(window) {}

QtPlatform::~QtPlatform() = default;

gw::Answer QtPlatform::ask(std::string_view title, std::string_view prompt, gw::Buttons buttons) {
    // The board behind the box shows what the command has done so far.
    if (view_) view_->update();
    QMessageBox box(QMessageBox::NoIcon, shown(title), shown(prompt),
                    buttons == gw::Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                  : QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    window_);
    box.setDefaultButton(QMessageBox::Yes);
    // Print and Export offer the user's colours, when the board has any.
    const bool offersColours = view_ && view_->hasUserColours() && (title == "Print Gridwinkle" || title == "Export Gridwinkle");
    if (offersColours) {
        box.setCheckBox(new QCheckBox(QCoreApplication::translate("QtPlatform", "Include my &colours")));
        box.checkBox()->setObjectName(QStringLiteral("IncludeColours"));
    }
    const auto colours = qScopeGuard([&] {
        if (view_) view_->setPrintColours(offersColours && box.checkBox()->isChecked());
    });
    switch (box.exec()) {
    case QMessageBox::Yes: return gw::Answer::Yes;
    case QMessageBox::Cancel: return gw::Answer::Cancel;
    default: return gw::Answer::No;  // closing a Yes/No box answers No
    }
}

void QtPlatform::tell(std::string_view title, const gw::Words& text) {
    if (view_) view_->update();
    QMessageBox box(QMessageBox::NoIcon, shown(title), language::words(text), QMessageBox::Ok, window_);
    box.exec();
}

gw::FileChoice QtPlatform::chooseFile(gw::FileDialogMode mode) {
    if (mode == gw::FileDialogMode::Export) return chooseExportFile();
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

    const QString chosen = runDialog(*dialog_);
    if (chosen.isEmpty()) return {};
    lastName_ = chosen;
    return {gw::FileChoice::Outcome::Chosen, QDir::toNativeSeparators(chosen).toStdString()};
}

gw::FileChoice QtPlatform::chooseExportFile() {
    if (!exportDialog_) {
        exportDialog_ = std::make_unique<QFileDialog>(window_, QCoreApplication::translate("Message", "Export Gridwinkle"));
        exportDialog_->setObjectName(QStringLiteral("ExportDlg"));
        exportDialog_->setAcceptMode(QFileDialog::AcceptSave);
        exportDialog_->setFileMode(QFileDialog::AnyFile);
        exportDialog_->setOption(QFileDialog::DontConfirmOverwrite, false);
        // The pattern in brackets ends each filter: the dialog reads the extension from it.
        const QStringList filters = {QCoreApplication::translate("QtPlatform", "PNG image (*.png)"),
#if GW_SVG_EXPORT
                                     QCoreApplication::translate("QtPlatform", "SVG drawing (*.svg)"),
#endif
                                     QCoreApplication::translate("QtPlatform", "PDF document (*.pdf)")};
        exportDialog_->setNameFilters(filters);
        // A name without an extension gets the one of the type chosen in the dialog.
        exportDialog_->setDefaultSuffix(QStringLiteral("png"));
        QObject::connect(exportDialog_.get(), &QFileDialog::filterSelected, exportDialog_.get(),
                         [dialog = exportDialog_.get()](const QString& filter) {
                             dialog->setDefaultSuffix(filter.section(QStringLiteral("*."), 1).chopped(1));
                         });
    }
    const QString chosen = runDialog(*exportDialog_);
    if (chosen.isEmpty()) return {};
    return {gw::FileChoice::Outcome::Chosen, QDir::toNativeSeparators(chosen).toStdString()};
}

QString QtPlatform::runDialog(QFileDialog& dialog) {
    // The undo and postulation snapshots live in the current directory, named without a
    // folder. Some platforms' dialogs move the current directory to the folder the user
    // browsed to; bring it back, so those snapshots stay where they were.
    const QString workingFolder = QDir::currentPath();
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    if (QDir::currentPath() != workingFolder) QDir::setCurrent(workingFolder);
    return chosen ? dialog.selectedFiles().front() : QString();
}

void QtPlatform::repaint() {
    if (view_) view_->repaint();
}

gw::Words QtPlatform::print() {
    if (printTarget_) return view_->print(*printTarget_);
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull()) return {GW_WORDS("Message", "No default printer is set up, so nothing was printed."), {}};
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Gridwinkle 3000"));
    return view_->print(printer);
}

void QtPlatform::quit() { QCoreApplication::exit(0); }

std::optional<std::string> QtPlatform::clipboardText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return std::nullopt;
    return data->text().toStdString();
}

void QtPlatform::setClipboard(std::string_view text, std::string_view line) {
    auto* data = new QMimeData;
    data->setText(qText(text));
    data->setData(QString::fromLatin1(kLineMimeType), QByteArray(line.data(), qsizetype(line.size())));
    QGuiApplication::clipboard()->setMimeData(data);  // which takes it over
}

gw::Words QtPlatform::exportImage(const std::string& path) {
    if (!view_) return {GW_WORDS("Message", "Export is not available here."), {}};
    return writeBoardImage(view_->printPainter(), path);
}
