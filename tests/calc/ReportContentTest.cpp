// What the report says and what the CSV export writes, from the network's
// data alone: the worked example, a line whose calculation stops, and the
// CSV read back as a spreadsheet reads it.

#include "calc/ReportContent.h"
#include "calc/NetworkCsv.h"

#include "CalcTestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using calctest::Format;
using calctest::Sep;

// Both first-start lines get this material, which gives the worked example's figures.
constexpr const char* kFallbackMaterial = "Алюминий, плохой провод (0,0295)";

// Returns the lines themselves; DescribeNetwork and NetworkCsv compute their losses.
std::vector<calc::NetworkLine> FirstStartLines() {
    calc::NetworkLine trunk{1, "Магистраль 1", calc::LineKind::Trunk, {}, {}, 0};
    trunk.trunk.resistivityText = kFallbackMaterial;
    calc::NetworkLine branches{2, "Отводы 1", calc::LineKind::Branches, {}, {}, 0};
    branches.branch.resistivityText = kFallbackMaterial;
    return {trunk, branches};
}

// caption -> value of every row of a line's section.
std::map<std::string, std::string> Values(const calc::LineReport& line) {
    // The unit follows after a space only when present. A repeated caption keeps the last value.
    std::map<std::string, std::string> values;
    for (const auto& group : line.groups)
        for (const auto& row : group.rows)
            values[row.caption] = row.value + (row.unit.empty() ? "" : " " + row.unit);
    return values;
}

class ReportContent : public testing::TestWithParam<std::string> {
protected:
    calc::NumberFormat fmt = Format(GetParam());
    // Turns an expected text written with commas into the tested separator.
    std::string S(std::string_view commaText) const { return Sep(commaText, GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Calc, ReportContent, testing::Values(",", "."), calctest::SeparatorName);

TEST_P(ReportContent, FirstStartNetworkGivesTheWorkedExampleWithCaptionsAndUnits) {
    const calc::NetworkReport r = calc::DescribeNetwork(FirstStartLines(), {}, fmt);
    // Both lines run 365 days, so the report gives a single period.
    EXPECT_EQ(r.period, "365");
    EXPECT_EQ(r.community, "");

    std::vector<std::string> results;
    for (const auto& row : r.balance.results)
        results.push_back(row.caption + "|" + row.kwh + "|" + row.percent + "|" + row.roubles);
    EXPECT_EQ(results, (std::vector<std::string>{
                           S("Технические потери в проводах|1772|3,28|8860,62"),
                           S("Небаланс|2228|4,13|"), "Допустимая погрешность учёта|584||",
                           S("Неучтённое потребление|1643|3,04|8217,05"),
                           S("На одного потребителя|||410,85")}));
    EXPECT_EQ(r.balance.verdict,
              S("Неучтённое потребление (вероятные хищения): не менее 1643 кВт·ч (3,04 %)."));
    EXPECT_EQ(r.balance.inputs.front().caption + " " + r.balance.inputs.front().value + " " +
                  r.balance.inputs.front().unit,
              "По общему счётчику за расчётный период 54000 кВт·ч");
    // The two lines plus a total row named "Итого".
    ASSERT_EQ(r.balance.lines.size(), 3u);
    // 562,305 / 54000 · 100 = 1,04 % of the common meter.
    EXPECT_EQ(r.balance.lines[0].kwh + " " + r.balance.lines[0].percent, S("562 1,04"));
    EXPECT_EQ(r.balance.lines[2].name + " " + r.balance.lines[2].kwh, "Итого 1772");
    EXPECT_EQ(r.balance.explanation.front(), "РАСЧЁТ БАЛАНСА СЕТИ");

    ASSERT_EQ(r.lines.size(), 2u);
    const auto trunk = Values(r.lines[0]);
    EXPECT_EQ(r.lines[0].kind, "Трёхфазная магистральная линия");
    EXPECT_EQ(trunk.at("Удельное сопротивление при 20°C"),
              std::string(kFallbackMaterial) + " Ом∙мм²/м");
    // The caption carries α, so the key itself depends on the separator.
    EXPECT_EQ(trunk.at(S("Удельное сопротивление провода (α = 0,0045)")), S("0,0308 Ом∙мм²/м"));
    EXPECT_EQ(trunk.at("Сечение провода"), "35 мм²");
    EXPECT_EQ(trunk.at("Эквивалентное сопротивление линии"), S("0,12 Ом"));
    EXPECT_EQ(trunk.at("Коэффициент реактивной мощности (tg φ)"), S("0,29 (cos φ ≈ 0,96)"));
    EXPECT_EQ(trunk.at("Потеряно"), S("562,305 кВт∙ч"));
    // Relative to the line's own consumption the share is 1,1 %; relative to the common meter it
    // is 1,04 %.
    EXPECT_EQ(trunk.at("Потеряно относительно потребления линии"), S("1,1 %"));
    EXPECT_EQ(trunk.at("Потери магистральной линии относительно общего потребления"), S("1,04 %"));
    EXPECT_EQ(trunk.at("Потери линии относительно общего счётчика"), S("1,04 %"));
    EXPECT_EQ(r.lines[0].trace.front(), "НАЧАЛО РАСЧЁТА");
    EXPECT_EQ(r.lines[0].trace.back(), "КОНЕЦ РАСЧЁТА");

    const auto branch = Values(r.lines[1]);
    EXPECT_EQ(branch.at("Ориентировочно потреблено за расчётный период около"), "5803 кВт∙ч");
    EXPECT_EQ(branch.at("Потеряно"), S("1209,82 кВт∙ч"));
    EXPECT_EQ(branch.at("Потери всех отводов относительно общего потребления"), S("2,24 %"));
    // Only the trunk line's section carries a trace.
    EXPECT_TRUE(r.lines[1].trace.empty());

    std::vector<std::string> images;
    // Formula images are collected in order across all method parts; one formula has no image.
    for (const auto& part : r.method)
        for (const auto& formula : part.formulas)
            images.push_back(formula.image);
    EXPECT_EQ(images, (std::vector<std::string>{"Ф1", "Ф2", "Ф3", "Ф4", "Ф5", "Ф6", "Ф3R", "Ф4", "",
                                                "Ф8"}));
}

TEST_P(ReportContent, StoppedLinesShowTheMarkAndHandTypedLinesTheirLosses) {
    auto lines = FirstStartLines();
    // A 0 mm² trunk, a lighting line whose material has no number, and a manual line with 1234,5
    // kWh typed in.
    lines[0].trunk.crossSection = 0;
    lines[1].kind = calc::LineKind::Lighting;
    lines[1].branch.resistivityText = "нет числа";
    lines.push_back({7, "Трансформатор", calc::LineKind::Manual, {}, {}, 1234.5});
    const calc::NetworkReport r = calc::DescribeNetwork(lines, {}, fmt);

    const auto trunk = Values(r.lines[0]);
    // Each missing value keeps its unit after the mark.
    EXPECT_EQ(trunk.at("Сопротивление провода"), "- Ом/м");
    EXPECT_EQ(trunk.at("Потеряно"), "- кВт∙ч");
    EXPECT_EQ(trunk.at("Потери линии относительно общего счётчика"), "- %");
    EXPECT_NE(r.lines[0].trace.back(), "КОНЕЦ РАСЧЁТА"); // the trace says where it stopped
    // No material number: not even α is known.
    EXPECT_EQ(r.lines[1].kind, "Линия освещения");
    EXPECT_EQ(Values(r.lines[1]).at("Удельное сопротивление провода"), "- Ом∙мм²/м");

    // A manual line's section has just these two rows. 1234,5 / 54000 · 100 = 2,286, shown as
    // 2,29.
    EXPECT_EQ(Values(r.lines[2]), (std::map<std::string, std::string>{
                                      {"Потери, известные заранее", S("1234,5 кВт∙ч")},
                                      {"Потери линии относительно общего счётчика", S("2,29 %")}}));
    // The manual line has losses, so only the two stopped lines are named.
    EXPECT_EQ(r.balance.verdict, "Потери не рассчитаны для линий: «Магистраль 1», «Отводы 1». "
                                 "Проверьте их входные данные.");
    // The total, after three lines, is a mark because lines are missing.
    EXPECT_EQ(r.balance.lines[3].kwh, "-");
}

// Reads CSV text as a spreadsheet does: records end at CR LF outside quotes,
// fields at ";" outside quotes, a doubled quote inside quotes is one quote.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text) {
    // Starts with one record holding one empty field; each separator appends a new one.
    std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        std::string& field = records.back().back();
        if (quoted) {
            // Inside quotes, a doubled quote adds one quote and skips its partner.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            // A quote outside quotes only switches the state and adds nothing to the field.
            quoted = true;
        } else if (c == ';') {
            records.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            records.emplace_back(1);
        } else {
            field += c;
        }
    }
    EXPECT_FALSE(quoted);
    // Text ending in CR LF leaves one empty record behind, which is dropped.
    EXPECT_EQ(records.back(), std::vector<std::string>(1)); // the text ends with CR LF
    records.pop_back();
    return records;
}

TEST_P(ReportContent, CsvOpensAsColumnsWhateverTheNamesHold) {
    auto lines = FirstStartLines();
    lines[0].name = "Улица \"Садовая\"; дом 5";
    lines[1].name = "=СУММ(A1)";
    lines.push_back({3, "Вторая\r\nстрока", calc::LineKind::Manual, {}, {}, 10.25});
    const std::string csv = calc::NetworkCsv(lines, {}, fmt);
    // The text starts with the UTF-8 byte order mark, which is skipped before parsing.
    ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    const auto records = ParseCsv(std::string_view(csv).substr(3));

    ASSERT_EQ(records.size(), 5u); // headings, three lines, total
    // Equal field counts show that the quote and ";" in the first name did not split it.
    for (const auto& record : records)
        EXPECT_EQ(record.size(), records[0].size());
    // A missing heading records a failure and falls back to column 0, so the test goes on.
    const auto column = [&](std::string_view heading) {
        for (std::size_t i = 0; i < records[0].size(); ++i)
            if (records[0][i] == heading)
                return i;
        ADD_FAILURE() << "no column " << heading;
        return std::size_t{0};
    };
    const std::size_t name = column("Линия");
    const std::size_t losses = column("Потери, кВт·ч");
    const std::size_t share = column("% от общего счётчика");
    const std::size_t section = column("Сечение провода, мм²");
    const std::size_t tg = column("Коэффициент реактивной мощности (tg φ)");
    EXPECT_EQ(records[1][name], "Улица \"Садовая\"; дом 5");
    EXPECT_EQ(records[2][name], "'=СУММ(A1)"); // never taken for a formula
    // The quoted CR LF survives inside the field instead of ending the record.
    EXPECT_EQ(records[3][name], "Вторая\r\nстрока");
    EXPECT_EQ(records[1][losses], S("562,305"));
    EXPECT_EQ(records[1][share], S("1,04"));
    EXPECT_EQ(records[1][section], "35");
    EXPECT_EQ(records[1][tg], S("0,29"));
    EXPECT_EQ(records[2][losses], S("1209,819")); // three decimals, so the rows add up to the total
    EXPECT_EQ(records[2][tg], "");
    EXPECT_EQ(records[3][losses], S("10,25"));
    // Manual lines have no wire, so their section and tg cells are empty.
    EXPECT_EQ(records[3][section], "");
    EXPECT_EQ(records[4][name], "Итого");
    // 562,305 + 1209,819 + 10,25 = 1782,374.
    EXPECT_EQ(records[4][losses], S("1782,374"));
}

TEST(Csv, FieldsAreQuotedOnlyWhenTheyMustBe) {
    // Quotes are added only for ";", a quote, CR or LF, and an inner quote is doubled. A lone "-"
    // is left alone here, since CsvField adds no formula prefix.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"Отводы 1", "Отводы 1"},
        {"0,29", "0,29"},
        {"a;b", "\"a;b\""},
        {"a\"b", "\"a\"\"b\""},
        {"a\nb", "\"a\nb\""},
        {"a\rb", "\"a\rb\""},
        {"-", "-"},
    };
    for (const auto& [text, field] : cases)
        EXPECT_EQ(calc::CsvField(text), field) << text;
    for (const char* formula : {"=1+1", "+7", "-2", "@A1"})
        EXPECT_EQ(calc::CsvText(formula), std::string("'") + formula);
    // The prefix comes first, then quoting, because the text holds ";".
    EXPECT_EQ(calc::CsvText("=a;b"), "\"'=a;b\"");
}

} // namespace
