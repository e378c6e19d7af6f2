// The main window driven by control names: the worked examples of the three
// pages, the failure marks, the fill button, the trace, the frame and hints.

#include "WindowTestFixture.h"
#include "ui/FormFont.h"
#include "ui/Hints.h"
#include "ui/TsSpinEdit.h"
#include "ui/Unit1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Expect {
    const char* label;
    const char* text;
};

class MainWindowTest : public WindowTestFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WindowTestFixture::SetUp());
        // The worked examples use the design material; a first start without
        // a settings file would pick item 2 of the lists instead.
        ASSERT_NO_FATAL_FAILURE(
            WriteSettings("[INTERFACE_380]\nResistivity=Алюминий, провод (0,0287)\n"
                          "[INTERFACE_220]\nResistivity_220=Алюминий, провод (0,0287)\n"));
        form_ = std::make_unique<TForm1>(dir_.path());
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }
    void TearDown() override {
        if (form_)
            form_->close();
        WindowTestFixture::TearDown();
    }

    void expectLabels(const std::vector<Expect>& expected) {
        for (const Expect& e : expected)
            EXPECT_EQ(text(e.label), e.text) << e.label;
    }

    // Replaces the field's text by typing, as a user would: key presses and
    // releases with their key codes.
    void type(const char* field, const QString& keys) { QTest::keyClicks(clear(field), keys); }

    QStringList trace() {
        QStringList lines;
        const QTextDocument* doc = form_->Trace()->document();
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            lines << b.text();
        return lines;
    }
};

const std::vector<Expect> kTrunkDefaults = {
    {"sLabel46", "(α = 0,0045)"},  {"sLabel43", "0,03"},    {"sLabel47", "0,00086"},
    {"sLabel25", "0,117"},         {"sLabel11", "2,33"},    {"sLabel19", "(cos φ ≈ 0,96)"},
    {"sLabel95", "(tg φ ≈ 0,29)"}, {"sLabel16", "547,056"}, {"sLabel7", "1,07"},
    {"sLabel39", "1,01"}};
const std::vector<Expect> kBranchDefaults = {{"sLabel34", "(α = 0,0045)"}, {"sLabel31", "0,03"},
                                             {"sLabel38", "0,00187"},      {"sLabel54", "0,131"},
                                             {"sLabel75", "33,59"},        {"sLabel77", "58,85"},
                                             {"sLabel94", "5803"},         {"sLabel69", "1177,01"},
                                             {"sLabel71", "2,31"},         {"sLabel55", "2,18"}};

TEST_F(MainWindowTest, ShowingRunsAllThreeCalculatorsOnTheDefaults) {
    expectLabels(kTrunkDefaults);
    expectLabels(kBranchDefaults);
    expectLabels({{"sLabel93", "13,2"}});

    const QStringList lines = trace();
    ASSERT_EQ(lines.size(), 39);
    EXPECT_EQ(lines[0], "НАЧАЛО РАСЧЁТА");
    EXPECT_EQ(lines[4], "Удельное сопротивление провода Алюминий, провод (0,0287)");
    EXPECT_EQ(lines[36], "Очень низкий процент потерь!");
    EXPECT_EQ(lines[38], "КОНЕЦ РАСЧЁТА");
}

TEST_F(MainWindowTest, ClearedCrossSectionMarksOnlyTheLabelsThatNeedIt) {
    type("sDecimalSpinEdit10", "");
    expectLabels({{"sLabel47", "-"},
                  {"sLabel25", "-"},
                  {"sLabel16", "-"},
                  {"sLabel7", "-"},
                  {"sLabel39", "-"}});
    expectLabels({{"sLabel46", "(α = 0,0045)"},
                  {"sLabel43", "0,03"},
                  {"sLabel11", "2,33"},
                  {"sLabel19", "(cos φ ≈ 0,96)"},
                  {"sLabel95", "(tg φ ≈ 0,29)"}});
    const QStringList lines = trace();
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[7], "РАСЧЁТ ПРЕРВАН по причине выбоа нулевого сечения проводника");

    type("sDecimalSpinEdit11", "");
    expectLabels({{"sLabel55", "-"},
                  {"sLabel38", "-"},
                  {"sLabel77", "-"},
                  {"sLabel54", "-"},
                  {"sLabel75", "-"},
                  {"sLabel69", "-"},
                  {"sLabel71", "-"}});
    expectLabels({{"sLabel34", "(α = 0,0045)"}, {"sLabel31", "0,03"}, {"sLabel94", "5803"}});

    // Typing the value back restores the examples.
    type("sDecimalSpinEdit10", "35");
    type("sDecimalSpinEdit11", "16");
    expectLabels(kTrunkDefaults);
    expectLabels(kBranchDefaults);
}

TEST_F(MainWindowTest, FillButtonPutsOneBranchIntoTheRightBlock) {
    QTest::mouseClick(get<QPushButton>("sButton1"), Qt::LeftButton);
    EXPECT_EQ(get<TsSpinEdit>("sSpinEdit12")->Text(), "1");
    EXPECT_EQ(get<TsSpinEdit>("sSpinEdit10")->Text(), "5803");
    expectLabels({{"sLabel69", "58,85"}, {"sLabel71", "1,01"}, {"sLabel55", "0,11"}});

    // A second press writes the same texts again, so nothing recalculates.
    get<QLabel>("sLabel55")->setText("untouched");
    QTest::mouseClick(get<QPushButton>("sButton1"), Qt::LeftButton);
    EXPECT_EQ(text("sLabel55"), "untouched");
}

TEST_F(MainWindowTest, FillButtonPutsInTheWholeNumberOfALargeEstimate) {
    // From 10^15 kWh on, the estimate shows in scientific form.
    type("sSpinEdit11", "160");
    type("sDecimalSpinEdit3", "1");
    type("sSpinEdit14", "1300000000000");
    ASSERT_EQ(text("sLabel94"), "1,033344E15");

    QTest::mouseClick(get<QPushButton>("sButton1"), Qt::LeftButton);
    EXPECT_EQ(get<TsSpinEdit>("sSpinEdit10")->Text(), "1033344000000000");
    EXPECT_EQ(get<TsSpinEdit>("sSpinEdit10")->Value(), 1033344000000000);
    EXPECT_NE(text("sLabel71"), "-");
    EXPECT_NE(text("sLabel55"), "-");
}

// A typed number the field cannot hold reads by the field's rule, but no
// result is computed from that reading.
TEST_F(MainWindowTest, TypedNumberBeyond64BitsShowsTheFailureMark) {
    const QString beyond = QStringLiteral("99999999999999999999");
    type("sSpinEdit6", beyond);
    EXPECT_EQ(get<TsSpinEdit>("sSpinEdit6")->Text(), beyond);
    EXPECT_EQ(get<TsSpinEdit>("sSpinEdit6")->Value(), 0); // the reading rule stays
    EXPECT_EQ(text("sLabel39"), "-");
    EXPECT_EQ(trace().value(10), "2. Эквивалентное сопротивление линии " + beyond + " м");

    type("sSpinEdit10", beyond);
    EXPECT_EQ(text("sLabel55"), "-");
    type("sSpinEdit10", "51000");
    expectLabels(kBranchDefaults);
}

// Typed text goes through the real fields and their reading rules.
TEST_F(MainWindowTest, TypedInputsReachTheirCalculator) {
    struct Case {
        const char* field;
        const char* keys;
        Expect result;
    };
    const Case cases[] = {
        {"sDecimalSpinEdit1", "5", {"sLabel25", "0,097"}},   // K reads its upper limit 3
        {"sDecimalSpinEdit6", "0", {"sLabel11", "34"}},      // Kз reads its lower limit 0.01
        {"sComboBox3", "0,03", {"sLabel46", "(α = 0,002)"}}, // a typed resistivity
        {"sSpinEdit5", "201", {"sLabel39", "-"}},            // out of range reaches the check
        {"sComboBox1", "xyz", {"sLabel55", "-"}},            // no number in the material
        {"sSpinEdit13", "25", {"sLabel55", "-"}},
        {"sDecimalSpinEdit5", "2,4", {"sLabel93", "-"}},
        {"sDecimalSpinEdit8", "0", {"sLabel93", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        form_ = std::make_unique<TForm1>(dir_.path());
        form_->show();
        type(c.field, QString::fromUtf8(c.keys));
        EXPECT_EQ(text(c.result.label), c.result.text);
    }

    // The length field's text goes into the trace as typed, its value into the sums.
    type("sSpinEdit6", "0340");
    EXPECT_EQ(trace().value(10), "2. Эквивалентное сопротивление линии 0340 м");
    EXPECT_TRUE(trace().value(12).contains(" * 340 / ")) << trace().value(12).toStdString();
}

TEST_F(MainWindowTest, RadioButtonsRecalculateWhenCheckedFromCode) {
    auto* cosMode = get<QRadioButton>("sRadioButton6");
    cosMode->setChecked(true);
    expectLabels(kTrunkDefaults); // cos φ 0.96 is tg φ 0.29

    type("sDecimalSpinEdit9", "0,5");
    EXPECT_EQ(text("sLabel95"), "(tg φ ≈ 1,73)");
    EXPECT_NE(text("sLabel39"), "1,01");
    get<QRadioButton>("sRadioButton5")->setChecked(true);
    EXPECT_EQ(text("sLabel39"), "1,01");

    // Equivalent length: aluminium on the left, then copper on the right.
    get<QRadioButton>("sRadioButton1")->setChecked(true);
    EXPECT_EQ(text("sLabel93"), "21,3");
    get<QRadioButton>("sRadioButton4")->setChecked(true);
    EXPECT_EQ(text("sLabel93"), "34,4");
    EXPECT_TRUE(get<QRadioButton>("sRadioButton1")->isChecked()); // the boxes are independent
}

TEST_F(MainWindowTest, EyeButtonShowsAndHidesTheTrace) {
    auto* eye = get<QToolButton>("sSpeedButton1");
    auto* memo = get<QPlainTextEdit>("sMemo1");
    EXPECT_FALSE(memo->isVisible());
    // A run while hidden: the trace comes out as it is shown.
    type("sSpinEdit6", "340");
    QTest::mouseClick(eye, Qt::LeftButton);
    EXPECT_TRUE(eye->isChecked());
    EXPECT_TRUE(memo->isVisible());
    EXPECT_GT(memo->height(), 50);
    EXPECT_EQ(memo->document()->blockCount(), 39);
    EXPECT_TRUE(memo->toPlainText().contains(" * 340 / ")) << memo->toPlainText().toStdString();
    // Shown, it follows every run.
    type("sSpinEdit6", "341");
    EXPECT_TRUE(memo->toPlainText().contains(" * 341 / ")) << memo->toPlainText().toStdString();

    // With the trace shown, the pointer entering it takes the focus there.
    QApplication::setActiveWindow(form_.get());
    get<QWidget>("sSpinEdit5")->setFocus();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(memo, &enter);
    EXPECT_TRUE(memo->hasFocus());

    QTest::mouseClick(eye, Qt::LeftButton);
    EXPECT_FALSE(eye->isChecked());
    EXPECT_FALSE(memo->isVisible());
}

TEST_F(MainWindowTest, WindowFrameAndPages) {
    // Styled by default: the added title follows the caption.
    EXPECT_EQ(form_->windowTitle(), "Бримсота v.1.5 - расчёт технических потерь в сетях 0,4 кВ");
    // The design size, unless a wider fallback font needs more room.
    const QSize design = QSize(834, 562).expandedTo(form_->layout()->totalMinimumSize());
    EXPECT_EQ(form_->size(), design);
    EXPECT_EQ(form_->minimumSize(), design);
    EXPECT_FALSE(form_->windowIcon().isNull());
    // Tahoma, or where it is missing a stand-in of its widths asked for by
    // its own name: the family asked for is the one drawn.
    const QString family = form_->font().family();
    EXPECT_TRUE(family == "Tahoma" || FormFontStandIns().contains(family)) << family.toStdString();
    EXPECT_EQ(QFontInfo(form_->font()).family(), family);
    EXPECT_EQ(form_->font().pointSize(), 8);
    EXPECT_EQ(Form1, form_.get());

    auto* pages = get<QTabWidget>("sPageControl1");
    const Expect expected[] = {{"sTabSheet1", "Расчёт трёхфазной магистральной линии"},
                               {"sTabSheet3", "Расчёт однофазных отводов"},
                               {"sTabSheet4", "Расчёт эквивалентной длины"},
                               {"BalancePage", "Баланс сети"},
                               {"sTabSheet5", "Интерфейс"},
                               {"sTabSheet2", "Справка"}};
    ASSERT_EQ(pages->count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pages->widget(i)->objectName(), expected[i].label);
        EXPECT_EQ(pages->tabText(i), QString::fromUtf8(expected[i].text));
    }
    EXPECT_EQ(pages->currentIndex(), 0);

    EXPECT_EQ(form_->ApplicationDirectory(), dir_.path() + "/");
    EXPECT_EQ(form_->SkinDirectory(), dir_.path() + "/Styles");
}

TEST_F(MainWindowTest, NothingIsCutOffOnAnyCalculatorPage) {
    auto* pages = get<QTabWidget>("sPageControl1");
    get<QToolButton>("sSpeedButton1")->click();
    for (int page = 0; page < 3; ++page) {
        pages->setCurrentIndex(page);
        QCoreApplication::processEvents();
        for (QWidget* w : pages->widget(page)->findChildren<QWidget*>()) {
            // Fields and the eye button have their design sizes.
            if (!w->isVisible() || w->maximumWidth() < QWIDGETSIZE_MAX ||
                w->parentWidget()->inherits("QAbstractSpinBox") ||
                w->parentWidget()->inherits("QComboBox") ||
                w->parentWidget()->inherits("QAbstractScrollArea"))
                continue;
            const QSize need = w->minimumSizeHint();
            SCOPED_TRACE(w->objectName().toStdString());
            EXPECT_GE(w->width(), need.width());
            EXPECT_GE(w->height(), need.height());
        }
    }
}

TEST_F(MainWindowTest, MaterialListsOpenWiderThanTheirBoxes) {
    QCoreApplication::processEvents(); // let the window paint
    const int sample = QFontMetrics(form_->font())
                           .horizontalAdvance("Алюминий, плохой провод (0,0000) ----------)");
    const struct {
        const char* name;
        int page;
    } boxes[] = {{"sComboBox3", 0}, {"sComboBox1", 1}};
    for (const auto& [name, page] : boxes) {
        auto* combo = get<QComboBox>(name);
        EXPECT_EQ(combo->width(), 150) << name;
        EXPECT_EQ(combo->count(), 13) << name;
        EXPECT_EQ(combo->maxVisibleItems(), 25) << name;
        EXPECT_EQ(combo->currentText(), "Алюминий, провод (0,0287)") << name;
        get<QTabWidget>("sPageControl1")->setCurrentIndex(page);
        combo->showPopup();
        EXPECT_GE(combo->view()->window()->width(), sample) << name;
        combo->hidePopup();
    }
}

TEST_F(MainWindowTest, HintsKeepTheirTextAndShowWithoutLineEnds) {
    EXPECT_EQ(get<QWidget>("sDecimalSpinEdit10")->toolTip(),
              "Сечение провода<br>\r\n<i>(0-1600 мм²)</i>");
    EXPECT_EQ(get<QWidget>("sSpeedButton1")->toolTip(), "Показать расчёт");
    EXPECT_EQ(HintHtml("a<br>\r\n<i>b</i>"), "<qt>a<br><i>b</i></qt>");

    // A long hint wraps near 400 pixels; a short one keeps its own width.
    auto tipWidth = [this](const char* name) {
        QWidget* field = get<QWidget>(name);
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(field, &help);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                return w->width();
        return -1;
    };
    const int longTip = tipWidth("sDecimalSpinEdit6");
    EXPECT_GE(longTip, 380);
    EXPECT_LE(longTip, 440);
    const int shortTip = tipWidth("sSpinEdit15");
    EXPECT_GT(shortTip, 0);
    EXPECT_LT(shortTip, 300);
    QToolTip::hideText();
}

} // namespace
