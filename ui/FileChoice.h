#pragma once

// The file dialogs of the program. Tests put in a choice of their own, so a
// dialog never waits for a click that cannot come.

#include <QString>

#include <functional>

class QWidget;

struct FileChoiceRequest {
    enum Kind { Open, Save } kind = Open;
    QString title;
    QString suggested; // a path: the folder to start in, and the name offered when saving
    QString filter;    // "Файлы сети (*.brimnet)"
};

// Returns the chosen path, empty when the user cancelled. The default asks
// in the system's file dialog.
using FileChoiceHook = std::function<QString(QWidget* parent, const FileChoiceRequest& request)>;

// An empty hook puts the default back. Returns the hook that was in force.
FileChoiceHook SetFileChoiceHook(FileChoiceHook hook);

QString ChooseFile(QWidget* parent, const FileChoiceRequest& request);
