/*
 * Carries the network between the form and the settings document. OpenNetwork builds the network
 * from the document and from the inputs the pages show, resets the form's model with it and
 * restores the remembered network file. SaveNetwork gathers the same from the model and writes it
 * back, unless nothing of a network has ever been stored and the network is still in first-start
 * form.
 */
#include "settings/NetworkConfig.h"

#include "resources/ResourceStrings.h"
#include "settings/NetworkSections.h"
#include "ui/NetworkFileCommands.h"
#include "ui/NetworkModel.h"
#include "ui/NetworkPages.h"
#include "ui/PageFields.h"
#include "ui/ProgramNumberFormat.h"
#include "ui/Unit1.h"
#include "ui_Unit1.h"

namespace settings {
namespace {

using calc::LinePage;

// The network file the network was last opened from or saved to, and
// whether it was changed since.
constexpr const char* kFileKey = "File";
constexpr const char* kFileChangedKey = "FileChanged";

// True only for exactly two lines whose kind, name and rewiring cost match NetworkModel's default
// lines, with default balance inputs; the lines' trunk and branch inputs are not compared.
bool IsFirstStartForm(const StoredNetwork& n) {
    const auto defaults = NetworkModel::DefaultLines({}, {});
    const auto same = [&](std::size_t i) {
        return n.lines[i].kind == defaults[i].kind && n.lines[i].name == defaults[i].name &&
               n.lines[i].rewiringCost == defaults[i].rewiringCost;
    };
    return n.lines.size() == 2 && same(0) && same(1) && n.balance == calc::BalanceInputs{};
}

} // namespace

void OpenNetwork(TForm1& form, const ini::Document& doc) {
    // defaults fill keys missing from line sections; pages supply the first-start lines and the
    // selected lines' inputs.
    const LineDefaults defaults = MissingKeyDefaults(*form.ui);
    const LineDefaults pages{ReadTrunkPage(*form.ui), ReadBranchPage(*form.ui)};
    StoredNetwork network =
        SettingsNetwork(doc, ProgramNumberFormat().decimalSeparator, pages, defaults);
    form.Network()->Reset(std::move(network.lines), network.trunkSelected, network.branchSelected,
                          network.balance);
    form.NetworkView()->Files()->Restore(
        QString::fromStdString(doc.ReadString(kNetworkSection, kFileKey, "")),
        doc.ReadBool(kNetworkSection, kFileChangedKey, false));
}

void SaveNetwork(TForm1& form, ini::Document& doc) {
    const NetworkModel& model = *form.Network();
    const StoredNetwork network{model.Lines(), model.Selected(LinePage::Trunk),
                                model.Selected(LinePage::Branch), model.Balance()};
    NetworkFileCommands& files = *form.NetworkView()->Files();
    // An untouched first start with no network sections yet and no file path writes nothing,
    // leaving the settings file as it was.
    if (!HasNetworkLines(doc) && !doc.HasSection(kBalanceSection) && IsFirstStartForm(network) &&
        files.FilePath().isEmpty())
        return;
    WriteNetwork(doc, network, ProgramNumberFormat());
    // A path no INI line can hold is not remembered rather than stopping the save.
    std::string path = files.FilePath().toStdString();
    // The set is built with an explicit length so the NUL is one of its characters; a plain
    // literal would end before it.
    if (path.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
        path.clear();
    // Written even when empty, so a cleared path replaces the one stored before.
    doc.WriteString(kNetworkSection, kFileKey, path);
    doc.WriteBool(kNetworkSection, kFileChangedKey, files.Modified());
}

} // namespace settings
