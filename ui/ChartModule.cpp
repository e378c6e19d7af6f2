/*
 * Keeps a list of directories that callers add, then on demand loads the chart plugin from the
 * first directory that yields an object implementing CrossSectionChartEngine: the added
 * directories first, then the executable's directory, then the library path relative to it. The
 * engine pointer is cached in a function-local static only once one is found, so every call
 * retries every directory until a load succeeds. Directories added after that have no effect.
 */
#include "ui/ChartModule.h"

#include "ui/CrossSectionChartEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

#ifndef BRIMSOTA_MODULES_FROM_BIN
#define BRIMSOTA_MODULES_FROM_BIN "../lib/brimsota"
#endif

namespace {

QStringList& AddedDirectories() {
    static QStringList directories;
    return directories;
}

CrossSectionChartEngine* Load(const QString& directory) {
    // Without a suffix the loader tries the platform's prefix and suffixes.
    QPluginLoader loader(QDir(directory).filePath(ChartModuleName()));
    QObject* instance = loader.instance(); // stays loaded with the program
    return instance ? qobject_cast<CrossSectionChartEngine*>(instance) : nullptr;
}

} // namespace

QString ChartModuleName() {
    return QStringLiteral("brimsota_charts");
}

void AddChartModuleDirectory(const QString& directory) {
    if (!AddedDirectories().contains(directory))
        AddedDirectories().append(directory);
}

CrossSectionChartEngine* ChartEngine() {
    static CrossSectionChartEngine* engine = nullptr;
    if (engine)
        return engine;
    // A copy, so the fixed directories go after the added ones without growing the shared list.
    QStringList directories = AddedDirectories();
    const QString here = QCoreApplication::applicationDirPath();
    directories << here << QDir(here).filePath(QStringLiteral(BRIMSOTA_MODULES_FROM_BIN));
    for (const QString& directory : directories)
        if ((engine = Load(directory)))
            break;
    return engine;
}
