#pragma once

// The community's network: a list of lines, each computed by its page's
// calculator from its own inputs, or with its loss typed in by hand.

#include "calc/Balance.h"
#include "calc/Branch.h"
#include "calc/NumberDisplay.h"
#include "calc/TrunkLine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace calc {

enum class LineKind {
    Trunk,    // a three-phase trunk line, computed by the trunk-line page
    Branches, // a group of like single-phase branches, computed by the branch page
    Lighting, // a single-phase lighting line, computed by the branch page
    Manual,   // a line whose loss in kWh is known from elsewhere
};

// Which calculator page edits lines of a kind.
enum class LinePage { Trunk, Branch, None };
LinePage PageOf(LineKind kind);

struct NetworkLine {
    int id = 0; // unique in its network and never reused; names its settings section
    std::string name;
    LineKind kind = LineKind::Trunk;
    TrunkLineInputs trunk;   // Trunk
    BranchInputs branch;     // Branches, Lighting
    double manualLosses = 0; // Manual, kWh
    // Trunk, Branches, Lighting: what re-wiring the line with another wire
    // would cost, roubles, for the payback of a thicker wire; 0 when not given.
    double rewiringCost = 0;
    bool operator==(const NetworkLine&) const = default;
};

// The energy the line loses over its period, in kWh, as its page shows it
// under "Потеряно"; none when its inputs stop the calculation or the value
// is not finite.
std::optional<double> LineLosses(const NetworkLine& line, const NumberFormat& fmt);

// The line's period in days; none for a line typed in by hand or one whose
// period holds digits beyond 64 bits.
std::optional<std::int64_t> LinePeriod(const NetworkLine& line);

// What the balance takes of a line: its name, losses and period.
LineFigure FigureOf(const NetworkLine& line, const NumberFormat& fmt);

} // namespace calc
