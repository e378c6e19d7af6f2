// The network of lines and its balance, driven through the window: the line
// selectors of the trunk-line and branch pages, the balance page and its
// table, as a user would use them.

#include "WindowTestFixture.h"
#include "language/Localizer.h"
#include "ui/NetworkModel.h"
#include "ui/TsSpinEdit.h"
#include "ui/Unit1.h"
#include "ui/UserQuestion.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records every question the window asks and answers it with answer_; the earlier question hook is
// put back after the window is destroyed.
class NetworkTest : public WindowTestFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WindowTestFixture::SetUp());
        previousHook_ = SetQuestionHook([this](QWidget*, const QString& text) {
            questions_ << text;
            return answer_;
        });
        Start();
    }
    void TearDown() override {
        form_.reset();
        SetQuestionHook(previousHook_);
        WindowTestFixture::TearDown();
    }

    QTableWidget* table() { return get<QTableWidget>("NetworkLines"); }
    // Name, kind and kWh of every row, the total row last.
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (int r = 0; r < table()->rowCount(); ++r) {
            std::string row;
            for (int c : {0, 1, 2})
                row += (c ? " | " : "") + table()->item(r, c)->text().toStdString();
            out.push_back(row);
        }
        return out;
    }

    QuestionHook previousHook_;
    QStringList questions_;
    bool answer_ = true;
};

TEST_F(NetworkTest, FirstStartGivesTheWorkedExampleOfTheBalance) {
    EXPECT_EQ(get<QComboBox>("TrunkLineName")->currentText(), "Магистраль 1");
    EXPECT_EQ(get<QComboBox>("BranchLineName")->currentText(), "Отводы 1");
    const std::pair<const char*, const char*> expected[] = {
        {"TechnicalLosses", "1772"},        {"TechnicalLossesPercent", "3,28"},
        {"TechnicalLossesCost", "8860,62"}, {"Imbalance", "2228"},
        {"ImbalancePercent", "4,13"},       {"MeteringTolerance", "584"},
        {"UnexplainedConsumption", "1643"}, {"UnexplainedPercent", "3,04"},
        {"UnexplainedCost", "8217,05"},     {"UnexplainedCostPerHousehold", "410,85"},
    };
    // Each label of the balance page must show its value, with a decimal comma where there is one.
    for (const auto& [label, value] : expected)
        EXPECT_EQ(text(label), value) << label;
    EXPECT_EQ(text("BalanceVerdict"),
              "Неучтённое потребление (вероятные хищения): не менее 1643 кВт·ч (3,04 %).");
    // The total is the sum of the two lines: 562 + 1210 = 1772.
    EXPECT_EQ(rows(), (std::vector<std::string>{
                          "Магистраль 1 | Трёхфазная магистральная линия | 562",
                          "Отводы 1 | Группа однофазных отводов | 1210", "Итого |  | 1772"}));

    // The explanation is written when it is shown.
    auto* explanation = get<QPlainTextEdit>("BalanceExplanation");
    showPage(get<QWidget>("BalancePage"));
    get<QToolButton>("BalanceExplanationButton")->click();
    EXPECT_TRUE(explanation->isVisible());
    // The unexplained consumption is the imbalance less the metering tolerance, never below zero:
    // 2227,876 − 584,466 = 1643,411, shown rounded as 2228, 584 and 1643 on the page.
    EXPECT_TRUE(explanation->toPlainText().contains(
        "max(0, НБ − Д) = max(0, 2227,876 − 584,466) = 1643,411 кВт·ч"));

    // Balance inputs recalculate at once: W = 55000 adds 1000 kWh to the rest.
    type("CommonMeter", "55000");
    EXPECT_EQ(text("Imbalance"), "3228");
    // With no households the tolerance cannot be computed: it shows "-" and the verdict says why.
    type("Households", "0");
    EXPECT_EQ(text("MeteringTolerance"), "-");
    EXPECT_EQ(text("BalanceVerdict"), "Число потребителей должно быть не меньше 1.");
}

TEST_F(NetworkTest, LinesAreAddedEditedRenamedAndDeletedThroughTheirPage) {
    type("sSpinEdit6", "500"); // Магистраль 1 gets a longer line
    // Losses of the first line with the longer length, kept to compare after switching back.
    const std::string first = text("sLabel16");
    click("TrunkLineAdd");
    auto* names = get<QComboBox>("TrunkLineName");
    EXPECT_EQ(names->count(), 2);
    EXPECT_EQ(names->currentText(), "Магистраль 2");
    // The new line starts from the page's design values.
    EXPECT_EQ(get<TsSpinEdit>("sSpinEdit6")->Text(), "340");
    EXPECT_EQ(get<QComboBox>("sComboBox3")->currentText(), "Алюминий, провод (0,0287)");
    EXPECT_EQ(text("sLabel16"), "547,056");
    // Two trunk lines, one branch line and the total.
    EXPECT_EQ(rows().size(), 4u);

    // A change on the page belongs to the line shown, and only to it.
    type("sSpinEdit3", "60000");
    const std::string second = text("sLabel16");
    choose("TrunkLineName", 0);
    EXPECT_EQ(get<TsSpinEdit>("sSpinEdit6")->Text(), "500");
    // The first line kept its own value; the 60000 went only to the second.
    EXPECT_EQ(get<TsSpinEdit>("sSpinEdit3")->Text(), "51000");
    EXPECT_EQ(text("sLabel16"), first);
    choose("TrunkLineName", 1);
    EXPECT_EQ(get<TsSpinEdit>("sSpinEdit3")->Text(), "60000");
    EXPECT_EQ(text("sLabel16"), second);

    // Renaming in the selector shows in the table.
    type("TrunkLineName", "Улица Садовая");
    // The new trunk line is the third row, after the two default lines.
    EXPECT_EQ(table()->item(2, 0)->text(), "Улица Садовая");

    // Deleting asks first; "no" keeps the line.
    answer_ = false;
    click("TrunkLineDelete");
    ASSERT_EQ(questions_.size(), 1);
    // The question quotes the line's current name, so the rename reached the line itself.
    EXPECT_EQ(questions_[0], "Удалить линию «Улица Садовая» со всеми её данными?");
    EXPECT_EQ(names->count(), 2);
    answer_ = true;
    click("TrunkLineDelete");
    EXPECT_EQ(names->count(), 1);
    EXPECT_EQ(names->currentText(), "Магистраль 1");
    // The page shows the remaining line's own values again.
    EXPECT_EQ(get<TsSpinEdit>("sSpinEdit6")->Text(), "500");
    // The last trunk line cannot go.
    EXPECT_FALSE(get<QPushButton>("TrunkLineDelete")->isEnabled());
    // Two lines and the total are left.
    EXPECT_EQ(rows().size(), 3u);
    // Of three lines, deleting the one shown leaves two that may still go.
    click("TrunkLineAdd");
    click("TrunkLineAdd");
    click("TrunkLineDelete");
    EXPECT_EQ(names->count(), 2);
    EXPECT_TRUE(get<QPushButton>("TrunkLineDelete")->isEnabled());
}

TEST_F(NetworkTest, TableOpensLinesAndTakesKnownLosses) {
    showPage(get<QWidget>("sTabSheet3"));
    click("BranchLineAdd");
    choose("BranchLineKind", 1); // a lighting line
    type("sSpinEdit12", "1");
    // The new branch line is the third row, its kind and its kWh already in the table.
    EXPECT_EQ(rows()[2], "Отводы 2 | Линия освещения | 59");

    // A double click on a line computed by a page opens it there.
    showPage(get<QWidget>("BalancePage"));
    QCoreApplication::processEvents();
    // Row 1 is the default branch line, Отводы 1.
    const QRect cell = table()->visualItemRect(table()->item(1, 0));
    // A double click is a press followed by the double-click event.
    QTest::mousePress(table()->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(get<QTabWidget>("sPageControl1")->currentWidget(), get<QWidget>("sTabSheet3"));
    EXPECT_EQ(get<QComboBox>("BranchLineName")->currentText(), "Отводы 1");
    // The branch page shows that line's values, not the new line's.
    EXPECT_EQ(get<TsSpinEdit>("sSpinEdit12")->Text(), "20");

    // A line of known losses: its kWh are typed into the table.
    showPage(get<QWidget>("BalancePage"));
    click("AddManualLine");
    // The manual line comes before the total, which stays last.
    ASSERT_EQ(table()->rowCount(), 5);
    auto* field = table()->findChild<QWidget*>("ManualLossesEditor");
    ASSERT_NE(field, nullptr);
    // Selects what the editor holds, so the typed number replaces it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, "1000,4");
    QTest::keyClick(field, Qt::Key_Return);
    QCoreApplication::processEvents(); // the view commits the edit from its event loop
    EXPECT_EQ(rows()[3], "Линия 1 | Потери известны | 1000");
    // The total takes the manual line as well: 1772 + 59 + 1000,4 is about 2831.
    EXPECT_EQ(rows()[4], "Итого |  | 2831");
    EXPECT_EQ(text("TechnicalLosses"), "2831");
}

TEST_F(NetworkTest, LineWhoseInputsStopItsCalculationIsNamedByTheBalance) {
    // This value stops the trunk line's calculation: its losses, the table row and everything of
    // the balance built on them show "-".
    type("sSpinEdit5", "201");
    EXPECT_EQ(text("sLabel39"), "-");
    EXPECT_EQ(rows()[0], "Магистраль 1 | Трёхфазная магистральная линия | -");
    EXPECT_EQ(text("TechnicalLosses"), "-");
    EXPECT_EQ(text("UnexplainedConsumption"), "-");
    EXPECT_EQ(text("BalanceVerdict"),
              "Потери не рассчитаны для линий: «Магистраль 1». Проверьте их входные данные.");
    type("sSpinEdit5", "30");
    // With a value the line can compute, the balance comes back.
    EXPECT_EQ(text("TechnicalLosses"), "1772");
}

TEST_F(NetworkTest, BalanceHelpLinkOpensItsHelpPage) {
    showPage(get<QWidget>("BalancePage"));
    click("BalanceHelpButton");
    auto* pages = get<QTabWidget>("sPageControl1");
    // The help opens on the last tab, with the balance page of the help.
    EXPECT_EQ(pages->currentIndex(), pages->count() - 1);
    EXPECT_TRUE(get<QTextBrowser>("WebBrowser1")
                    ->toPlainText()
                    .startsWith("Баланс сети: как отличить потери от хищений"));
}

TEST_F(NetworkTest, RestartKeepsEveryLineTheSelectionsAndTheBalance) {
    click("TrunkLineAdd");
    type("TrunkLineName", "Улица Садовая");
    type("sSpinEdit6", "820");
    showPage(get<QWidget>("sTabSheet3"));
    click("BranchLineAdd");
    choose("BranchLineKind", 1);
    type("sSpinEdit13", "10");
    choose("BranchLineName", 0); // the page shows the first group again
    showPage(get<QWidget>("BalancePage"));
    click("AddManualLine");
    auto* field = table()->findChild<QWidget*>("ManualLossesEditor");
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, "250");
    QTest::keyClick(field, Qt::Key_Return);
    QCoreApplication::processEvents();
    type("CommunityName", "СНТ «Ромашка»");
    type("Tariff", "6,5");
    const std::vector<std::string> before = rows();
    const std::string verdict = text("BalanceVerdict");
    // Two trunk lines, two branch lines, the manual line and the total.
    ASSERT_EQ(before.size(), 6u);

    form_->close();
    // A new window started after the close must show all of this again.
    Start();
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(text("BalanceVerdict"), verdict);
    EXPECT_EQ(get<QLineEdit>("CommunityName")->text(), "СНТ «Ромашка»");
    EXPECT_EQ(get<TsDecimalSpinEdit>("Tariff")->Text(), "6,5");
    EXPECT_EQ(get<QComboBox>("TrunkLineName")->currentText(), "Улица Садовая");
    EXPECT_EQ(get<TsSpinEdit>("sSpinEdit6")->Text(), "820");
    // The branch page shows the group selected before the close, not the one added last.
    EXPECT_EQ(get<QComboBox>("BranchLineName")->currentText(), "Отводы 1");
    choose("BranchLineName", 1);
    EXPECT_EQ(get<TsSpinEdit>("sSpinEdit13")->Text(), "10");
    EXPECT_EQ(get<QComboBox>("BranchLineKind")->currentIndex(), 1);
}

TEST_F(NetworkTest, SettingsFileOfTheOldFormOpensAsTwoLinesAndStaysAsItWas) {
    // The window goes before the file is written; the new one reads it at Start.
    form_.reset();
    const std::string old = "[INTERFACE_380]\nResistivity=Алюминий, провод (0,0287)\nLength=500\n"
                            "[INTERFACE_220]\nResistivity_220=Алюминий, провод (0,0287)\n";
    QFile file(dir_.filePath("бримсота.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(old.c_str());
    file.close();
    Start();
    // The old sections open as one trunk line, with the length 500 from the file, and one branch
    // line.
    EXPECT_EQ(rows(), (std::vector<std::string>{
                          "Магистраль 1 | Трёхфазная магистральная линия | 804",
                          "Отводы 1 | Группа однофазных отводов | 1177", "Итого |  | 1982"}));
    form_->close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    // Closing adds none of the new sections and keeps the old values, so the file stays in its old
    // form.
    EXPECT_FALSE(saved.contains("[NETWORK]"));
    EXPECT_FALSE(saved.contains("[BALANCE]"));
    EXPECT_TRUE(saved.contains("Length=500"));
}

TEST_F(NetworkTest, PageSectionsOutweighTheSelectedLinesOwnSection) {
    form_.reset();
    QFile file(dir_.filePath("бримсота.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[INTERFACE_380]\nLength=700\n"
               "[NETWORK]\nTrunkLine=4\nBranchLine=99\n"
               "[LINE_2]\nName=Вторая\nKind=Trunk\nLength=100\n"
               "[LINE_4]\nName=Четвёртая\nKind=Trunk\nLength=400\n");
    file.close();
    Start();
    // No branch line in the file: the page's own comes in; the trunk page
    // shows line 4 with the length of its page section.
    EXPECT_EQ(get<QComboBox>("TrunkLineName")->currentText(), "Четвёртая");
    // The page section's length wins for the selected line.
    EXPECT_EQ(get<TsSpinEdit>("sSpinEdit6")->Text(), "700");
    EXPECT_EQ(get<QComboBox>("BranchLineName")->currentText(), "Отводы 1");
    choose("TrunkLineName", 0);
    // A line that is not selected keeps its own length.
    EXPECT_EQ(get<TsSpinEdit>("sSpinEdit6")->Text(), "100");
    // Two trunk lines, the page's own branch line and the total.
    EXPECT_EQ(rows().size(), 4u);
}

TEST_F(NetworkTest, ThousandLinesOpenAndEditAsTwo) {
    form_.reset();
    QFile file(dir_.filePath("бримсота.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[NETWORK]\nTrunkLine=1\nBranchLine=2\n");
    // Odd numbers are trunk lines and even numbers branches, 500 of each, so the table has 1000
    // rows and the total.
    for (int id = 1; id <= 1000; ++id)
        file.write(QStringLiteral("[LINE_%1]\nName=Линия %1\nKind=%2\n")
                       .arg(id)
                       .arg(id % 2 ? "Trunk" : "Branches")
                       .toUtf8());
    file.close();
    Start();
    EXPECT_EQ(table()->rowCount(), 1001);
    EXPECT_EQ(get<QComboBox>("TrunkLineName")->count(), 500);
    type("sSpinEdit6", "341");
    // One metre more than the design value of 340 gives a little more than the default 562.
    EXPECT_EQ(text("sLabel16"), "563,958");
    // Lines without a material take the fallback entry, as the page does.
    EXPECT_EQ(table()->item(2, 2)->text(), "562");
    form_->close();
    Start();
    EXPECT_EQ(table()->rowCount(), 1001);
    // The edit of the selected line survives the restart among the thousand lines.
    EXPECT_EQ(get<TsSpinEdit>("sSpinEdit6")->Text(), "341");
}

TEST_F(NetworkTest, TextsWrittenByTheProgramFollowTheLanguage) {
    const QString lang =
        QFileInfo(QString::fromUtf8(__FILE__)).absoluteDir().filePath("../../lang");
    // Texts the program wrote are re-translated when the language changes.
    Localizer::Instance().SetAutoTranslate(true);
    Localizer::Instance().LoadLanguage(lang + "/Бримсота.en");
    EXPECT_EQ(table()->horizontalHeaderItem(0)->text(), "Line");
    EXPECT_EQ(rows()[0], "Магистраль 1 | Three-phase trunk line | 562"); // names are the user's
    EXPECT_EQ(get<QComboBox>("BranchLineKind")->itemText(1), "Lighting line");
    EXPECT_EQ(text("BalanceVerdict"),
              "Unaccounted consumption (probable theft): at least 1643 kWh (3,04 %).");
    click("TrunkLineAdd");
    // A line added in English gets the English default name.
    EXPECT_EQ(get<QComboBox>("TrunkLineName")->currentText(), "Trunk line 1");

    Localizer::Instance().LoadLanguage(lang + "/Бримсота.ru");
    // Loading Russian again brings back the Russian texts.
    EXPECT_EQ(table()->horizontalHeaderItem(0)->text(), "Линия");
    EXPECT_EQ(rows()[0], "Магистраль 1 | Трёхфазная магистральная линия | 562");
}

} // namespace
