// The settings file through the real window: what a close writes, what a
// start restores, the fallbacks of damaged or missing values, and the message
// of a failed operation.

#include "WindowTestFixture.h"
#include "language/LanguageFile.h"
#include "language/Localizer.h"
#include "settings/IniFile.h"
#include "settings/SettingsMessage.h"
#include "ui/ProgramNumberFormat.h"
#include "ui/TsSpinEdit.h"
#include "ui/Unit1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <sys/stat.h>

namespace {

// The material text both material boxes show when no material is restored; the tests call it item
// 2, and an emptied material box returns to it.
const char kItem2[] = "Алюминий, плохой провод (0,0295)";
// A material other than the fallback, so that writing it back shows the restored text was kept
// rather than replaced by item 2.
const char kDesignMaterial[] = "Алюминий, провод (0,0287)";

// The file of a program whose every input holds its default, with a comma
// as the decimal separator and `material` in both material boxes.
std::string DefaultFile(const std::string& material) {
    // The first literal plus a std::string yields a std::string, so the chain concatenates. The
    // key order is the order a close writes, because the first-start test compares the written
    // file to this text byte for byte.
    return "[APP]\n"
           "SkinName=Windows 10 (внутренний)\n"
           "Stylization=1\n"
           "Locale=0\n"
           "[INTERFACE_380]\n"
           "Resistivity=" +
           material +
           "\n"
           "Temperature=30\n"
           "Cross-section=35\n"
           "Length=340\n"
           "Coef1=2,5\n"
           "Coef2=0,2\n"
           "Power=51000\n"
           "Period=365\n"
           "Coef3=0,29\n"
           "Coef3cos=0,96\n"
           "PowerAll=54000\n"
           "[INTERFACE_L]\n"
           "Fi=1\n"
           "Cu1=1\n"
           "Cu2=0\n"
           "Cross-section1=6\n"
           "EquLength=8\n"
           "Cross-section2=16\n"
           "[INTERFACE_220]\n"
           "Resistivity_220=" +
           material +
           "\n"
           "Temperature_220=30\n"
           "Cross-section_220=16\n"
           "Length_220=35\n"
           "Coef1_220=1\n"
           "MaxAmperage220=16\n"
           "Coef2_220=0,2\n"
           "Hours_220=24\n"
           "Period_220=365\n"
           "Amount_220=20\n"
           "Power_220=51000\n"
           "PowerAll_220=54000\n";
}

// Each test runs in the base fixture's temporary directory. Start builds the window, and settings
// messages are collected in messages_ instead of being shown.
class SettingsFileTest : public WindowTestFixture {
protected:
    void SetUp() override {
        // Stops here when the base setup fails, so no test runs on a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(WindowTestFixture::SetUp());
        // This is the directory the window is built with; the refused-write test points it
        // elsewhere.
        appDir_ = dir_.path();
        // No language file in the working directory unless a test puts one.
        WorkInAppDirectory();
        // The hook captures this, so it must be swapped back before the fixture is destroyed; the
        // former hook is kept so TearDown can restore it.
        previousHook_ =
            settings::SetMessageHook([this](const QString& text) { messages_ << text; });
    }
    void TearDown() override {
        // The window goes first, while this fixture's hook is still installed, then the hook, then
        // the base fixture: the reverse of SetUp.
        form_.reset();
        settings::SetMessageHook(previousHook_);
        WindowTestFixture::TearDown();
    }

    // A test may move the application directory (appDir_).
    void Start() {
        // Destroying the previous window before building the next keeps at most one TForm1 alive
        // at a time.
        form_.reset();
        // The window reads the settings file from this directory at start; IniPath names the same
        // file, so Put prepares exactly what it reads.
        form_ = std::make_unique<TForm1>(appDir_);
        form_->show();
    }
    // Closing is what writes the settings. The form object stays alive, so its widgets can still
    // be read afterwards.
    void Close() { form_->close(); }

    QString IniPath() const { return appDir_ + "/бримсота.ini"; }
    // Truncate drops whatever the file held. The bytes go out raw, so NUL bytes and invalid UTF-8
    // reach the file unchanged. A failed ASSERT returns only from Put, not from the calling test.
    void Put(const std::string& bytes) {
        QFile file(IniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    // Yields an empty string when the file cannot be opened, for example when it is absent or the
    // path is a directory.
    std::string Get() const {
        QFile file(IniPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll().toStdString();
    }
    bool FileHasLine(const std::string& line) const {
        // The leading newline lets the first line match, and the trailing one forces a whole line.
        // So "Coef1=2,5" does not match "Coef1=2,55", and a line ending in CR LF or lacking a
        // final newline does not match.
        return ("\n" + Get()).find("\n" + line + "\n") != std::string::npos;
    }

    // A label's text, or what a field or a box shows.
    std::string text(const char* name) {
        // Checked as a combo box, then as each kind of spin field; any other name is read as a
        // label.
        QWidget* w = get<QWidget>(name);
        if (auto* box = qobject_cast<QComboBox*>(w))
            return box->currentText().toStdString();
        if (auto* field = qobject_cast<TsSpinEdit*>(w))
            return field->Text().toStdString();
        if (auto* field = qobject_cast<TsDecimalSpinEdit*>(w))
            return field->Text().toStdString();
        return get<QLabel>(name)->text().toStdString();
    }
    // QAbstractButton covers both the radio buttons and the check box.
    bool checked(const char* name) { return get<QAbstractButton>(name)->isChecked(); }

    // Every input, choice and style, and every text of the three calculator pages.
    std::map<std::string, std::string> Snapshot() {
        // Keyed by object name, so a widget found by two of the loops keeps the value of the later
        // one.
        std::map<std::string, std::string> all;
        for (auto* w : form_->findChildren<TsSpinEdit*>())
            all[w->objectName().toStdString()] = w->Text().toStdString();
        for (auto* w : form_->findChildren<TsDecimalSpinEdit*>())
            all[w->objectName().toStdString()] = w->Text().toStdString();
        for (auto* w : form_->findChildren<QComboBox*>())
            all[w->objectName().toStdString()] = w->currentText().toStdString();
        // Only checkable buttons are recorded, as "checked" or "clear".
        for (auto* w : form_->findChildren<QAbstractButton*>())
            if (w->isCheckable())
                all[w->objectName().toStdString()] = w->isChecked() ? "checked" : "clear";
        // Labels are taken only from the three calculator pages, so restored results are compared
        // but other labels are not.
        for (const char* page : {"sTabSheet1", "sTabSheet3", "sTabSheet4"})
            for (auto* w : get<QWidget>(page)->findChildren<QLabel*>())
                all[w->objectName().toStdString()] = w->text().toStdString();
        // The trace text is included so the computation shown after a restart must match too.
        all["trace"] = form_->Trace()->toPlainText().toStdString();
        all["skin"] = form_->sSkinManager1->SkinName().toStdString();
        all["styled"] = form_->sSkinManager1->Active() ? "on" : "off";
        // Removed so the snapshot comparison does not require this button's state to survive a
        // restart.
        all.erase("sSpeedButton1"); // the eye button is not remembered
        return all;
    }

    // Built from the directory the form reports rather than from appDir_, so it matches even when
    // that directory lies under a plain file. The heading and the text are separated by CR LF
    // pairs.
    QString RefusedWriteMessage() const {
        return QStringLiteral("Не могу сохранить настройки:\r\n\r\nEIniFileException: "
                              "Unable to write to ") +
               form_->ApplicationDirectory() + "/бримсота.ini";
    }

    QString appDir_;
    QStringList messages_;
    settings::MessageHook previousHook_;
};

TEST_F(SettingsFileTest, FirstStartShowsTheDefaultsAndTheCloseWritesThemInTableOrder) {
    Start();
    // With no file, both material boxes start at the fallback material.
    EXPECT_EQ(text("sComboBox3"), kItem2);
    EXPECT_EQ(text("sComboBox1"), kItem2);
    EXPECT_TRUE(checked("sRadioButton7"));
    EXPECT_TRUE(checked("sCheckBox1"));
    EXPECT_TRUE(form_->sSkinManager1->Active());
    EXPECT_EQ(form_->sSkinManager1->SkinName(), "Windows 10 (внутренний)");
    // The first results are computed with the fallback material.
    EXPECT_TRUE(form_->Trace()->toPlainText().contains(
        "Удельное сопротивление провода Алюминий, плохой провод (0,0295)"));
    // A result computed from the fallback material at start, shown with a comma.
    EXPECT_EQ(text("sLabel43"), "0,0308");

    Close();
    // The whole file is written even though no file existed and nothing changed, in the same order
    // as DefaultFile.
    EXPECT_EQ(Get(), DefaultFile(kItem2));
    // Joining the messages makes a failure show every message that was raised.
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("|").toStdString();
}

TEST_F(SettingsFileTest, FileOfDefaultsWithTheDesignMaterialIsWrittenBackByteForByte) {
    const std::string file = DefaultFile(kDesignMaterial);
    // The round trip passes only if reading and writing neither reorder, reformat nor drop any
    // key.
    Put(file);
    Start();
    EXPECT_EQ(text("sComboBox3"), kDesignMaterial);
    EXPECT_EQ(text("sComboBox1"), kDesignMaterial);
    Close();
    EXPECT_EQ(Get(), file);
}

TEST_F(SettingsFileTest, SecondStartRestoresEveryInputChoiceStyleAndResult) {
    Start();
    const std::map<std::string, std::string> firstStart = Snapshot();
    // Two values exceed 32 bits and one is negative, so the restart shows whether the full 64-bit
    // value and the sign survive.
    const std::pair<const char*, qint64> integers[] = {
        {"sSpinEdit5", 45},   {"sSpinEdit6", 500},        {"sSpinEdit3", 6000000000},
        {"sSpinEdit15", 180}, {"sSpinEdit1", 7000000000}, {"sSpinEdit2", -20},
        {"sSpinEdit8", 40},   {"sSpinEdit11", 25},        {"sSpinEdit13", 10},
        {"sSpinEdit14", 90},  {"sSpinEdit12", 3},         {"sSpinEdit10", 9000},
        {"sSpinEdit9", 12000}};
    for (const auto& [name, value] : integers)
        get<TsSpinEdit>(name)->setValue(value);
    const std::pair<const char*, double> decimals[] = {
        {"sDecimalSpinEdit10", 50},  {"sDecimalSpinEdit1", 1.5}, {"sDecimalSpinEdit6", 0.35},
        {"sDecimalSpinEdit2", 0.4},  {"sDecimalSpinEdit9", 0.9}, {"sDecimalSpinEdit11", 25},
        {"sDecimalSpinEdit4", 2},    {"sDecimalSpinEdit3", 0.3}, {"sDecimalSpinEdit5", 10},
        {"sDecimalSpinEdit8", 12.5}, {"sDecimalSpinEdit7", 25}};
    for (const auto& [name, value] : decimals)
        get<TsDecimalSpinEdit>(name)->setValue(value);
    // Index 5 picks a listed material, while the other box gets a bare number typed by hand.
    get<QComboBox>("sComboBox3")->setCurrentIndex(5);
    get<QComboBox>("sComboBox1")->setEditText("0,05");
    // Checking these buttons moves the recorded choices away from their first-start state.
    for (const char* button : {"sRadioButton6", "sRadioButton1", "sRadioButton4", "sRadioButton8"})
        get<QRadioButton>(button)->setChecked(true);
    get<QCheckBox>("sCheckBox1")->setChecked(false);
    // A style name that is not the default, so the restart must bring back the written name.
    form_->sSkinManager1->setSkinName("Мой стиль");
    const std::map<std::string, std::string> before = Snapshot();
    // Without this, unchanged inputs would make the round-trip comparison pass trivially.
    ASSERT_NE(before, firstStart);

    Close();
    // The file itself is checked for the 64-bit power and the comma decimal.
    EXPECT_TRUE(FileHasLine("Power=6000000000")) << Get();
    EXPECT_TRUE(FileHasLine("PowerAll=7000000000"));
    EXPECT_TRUE(FileHasLine("Coef2=0,35"));
    Start();
    const std::map<std::string, std::string> after = Snapshot();
    for (const auto& [name, value] : before)
        EXPECT_EQ(after.count(name) ? after.at(name) : "(missing)", value) << name;
    EXPECT_TRUE(messages_.isEmpty());
}

// An emptied input is set to its default through its control before it is
// written, so its page recalculates; a text that is not a number is not empty.
TEST_F(SettingsFileTest, EmptiedInputsAreResetToTheirDefaultsBeforeWriting) {
    // resultLabel names the only label expected to be recalculated, or nullptr when none is.
    // shownAfter is what the control shows after the close. line is the line the file must hold.
    struct Case {
        const char* control;
        const char* typed;
        const char* resultLabel;
        const char* shownAfter;
        const char* line;
        bool firstStart = false; // no file: the boxes start at item 2 already
    };
    // Each row empties one input, except the last, which types a lone minus into the temperature
    // field.
    const Case cases[] = {
        {"sSpinEdit5", "", "sLabel39", "30", "Temperature=30"},
        {"sDecimalSpinEdit10", "", "sLabel39", "35", "Cross-section=35"},
        {"sComboBox3", "", "sLabel39", kItem2, "Resistivity=Алюминий, плохой провод (0,0295)"},
        {"sComboBox1", "", "sLabel55", kItem2, "Resistivity_220=Алюминий, плохой провод (0,0295)"},
        {"sComboBox1", "", "sLabel55", kItem2, "Resistivity_220=Алюминий, плохой провод (0,0295)",
         true},
        {"sSpinEdit12", "", "sLabel55", "20", "Amount_220=20"},
        {"sDecimalSpinEdit7", "", "sLabel93", "16", "Cross-section2=16"},
        // A lone minus reads as the field's lower limit and stays as typed.
        {"sSpinEdit5", "-", nullptr, "-", "Temperature=-100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control + std::string(" '") + c.typed + "'" +
                     (c.firstStart ? " first" : ""));
        // A fresh file for every row, because the previous row's close rewrote it; the first-start
        // row removes it instead.
        if (c.firstStart)
            QFile::remove(IniPath());
        else
            Put(DefaultFile(kDesignMaterial));
        Start();
        QWidget* w = get<QWidget>(c.control);
        if (auto* box = qobject_cast<QComboBox*>(w))
            box->setEditText(c.typed);
        else if (auto* field = qobject_cast<TsSpinEdit*>(w))
            field->setText(c.typed);
        else
            qobject_cast<TsDecimalSpinEdit*>(w)->setText(c.typed);
        // Marking every result label "stale" shows afterwards which page the close recalculated.
        for (const char* label : {"sLabel39", "sLabel55", "sLabel93"})
            get<QLabel>(label)->setText("stale");
        Close();
        // After the close the emptied control shows its default, e.g. the temperature field shows
        // "30" and the file holds "Temperature=30".
        EXPECT_EQ(text(c.control), c.shownAfter);
        EXPECT_TRUE(FileHasLine(c.line)) << Get();
        for (const char* label : {"sLabel39", "sLabel55", "sLabel93"}) {
            // Only the label of the page whose input was reset may lose "stale"; the lone-minus
            // row expects every label to keep it.
            const bool recalculated = c.resultLabel && std::string(label) == c.resultLabel;
            EXPECT_EQ(text(label) != "stale", recalculated) << label;
        }
    }
}

TEST_F(SettingsFileTest, MaterialTextsAreRestoredAsWrittenAndEmptyOnesFallBackToItem2) {
    struct Case {
        const char* fileLine; // nullptr: no key
        const char* shown;
    };
    const Case cases[] = {
        {nullptr, kItem2},
        {"Resistivity=", kItem2},
        {"Resistivity=\"\"", kItem2},
        {"Resistivity=0,05", "0,05"},
        {"Resistivity=Медь, провод (0,0178)", "Медь, провод (0,0178)"},
        {"resistivity=  0,031 ом  ", "0,031 ом"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileLine ? c.fileLine : "(no key)");
        // The file holds only this section and at most one material line, so every other key takes
        // its default.
        Put(std::string("[INTERFACE_380]\n") + (c.fileLine ? c.fileLine + std::string("\n") : ""));
        Start();
        EXPECT_EQ(text("sComboBox3"), c.shown);
        // The other box's key is in a section the file lacks, so it falls back.
        EXPECT_EQ(text("sComboBox1"), kItem2);
        // A bare number typed by hand into the other box is kept as typed.
        get<QComboBox>("sComboBox1")->setEditText("0,05");
        Close();
        // The "?" default tells a missing key apart from an empty written value. Written values
        // match what was shown: the quoted empty value became item 2, and "resistivity=  0,031 ом
        // " matched without case and lost its outer spaces.
        EXPECT_EQ(ini::ReadString(IniPath().toStdString(), "INTERFACE_380", "Resistivity", "?"),
                  c.shown);
        // A bare number in the material box is written as typed, not replaced by item 2.
        EXPECT_TRUE(FileHasLine("Resistivity_220=0,05"));
    }
}

TEST_F(SettingsFileTest, LocaleValueSelectsOneLanguageButton) {
    struct Case {
        const char* fileLine;
        const char* button;
        const char* written;
    };
    // Zero, an empty value or text selects the first button and writes 0. 1049 and its hex form
    // 0x419 (4·256 + 16 + 9) select the second. 1033 and any other number shown here select the
    // third, which writes 1033.
    const Case cases[] = {
        {"", "sRadioButton7", "Locale=0"},
        {"Locale=0", "sRadioButton7", "Locale=0"},
        {"Locale=", "sRadioButton7", "Locale=0"},
        {"Locale=abc", "sRadioButton7", "Locale=0"},
        {"Locale=1049", "sRadioButton8", "Locale=1049"},
        {"Locale=0x419", "sRadioButton8", "Locale=1049"},
        {"Locale=1033", "sRadioButton9", "Locale=1033"},
        {"Locale=1058", "sRadioButton9", "Locale=1033"},
        {"Locale=7", "sRadioButton9", "Locale=1033"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileLine);
        Put(std::string("[APP]\n") + c.fileLine + "\n");
        Start();
        // Exactly one of the three language buttons is checked.
        for (const char* button : {"sRadioButton7", "sRadioButton8", "sRadioButton9"})
            EXPECT_EQ(checked(button), std::string(button) == c.button) << button;
        Close();
        // The written value follows the chosen button, not the value that was read.
        EXPECT_TRUE(FileHasLine(c.written)) << Get();
    }
}

TEST_F(SettingsFileTest, StylizationFollowsTheFileAndTheStyleNameIsSetFirst) {
    struct Case {
        const char* fileLine;
        bool styled;
    };
    // Only 0 and its hex form turn styling off; a nonzero, negative, empty, non-numeric or absent
    // value leaves it on.
    const Case cases[] = {{"Stylization=0", false},   {"Stylization=1", true},
                          {"Stylization=5", true},    {"Stylization=-1", true},
                          {"Stylization=", true},     {"Stylization=abc", true},
                          {"Stylization=0x0", false}, {"", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileLine);
        Put(std::string("[APP]\nSkinName=Другой стиль\n") + c.fileLine + "\n");
        Start();
        // The style name is restored whether or not styling is on.
        EXPECT_EQ(form_->sSkinManager1->SkinName(), "Другой стиль");
        EXPECT_EQ(form_->sSkinManager1->Active(), c.styled);
        EXPECT_EQ(checked("sCheckBox1"), c.styled);
        Close();
        // The written value is normalized to 0 or 1, e.g. "Stylization=5" comes back as
        // "Stylization=1".
        EXPECT_TRUE(FileHasLine(c.styled ? "Stylization=1" : "Stylization=0"));
        EXPECT_TRUE(FileHasLine("SkinName=Другой стиль"));
    }
}

// Either separator reads under either format; writing uses the program's.
TEST_F(SettingsFileTest, FloatsReadWithCommaOrPointAndAreWrittenWithTheProgramsSeparator) {
    // The program's separator is switched to a point before the window starts, so fields and
    // written values use the point while the file mixes both.
    ProgramNumberFormat().decimalSeparator = ".";
    // "1,5e3" tests a comma together with an exponent, and "abc" a value that is no number at all.
    Put("[INTERFACE_380]\nCross-section=35\nCoef1=2,5\nCoef3=0.4\nCoef3cos=abc\n"
        "[INTERFACE_L]\nEquLength=1,5e3\nCross-section1=2,5\n");
    Start();
    EXPECT_EQ(text("sDecimalSpinEdit10"), "35");
    EXPECT_EQ(text("sDecimalSpinEdit1"), "2.5");
    EXPECT_EQ(text("sDecimalSpinEdit2"), "0.4");
    // Read as 1,5e3 = 1.5 × 1000.
    EXPECT_EQ(text("sDecimalSpinEdit9"), "0.96"); // not a number: the default
    EXPECT_EQ(text("sDecimalSpinEdit8"), "1500");
    EXPECT_EQ(text("sDecimalSpinEdit5"), "2.5");
    Close();
    // Coef2_220 is not in the file, so its default is written with the program's point.
    for (const char* line : {"Coef1=2.5", "Coef3=0.4", "Coef3cos=0.96", "EquLength=1500",
                             "Cross-section1=2.5", "Coef2_220=0.2"})
        EXPECT_TRUE(FileHasLine(line)) << line << "\n" << Get();
}

// Values out of a field's range are brought into it; integers keep all 64 bits.
TEST_F(SettingsFileTest, IntegersAreReadWholeAndBroughtIntoTheFieldsRange) {
    // Too high, hex, the largest 64-bit value, too low, 2^32 + 1, and a value with more digits
    // than 64 bits hold.
    Put("[INTERFACE_380]\nTemperature=500\nLength=0x10\nPower=9223372036854775807\n"
        "[INTERFACE_220]\nMaxAmperage220=0\nAmount_220=-4\nPeriod_220=4294967297\n"
        "Hours_220=99999999999999999999\n");
    Start();
    // 500 is brought down to the field's upper limit and 0x10 is read as 16.
    EXPECT_EQ(text("sSpinEdit5"), "200");
    EXPECT_EQ(text("sSpinEdit6"), "16");
    EXPECT_EQ(text("sSpinEdit3"), "9223372036854775807");
    // Zero and -4 are both raised to the lower limit, 1.
    EXPECT_EQ(text("sSpinEdit11"), "1");
    EXPECT_EQ(text("sSpinEdit12"), "1");
    // 4294967297 is 2^32 + 1; cut to 32 bits it would show 1.
    EXPECT_EQ(text("sSpinEdit14"), "4294967297");
    // A value too big for 64 bits is not brought into range; the field takes its default.
    EXPECT_EQ(text("sSpinEdit13"), "24"); // beyond 64 bits: the default
    Close();
    EXPECT_TRUE(FileHasLine("Power=9223372036854775807"));
    EXPECT_TRUE(FileHasLine("Period_220=4294967297"));
}

// The largest double is written rounded up to 15 digits, beyond the largest
// double itself; it reads back as the largest double, not as the default.
TEST_F(SettingsFileTest, AHugeDecimalComesBackAsTheNearestValue) {
    Start();
    // Four hundred nines exceed any double, so the field holds the largest double.
    get<TsDecimalSpinEdit>("sDecimalSpinEdit8")->setText(QString(400, '9'));
    ASSERT_EQ(get<TsDecimalSpinEdit>("sDecimalSpinEdit8")->Value(),
              std::numeric_limits<double>::max());
    // Kept so the restart can prove the restored value gives the same result.
    const std::string result = text("sLabel93");
    Close();
    // Fifteen significant digits round the largest double up to a number just beyond it.
    EXPECT_TRUE(FileHasLine("EquLength=1,79769313486232E308")) << Get();
    Start();
    EXPECT_EQ(get<TsDecimalSpinEdit>("sDecimalSpinEdit8")->Value(),
              std::numeric_limits<double>::max());
    EXPECT_EQ(text("sLabel93"), result);
}

// Temporary files of a save that was killed go at the next start; one of a
// program that is saving at this moment stays.
TEST_F(SettingsFileTest, StartRemovesWhatAKilledSaveLeft) {
    // The first name carries a process number other than this process's own, the second this
    // process's id, so only the first counts as left by a killed save.
    const QString dead = appDir_ + "/.бримсота.ini.tmp2147483644-3-99";
    const QString running = appDir_ + "/.бримсота.ini.tmp" +
                            QString::number(QCoreApplication::applicationPid()) + "-0-1";
    for (const QString& name : {dead, running}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A cut-off line, like a write interrupted partway.
        file.write("[APP]\nSkin");
    }
    Start();
    EXPECT_FALSE(QFile::exists(dead));
    EXPECT_TRUE(QFile::exists(running));
}

TEST_F(SettingsFileTest, LinesTheProgramDoesNotKnowSurviveAndNamesMatchWithoutCase) {
    // A CR LF file with lowercase section names, a comment, a key the program does not know, an
    // unknown section and a comment inside a known section.
    Put("; kept by hand\r\n"
        "[app]\r\n"
        "skinname=Свой\r\n"
        "Extra=keep me\r\n"
        "STYLIZATION=0\r\n"
        "[Mine]\r\n"
        "a=b\r\n"
        "[interface_380]\r\n"
        "; inner comment\r\n"
        "LENGTH=777\r\n");
    Start();
    EXPECT_EQ(form_->sSkinManager1->SkinName(), "Свой");
    // The uppercase STYLIZATION=0 applied, so key names match without case.
    EXPECT_FALSE(checked("sCheckBox1"));
    EXPECT_EQ(text("sSpinEdit6"), "777");
    Close();
    const std::string file = Get();
    // Each fragment is searched for verbatim, so these lines survive in place and in their order.
    for (const char* kept : {"; kept by hand\r\n[app]\r\n", "Extra=keep me\r\n",
                             "[Mine]\r\na=b\r\n[interface_380]\r\n", "; inner comment\r\n"})
        EXPECT_NE(file.find(kept), std::string::npos) << kept << "\n" << file;
    // Each known key once, where it stood or at the end of its section.
    const std::string path = IniPath().toStdString();
    // An uppercase section name still finds the lowercase [app] section.
    EXPECT_EQ(ini::ReadString(path, "APP", "SkinName", ""), "Свой");
    EXPECT_EQ(ini::ReadInteger(path, "INTERFACE_380", "Length", 0), 777);
    // Known keys go into the existing lowercase sections; no second, uppercase section is added.
    EXPECT_EQ(file.find("[APP]"), std::string::npos);
    EXPECT_EQ(file.find("[INTERFACE_380]"), std::string::npos);
    const QString lower = QString::fromStdString(file).toLower();
    // Lowercasing before counting means a key written again under the program's own spelling would
    // count twice.
    EXPECT_EQ(lower.count("\nlength="), 1);
    EXPECT_EQ(lower.count("\nskinname="), 1);
    EXPECT_EQ(lower.count("\nstylization="), 1);
    // Equal counts mean every LF in the file is preceded by a CR.
    EXPECT_EQ(lower.count("\r\n"), lower.count("\n")); // added lines take the file's line end
}

// A refused write shows the message, leaves the file as it was, and the
// window still closes.
TEST_F(SettingsFileTest, RefusedWriteShowsTheErrorAndLeavesTheFileAsItWas) {
    // Three ways the write can be refused: the file is read-only, a directory stands at its path,
    // or the application directory would lie under a plain file.
    enum class Way { ReadOnlyFile, PathIsADirectory, ParentIsAFile };
    for (Way way : {Way::ReadOnlyFile, Way::PathIsADirectory, Way::ParentIsAFile}) {
        SCOPED_TRACE(static_cast<int>(way));
        messages_.clear();
        // Each case gets its own directory, so the entry count at the end sees only what that case
        // made.
        QTemporaryDir own;
        ASSERT_TRUE(own.isValid());
        appDir_ = own.path();
        const std::string before = "[INTERFACE_380]\nLength=123\n";
        QString watched;
        switch (way) {
        case Way::ReadOnlyFile:
            Put(before);
            // Mode 0444 lets the file be read at start but not written at close.
            ASSERT_EQ(::chmod(QFile::encodeName(IniPath()).constData(), 0444), 0);
            watched = IniPath();
            break;
        case Way::PathIsADirectory:
            // A directory at the settings path leaves nothing to read and nothing to compare, so
            // watched stays empty.
            ASSERT_TRUE(QDir().mkdir(IniPath()));
            break;
        case Way::ParentIsAFile: {
            QFile plain(own.filePath("plain"));
            ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
            plain.write(before.data());
            plain.close();
            watched = plain.fileName();
            // A path under a regular file cannot exist, so neither reading nor writing can succeed
            // there; the plain file must stay as it was.
            appDir_ = own.filePath("plain") + "/sub";
            break;
        }
        }
        Start();
        if (way == Way::ReadOnlyFile) {
            // Only the read-only case has a readable file from which 123 is restored.
            EXPECT_EQ(text("sSpinEdit6"), "123");
        }
        // A changed value gives the close something new that it tries to write.
        get<TsSpinEdit>("sSpinEdit6")->setValue(999);
        Close();
        // Exactly one message per case, and the window still closes afterwards.
        ASSERT_EQ(messages_.size(), 1);
        EXPECT_EQ(messages_[0].toStdString(), RefusedWriteMessage().toStdString());
        EXPECT_FALSE(form_->isVisible());
        EXPECT_EQ(form_->findChild<QWidget*>("WebBrowser1"), nullptr);
        if (!watched.isEmpty()) {
            QFile file(watched);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll().toStdString(), before);
        }
        // A single entry in the directory: the settings file, the directory or the plain file,
        // with no temporary file left beside it.
        EXPECT_EQ(QDir(own.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 1);
        // The window is destroyed before own goes out of scope and removes its directory.
        form_.reset();
    }
}

// A save refused after every key was gathered (the file turned read-only
// while a reset input recalculated), or stopped by a handler that raises while
// the keys are gathered, shows the message once and leaves the old file whole:
// no key of the session is written and none of the old ones is lost.
TEST_F(SettingsFileTest, ErrorWhileWritingLeavesTheOldFileWhole) {
    for (const bool raise : {false, true}) {
        SCOPED_TRACE(raise ? "handler raises" : "file turns read-only");
        messages_.clear();
        const std::string old = DefaultFile(kDesignMaterial);
        Put(old);
        Start();
        // These two changes must not reach the file when the save fails.
        get<TsDecimalSpinEdit>("sDecimalSpinEdit10")->setValue(50); // row 6
        get<TsSpinEdit>("sSpinEdit15")->setValue(100);              // row 11
        auto* length = get<TsSpinEdit>("sSpinEdit6");               // row 7
        // The emptied length is reset to its default during the close, which fires changed after
        // every key has been gathered.
        length->setText("");
        const QByteArray path = QFile::encodeName(IniPath());
        // Connected after the emptying, so the handler runs only on the reset during Close. The
        // path is captured by value because the lambda outlives this iteration's locals.
        QObject::connect(length, &TsSpinEdit::changed, [path, raise] {
            if (raise)
                throw std::runtime_error("boom");
            ::chmod(path.constData(), 0444);
        });
        Close();
        ASSERT_EQ(messages_.size(), 1);
        EXPECT_EQ(messages_[0].toStdString(),
                  raise ? "Не могу сохранить настройки:\r\n\r\nstd::runtime_error: boom"
                        : RefusedWriteMessage().toStdString());
        // The old text is unchanged, so neither new value was written and no old key was lost.
        EXPECT_EQ(Get(), old);
        // Hidden entries are listed too, so a leftover temporary file would fail this.
        EXPECT_EQ(QDir(appDir_).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                  QStringList{"бримсота.ini"});
        ::chmod(path.constData(), 0644);
    }
}

// A handler that raises while the file is read stops the reading there; the
// message names the error's type.
TEST_F(SettingsFileTest, ErrorWhileReadingStopsAtThatKey) {
    // Three keys in file order: Cross-section, then Length, then Period.
    Put("[INTERFACE_380]\nCross-section=40\nLength=500\nPeriod=100\n");
    Start();
    // Moving the fields away from the file's values shows which keys the reread restores.
    get<TsDecimalSpinEdit>("sDecimalSpinEdit10")->setValue(20);
    get<TsSpinEdit>("sSpinEdit6")->setValue(1);
    get<TsSpinEdit>("sSpinEdit15")->setValue(1);
    QObject::connect(get<TsSpinEdit>("sSpinEdit6"), &TsSpinEdit::changed,
                     [] { throw std::runtime_error("boom"); });
    // Rereads the file into the running window. Cross-section becomes 40, Length becomes 500 and
    // fires changed, the handler throws, and Period is never read.
    form_->OpenConfig();
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_EQ(messages_[0].toStdString(),
              "Не могу прочитать настройки:\r\n\r\nstd::runtime_error: boom");
    EXPECT_EQ(text("sDecimalSpinEdit10"), "40");
    // The key whose handler threw keeps its new value; the stop comes after it.
    EXPECT_EQ(text("sSpinEdit6"), "500");
    // Still 1, so reading went no further than Length.
    EXPECT_EQ(text("sSpinEdit15"), "1");
}

// The language is in force before the inputs are restored, and the message
// heading comes from the language loaded at the moment it is shown.
TEST_F(SettingsFileTest, LanguageIsAppliedBeforeTheInputsAndTranslatesTheMessage) {
    // The file goes into the fixture's directory, which SetUp made the working directory.
    QFile lng(dir_.filePath("Бримсота.en.lng"));
    ASSERT_TRUE(lng.open(QIODevice::WriteOnly));
    lng.write(std::string(lang::kLanguageFileHeader).c_str());
    // Translates list item 2 of the first material box and the heading of the save-failure
    // message.
    lng.write("\n[Form1]\nsComboBox3.items[2]=Aluminium, poor wire (0,0295)\n"
              "[ResourceStrings]\nSettingsSaveFailed=Cannot save the settings:\n");
    lng.close();
    // 1033 selects the third language button, so this language file is loaded.
    Put("[APP]\nLocale=1033\n");
    Start();
    EXPECT_TRUE(checked("sRadioButton9"));
    // The fallback material shows in the loaded language, so the language was applied before the
    // inputs were restored.
    EXPECT_EQ(text("sComboBox3"), "Aluminium, poor wire (0,0295)");
    // Read-only after the start, so reading succeeds and only the save fails.
    ASSERT_EQ(::chmod(QFile::encodeName(IniPath()).constData(), 0444), 0);
    Close();
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].startsWith("Cannot save the settings:\r\n\r\nEIniFileException: "))
        << messages_[0].toStdString();

    // Back to the built-in texts for the tests that follow.
    form_.reset();
    // A file holding only the header: loading it replaces the translations, and turning off
    // automatic translation follows, because the Localizer instance outlives this test.
    QFile empty(dir_.filePath("empty.lng"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.write(std::string(lang::kLanguageFileHeader).c_str());
    empty.close();
    Localizer::Instance().LoadLanguage(dir_.filePath("empty"));
    Localizer::Instance().SetAutoTranslate(false);
}

TEST_F(SettingsFileTest, DamagedFilesNeverStopTheStartAndTheirUsableLinesCount) {
    std::vector<std::string> files;
    // A fixed seed makes the random files the same in every run.
    std::mt19937 random(20240611);
    for (int i = 0; i < 12; ++i) {
        std::string bytes(std::uniform_int_distribution<int>(0, 3000)(random), '\0');
        for (char& c : bytes)
            c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
        // Random bytes of 0 to 3000 in length, followed by a usable section, so that section must
        // still be read after the noise.
        files.push_back(bytes + "\n[INTERFACE_380]\nLength=777\n");
    }
    // A value of 1 << 20 = 1048576 bytes.
    files.push_back("[INTERFACE_380]\nLength=777\nResistivity=" + std::string(1 << 20, 'x') + "\n");
    // The index of the file pushed next, the one with NUL bytes.
    const std::size_t withNul = files.size();
    files.push_back("[INTERFACE_380]\nLength=777\nResistivity=ab" + std::string(1, '\0') +
                    "cd\r\nCoef1=2" + std::string(1, '\0') + "5\n");
    // One line of 100000 opening brackets before the usable section.
    files.push_back(std::string(100000, '[') + "\n[INTERFACE_380]\nLength=777\n");
    // Built from a char pointer, this string stops at the embedded zero, so the file holds only
    // the first two bytes and no usable line.
    files.push_back("\xFF\xFE\x00");
    // Leading bytes before the section, and a key and a value that are not valid UTF-8.
    files.push_back("\xEF\xBB\xBF[INTERFACE_380]\nLength=777\n\xC0\xAF=\xFF\n");
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(i);
        messages_.clear();
        Put(files[i]);
        Start();
        // Only files that carry the line are expected to restore it; the two-byte file is not.
        if (files[i].find("Length=777") != std::string::npos) {
            EXPECT_EQ(text("sSpinEdit6"), "777");
        }
        // Coef1 shows its default in every file; in the NUL file "2\0" + "5" is not a number.
        EXPECT_EQ(text("sDecimalSpinEdit1"), "2,5");
        Close();
        // Damaged input raises no message, and the close still writes.
        EXPECT_TRUE(messages_.isEmpty()) << messages_.join("|").toStdString();
        // Every key made it, the material with the NUL included.
        const std::string path = IniPath().toStdString();
        // A key from a section no damaged file holds, so finding it shows every key was written.
        EXPECT_EQ(ini::ReadString(path, "INTERFACE_220", "PowerAll_220", ""), "54000");
        if (i == withNul) {
            // The NUL reads back as a space, and the CR that ended the line is gone.
            EXPECT_EQ(ini::ReadString(path, "INTERFACE_380", "Resistivity", ""), "ab cd");
        }
    }
}

} // namespace
