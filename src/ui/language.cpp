// SPDX-License-Identifier: GPL-3.0-or-later
// Chooses and installs the window's translation, read from the program's resources, and
// Qt's own for the same language, read where Qt's translations are kept: the system's on
// Linux, the folder "translations" beside the program on Windows.
#include "ui/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

std::unique_ptr<QTranslator> windowTranslator;
std::unique_ptr<QTranslator> qtTranslator;
QString installed;

// A language as QLocale reads it: "pt-BR", "pt_BR" and "zh-Hans-CN" alike.
QLocale localeOf(QString code) { return QLocale(code.replace(QLatin1Char('-'), QLatin1Char('_'))); }

bool speaks(const QLocale& wanted, const QString& name) {
    const QLocale have(name);
    if (wanted.language() != have.language()) return false;
    // Chinese in traditional characters is another written language.
    return wanted.language() != QLocale::Chinese || wanted.script() != QLocale::TraditionalHanScript;
}

// Where Qt's own qtbase_XX.qm files are: installed with the system's Qt, or on Windows,
// where the program carries its Qt along, in the zip's and the installer's folder.
QString qtTranslations() {
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

std::unique_ptr<QTranslator> load(const QString& file, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder)) return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

// Fills %1 to %9 in one pass; a place without an argument stays as written.
QString filled(const QString& sentence, const QStringList& args) {
    QString out;
    out.reserve(sentence.size());
    for (qsizetype i = 0; i < sentence.size(); ++i) {
        const QChar c = sentence[i];
        if (c == QLatin1Char('%') && i + 1 < sentence.size()) {
            const int place = sentence[i + 1].digitValue();
            if (place >= 1 && place <= 9 && place <= args.size()) {
                out += args[place - 1];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace

namespace language {

QStringList shipped() {
    return {QStringLiteral("de"), QStringLiteral("fr"),    QStringLiteral("es"), QStringLiteral("it"),
            QStringLiteral("nl"), QStringLiteral("pt_BR"), QStringLiteral("pl"), QStringLiteral("ru"),
            QStringLiteral("ja"), QStringLiteral("zh_CN")};
}

bool isEnglish(const QString& code) {
    if (code == QLatin1String("C") || code == QLatin1String("POSIX") || code.startsWith(QLatin1String("C.")))
        return true;
    return localeOf(code).language() == QLocale::English;
}

QStringList preferred(const QString& commandLine, const QString& chosen, const QStringList& desktop) {
    if (!commandLine.isEmpty()) return {commandLine};
    if (!chosen.isEmpty()) return {chosen};
    return desktop;
}

QString choose(const QStringList& preferred) {
    const QStringList names = shipped();
    for (const QString& code : preferred) {
        const QLocale wanted = localeOf(code);
        if (isEnglish(code)) return {};
        // A name QLocale cannot place is skipped for the next one.
        if (wanted.language() == QLocale::C) continue;
        QString best;
        for (const QString& name : names) {
            if (!speaks(wanted, name)) continue;
            // The same country's variant wins; else the first of that language.
            if (QLocale(name).territory() == wanted.territory() || best.isEmpty()) best = name;
        }
        if (!best.isEmpty()) return best;
    }
    return {};
}

void install(const QString& name) {
    for (auto* t : {&windowTranslator, &qtTranslator}) {
        if (*t) QCoreApplication::removeTranslator(t->get());
        t->reset();
    }
    installed.clear();
    if (name.isEmpty() || !shipped().contains(name)) return;
    windowTranslator = load(QStringLiteral("gridwinkle_") + name, QStringLiteral(":/i18n"));
    // Without Qt's translation the window still speaks the language; Qt's buttons and
    // dialogs stay English.
    qtTranslator = load(QStringLiteral("qtbase_") + name, qtTranslations());
    if (windowTranslator) installed = name;
}

QString current() { return installed; }

namespace {
QString& commandLineCode() {
    static QString code;
    return code;
}
}  // namespace

void setCommandLine(const QString& code) { commandLineCode() = code; }
QString commandLine() { return commandLineCode(); }

QString chooseFor(const QString& chosen) {
    return choose(preferred(commandLineCode(), chosen, QLocale::system().uiLanguages()));
}

QString words(const gw::Words& words) {
    if (words.isWord()) return QString::fromStdString(words.literal);
    // In English the window says what the core says, byte for byte.
    if (installed.isEmpty()) return QString::fromStdString(words.english());
    const gw::Sentence& sentence = words.sentence;
    // Qt picks the translation's form for the number and puts the number in for %n.
    if (words.isCounted())
        return QCoreApplication::translate(sentence.context, sentence.english, sentence.englishOne, int(words.count));
    QStringList args;
    for (const gw::Words& arg : words.args) args << language::words(arg);
    return filled(QCoreApplication::translate(sentence.context, sentence.english), args);
}

QString words(const std::vector<gw::Words>& sentences) {
    QString text;
    for (const gw::Words& sentence : sentences) {
        const QString said = words(sentence);
        text = text.isEmpty() ? said
                              : QCoreApplication::translate("Status", "%1; %2",
                                                            "two sentences told one after the other in the status line")
                                    .arg(text, said);
    }
    return text;
}

}  // namespace language
