// SPDX-License-Identifier: GPL-3.0-or-later
// Moving a program started from a launcher into a working folder of its own.
#include "app/launchfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString launcherFolder() {
#ifdef _WIN32
    // The local application data folder, as Windows names it for this user.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Gridwinkle"));
#else
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state)) state = QDir::home().filePath(QStringLiteral(".local/state"));
    return QDir(state).filePath(QStringLiteral("gridwinkle"));
#endif
}

QString enterLauncherFolder(QStringList& files) {
    for (QString& file : files) file = QFileInfo(file).absoluteFilePath();
    const QString folder = launcherFolder();
    if (!QDir().mkpath(folder)) return QStringLiteral("cannot create the folder \"%1\"").arg(QDir::toNativeSeparators(folder));
    if (!QDir::setCurrent(folder)) return QStringLiteral("cannot enter the folder \"%1\"").arg(QDir::toNativeSeparators(folder));
    return {};
}
