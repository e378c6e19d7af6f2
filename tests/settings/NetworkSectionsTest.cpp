/*
 * Round-trip tests for the network sections of an INI document: WriteNetwork puts a StoredNetwork
 * into an ini::Document, Bytes gives its text, ini::Document::Parse reads that text back and
 * ReadNetwork rebuilds the network, which is then compared line by line. Other cases check that
 * foreign sections and comment lines survive a write, that sections of lines no longer in the
 * network go, and that damaged or negative values fall back to defaults one entry at a time. They
 * also check that rewriting what was read gives the same bytes, and that a rewiring cost is kept
 * only for non-manual lines.
 */
#include "settings/NetworkSections.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using calc::LineKind;

// Writes decimals with a comma, as in Cross-section=50,5.
calc::NumberFormat Comma() {
    calc::NumberFormat fmt;
    fmt.decimalSeparator = ",";
    return fmt;
}

// Compares ids, names, kinds, losses and the listed trunk and branch fields one by one;
// rewiringCost is not among them and is checked in its own test.
bool Same(const calc::NetworkLine& a, const calc::NetworkLine& b) {
    const auto& t = a.trunk;
    const auto& u = b.trunk;
    const auto& x = a.branch;
    const auto& y = b.branch;
    return a.id == b.id && a.name == b.name && a.kind == b.kind &&
           a.manualLosses == b.manualLosses && t.resistivityText == u.resistivityText &&
           t.temperature == u.temperature && t.crossSection == u.crossSection &&
           t.length == u.length && t.coef1 == u.coef1 && t.coef2 == u.coef2 &&
           t.period == u.period && t.power == u.power && t.useTg == u.useTg && t.coef3 == u.coef3 &&
           t.coef3cos == u.coef3cos && t.powerAll == u.powerAll &&
           x.resistivityText == y.resistivityText && x.temperature == y.temperature &&
           x.crossSection == y.crossSection && x.length == y.length && x.coef1 == y.coef1 &&
           x.maxAmperage == y.maxAmperage && x.coef2 == y.coef2 && x.hours == y.hours &&
           x.period == y.period && x.amount == y.amount && x.power == y.power &&
           x.powerAll == y.powerAll;
}

settings::StoredNetwork Sample() {
    settings::StoredNetwork n;
    // Brace order is id, name, kind, trunk part, branch part, manual losses.
    calc::NetworkLine trunk{3, "Улица Садовая", LineKind::Trunk, {}, {}, 0};
    trunk.trunk.resistivityText = "Медь, провод (0,0178)";
    trunk.trunk.crossSection = 50.5;
    trunk.trunk.length = 1200;
    trunk.trunk.useTg = false;
    trunk.trunk.coef3cos = 0.93;
    // A name with outer spaces and an equals sign is written quoted, so the spaces come back.
    calc::NetworkLine branches{7, " Отводы = 1 ", LineKind::Branches, {}, {}, 0};
    branches.branch.resistivityText = "0,03";
    branches.branch.amount = 42;
    calc::NetworkLine light{2, "Свет", LineKind::Lighting, {}, {}, 0};
    light.branch.hours = 10;
    light.branch.coef2 = 1;
    // Losses with four decimals check that the comma format writes them in full.
    calc::NetworkLine manual{9, "Трансформатор", LineKind::Manual, {}, {}, 1234.5678};
    n.lines = {trunk, branches, light, manual};
    n.trunkSelected = 3;
    n.branchSelected = 2;
    n.balance.communityName = "СНТ «Ромашка»";
    n.balance.commonMeter = 123456;
    n.balance.tariff = 6.43;
    return n;
}

TEST(NetworkSections, WrittenNetworkReadsBackAsItWas) {
    ini::Document doc = ini::Document::Parse("[APP]\nLocale=0\n; mine\n[LINE_5]\nName=gone\n");
    const settings::StoredNetwork written = Sample();
    settings::WriteNetwork(doc, written, Comma());

    const std::string bytes = doc.Bytes();
    EXPECT_NE(bytes.find("; mine\n"), std::string::npos); // foreign lines stay
    EXPECT_EQ(bytes.find("LINE_5"), std::string::npos);   // a line no longer there goes
    // Each line section starts with Name, then Kind.
    EXPECT_NE(bytes.find("[LINE_3]\nName=Улица Садовая\nKind=Trunk\n"), std::string::npos);
    EXPECT_NE(bytes.find("Cross-section=50,5\n"), std::string::npos);
    EXPECT_NE(bytes.find("Name=\" Отводы = 1 \"\n"), std::string::npos);

    // Either separator reads back.
    for (const char* separator : {",", "."}) {
        // Text written with a comma is read with both separators, and each must give the same
        // network.
        const settings::StoredNetwork read =
            settings::ReadNetwork(ini::Document::Parse(bytes), separator);
        ASSERT_EQ(read.lines.size(), written.lines.size());
        for (std::size_t i = 0; i < read.lines.size(); ++i)
            EXPECT_TRUE(Same(read.lines[i], written.lines[i])) << read.lines[i].name;
        EXPECT_EQ(read.trunkSelected, 3);
        EXPECT_EQ(read.branchSelected, 2);
        EXPECT_EQ(read.balance, written.balance);
    }
}

TEST(NetworkSections, DamagedEntriesTakeTheirDefaultsLineByLine) {
    // TrunkLine and BranchLine are unreadable or negative, CommonMeter is no number, LINE_0 and
    // LINE_x are no lines, line_2 is lowercase with an unknown kind and an empty Hours_220, LINE_3
    // has negative losses, and LINE_4 is empty.
    const std::string file = "[NETWORK]\nTrunkLine=abc\nBranchLine=-4\n"
                             "[BALANCE]\nCommonMeter=много\nTariff=4,5\n"
                             "[LINE_1]\nName=Первая\nKind=Trunk\nLength=x\nPower=60000\n"
                             "[LINE_0]\nName=not a line\n"
                             "[LINE_x]\nName=not a line either\n"
                             "[line_2]\nName=Вторая\nKind=???\nResistivity_220=0,03\nHours_220=\n"
                             "[LINE_3]\nKind=Manual\nLosses=-12\n"
                             "[LINE_4]\n";
    const settings::StoredNetwork read = settings::ReadNetwork(ini::Document::Parse(file), ",");
    // Both selections fall back to 0.
    EXPECT_EQ(read.trunkSelected, 0);
    EXPECT_EQ(read.branchSelected, 0);
    // The damaged meter reading takes 54000 while the Tariff beside it still reads 4.5.
    EXPECT_EQ(read.balance.commonMeter, 54000);
    EXPECT_EQ(read.balance.tariff, 4.5);
    ASSERT_EQ(read.lines.size(), 4u);
    EXPECT_EQ(read.lines[0].trunk.length, 340); // damaged: its default
    EXPECT_EQ(read.lines[0].trunk.power, 60000);
    EXPECT_EQ(read.lines[1].id, 2);
    EXPECT_EQ(read.lines[1].kind, LineKind::Branches); // guessed from its keys
    EXPECT_EQ(read.lines[1].branch.resistivityText, "0,03");
    // An empty Hours_220 value reads as 24.
    EXPECT_EQ(read.lines[1].branch.hours, 24);
    EXPECT_EQ(read.lines[2].manualLosses, 0); // no negative losses
    // An empty section becomes a Manual line with no name.
    EXPECT_EQ(read.lines[3].kind, LineKind::Manual);
    EXPECT_EQ(read.lines[3].name, "");
}

TEST(NetworkSections, ThousandLinesGoThroughTheFileUnchanged) {
    settings::StoredNetwork n;
    for (int id = 1; id <= 1000; ++id) {
        calc::NetworkLine line;
        line.id = id;
        line.name = "Линия " + std::to_string(id);
        // Kinds cycle through LineKind values 0 to 3, and each line sets only the field of its
        // kind.
        line.kind = static_cast<LineKind>(id % 4);
        // Losses of id / 8.0 are eighths, e.g. 11 / 8 = 1.375, which three decimals write exactly,
        // so exact comparison holds after the round trip.
        if (line.kind == LineKind::Trunk)
            line.trunk.length = id;
        else if (line.kind == LineKind::Manual)
            line.manualLosses = id / 8.0;
        else
            line.branch.amount = id;
        n.lines.push_back(line);
    }
    // A default-built document with no sections.
    ini::Document doc;
    settings::WriteNetwork(doc, n, Comma());
    const std::string bytes = doc.Bytes();
    const settings::StoredNetwork read = settings::ReadNetwork(ini::Document::Parse(bytes), ",");
    ASSERT_EQ(read.lines.size(), 1000u);
    for (std::size_t i = 0; i < n.lines.size(); ++i)
        EXPECT_TRUE(Same(read.lines[i], n.lines[i])) << i;
    // Writing what was read changes nothing.
    ini::Document again = ini::Document::Parse(bytes);
    // The second write goes into a document parsed from the first write's bytes, so no change
    // means identical text.
    settings::WriteNetwork(again, read, Comma());
    EXPECT_EQ(again.Bytes(), bytes);
}

TEST(NetworkSections, RewiringCostIsKeptPerTrunkAndBranchLine) {
    settings::StoredNetwork n = Sample();
    // Costs on the trunk line and the lighting line; the branches and manual lines keep none.
    n.lines[0].rewiringCost = 250000.5; // the trunk line
    n.lines[2].rewiringCost = 1e6;      // the lighting line
    ini::Document doc;
    settings::WriteNetwork(doc, n, Comma());
    const std::string bytes = doc.Bytes();
    // The cost is written with a comma right after PowerAll.
    EXPECT_NE(bytes.find("PowerAll=54000\nRewiringCost=250000,5\n"), std::string::npos);
    // A line typed in by hand has no wire to replace.
    EXPECT_NE(bytes.find("Kind=Manual\nLosses=1234,5678\n"), std::string::npos);
    // No RewiringCost key follows the manual line's losses.
    EXPECT_EQ(bytes.find("Losses=1234,5678\nRewiringCost"), std::string::npos);

    // Read with "." although written with a comma.
    const auto read = settings::ReadNetwork(ini::Document::Parse(bytes), ".");
    ASSERT_EQ(read.lines.size(), 4u);
    // Only the trunk and lighting lines carry a cost.
    const double expected[] = {250000.5, 0, 1e6, 0};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(read.lines[i].rewiringCost, expected[i]) << i;

    // Damaged or negative: no cost given.
    const auto damaged =
        settings::ReadNetwork(ini::Document::Parse("[LINE_1]\nKind=Trunk\nRewiringCost=дорого\n"
                                                   "[LINE_2]\nKind=Branches\nRewiringCost=-5\n"
                                                   "[LINE_3]\nKind=Manual\nRewiringCost=7\n"),
                              ",");
    // An unreadable cost, a negative one and one on a Manual line all read as 0.
    ASSERT_EQ(damaged.lines.size(), 3u);
    for (const auto& line : damaged.lines)
        EXPECT_EQ(line.rewiringCost, 0) << line.id;
}

} // namespace
