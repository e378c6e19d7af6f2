#pragma once

// The network being edited: its lines, the line each calculator page edits,
// and the balance inputs, with every line's losses kept up to date.
//
// The trunk-line and branch pages show their selected line: every run of a
// page's calculator hands its inputs and losses in here (UpdateTrunk,
// UpdateBranch), so only the line that changed is recalculated. Lines that no
// page shows are computed here, by the same calculators.

#include "calc/Balance.h"
#include "calc/Network.h"

#include <QObject>

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class NetworkModel : public QObject {
    Q_OBJECT
public:
    explicit NetworkModel(QObject* parent = nullptr);

    // The first-start network: one trunk line and one group of branches with
    // the given inputs.
    static std::vector<calc::NetworkLine> DefaultLines(const calc::TrunkLineInputs& trunk,
                                                       const calc::BranchInputs& branch);

    const std::vector<calc::NetworkLine>& Lines() const { return lines_; }
    const calc::NetworkLine* Line(int id) const;
    // As its page shows it under "Потеряно"; none when its inputs stop its calculation.
    std::optional<double> Losses(int id) const;
    // The id of the line a page edits.
    int Selected(calc::LinePage page) const;
    int CountOn(calc::LinePage page) const;
    const calc::BalanceInputs& Balance() const { return balance_; }
    // The lines as the balance takes them, in network order.
    const std::vector<calc::LineFigure>& Figures() const { return figures_; }
    // Computed once per change of the network: the page and the table both show it.
    const calc::BalanceFigures& ComputeBalance() const;

    // Replaces the whole network; ids that repeat or are not positive get new
    // ones. The caller gives each page at least one line. A selection that
    // names no line of its page falls back to the first line of that page.
    void Reset(std::vector<calc::NetworkLine> lines, int trunkSelected, int branchSelected,
               const calc::BalanceInputs& balance);
    // Appends a line under a new id and returns the id.
    int AddLine(calc::NetworkLine line);
    // Every line but the last of a page's kind may go.
    bool CanRemove(int id) const;
    // Refuses (false) what CanRemove refuses. Removing a page's selected line
    // selects the first other line of that page.
    bool RemoveLine(int id);
    void RenameLine(int id, const std::string& name);
    // Only between the kinds of one page.
    void SetKind(int id, calc::LineKind kind);
    void SetManualLosses(int id, double kWh);
    // What re-wiring a trunk or branch line would cost, roubles.
    void SetRewiringCost(int id, double roubles);
    void Select(calc::LinePage page, int id);
    void UpdateTrunk(const calc::TrunkLineInputs& in, std::optional<double> losses);
    void UpdateBranch(const calc::BranchInputs& in, std::optional<double> losses);
    void SetBalance(const calc::BalanceInputs& in);
    // A name of the pattern of `kind` not yet taken ("Магистраль 2").
    std::string NewName(calc::LineKind kind) const;

signals:
    // Lines were added, removed or replaced.
    void structureChanged();
    // The name, kind, inputs or losses of one line changed.
    void lineChanged(int id);
    void selectionChanged(calc::LinePage page);
    void balanceChanged();
    // The whole network was replaced (Reset): editors show it anew.
    void loaded();
    // The network's content changed: a line was added, removed, renamed or
    // given another kind, its inputs or known losses changed, or the balance
    // inputs did. A recalculation that changes nothing and a change of which
    // line a page shows are not edits; nor is Reset.
    void edited();

private:
    int IndexOf(int id) const;
    // The line's losses and period as its page computed them; tells the
    // balance and, when its inputs changed, the file.
    void StoreFigure(int index, std::optional<double> losses, bool inputsChanged);
    void Recalculate(std::size_t index);
    int FirstOn(calc::LinePage page, int except = 0) const;
    // After lines were added, removed or replaced.
    void Reindex();

    std::vector<calc::NetworkLine> lines_;
    // Beside lines_: each line's name, losses and period, as the balance takes them.
    std::vector<calc::LineFigure> figures_;
    // A keystroke changes one line: finding it, counting the lines of a page
    // and summing up the balance take no walk over the lines but the sum.
    std::unordered_map<int, std::size_t> index_; // id -> position
    std::array<int, 3> counts_{};                // lines per calc::LinePage
    mutable std::optional<calc::BalanceFigures> balanceFigures_;
    int trunkSelected_ = 0;
    int branchSelected_ = 0;
    int nextId_ = 1;
    calc::BalanceInputs balance_;
};
