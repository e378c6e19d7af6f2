/*
 * ComputeBalance turns the lines' losses and the meter inputs into figures, working in long double
 * and storing each result as a double; VerdictText, PeriodNote, BalanceLabels and
 * BalanceExplanation only turn those stored figures into text. The text functions therefore need a
 * BalanceFigures already filled by ComputeBalance from the same inputs and lines. A figure that
 * cannot be computed is NaN, and it carries through every later step that uses it.
 */
#include "calc/Balance.h"

#include "calc/OutputText.h"
#include "resources/ResourceStrings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace calc {
namespace {

using LD = long double;
using res::Str;

// Any arithmetic that takes this value also gives NaN, so one missing figure makes every figure
// derived from it NaN.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Number forms of the balance: kWh, percentages and roubles.
struct Forms {
    // Held by reference, so a Forms must not outlive its NumberFormat; each one here is built and
    // used inside a single call.
    const NumberFormat& fmt;
    std::string KWh(double x) const { return LabelRounded(x, 0, fmt); }
    std::string Percent(double x) const { return LabelRounded(x, 2, fmt); }
    std::string Roubles(double x) const { return LabelRounded(x, 2, fmt); }
    // The explanation keeps three decimals of kWh so its sums can be checked.
    std::string ExactKWh(double x) const { return LabelRounded(x, 3, fmt); }
    // Inputs such as the tariff and the meter classes go through FormatGeneral rather than
    // LabelRounded with a fixed count of decimals.
    std::string Input(double x) const { return FormatGeneral(x, fmt); }
};

// Integers are printed with std::to_string and no number format, so 54000 is written as "54000".
std::string Whole(std::int64_t x) {
    return std::to_string(x);
}

} // namespace

// One pass over the lines does two things: it sums the losses and collects the names of lines
// without a number. It also collects the distinct periods in the order they are first met, so
// periods 30, 31, 30 give {30, 31}.
BalanceFigures ComputeBalance(const BalanceInputs& in, const std::vector<LineFigure>& lines) {
    BalanceFigures f;
    LD technical = 0;
    for (const LineFigure& line : lines) {
        if (line.losses)
            technical += *line.losses;
        else
            f.linesWithoutNumber.push_back(line.name);
        if (line.period &&
            std::find(f.periods.begin(), f.periods.end(), *line.period) == f.periods.end())
            f.periods.push_back(*line.period);
    }
    // If even one line lacks a number, ΔWт is NaN rather than a partial sum. An empty list of
    // lines gives 0.
    f.technical = f.linesWithoutNumber.empty() ? static_cast<double>(technical) : kNaN;

    // The integer and double inputs are widened to long double so the subtractions and the square
    // root keep precision before each result is stored as a double.
    const LD w = static_cast<LD>(in.commonMeter);
    const LD households = static_cast<LD>(in.householdMeters);
    const LD n = static_cast<LD>(in.households);
    const LD tariff = in.tariff;

    f.technicalPercent = static_cast<double>(f.technical / w * 100);
    f.technicalCost = static_cast<double>(f.technical * tariff);
    // Example: with W = 54000, Wп = 50000 and ΔWт = 1500, НБ = 54000 − 50000 − 1500 = 2500 kWh.
    f.imbalance = static_cast<double>(w - households - f.technical);
    f.imbalancePercent = static_cast<double>(f.imbalance / w * 100);

    // N must be at least 1, because the households' term is divided by n. With the defaults:
    // (1·54000)² + (2·50000)²/20 = 3.416e9, whose square root ≈ 58446.6, divided by 100 gives Д ≈
    // 584.47 kWh.
    if (in.households >= 1) {
        const LD common = in.commonClass * w;
        const LD household = in.householdClass * households;
        f.tolerance = static_cast<double>(sqrtl(common * common + household * household / n) / 100);
    } else {
        f.tolerance = kNaN;
    }

    // A NaN rest stays NaN explicitly instead of depending on how std::max treats NaN. Otherwise a
    // negative rest is clamped to 0: with the numbers above, 2500 − 584.47 = 1915.53 kWh
    // unexplained.
    const LD rest = static_cast<LD>(f.imbalance) - f.tolerance;
    f.unexplained = std::isnan(rest) ? kNaN : static_cast<double>(std::max(rest, 0.0L));
    f.unexplainedPercent = static_cast<double>(f.unexplained / w * 100);
    f.unexplainedCost = static_cast<double>(f.unexplained * tariff);
    // This is NaN when there are no households, for the same reason Д is.
    f.costPerHousehold = in.households >= 1 ? static_cast<double>(f.unexplainedCost / n) : kNaN;

    // The order of these checks matters. Missing lines win over no households, and both are
    // decided before Д is compared, since Д may be NaN there. An НБ exactly equal to ±Д counts as
    // within tolerance; 2500 > 584.47 gives Unexplained.
    if (!f.linesWithoutNumber.empty())
        f.verdict = BalanceVerdict::MissingLines;
    else if (in.households < 1)
        f.verdict = BalanceVerdict::NoHouseholds;
    else if (f.imbalance > f.tolerance)
        f.verdict = BalanceVerdict::Unexplained;
    else if (f.imbalance < -f.tolerance)
        f.verdict = BalanceVerdict::HouseholdsExceed;
    else
        f.verdict = BalanceVerdict::WithinTolerance;
    return f;
}

// Builds the sentence from the verdict alone, using the unexplained figures only in the
// Unexplained case.
std::string VerdictText(const BalanceFigures& f, const NumberFormat& fmt) {
    const Forms forms{fmt};
    switch (f.verdict) {
    case BalanceVerdict::MissingLines: {
        // Names are joined as «A», «B» in network order.
        std::string names;
        for (const std::string& name : f.linesWithoutNumber)
            names += (names.empty() ? "«" : ", «") + name + "»";
        return res::Get(Str::BalanceVerdictMissingLines, {names});
    }
    case BalanceVerdict::NoHouseholds:
        return res::Get(Str::BalanceVerdictNoHouseholds);
    case BalanceVerdict::Unexplained:
        return res::Get(Str::BalanceVerdictUnexplained,
                        {forms.KWh(f.unexplained), forms.Percent(f.unexplainedPercent)});
    case BalanceVerdict::WithinTolerance:
        return res::Get(Str::BalanceVerdictWithin);
    case BalanceVerdict::HouseholdsExceed:
        return res::Get(Str::BalanceVerdictExceed);
    }
    // Reached only by a verdict value outside the enumerators above; it yields an empty text.
    return {};
}

std::string PeriodNote(const BalanceFigures& f) {
    // Fewer than two distinct periods covers lines that all share one period as well as lines
    // typed in by hand, so no note is made.
    if (f.periods.size() < 2)
        return {};
    std::string days;
    for (const std::int64_t period : f.periods)
        days += (days.empty() ? "" : ", ") + Whole(period);
    return res::Get(Str::BalancePeriodNote, {days});
}

LabelWrites BalanceLabels(const BalanceFigures& f, const NumberFormat& fmt) {
    namespace L = balance_label;
    const Forms forms{fmt};
    // Each label's object name is paired with its text; the verdict and the period note reuse the
    // same functions the explanation uses.
    return {
        {L::kTechnical, forms.KWh(f.technical)},
        {L::kTechnicalPercent, forms.Percent(f.technicalPercent)},
        {L::kTechnicalCost, forms.Roubles(f.technicalCost)},
        {L::kImbalance, forms.KWh(f.imbalance)},
        {L::kImbalancePercent, forms.Percent(f.imbalancePercent)},
        {L::kTolerance, forms.KWh(f.tolerance)},
        {L::kUnexplained, forms.KWh(f.unexplained)},
        {L::kUnexplainedPercent, forms.Percent(f.unexplainedPercent)},
        {L::kUnexplainedCost, forms.Roubles(f.unexplainedCost)},
        {L::kCostPerHousehold, forms.Roubles(f.costPerHousehold)},
        {L::kVerdict, VerdictText(f, fmt)},
        {L::kPeriodNote, PeriodNote(f)},
    };
}

// Nothing is recomputed here: every number shown is the one ComputeBalance stored, with kWh
// rounded to three decimals so the printed sums can be checked by hand.
std::vector<std::string> BalanceExplanation(const BalanceInputs& in,
                                            const std::vector<LineFigure>& lines,
                                            const BalanceFigures& f, const NumberFormat& fmt) {
    const Forms forms{fmt};
    const std::string kwh = " " + res::Get(Str::BalanceUnitKWh);
    const std::string roubles = " " + res::Get(Str::BalanceUnitRoubles);
    const std::string wp = res::Get(Str::BalanceSymbolHouseholds);
    const std::string dwt = res::Get(Str::BalanceSymbolTechnical);
    const std::string nb = res::Get(Str::BalanceSymbolImbalance);
    const std::string d = res::Get(Str::BalanceSymbolTolerance);
    const std::string dc = res::Get(Str::BalanceSymbolCommonClass);
    const std::string dh = res::Get(Str::BalanceSymbolHouseholdClass);
    const std::string w = Whole(in.commonMeter);
    const std::string tariff = forms.Input(in.tariff);

    std::vector<std::string> out;
    const auto add = [&out](std::string line) { out.push_back(std::move(line)); };
    // Each heading is followed by a blank entry; each block also ends with a blank entry of its
    // own.
    const auto heading = [&](Str text) {
        add(res::Get(text));
        add("");
    };

    heading(Str::BalanceTraceBegin);

    heading(Str::BalanceTraceBlock1);
    for (const LineFigure& line : lines)
        add(line.name + ": " + (line.losses ? forms.ExactKWh(*line.losses) : kFailureMark) + kwh);
    const std::string technical = forms.ExactKWh(f.technical);
    add(res::Get(Str::BalanceTraceSum) + ": " + dwt + " = " + technical + kwh);
    add(res::Get(Str::BalanceTraceShare) + ": " + dwt + " / W · 100 = " + technical + " / " + w +
        " · 100 = " + forms.Percent(f.technicalPercent) + " %");
    add(res::Get(Str::BalanceTraceCost) + ": " + technical + " · " + tariff + " = " +
        forms.Roubles(f.technicalCost) + roubles);
    add("");

    heading(Str::BalanceTraceBlock2);
    const std::string imbalance = forms.ExactKWh(f.imbalance);
    add(nb + " = W − " + wp + " − " + dwt + " = " + w + " − " + Whole(in.householdMeters) + " − " +
        technical + " = " + imbalance + kwh);
    add(nb + " / W · 100 = " + imbalance + " / " + w +
        " · 100 = " + forms.Percent(f.imbalancePercent) + " %");
    add("");

    heading(Str::BalanceTraceBlock3);
    const std::string tolerance = forms.ExactKWh(f.tolerance);
    // The formula is written in symbols on one entry, and the same formula with its numbers put in
    // goes on the next entry, which begins with "=".
    add(d + " = √((" + dc + " · W)² + (" + dh + " · " + wp + ")² / N) / 100 =");
    add("= √((" + forms.Input(in.commonClass) + " · " + w + ")² + (" +
        forms.Input(in.householdClass) + " · " + Whole(in.householdMeters) + ")² / " +
        Whole(in.households) + ") / 100 = " + tolerance + kwh);
    add("");

    heading(Str::BalanceTraceBlock4);
    const std::string unexplained = forms.ExactKWh(f.unexplained);
    add("max(0, " + nb + " − " + d + ") = max(0, " + imbalance + " − " + tolerance +
        ") = " + unexplained + kwh);
    add(unexplained + " / " + w + " · 100 = " + forms.Percent(f.unexplainedPercent) + " %");
    add(res::Get(Str::BalanceTraceCost) + ": " + unexplained + " · " + tariff + " = " +
        forms.Roubles(f.unexplainedCost) + roubles);
    add(res::Get(Str::BalanceTracePerHousehold) + ": " + forms.Roubles(f.unexplainedCost) + " / " +
        Whole(in.households) + " = " + forms.Roubles(f.costPerHousehold) + roubles);
    add("");

    add(VerdictText(f, fmt));
    add("");
    // The note and its blank entry appear only when the lines' periods differ.
    if (const std::string note = PeriodNote(f); !note.empty()) {
        add(note);
        add("");
    }
    add(res::Get(Str::TraceEnd));
    return out;
}

// The share is computed in long double like the balance. Example: 1500 kWh of a 54000 kWh common
// meter gives about 2.78 %.
double ShareOfCommonMeter(std::optional<double> losses, std::int64_t commonMeter) {
    if (!losses)
        return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(static_cast<long double>(*losses) / commonMeter * 100);
}

} // namespace calc
