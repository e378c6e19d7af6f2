// The window that compares the cross-sections of a line, driven as a user
// would: opened from the trunk-line and branch pages, following the line and
// the tariff while open, keeping the cost of re-wiring with each line.

#include "WindowTestFixture.h"
#include "language/LanguageFile.h"
#include "language/Localizer.h"
#include "language/WindowTexts.h"
#include "report/LossReport.h"
#include "report/ReportPreview.h"
#include "ui/CrossSectionChart.h"
#include "ui/CrossSectionDialog.h"
#include "ui/NetworkModel.h"
#include "ui/NetworkPages.h"
#include "ui/ProgramNumberFormat.h"
#include "ui/TsSpinEdit.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

namespace {

using calc::ChoiceColumn;

// Each case starts with the window already open; the helpers read the comparison table by row and
// column, where a ChoiceColumn value is the table's column index.
class CrossSectionTest : public WindowTestFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WindowTestFixture::SetUp());
        Start();
    }
    // Hides the fixture's type so every round of keystrokes in these cases is followed by one pass
    // of the event loop, letting the table and chart show the recalculated figures before any
    // assertion reads them.
    void type(const char* field, const QString& keys) {
        WindowTestFixture::type(field, keys);
        // The window recalculates once after a round of changes.
        QCoreApplication::processEvents();
    }
    // Clicks a page button and returns the dialog the network view holds.
    CrossSectionDialog* open(const char* button) {
        click(button);
        auto* dialog = form_->NetworkView()->CrossSection();
        EXPECT_TRUE(dialog && dialog->isVisible());
        return dialog;
    }
    QTableWidget* table() { return get<QTableWidget>("CrossSectionTable"); }
    std::string cell(int row, ChoiceColumn column) {
        return table()->item(row, static_cast<int>(column))->text().toStdString();
    }
    // The row of the line's own cross-section: the one in bold.
    int ownRow() {
        // Returns -1 when no row is bold; when more than one is, it fails the case and returns the
        // last bold row.
        int own = -1;
        for (int r = 0; r < table()->rowCount(); ++r)
            if (table()->item(r, 0)->font().bold()) {
                EXPECT_EQ(own, -1) << "two rows in bold";
                own = r;
            }
        return own;
    }
    // Joins one column top to bottom with " | ", so a nine-row table whose cells are all "-" gives
    // "- | - | - | - | - | - | - | - | -".
    std::string column(ChoiceColumn c) {
        std::string out;
        for (int r = 0; r < table()->rowCount(); ++r)
            out += (r ? " | " : "") + cell(r, c);
        return out;
    }
};

// findChild finding nothing shows the dialog is created by the first click, not together with the
// main window.
TEST_F(CrossSectionTest, TheWindowIsMadeOnlyWhenFirstOpened) {
    EXPECT_EQ(form_->findChild<CrossSectionDialog*>(), nullptr);
    auto* dialog = open("TrunkCrossSectionButton");
    EXPECT_EQ(dialog->windowTitle(), "Подбор сечения провода");
    EXPECT_FALSE(dialog->isModal()); // the pages stay in use beside it
    dialog->close();
    // After close, the branch page's button shows the same dialog object again rather than a new
    // one.
    EXPECT_EQ(open("BranchCrossSectionButton"), dialog);
}

TEST_F(CrossSectionTest, OwnCrossSectionShowsWhatThePageShowsAndFollowsItsChanges) {
    // Each row names a page, the button that opens the dialog from it, a field to type into, and
    // the labels and row count the table must then match. The trunk line gives 9 rows; typing 42,5
    // into its cross-section field, not a standard size, adds the line's own row among them: 9 + 1
    // = 10. The comma in 42,5 is the decimal separator the fields accept.
    const struct {
        const char* page;
        const char* button;
        const char* field; // typed into, then...
        QString value;
        const char* losses; // ...the page's "Потеряно"
        const char* percent;
        int points;
    } cases[] = {
        {"sTabSheet1", "TrunkCrossSectionButton", "sSpinEdit3", "51000", "sLabel16", "sLabel7", 9},
        {"sTabSheet1", "TrunkCrossSectionButton", "sDecimalSpinEdit10", "50", "sLabel16", "sLabel7",
         9},
        {"sTabSheet1", "TrunkCrossSectionButton", "sSpinEdit6", "1250", "sLabel16", "sLabel7", 9},
        // Not a standard cross-section: it takes its place among them.
        {"sTabSheet1", "TrunkCrossSectionButton", "sDecimalSpinEdit10", "42,5", "sLabel16",
         "sLabel7", 10},
        {"sTabSheet3", "BranchCrossSectionButton", "sSpinEdit12", "20", "sLabel69", "sLabel71", 3},
        {"sTabSheet3", "BranchCrossSectionButton", "sDecimalSpinEdit11", "25", "sLabel69",
         "sLabel71", 3},
        {"sTabSheet3", "BranchCrossSectionButton", "sSpinEdit11", "25", "sLabel69", "sLabel71", 3},
    };
    for (const auto& c : cases) {
        // The parentheses make the right side a std::string first, so adding it to a const char*
        // compiles; the trace reads, for example, "sSpinEdit3 = 51000".
        SCOPED_TRACE(c.field + (" = " + c.value.toStdString()));
        showPage(c.page);
        auto* dialog = open(c.button);
        // Typed after the dialog is already shown, so the match below proves the dialog follows
        // the page rather than reading it once on opening.
        type(c.field, c.value); // while the window is open
        ASSERT_EQ(table()->rowCount(), c.points);
        const int own = ownRow();
        ASSERT_GE(own, 0);
        EXPECT_EQ(cell(own, ChoiceColumn::Losses), text(c.losses));
        EXPECT_EQ(cell(own, ChoiceColumn::Percent), text(c.percent));
        // The own row is the base of the comparison, so its saving is "0" in every case.
        EXPECT_EQ(cell(own, ChoiceColumn::Saving), "0");
        // The chart's own bar is the page's number too.
        const calc::LinePage page =
            c.page == std::string("sTabSheet1") ? calc::LinePage::Trunk : calc::LinePage::Branch;
        // The chart must hold the very value the model computes for the selected line: the
        // comparison is exact, with no rounding.
        const auto losses = form_->Network()->Losses(form_->Network()->Selected(page));
        ASSERT_TRUE(losses);
        // Chart().own is the index of the highlighted bar and must equal the bold table row.
        EXPECT_EQ(dialog->Chart().own, own);
        EXPECT_EQ(dialog->Chart().losses[own], *losses);
        EXPECT_EQ(text("CrossSectionLineName"),
                  page == calc::LinePage::Trunk ? "Магистраль 1" : "Отводы 1");
    }
}

TEST_F(CrossSectionTest, FollowsTheLineThePageShowsAndTheTariff) {
    open("TrunkCrossSectionButton");
    // Captured before the second line exists, to prove below that the row changes with the line.
    const std::string first = cell(2, ChoiceColumn::Losses); // 35 mm²
    // Adding a trunk line selects it on the page, and the open dialog switches to it, as its name
    // label shows.
    click("TrunkLineAdd");
    type("sSpinEdit6", "680"); // twice the length: twice the losses
    QCoreApplication::processEvents();
    EXPECT_EQ(text("CrossSectionLineName"), "Магистраль 2");
    EXPECT_EQ(cell(2, ChoiceColumn::Losses), text("sLabel16"));
    EXPECT_NE(cell(2, ChoiceColumn::Losses), first);

    // The cost of the losses follows the tariff of the balance page.
    const double kWh = *form_->Network()->Losses(form_->Network()->Selected(calc::LinePage::Trunk));
    type("Tariff", "4");
    // The cost is kWh times the tariff rounded to two decimals in the program's number format, so
    // the expected text is built with the same FormatRounded call.
    EXPECT_EQ(cell(2, ChoiceColumn::Cost),
              calc::FormatRounded(static_cast<long double>(kWh) * 4, 2, ProgramNumberFormat()));
    // Equal sizes mean the rouble axis carries one tick for each kWh tick.
    EXPECT_EQ(form_->NetworkView()->CrossSection()->Chart().costTicks.size(),
              form_->NetworkView()->CrossSection()->Chart().lossTicks.size());
}

// A temperature of 201 stops the line's calculation; the page then shows "-" in place of its
// losses.
TEST_F(CrossSectionTest, AStoppedCalculationShowsNoNumbersAndComesBack) {
    auto* dialog = open("TrunkCrossSectionButton");
    type("sSpinEdit5", "201"); // the temperature is out of range
    ASSERT_EQ(text("sLabel39"), "-");
    // Each of the 9 rows shows "-" for losses; payback keeps its empty cells in the first three
    // rows and shows "-" from the fourth on.
    EXPECT_EQ(column(ChoiceColumn::Losses), "- | - | - | - | - | - | - | - | -");
    EXPECT_EQ(column(ChoiceColumn::Payback), " |  |  | - | - | - | - | - | -");
    // The chart holds NaN for each bar, not zero.
    for (const double kWh : dialog->Chart().losses)
        EXPECT_TRUE(std::isnan(kWh));
    EXPECT_EQ(dialog->Chart().title.toStdString(),
              "Магистраль 1: расчёт остановлен, проверьте исходные данные линии");
    // Typing a valid temperature again restores both the figures and the normal chart title.
    type("sSpinEdit5", "30");
    EXPECT_EQ(cell(2, ChoiceColumn::Losses), text("sLabel16"));
    EXPECT_EQ(dialog->Chart().title.toStdString(),
              "Магистраль 1: потери за 365 сут. при разных сечениях");
}

TEST_F(CrossSectionTest, PaybackOfTheCostOfRewiring) {
    open("TrunkCrossSectionButton");
    // No cost given: no payback.
    EXPECT_EQ(column(ChoiceColumn::Payback), " |  |  | - | - | - | - | - | -");
    type("RewiringCost", "100000");
    const auto& choice = form_->NetworkView()->CrossSection()->Choice();
    // From row 3 on, payback in years is the rewiring cost over the yearly saving; a saving of
    // 20000 per year, for example, gives 100000 / 20000 = 5, shown with one decimal.
    for (std::size_t i = 3; i < choice.points.size(); ++i) {
        const double years = 100000 / choice.points[i].savingPerYear;
        EXPECT_EQ(cell(static_cast<int>(i), ChoiceColumn::Payback),
                  calc::FormatRounded(years, 1, ProgramNumberFormat()));
    }
    // At a tariff of 0 a thicker wire saves nothing.
    type("Tariff", "0");
    // With tariff 0 each yearly saving is 0, and the payback cells show the never-pays-back text
    // instead of a division result.
    EXPECT_EQ(column(ChoiceColumn::SavingPerYear), "0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0");
    EXPECT_EQ(column(ChoiceColumn::Payback),
              " |  |  | не окупится | не окупится | не окупится | не окупится | не окупится | "
              "не окупится");
    // No rouble axis without a tariff.
    EXPECT_TRUE(form_->NetworkView()->CrossSection()->Chart().costAxis.isEmpty());
}

// The cost belongs to the selected line, not to the dialog: a new line starts at 0 and switching
// back restores the first line's value.
TEST_F(CrossSectionTest, CostOfRewiringIsKeptWithEachLineAndBetweenRuns) {
    open("TrunkCrossSectionButton");
    type("RewiringCost", "150000");
    click("TrunkLineAdd");
    EXPECT_EQ(get<TsDecimalSpinEdit>("RewiringCost")->Value(), 0);
    type("RewiringCost", "80000,5");
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice, so
    // the test emits it to make the page switch lines as a user's pick would.
    get<QComboBox>("TrunkLineName")->setCurrentIndex(0);
    emit get<QComboBox>("TrunkLineName")->activated(0);
    EXPECT_EQ(get<TsDecimalSpinEdit>("RewiringCost")->Value(), 150000);

    // Closing writes the settings; after the restart the window reads them back, so the values
    // below have passed through the file.
    form_->close();
    Start();
    const auto& lines = form_->Network()->Lines();
    // Three lines: the first-start trunk line and branch line, then the added trunk line at index
    // 2.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rewiringCost, 150000);
    // 80000,5 typed with a decimal comma is stored as 80000.5.
    EXPECT_EQ(lines[2].rewiringCost, 80000.5);
    open("TrunkCrossSectionButton");
    // A whole value is shown without decimals.
    EXPECT_EQ(get<TsDecimalSpinEdit>("RewiringCost")->Text(), "150000");
}

// The branch line present from the first start, with no edit besides the cost, must still have
// that cost written.
TEST_F(CrossSectionTest, ACostOnTheFirstStartNetworkIsSavedToo) {
    open("BranchCrossSectionButton");
    type("RewiringCost", "42000");
    form_->close();
    // The ini file is read as raw bytes and searched for the key=value text.
    QFile file(dir_.filePath("бримсота.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("RewiringCost=42000"));
    file.close();
    Start();
    // Index 1 is that first-start branch line.
    EXPECT_EQ(form_->Network()->Lines()[1].rewiringCost, 42000);
}

TEST_F(CrossSectionTest, ChartIsCopiedAsAPicture) {
    auto* dialog = open("TrunkCrossSectionButton");
    // Clearing first means an image left on the clipboard by anything earlier cannot satisfy the
    // check.
    QApplication::clipboard()->clear();
    click("CopyCrossSectionChart");
    const QImage image = QApplication::clipboard()->image();
    ASSERT_FALSE(image.isNull());
    // The picture is rendered at twice the widget's size in each direction.
    EXPECT_EQ(image.size(), get<QWidget>("CrossSectionChart")->size() * 2);
    // The line's own bar is in the highlight colour of the window.
    const QRgb own = get<QWidget>("CrossSectionChart")->palette().color(QPalette::Highlight).rgb();
    // Counts pixels exactly in the highlight colour; more than 100 shows the own bar was painted
    // with it, not merely touched by a stray pixel.
    int ownPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ownPixels += image.pixel(x, y) == own;
    EXPECT_GT(ownPixels, 100);
    dialog->close();
}

TEST_F(CrossSectionTest, ChartTakesTheColoursOfAStyleChosenWhileItIsOpen) {
    open("TrunkCrossSectionButton");
    // BRIMSOTA_LANG_DIR is a string literal joined at compile time with "/../Styles", the styles
    // folder beside the language folder.
    form_->sSkinManager1->setSkinDirectory(QStringLiteral(BRIMSOTA_LANG_DIR "/../Styles"));
    form_->sSkinManager1->setSkinName(QString::fromUtf8("Тёмный"));
    QCoreApplication::processEvents();
    auto* chart = get<QWidget>("CrossSectionChart");
    const QColor background = chart->palette().color(QPalette::Window);
    // The dark style must really give a dark window colour, or the pixel check below could pass
    // with the default colours.
    ASSERT_LT(background.lightness(), 80);
    const QImage shown = chart->grab().toImage();
    // The pixel at (2, 2), near the corner, shows the chart fills its background with the new
    // window colour.
    EXPECT_EQ(shown.pixelColor(2, 2).rgb(), background.rgb());
}

TEST_F(CrossSectionTest, ChartPaintsIntoAnyPainterForTheReport) {
    const calc::NetworkLine& trunk = form_->Network()->Lines()[0];
    QImage image(640, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // Paints into a plain QImage, not a widget, so the chart can go to any painter; the call
        // returns true when it drew a chart.
        ASSERT_TRUE(
            PaintCrossSectionChart(painter, QRectF(0, 0, 640, 400), trunk, 5.0, form_->font()));
    }
    // On paper the highlight comes from PaperPalette, not from the window's palette.
    const QRgb own = PaperPalette().color(QPalette::Highlight).rgb();
    int ownPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ownPixels += image.pixel(x, y) == own;
    EXPECT_GT(ownPixels, 100);

    // A line typed in by hand has no wire.
    calc::NetworkLine manual{9, "Трансформатор", calc::LineKind::Manual, {}, {}, 100};
    // The first painter ended with its block; a QImage takes only one active painter at a time.
    QPainter painter(&image);
    // A manual line has no wire data, so nothing is drawn and the call returns false.
    EXPECT_FALSE(
        PaintCrossSectionChart(painter, QRectF(0, 0, 640, 400), manual, 5.0, form_->font()));
}

// The text pdftotext reads out of a PDF.
QString PdfText(const QString& path) {
    // Runs pdftotext in layout mode with output to standard output ("-") and returns what it
    // printed; a run longer than 60 seconds fails the case.
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(60000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Writes the bytes to path, replacing any earlier content, then reads the text back out of that
// file.
QString PdfText(const QByteArray& pdf, const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(pdf);
    file.close();
    return PdfText(path);
}

TEST_F(CrossSectionTest, ChartGoesIntoAPdfAsTextAndVectors) {
    const QString path = dir_.filePath("chart.pdf");
    {
        // The writer and painter live in an inner block so the PDF is finished and closed before
        // pdftotext reads it.
        QPdfWriter pdf(path);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&pdf);
        // The chart takes the page's full width in device units and 0.6 of that in height.
        const double width = pdf.width();
        ASSERT_TRUE(PaintCrossSectionChart(painter, QRectF(0, 0, width, width * 0.6),
                                           form_->Network()->Lines()[0], 5.0, form_->font()));
    }
    // Finding the title, axis names and numbers as text proves they were written as text, not as
    // an image.
    const QString text = PdfText(path);
    for (const char* expected :
         {"Магистраль 1: потери за 365 сут. при разных сечениях", "Сечение провода, мм²",
          "Потери, кВт·ч", "Стоимость потерь, руб.", "Провод линии, 35 мм²", "185", "1250", "6250"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                << text.toStdString();
}

// The heading must be absent until SetCrossSections(true), then appear once per line section.
TEST_F(CrossSectionTest, ReportComparesCrossSectionsInEveryLineSectionWhenAskedFor) {
    open("TrunkCrossSectionButton");
    type("RewiringCost", "100000");
    const NetworkModel& network = *form_->Network();
    LossReport report(network.Lines(), network.Balance(), ProgramNumberFormat());
    const QString heading = QStringLiteral("Потери при других сечениях провода");
    EXPECT_FALSE(PdfText(report.Pdf(), dir_.filePath("plain.pdf")).contains(heading));

    report.SetCrossSections(true);
    const QString text = PdfText(report.Pdf(), dir_.filePath("sections.pdf"));
    // At first start there are two lines, so two headings.
    EXPECT_EQ(text.count(heading), 2); // the trunk line and the branches
    for (const calc::NetworkLine& line : network.Lines()) {
        SCOPED_TRACE(line.name);
        // Recomputes each line's comparison with the balance tariff, then requires each row's
        // texts in the five number columns to appear in the PDF.
        const auto choice =
            calc::ChooseCrossSection(line, network.Balance().tariff, ProgramNumberFormat());
        ASSERT_FALSE(choice.points.empty());
        for (std::size_t i = 0; i < choice.points.size(); ++i) {
            const calc::ChoiceRow row = calc::ChoiceRowTexts(choice, i, ProgramNumberFormat());
            for (const ChoiceColumn c :
                 {ChoiceColumn::Losses, ChoiceColumn::Percent, ChoiceColumn::Cost,
                  ChoiceColumn::SavingPerYear, ChoiceColumn::Payback})
                EXPECT_TRUE(text.contains(QString::fromStdString(row[static_cast<int>(c)])))
                    << i << ": " << row[static_cast<int>(c)];
        }
        // The chart's title, as text of the PDF.
        EXPECT_TRUE(text.contains(
            QString::fromStdString(line.name + ": потери за 365 сут. при разных сечениях")));
    }
    // The rewiring cost typed into the dialog earlier reaches the report through the line data.
    EXPECT_TRUE(text.contains(QStringLiteral("Стоимость замены провода")));
    EXPECT_TRUE(text.contains(QStringLiteral("100000")));
}

TEST_F(CrossSectionTest, ReportPreviewAsksWhetherToCompareCrossSections) {
    ReportPreview preview(
        LossReport(form_->Network()->Lines(), form_->Network()->Balance(), ProgramNumberFormat()),
        dir_.filePath("report.pdf"));
    // The option is looked up by object name.
    auto* option = preview.findChild<QCheckBox*>("ReportCrossSectionsOption");
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->text(), "Подбор сечения провода в разделах линий");
    // The option starts off, and one click turns the report's flag on.
    EXPECT_FALSE(preview.Report().CrossSections());
    option->click();
    EXPECT_TRUE(preview.Report().CrossSections());
}

// The files of the source tree, as the language-file test reads them.
const QDir kLanguageDir(QStringLiteral(BRIMSOTA_LANG_DIR));

// Takes the file name without ".lng" and reads it from the source tree; a missing file fails the
// case but still parses whatever was read, possibly nothing.
lang::LanguageFile ReadLanguage(const char* base) {
    QFile file(kLanguageDir.filePath(QString::fromUtf8(base) + ".lng"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << base;
    const QByteArray bytes = file.readAll();
    return lang::ReadLanguageFile(std::string_view(bytes.constData(), bytes.size()));
}

TEST_F(CrossSectionTest, LanguageFilesHoldEveryTextOfTheWindowAndEnglishTranslatesIt) {
    auto* dialog = open("TrunkCrossSectionButton");
    std::set<std::string> keys;
    // Each translatable text is keyed as "control.property".
    for (const auto& t : lang::TranslatableTexts(dialog))
        keys.insert(t.control + '.' + t.property);
    // At least 9 keys makes sure the dialog's texts were found at all before the sets are
    // compared.
    ASSERT_GE(keys.size(), 9u);
    for (const char* base : {"Бримсота.ru", "Бримсота.en"}) {
        SCOPED_TRACE(base);
        const auto file = ReadLanguage(base);
        const auto section = file.windows.find("CrossSectionDialog");
        ASSERT_NE(section, file.windows.end());
        std::set<std::string> entries;
        for (const auto& t : section->second)
            entries.insert(t.control + '.' + t.property);
        // Set equality means each language file has every key and no key the dialog lacks.
        EXPECT_EQ(entries, keys);
    }

    // Loading the English file updates the already open dialog, the main window's button, the
    // table header and the chart axis; the cell typed after the switch shows that texts computed
    // later follow the language too.
    Localizer::Instance().SetAutoTranslate(true);
    Localizer::Instance().LoadLanguage(kLanguageDir.filePath("Бримсота.en"));
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->windowTitle(), "Choosing the wire cross-section");
    EXPECT_EQ(get<QPushButton>("TrunkCrossSectionButton")->text(), "Choose cross-section…");
    EXPECT_EQ(table()->horizontalHeaderItem(7)->text(), "Payback,\nyears");
    EXPECT_EQ(dialog->Chart().crossSectionAxis, "Wire cross-section, mm²");
    type("Tariff", "0");
    EXPECT_EQ(cell(3, ChoiceColumn::Payback), "never pays back");

    // Loading the Russian file back brings the title and the computed payback text back to
    // Russian.
    Localizer::Instance().LoadLanguage(kLanguageDir.filePath("Бримсота.ru"));
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->windowTitle(), "Подбор сечения провода");
    EXPECT_EQ(cell(3, ChoiceColumn::Payback), "не окупится");
}

} // namespace
