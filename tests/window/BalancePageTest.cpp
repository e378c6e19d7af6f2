// The balance page keeps what the user did while it is not on show, and an
// entry typed into its table when the window closes.

#include "WindowTestFixture.h"
#include "ui/TsSpinEdit.h"
#include "ui/Unit1.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each case starts its window itself.
using BalanceExplanation = WindowTestFixture;
using BalancePage = WindowTestFixture;

TEST_F(BalanceExplanation, FollowsAChangeMadeOnAnotherPage) {
    Start();
    auto* pages = get<QTabWidget>("sPageControl1");
    auto* balance = get<QWidget>("BalancePage");
    auto* explanation = get<QPlainTextEdit>("BalanceExplanation");
    ASSERT_TRUE(pages && balance && explanation);

    showPage(balance);
    QTest::mouseClick(get<QToolButton>("BalanceExplanationButton"), Qt::LeftButton);
    ASSERT_TRUE(explanation->isVisible());
    const QString losses = get<QLabel>("sLabel16")->text();
    EXPECT_TRUE(explanation->toPlainText().contains(": " + losses + " ")) << losses.toStdString();

    // The trunk line's consumption changes while the balance page is hidden.
    pages->setCurrentIndex(0);
    get<TsSpinEdit>("sSpinEdit3")->setValue(61000);
    const QString changed = get<QLabel>("sLabel16")->text();
    ASSERT_NE(changed, losses);
    showPage(balance);
    EXPECT_TRUE(explanation->toPlainText().contains(": " + changed + " "))
        << explanation->toPlainText().toStdString();
}

TEST_F(BalancePage, NumberBeingTypedIntoTheTableIsSavedAtClose) {
    Start();
    showPage("BalancePage");
    click("AddManualLine");
    auto* editor = get<QWidget>("ManualLossesEditor");
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "250");

    // Closed without Enter and without leaving the cell.
    form_->close();
    form_ = std::make_unique<TForm1>(dir_.path());
    auto* table = get<QTableWidget>("NetworkLines");
    ASSERT_NE(table, nullptr);
    ASSERT_GE(table->rowCount(), 2);
    const int manual = table->rowCount() - 2; // the total row is last
    EXPECT_EQ(table->item(manual, 2)->text(), "250");
}

} // namespace
