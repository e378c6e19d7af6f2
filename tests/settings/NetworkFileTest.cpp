// Network files: a thousand lines written and read back unchanged, files
// that are no network refused with their reason, damaged entries read as far
// as they go, and the network of a settings file without a window.

#include "settings/NetworkFile.h"

#include "IniTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using calc::LineKind;
using initest::Put;
using initest::U8;
using settings::FileProblem;

// Number format with a comma decimal separator, matching the "," the reads below pass.
calc::NumberFormat Comma() {
    calc::NumberFormat fmt;
    fmt.decimalSeparator = ",";
    return fmt;
}

// Builds 1000 lines with ids 3, 6, …, 3000, whose kinds cycle through the LineKind values 0 to 3
// by i % 4.
settings::StoredNetwork ThousandLines() {
    settings::StoredNetwork n;
    for (int i = 1; i <= 1000; ++i) {
        calc::NetworkLine line;
        line.id = i * 3;
        // Names carry quotes, a semicolon, an equals sign and guillemets, characters that INI
        // syntax can give meaning to, so the round trip shows they are kept.
        line.name = "Линия «" + std::to_string(i) + "»; = \"тест\"";
        line.kind = static_cast<LineKind>(i % 4);
        line.trunk.resistivityText = "Медь, провод (0,0178)";
        // Cross-sections step by halves, e.g. i = 3 gives 17.5, so fractional values pass through
        // the comma format.
        line.trunk.crossSection = 16 + i * 0.5;
        line.trunk.length = i;
        line.trunk.lengthText = std::to_string(i);
        line.trunk.useTg = i % 2 == 0;
        line.branch.resistivityText = "Алюминий, провод (0,0287)";
        line.branch.amount = i;
        line.branch.coef2 = 0.25;
        line.manualLosses = i * 1.125;
        // Each line keeps only the part its kind uses: trunk data for Trunk lines, branch data for
        // kinds on the Branch page, losses for Manual lines; the whole-line comparison after
        // reading covers just those.
        if (line.kind != LineKind::Trunk)
            line.trunk = {};
        if (calc::PageOf(line.kind) != calc::LinePage::Branch)
            line.branch = {};
        if (line.kind != LineKind::Manual)
            line.manualLosses = 0;
        n.lines.push_back(line);
    }
    // 12 and 3 are the ids of lines i = 4 and i = 1.
    n.trunkSelected = 12;
    n.branchSelected = 3;
    n.balance.communityName = "СНТ «Ромашка»";
    n.balance.tariff = 6.43;
    n.balance.householdClass = 1.5;
    return n;
}

class NetworkFile : public initest::TempDirTest {};

TEST_F(NetworkFile, AThousandLinesComeBackUnchanged) {
    const settings::StoredNetwork network = ThousandLines();
    // A file name with Cyrillic letters, a space and digits.
    const auto file = dir / U8("Сеть 2024.brimnet");
    ASSERT_EQ(settings::WriteNetworkFile(file, network, Comma()), FileProblem::None);

    // Read with the same comma separator the file was written with.
    const settings::NetworkFileContents read = settings::ReadNetworkFile(file, ",");
    ASSERT_EQ(read.problem, FileProblem::None);
    EXPECT_EQ(read.network.lines, network.lines);
    EXPECT_EQ(read.network.trunkSelected, 12);
    EXPECT_EQ(read.network.branchSelected, 3);
    EXPECT_EQ(read.network.balance, network.balance);

    // Written again, the file is the same byte for byte.
    const std::string first = initest::Get(file);
    // The network that was read is written, not the original, so the check covers the read-back
    // values.
    ASSERT_EQ(settings::WriteNetworkFile(file, read.network, Comma()), FileProblem::None);
    EXPECT_EQ(initest::Get(file), first);
}

TEST_F(NetworkFile, WhatIsNoNetworkIsRefusedWithItsReason) {
    Put(dir / "text.brimnet", "Протокол собрания\nот 1 мая\n");
    // The length 16 keeps the embedded NUL bytes in the string; without it the text would stop at
    // the first NUL.
    Put(dir / "binary.brimnet", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    // A settings file has sections and keys but no line sections, and is refused like plain text.
    Put(dir / "settings.brimnet", "[APP]\nLocale=1049\n[INTERFACE_380]\nLength=340\n");
    std::filesystem::create_directory(dir / "folder.brimnet");
    {
        // The block closes the stream before the file is resized.
        std::ofstream large(dir / "large.brimnet", std::ios::binary);
        large << "[NETWORK]\n";
    }
    // One byte over the limit, with a valid section header at its start, so only the size can
    // refuse it.
    std::filesystem::resize_file(dir / "large.brimnet", settings::kMaxNetworkFileSize + 1);

    // missing.brimnet is never created.
    const std::pair<const char*, FileProblem> cases[] = {
        {"missing.brimnet", FileProblem::Missing},   {"text.brimnet", FileProblem::NotNetwork},
        {"binary.brimnet", FileProblem::NotNetwork}, {"settings.brimnet", FileProblem::NotNetwork},
        {"folder.brimnet", FileProblem::Folder},     {"large.brimnet", FileProblem::TooLarge},
    };
    for (const auto& [name, problem] : cases)
        EXPECT_EQ(settings::ReadNetworkFile(dir / name, ",").problem, problem) << name;
    EXPECT_EQ(settings::ProblemText(FileProblem::NotNetwork, dir / "text.brimnet"),
              "это не файл сети: в нём нет ни одной линии");
}

TEST_F(NetworkFile, DamagedEntriesOpenWhatTheyCanAndEveryPageGetsALine) {
    const auto file = dir / "damaged.brimnet";
    // LINE_4 has an unreadable temperature beside a readable length, LINE_x has no number id, and
    // LINE_9 is a Manual line with negative losses.
    Put(file, "[LINE_4]\nName=Свет\nKind=Lighting\nTemperature_220=abc\nLength_220=70\n"
              "[LINE_x]\nName=not a line\n[LINE_9]\nKind=Manual\nLosses=-5\n");
    settings::LineDefaults defaults;
    // A resistivity text unlike the built-in one, so the last check shows the passed defaults fill
    // the added trunk line.
    defaults.trunk.resistivityText = "Алюминий, плохой провод (0,0295)";
    const auto read = settings::ReadNetworkFile(file, ",", defaults);
    ASSERT_EQ(read.problem, FileProblem::None);
    ASSERT_EQ(read.network.lines.size(), 3u);
    // The damaged temperature is expected as 30 while the length beside it still reads as 70.
    EXPECT_EQ(read.network.lines[0].branch.temperature, 30);
    EXPECT_EQ(read.network.lines[0].branch.length, 70);
    // Negative losses read as 0.
    EXPECT_EQ(read.network.lines[1].manualLosses, 0);
    // No trunk line in the file: the page gets one with the design values.
    EXPECT_EQ(read.network.lines[2].kind, LineKind::Trunk);
    // The added line comes after the two read from the file.
    EXPECT_EQ(read.network.lines[2].name, "Магистраль 1");
    EXPECT_EQ(read.network.lines[2].trunk, defaults.trunk);
}

TEST_F(NetworkFile, WritesThatCannotBeDoneNameTheirReason) {
    std::filesystem::create_directory(dir / "folder");
    // The parent folder does not exist, so the write reports FolderMissing.
    EXPECT_EQ(settings::WriteWholeFile(dir / "no such folder" / "a.csv", "x"),
              FileProblem::FolderMissing);
    // The message names the missing folder as UTF-8 text, inside guillemets.
    EXPECT_EQ(settings::ProblemText(FileProblem::FolderMissing, dir / "no" / "a.csv"),
              "папки «" + initest::Text(dir / "no") + "» нет");
    // Writing onto an existing directory reports Folder; a plain file in an existing folder is
    // written.
    EXPECT_EQ(settings::WriteWholeFile(dir / "folder", "x"), FileProblem::Folder);
    EXPECT_EQ(settings::WriteWholeFile(dir / "a.csv", "x"), FileProblem::None);
}

TEST(SettingsNetwork, AFileWithoutNetworkIsTheFirstStartOfItsPageSections) {
    const ini::Document doc = ini::Document::Parse(
        "[INTERFACE_380]\nResistivity=Медь, провод (0,0178)\nLength=500\nCross-section=50,5\n"
        "[INTERFACE_L]\nFi=0\n[INTERFACE_220]\nAmount_220=7\n[BALANCE]\nTariff=4,5\n");
    // The INTERFACE page sections give the line defaults that SettingsNetwork uses for the lines
    // it creates.
    const settings::LineDefaults pages = settings::ReadPageSections(doc, ",");
    // With no NETWORK or LINE sections, two lines are built: a trunk line from the INTERFACE_380
    // values and a branch line carrying Amount_220.
    const settings::StoredNetwork n = settings::SettingsNetwork(doc, ",", pages, {});
    ASSERT_EQ(n.lines.size(), 2u);
    EXPECT_EQ(n.lines[0].trunk.resistivityText, "Медь, провод (0,0178)");
    EXPECT_EQ(n.lines[0].trunk.length, 500);
    // Length=500 yields both the number and its text.
    EXPECT_EQ(n.lines[0].trunk.lengthText, "500");
    // "50,5" reads as 50.5 because the comma separator is passed.
    EXPECT_EQ(n.lines[0].trunk.crossSection, 50.5);
    EXPECT_FALSE(n.lines[0].trunk.useTg);
    EXPECT_EQ(n.lines[1].branch.amount, 7);
    EXPECT_EQ(n.balance.tariff, 4.5);
}

} // namespace
