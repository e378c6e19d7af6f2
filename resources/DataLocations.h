#pragma once

// Where the program finds its data files (language files and styles).
//
// A portable copy and the build folder keep them beside the executable. An
// installed program keeps them in <prefix>/share/brimsota, found from the
// executable's own folder <prefix>/bin, so a copy installed under any prefix
// finds its own files first. The data folders of the desktop (XDG data
// directories: ~/.local/share/brimsota, /usr/share/brimsota, ...) come last.

#include <QString>
#include <QStringList>

// <applicationDirectory>/../share/brimsota, as laid out by the install rules;
// it need not exist.
QString InstalledDataDirectory(const QString& applicationDirectory);

// The executable belongs to an installed tree: its installed data folder exists.
bool IsInstalledLayout(const QString& applicationDirectory);

// Folders to look in, in order: the application directory, the installed data
// folder, the application's XDG data folders. Existing folders only, each once;
// the application directory is always first.
QStringList DataDirectories(const QString& applicationDirectory);

// The first <folder>/<name> that is a folder, among DataDirectories; empty
// when there is none.
QString FindDataDirectory(const QString& applicationDirectory, const QString& name);
