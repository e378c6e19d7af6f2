#include "settings/SettingsLocation.h"

#include "resources/DataLocations.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

namespace settings {
namespace {

bool FolderWritable(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

WritableCheck& Check() {
    static WritableCheck check = FolderWritable;
    return check;
}

} // namespace

QString SettingsFileName() {
    return QStringLiteral("бримсота.ini");
}

SettingsPlace ChooseSettingsPlace(const SettingsPlaceFacts& facts) {
    if (facts.fileBesideExecutable)
        return SettingsPlace::BesideExecutable;
    if (facts.installed || !facts.executableFolderWritable)
        return SettingsPlace::UserConfigFolder;
    return SettingsPlace::BesideExecutable;
}

QString SettingsFilePath(const QString& applicationDirectory) {
    // The directory may end in "/"; the doubled separator is read as one.
    const QString beside = applicationDirectory + QStringLiteral("/") + SettingsFileName();
    const QFileInfo besideInfo(beside);

    // A folder that is not there cannot hold an executable: the old place,
    // where a write is refused and reported.
    if (!QFileInfo(applicationDirectory).isDir())
        return beside;

    SettingsPlaceFacts facts;
    facts.fileBesideExecutable = besideInfo.exists() || besideInfo.isSymLink();
    facts.installed = IsInstalledLayout(applicationDirectory);
    facts.executableFolderWritable = Check()(applicationDirectory);
    if (ChooseSettingsPlace(facts) == SettingsPlace::BesideExecutable)
        return beside;

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (folder.isEmpty())
        return beside; // no home folder: the old place is the only one left
    QDir().mkpath(folder);
    return QDir(folder).filePath(SettingsFileName());
}

WritableCheck SetWritableCheck(WritableCheck check) {
    WritableCheck previous = std::move(Check());
    Check() = check ? std::move(check) : WritableCheck(FolderWritable);
    return previous;
}

} // namespace settings
