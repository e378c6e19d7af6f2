// Hints in the window's font, wrapped only where they are wider than 400
// pixels.

#include "WindowTestFixture.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Starts the window before each case and hides any tip afterwards, so no tip outlasts its case.
class HintsTest : public WindowTestFixture {
protected:
    void SetUp() override {
        // Start() runs only if the base setup had no fatal failure.
        ASSERT_NO_FATAL_FAILURE(WindowTestFixture::SetUp());
        Start();
    }
    void TearDown() override {
        QToolTip::hideText();
        WindowTestFixture::TearDown();
    }

    // The tip the pointer resting on the control shows.
    QLabel* Tip(const char* control) {
        // Hides an earlier tip first, so the loop below can only find the tip this event raises.
        QToolTip::hideText();
        QWidget* w = form_->findChild<QWidget*>(control);
        // Sends the help event a resting pointer would send, at (5,5) inside the control and at
        // the matching screen point.
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(w, &help);
        // Qt shows a tip in a top-level label of class QTipLabel, so it is found by that class
        // name.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->inherits("QTipLabel") && top->isVisible())
                return qobject_cast<QLabel*>(top);
        // Reports the failure and returns null; callers then stop with ASSERT_NE.
        ADD_FAILURE() << "no tip for " << control;
        return nullptr;
    }
};

TEST_F(HintsTest, ShortHintsKeepTheirLinesAndLongOnesWrapNear400Pixels) {
    const QFontMetrics window(form_->font());

    QLabel* oneLine = Tip("sSpinEdit12"); // "Количество однотипных отводов на линии"
    ASSERT_NE(oneLine, nullptr);
    EXPECT_EQ(oneLine->font().pointSize(), form_->font().pointSize());
    EXPECT_EQ(oneLine->font().family(), form_->font().family());
    // A width of at least the text's advance means the hint stayed on one line.
    EXPECT_GE(oneLine->width(), window.horizontalAdvance("Количество однотипных отводов на линии"));
    const int oneLineHeight = oneLine->height();

    QLabel* shorter = Tip("sSpinEdit6"); // "Длина линии электропередачи"
    ASSERT_NE(shorter, nullptr);
    EXPECT_EQ(shorter->height(), oneLineHeight);

    QLabel* twoLines = Tip("sSpinEdit10"); // two lines parted by <br>
    ASSERT_NE(twoLines, nullptr);
    // A <br> adds one line spacing to the one-line height, give or take 2 pixels.
    EXPECT_NEAR(twoLines->height(), oneLineHeight + window.lineSpacing(), 2);
    EXPECT_LT(twoLines->width(), 400);

    QLabel* wrapped = Tip("sDecimalSpinEdit6");
    ASSERT_NE(wrapped, nullptr);
    EXPECT_GE(wrapped->width(), 400);
    EXPECT_LE(wrapped->width(), 440);
    // More than four lines above one line means the long hint wrapped into at least six lines.
    EXPECT_GT(wrapped->height(), oneLineHeight + 4 * window.lineSpacing());
}

} // namespace
