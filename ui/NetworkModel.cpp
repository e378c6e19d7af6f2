/*
 * Holds the network's lines with a figures_ vector of the same length and order beside them, which
 * the balance sums, plus an id-to-position map and per-page counts that Reindex rebuilds after any
 * add, remove or reset. Each mutator finds its line through IndexOf, changes lines_ and, where
 * called for, figures_, drops the cached balance, then emits lineChanged or structureChanged and,
 * for a real content change, edited. Trunk and branch pages report their selected line's losses
 * through UpdateTrunk and UpdateBranch, while Reset, AddLine and SetManualLosses recompute a line
 * with calc::FigureOf. ComputeBalance fills the balance cache on its first call after a change.
 */
#include "ui/NetworkModel.h"

#include "resources/ResourceStrings.h"
#include "settings/NetworkSections.h"
#include "ui/ProgramNumberFormat.h"

#include <algorithm>
#include <cmath>
#include <set>

using calc::LineKind;
using calc::LinePage;

NetworkModel::NetworkModel(QObject* parent) : QObject(parent) {}

std::vector<calc::NetworkLine> NetworkModel::DefaultLines(const calc::TrunkLineInputs& trunk,
                                                          const calc::BranchInputs& branch) {
    // Only the lines of the first-start network the settings layer builds are kept.
    return settings::FirstStartNetwork(trunk, branch).lines;
}

int NetworkModel::IndexOf(int id) const {
    const auto found = index_.find(id);
    return found == index_.end() ? -1 : static_cast<int>(found->second);
}

void NetworkModel::Reindex() {
    index_.clear();
    counts_ = {};
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        index_.emplace(lines_[i].id, i);
        ++counts_[static_cast<std::size_t>(calc::PageOf(lines_[i].kind))];
    }
    // The set of lines changed, so the cached balance goes too.
    balanceFigures_.reset();
}

const calc::NetworkLine* NetworkModel::Line(int id) const {
    const int i = IndexOf(id);
    return i < 0 ? nullptr : &lines_[static_cast<std::size_t>(i)];
}

std::optional<double> NetworkModel::Losses(int id) const {
    const int i = IndexOf(id);
    // None both for an unknown id and for a line whose losses are not known.
    return i < 0 ? std::nullopt : figures_[static_cast<std::size_t>(i)].losses;
}

int NetworkModel::Selected(LinePage page) const {
    switch (page) {
    case LinePage::Trunk:
        return trunkSelected_;
    case LinePage::Branch:
        return branchSelected_;
    // LinePage::None has no selection and gives 0, which no line carries because every id handed
    // out is positive.
    case LinePage::None:
        break;
    }
    return 0;
}

int NetworkModel::CountOn(LinePage page) const {
    return counts_[static_cast<std::size_t>(page)];
}

int NetworkModel::FirstOn(LinePage page, int except) const {
    // The first match in network order; 0 when the page has no other line, and the default except
    // of 0 excludes nothing.
    for (const calc::NetworkLine& line : lines_)
        if (calc::PageOf(line.kind) == page && line.id != except)
            return line.id;
    return 0;
}

const calc::BalanceFigures& NetworkModel::ComputeBalance() const {
    // Filled on the first call after a change and kept until a mutator resets it; the returned
    // reference holds until then.
    if (!balanceFigures_)
        balanceFigures_ = calc::ComputeBalance(balance_, figures_);
    return *balanceFigures_;
}

void NetworkModel::Recalculate(std::size_t index) {
    const calc::NetworkLine& line = lines_[index];
    // Computed from the line alone with the program's number format.
    figures_[index] = calc::FigureOf(line, ProgramNumberFormat());
    balanceFigures_.reset();
}

void NetworkModel::Reset(std::vector<calc::NetworkLine> lines, int trunkSelected,
                         int branchSelected, const calc::BalanceInputs& balance) {
    std::set<int> seen;
    int highest = 0;
    // Ids are repaired in two passes, the highest id first, then every non-positive or repeated id
    // gets a number above it. Example: ids 3, 3, 0 become 3, 4, 5 and nextId_ becomes 6.
    for (const calc::NetworkLine& line : lines)
        highest = std::max(highest, line.id);
    for (calc::NetworkLine& line : lines) {
        if (line.id <= 0 || !seen.insert(line.id).second)
            line.id = ++highest;
    }
    lines_ = std::move(lines);
    // figures_ is sized before Recalculate writes each slot, and Reindex must run before the Line
    // and FirstOn calls in the lambda below.
    figures_.assign(lines_.size(), {});
    for (std::size_t i = 0; i < lines_.size(); ++i)
        Recalculate(i);
    Reindex();
    nextId_ = highest + 1;
    // Keeps the given id when it names a line of that page, else the first line of the page, or 0
    // if the page has none.
    const auto selectable = [this](int id, LinePage page) {
        const calc::NetworkLine* line = Line(id);
        return line && calc::PageOf(line->kind) == page ? id : FirstOn(page);
    };
    trunkSelected_ = selectable(trunkSelected, LinePage::Trunk);
    branchSelected_ = selectable(branchSelected, LinePage::Branch);
    balance_ = balance;
    balanceFigures_.reset();
    // The signals go out after all state is set, so every listener sees the whole new network.
    emit structureChanged();
    emit selectionChanged(LinePage::Trunk);
    emit selectionChanged(LinePage::Branch);
    emit balanceChanged();
    emit loaded();
}

int NetworkModel::AddLine(calc::NetworkLine line) {
    // The incoming id is ignored; nextId_ only grows between resets, so no id is handed out twice
    // within one loaded network.
    line.id = nextId_++;
    lines_.push_back(std::move(line));
    figures_.emplace_back();
    Recalculate(lines_.size() - 1);
    Reindex();
    const int id = lines_.back().id;
    emit structureChanged();
    emit edited();
    return id;
}

bool NetworkModel::CanRemove(int id) const {
    const calc::NetworkLine* line = Line(id);
    if (!line)
        return false;
    const LinePage page = calc::PageOf(line->kind);
    // Example: with one trunk line, removing it is refused; a line on no page can always go.
    return page == LinePage::None || CountOn(page) > 1;
}

bool NetworkModel::RemoveLine(int id) {
    if (!CanRemove(id))
        return false;
    const int i = IndexOf(id);
    const LinePage page = calc::PageOf(lines_[static_cast<std::size_t>(i)].kind);
    const bool wasSelected = page != LinePage::None && Selected(page) == id;
    // The successor is found before the erase, while the removed line is still present and
    // excluded by id.
    const int successor = wasSelected ? FirstOn(page, id) : 0;
    // Both vectors are erased at the same position so they stay parallel.
    lines_.erase(lines_.begin() + i);
    figures_.erase(figures_.begin() + i);
    Reindex();
    // Listeners of the new structure see the successor selected already.
    if (wasSelected)
        (page == LinePage::Trunk ? trunkSelected_ : branchSelected_) = successor;
    emit structureChanged();
    if (wasSelected)
        emit selectionChanged(page);
    emit edited();
    return true;
}

void NetworkModel::RenameLine(int id, const std::string& name) {
    const int i = IndexOf(id);
    if (i < 0 || lines_[static_cast<std::size_t>(i)].name == name)
        return;
    lines_[static_cast<std::size_t>(i)].name = name;
    // The figure carries the name too, for the balance.
    figures_[static_cast<std::size_t>(i)].name = name;
    balanceFigures_.reset(); // it names the lines without a number
    emit lineChanged(id);
    emit edited();
}

void NetworkModel::SetKind(int id, LineKind kind) {
    const int i = IndexOf(id);
    if (i < 0)
        return;
    calc::NetworkLine& line = lines_[static_cast<std::size_t>(i)];
    // The same kind, or a kind of another page, leaves the line as it is and emits nothing.
    if (line.kind == kind || calc::PageOf(line.kind) != calc::PageOf(kind))
        return;
    line.kind = kind;
    emit lineChanged(id);
    emit edited();
}

void NetworkModel::SetManualLosses(int id, double kWh) {
    const int i = IndexOf(id);
    if (i < 0 || lines_[static_cast<std::size_t>(i)].kind != LineKind::Manual)
        return;
    // lineChanged goes out even for an equal value, so the row is redrawn with the stored value;
    // edited only when the value differs.
    const bool changed = lines_[static_cast<std::size_t>(i)].manualLosses != kWh;
    lines_[static_cast<std::size_t>(i)].manualLosses = kWh;
    Recalculate(static_cast<std::size_t>(i));
    emit lineChanged(id);
    if (changed)
        emit edited();
}

void NetworkModel::SetRewiringCost(int id, double roubles) {
    const int i = IndexOf(id);
    if (i < 0)
        return;
    calc::NetworkLine& line = lines_[static_cast<std::size_t>(i)];
    // A line on no page keeps no cost, and an equal cost emits nothing.
    if (calc::PageOf(line.kind) == LinePage::None || line.rewiringCost == roubles)
        return;
    line.rewiringCost = roubles;
    emit lineChanged(id);
    emit edited(); // the cost is kept with the network
}

void NetworkModel::Select(LinePage page, int id) {
    const calc::NetworkLine* line = Line(id);
    // Refused for an unknown id, a line of another page, or the line already selected, so
    // selectionChanged fires only on a real change.
    if (!line || calc::PageOf(line->kind) != page || Selected(page) == id)
        return;
    (page == LinePage::Trunk ? trunkSelected_ : branchSelected_) = id;
    emit selectionChanged(page);
}

void NetworkModel::UpdateTrunk(const calc::TrunkLineInputs& in, std::optional<double> losses) {
    // Applies to whichever line the trunk page has selected; nothing when none is.
    const int i = IndexOf(trunkSelected_);
    if (i < 0)
        return;
    calc::TrunkLineInputs& stored = lines_[static_cast<std::size_t>(i)].trunk;
    // Compared before storing, so a recalculation with the same inputs updates the figure without
    // counting as an edit.
    const bool changed = !(stored == in);
    stored = in;
    StoreFigure(i, losses, changed);
}

void NetworkModel::UpdateBranch(const calc::BranchInputs& in, std::optional<double> losses) {
    const int i = IndexOf(branchSelected_);
    if (i < 0)
        return;
    calc::BranchInputs& stored = lines_[static_cast<std::size_t>(i)].branch;
    const bool changed = !(stored == in);
    stored = in;
    StoreFigure(i, losses, changed);
}

void NetworkModel::StoreFigure(int index, std::optional<double> losses, bool inputsChanged) {
    const calc::NetworkLine& line = lines_[static_cast<std::size_t>(index)];
    calc::LineFigure& figure = figures_[static_cast<std::size_t>(index)];
    // NaN or infinite losses are stored as none, the same as a calculation that gave nothing.
    figure.losses = losses && std::isfinite(*losses) ? losses : std::nullopt;
    figure.period = calc::LinePeriod(line);
    balanceFigures_.reset();
    emit lineChanged(line.id);
    if (inputsChanged)
        emit edited();
}

void NetworkModel::SetBalance(const calc::BalanceInputs& in) {
    if (in == balance_)
        return;
    balance_ = in;
    balanceFigures_.reset();
    emit balanceChanged();
    emit edited();
}

std::string NetworkModel::NewName(LineKind kind) const {
    // The hand-typed pattern is the default; the other kinds choose theirs below.
    res::Str pattern = res::Str::NewManualName;
    switch (kind) {
    case LineKind::Trunk:
        pattern = res::Str::NewTrunkName;
        break;
    case LineKind::Branches:
        pattern = res::Str::NewBranchesName;
        break;
    case LineKind::Lighting:
        pattern = res::Str::NewLightingName;
        break;
    case LineKind::Manual:
        break;
    }
    std::set<std::string> taken;
    for (const calc::NetworkLine& line : lines_)
        taken.insert(line.name);
    // The name for 1 is kept to detect a pattern that ignores its number.
    const std::string first = res::Get(pattern, {"1"});
    for (int n = 1;; ++n) {
        std::string name = res::Get(pattern, {std::to_string(n)});
        if (n > 1 && name == first) // a translated pattern without its number
            name += " " + std::to_string(n);
        if (!taken.count(name))
            return name;
    }
}
