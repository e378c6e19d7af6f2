/*
 * Turns a network's lines and balance inputs into the report's texts. DescribeNetwork first
 * computes each line's figure with FigureOf and then the balance from those figures. It then
 * builds the period text, the balance section, one section per line and the method parts. The
 * figures vector is indexed in step with lines and is read by both the balance and the line
 * sections, so both report the same losses. Each line section runs its page's calculator again and
 * reads the run's label writes through Labels, pairing each value with a caption and unit from the
 * resource strings.
 */
#include "calc/ReportContent.h"

#include "calc/OutputText.h"
#include "resources/ResourceStrings.h"

#include <cmath>

namespace calc {
namespace {

using res::Str;

// An input with digits beyond 64 bits shows the field's reading of them, as
// the field shows it once left.
std::string Whole(const WholeNumber& x) {
    return std::to_string(x.value);
}

// The text a run wrote into a label of its page, or the failure mark where
// the run stopped before it.
class Labels {
public:
    explicit Labels(const LabelWrites& writes) : writes_(writes) {}
    // Scans every write and keeps the last one for the control, so a later write, such as a
    // failure mark after a value, wins; a control never written reads as kFailureMark.
    std::string operator[](std::string_view control) const {
        std::string text = kFailureMark;
        for (const LabelWrite& w : writes_)
            if (w.control == control)
                text = w.text;
        return text;
    }
    // Tells a written label from an unwritten one, which operator[] cannot do when the written
    // text is itself the failure mark.
    bool Has(std::string_view control) const {
        for (const LabelWrite& w : writes_)
            if (w.control == control)
                return true;
        return false;
    }

private:
    // Held by reference, so the writes must outlive this object. In DescribeLine the branch run is
    // a temporary that lasts until the end of the full expression, which covers the BranchGroups
    // call.
    const LabelWrites& writes_;
};

ReportRow Row(Str caption, std::string value, Str unit) {
    return {res::Get(caption), std::move(value), res::Get(unit)};
}

// The same as the three-argument form, but with an empty unit for rows whose value has none.
ReportRow Row(Str caption, std::string value) {
    return {res::Get(caption), std::move(value), {}};
}

// Resistivity at the working temperature, after the α the page shows beside it.
ReportRow Resistivity(const Labels& labels, const char* alpha, const char* value) {
    std::string caption = res::Get(Str::CaptionResistivity);
    if (labels.Has(alpha))
        caption += " " + labels[alpha];
    return {caption, labels[value], res::Get(Str::UnitOhmMm2PerM)};
}

// The object names below are the result labels of the pages, as the
// calculators write them.
std::vector<ReportGroup> TrunkGroups(const TrunkLineInputs& in, const Labels& l,
                                     const NumberFormat& fmt) {
    const auto general = [&fmt](double x) { return FormatGeneral(x, fmt); };
    // Shows whichever power-factor field is in use and puts the run's counterpart text where the
    // unit would go. With the default tg φ 0.29 that text is "(cos φ ≈ 0.96)", since 1/√(1 +
    // 0.29²) ≈ 0.9604.
    ReportRow powerFactor =
        in.useTg ? ReportRow{res::Get(Str::CaptionTg), general(in.coef3), l["sLabel19"]}
                 : ReportRow{res::Get(Str::CaptionCos), general(in.coef3cos), l["sLabel95"]};
    // Five groups in page order. Inputs are formatted here from the fields, while results come
    // from the run's labels, so a stopped run shows its inputs beside failure marks.
    return {
        {res::Get(Str::GroupWireResistance),
         {Row(Str::CaptionMaterial, in.resistivityText, Str::UnitOhmMm2PerM),
          Row(Str::CaptionTemperature, Whole(in.temperature), Str::UnitCelsius),
          Resistivity(l, "sLabel46", "sLabel43"),
          Row(Str::CaptionCrossSection, general(in.crossSection), Str::UnitMm2),
          Row(Str::CaptionResistancePerMetre, l["sLabel47"], Str::UnitOhmPerM)}},
        {res::Get(Str::GroupEquivalent380),
         {Row(Str::CaptionLineLength, Whole(in.length), Str::UnitM),
          Row(Str::CaptionDistribution, general(in.coef1)),
          Row(Str::CaptionEquivalent380, l["sLabel25"], Str::UnitOhm)}},
        {res::Get(Str::GroupFormFactor),
         {Row(Str::CaptionFill, general(in.coef2)), Row(Str::CaptionFormFactor, l["sLabel11"])}},
        {res::Get(Str::GroupLosses380),
         {Row(Str::CaptionPeriod, Whole(in.period), Str::UnitDays),
          Row(Str::CaptionConsumption380, Whole(in.power), Str::UnitKWh), std::move(powerFactor),
          Row(Str::CaptionLost, l["sLabel16"], Str::UnitKWh),
          Row(Str::CaptionLinePercent, l["sLabel7"], Str::UnitPercent)}},
        {res::Get(Str::GroupNetwork),
         {Row(Str::CaptionNetworkConsumption, Whole(in.powerAll), Str::UnitKWh),
          Row(Str::CaptionNetworkPercent380, l["sLabel39"], Str::UnitPercent)}},
    };
}

std::vector<ReportGroup> BranchGroups(const BranchInputs& in, const Labels& l,
                                      const NumberFormat& fmt) {
    const auto general = [&fmt](double x) { return FormatGeneral(x, fmt); };
    // Mirrors TrunkGroups for the branch page, with that page's labels and no power-factor row.
    return {
        {res::Get(Str::GroupWireResistance),
         {Row(Str::CaptionMaterial, in.resistivityText, Str::UnitOhmMm2PerM),
          Row(Str::CaptionTemperature, Whole(in.temperature), Str::UnitCelsius),
          Resistivity(l, "sLabel34", "sLabel31"),
          Row(Str::CaptionCrossSection, general(in.crossSection), Str::UnitMm2),
          Row(Str::CaptionResistancePerMetre, l["sLabel38"], Str::UnitOhmPerM)}},
        {res::Get(Str::GroupResistance220),
         {Row(Str::CaptionBranchLength, Whole(in.length), Str::UnitM),
          Row(Str::CaptionDistribution, general(in.coef1)),
          Row(Str::CaptionEquivalent220, l["sLabel54"], Str::UnitOhm)}},
        {res::Get(Str::GroupLosses220),
         {Row(Str::CaptionMaxCurrent, Whole(in.maxAmperage), Str::UnitAmpere),
          Row(Str::CaptionPowerLoss, l["sLabel75"], Str::UnitWattHour),
          Row(Str::CaptionUse, general(in.coef2)),
          Row(Str::CaptionHours, Whole(in.hours), Str::UnitHours),
          Row(Str::CaptionPeriod, Whole(in.period), Str::UnitDays),
          Row(Str::CaptionOneBranchConsumption, l["sLabel94"], Str::UnitKWh),
          Row(Str::CaptionOneBranchLost, l["sLabel77"], Str::UnitKWh)}},
        {res::Get(Str::GroupAllBranches),
         {Row(Str::CaptionAmount, Whole(in.amount), Str::UnitPieces),
          Row(Str::CaptionConsumption220, Whole(in.power), Str::UnitKWh),
          Row(Str::CaptionLost, l["sLabel69"], Str::UnitKWh),
          Row(Str::CaptionBranchesPercent, l["sLabel71"], Str::UnitPercent)}},
        {res::Get(Str::GroupNetwork),
         {Row(Str::CaptionNetworkConsumption, Whole(in.powerAll), Str::UnitKWh),
          Row(Str::CaptionNetworkPercent220, l["sLabel55"], Str::UnitPercent)}},
    };
}

// Builds the balance section from the labels BalanceLabels writes for the computed figures.
// figures must hold at least one entry per line, read at the same index. A line without losses is
// passed on as NaN, and its share comes from the same optional.
BalanceReport DescribeBalance(const std::vector<NetworkLine>& lines,
                              const std::vector<LineFigure>& figures, const BalanceInputs& in,
                              const BalanceFigures& f, const NumberFormat& fmt) {
    namespace L = balance_label;
    const LabelWrites writes = BalanceLabels(f, fmt);
    const Labels l(writes);
    // The balance has its own kWh unit string, used for the meter inputs; the tariff row goes
    // through Row and its own unit resource.
    const std::string kwh = res::Get(Str::BalanceUnitKWh);
    const std::string percent = res::Get(Str::UnitPercent);

    BalanceReport out;
    out.inputs = {
        {res::Get(Str::CaptionCommonMeter), Whole(in.commonMeter), kwh},
        {res::Get(Str::CaptionHouseholdMeters), Whole(in.householdMeters), kwh},
        {res::Get(Str::CaptionHouseholds), Whole(in.households), {}},
        {res::Get(Str::CaptionCommonClass), FormatGeneral(in.commonClass, fmt), percent},
        {res::Get(Str::CaptionHouseholdClass), FormatGeneral(in.householdClass, fmt), percent},
        Row(Str::CaptionTariff, FormatGeneral(in.tariff, fmt), Str::UnitRoublesPerKWh),
    };
    // Each row fills only the kWh, percent and roubles cells it has. An empty string leaves a cell
    // empty: tolerance has only kWh, and per household has only roubles.
    out.results = {
        {res::Get(Str::CaptionTechnical), l[L::kTechnical], l[L::kTechnicalPercent],
         l[L::kTechnicalCost]},
        {res::Get(Str::CaptionImbalance), l[L::kImbalance], l[L::kImbalancePercent], {}},
        {res::Get(Str::CaptionTolerance), l[L::kTolerance], {}, {}},
        {res::Get(Str::CaptionUnexplained), l[L::kUnexplained], l[L::kUnexplainedPercent],
         l[L::kUnexplainedCost]},
        {res::Get(Str::CaptionPerHousehold), {}, {}, l[L::kCostPerHousehold]},
    };
    out.verdict = l[L::kVerdict];
    out.periodNote = PeriodNote(f);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<double>& losses = figures[i].losses;
        out.lines.push_back({lines[i].name, KindText(lines[i].kind),
                             LabelRounded(losses ? *losses : NAN, 0, fmt),
                             LabelRounded(ShareOfCommonMeter(losses, in.commonMeter), 2, fmt)});
    }
    // The total row reuses the technical-loss labels of the results, so the table's total and the
    // results agree.
    out.lines.push_back(
        {res::Get(Str::NetworkTotal), {}, l[L::kTechnical], l[L::kTechnicalPercent]});
    out.explanation = BalanceExplanation(in, figures, f, fmt);
    return out;
}

// A part is added for the trunk or branch page only when some line uses that page, and manual
// lines add none. The balance part is added every time, so there are one to three parts, and Ф4
// appears twice when both pages are present.
std::vector<MethodPart> Method(const std::vector<NetworkLine>& lines) {
    bool trunk = false;
    bool branches = false;
    for (const NetworkLine& line : lines) {
        trunk = trunk || PageOf(line.kind) == LinePage::Trunk;
        branches = branches || PageOf(line.kind) == LinePage::Branch;
    }
    std::vector<MethodPart> parts;
    if (trunk)
        parts.push_back({res::Get(Str::ReportMethodTrunk),
                         {{"Ф1", res::Get(Str::ReportLegendLosses380)},
                          {"Ф2", res::Get(Str::ReportLegendFormFactor)},
                          {"Ф3", res::Get(Str::ReportLegendEquivalent380)},
                          {"Ф4", res::Get(Str::ReportLegendResistancePerMetre)}}});
    if (branches)
        parts.push_back({res::Get(Str::ReportMethodBranches),
                         {{"Ф5", res::Get(Str::ReportLegendLosses220)},
                          {"Ф6", res::Get(Str::ReportLegendPowerLoss)},
                          {"Ф3R", res::Get(Str::ReportLegendResistance220)},
                          {"Ф4", res::Get(Str::ReportLegendResistancePerMetre)}}});
    parts.push_back({res::Get(Str::ReportMethodBalance),
                     {{"", res::Get(Str::ReportLegendImbalance)},
                      {"Ф8", res::Get(Str::ReportLegendTolerance)}}});
    return parts;
}

} // namespace

// Manual breaks out to the final return, which also serves any value outside the four enumerators.
std::string KindText(LineKind kind) {
    switch (kind) {
    case LineKind::Trunk:
        return res::Get(Str::LineKindTrunk);
    case LineKind::Branches:
        return res::Get(Str::LineKindBranches);
    case LineKind::Lighting:
        return res::Get(Str::LineKindLighting);
    case LineKind::Manual:
        break;
    }
    return res::Get(Str::LineKindManual);
}

LineReport DescribeLine(const NetworkLine& line, const LineFigure& figure, std::int64_t commonMeter,
                        const NumberFormat& fmt) {
    LineReport out;
    out.name = line.name;
    out.kind = KindText(line.kind);
    // The page, not the kind, picks the calculator. Only the trunk page keeps its trace, so branch
    // and manual lines have an empty one.
    switch (PageOf(line.kind)) {
    case LinePage::Trunk: {
        TrunkLineRun run = RunTrunkLine(line.trunk, fmt);
        out.groups = TrunkGroups(line.trunk, Labels(run.labels), fmt);
        out.trace = std::move(run.trace);
        break;
    }
    case LinePage::Branch:
        out.groups = BranchGroups(line.branch, Labels(RunBranchLine(line.branch, fmt).labels), fmt);
        break;
    case LinePage::None:
        // A manual line gets one untitled group holding its typed losses, so the share row below
        // still has a group to join.
        out.groups = {
            {{},
             {Row(Str::CaptionManualLosses, FormatGeneral(line.manualLosses, fmt), Str::UnitKWh)}}};
        break;
    }
    // The same losses the balance takes, so the two always agree.
    out.groups.back().rows.push_back(Row(
        Str::ReportShareOfCommonMeter,
        LabelRounded(ShareOfCommonMeter(figure.losses, commonMeter), 2, fmt), Str::UnitPercent));
    return out;
}

NetworkReport DescribeNetwork(const std::vector<NetworkLine>& lines, const BalanceInputs& balance,
                              const NumberFormat& fmt) {
    NetworkReport out;
    out.community = balance.communityName;
    std::vector<LineFigure> figures;
    figures.reserve(lines.size());
    for (const NetworkLine& line : lines)
        figures.push_back(FigureOf(line, fmt));
    out.inputs = balance;
    out.figures = ComputeBalance(balance, figures);
    // Joins the periods in the figures with ", ": periods 30 and 365 give "30, 365".
    for (const std::int64_t period : out.figures.periods)
        out.period += (out.period.empty() ? "" : ", ") + Whole(period);
    if (out.period.empty())
        out.period = kFailureMark;
    out.balance = DescribeBalance(lines, figures, balance, out.figures, fmt);
    out.lines.reserve(lines.size());
    // figures[i] goes with lines[i], so each line's share matches its row in the balance table.
    for (std::size_t i = 0; i < lines.size(); ++i)
        out.lines.push_back(DescribeLine(lines[i], figures[i], balance.commonMeter, fmt));
    out.method = Method(lines);
    return out;
}

} // namespace calc
