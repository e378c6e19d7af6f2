#pragma once

// What the network's file commands do: open a network file into the pages,
// save the network as a file, export the lines table as CSV, and show the
// report. Keeps the file the network belongs to and whether the network was
// changed since it was opened or saved, for the window title and for the
// question before a change would be thrown away.
//
// The settings file keeps the network being worked on, as always; a network
// file is a copy of it that the user opens or saves. The settings file also
// remembers which file that was and whether the network was changed since,
// so after a restart the title and the question still know.

#include "calc/Network.h"
#include "settings/NetworkSections.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class NetworkModel;
class QWidget;

class NetworkFileCommands : public QObject {
    Q_OBJECT
public:
    // What a line's missing or damaged keys fall back to, in the language of
    // the moment.
    using DefaultsSource = std::function<settings::LineDefaults()>;

    NetworkFileCommands(NetworkModel* model, QWidget* window, DefaultsSource defaults);

    // The file the network belongs to; empty when none.
    const QString& FilePath() const { return path_; }
    // Changed since the file was opened or saved.
    bool Modified();
    // The file's name for the window title, with "*" when changed; empty
    // when the network belongs to no file.
    QString TitleName();

    // As the settings file remembers it, after its network was opened.
    void Restore(const QString& path, bool modified);

    // The buttons: each asks for a file first.
    void OpenWithDialog();
    void SaveWithDialog();
    void ExportCsvWithDialog();
    void ShowReport();

    // Without a dialog. A file that cannot be read or written gives a message
    // naming it and why, and changes nothing; false then, and when the user
    // keeps the changes a file would replace.
    bool OpenFile(const QString& path);
    bool SaveFile(const QString& path);
    bool ExportCsvFile(const QString& path);

signals:
    // The file or its changed state: the window title follows.
    void titleChanged();

private:
    void MarkSaved(const QString& path);
    void OnEdited();
    void Check();
    // Whether replacing the network would lose work: changes since the file,
    // or, for a network in no file, anything but the first-start network.
    bool WouldLoseWork();
    QString Suggested(const char* extension) const;
    QWidget* Window() const { return window_; }

    NetworkModel* model_;
    QWidget* window_;
    DefaultsSource defaults_;
    QString path_;
    QString folder_; // where the last file was, for the next dialog
    bool modified_ = false;
    bool checkPending_ = false;
    // The network as it was opened or saved.
    std::vector<calc::NetworkLine> savedLines_;
    calc::BalanceInputs savedBalance_;
};
