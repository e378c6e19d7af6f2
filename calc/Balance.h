#pragma once

// The balance of the network: what the common meter counted, what the
// households' meters counted, what the wires lose, how far the meters may
// honestly disagree, and what is left over (energy nobody paid for).
//
//   ΔWт = Σ losses of the lines
//   НБ  = W − Wп − ΔWт
//   Д   = √((δо·W)² + (δп·Wп)² / N) / 100
//   unexplained = max(0, НБ − Д)
//
// The households' meters are taken as N equal independent meters, so their
// sum errs by δп·Wп/√N; the common meter errs by δо·W; the two add as
// independent errors.

#include "calc/LabelWrite.h"
#include "calc/NumberDisplay.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace calc {

struct BalanceInputs {
    std::string communityName;            // CommunityName, for the report
    std::int64_t commonMeter = 54000;     // CommonMeter, W, kWh
    std::int64_t householdMeters = 50000; // HouseholdMeters, Wп, kWh
    std::int64_t households = 20;         // Households, N
    double commonClass = 1.0;             // CommonClass, δо, %
    double householdClass = 2.0;          // HouseholdClass, δп, %
    double tariff = 5.0;                  // Tariff, roubles per kWh
    bool operator==(const BalanceInputs&) const = default;
};

// One line of the network as the balance sees it.
struct LineFigure {
    std::string name;
    std::optional<double> losses;       // kWh; none when its inputs stop its calculation
    std::optional<std::int64_t> period; // days; none for a line typed in by hand
};

enum class BalanceVerdict {
    MissingLines,     // a line has no number: nothing can be said
    NoHouseholds,     // fewer than one household: no tolerance
    Unexplained,      // НБ above Д: probable theft
    WithinTolerance,  // |НБ| ≤ Д
    HouseholdsExceed, // НБ below −Д: the households counted more than came in
};

// Every value is a double between steps, computed in extended precision;
// NaN where it cannot be computed.
struct BalanceFigures {
    double technical = 0;        // ΔWт, kWh
    double technicalPercent = 0; // of W
    double technicalCost = 0;    // roubles
    double imbalance = 0;        // НБ, kWh
    double imbalancePercent = 0;
    double tolerance = 0;   // Д, kWh
    double unexplained = 0; // max(0, НБ − Д), kWh
    double unexplainedPercent = 0;
    double unexplainedCost = 0;
    double costPerHousehold = 0;
    BalanceVerdict verdict = BalanceVerdict::WithinTolerance;
    std::vector<std::string> linesWithoutNumber; // names, in network order
    std::vector<std::int64_t> periods;           // the lines' distinct periods, in order met
};

BalanceFigures ComputeBalance(const BalanceInputs& in, const std::vector<LineFigure>& lines);

// A line's losses as a percentage of the common meter, computed in extended
// precision; NaN for a line without a number.
double ShareOfCommonMeter(std::optional<double> losses, std::int64_t commonMeter);

// Object names of the balance page's result labels.
namespace balance_label {
inline constexpr const char* kTechnical = "TechnicalLosses";
inline constexpr const char* kTechnicalPercent = "TechnicalLossesPercent";
inline constexpr const char* kTechnicalCost = "TechnicalLossesCost";
inline constexpr const char* kImbalance = "Imbalance";
inline constexpr const char* kImbalancePercent = "ImbalancePercent";
inline constexpr const char* kTolerance = "MeteringTolerance";
inline constexpr const char* kUnexplained = "UnexplainedConsumption";
inline constexpr const char* kUnexplainedPercent = "UnexplainedPercent";
inline constexpr const char* kUnexplainedCost = "UnexplainedCost";
inline constexpr const char* kCostPerHousehold = "UnexplainedCostPerHousehold";
inline constexpr const char* kVerdict = "BalanceVerdict";
inline constexpr const char* kPeriodNote = "PeriodNote";
} // namespace balance_label

// What the balance page shows: kWh to whole numbers, percentages and roubles
// to two decimals, "-" for a value that cannot be computed; the verdict; and
// a note when the lines' periods differ (empty when they do not).
LabelWrites BalanceLabels(const BalanceFigures& figures, const NumberFormat& fmt);

// The verdict sentence alone.
std::string VerdictText(const BalanceFigures& figures, const NumberFormat& fmt);

// The note on differing periods, or an empty text.
std::string PeriodNote(const BalanceFigures& figures);

// Every formula with its numbers put in, step by step, one entry a line.
std::vector<std::string> BalanceExplanation(const BalanceInputs& in,
                                            const std::vector<LineFigure>& lines,
                                            const BalanceFigures& figures, const NumberFormat& fmt);

} // namespace calc
