#pragma once

// Where the settings file lives.
//
// Beside the executable while the program may write there: a portable copy
// or the build folder keeps its settings with it. An installed program keeps
// them in the user's configuration folder (~/.config/brimsota), also when it
// is run by root, for whom /usr/bin is writable: an installed tree is shared
// by every user and belongs to the package manager. A settings file that
// already lies beside the executable is always used.

#include <QString>

#include <functional>

namespace settings {

// "бримсота.ini"
QString SettingsFileName();

enum class SettingsPlace { BesideExecutable, UserConfigFolder };

struct SettingsPlaceFacts {
    bool fileBesideExecutable = false; // a settings file lies beside the executable
    bool installed = false;            // the executable belongs to an installed tree
    bool executableFolderWritable = false;
};

SettingsPlace ChooseSettingsPlace(const SettingsPlaceFacts& facts);

// The settings file of a program whose executable lies in
// `applicationDirectory`. When it goes to the user's configuration folder
// (QStandardPaths::AppConfigLocation), that folder is created; a folder that
// cannot be created shows at the first write, as any refused write does.
QString SettingsFilePath(const QString& applicationDirectory);

// Tells whether the program may create files in a folder. The default asks
// the system; tests replace it, since root may write anywhere. An empty check
// puts the default back. Returns the check that was in force.
using WritableCheck = std::function<bool(const QString& folder)>;
WritableCheck SetWritableCheck(WritableCheck check);

} // namespace settings
