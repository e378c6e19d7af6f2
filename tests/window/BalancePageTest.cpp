// The balance page keeps what the user did while it is not on show, and an
// entry typed into its table when the window closes.

#include "ui/TsSpinEdit.h"
#include "ui/Unit1.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(BalanceExplanation, FollowsAChangeMadeOnAnotherPage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TForm1 form(dir.path());
    form.show();
    auto* pages = form.findChild<QTabWidget*>("sPageControl1");
    auto* balance = form.findChild<QWidget*>("BalancePage");
    auto* explanation = form.findChild<QPlainTextEdit*>("BalanceExplanation");
    ASSERT_TRUE(pages && balance && explanation);

    pages->setCurrentWidget(balance);
    QTest::mouseClick(form.findChild<QToolButton*>("BalanceExplanationButton"), Qt::LeftButton);
    ASSERT_TRUE(explanation->isVisible());
    const QString losses = form.findChild<QLabel*>("sLabel16")->text();
    EXPECT_TRUE(explanation->toPlainText().contains(": " + losses + " ")) << losses.toStdString();

    // The trunk line's consumption changes while the balance page is hidden.
    pages->setCurrentIndex(0);
    form.findChild<TsSpinEdit*>("sSpinEdit3")->setValue(61000);
    const QString changed = form.findChild<QLabel*>("sLabel16")->text();
    ASSERT_NE(changed, losses);
    pages->setCurrentWidget(balance);
    EXPECT_TRUE(explanation->toPlainText().contains(": " + changed + " "))
        << explanation->toPlainText().toStdString();
}

TEST(BalancePage, NumberBeingTypedIntoTheTableIsSavedAtClose) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto form = std::make_unique<TForm1>(dir.path());
    form->show();
    form->findChild<QTabWidget*>("sPageControl1")
        ->setCurrentWidget(form->findChild<QWidget*>("BalancePage"));
    QTest::mouseClick(form->findChild<QPushButton*>("AddManualLine"), Qt::LeftButton);
    auto* editor = form->findChild<QWidget*>("ManualLossesEditor");
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "250");

    // Closed without Enter and without leaving the cell.
    form->close();
    form = std::make_unique<TForm1>(dir.path());
    auto* table = form->findChild<QTableWidget*>("NetworkLines");
    ASSERT_NE(table, nullptr);
    ASSERT_GE(table->rowCount(), 2);
    const int manual = table->rowCount() - 2; // the total row is last
    EXPECT_EQ(table->item(manual, 2)->text(), "250");
}

} // namespace
