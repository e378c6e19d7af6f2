// Whole numbers between the pages and the calculators: the integer fields'
// reading rule, digits beyond 64 bits failing their input's check, and the
// whole number behind a shown result.

#include "calc/WholeNumber.h"

#include "CalcTestSupport.h"
#include "calc/Branch.h"
#include "calc/TrunkLine.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

TEST(WholeNumber, ReadingFollowsTheFieldRuleAndMarksDigitsBeyond64Bits) {
    const struct {
        const char* text;
        std::int64_t lowerLimit;
        std::int64_t value;
        bool beyond;
    } cases[] = {
        {"", 5, 0, false},
        {" \t", 5, 0, false},
        {"42", 0, 42, false},
        {"\u00a0\u3000 42\u2009", 0, 42, false}, // Unicode blanks around it
        {"007", 0, 7, false},
        {"+7", -100, 7, false},
        {"-0", -100, 0, false},
        {"-150", -100, -150, false}, // out of range reaches the caller
        {"9223372036854775807", 0, kMax64, false},
        {"-9223372036854775808", kMin64, kMin64, false},
        {"9223372036854775808", 1, 1, true},
        {"99999999999999999999", 0, 0, true},
        {"-99999999999999999999", -100, -100, true},
        {"0000000000000000000000000001", 0, 1, false}, // leading zeros do not overflow
        {"-", -100, -100, false},
        {"1-2", 1, 1, false},
        {"4 2", 3, 3, false},
        {"99999999999999999999x", 0, 0, false}, // not a number at all
        {"\u0663", 0, 0, false},                // a digit of another script
        {"\xff"
         "5",
         0, 0, false},              // invalid UTF-8
        {"5\xe2\x80", 0, 0, false}, // cut UTF-8 sequence
    };
    for (const auto& c : cases) {
        const calc::WholeNumber n = calc::ReadWholeNumber(c.text, c.lowerLimit);
        EXPECT_EQ(n.value, c.value) << c.text;
        EXPECT_EQ(n.beyond64Bits, c.beyond) << c.text;
    }
}

TEST(WholeNumber, ShownNumberBecomesItsWholeNumber) {
    const struct {
        const char* shown;
        const char* separator;
        const char* whole;
    } cases[] = {
        {"5803", ",", "5803"},
        {"1,58975999999998E15", ",", "1589759999999980"},
        {"1.58975999999998E15", ",", "1589759999999980"}, // either mark reads
        {"1,58975999999998E15", ".", "1589759999999980"},
        {"1E16", ",", "10000000000000000"},
        {"4,02310588214477E38", ",", "402310588214477000000000000000000000000"},
        {"0", ",", "0"},
        {"2,5", ",", "2"}, // ties to even
        {"3,5", ",", "4"},
        {"2,51", ",", "3"},
        {"1,5E-5", ",", "0"},
        {"-7,6", ",", "-8"},
        {"-0,4", ",", "0"},
        {"12٫5", "٫", "12"}, // a separator of more than one byte
        {"-", ",", "-"},     // no number: unchanged
        {"", ",", ""},
        {"INF", ",", "INF"},
        {"12abc", ",", "12abc"},
        {"1E", ",", "1E"},
        {"1E999999999", ",", "1E999999999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calc::WholeNumberText(c.shown, calctest::Format(c.separator)), c.whole)
            << c.shown;
}

calc::WholeNumber Beyond64Bits(std::int64_t reading) {
    calc::WholeNumber n(reading);
    n.beyond64Bits = true;
    return n;
}

// Digits beyond 64 bits fail at their input's check, exactly as a value the
// check refuses, whatever the field's reading of them would give.
TEST(WholeNumber, DigitsBeyond64BitsFailTheirInputsCheck) {
    const calc::NumberFormat fmt = calctest::Format(",");
    using BranchField = calc::WholeNumber calc::BranchInputs::*;
    const struct {
        const char* name;
        BranchField field;
        std::int64_t refused;
    } branch[] = {
        {"t", &calc::BranchInputs::temperature, 201}, {"L", &calc::BranchInputs::length, -1},
        {"I", &calc::BranchInputs::maxAmperage, -1},  {"Ч", &calc::BranchInputs::hours, 25},
        {"Д", &calc::BranchInputs::period, -1},       {"N", &calc::BranchInputs::amount, -1},
        {"Pотв", &calc::BranchInputs::power, -1},     {"Pсети", &calc::BranchInputs::powerAll, -1},
    };
    for (const auto& c : branch) {
        calc::BranchInputs refused, beyond;
        refused.resistivityText = beyond.resistivityText = "Алюминий, провод (0,0287)";
        refused.*c.field = c.refused;
        beyond.*c.field = Beyond64Bits(30); // a reading the run would accept
        EXPECT_EQ(calc::RunBranch(beyond, fmt), calc::RunBranch(refused, fmt)) << c.name;
        EXPECT_EQ(calctest::Label(calc::RunBranch(beyond, fmt), "sLabel55"), "-") << c.name;
    }

    using TrunkField = calc::WholeNumber calc::TrunkLineInputs::*;
    const struct {
        const char* name;
        TrunkField field;
        std::int64_t refused;
        std::size_t traceLines;
    } trunk[] = {
        {"t", &calc::TrunkLineInputs::temperature, 201, 4},
        {"L", &calc::TrunkLineInputs::length, -1, 12},
        {"W", &calc::TrunkLineInputs::power, -1, 18},
        // The period fails before the line that would show its reading.
        {"Д", &calc::TrunkLineInputs::period, -1, 18},
        {"Wсети", &calc::TrunkLineInputs::powerAll, -1, 39},
    };
    for (const auto& c : trunk) {
        calc::TrunkLineInputs refused, beyond;
        refused.resistivityText = beyond.resistivityText = "Алюминий, провод (0,0287)";
        refused.*c.field = c.refused;
        beyond.*c.field = Beyond64Bits(30);
        const calc::TrunkLineRun run = calc::RunTrunkLine(beyond, fmt);
        EXPECT_EQ(run.labels, calc::RunTrunkLine(refused, fmt).labels) << c.name;
        EXPECT_EQ(calctest::Label(run.labels, "sLabel39"), "-") << c.name;
        EXPECT_EQ(run.trace.size(), c.traceLines) << c.name;
    }
}

} // namespace
