/*
 * Runs the trunk-line calculation in four blocks: wire resistance, equivalent resistance, squared
 * form factor, then energy lost and its percentages. Each result goes to a page label through
 * LabelWriter and to the trace through TrunkLineTrace, in the page's order. A failed check marks
 * the network-percent label and returns what was written so far. losses and linePercent are set
 * only once block 4 gets that far. Intermediate products and quotients are taken in long double.
 */
#include "calc/TrunkLine.h"

#include "calc/Material.h"
#include "calc/OutputText.h"
#include "calc/TrunkLineTrace.h"
#include "calc/WireResistance.h"

#include <cmath>

namespace calc {
namespace {

using LD = long double;

// Output labels of the trunk-line page.
constexpr const char* kAlpha = "sLabel46";
constexpr const char* kRhoT = "sLabel43";
constexpr const char* kR0 = "sLabel47";
constexpr const char* kREquiv = "sLabel25";
constexpr const char* kFormFactor = "sLabel11";
constexpr const char* kCosFromTg = "sLabel19";
constexpr const char* kTgFromCos = "sLabel95";
constexpr const char* kLosses = "sLabel16";
constexpr const char* kLinePercent = "sLabel7";
constexpr const char* kNetworkPercent = "sLabel39";

} // namespace

TrunkLineRun RunTrunkLine(const TrunkLineInputs& in, const NumberFormat& fmt) {
    TrunkLineRun run;
    LabelWriter out(run.labels, fmt);
    TrunkLineTrace trace(run.trace, fmt);
    // Marks only the network-percent label. Labels the run has not reached stay unwritten, and
    // Labels reads those as the failure mark too.
    const auto fail = [&] {
        out.Mark(kNetworkPercent);
        return run;
    };

    trace.Opening();

    // Block 1: resistance of one metre.
    const std::optional<double> read = ReadResistivity(in.resistivityText, fmt);
    // The check is written as a negated test so that a NaN reading also fails; the same holds for
    // the K, fill and tg checks below.
    if (!read || !(*read > 0))
        return fail();
    const double rho20 = *read;
    if (in.temperature.beyond64Bits || !TemperatureAccepted(in.temperature.value))
        return fail();
    const std::int64_t temperature = in.temperature.value;
    const double alpha = TemperatureCoefficient(rho20);
    out.Text(kAlpha, AlphaText(alpha, fmt));
    const double rhoT = ResistivityAt(rho20, alpha, temperature);
    out.Rounded(kRhoT, rhoT, 4);
    trace.Resistivity(in.resistivityText, rho20, alpha, temperature, rhoT);

    const double crossSection = in.crossSection;
    // A zero cross-section marks every later label at once, R0 included, and ends the trace with
    // its own note instead of blocks 2 to 4.
    if (crossSection == 0) {
        for (const char* label : {kR0, kNetworkPercent, kREquiv, kLosses, kLinePercent})
            out.Mark(label);
        trace.ZeroCrossSection();
        return run;
    }
    const double r0 = ResistancePerMetre(rhoT, crossSection);
    out.Rounded(kR0, r0, 5);
    trace.CrossSection(crossSection, rhoT, r0, in.lengthText);

    // Block 2: equivalent resistance.
    if (!NonNegativeAsTyped(in.length))
        return fail();
    const double k = in.coef1;
    if (!(k >= 1 && k <= 3))
        return fail();
    // With the defaults, 340 m and K 2.5, this is 136 × r0.
    const double rEquiv = static_cast<double>(static_cast<LD>(in.length.value) * r0 / k);
    out.Rounded(kREquiv, rEquiv, 3);
    trace.EquivalentResistance(r0, in.length.value, k, rEquiv);

    // Block 3: squared form factor.
    const double fill = in.coef2;
    if (!(fill >= 0 && fill <= 1))
        return fail();
    // With the default fill 0.2, this is (0.4 + 1) / 0.6 ≈ 2.333, shown as 2.33.
    const double kf2 =
        static_cast<double>((2 * static_cast<LD>(fill) + 1) / (3 * static_cast<LD>(fill)));
    out.Rounded(kFormFactor, kf2, 2);
    trace.FormFactor(fill, kf2);

    // Each power-factor field shows its counterpart, whichever is in use.
    const double tgField = in.coef3;
    const double cosField = in.coef3cos;
    // Both counterpart texts are written before the tg check, so the page shows them even if the
    // run stops there.
    const LD cosFromTg = 1.0L / sqrtl(1.0L + static_cast<LD>(tgField) * tgField);
    out.Text(kCosFromTg, "(cos φ ≈ " + LabelRounded(cosFromTg, 2, fmt) + ")");
    // With cos φ 0.96, this is √(1 − 0.9216) / 0.96 = 0.28 / 0.96 ≈ 0.2917, shown as 0.29.
    const LD tgFromCos = sqrtl(1.0L - static_cast<LD>(cosField) * cosField) / cosField;
    out.Text(kTgFromCos, "(tg φ ≈ " + LabelRounded(tgFromCos, 2, fmt) + ")");
    // The tg field is checked whichever field is in use.
    if (!(tgField >= 0 && tgField <= 1))
        return fail();

    // Block 4: energy lost and its percentages.
    if (!NonNegativeAsTyped(in.power))
        return fail();
    const std::int64_t power = in.power.value;
    const LD powerSquared = static_cast<LD>(power) * power;
    // The period shows in the next line before its check; a number beyond 64
    // bits is not shown as the reading that stands in for it.
    if (in.period.beyond64Bits)
        return fail();
    trace.LossFormula(in.period.value, power, powerSquared);
    const std::int64_t period = in.period.value;
    if (period < 0)
        return fail();

    // With cos φ in use, the losses take the rounded tg φ that the page shows.
    const double tg = in.useTg ? tgField : static_cast<double>(RoundTo(tgFromCos, 2));
    const LD tgSquared = static_cast<LD>(tg) * tg;
    trace.LossValues(tg, tgSquared, kf2, period, rEquiv);

    const LD numerator = powerSquared * (1 + tgSquared) * kf2;
    const LD denominator = (0.4L * 0.4L) * (24 * static_cast<LD>(period));
    // With the defaults, 51000² · 1.0841 · 2.3333 / (0.16 · 24 · 365) ≈ 4.694e6, so losses ≈ 4694
    // × rEquiv kWh.
    double losses = static_cast<double>(numerator / denominator * rEquiv / 1000);
    const double linePercent = static_cast<double>(static_cast<LD>(losses) / power * 100);
    trace.Substitution(power, tg, kf2, period, rEquiv, numerator, denominator, losses, linePercent);

    // The trace and its verdict see the uncapped losses and percent. The page and the run take
    // losses capped at the consumption, whose percent is then 100.
    const bool exceeds = static_cast<LD>(losses) > static_cast<LD>(power);
    trace.Verdict(exceeds, linePercent);
    trace.Closing();
    if (exceeds)
        losses = static_cast<double>(power);

    out.Rounded(kLosses, losses, 3);
    run.losses = losses;
    const double limitedPercent = static_cast<double>(static_cast<LD>(losses) / power * 100);
    out.Rounded(kLinePercent, limitedPercent, 2);
    run.linePercent = limitedPercent;

    // Checked last, so the losses and line percent are already stored in run when this check
    // fails.
    if (!NonNegativeAsTyped(in.powerAll))
        return fail();
    const std::int64_t powerAll = in.powerAll.value;
    const double networkPercent = static_cast<double>(static_cast<LD>(losses) / powerAll * 100);
    out.Rounded(kNetworkPercent, networkPercent, 2);
    return run;
}

} // namespace calc
