/*
 * Reruns a line's own page calculator once for each standard cross-section, with the line's own
 * cross-section merged into the sorted list, and compares every result with the own wire.
 * ChooseCrossSection first builds all points (losses, percent, cost). A second pass then fills
 * savings and payback, because each point needs the own point's losses, which may lie later in the
 * list. ChoiceRowTexts turns one point into table texts, and NiceScale picks a chart axis. Missing
 * values travel as NaN, so every later figure of a stopped calculation becomes NaN or an Unknown
 * payback.
 */
#include "calc/CrossSectionChoice.h"

#include "calc/OutputText.h"
#include "resources/ResourceStrings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace calc {
namespace {

using LD = long double;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kDaysInYear = 365;

// The line's losses and their percentage, as its page computes them, with
// the given cross-section.
struct Run {
    std::optional<double> losses;
    std::optional<double> percent;
};

// Losses are kept only when finite, and the percent only alongside kept losses, so a point never
// has a percent without losses.
template <class Result> Run Finite(const Result& result) {
    Run run;
    if (result.losses && std::isfinite(*result.losses))
        run.losses = result.losses;
    if (run.losses && result.linePercent)
        run.percent = result.linePercent;
    return run;
}

// Copies the line's inputs and changes only the cross-section, leaving the line itself untouched.
Run RunWith(const NetworkLine& line, double crossSection, const NumberFormat& fmt) {
    if (PageOf(line.kind) == LinePage::Trunk) {
        TrunkLineInputs in = line.trunk;
        in.crossSection = crossSection;
        return Finite(RunTrunkLine(in, fmt));
    }
    BranchInputs in = line.branch;
    in.crossSection = crossSection;
    return Finite(RunBranchLine(in, fmt));
}

double OwnCrossSection(const NetworkLine& line) {
    return PageOf(line.kind) == LinePage::Trunk ? line.trunk.crossSection
                                                : line.branch.crossSection;
}

// Multiplies in long double and rounds once to double.
double Times(double a, double b) {
    return static_cast<double>(static_cast<LD>(a) * b);
}

void Compare(CrossSectionPoint& p, const CrossSectionPoint& own, double tariff,
             std::optional<std::int64_t> period, double rewiringCost) {
    const double ownLosses = own.losses ? *own.losses : kNaN;
    const double losses = p.losses ? *p.losses : kNaN;
    // Example: own losses 627.92 against a thicker wire's 400 give a saving of 227.92 kWh. At
    // tariff 5 that is 1139.6. Over a 365-day period it is also 1139.6 a year, while 730 days
    // would halve it to 569.8.
    p.saving = static_cast<double>(static_cast<LD>(ownLosses) - losses);
    p.savingCost = Times(p.saving, tariff);
    p.savingPerYear =
        period && *period > 0
            ? static_cast<double>(static_cast<LD>(p.savingCost) * kDaysInYear / *period)
            : kNaN;
    // Payback is asked only of strictly thicker wires; the own and thinner ones keep NotAsked.
    if (p.own || !(p.crossSection > own.crossSection))
        return;
    if (!std::isfinite(p.savingPerYear))
        p.payback = Payback::Unknown;
    else if (!(p.savingPerYear > 0))
        p.payback = Payback::Never;
    else if (!(rewiringCost > 0) || !std::isfinite(rewiringCost))
        p.payback = Payback::Unknown; // no cost given
    else {
        p.payback = Payback::Years;
        // Example: a re-wiring cost of 10000 against 1139.6 a year gives 10000 / 1139.6 ≈ 8.8
        // years.
        p.paybackYears = static_cast<double>(static_cast<LD>(rewiringCost) / p.savingPerYear);
    }
}

std::string Number(double x, int decimals, const NumberFormat& fmt) {
    return LabelRounded(x, decimals, fmt);
}

} // namespace

// The lists are function-local statics, so the returned reference stays valid for the program's
// life; None gets the empty list.
const std::vector<double>& StandardCrossSections(LinePage page) {
    static const std::vector<double> trunk{16, 25, 35, 50, 70, 95, 120, 150, 185};
    static const std::vector<double> branch{16, 25, 35};
    static const std::vector<double> none;
    switch (page) {
    case LinePage::Trunk:
        return trunk;
    case LinePage::Branch:
        return branch;
    case LinePage::None:
        break;
    }
    return none;
}

CrossSectionChoice ChooseCrossSection(const NetworkLine& line, double tariff,
                                      const NumberFormat& fmt) {
    CrossSectionChoice choice;
    choice.page = PageOf(line.kind);
    // A line typed in by hand gets no points, own index 0 and no period.
    if (choice.page == LinePage::None)
        return choice;
    choice.period = LinePeriod(line);

    // The own cross-section stands among the standard ones even when it is
    // not one of them.
    const double own = OwnCrossSection(line);
    std::vector<double> sections = StandardCrossSections(choice.page);
    // lower_bound finds the own value's place. Own 25 on the branch page matches the existing
    // entry at index 1. Own 30 is inserted, giving 16, 25, 30, 35 with own at index 2.
    auto at = std::lower_bound(sections.begin(), sections.end(), own);
    if (at == sections.end() || *at != own)
        at = sections.insert(at, own);
    choice.own = static_cast<std::size_t>(at - sections.begin());

    for (const double section : sections) {
        CrossSectionPoint p;
        p.crossSection = section;
        // Points are pushed in the order of the sections, so the current size is this point's
        // index.
        p.own = choice.points.size() == choice.own;
        const Run run = RunWith(line, section, fmt);
        p.losses = run.losses;
        p.percent = run.percent ? *run.percent : kNaN;
        p.cost = p.losses ? Times(*p.losses, tariff) : kNaN;
        choice.points.push_back(p);
    }
    // The own point is compared with itself too, which gives it a saving of 0.
    const CrossSectionPoint ownPoint = choice.points[choice.own];
    for (CrossSectionPoint& p : choice.points)
        Compare(p, ownPoint, tariff, choice.period, line.rewiringCost);
    return choice;
}

ChoiceRow ChoiceRowTexts(const CrossSectionChoice& choice, std::size_t index,
                         const NumberFormat& fmt) {
    // at() throws std::out_of_range for an index past the points.
    const CrossSectionPoint& p = choice.points.at(index);
    const int kWhDecimals = choice.page == LinePage::Trunk ? 3 : 2;
    const double losses = p.losses ? *p.losses : kNaN;
    ChoiceRow row;
    const auto set = [&row](ChoiceColumn column, std::string text) {
        row[static_cast<std::size_t>(column)] = std::move(text);
    };
    set(ChoiceColumn::CrossSection, FormatGeneral(p.crossSection, fmt));
    set(ChoiceColumn::Losses, Number(losses, kWhDecimals, fmt));
    set(ChoiceColumn::Percent, Number(p.percent, 2, fmt));
    set(ChoiceColumn::Cost, Number(p.cost, 2, fmt));
    set(ChoiceColumn::Saving, Number(p.saving, kWhDecimals, fmt));
    set(ChoiceColumn::SavingCost, Number(p.savingCost, 2, fmt));
    set(ChoiceColumn::SavingPerYear, Number(p.savingPerYear, 2, fmt));
    // NotAsked writes nothing, leaving the column's empty string.
    switch (p.payback) {
    case Payback::NotAsked:
        break;
    case Payback::Years:
        set(ChoiceColumn::Payback, Number(p.paybackYears, 1, fmt));
        break;
    case Payback::Never:
        set(ChoiceColumn::Payback, res::Get(res::Str::ChoicePaybackNever));
        break;
    case Payback::Unknown:
        set(ChoiceColumn::Payback, kFailureMark);
        break;
    }
    return row;
}

AxisScale NiceScale(double max) {
    // A zero, negative, NaN or infinite max gives the default step 1 and top 1.
    if (!(max > 0) || !std::isfinite(max))
        return {};
    // Example, max 37: 37 / 5 = 7.4, so the magnitude is 10^0 = 1. Steps of 1, 2, 2.5 and 5 need
    // 37, 19, 15 and 8 steps, while 10 needs 4, so the scale is step 10, top 40.
    const double magnitude = std::pow(10.0, std::floor(std::log10(max / 5)));
    for (const double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        const double step = m * magnitude;
        const double steps = std::ceil(max / step);
        if (steps <= 5)
            return {step, steps * step};
    }
    return {10 * magnitude, std::ceil(max / (10 * magnitude)) * 10 * magnitude};
}

} // namespace calc
