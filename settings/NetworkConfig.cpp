#include "settings/NetworkConfig.h"

#include "resources/ResourceStrings.h"
#include "settings/KeyTable.h"
#include "settings/NetworkSections.h"
#include "ui/NetworkModel.h"
#include "ui/PageFields.h"
#include "ui/ProgramNumberFormat.h"
#include "ui/Unit1.h"
#include "ui_Unit1.h"

#include <algorithm>

namespace settings {
namespace {

using calc::LinePage;

bool OnPage(const calc::NetworkLine& line, LinePage page) {
    return calc::PageOf(line.kind) == page;
}

// The id of the line a page edits: the stored one if it is a line of that
// page, else the page's first line.
int Selection(const std::vector<calc::NetworkLine>& lines, int stored, LinePage page) {
    int first = 0;
    for (const calc::NetworkLine& line : lines) {
        if (!OnPage(line, page))
            continue;
        if (line.id == stored)
            return stored;
        if (first == 0)
            first = line.id;
    }
    return first;
}

bool IsFirstStartForm(const StoredNetwork& n) {
    const auto defaults = NetworkModel::DefaultLines({}, {});
    return n.lines.size() == 2 && n.lines[0].kind == defaults[0].kind &&
           n.lines[0].name == defaults[0].name && n.lines[1].kind == defaults[1].kind &&
           n.lines[1].name == defaults[1].name && n.balance == calc::BalanceInputs{};
}

} // namespace

void OpenNetwork(TForm1& form, const ini::Document& doc) {
    NetworkModel& model = *form.Network();
    const std::string& separator = ProgramNumberFormat().decimalSeparator;
    const calc::TrunkLineInputs trunkPage = ReadTrunkPage(*form.ui);
    const calc::BranchInputs branchPage = ReadBranchPage(*form.ui);
    if (!HasNetworkLines(doc)) {
        model.Reset(NetworkModel::DefaultLines(trunkPage, branchPage), 1, 2,
                    ReadBalance(doc, separator));
        return;
    }
    // Missing keys take the design values, a missing material the page's
    // fallback entry, as in the page sections.
    LineDefaults defaults;
    defaults.trunk.resistivityText =
        form.ui->sComboBox3->itemText(kMaterialFallbackIndex).toStdString();
    defaults.branch.resistivityText =
        form.ui->sComboBox1->itemText(kMaterialFallbackIndex).toStdString();
    StoredNetwork stored = ReadNetwork(doc, separator, defaults);
    // A page without a line of its own gets the one it shows.
    auto pageLines = NetworkModel::DefaultLines(trunkPage, branchPage);
    for (calc::NetworkLine& line : pageLines) {
        const LinePage page = calc::PageOf(line.kind);
        if (std::none_of(stored.lines.begin(), stored.lines.end(),
                         [page](const auto& l) { return OnPage(l, page); })) {
            line.id = 0; // a new id
            stored.lines.push_back(line);
        }
    }
    // The page sections hold what the pages show: the selected lines' inputs.
    const int trunk = Selection(stored.lines, stored.trunkSelected, LinePage::Trunk);
    const int branch = Selection(stored.lines, stored.branchSelected, LinePage::Branch);
    for (calc::NetworkLine& line : stored.lines) {
        if (line.id == trunk)
            line.trunk = trunkPage;
        else if (line.id == branch)
            line.branch = branchPage;
    }
    model.Reset(std::move(stored.lines), trunk, branch, stored.balance);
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
