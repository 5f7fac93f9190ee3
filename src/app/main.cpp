// SPDX-License-Identifier: GPL-3.0-or-later
// The Gridwinkle window program: one window, driven by the mouse and its menus; or, with
// --render, the board of a file drawn into an image without any window shown, and with
// --sheet, a sheet of new puzzles written into a PDF.
#include "app/appicon.h"
#include "app/console.h"
#include "app/launchfolder.h"
#include "game/boardfile.h"
#include "game/game.h"
#include "ui/boardimage.h"
#include "ui/boardpainter.h"
#include "ui/desk.h"
#include "ui/language.h"
#include "ui/mainwindow.h"
#include "ui/sheets.h"
#include "grade/generate.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLocale>

#include <cstdio>
#include <string>
#include <string_view>

// A build without Qt SVG (the Windows one) exports PNG and PDF only.
#if GW_SVG_EXPORT
#define GW_IMAGE_TYPES ".png, .svg or .pdf"
#else
#define GW_IMAGE_TYPES ".png or .pdf"
#endif

namespace {

constexpr int kBadInput = 2;

int fail(const QString& message) {
    std::fprintf(stderr, "gridwinkle: %s\n", qUtf8Printable(message));
    return kBadInput;
}

int print(const QString& text) {
    std::fputs(qUtf8Printable(text), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

QString qText(const std::string& utf8) { return QString::fromStdString(utf8); }

// Draws the board of `in` into `out` with the painter that paints the window, as Export
// draws it. Nothing asks: a file that cannot be read is reported and nothing is written.
int render(const QString& in, const QString& out, bool marks) {
    gw::BoardState read;
    if (gw::Words error = gw::readBoardFile(in.toStdString(), read); !error.empty()) return fail(qText(error.english()));
    gw::Board board = gw::startingBoard();
    board.restore(read);
    if (!marks) board.setMarkColours(gw::kWhite);  // the marks' white on the white squares
    const gw::Overlay overlay;
    const BoardPainter painter(board, overlay, QApplication::palette());
    if (gw::Words error = writeBoardImage(painter, out.toStdString()); !error.empty())
        return fail(qText(error.english()));
    return 0;
}

// Writes a sheet of new puzzles into the PDF `out`, from the seed given or a fresh one.
int sheet(const QCommandLineParser& parser, const QString& out, const QCommandLineOption& level,
          const QCommandLineOption& count, const QCommandLineOption& perPage, const QCommandLineOption& seed,
          bool answers) {
    const char* const usage = "usage: gridwinkle --sheet OUT.pdf --level L --count N --per-page K [--seed S] [--answers]";
    if (!parser.isSet(level) || !parser.isSet(count) || !parser.isSet(perPage)) return fail(QString::fromLatin1(usage));
    sheets::SheetRequest request;
    const std::optional<gw::ladder::Level> named = gw::ladder::levelNamed(parser.value(level).toLower().toStdString());
    if (!named)
        return fail(QStringLiteral("unknown level '%1' (easy, medium, hard, expert or extreme)").arg(parser.value(level)));
    request.level = *named;
    bool ok = false;
    request.count = parser.value(count).toInt(&ok);
    if (!ok || !sheets::validCount(request.count))
        return fail(QStringLiteral("--count must be 1 to %1, not '%2'").arg(sheets::kMaxCount).arg(parser.value(count)));
    request.perPage = parser.value(perPage).toInt(&ok);
    if (!ok || !sheets::validPerPage(request.perPage))
        return fail(QStringLiteral("--per-page must be 1, 2, 4 or 6, not '%1'").arg(parser.value(perPage)));
    request.seed = gw::freshSeed();
    if (parser.isSet(seed)) {
        request.seed = parser.value(seed).toULongLong(&ok);
        if (!ok) return fail(QStringLiteral("--seed must be a number, not '%1'").arg(parser.value(seed)));
    }
    request.answers = answers;
    if (!out.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return fail(QStringLiteral("cannot write %1: the name must end in .pdf").arg(out));
    const auto puzzles = sheets::makeSheetPuzzles(request, nullptr);
    if (!puzzles) return fail(QStringLiteral("no puzzles could be made from seed %1").arg(request.seed));
    if (gw::Words error = sheets::writeSheetPdf(out.toStdString(), request, *puzzles); !error.empty())
        return fail(qText(error.english()));
    return 0;
}

// Only the window needs a screen. Rendering, the help and version texts and the
// complaint about a wrong command line run on the offscreen platform unless the user
// chose one, so that they work where there is no display. Qt's own options have one
// dash; this program's, besides -h and -v, have two, and the window takes one file.
// --launcher alone changes nothing of that.
bool needsNoScreen(int argc, char** argv) {
    int files = 0;
    bool qtOptions = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--launcher") continue;
        // The window's language, which opens a window all the same.
        if (arg == "--language") {
            ++i;
            continue;
        }
        if (arg.starts_with("--language=")) continue;
        if (arg == "-h" || arg == "-v" || (arg.starts_with("--") && arg != "--")) return true;
        if (arg.starts_with('-'))
            qtOptions = true;
        else
            ++files;
    }
    return files > 1 && !qtOptions;
}

}  // namespace

int main(int argc, char** argv) {
    gw::useParentConsole();
    if (needsNoScreen(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("gridwinkle"));
    QApplication::setApplicationVersion(QString::fromUtf8(gw::kVersion.data(), qsizetype(gw::kVersion.size())));
    QApplication::setDesktopFileName(QStringLiteral("org.gridwinkle.Gridwinkle"));
    QIcon icon = QIcon::fromTheme(QStringLiteral("org.gridwinkle.Gridwinkle"));
    if (icon.isNull()) icon = gw::drawnIcon();  // no icon theme: Windows, or not installed
    QApplication::setWindowIcon(icon);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Gridwinkle, a pencil-mark assistant for 9x9 number-placement puzzles.\n"
                       "Opens FILE, a board or a puzzle, as the Open command does; or, with --render,\n"
                       "draws the board of IN into OUT (" GW_IMAGE_TYPES ") without a window; or, with --sheet,\n"
                       "writes a sheet of new puzzles into a PDF."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption renderOption(QStringLiteral("render"),
                                          QStringLiteral("Draw the board of IN into OUT, then exit."));
    const QCommandLineOption noMarksOption(QStringLiteral("no-marks"),
                                           QStringLiteral("With --render: leave the candidate marks out."));
    const QCommandLineOption launcherOption(
        QStringLiteral("launcher"),
        QStringLiteral("Started from a launcher: work in a folder of this user's own, which keeps the\n"
                       "undo and trial snapshots (file names are taken from the current folder first)."));
    const QCommandLineOption languageOption(
        QStringLiteral("language"),
        QStringLiteral("Show the window in language CODE (de, fr, ja, pt_BR, ...) instead of the desktop's."),
        QStringLiteral("CODE"));
    const QCommandLineOption sheetOption(QStringLiteral("sheet"),
                                         QStringLiteral("Write a sheet of new puzzles into OUT.pdf, then exit."),
                                         QStringLiteral("OUT.pdf"));
    const QCommandLineOption levelOption(QStringLiteral("level"),
                                         QStringLiteral("With --sheet: easy, medium, hard, expert or extreme."),
                                         QStringLiteral("L"));
    const QCommandLineOption countOption(QStringLiteral("count"), QStringLiteral("With --sheet: how many puzzles, 1 to 100."),
                                         QStringLiteral("N"));
    const QCommandLineOption perPageOption(QStringLiteral("per-page"),
                                           QStringLiteral("With --sheet: puzzles on a page, 1, 2, 4 or 6."), QStringLiteral("K"));
    const QCommandLineOption seedOption(QStringLiteral("seed"),
                                        QStringLiteral("With --sheet: the seed that makes the puzzles (a fresh one without)."),
                                        QStringLiteral("S"));
    const QCommandLineOption answersOption(QStringLiteral("answers"),
                                           QStringLiteral("With --sheet: answers pages at the end."));
    parser.addOption(renderOption);
    parser.addOption(sheetOption);
    parser.addOption(levelOption);
    parser.addOption(countOption);
    parser.addOption(perPageOption);
    parser.addOption(seedOption);
    parser.addOption(answersOption);
    parser.addOption(noMarksOption);
    parser.addOption(launcherOption);
    parser.addOption(languageOption);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A board or puzzle file to open."),
                                 QStringLiteral("[FILE | --render IN OUT [--no-marks] | --sheet OUT.pdf ...]"));
    if (!parser.parse(QApplication::arguments()))
        return fail(parser.errorText() + QStringLiteral(" (see gridwinkle --help)"));
    // Printed here rather than by showHelp() and showVersion(), which on Windows show a
    // message box when they find no console, one that a script would wait on.
    if (parser.isSet(QStringLiteral("help"))) return print(parser.helpText());
    if (parser.isSet(QStringLiteral("version")))
        return print(QApplication::applicationName() + u' ' + QApplication::applicationVersion() + u'\n');

    QStringList files = parser.positionalArguments();
    if (parser.isSet(launcherOption)) {
        // The program goes on in the current folder: Undo and Think work from memory
        // where their files cannot be written.
        if (const QString error = enterLauncherFolder(files); !error.isEmpty())
            std::fprintf(stderr, "gridwinkle: %s\n", qUtf8Printable(error));
    }
    if (parser.isSet(renderOption) && !parser.isSet(sheetOption)) {
        if (files.size() != 2) return fail(QStringLiteral("usage: gridwinkle --render IN OUT [--no-marks]"));
        return render(files[0], files[1], !parser.isSet(noMarksOption));
    }
    if (parser.isSet(sheetOption)) {
        if (!files.isEmpty() || parser.isSet(renderOption)) return fail(QStringLiteral("--sheet takes no other file"));
        return sheet(parser, parser.value(sheetOption), levelOption, countOption, perPageOption, seedOption,
                     parser.isSet(answersOption));
    }
    for (const QCommandLineOption* option : {&levelOption, &countOption, &perPageOption, &seedOption, &answersOption})
        if (parser.isSet(*option))
            return fail(QStringLiteral("--%1 goes with --sheet only").arg(option->names().front()));
    if (parser.isSet(noMarksOption)) return fail(QStringLiteral("--no-marks goes with --render only"));
    if (files.size() > 1) return fail(QStringLiteral("usage: gridwinkle [FILE]"));

    // The desktop's languages in order of preference, unless the user chose one in
    // Preferences; the command line's for this run.
    if (parser.isSet(languageOption)) language::setCommandLine(parser.value(languageOption));
    const QString language = language::chooseFor(Preferences::load().language);
    if (parser.isSet(languageOption) && language.isEmpty() && !language::isEnglish(parser.value(languageOption)))
        std::fprintf(stderr, "gridwinkle: no translation for '%s', the window speaks English\n",
                     qUtf8Printable(parser.value(languageOption)));
    language::install(language);

    MainWindow window;
    window.show();
    if (!files.isEmpty())
        window.openFile(files.front());
    else
        window.desk()->reopenKeptBoard();
    return app.exec();
}
