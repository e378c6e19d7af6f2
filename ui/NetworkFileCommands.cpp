/*
 * Runs the network's file commands against a NetworkModel: a dialog picks a path, then OpenFile,
 * SaveFile or ExportCsvFile reads or writes it through the settings and calc helpers. Any failure
 * shows a message and leaves all state as it was. After an open, a save or a restore, MarkSaved
 * keeps the path, its folder and a copy of the model's lines and balance inputs. Each edited
 * signal from the model then queues one comparison against that copy for after the current event,
 * and titleChanged follows when the modified state flips. Modified runs a queued comparison at
 * once, so a caller in the same event still gets a current answer.
 */
#include "ui/NetworkFileCommands.h"

#include "calc/NetworkCsv.h"
#include "report/LossReport.h"
#include "report/ReportPreview.h"
#include "resources/ResourceStrings.h"
#include "settings/NetworkFile.h"
#include "settings/SettingsMessage.h"
#include "ui/FileChoice.h"
#include "ui/NetworkModel.h"
#include "ui/ProgramNumberFormat.h"
#include "ui/UserQuestion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

using calc::LinePage;
using res::Str;

namespace {

// Looks up a resource string and converts it from std::string to QString.
QString R(Str id) {
    return QString::fromStdString(res::Get(id));
}

// Builds the path from UTF-16 text, so std::filesystem converts any non-ASCII characters of the
// name.
std::filesystem::path Path(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

// Fills the message pattern with two arguments, the path as text and the reason the file failed,
// both formatted by the settings layer.
void Report(Str message, const QString& path, settings::FileProblem problem) {
    const std::filesystem::path file = Path(path);
    settings::ShowMessage(QString::fromStdString(
        res::Get(message, {settings::PathText(file), settings::ProblemText(problem, file)})));
}

// A name a file may take: no folder separators or characters Windows refuses.
QString FileNameOf(QString text) {
    // Each forbidden or control character becomes an underscore; for example "Сад: 2/3" becomes
    // "Сад_ 2_3".
    for (QChar& c : text)
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c < QChar(' '))
            c = QLatin1Char('_');
    // Trimming comes last, so a name of only spaces ends up empty and Suggested falls back to the
    // default name.
    return text.trimmed();
}

// The path chosen, with the extension added when the name has none.
QString WithExtension(QString path, const char* extension) {
    // A name with any suffix is left alone, so "net.old" stays as typed, and an empty path stays
    // empty.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QString::fromLatin1(extension);
    return path;
}

} // namespace

NetworkFileCommands::NetworkFileCommands(NetworkModel* model, QWidget* window,
                                         DefaultsSource defaults)
    : QObject(window), model_(model), window_(window), defaults_(std::move(defaults)) {
    connect(model_, &NetworkModel::edited, this, &NetworkFileCommands::OnEdited);
    // MarkSaved with an empty path takes the model's network as it stands now as the reference, so
    // nothing counts as modified at start.
    MarkSaved({});
}

bool NetworkFileCommands::Modified() {
    // A comparison still waiting for its timer is settled first, so a question asked in the same
    // event as an edit sees that edit.
    if (checkPending_)
        Check();
    return modified_;
}

QString NetworkFileCommands::TitleName() {
    if (path_.isEmpty())
        return {};
    // With no file the result is empty whatever was changed; otherwise Modified decides the
    // trailing "*".
    return QFileInfo(path_).fileName() + (Modified() ? QStringLiteral("*") : QString());
}

void NetworkFileCommands::Restore(const QString& path, bool modified) {
    // MarkSaved takes the restored network as the reference, then the remembered flag overrides
    // it, but only with a file, since a network in no file has no saved state to differ from.
    MarkSaved(path);
    modified_ = !path.isEmpty() && modified;
    emit titleChanged();
}

void NetworkFileCommands::MarkSaved(const QString& path) {
    path_ = path;
    // The folder changes only for a non-empty path, so a network in no file keeps the last folder
    // for the next dialog.
    if (!path.isEmpty())
        folder_ = QFileInfo(path).absolutePath();
    savedLines_ = model_->Lines();
    savedBalance_ = model_->Balance();
    modified_ = false;
    // Clearing the flag makes a timer that is already queued do nothing.
    checkPending_ = false;
}

// A page that loads another line passes through states that are no change
// at all once it is done, so the comparison waits until the event is over.
// Once changed, the network stays changed until it is saved or replaced.
void NetworkFileCommands::OnEdited() {
    // Once modified, further edits cannot change the state, and while a check is queued another
    // timer would only repeat it.
    if (modified_ || checkPending_)
        return;
    checkPending_ = true;
    // A zero-delay timer runs after the current event; the flag test skips it when Modified or
    // MarkSaved has already settled the check.
    QTimer::singleShot(0, this, [this] {
        if (checkPending_)
            Check();
    });
}

void NetworkFileCommands::Check() {
    checkPending_ = false;
    // Compares the whole line vector and the balance inputs with ==, so an edit undone before the
    // check, such as retyping the old value, leaves the network unmodified.
    const bool modified = !(model_->Lines() == savedLines_ && model_->Balance() == savedBalance_);
    if (modified == modified_)
        return;
    modified_ = modified;
    emit titleChanged();
}

bool NetworkFileCommands::WouldLoseWork() {
    if (!path_.isEmpty())
        return Modified();
    // Without a file, the network is compared with the first-start network built from the current
    // defaults; only the fields in sameLine count, so the id and other fields are ignored.
    const settings::LineDefaults defaults = defaults_();
    const auto firstStart = settings::FirstStartNetwork(defaults.trunk, defaults.branch).lines;
    const auto& lines = model_->Lines();
    const auto sameLine = [](const calc::NetworkLine& a, const calc::NetworkLine& b) {
        return a.name == b.name && a.kind == b.kind && a.trunk == b.trunk && a.branch == b.branch &&
               a.rewiringCost == b.rewiringCost;
    };
    // std::equal over two ranges also requires equal lengths, so an added or removed line counts
    // as lost work, and the balance inputs must equal default-constructed ones.
    return !(
        std::equal(lines.begin(), lines.end(), firstStart.begin(), firstStart.end(), sameLine) &&
        model_->Balance() == calc::BalanceInputs{});
}

QString NetworkFileCommands::Suggested(const char* extension) const {
    // Example: no file, community "Берёзка", extension ".csv" and no folder yet gives Берёзка.csv
    // in the Documents folder.
    QString name = path_.isEmpty()
                       ? FileNameOf(QString::fromStdString(model_->Balance().communityName))
                       : QFileInfo(path_).completeBaseName();
    if (name.isEmpty())
        name = R(Str::DefaultNetworkFileName);
    QString folder = folder_;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder).filePath(name + QString::fromLatin1(extension));
}

void NetworkFileCommands::OpenWithDialog() {
    const QString path =
        ChooseFile(Window(), {FileChoiceRequest::Open, R(Str::OpenNetworkTitle),
                              path_.isEmpty() ? Suggested("") : path_, R(Str::NetworkFileFilter)});
    if (!path.isEmpty())
        OpenFile(path);
}

void NetworkFileCommands::SaveWithDialog() {
    const QString path =
        ChooseFile(Window(), {FileChoiceRequest::Save, R(Str::SaveNetworkTitle),
                              path_.isEmpty() ? Suggested(settings::kNetworkFileExtension) : path_,
                              R(Str::NetworkFileFilter)});
    if (!path.isEmpty())
        SaveFile(WithExtension(path, settings::kNetworkFileExtension));
}

void NetworkFileCommands::ExportCsvWithDialog() {
    const QString path = ChooseFile(Window(), {FileChoiceRequest::Save, R(Str::ExportCsvTitle),
                                               Suggested(".csv"), R(Str::CsvFileFilter)});
    if (!path.isEmpty())
        ExportCsvFile(WithExtension(path, ".csv"));
}

void NetworkFileCommands::ShowReport() {
    const LossReport report(model_->Lines(), model_->Balance(), ProgramNumberFormat());
    ShowReportPreview(Window(), report, Suggested(".pdf"));
}

bool NetworkFileCommands::OpenFile(const QString& path) {
    // Reading comes before the question, so a file that fails to read never asks about discarding
    // changes and leaves the model untouched.
    settings::NetworkFileContents read =
        settings::ReadNetworkFile(Path(path), ProgramNumberFormat().decimalSeparator, defaults_());
    if (read.problem != settings::FileProblem::None) {
        Report(Str::NetworkOpenFailed, path, read.problem);
        return false;
    }
    if (WouldLoseWork() && !AskYesNo(Window(), R(Str::DiscardChangesQuestion)))
        return false;
    settings::StoredNetwork& n = read.network;
    // Reset itself does not emit edited; MarkSaved then stores the loaded network as the
    // reference.
    model_->Reset(std::move(n.lines), n.trunkSelected, n.branchSelected, n.balance);
    MarkSaved(QFileInfo(path).absoluteFilePath());
    emit titleChanged();
    return true;
}

bool NetworkFileCommands::SaveFile(const QString& path) {
    // The selected trunk and branch ids are written with the lines, so reopening shows the same
    // lines in their pages.
    const settings::StoredNetwork network{model_->Lines(), model_->Selected(LinePage::Trunk),
                                          model_->Selected(LinePage::Branch), model_->Balance()};
    const settings::FileProblem problem =
        settings::WriteNetworkFile(Path(path), network, ProgramNumberFormat());
    if (problem != settings::FileProblem::None) {
        Report(Str::NetworkSaveFailed, path, problem);
        return false;
    }
    MarkSaved(QFileInfo(path).absoluteFilePath());
    emit titleChanged();
    return true;
}

bool NetworkFileCommands::ExportCsvFile(const QString& path) {
    const std::string csv =
        calc::NetworkCsv(model_->Lines(), model_->Balance(), ProgramNumberFormat());
    const settings::FileProblem problem = settings::WriteWholeFile(Path(path), csv);
    if (problem != settings::FileProblem::None) {
        Report(Str::CsvSaveFailed, path, problem);
        return false;
    }
    // Export leaves the file the network belongs to and its modified state alone; only the folder
    // for the next dialog follows it.
    folder_ = QFileInfo(path).absolutePath();
    return true;
}
