#include "settings/NetworkConfig.h"

#include "resources/ResourceStrings.h"
#include "settings/KeyTable.h"
#include "settings/NetworkSections.h"
#include "ui/NetworkModel.h"
#include "ui/PageFields.h"
#include "ui/ProgramNumberFormat.h"
#include "ui/Unit1.h"
#include "ui_Unit1.h"

namespace settings {
namespace {

using calc::LinePage;

bool IsFirstStartForm(const StoredNetwork& n) {
    const auto defaults = NetworkModel::DefaultLines({}, {});
    return n.lines.size() == 2 && n.lines[0].kind == defaults[0].kind &&
           n.lines[0].name == defaults[0].name && n.lines[1].kind == defaults[1].kind &&
           n.lines[1].name == defaults[1].name && n.balance == calc::BalanceInputs{};
}

} // namespace

void OpenNetwork(TForm1& form, const ini::Document& doc) {
    // Missing keys take the design values, a missing material the page's
    // fallback entry, as in the page sections.
    LineDefaults defaults;
    defaults.trunk.resistivityText =
        form.ui->sComboBox3->itemText(kMaterialFallbackIndex).toStdString();
    defaults.branch.resistivityText =
        form.ui->sComboBox1->itemText(kMaterialFallbackIndex).toStdString();
    const LineDefaults pages{ReadTrunkPage(*form.ui), ReadBranchPage(*form.ui)};
    StoredNetwork network =
        SettingsNetwork(doc, ProgramNumberFormat().decimalSeparator, pages, defaults);
    form.Network()->Reset(std::move(network.lines), network.trunkSelected, network.branchSelected,
                          network.balance);
}

void SaveNetwork(TForm1& form, ini::Document& doc) {
    const NetworkModel& model = *form.Network();
    const StoredNetwork network{model.Lines(), model.Selected(LinePage::Trunk),
                                model.Selected(LinePage::Branch), model.Balance()};
    if (!HasNetworkLines(doc) && !doc.HasSection(kBalanceSection) && IsFirstStartForm(network))
        return;
    WriteNetwork(doc, network, ProgramNumberFormat());
}

} // namespace settings
