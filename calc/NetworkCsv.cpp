/*
 * Writes the network as a delimited table: a heading row, one record for each line, then a total
 * row. A record fills only the columns its line's page uses. Each line's figure is computed once,
 * written as that line's losses and share, and kept for ComputeBalance, which yields the total
 * row. The line-percent column reuses the exact label text the page calculator produced rather
 * than rounding a value again. Headings, kinds and the total caption go through CsvField, user
 * texts through CsvText, and numbers are written as formatted.
 */
#include "calc/NetworkCsv.h"

#include "calc/OutputText.h"
#include "calc/ReportContent.h"
#include "resources/ResourceStrings.h"

#include <cmath>

namespace calc {
namespace {

using res::Str;

// Column positions index each record vector and ColumnCount sizes it, so every row has the same
// number of fields.
enum Column {
    Name,
    Kind,
    Material,
    Temperature,
    CrossSection,
    LineLength,
    BranchLength,
    Distribution,
    Fill,
    Tg,
    Cos,
    MaxCurrent,
    Use,
    Hours,
    Amount,
    Period,
    Consumption,
    NetworkConsumption,
    Losses,
    LinePercent,
    Share,
    ColumnCount
};

// Caption and unit are joined with ", ".
std::string Heading(Str caption, Str unit) {
    return res::Get(caption) + ", " + res::Get(unit);
}

std::vector<std::string> Headings() {
    std::vector<std::string> h(ColumnCount);
    h[Name] = res::Get(Str::NetworkColumnName);
    h[Kind] = res::Get(Str::NetworkColumnKind);
    h[Material] = Heading(Str::CaptionMaterial, Str::UnitOhmMm2PerM);
    h[Temperature] = Heading(Str::CaptionTemperature, Str::UnitCelsius);
    h[CrossSection] = Heading(Str::CaptionCrossSection, Str::UnitMm2);
    h[LineLength] = Heading(Str::CaptionLineLength, Str::UnitM);
    h[BranchLength] = Heading(Str::CaptionBranchLength, Str::UnitM);
    h[Distribution] = res::Get(Str::CaptionDistribution);
    h[Fill] = res::Get(Str::CaptionFill);
    h[Tg] = res::Get(Str::CaptionTg);
    h[Cos] = res::Get(Str::CaptionCos);
    h[MaxCurrent] = Heading(Str::CaptionMaxCurrent, Str::UnitAmpere);
    h[Use] = res::Get(Str::CaptionUse);
    h[Hours] = Heading(Str::CaptionHours, Str::UnitHours);
    h[Amount] = Heading(Str::CaptionAmount, Str::UnitPieces);
    h[Period] = Heading(Str::CaptionPeriod, Str::UnitDays);
    h[Consumption] = Heading(Str::CaptionConsumption380, Str::UnitKWh);
    h[NetworkConsumption] = Heading(Str::CaptionNetworkConsumption, Str::UnitKWh);
    h[Losses] = res::Get(Str::NetworkColumnLosses);
    h[LinePercent] = Heading(Str::CaptionLinePercent, Str::UnitPercent);
    h[Share] = res::Get(Str::NetworkColumnShare);
    return h;
}

// The percentage the line's page shows beside its losses.
std::string PageLabel(const LabelWrites& writes, std::string_view control) {
    // The last write to the control wins; with none, the failure mark is written.
    std::string text = kFailureMark;
    for (const LabelWrite& w : writes)
        if (w.control == control)
            text = w.text;
    return text;
}

std::vector<std::string> LineRecord(const NetworkLine& line, const LineFigure& figure,
                                    std::int64_t commonMeter, const NumberFormat& fmt) {
    const auto general = [&fmt](double x) { return FormatGeneral(x, fmt); };
    // Digits beyond 64 bits: the field's reading of them, as the field shows it once left.
    const auto whole = [](const WholeNumber& x) { return std::to_string(x.value); };
    std::vector<std::string> r(ColumnCount);
    r[Name] = CsvText(line.name);
    r[Kind] = CsvField(KindText(line.kind));
    switch (PageOf(line.kind)) {
    case LinePage::Trunk: {
        const TrunkLineInputs& in = line.trunk;
        r[Material] = CsvText(in.resistivityText);
        r[Temperature] = whole(in.temperature);
        r[CrossSection] = general(in.crossSection);
        r[LineLength] = whole(in.length);
        r[Distribution] = general(in.coef1);
        r[Fill] = general(in.coef2);
        (in.useTg ? r[Tg] : r[Cos]) = general(in.useTg ? in.coef3 : in.coef3cos);
        r[Period] = whole(in.period);
        r[Consumption] = whole(in.power);
        r[NetworkConsumption] = whole(in.powerAll);
        r[LinePercent] = PageLabel(RunTrunkLine(in, fmt).labels, "sLabel7");
        break;
    }
    case LinePage::Branch: {
        const BranchInputs& in = line.branch;
        r[Material] = CsvText(in.resistivityText);
        r[Temperature] = whole(in.temperature);
        r[CrossSection] = general(in.crossSection);
        r[BranchLength] = whole(in.length);
        r[Distribution] = general(in.coef1);
        r[MaxCurrent] = whole(in.maxAmperage);
        r[Use] = general(in.coef2);
        r[Hours] = whole(in.hours);
        r[Amount] = whole(in.amount);
        r[Period] = whole(in.period);
        r[Consumption] = whole(in.power);
        r[NetworkConsumption] = whole(in.powerAll);
        // sLabel71 is the branch page's branch-percentage label, kBranchPercent in Branch.cpp.
        r[LinePercent] = PageLabel(RunBranchLine(in, fmt).labels, "sLabel71");
        break;
    }
    case LinePage::None:
        break;
    }
    // A line without losses passes NaN to LabelRounded.
    r[Losses] = LabelRounded(figure.losses ? *figure.losses : NAN, 3, fmt);
    r[Share] = LabelRounded(ShareOfCommonMeter(figure.losses, commonMeter), 2, fmt);
    return r;
}

// Separators go only between fields, so an empty field still keeps its place, and every record
// ends in CR LF.
void Append(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i)
            out += kCsvSeparator;
        out += fields[i];
    }
    out += "\r\n";
}

} // namespace

// Example: a;b"c becomes "a;b""c". A text without the separator, a quote, CR or LF is returned
// unchanged.
std::string CsvField(std::string_view text) {
    if (text.find_first_of(std::string{kCsvSeparator, '"', '\r', '\n'}) == std::string_view::npos)
        return std::string(text);
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + '"';
}

std::string CsvText(std::string_view text) {
    // Example: -5 becomes '-5, while =A;1 becomes "'=A;1" because the separator then forces
    // quotes. An empty text passes unchanged.
    if (!text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos)
        return CsvField("'" + std::string(text));
    return CsvField(text);
}

std::string NetworkCsv(const std::vector<NetworkLine>& lines, const BalanceInputs& balance,
                       const NumberFormat& fmt) {
    std::string out = "\xEF\xBB\xBF";
    std::vector<std::string> headings = Headings();
    for (std::string& h : headings)
        h = CsvField(h);
    Append(out, headings);

    // Figures are kept in network order for the balance after the loop.
    std::vector<LineFigure> figures;
    figures.reserve(lines.size());
    for (const NetworkLine& line : lines) {
        figures.push_back(FigureOf(line, fmt));
        Append(out, LineRecord(line, figures.back(), balance.commonMeter, fmt));
    }

    // The total row fills only the name, losses and share, the last two from ComputeBalance over
    // the gathered figures; the other columns stay empty.
    const BalanceFigures f = ComputeBalance(balance, figures);
    std::vector<std::string> total(ColumnCount);
    total[Name] = CsvField(res::Get(Str::NetworkTotal));
    total[Losses] = LabelRounded(f.technical, 3, fmt);
    total[Share] = LabelRounded(f.technicalPercent, 2, fmt);
    Append(out, total);
    return out;
}

} // namespace calc
