// SPDX-License-Identifier: GPL-3.0-or-later
// The window in every shipped language: the language chosen from the desktop's list, and
// for each language every menu and the main dialogs open with their translated texts,
// access keys apart within each menu, and every text within its widget.
#include "game/game.h"
#include "tsfile.h"
#include "ui/language.h"
#include "ui/mainwindow.h"
#include "ui/statusline.h"
#include "../ui/uitest.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <map>
#include <memory>

namespace {

// The access keys of one menu's items, or of the menu bar's titles, that more than one
// caption marks.
QStringList clashingKeys(const QList<QAction*>& actions) {
    // Captions are grouped by their lowered key, so "&Save" and "&Solve" both land under "s" and
    // come back as one line, "s: &Save, &Solve". Captions without a key are left out, since
    // otherwise they would all clash under the empty string.
    std::map<QString, QStringList> byKey;
    for (const QAction* a : actions)
        if (const QString key = tsfile::accessKey(a->text()); !key.isEmpty()) byKey[key] << a->text();
    QStringList clashes;
    for (const auto& [key, captions] : byKey)
        if (captions.size() > 1) clashes << key + QStringLiteral(": ") + captions.join(QStringLiteral(", "));
    return clashes;
}

// A caption as shown: the & that marks its access key is not drawn.
QString plain(QString caption) { return caption.remove(QLatin1Char('&')); }

// Every visible label and button under `root` whose text does not fit in it.
QStringList cutOff(const QWidget* root) {
    QStringList faults;
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        // A widget that is hidden, or sits under a hidden parent, may not have been laid out yet,
        // so its size says nothing about the text.
        if (!label->isVisible() || label->text().isEmpty()) continue;
        const QRect room = label->contentsRect();
        // A wrapping label trades height for width, so its width is taken as given and only the
        // height that width needs is compared. Without wrapping the text can't give way, and the
        // size hint must fit both ways.
        const bool fits = label->wordWrap()
                              ? label->heightForWidth(room.width()) <= room.height()
                              : label->sizeHint().width() <= label->width() && label->sizeHint().height() <= label->height();
        if (!fits) faults << QStringLiteral("label \"%1\" in %2x%3").arg(label->text()).arg(room.width()).arg(room.height());
    }
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty()) continue;
        // The text is measured as drawn: "&Yes" needs only the width of "Yes", so counting the &
        // would report buttons that do fit.
        const int need = button->fontMetrics().horizontalAdvance(plain(button->text()));
        if (need > button->contentsRect().width())
            faults << QStringLiteral("button \"%1\" needs %2 of %3").arg(button->text()).arg(need).arg(button->contentsRect().width());
    }
    return faults;
}

// What a watched dialog showed. The field up stays false when no dialog of the awaited type came,
// so callers check it before they trust the rest.
struct Seen {
    bool up = false;
    QString title, text;
    QStringList buttons, faults;
};

// Answers the next modal dialog of type T with `close` once it is drawn, noting what it
// showed and what in it was cut off.
template <class T>
std::shared_ptr<Seen> watch(std::function<void(T*)> close) {
    // The handler runs only after this function has returned, when the caller opens the dialog.
    // Handler and caller therefore share the record, and watch has to be called before the action
    // that opens the dialog.
    auto seen = std::make_shared<Seen>();
    uitest::whenModal<T>([seen, close](T* dialog) {
        QTest::qWait(20);  // laid out and shown at its size
        seen->up = true;
        seen->title = dialog->windowTitle();
        // Of the types watched here only QMessageBox has text(); the compile-time branch lets the
        // same template be built for QFileDialog, whose record keeps an empty text.
        if constexpr (std::is_same_v<T, QMessageBox>) seen->text = dialog->text();
        for (const QAbstractButton* b : dialog->template findChildren<QAbstractButton*>())
            if (b->isVisible()) seen->buttons << b->text();
        // Everything is noted before close is called: once the dialog is hidden, its buttons and
        // labels no longer count as visible and cutOff would pass over them.
        seen->faults = cutOff(dialog);
        close(dialog);
    });
    return seen;
}

}  // namespace

// Checks the window against the translation sources themselves. initTestCase records the English
// captions by object name; a test then calls useLanguage, builds its window and compares what is
// shown with messages_. Object names are the link between the two, as they don't change with the
// language. The language is installed before the window is built, so the captions are made in it.
class TestWindowLanguages : public QObject {
    Q_OBJECT

    uitest::ScratchFolder scratch_;
    std::map<QString, QString> english_;  // each item's English caption, by its name
    QList<tsfile::Message> messages_;     // of the language under test

    // The translation of `source` in `context`, as the sources hold it.
    QString translated(const QString& context, const QString& source) const {
        // The first message with this context and exact English text wins; the disambiguation is
        // not compared. A text not found comes back as a marker naming it, so a failed comparison
        // shows which source text was missing.
        for (const tsfile::Message& m : messages_)
            if (m.context == context && m.source == source) return m.translation;
        return QStringLiteral("<no translation of \"%1\">").arg(source);
    }
    // Whether some translation of `source` is `text`.
    bool isTranslationOf(const QString& text, const QString& source) const {
        // The context is left out and the search goes on past a message that doesn't match,
        // because one English text can stand in several contexts with different translations.
        for (const tsfile::Message& m : messages_)
            if (m.source == source && m.translation == text) return true;
        return false;
    }
    void useLanguage(const QString& language) {
        language::install(language);
        // Confirms that the language really took effect; otherwise the tests would compare English
        // captions with the messages of another language.
        QCOMPARE(language::current(), language);
        messages_ = tsfile::read(QStringLiteral(GW_SOURCE_TS_DIR "/gridwinkle_%1.ts").arg(language));
        QVERIFY(!messages_.isEmpty());
    }

private slots:
    void initTestCase();
    // Runs after each data row. The empty name brings English back, which nestedWordsTranslated
    // relies on: it compares an English sentence before it installs its own language.
    void cleanup() { language::install({}); }

    void choose_data();
    void choose();
    void desktopLanguage();
    void wordsFillTheirPlaces();

    void menus_data();
    void menus();
    // Qt Test finds a test's rows by the name with _data added, so each test that runs once per
    // language needs a slot of its own, here passing on to the shared rows.
    void dialogs_data() { menus_data(); }
    void dialogs();
    void longStatusElides_data() { menus_data(); }
    void longStatusElides();
    void statusWordsTranslated_data() { menus_data(); }
    void statusWordsTranslated();
    void nestedWordsTranslated_data() { menus_data(); }
    void nestedWordsTranslated();
    void countedWordsTakeTheNumbersForm_data();
    void countedWordsTakeTheNumbersForm();
};

void TestWindowLanguages::initTestCase() {
    // Has to come before the first window is built: from here on the standard paths lead to test
    // folders, not to the user's own settings and data.
    QStandardPaths::setTestModeEnabled(true);
    // The captions recorded below are the keys by which translations are looked up, so they must
    // be English whatever language the desktop has.
    language::install({});
    MainWindow window;
    // An action without an object name could not be found again in a translated window, so it is
    // not recorded.
    for (const QAction* a : window.findChildren<QAction*>())
        if (!a->objectName().isEmpty()) english_[a->objectName()] = a->text();
    // A menu's title is recorded under the name of the menu, not of its action, which is how
    // menus() asks for it. Each entry of the bar must have a menu, as its pointer is used
    // unchecked.
    for (const QAction* a : window.menuBar()->actions()) english_[a->menu()->objectName()] = a->text();
    // Stops the whole run early if the names or the English captions are not as expected, before
    // every language fails for the same reason.
    QCOMPARE(english_[QStringLiteral("GameMenu")], QStringLiteral("Game"));
}

// The list is in order of preference and an empty result stands for English. A language that isn't
// shipped is passed over, as zh-TW is for ja-JP, but English counts as an answer: en-GB before
// de-DE gives the empty name, not de.
void TestWindowLanguages::choose_data() {
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("language");
    QTest::newRow("German of Germany") << QStringList{"de-DE", "de", "en-US"} << "de";
    QTest::newRow("German of Austria") << QStringList{"de-AT"} << "de";
    QTest::newRow("POSIX form") << QStringList{"fr_CA"} << "fr";
    QTest::newRow("Brazil") << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("Portugal reads Brazilian") << QStringList{"pt-PT"} << "pt_BR";
    QTest::newRow("simplified Chinese") << QStringList{"zh-Hans-CN"} << "zh_CN";
    QTest::newRow("Chinese of China") << QStringList{"zh-CN"} << "zh_CN";
    QTest::newRow("traditional Chinese is not spoken") << QStringList{"zh-TW", "ja-JP"} << "ja";
    QTest::newRow("English first wins") << QStringList{"en-GB", "de-DE"} << "";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("unknown, then Russian") << QStringList{"xx", "tlh", "ru-RU"} << "ru";
    QTest::newRow("unspoken only") << QStringList{"fi-FI", "sv"} << "";
    QTest::newRow("nothing") << QStringList{} << "";
}

void TestWindowLanguages::choose() {
    QFETCH(QStringList, preferred);
    QFETCH(QString, language);
    QCOMPARE(language::choose(preferred), language);
}

// Run with LANGUAGE or LANG set and GW_EXPECT_LANGUAGE naming what the desktop's list
// should choose (the suite's own runs set them).
void TestWindowLanguages::desktopLanguage() {
    // Asks whether the variable is set, not whether it is empty: set but empty is a valid
    // expectation, namely English.
    if (!qEnvironmentVariableIsSet("GW_EXPECT_LANGUAGE")) QSKIP("no desktop language given");
    QCOMPARE(language::choose(QLocale::system().uiLanguages()), qEnvironmentVariable("GW_EXPECT_LANGUAGE"));
}

void TestWindowLanguages::wordsFillTheirPlaces() {
    // Places are filled by number, not by order, and in one pass: the %2 inside the first argument
    // "a%2" must stay and not become "b". A place without an argument (%3) and a bare percent sign
    // stay as they are.
    const gw::Words words{GW_WORDS("Test", "%2 before %1, 100 %, %3 stays"), {"a%2", "b"}};
    QCOMPARE(language::words(words), QStringLiteral("b before a%2, 100 %, %3 stays"));
    // No language is installed here, so the window's way of filling places and the core's own must
    // give the same sentence.
    QCOMPARE(language::words(words), QString::fromStdString(words.english()));
    // Several sentences are joined with "; ", and one without arguments is taken as it stands.
    QCOMPARE(language::words(std::vector<gw::Words>{words, {GW_WORDS("Test", "end"), {}}}),
             QStringLiteral("b before a%2, 100 %, %3 stays; end"));
}

void TestWindowLanguages::menus_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : language::shipped()) QTest::newRow(qPrintable(language)) << language;
}

// Every menu: its title and items the translations of the English ones, the shortcuts
// unchanged, access keys apart, and each caption within the menu's width on screen.
void TestWindowLanguages::menus() {
    QFETCH(QString, language);
    useLanguage(language);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Gridwinkle 3000"));

    QMenuBar* bar = window.menuBar();
    QStringList faults = clashingKeys(bar->actions());
    // Qt's menu bar moves titles that don't fit behind an extension button, which is a
    // QToolButton; seeing it means that some menu is out of sight.
    if (const auto* more = bar->findChild<QToolButton*>(); more && more->isVisible())
        faults << QStringLiteral("the menu bar does not hold every menu");
    QList<QMenu*> menus;
    for (QAction* title : bar->actions()) {
        const QString english = english_[title->menu()->objectName()];
        if (!isTranslationOf(title->text(), english)) faults << QStringLiteral("menu \"%1\" is not translated").arg(english);
        if (!bar->rect().contains(bar->actionGeometry(title))) faults << QStringLiteral("menu \"%1\" is cut off").arg(title->text());
        menus << title->menu();
        // The search goes down through all levels, so submenus of submenus are opened and checked
        // as well.
        menus << title->menu()->findChildren<QMenu*>();
    }
    for (QMenu* menu : menus) {
        // A menu works out the places of its items when it is shown, so it has to be open before
        // they are measured. Unlike exec, popup returns at once and the test goes on.
        menu->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        faults << clashingKeys(menu->actions());
        if (menu->width() > menu->screen()->availableGeometry().width()) faults << menu->objectName() + " is wider than the screen";
        for (QAction* item : menu->actions()) {
            // A separator has no caption to compare, and an item that opens a submenu is skipped
            // here while that submenu gets its own turn in the loop.
            if (item->isSeparator() || item->menu()) continue;
            const QString english = english_[item->objectName()];
            // An unchanged caption passes without a lookup only if it is & and one character. "&5"
            // left as "&5" passes; "&Undo" has five characters, so it must be found among the
            // translations even where it reads the same.
            if (item->text() != english || !english.startsWith(QLatin1Char('&')) || english.size() != 2)  // "&1" … "&9"
                if (!isTranslationOf(item->text(), english))
                    faults << QStringLiteral("item \"%1\" is shown as \"%2\"").arg(english, item->text());
            const int need = menu->fontMetrics().horizontalAdvance(plain(item->text()));
            if (need > menu->actionGeometry(item).width())
                faults << QStringLiteral("item \"%1\" is cut off").arg(item->text());
        }
        menu->hide();
    }
    QCOMPARE(window.findChild<QAction*>("UndoMenu")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(window.findChild<QAction*>("ExitMenu")->shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));
    // Faults are gathered and reported together, so one run lists all the captions to mend in a
    // language.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The questions, messages and dialogs the window opens, in the language: titles and
// texts translated, Qt's buttons too, and nothing cut off.
void TestWindowLanguages::dialogs() {
    QFETCH(QString, language);
    useLanguage(language);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto trigger = [&](const char* item) { window.findChild<QAction*>(item)->trigger(); };
    // The answer that changes nothing: Cancel, or No where there is no Cancel.
    const auto reject = [](QMessageBox* box) {
        // The box returns null for a button it doesn't have, so the first one present in this
        // order is clicked: Cancel in a box with Yes, No and Cancel, and Ok in one that has only
        // Ok.
        for (const auto button : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok})
            if (QAbstractButton* answer = box->button(button)) return answer->click();
        box->reject();
    };
    const auto m = [&](const char* source) { return translated(QStringLiteral("Message"), QString::fromUtf8(source)); };

    // One menu item and the message box it must open; an empty text means that the box's text is
    // not compared.
    struct Question {
        const char* item;
        QString title, text;
    };
    // Each question is turned down, so the window stays open and unchanged for the next one, even
    // after the question about leaving.
    const QList<Question> questions = {
        {"ResetMenu", m("Reset Gridwinkle?"), m("Are you sure?")},
        {"ExitMenu", m("Exit Gridwinkle?"), m("Are you sure?")},
        {"PrintMenu", m("Print Gridwinkle"), m("Print small numbers?")},
        {"ExportMenu", m("Export Gridwinkle"), m("Export small numbers?")},
        {"KeysMenu", translated("MainWindow", "Keys"), {}},
    };
    QStringList faults;
    for (const Question& q : questions) {
        // The watcher must be in place before the trigger, which doesn't return until the dialog
        // is answered; by then the record is filled.
        const auto seen = watch<QMessageBox>(reject);
        trigger(q.item);
        QVERIFY2(seen->up, q.item);
        QCOMPARE(seen->title, q.title);
        if (!q.text.isEmpty()) QCOMPARE(seen->text, q.text);
        // These captions come from Qt's own translations and not from messages_, so there is no
        // expected text to compare; the test only sees that they are not the English ones.
        for (const QString& button : seen->buttons)
            if (button == QLatin1String("&Yes") || button == QLatin1String("Cancel"))  // "&No" is Spanish too
                faults << QStringLiteral("%1: Qt's button \"%2\" is English").arg(q.item, button);
        faults << seen->faults;
    }
    for (const char* item : {"AboutMenu", "AboutQtMenu"}) {
        const auto seen = watch<QMessageBox>(reject);
        trigger(item);
        QVERIFY2(seen->up, item);
        QVERIFY2(!seen->title.startsWith(QLatin1String("About")), qPrintable(seen->title));
        // Qt's own page about itself is taller than the test's screen in every language.
        if (item == std::string_view("AboutMenu")) faults << seen->faults;
    }
    // Rejecting the file dialog chooses no file, so no board is opened.
    const auto seen = watch<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    trigger("OpenMenu");
    QVERIFY(seen->up);
    QVERIFY2(!seen->buttons.contains(QStringLiteral("Cancel")), qPrintable(seen->buttons.join(QLatin1Char(','))));
    faults << seen->faults;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// A sentence longer than the status line shows elided, whole in its tooltip and for
// screen readers, and the window keeps its width.
void TestWindowLanguages::longStatusElides() {
    QFETCH(QString, language);
    useLanguage(language);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int width = window.width();
    // The lookup compares whole source texts, so this literal has to match the window's text
    // character for character, line breaks included; a change there must be repeated here.
    const QString keys = translated(QStringLiteral("MainWindow"), QStringLiteral(
        "Arrow keys: move the focus cell\n1 to 9 (main row or keypad): click that digit's mark in the focus cell\n"
        "Ctrl+1 to 9: double-click that mark, placing the digit\nDelete, Backspace: double-click the cell's placed "
        "digit, taking it back\nAlt+1 to 9: highlight that digit; the same key again, Alt+0 or Escape clears\n"
        "Ctrl++ or Ctrl+=, Ctrl+-, Ctrl+0: zoom in, zoom out, actual size"));
    // Sections count from zero, so this takes the second and third lines, those on 1 to 9 and
    // Ctrl+1 to 9, and joins them with "; " into one long line.
    const QString longWords = keys.section(QLatin1Char('\n'), 1, 2).replace(QLatin1Char('\n'), QStringLiteral("; "));
    window.setStatus(longWords);
    // Lets pending layout work run first; a window widened by the long text would otherwise still
    // report its old width below.
    QCoreApplication::processEvents();
    auto* line = window.findChild<StatusLine*>();
    QVERIFY(line);
    QCOMPARE(window.status(), longWords);
    QCOMPARE(window.width(), width);
    QVERIFY(line->elided());
    // The line's text() is the shortened one that is drawn, while status() and the tooltip keep
    // the whole sentence.
    QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->contentsRect().width());
    QCOMPARE(line->toolTip(), longWords);
    QCOMPARE(line->accessibleName(), longWords);
    // A text that fits must also clear the tooltip, or the previous long sentence would stay
    // behind it.
    const QString shortWords = translated(QStringLiteral("MainWindow"), QStringLiteral("Keys"));
    window.setStatus(shortWords);
    QCOMPARE(line->text(), shortWords);
    QVERIFY(line->toolTip().isEmpty());
}

// The core's sentences in the status line, translated with their places filled.
void TestWindowLanguages::statusWordsTranslated() {
    QFETCH(QString, language);
    useLanguage(language);
    MainWindow window;
    window.findChild<QAction*>("CopyMenu")->trigger();
    QCOMPARE(window.status(), translated(QStringLiteral("Status"), QStringLiteral("The board is copied")));
    // On a new board no cell holds a placed 5 and each of the 81 cells still shows its mark for
    // it, hence 0 and 81 in the expected sentence.
    window.highlightDigit(5);
    QCOMPARE(window.status(), translated(QStringLiteral("Status"), QStringLiteral("Digit %1: placed in %2 cells, shown by %3 marks"))
                                  .replace(QLatin1String("%1"), QLatin1String("5"))
                                  .replace(QLatin1String("%2"), QLatin1String("0"))
                                  .replace(QLatin1String("%3"), QLatin1String("81")));
}

// A sentence whose arguments are sentences of their own: each part in the language, none
// left in English.
void TestWindowLanguages::nestedWordsTranslated() {
    QFETCH(QString, language);
    gw::NullPlatform platform;
    gw::Game game(platform);
    // Puts 5 at both ends of the first row. Cells count from zero here and from one in the words,
    // so (0, 0) and (0, 8) are r1c1 and r1c9.
    game.doubleClickMark(gw::markOf(gw::cellAt(0, 0), 5));
    game.doubleClickMark(gw::markOf(gw::cellAt(0, 8), 5));
    const gw::Outcome hint = game.hintCommand();
    QCOMPARE(language::words(hint.words), QStringLiteral("inconsistent: row 1 holds 5 twice, in r1c1 and r1c9"));

    useLanguage(language);
    // The order of the replacements matters. The first puts the translated "row %1" into the
    // sentence, which brings in a new %1; the second fills that with 1, giving "row 1 holds %2
    // twice" in English terms.
    const QString fault = translated(QStringLiteral("Think"), QStringLiteral("%1 holds %2 twice, in %3 and %4"))
                              .replace(QLatin1String("%1"), translated(QStringLiteral("Think"), QStringLiteral("row %1")))
                              .replace(QLatin1String("%1"), QLatin1String("1"))
                              .replace(QLatin1String("%2"), QLatin1String("5"))
                              .replace(QLatin1String("%3"), QLatin1String("r1c1"))
                              .replace(QLatin1String("%4"), QLatin1String("r1c9"));
    // The same outcome, made while English was in use, is put into words again: it keeps its parts
    // and not a finished sentence, so a later change of language reaches the inner one too.
    QCOMPARE(language::words(hint.words),
             translated(QStringLiteral("Hint"), QStringLiteral("inconsistent: %1")).replace(QLatin1String("%1"), fault));
}

// The counts are picked where the forms part: in Russian 21 takes the form for one but 11 the form
// for many, in Polish 24 is few and 5 many, English uses the plural for 0, and Japanese has a
// single form.
void TestWindowLanguages::countedWordsTakeTheNumbersForm_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("said");
    QTest::newRow("English, one") << QString() << 1 << QStringLiteral("1 digit");
    QTest::newRow("English, none") << QString() << 0 << QStringLiteral("0 digits");
    QTest::newRow("German, one") << QStringLiteral("de") << 1 << QStringLiteral("1 Ziffer");
    QTest::newRow("German, many") << QStringLiteral("de") << 7 << QStringLiteral("7 Ziffern");
    QTest::newRow("Russian, one") << QStringLiteral("ru") << 21 << QStringLiteral("21 цифра");
    QTest::newRow("Russian, few") << QStringLiteral("ru") << 3 << QStringLiteral("3 цифры");
    QTest::newRow("Russian, many") << QStringLiteral("ru") << 11 << QStringLiteral("11 цифр");
    QTest::newRow("Polish, few") << QStringLiteral("pl") << 24 << QStringLiteral("24 cyfry");
    QTest::newRow("Polish, many") << QStringLiteral("pl") << 5 << QStringLiteral("5 cyfr");
    QTest::newRow("Japanese") << QStringLiteral("ja") << 2 << QStringLiteral("数字 2 個");
}

// A number of things in the form that the language gives that number.
void TestWindowLanguages::countedWordsTakeTheNumbersForm() {
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, said);
    // The expected words stand in the rows, so the language is installed directly and no messages
    // are read.
    language::install(language);
    // The plural comes before the singular, and %n is the place that takes the count.
    const gw::Words words = gw::Words::counted(GW_COUNTED("Status", "%n digits", "%n digit"), count);
    QCOMPARE(language::words(words), said);
    if (language.isEmpty()) QCOMPARE(language::words(words), QString::fromStdString(words.english()));
}

// Builds a full QApplication, which the widgets in these tests need.
QTEST_MAIN(TestWindowLanguages)
#include "tst_windowlanguages.moc"
