/*
 * Builds the ordered list of folders to search for data. The application directory always comes
 * first. The installed data folder, worked out from the application directory, and the XDG
 * application data locations follow, but only if they exist and are not already listed.
 * FindDataDirectory returns the first listed folder that holds a subfolder of the given name.
 */
#include "resources/DataLocations.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// The install rules' data folder relative to their bin folder.
#ifndef BRIMSOTA_DATA_FROM_BIN
#define BRIMSOTA_DATA_FROM_BIN "../share/brimsota"
#endif

QString InstalledDataDirectory(const QString& applicationDirectory) {
    // cleanPath resolves the "..": /opt/x/bin becomes /opt/x/share/brimsota.
    return QDir::cleanPath(
        QDir(applicationDirectory).absoluteFilePath(QStringLiteral(BRIMSOTA_DATA_FROM_BIN)));
}

bool IsInstalledLayout(const QString& applicationDirectory) {
    return QFileInfo(InstalledDataDirectory(applicationDirectory)).isDir();
}

QStringList DataDirectories(const QString& applicationDirectory) {
    // The application directory is listed without an existence check.
    QStringList found{QDir::cleanPath(QDir(applicationDirectory).absolutePath())};
    QStringList candidates{InstalledDataDirectory(applicationDirectory)};
    candidates += QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    for (const QString& candidate : candidates) {
        const QFileInfo info(candidate);
        if (!info.isDir())
            continue;
        // The installed folder is often also one of the XDG folders.
        const QString path = QDir::cleanPath(info.absoluteFilePath());
        bool seen = false;
        for (const QString& earlier : found)
            seen = seen || QFileInfo(earlier) == info || earlier == path;
        if (!seen)
            found << path;
    }
    return found;
}

QString FindDataDirectory(const QString& applicationDirectory, const QString& name) {
    for (const QString& folder : DataDirectories(applicationDirectory)) {
        const QFileInfo candidate(QDir(folder), name);
        if (candidate.isDir())
            return QDir::cleanPath(candidate.absoluteFilePath());
    }
    return {};
}
