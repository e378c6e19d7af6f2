/*
 * Tests for the network balance. Each case builds per-line loss figures, either from the page
 * calculators through LineLosses and LinePeriod or typed directly as LineFigure values. It passes
 * them with BalanceInputs to ComputeBalance, then checks the resulting figures and verdict, the
 * label texts that BalanceLabels renders, and the line-by-line text of BalanceExplanation. Every
 * test runs once per decimal separator. Expected texts are written with a comma and converted by
 * Sep, so one table serves both.
 */
#include "calc/Balance.h"
#include "calc/Network.h"

#include "CalcTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using calctest::Format;
using calctest::Label;
using calctest::Sep;
namespace L = calc::balance_label;

// Both first-start lines get this material, which gives the worked example's losses of 562,305 and
// 1209,82 kWh.
constexpr const char* kFallbackMaterial = "Алюминий, плохой провод (0,0295)";

// The network of a first start: one trunk line and one group of branches
// with the pages' defaults and the fallback material.
std::vector<calc::LineFigure> FirstStartLines(const calc::NumberFormat& fmt) {
    // Positional fields: id, name and kind, then both input blocks default-constructed and a last
    // numeric field of 0.
    calc::NetworkLine trunk{1, "Магистраль 1", calc::LineKind::Trunk, {}, {}, 0};
    trunk.trunk.resistivityText = kFallbackMaterial;
    calc::NetworkLine branches{2, "Отводы 1", calc::LineKind::Branches, {}, {}, 0};
    branches.branch.resistivityText = kFallbackMaterial;
    std::vector<calc::LineFigure> lines;
    // Each line becomes a name, optional losses (empty when its calculation stops) and an optional
    // period. LineLosses takes fmt, so the figures are produced under the separator being tested.
    for (const auto& line : {trunk, branches})
        lines.push_back({line.name, calc::LineLosses(line, fmt), calc::LinePeriod(line)});
    return lines;
}

// The parameter is the decimal separator; S turns a text written with a comma into that separator.
class Balance : public testing::TestWithParam<std::string> {
protected:
    calc::NumberFormat fmt = Format(GetParam());
    std::string S(std::string_view commaText) const { return Sep(commaText, GetParam()); }
};

// SeparatorName gives each of the two instantiations a readable name.
INSTANTIATE_TEST_SUITE_P(Calc, Balance, testing::Values(",", "."), calctest::SeparatorName);

TEST_P(Balance, DefaultsAndFirstStartLinesGiveTheWorkedExample) {
    const auto lines = FirstStartLines(fmt);
    // ASSERT, not EXPECT: if these losses differ, every balance figure below would differ too. The
    // trunk is shown with 3 decimals, the branches with 2.
    ASSERT_EQ(S("562,305"), calc::FormatRounded(*lines[0].losses, 3, fmt));
    ASSERT_EQ(S("1209,82"), calc::FormatRounded(*lines[1].losses, 2, fmt));

    // The defaults, as the explanation test spells them out: W = 54000, Wп = 50000, N = 20, δо =
    // 1, δп = 2, tariff 5.
    const calc::BalanceInputs in;
    const calc::BalanceFigures f = calc::ComputeBalance(in, lines);
    // ΔWт = 562,305 + 1209,819 = 1772,124, so НБ = 54000 − 50000 − 1772,124 = 2227,876. That is
    // above Д ≈ 584,466.
    EXPECT_EQ(f.verdict, calc::BalanceVerdict::Unexplained);
    // Both lines run 365 days, and the period appears once.
    EXPECT_EQ(f.periods, (std::vector<std::int64_t>{365}));
    // Д = √(54000² + 100000² / 20) / 100 = √3416000000 / 100
    EXPECT_DOUBLE_EQ(f.tolerance, std::sqrt(3416000000.0) / 100);

    // Unexplained = 2227,876 − 584,466 = 1643,411, shown as 1643. Its cost is 1643,411 · 5 =
    // 8217,05, and 8217,05 / 20 households = 410,85. The period note is empty because the periods
    // agree.
    const calc::LabelWrites expected = {
        {L::kTechnical, "1772"},
        {L::kTechnicalPercent, "3,28"},
        {L::kTechnicalCost, "8860,62"},
        {L::kImbalance, "2228"},
        {L::kImbalancePercent, "4,13"},
        {L::kTolerance, "584"},
        {L::kUnexplained, "1643"},
        {L::kUnexplainedPercent, "3,04"},
        {L::kUnexplainedCost, "8217,05"},
        {L::kCostPerHousehold, "410,85"},
        {L::kVerdict, "Неучтённое потребление (вероятные хищения): не менее 1643 кВт·ч (3,04 %)."},
        {L::kPeriodNote, ""},
    };
    // Sep also converts every value of a LabelWrites table.
    EXPECT_EQ(calc::BalanceLabels(f, fmt), Sep(expected, GetParam()));
}

TEST_P(Balance, VerdictFollowsTheImbalanceAgainstTheTolerance) {
    // One hand-typed line of 1000 kWh, so НБ = 53000 − Wп; so many households
    // that Д is δо·W = 540 and a little more.
    const std::vector<calc::LineFigure> lines = {{"Линия 1", 1000.0, std::nullopt}};
    // With a million households the (δп·Wп)²/N term is tiny, so Д is just above 540. |НБ| up to
    // 540 is within tolerance, 541 is unexplained (541 − Д rounds to 1), and −541 means the
    // households exceed. 52000 gives 1000 − Д ≈ 460.
    const struct {
        std::int64_t householdMeters;
        calc::BalanceVerdict verdict;
        const char* unexplained;
    } cases[] = {
        {52000, calc::BalanceVerdict::Unexplained, "460"},    // НБ = 1000
        {52459, calc::BalanceVerdict::Unexplained, "1"},      // НБ = 541
        {52460, calc::BalanceVerdict::WithinTolerance, "0"},  // НБ = 540 ≤ Д
        {53000, calc::BalanceVerdict::WithinTolerance, "0"},  // НБ = 0
        {53540, calc::BalanceVerdict::WithinTolerance, "0"},  // НБ = −540 ≥ −Д
        {53541, calc::BalanceVerdict::HouseholdsExceed, "0"}, // НБ = −541
    };
    for (const auto& c : cases) {
        calc::BalanceInputs in;
        in.householdMeters = c.householdMeters;
        in.households = 1000000;
        const auto f = calc::ComputeBalance(in, lines);
        // The trace is set before the expectations, so each failure names the meter value.
        SCOPED_TRACE(c.householdMeters);
        EXPECT_EQ(f.verdict, c.verdict);
        EXPECT_EQ(Label(calc::BalanceLabels(f, fmt), L::kUnexplained), c.unexplained);
    }
}

TEST_P(Balance, MissingNumbersShowTheMarkAndNameTheLines) {
    calc::BalanceInputs in;
    const std::vector<calc::LineFigure> lines = {
        {"Магистраль 1", 500.0, 365}, {"Отводы 1", std::nullopt, 365}, {"Свет", std::nullopt, 30}};
    auto f = calc::ComputeBalance(in, lines);
    // One line with losses is not enough: any missing line decides the verdict.
    EXPECT_EQ(f.verdict, calc::BalanceVerdict::MissingLines);
    auto labels = calc::BalanceLabels(f, fmt);
    // Every figure that sums the lines shows the mark.
    for (const char* name :
         {L::kTechnical, L::kImbalance, L::kUnexplained, L::kUnexplainedCost, L::kCostPerHousehold})
        EXPECT_EQ(Label(labels, name), "-") << name;
    EXPECT_EQ(Label(labels, L::kTolerance), "584"); // does not depend on the lines
    // Missing lines are named in the order given.
    EXPECT_EQ(Label(labels, L::kVerdict),
              "Потери не рассчитаны для линий: «Отводы 1», «Свет». Проверьте их входные данные.");
    EXPECT_EQ(Label(labels, L::kPeriodNote),
              "Расчётные периоды линий различаются (365, 30 дней): баланс верен, только если все "
              "линии посчитаны за период общего счётчика.");

    // No households: no tolerance, and the verdict says why.
    in.households = 0;
    // Without households Д cannot be computed, but the imbalance can: 54000 − 50000 − 10 = 3990.
    f = calc::ComputeBalance(in, {{"Линия 1", 10.0, std::nullopt}});
    EXPECT_EQ(f.verdict, calc::BalanceVerdict::NoHouseholds);
    labels = calc::BalanceLabels(f, fmt);
    EXPECT_EQ(Label(labels, L::kTolerance), "-");
    EXPECT_EQ(Label(labels, L::kImbalance), "3990");

    // A common meter of 0: the percentages cannot be computed, the kWh can.
    in = {};
    in.commonMeter = 0;
    labels = calc::BalanceLabels(calc::ComputeBalance(in, {{"Линия 1", 10.0, std::nullopt}}), fmt);
    EXPECT_EQ(Label(labels, L::kTechnicalPercent), "-");
    // 0 − 50000 − 10 = −50010. This is below −Д, so the verdict is the households-exceed text.
    EXPECT_EQ(Label(labels, L::kImbalance), "-50010");
    EXPECT_EQ(Label(labels, L::kVerdict),
              "Потребители показали больше, чем прошло через общий счётчик: проверьте показания и "
              "счётчики.");
}

TEST_P(Balance, ExplanationPutsTheNumbersIntoEveryFormula) {
    const auto lines = FirstStartLines(fmt);
    const calc::BalanceInputs in;
    // The explanation is built from the inputs, the lines and the already computed figures.
    const auto text = calc::BalanceExplanation(in, lines, calc::ComputeBalance(in, lines), fmt);
    // Losses keep 3 decimals here (1209,819), though the line's own label shows 1209,82.
    const std::vector<std::string> expected = {
        "РАСЧЁТ БАЛАНСА СЕТИ",
        "",
        "1. Технические потери в проводах сети",
        "",
        "Магистраль 1: 562,305 кВт·ч",
        "Отводы 1: 1209,819 кВт·ч",
        "Сумма потерь всех линий: ΔWт = 1772,124 кВт·ч",
        "Доля от показаний общего счётчика: ΔWт / W · 100 = 1772,124 / 54000 · 100 = 3,28 %",
        "Стоимость по тарифу: 1772,124 · 5 = 8860,62 руб.",
        "",
        "2. Небаланс",
        "",
        "НБ = W − Wп − ΔWт = 54000 − 50000 − 1772,124 = 2227,876 кВт·ч",
        "НБ / W · 100 = 2227,876 / 54000 · 100 = 4,13 %",
        "",
        "3. Допустимая погрешность учёта",
        "",
        "Д = √((δо · W)² + (δп · Wп)² / N) / 100 =",
        "= √((1 · 54000)² + (2 · 50000)² / 20) / 100 = 584,466 кВт·ч",
        "",
        "4. Неучтённое потребление",
        "",
        "max(0, НБ − Д) = max(0, 2227,876 − 584,466) = 1643,411 кВт·ч",
        "1643,411 / 54000 · 100 = 3,04 %",
        "Стоимость по тарифу: 1643,411 · 5 = 8217,05 руб.",
        "На одного потребителя: 8217,05 / 20 = 410,85 руб.",
        "",
        "Неучтённое потребление (вероятные хищения): не менее 1643 кВт·ч (3,04 %).",
        "",
        "КОНЕЦ РАСЧЁТА",
    };
    // Sizes are compared first, so the index loop below stays within both vectors.
    ASSERT_EQ(text.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(text[i], S(expected[i])) << "line " << i + 1;
}

TEST_P(Balance, LineLossesComeFromTheirPagesCalculators) {
    calc::NetworkLine line;
    line.kind = calc::LineKind::Trunk;
    line.trunk.resistivityText = "Алюминий, провод (0,0287)";
    // A different material gives different losses from the worked example's 562,305.
    EXPECT_EQ(calc::FormatRounded(*calc::LineLosses(line, fmt), 3, fmt), S("547,056"));
    line.trunk.temperature = 201; // stops the calculation before the losses
    EXPECT_FALSE(calc::LineLosses(line, fmt));
    line.trunk.temperature = 30;
    line.trunk.period = 0; // infinite losses are limited to the consumption, as the page shows
    // Exact equality with the consumption shows the cap is the consumption itself.
    EXPECT_EQ(calc::LineLosses(line, fmt), 51000.0);
    line.trunk.power = 0; // 0 / 0: the page shows "-"
    EXPECT_FALSE(calc::LineLosses(line, fmt));

    // Lighting lines read the branch inputs, so the branch material is set too.
    line.kind = calc::LineKind::Lighting;
    line.branch.resistivityText = "Алюминий, провод (0,0287)";
    EXPECT_EQ(calc::FormatRounded(*calc::LineLosses(line, fmt), 2, fmt), S("1177,01"));
    // The period comes from the branch inputs' default of 365 days.
    EXPECT_EQ(calc::LinePeriod(line), 365);

    line.kind = calc::LineKind::Manual;
    line.manualLosses = 12.5;
    // A manual line returns its typed losses unchanged, and LinePeriod gives nothing for it.
    EXPECT_EQ(calc::LineLosses(line, fmt), 12.5);
    EXPECT_FALSE(calc::LinePeriod(line));
}

} // namespace
