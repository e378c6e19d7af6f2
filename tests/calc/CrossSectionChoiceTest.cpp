/*
 * Tests for ChooseCrossSection, which runs a line's own page calculator once per standard
 * cross-section. If the line's own section is not standard, that section is added among them.
 * Savings and payback are then attached relative to the line's own wire. ChoiceRowTexts renders
 * one point as a row of texts addressed by ChoiceColumn. Trunk, Branches and RoundBranch build
 * lines from the fallback material and apply an optional change to the input block. NiceScale,
 * tested last, picks the chart axis step and top.
 */
#include "calc/CrossSectionChoice.h"

#include "CalcTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using calc::ChoiceColumn;
using calc::ChoiceRow;
using calc::LineKind;
using calc::NetworkLine;
using calctest::Format;
using calctest::Sep;

constexpr const char* kFallbackMaterial = "Алюминий, плохой провод (0,0295)";

// The change sees only the trunk inputs; an empty function keeps the defaults.
NetworkLine Trunk(const std::function<void(calc::TrunkLineInputs&)>& change = {}) {
    NetworkLine line{1, "Магистраль 1", LineKind::Trunk, {}, {}, 0};
    line.trunk.resistivityText = kFallbackMaterial;
    if (change)
        change(line.trunk);
    return line;
}

// Same as Trunk, but the change edits the branch inputs.
NetworkLine Branches(const std::function<void(calc::BranchInputs&)>& change = {}) {
    NetworkLine line{2, "Отводы 1", LineKind::Branches, {}, {}, 0};
    line.branch.resistivityText = kFallbackMaterial;
    if (change)
        change(line.branch);
    return line;
}

// One branch whose figures come out round: ρ = 0,032 at 20 °C, 100 m, 10 A,
// 10 hours a day over 100 days. 16 mm² gives r0 = 0,002 Ом/м, R = 0,4 Ом,
// ΔP = 40 W and 40 kWh; 25 mm² gives 25,6 kWh; 35 mm² 18,29 kWh. The
// branch carries 230 · 10 · 0,9 / 1000 · 10 · 100 = 2070 kWh.
NetworkLine RoundBranch() {
    return Branches([](calc::BranchInputs& in) {
        // At 20 °C ρt equals ρ20 whatever α the material gets, which keeps the figures round.
        in.resistivityText = "Медь (0,032)";
        in.temperature = 20;
        in.crossSection = 16;
        in.length = 100;
        in.maxAmperage = 10;
        in.coef2 = 1;
        in.hours = 10;
        in.period = 100;
        in.amount = 1;
        // This power equals the 2070 kWh the branch carries, so the line's share is 40 / 2070 ·
        // 100 = 1,93 %.
        in.power = 2070;
    });
}

// A ChoiceRow is indexed by the underlying value of its column.
std::string Cell(const ChoiceRow& row, ChoiceColumn column) {
    return row[static_cast<std::size_t>(column)];
}

// Renders every point in order, as the rows of the table.
std::vector<ChoiceRow> Rows(const calc::CrossSectionChoice& choice, const calc::NumberFormat& fmt) {
    std::vector<ChoiceRow> rows;
    for (std::size_t i = 0; i < choice.points.size(); ++i)
        rows.push_back(calc::ChoiceRowTexts(choice, i, fmt));
    return rows;
}

class CrossSectionChoice : public testing::TestWithParam<std::string> {
protected:
    calc::NumberFormat fmt = Format(GetParam());
    // Converts every cell of a row written with commas.
    ChoiceRow S(ChoiceRow commaTexts) const {
        for (std::string& text : commaTexts)
            text = Sep(text, GetParam());
        return commaTexts;
    }
};

INSTANTIATE_TEST_SUITE_P(Calc, CrossSectionChoice, testing::Values(",", "."),
                         calctest::SeparatorName);

TEST_P(CrossSectionChoice, EveryPointIsThePageCalculatorWithOnlyTheCrossSectionChanged) {
    const struct {
        const char* name;
        NetworkLine line;
    } cases[] = {
        {"trunk defaults", Trunk()},
        {"trunk 50 mm², cos φ, 180 days", Trunk([](auto& in) {
             in.crossSection = 50;
             in.useTg = false;
             in.period = 180;
             in.temperature = -40;
         })},
        {"branch defaults", Branches()},
        {"lighting, copper, 25 mm²",
         [] {
             NetworkLine line = Branches([](auto& in) {
                 in.resistivityText = "Медь (0,0178)";
                 in.crossSection = 25;
             });
             line.kind = LineKind::Lighting;
             return line;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tariff is 5. Only savings and payback use it; these cases check losses and percents.
        const auto choice = calc::ChooseCrossSection(c.line, 5.0, fmt);
        const bool trunk = c.line.kind == LineKind::Trunk;
        // 9 standard sections for trunks, 3 for branch kinds. The default own sections are
        // standard, so no point is added.
        ASSERT_EQ(choice.points.size(), trunk ? 9u : 3u);
        for (std::size_t i = 0; i < choice.points.size(); ++i) {
            const calc::CrossSectionPoint& p = choice.points[i];
            EXPECT_EQ(p.crossSection, calc::StandardCrossSections(choice.page)[i]);
            EXPECT_EQ(p.own, i == choice.own);
            // The same line with only the cross-section changed. Its losses must match the page
            // exactly, so EXPECT_EQ compares doubles.
            NetworkLine alone = c.line;
            (trunk ? alone.trunk.crossSection : alone.branch.crossSection) = p.crossSection;
            ASSERT_TRUE(p.losses);
            // Bit for bit what the page would show.
            EXPECT_EQ(*p.losses, *calc::LineLosses(alone, fmt)) << p.crossSection;
            // The percent comes from the page calculator's own run, not from LineLosses.
            const auto percent = trunk ? calc::RunTrunkLine(alone.trunk, fmt).linePercent
                                       : calc::RunBranchLine(alone.branch, fmt).linePercent;
            EXPECT_EQ(p.percent, *percent) << p.crossSection;
        }
        const double own = trunk ? c.line.trunk.crossSection : c.line.branch.crossSection;
        EXPECT_EQ(choice.points[choice.own].crossSection, own);
        // The own point is the line exactly as given.
        EXPECT_EQ(*choice.points[choice.own].losses, *calc::LineLosses(c.line, fmt));
        // Thicker wire, fewer losses.
        for (std::size_t i = 1; i < choice.points.size(); ++i)
            EXPECT_LT(*choice.points[i].losses, *choice.points[i - 1].losses);
    }
}

TEST_P(CrossSectionChoice, AnOwnCrossSectionOutsideTheStandardOnesTakesItsPlaceAmongThem) {
    const struct {
        NetworkLine line;
        std::vector<double> sections;
        std::size_t own;
    } cases[] = {
        {Trunk([](auto& in) { in.crossSection = 40; }),
         {16, 25, 35, 40, 50, 70, 95, 120, 150, 185},
         3},
        {Trunk([](auto& in) { in.crossSection = 240; }),
         {16, 25, 35, 50, 70, 95, 120, 150, 185, 240},
         9},
        {Branches([](auto& in) { in.crossSection = 10; }), {10, 16, 25, 35}, 0},
        {Branches([](auto& in) { in.crossSection = 50; }), {16, 25, 35, 50}, 3},
    };
    for (const auto& c : cases) {
        const auto choice = calc::ChooseCrossSection(c.line, 5.0, fmt);
        std::vector<double> sections;
        for (const auto& p : choice.points)
            sections.push_back(p.crossSection);
        EXPECT_EQ(sections, c.sections);
        EXPECT_EQ(choice.own, c.own);
        EXPECT_TRUE(choice.points[c.own].own);
    }
    // A manual line has no page calculator, so there are no points at all.
    EXPECT_TRUE(
        calc::ChooseCrossSection(NetworkLine{3, "Ввод", LineKind::Manual, {}, {}, 120}, 5.0, fmt)
            .points.empty());
}

TEST_P(CrossSectionChoice, SavingsPerPeriodAndPerYearAndThePayback) {
    NetworkLine line = RoundBranch();
    line.rewiringCost = 1314;
    const auto choice = calc::ChooseCrossSection(line, 5.0, fmt);
    // 16 mm² is the smallest section, so the own wire is the first point.
    ASSERT_EQ(choice.own, 0u);
    ASSERT_EQ(choice.period, 100);
    // 25 mm² saves 14,4 kWh = 72 руб. in 100 days, 72 · 365 / 100 = 262,8 руб. a
    // year, and 1314 руб. come back in 5 years.
    const std::vector<ChoiceRow> expected = {
        S({"16", "40", "1,93", "200", "0", "0", "0", ""}),
        S({"25", "25,6", "1,24", "128", "14,4", "72", "262,8", "5"}),
        S({"35", "18,29", "0,88", "91,43", "21,71", "108,57", "396,29", "3,3"}),
    };
    EXPECT_EQ(Rows(choice, fmt), expected);

    // From the 35 mm² line's side a thinner wire is a loss, not a saving,
    // and nothing is paid back.
    line.branch.crossSection = 35;
    const auto thick = calc::ChooseCrossSection(line, 5.0, fmt);
    EXPECT_EQ(Rows(thick, fmt)[0],
              S({"16", "40", "1,93", "200", "-21,71", "-108,57", "-396,29", ""}));
    // An empty payback cell and NotAsked go together: payback is only sought for a saving.
    EXPECT_EQ(thick.points[0].payback, calc::Payback::NotAsked);
}

TEST_P(CrossSectionChoice, PaybackWhereItCannotBeComputedOrNeverComes) {
    const std::string never = "не окупится";
    // The round branch with a cost of 1000 руб. and a change.
    const auto costing = [](const std::function<void(calc::BranchInputs&)>& change) {
        NetworkLine line = RoundBranch();
        line.rewiringCost = 1000;
        change(line.branch);
        return line;
    };
    const struct {
        const char* name;
        NetworkLine line;
        double tariff;
        std::string payback;       // of the 25 mm² wire
        std::string savingPerYear; // of the 25 mm² wire
    } cases[] = {
        {"no cost given", RoundBranch(), 5.0, "-", "262,8"},
        {"tariff 0: nothing saved", costing([](auto&) {}), 0.0, never, "0"},
        // Every wire loses the whole consumption: nothing to save.
        {"losses capped by the consumption", costing([](auto& in) { in.maxAmperage = 1000000; }),
         5.0, never, "0"},
        // A period of 0 days says nothing about a year.
        {"period of 0 days", costing([](auto& in) { in.period = 0; }), 5.0, "-", "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto row =
            calc::ChoiceRowTexts(calc::ChooseCrossSection(c.line, c.tariff, fmt), 1, fmt);
        EXPECT_EQ(Cell(row, ChoiceColumn::Payback), c.payback);
        EXPECT_EQ(Cell(row, ChoiceColumn::SavingPerYear), Sep(c.savingPerYear, GetParam()));
    }
}

TEST_P(CrossSectionChoice, AStoppedCalculationGivesNoNumbers) {
    const struct {
        const char* name;
        NetworkLine line;
        std::size_t numbered; // points with a number
    } cases[] = {
        {"temperature 201", Trunk([](auto& in) { in.temperature = 201; }), 0},
        {"no material number", Branches([](auto& in) { in.resistivityText = "Медь"; }), 0},
        {"K out of range", Trunk([](auto& in) { in.coef1 = 3.5; }), 0},
        // Only the own wire of 0 mm² stops; the others still have numbers.
        {"own cross-section 0", Trunk([](auto& in) { in.crossSection = 0; }), 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NetworkLine line = c.line;
        // A cost is given, so payback is asked wherever a saving could exist.
        line.rewiringCost = 100000;
        const auto choice = calc::ChooseCrossSection(line, 5.0, fmt);
        std::size_t numbered = 0;
        for (std::size_t i = 0; i < choice.points.size(); ++i) {
            numbered += choice.points[i].losses.has_value();
            const ChoiceRow row = calc::ChoiceRowTexts(choice, i, fmt);
            // Savings are measured against the own wire, so when the own wire stops, every row
            // lacks them.
            for (const ChoiceColumn column :
                 {ChoiceColumn::Saving, ChoiceColumn::SavingCost, ChoiceColumn::SavingPerYear})
                EXPECT_EQ(Cell(row, column), "-") << i;
            // Points thicker than the own wire would have a payback, and it shows the mark here.
            if (i > choice.own) {
                EXPECT_EQ(Cell(row, ChoiceColumn::Payback), "-") << i;
            }
            // Only points without losses lose the loss, percent and cost cells.
            if (!choice.points[i].losses) {
                for (const ChoiceColumn column :
                     {ChoiceColumn::Losses, ChoiceColumn::Percent, ChoiceColumn::Cost})
                    EXPECT_EQ(Cell(row, column), "-") << i;
            }
        }
        // In the last case the standard wires are unaffected, so nine points still have numbers.
        EXPECT_EQ(numbered, c.numbered);
    }
}

TEST(CrossSectionChoiceScale, AxisStepsAreRoundAndTheTopCoversTheLargestValue) {
    const struct {
        double max, step, top;
    } cases[] = {
        {1200, 250, 1250}, {1000, 200, 1000}, {562.305, 200, 600}, {5, 1, 5},
        {0.37, 0.1, 0.4},  {7, 2, 8},         {0, 1, 1},           {NAN, 1, 1},
        {INFINITY, 1, 1},  {-3, 1, 1},
    };
    for (const auto& c : cases) {
        const calc::AxisScale s = calc::NiceScale(c.max);
        EXPECT_DOUBLE_EQ(s.step, c.step) << c.max;
        EXPECT_DOUBLE_EQ(s.top, c.top) << c.max;
    }
}

} // namespace
