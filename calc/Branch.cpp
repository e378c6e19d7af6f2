/*
 * Computes one single-phase branch line and the label texts its page shows. The steps run in
 * order: ρ20 from the material text, α from its band, ρ at the temperature, resistance per metre,
 * loop resistance, power loss, energy losses capped by the consumption, then all like branches
 * capped by the metered power, and finally their percentages. Each step writes its labels before
 * the next input is checked, so a run that stops keeps every text written so far. RunBranch keeps
 * only the labels of RunBranchLine's result.
 */
#include "calc/Branch.h"

#include "calc/Material.h"
#include "calc/OutputText.h"
#include "calc/WireResistance.h"

namespace calc {
namespace {

using LD = long double;

// Output labels of the branch page.
constexpr const char* kAlpha = "sLabel34";
constexpr const char* kRhoT = "sLabel31";
constexpr const char* kR0 = "sLabel38";
constexpr const char* kResistance = "sLabel54";
constexpr const char* kPowerLoss = "sLabel75";
constexpr const char* kLosses = "sLabel77";
constexpr const char* kConsumption = "sLabel94";
constexpr const char* kAllLosses = "sLabel69";
constexpr const char* kBranchPercent = "sLabel71";
constexpr const char* kNetworkPercent = "sLabel55";

} // namespace

BranchRun RunBranchLine(const BranchInputs& in, const NumberFormat& fmt) {
    BranchRun run;
    LabelWriter out(run.labels, fmt);
    // Every refusal marks the network-percent label and returns what is built so far. A refused
    // powerAll therefore still leaves losses and linePercent filled.
    const auto fail = [&] {
        out.Mark(kNetworkPercent);
        return run;
    };

    const std::optional<double> read = ReadResistivity(in.resistivityText, fmt);
    // The negated test refuses 0, negatives and NaN alike.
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

    const double crossSection = in.crossSection;
    // This path returns without setting losses or linePercent, so callers such as LineLosses see
    // none.
    if (crossSection == 0) {
        // The one-branch consumption does not depend on the wire, so it keeps its text.
        for (const char* label :
             {kNetworkPercent, kR0, kLosses, kResistance, kPowerLoss, kAllLosses, kBranchPercent})
            out.Mark(label);
        return run;
    }
    const double r0 = ResistancePerMetre(rhoT, crossSection);
    out.Rounded(kR0, r0, 5);

    // Out along the phase wire and back along the neutral: twice the length.
    if (!NonNegativeAsTyped(in.length))
        return fail();
    const double k = in.coef1;
    // The negated range tests also refuse a NaN coefficient.
    if (!(k >= 1 && k <= 3))
        return fail();
    // The length is cast to long double before doubling, so 2 × length cannot overflow the
    // integer. Example: r0 = 0.001, length 35 and K 1 give 2 × 35 × 0.001 / 1 = 0.07.
    const double resistance = static_cast<double>(2 * static_cast<LD>(in.length.value) * r0 / k);
    out.Rounded(kResistance, resistance, 3);

    if (!NonNegativeAsTyped(in.maxAmperage))
        return fail();
    const LD current = static_cast<LD>(in.maxAmperage.value);
    // I²R in long double: 16 through 0.07 gives 256 × 0.07 = 17.92.
    const double powerLoss = static_cast<double>(current * current * resistance);
    out.Rounded(kPowerLoss, powerLoss, 2);

    const double use = in.coef2;
    if (!(use >= 0 && use <= 1))
        return fail();
    if (!NonNegativeAsTyped(in.hours) || in.hours.value > 24)
        return fail();
    if (!NonNegativeAsTyped(in.period))
        return fail();
    const LD hours = static_cast<LD>(in.hours.value);
    const LD period = static_cast<LD>(in.period.value);

    // With the defaults and that 17.92, losses are 24 × 17.92 × 365 × 0.2 / 1000 ≈ 31.40. The
    // consumption is 230 × 16 × 0.9 / 1000 × 24 × 365 × 0.2 ≈ 5802.62, so no cap applies.
    double losses = static_cast<double>(hours * powerLoss * period * use / 1000);
    const double consumption =
        static_cast<double>(230 * current * 0.9L / 1000 * hours * period * use);
    // A branch cannot lose more than it carries.
    if (consumption < losses)
        losses = consumption;
    out.Rounded(kLosses, losses, 2);
    out.Rounded(kConsumption, consumption, 0);

    if (!NonNegativeAsTyped(in.amount))
        return fail();
    if (!NonNegativeAsTyped(in.power))
        return fail();
    const LD metered = static_cast<LD>(in.power.value);
    // Example: 20 like branches lose 20 × 31.40 ≈ 627.92, below the metered 51000, so the branch
    // percentage is 627.92 / 51000 × 100 ≈ 1.23.
    double allLosses = static_cast<double>(static_cast<LD>(in.amount.value) * losses);
    if (static_cast<LD>(allLosses) > metered)
        allLosses = static_cast<double>(in.power.value);
    const double branchPercent = static_cast<double>(static_cast<LD>(allLosses) / metered * 100);
    out.Rounded(kAllLosses, allLosses, 2);
    run.losses = allLosses;
    out.Rounded(kBranchPercent, branchPercent, 2);
    run.linePercent = branchPercent;

    if (!NonNegativeAsTyped(in.powerAll))
        return fail();
    const double networkPercent =
        static_cast<double>(static_cast<LD>(allLosses) / in.powerAll.value * 100);
    // Same example: 627.92 / 54000 × 100 ≈ 1.16.
    out.Rounded(kNetworkPercent, networkPercent, 2);
    return run;
}

LabelWrites RunBranch(const BranchInputs& in, const NumberFormat& fmt) {
    return RunBranchLine(in, fmt).labels;
}

} // namespace calc
