// SPDX-License-Identifier: GPL-3.0-or-later
// The folder of the user's own that the program works in when a launcher started it.
#pragma once

#include <QString>
#include <QStringList>

// Where the undo and trial snapshots go when the program was started from a launcher
// (a menu, a desktop icon, a double-clicked file), whose current folder is the home
// folder or the program's own: %LOCALAPPDATA%\Gridwinkle on Windows, else
// $XDG_STATE_HOME/gridwinkle (~/.local/state/gridwinkle when that is unset or relative).
QString launcherFolder();

// Makes each of `files` absolute against the current folder, so that a file named on the
// command line is still found, then creates the launcher folder and makes it current.
// Returns an empty string, or why the program stays in the current folder.
QString enterLauncherFolder(QStringList& files);
