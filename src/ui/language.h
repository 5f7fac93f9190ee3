// SPDX-License-Identifier: GPL-3.0-or-later
// The window's language: English as the code writes it, or one of the translations
// carried inside the program, chosen from the desktop's preferences or the command line;
// and the core's sentences put into that language.
#pragma once

#include "board/words.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace language {

// The translations the program carries, named as their files are ("de", "pt_BR", …).
QStringList shipped();

// The first language of `preferred` that the window speaks, the list given as the
// desktop gives it (QLocale::uiLanguages(): "de-DE", "pt-BR", "zh-Hans-CN", "C", …, or a
// single code such as "de" or "pt_BR"): the name of a shipped translation, or an empty
// string for English, also when the window speaks none of them.
QString choose(const QStringList& preferred);

// The languages to choose from, first first: the command line's for this run, else the
// one chosen in Preferences ("en" for English), else the desktop's.
QStringList preferred(const QString& commandLine, const QString& chosen, const QStringList& desktop);

// Whether `code` names English or the C locale, the program's own words.
bool isEnglish(const QString& code);

// Makes `name` (one of shipped(), or empty for English) the language of the window and
// of Qt's own dialogs and buttons, in place of any installed before. Texts already shown
// stay as they are: install before the window is built.
void install(const QString& name);

// The language installed last: a shipped name, or empty for English.
QString current();

// The language the command line asked for this run ("--language"), which wins over the
// one chosen in Preferences; empty when none was asked for.
void setCommandLine(const QString& code);
QString commandLine();

// The language that the command line, `chosen` (as Preferences keeps it) and the
// desktop make the window's: a shipped name, or empty for English.
QString chooseFor(const QString& chosen);

// A sentence of the core in the installed language, each place (%1 to %9) filled with
// its argument in one pass, so that an argument holding a % stays as it is.
QString words(const gw::Words& words);
// Sentences told one after the other, as the status line joins them.
QString words(const std::vector<gw::Words>& sentences);

}  // namespace language
