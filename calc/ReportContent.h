#pragma once

// What the report of a network says, as texts: the balance with its inputs,
// results, verdict and explanation, the table of lines, and for every line
// the values its page shows, each with its caption and unit, computed anew by
// the calculators from the line's inputs. Laying the texts out on pages is
// the report's business (report/LossReport.h); everything it prints comes
// from here, in the language of the resource strings.

#include "calc/Balance.h"
#include "calc/Network.h"
#include "calc/NumberDisplay.h"

#include <string>
#include <vector>

namespace calc {

// One value: "Сечение провода" "35" "мм²". The value is "-" where the
// calculation stopped before it.
struct ReportRow {
    std::string caption;
    std::string value;
    std::string unit;
};

// A block of a page, under its title.
struct ReportGroup {
    std::string title;
    std::vector<ReportRow> rows;
};

struct LineReport {
    std::string name;
    std::string kind;
    std::vector<ReportGroup> groups;
    std::vector<std::string> trace; // the step-by-step trace of a trunk line
};

// A row of the balance results: the caption and up to three values with
// their units (kWh, %, roubles); an empty value is a cell the page leaves empty.
struct BalanceResultRow {
    std::string caption;
    std::string kwh;
    std::string percent;
    std::string roubles;
};

// A row of the lines table: name, kind, kWh lost, % of the common meter.
struct LinesTableRow {
    std::string name;
    std::string kind;
    std::string kwh;
    std::string percent;
};

struct BalanceReport {
    std::vector<ReportRow> inputs;
    std::vector<BalanceResultRow> results;
    std::string verdict;
    std::string periodNote;           // empty when the periods agree
    std::vector<LinesTableRow> lines; // the total row last
    std::vector<std::string> explanation;
};

// A formula of the method: the help book's image and what its symbols mean.
struct MethodFormula {
    std::string image; // the image's name in the help book ("Ф1")
    std::string legend;
};

struct MethodPart {
    std::string title;
    std::vector<MethodFormula> formulas;
};

struct NetworkReport {
    std::string community;  // empty when not given
    std::string period;     // "365", or "30, 365" when the lines differ
    BalanceInputs inputs;   // for the picture
    BalanceFigures figures; // for the picture
    BalanceReport balance;
    std::vector<LineReport> lines;
    std::vector<MethodPart> method; // only the parts the network's kinds need
};

// The kind of a line in words.
std::string KindText(LineKind kind);

// A line's section; `figure` is what the balance takes of it, and
// `commonMeter` gives its share of the common meter.
LineReport DescribeLine(const NetworkLine& line, const LineFigure& figure, std::int64_t commonMeter,
                        const NumberFormat& fmt);

NetworkReport DescribeNetwork(const std::vector<NetworkLine>& lines, const BalanceInputs& balance,
                              const NumberFormat& fmt);

} // namespace calc
