// SPDX-License-Identifier: GPL-3.0-or-later
// gridwinkle's command line as a user types it: each argument case run as a process,
// with what it prints, its exit status and the files it leaves.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One board as text, a dot for each open cell; initTestCase writes it to puzzle.txt, the input of
// the render cases.
const QByteArray kPuzzle = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......\n";

// What one run of the program gave. A status of -1 stands for a crash, so it can match neither the
// 0 nor the 2 that the tests expect.
struct Run {
    int status = -1;
    QByteArray out, err;
};

}  // namespace

// Each test starts the built program through run() in one temporary folder that all tests share,
// then looks at its status, output and files. Qt Test calls the slots in the order declared,
// initTestCase first, and runs a test once for each row of its `_data` slot. Files stay from test
// to test, so a test that compares folder listings takes its own before the run.
class TestCommandLine : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString path(const QString& name) const { return dir_.filePath(name); }
    // The test's own environment, changed by `settings`: "NAME=value" sets a variable, while
    // "NAME" or "NAME=" removes it.
    QProcessEnvironment environment(const QStringList& settings = {}) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A platform plugin chosen for the test run must not reach the program; a test that needs
        // one puts it back itself.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        for (const QString& setting : settings) {
            // For "HOME=/x" eq is 4 and the value is set. Without an equals sign eq is -1, and
            // left(-1) gives the whole string, so the name itself is removed.
            const qsizetype eq = setting.indexOf(u'=');
            if (eq > 0 && eq + 1 < setting.size())
                env.insert(setting.left(eq), setting.mid(eq + 1));
            else
                env.remove(setting.left(eq));
        }
        return env;
    }
    Run run(const QStringList& args, const QStringList& settings = {}) {
        QProcess p;
        // Bare names in the arguments, such as puzzle.txt, are therefore found in the temporary
        // folder.
        p.setWorkingDirectory(dir_.path());
        p.setProcessEnvironment(environment(settings));
        p.start(QStringLiteral(GW_APP), args);
        if (!p.waitForFinished(60000)) p.kill();
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
                p.readAllStandardError()};
    }
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(path(name));
        // In a helper a failed QVERIFY marks the test as failed but returns only from here, not
        // from the test that called.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A missing file reads as empty bytes, which then fail the caller's comparison.
    QByteArray read(const QString& name) {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase();
    void helpAndVersion();
    void renderEachFormat_data();
    void renderEachFormat();
    void wrongCommandLines_data();
    void wrongCommandLines();
    void sheetPages_data();
    void sheetPages();
    void sheetSameSeed();
    void launcherFolder_data();
    void launcherFolder();
    void launcherWindowWorksThere();
};

void TestCommandLine::initTestCase() {
    // When this fails, Qt Test runs none of the other tests.
    QVERIFY(dir_.isValid());
    write(QStringLiteral("puzzle.txt"), kPuzzle);
    write(QStringLiteral("junk.txt"), "hello\n");
}

void TestCommandLine::helpAndVersion() {
    const Run version = run({QStringLiteral("--version")});
    QCOMPARE(version.status, 0);
    // Compared whole, line end included, so a new version number has to be changed here too.
    QCOMPARE(version.out, QByteArray("gridwinkle 1.0\n"));
    const Run help = run({QStringLiteral("--help")});
    QCOMPARE(help.status, 0);
    for (const char* word : {"--render", "--no-marks", "--version", "FILE"})
        QVERIFY2(help.out.contains(word), word);
}

void TestCommandLine::renderEachFormat_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("starts");
    // `starts` holds the first bytes that mark the file's type. The escape \x89 ends before the P,
    // which is no hexadecimal digit.
    QTest::newRow("png") << QStringList{"--render", "puzzle.txt", "out.png"} << QByteArray("\x89PNG");
    QTest::newRow("png, no marks, options first") << QStringList{"--no-marks", "--render", "puzzle.txt", "out.png"}
                                                  << QByteArray("\x89PNG");
#if GW_SVG_EXPORT
    // Builds without SVG export leave this row out; wrongCommandLines_data then has a row that
    // expects the refusal.
    QTest::newRow("svg") << QStringList{"--render", "puzzle.txt", "out.svg"} << QByteArray("<?xml");
#endif
    QTest::newRow("pdf, over an old file") << QStringList{"--render", "puzzle.txt", "old.pdf"} << QByteArray("%PDF-");
}

// The board drawn, nothing printed, no other file left in the folder.
void TestCommandLine::renderEachFormat() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, starts);
    // Written anew for every row and before the listing, so the row that writes over it finds an
    // old file there, and the other rows check that it stays.
    write(QStringLiteral("old.pdf"), "old");
    const QStringList before = QDir(dir_.path()).entryList(QDir::Files);
    const Run r = run(args);
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, QByteArray());
    const QByteArray bytes = read(args.last());
    QVERIFY(bytes.startsWith(starts));
    // Both PNG rows expect the same size: leaving out the marks does not change the picture's
    // measures.
    if (starts.startsWith("\x89PNG")) QCOMPARE(QImage::fromData(bytes).size(), QSize(928, 934));
    // The output is taken out of both lists, because old.pdf is there before the run and out.png
    // only after it. entryList sorts by name, so the lists can be compared directly.
    QStringList after = QDir(dir_.path()).entryList(QDir::Files), expected = before;
    after.removeAll(args.last());
    expected.removeAll(args.last());
    QCOMPARE(after, expected);
    // Removed so that the next row cannot pass on this row's picture.
    QFile::remove(path(args.last()));
}

void TestCommandLine::wrongCommandLines_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("says");
    // Each row gives the arguments and a piece of text that the last line of standard error must
    // contain.
    const auto row = [](const char* name, QStringList args, const char* says) {
        QTest::newRow(name) << args << QString::fromLatin1(says);
    };
    // The output named here exists already; wrongCommandLines checks that it keeps its old bytes
    // when the input fails.
    row("missing input", {"--render", "none.qzl", "old.png"}, "cannot open \"none.qzl\"");
    row("input not a board", {"--render", "junk.txt", "old.png"}, "\"junk.txt\" is not a board");
#if GW_SVG_EXPORT
    row("unknown image type", {"--render", "puzzle.txt", "out.jpg"}, "must end in .png, .svg or .pdf");
#else
    row("unknown image type", {"--render", "puzzle.txt", "out.jpg"}, "must end in .png or .pdf");
    row("no SVG in this build", {"--render", "puzzle.txt", "out.svg"}, "must end in .png or .pdf");
#endif
    row("output in a missing folder", {"--render", "puzzle.txt", "missing/out.png"}, "cannot write");
    // A folder that exists is refused for its ending, before any question of writing to it.
    row("output is a folder", {"--render", "puzzle.txt", "."}, "must end in");
    row("no output", {"--render", "puzzle.txt"}, "usage: gridwinkle --render IN OUT");
    row("one too many", {"--render", "puzzle.txt", "a.png", "b.png"}, "usage: gridwinkle --render IN OUT");
    row("no-marks alone", {"--no-marks", "puzzle.txt"}, "--no-marks goes with --render only");
    row("unknown option", {"--frobnicate"}, "frobnicate");
    row("two files", {"puzzle.txt", "junk.txt"}, "usage: gridwinkle [FILE]");
    // The start that most sheet rows share. Rows that test the seed, the file's name or a missing
    // option spell out their whole list instead.
    const QStringList sheet = {"--sheet", "s.pdf", "--seed", "3"};
    row("sheet: unknown level", sheet + QStringList{"--level", "tricky", "--count", "2", "--per-page", "1"},
        "unknown level 'tricky'");
    // 0 and 101 lie just outside the allowed 1 to 100.
    row("sheet: no puzzles", sheet + QStringList{"--level", "easy", "--count", "0", "--per-page", "1"},
        "--count must be 1 to 100");
    row("sheet: too many", sheet + QStringList{"--level", "easy", "--count", "101", "--per-page", "1"},
        "--count must be 1 to 100");
    // The whole word must be a number; the leading 2 is not enough.
    row("sheet: count not a number", sheet + QStringList{"--level", "easy", "--count", "2x", "--per-page", "1"},
        "--count must be 1 to 100");
    row("sheet: three a page", sheet + QStringList{"--level", "easy", "--count", "2", "--per-page", "3"},
        "--per-page must be 1, 2, 4 or 6");
    row("sheet: seed not a number", {"--sheet", "s.pdf", "--seed", "-1", "--level", "easy", "--count", "1", "--per-page", "1"},
        "--seed must be a number");
    row("sheet: no level", {"--sheet", "s.pdf", "--count", "2", "--per-page", "1"}, "usage: gridwinkle --sheet");
    row("sheet: not a PDF", {"--sheet", "s.png", "--level", "easy", "--count", "1", "--per-page", "1"}, "must end in .pdf");
    // All the values are valid here, so only the missing folder can stop the run.
    row("sheet: unwritable", {"--sheet", "missing/s.pdf", "--level", "easy", "--count", "1", "--per-page", "1"},
        "cannot write");
    row("sheet: with a file", sheet + QStringList{"--level", "easy", "--count", "1", "--per-page", "1", "puzzle.txt"},
        "--sheet takes no other file");
    row("level without sheet", {"--level", "easy"}, "--level goes with --sheet only");
    row("answers without sheet", {"--answers", "puzzle.txt"}, "--answers goes with --sheet only");
}

// The pages of a sheet: the puzzles' pages, then twelve answers a page when asked for.
void TestCommandLine::sheetPages_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<int>("pages");
    QTest::newRow("one big") << 1 << 1 << false << 1;
    QTest::newRow("one big with its answer") << 1 << 1 << true << 2;
    QTest::newRow("two stacked, one left over") << 3 << 2 << false << 2;
    QTest::newRow("four a page, exactly full") << 8 << 4 << false << 2;
    // Thirteen puzzles need (13 + 5) / 6 = 3 pages, and thirteen answers (13 + 11) / 12 = 2. The
    // next row, with twelve, sits on the edge where one page of answers is still enough.
    QTest::newRow("six a page, answers over two pages") << 13 << 6 << true << 3 + 2;
    QTest::newRow("twelve answers fill one page") << 12 << 6 << true << 2 + 1;
}

void TestCommandLine::sheetPages() {
    QFETCH(int, count);
    QFETCH(int, perPage);
    QFETCH(bool, answers);
    QFETCH(int, pages);
    // Every row writes to the same name, and the fixed seed gives each run the same puzzles.
    QStringList args = {"--sheet", "pages.pdf", "--level", "easy", "--count", QString::number(count),
                        "--per-page", QString::number(perPage), "--seed", "11"};
    if (answers) args << "--answers";
    const Run r = run(args);
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, QByteArray());
    const QByteArray pdf = read(QStringLiteral("pages.pdf"));
    QVERIFY(pdf.startsWith("%PDF-"));
    // Page objects: "/Type /Page" followed by anything but the "s" of the page tree.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    int found = 0;
    // Latin-1 turns every byte into one character, so the document's binary parts cannot upset the
    // search.
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next()) ++found;
    QCOMPARE(found, pages);
}

// One seed, one sheet: the same document but for the date it was made; another seed
// draws other puzzles; the label names the seed and number that make each again.
void TestCommandLine::sheetSameSeed() {
    const auto make = [&](const char* name, const char* seed) {
        const Run r = run({"--sheet", name, "--level", "medium", "--count", "3", "--per-page", "2", "--seed", seed, "--answers"});
        // The QVERIFY macro returns without a value, which a lambda that returns a string cannot
        // do. Calling the function records the failure and goes on.
        QTest::qVerify(r.status == 0, "status", r.err.constData(), __FILE__, __LINE__);
        QByteArray bytes = read(QString::fromLatin1(name));
        // The creation date differs between runs, so its line is cut out before documents are
        // compared.
        static const QRegularExpression date(QStringLiteral("/CreationDate[^\\n]*\\n"));
        return QString::fromLatin1(bytes).remove(date);
    };
    const QString first = make("a.pdf", "1234567");
    // Two files that could not be read would both be empty and so equal; this keeps the next
    // comparison meaningful.
    QVERIFY(!first.isEmpty());
    QCOMPARE(make("b.pdf", "1234567"), first);
    QVERIFY(make("c.pdf", "7654321") != first);
}

// Exit status 2, one line on standard error, the old output file as it was, no new file.
void TestCommandLine::wrongCommandLines() {
    QFETCH(QStringList, args);
    QFETCH(QString, says);
    write(QStringLiteral("old.png"), "old");
    // Folders are listed as well, so a run that made the missing output folder would be noticed.
    const QStringList before = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const Run r = run(args);
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QByteArray());
    // Only the last line is checked for the message, so lines printed above it do no harm.
    const QList<QByteArray> lines = r.err.trimmed().split('\n');
    QVERIFY2(lines.last().startsWith("gridwinkle: ") && lines.last().contains(says.toUtf8()), r.err.constData());
    QCOMPARE(read(QStringLiteral("old.png")), QByteArray("old"));
    QCOMPARE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

void TestCommandLine::launcherFolder_data() {
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("folder");  // relative to the test's folder, or absolute; empty: none made
    QTest::addColumn<QString>("says");
#ifdef Q_OS_WIN
    // Windows' own folder for the user's local data, which the test cannot move elsewhere
    // nor make unwritable without touching the user's: only the folder made there.
    QTest::newRow("LOCALAPPDATA") << QStringList{} << qEnvironmentVariable("LOCALAPPDATA") + "/Gridwinkle" << "";
#else
    // Neither `state` nor `deeper` exists yet, so the program has to make the whole path.
    QTest::newRow("XDG_STATE_HOME, made with its parents")
        << QStringList{"XDG_STATE_HOME=" + path("state/deeper")} << "state/deeper/gridwinkle" << "";
    // A name without a value unsets the variable, and HOME points into the temporary folder to
    // keep the user's real home out of the test.
    QTest::newRow("unset: under the home folder")
        << QStringList{"XDG_STATE_HOME", "HOME=" + path("home")} << "home/.local/state/gridwinkle" << "";
    // A second home folder, so that the one made by the row above cannot make this row pass.
    QTest::newRow("relative: ignored") << QStringList{"XDG_STATE_HOME=state", "HOME=" + path("home2")}
                                       << "home2/.local/state/gridwinkle" << "";
    // puzzle.txt is a plain file, so no folder can be made under it. The empty `folder` makes the
    // test look for the message instead.
    QTest::newRow("cannot be made: stays here")
        << QStringList{"XDG_STATE_HOME=" + path("puzzle.txt")} << "" << "cannot create the folder";
#endif
}

// The file names of the command line are found in the folder the program was started in,
// and the folder of the user's own is made; when it cannot be, the run goes on.
void TestCommandLine::launcherFolder() {
    QFETCH(QStringList, settings);
    QFETCH(QString, folder);
    QFETCH(QString, says);
    // QDir::filePath returns an absolute name unchanged, which the Windows row needs; path() is
    // meant for names inside the temporary folder.
    const QString made = folder.isEmpty() ? QString() : QDir(dir_.path()).filePath(folder);
    // rmdir removes a folder only when it is empty, so a user's folder with files in it stays.
    if (!made.isEmpty()) QDir().rmdir(made);  // made by an earlier run, and empty
    const Run r = run({"--launcher", "--render", "puzzle.txt", "launched.png"}, settings);
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, QByteArray());
    // (Qt may warn about the environment; the program itself says nothing.)
    QVERIFY2(says.isEmpty() ? !r.err.contains("gridwinkle:") : r.err.contains("gridwinkle: " + says.toUtf8()),
             r.err.constData());
    // The picture must be in the folder the program was started from, although --launcher has a
    // folder of its own made.
    QVERIFY(read(QStringLiteral("launched.png")).startsWith("\x89PNG"));
    QFile::remove(path(QStringLiteral("launched.png")));
    if (!made.isEmpty()) QVERIFY(QFileInfo(made).isDir());
}

// The window that the desktop entry starts works in the folder of the user's own, where
// the undo and trial snapshots go.
void TestCommandLine::launcherWindowWorksThere() {
#ifndef Q_OS_LINUX
    // QSKIP returns at once, so on other systems nothing below runs.
    QSKIP("reads the process's current folder from /proc");
#endif
    QProcess p;
    p.setWorkingDirectory(dir_.path());
    QProcessEnvironment env = environment({"XDG_STATE_HOME=" + path("windowstate")});
    // Put in after environment() has removed the variable: the window opens without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    // Not started through run(), which waits for the end: the window stays open until it is killed
    // below.
    p.start(QStringLiteral(GW_APP), {QStringLiteral("--launcher"), QStringLiteral("puzzle.txt")});
    QVERIFY(p.waitForStarted());
    const QString cwd = QStringLiteral("/proc/%1/cwd").arg(p.processId());
    const QString folder = path(QStringLiteral("windowstate/gridwinkle"));
    // The folder is made and entered some time after the start, so this asks again for up to 20
    // seconds. Canonical paths allow for a temporary folder reached through a link. They are empty
    // for a missing path, so isDir comes first, or two missing ones would count as equal.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(folder).isDir() &&
                                 QFileInfo(cwd).canonicalFilePath() == QFileInfo(folder).canonicalFilePath(),
                             20000);
    // The program must still be open, not have ended after changing its folder.
    QCOMPARE(p.state(), QProcess::Running);
    p.kill();
    // Waits for the killed process to be gone before `p` is destroyed and the temporary folder is
    // removed.
    p.waitForFinished();
}

// The test itself opens no window, so it needs no display; reading a QImage works without a GUI
// application.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
