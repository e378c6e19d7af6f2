// The look at close is the look of the next start: "Стилизовать" and the
// styling state agree whoever changed the state.

#include "WindowTestFixture.h"
#include "ui/SkinManager.h"
#include "ui/TsSkinSelector.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Adds a Styles directory holding one sheet, Alpha.qss, so the selector has a style named Alpha to
// offer.
class LookRestoredTest : public WindowTestFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WindowTestFixture::SetUp());
        ASSERT_TRUE(QDir(dir_.path()).mkdir("Styles"));
        QFile style(dir_.filePath("Styles/Alpha.qss"));
        ASSERT_TRUE(style.open(QIODevice::WriteOnly));
        style.write("QLabel { color: #123456; }\n");
    }
    void Restart() {
        // The form is closed before Start builds the next one, so whatever happens on close
        // precedes the new start.
        form_->close();
        Start();
    }
    // As the drop-down list reports a click on an entry.
    void Pick(const QString& entry) {
        auto* selector = form_->findChild<TsSkinSelector*>("sSkinSelector1");
        // The list is opened and closed first, as a user's click on an entry would do.
        selector->showPopup();
        selector->hidePopup();
        const int row = selector->findText(entry);
        ASSERT_GE(row, 0) << entry.toStdString();
        selector->setCurrentIndex(row);
        // setCurrentIndex does not emit activated, which QComboBox sends only for user choices, so
        // it is emitted by hand.
        emit selector->activated(row);
    }
    QCheckBox* Box() { return form_->findChild<QCheckBox*>("sCheckBox1"); }
    // The manager, the box, the applied style and the selector text must all agree; the unstyled
    // look shows an empty name.
    void ExpectLook(bool styled, const QString& shown) {
        EXPECT_EQ(form_->sSkinManager1->Active(), styled);
        EXPECT_EQ(Box()->isChecked(), styled);
        EXPECT_EQ(form_->sSkinManager1->appliedSkinName(), shown);
        EXPECT_EQ(form_->findChild<TsSkinSelector*>("sSkinSelector1")->currentText(), shown);
    }
};

TEST_F(LookRestoredTest, PickingAStyleWhileUnstyledTicksTheBoxAndTheNextStartIsStyled) {
    Start();
    // A first start is styled with the internal skin.
    ExpectLook(true, SkinManager::internalSkinName());
    QTest::mouseClick(Box(), Qt::LeftButton);
    ExpectLook(false, "");

    Pick("Alpha");
    ExpectLook(true, "Alpha");
    Restart();
    ExpectLook(true, "Alpha");
}

TEST_F(LookRestoredTest, StandardThemeClearsTheBoxAndTheNextStartIsUnstyled) {
    Start();
    Pick("Alpha");
    Pick(TsSkinSelector::standardThemeText());
    ExpectLook(false, "");
    Restart();
    ExpectLook(false, "");
    // Unstyled, the manager still keeps Alpha, so ticking the box below brings Alpha back rather
    // than the internal skin.
    EXPECT_EQ(form_->sSkinManager1->SkinName(), "Alpha"); // remembered for the box

    QTest::mouseClick(Box(), Qt::LeftButton);
    ExpectLook(true, "Alpha");
    Restart();
    ExpectLook(true, "Alpha");
}

} // namespace
