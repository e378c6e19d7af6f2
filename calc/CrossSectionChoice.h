#pragma once

// What another wire would lose: a line's losses computed by its page's
// calculator for each standard cross-section of self-supporting insulated
// wire, with nothing but the cross-section changed, and what each would save
// against the line's own wire.
//
//   saving, kWh a period   = losses at the own cross-section − losses at F
//   saving, roubles        = saving, kWh × tariff
//   saving, roubles a year = saving, roubles a period × 365 / period in days
//   payback, years         = cost of the re-wiring / saving, roubles a year
//
// A period of 0 days says nothing about a year: the yearly saving and the
// payback are not computed ("-"). Where a thicker wire saves nothing (the
// tariff is 0, or the losses are capped by the consumption), it never pays
// back.

#include "calc/Network.h"
#include "calc/NumberDisplay.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace calc {

// mm², ascending: 16 to 185 for a trunk line, 16, 25 and 35 for branches;
// none for a line typed in by hand.
const std::vector<double>& StandardCrossSections(LinePage page);

enum class Payback {
    NotAsked, // the own or a thinner wire: there is nothing to pay back
    Years,    // paybackYears holds the number
    Never,    // the yearly saving is nil: "не окупится"
    Unknown,  // the yearly saving or the cost is not known: "-"
};

// NaN marks a value that cannot be computed.
struct CrossSectionPoint {
    double crossSection = 0; // mm²
    bool own = false;        // the line's own cross-section
    // kWh over the line's period, as its page would show it under
    // "Потеряно"; none when the calculation stops.
    std::optional<double> losses;
    double percent = 0;       // of the line's consumption
    double cost = 0;          // of the losses at the tariff, roubles
    double saving = 0;        // kWh a period; negative where the wire loses more
    double savingCost = 0;    // roubles a period
    double savingPerYear = 0; // roubles a year
    Payback payback = Payback::NotAsked;
    double paybackYears = 0;
};

struct CrossSectionChoice {
    LinePage page = LinePage::None;
    // The standard cross-sections and the line's own one, ascending; empty
    // for a line typed in by hand.
    std::vector<CrossSectionPoint> points;
    std::size_t own = 0;                // index of the own cross-section
    std::optional<std::int64_t> period; // days
};

CrossSectionChoice ChooseCrossSection(const NetworkLine& line, double tariff,
                                      const NumberFormat& fmt);

// The columns of the comparison table, in order.
enum class ChoiceColumn {
    CrossSection,
    Losses,
    Percent,
    Cost,
    Saving,
    SavingCost,
    SavingPerYear,
    Payback,
    Count
};
using ChoiceRow = std::array<std::string, static_cast<std::size_t>(ChoiceColumn::Count)>;

// One point as the table shows it: kWh to the decimals of the line's page
// (3 for a trunk line, 2 for branches), percentages and roubles to 2, the
// payback in years to 1, "не окупится" or "-"; empty where nothing is asked.
ChoiceRow ChoiceRowTexts(const CrossSectionChoice& choice, std::size_t index,
                         const NumberFormat& fmt);

// The scale of a chart axis from 0: a round step (1, 2, 2.5 or 5 times a
// power of ten) and the top, at most 5 steps above 0 and at least `max`.
struct AxisScale {
    double step = 1;
    double top = 1;
};
AxisScale NiceScale(double max);

} // namespace calc
