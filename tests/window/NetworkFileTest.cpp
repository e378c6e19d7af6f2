// The network file, the CSV export and the report, driven through the
// window's buttons, and the report command of the executable; PDFs are read
// back with pdftotext and pdfinfo.

#include "settings/NetworkFile.h"
#include "WindowTestFixture.h"
#include "calc/ReportContent.h"
#include "language/Localizer.h"
#include "report/LossReport.h"
#include "report/ReportPreview.h"
#include "resources/ResourceStrings.h"
#include "settings/SettingsMessage.h"
#include "ui/FileChoice.h"
#include "ui/NetworkFileCommands.h"
#include "ui/NetworkModel.h"
#include "ui/NetworkPages.h"
#include "ui/TsSpinEdit.h"
#include "ui/Unit1.h"
#include "ui/UserQuestion.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Waits up to 60 seconds and returns only what the program wrote to standard output; its errors
// are dropped, and a timeout is recorded as a failure while whatever output was read is still
// returned.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The output name "-" makes pdftotext write the text to standard output, where Run collects it.
QString PdfText(const QString& pdf) {
    return Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
}

// "Pages: 5" and "Page size: 595 x 842 pts (A4)" of pdfinfo.
int PdfPages(const QString& pdf, bool* a4) {
    // The A4 flag comes from the size line, and the count from the "Pages:" line: "Pages: 5" gives
    // " 5" after the six-character prefix, which trims to 5.
    const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
    *a4 = info.contains(QStringLiteral("(A4)"));
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    // No "Pages:" line, for example when pdfinfo could not read the file, counts as no pages.
    return 0;
}

// Every figure of the balance and of every line the report says must be in
// the PDF's text, with the page numbers.
void ExpectEveryFigure(const calc::NetworkReport& content, const QString& text, int pages) {
    // Text that pdftotext broke over lines is joined with spaces, so a value of several words
    // still matches when it wrapped at a space.
    QString flat = text;
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const auto has = [&](const std::string& value) {
        // An empty value is skipped: it is contained in any text and would check nothing.
        if (!value.empty()) {
            EXPECT_TRUE(flat.contains(QString::fromStdString(value))) << value;
        }
    };
    for (const auto& row : content.balance.inputs)
        has(row.value);
    for (const auto& row : content.balance.results) {
        has(row.kwh);
        has(row.percent);
        has(row.roubles);
    }
    for (const auto& row : content.balance.lines) {
        has(row.name);
        has(row.kwh);
        has(row.percent);
    }
    for (const auto& line : content.lines)
        for (const auto& group : line.groups)
            for (const auto& row : group.rows)
                if (row.value.size() < 20) // long material texts may wrap in their cell
                    has(row.value);
    // The page footer of the first and of the last page, built from the same resource string as
    // the report's: with 3 pages the texts for (1, 3) and (3, 3) must both be found.
    has(res::Get(res::Str::ReportPage, {"1", std::to_string(pages)}));
    has(res::Get(res::Str::ReportPage, {std::to_string(pages), std::to_string(pages)}));
}

std::vector<calc::NetworkLine> ThirtyLines() {
    std::vector<calc::NetworkLine> lines;
    for (int i = 1; i <= 30; ++i) {
        calc::NetworkLine line;
        line.id = i;
        line.kind = i % 3 == 0   ? calc::LineKind::Trunk
                    : i % 3 == 1 ? calc::LineKind::Branches
                                 : calc::LineKind::Lighting;
        line.name = "Улица " + std::to_string(i);
        line.trunk.resistivityText = "Алюминий, провод (0,0287)";
        line.trunk.length = 100 + 10 * i;
        line.branch.resistivityText = "Медь, провод (0,0178)";
        line.branch.amount = i;
        lines.push_back(line);
    }
    return lines;
}

// Replaces the question, message, file-choice and report-preview hooks before the window starts,
// so the tests answer questions, pick files and receive reports without dialogs; the earlier hooks
// are kept and put back in TearDown.
class NetworkFileTest : public WindowTestFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WindowTestFixture::SetUp());
        // Each question is recorded and answered with answer_, which a test sets before the click
        // that asks.
        previousQuestion_ = SetQuestionHook([this](QWidget*, const QString& text) {
            questions_ << text;
            return answer_;
        });
        // Messages are collected instead of shown, so a test can check their count and exact text.
        previousMessage_ =
            settings::SetMessageHook([this](const QString& text) { messages_ << text; });
        // Each file request is recorded and answered with chosen_, which click sets before
        // pressing the button.
        previousChoice_ = SetFileChoiceHook([this](QWidget*, const FileChoiceRequest& request) {
            requests_.push_back(request);
            return chosen_;
        });
        // The report is kept as PDF bytes and as its content rather than previewed, so the tests
        // can read both.
        previousPreview_ =
            SetReportPreviewHook([this](QWidget*, const LossReport& report, const QString&) {
                pdf_ = report.Pdf();
                content_ = report.Content();
            });
        // Started after the hooks are in place, so the window uses them from its first action.
        Start();
    }
    void TearDown() override {
        // The window goes first, while this test's hooks are still installed; only then are the
        // earlier hooks put back.
        form_.reset();
        SetQuestionHook(previousQuestion_);
        settings::SetMessageHook(previousMessage_);
        SetFileChoiceHook(previousChoice_);
        SetReportPreviewHook(previousPreview_);
        WindowTestFixture::TearDown();
    }
    // The file answer must be set before the click, because the hook answers during it; processing
    // events afterwards lets the window's queued updates, such as the title, happen before the
    // test checks.
    void click(const char* button, const QString& chosen = {}) {
        chosen_ = chosen;
        QTest::mouseClick(get<QPushButton>(button), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    QString path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }
    NetworkModel& model() { return *form_->Network(); }
    NetworkFileCommands& files() { return *form_->NetworkView()->Files(); }
    QString title() { return form_->windowTitle(); }
    // Name and kWh of every row, including the total row; the kind column is left out here.
    std::vector<std::string> rows() {
        auto* table = get<QTableWidget>("NetworkLines");
        std::vector<std::string> out;
        for (int r = 0; r < table->rowCount(); ++r)
            out.push_back(table->item(r, 0)->text().toStdString() + " | " +
                          table->item(r, 2)->text().toStdString());
        return out;
    }

    QuestionHook previousQuestion_;
    settings::MessageHook previousMessage_;
    FileChoiceHook previousChoice_;
    ReportPreviewHook previousPreview_;
    QStringList questions_;
    QStringList messages_;
    std::vector<FileChoiceRequest> requests_;
    QString chosen_;
    // True, so a question a test did not plan for is answered yes.
    bool answer_ = true;
    QByteArray pdf_;
    calc::NetworkReport content_;
};

TEST_F(NetworkFileTest, SaveOpenAndTheTitleFollowTheFile) {
    // The title while no network file is open; with a file, the file name and " - " come before
    // it.
    const QString plainTitle = title();
    model().AddLine({0, "Линия 1", calc::LineKind::Manual, {}, {}, 321});
    model().RenameLine(1, "Магистраль «Садовая»");

    click("SaveNetworkButton", path("год 2024")); // the extension is added
    // One click asks for one file, and for saving.
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_EQ(requests_[0].kind, FileChoiceRequest::Save);
    EXPECT_TRUE(QFile::exists(path("год 2024.brimnet")));
    EXPECT_EQ(title(), "год 2024.brimnet - " + plainTitle);
    // The rows as saved, the added line among them.
    const auto saved = rows();

    // Choosing another line to show is no change; typing is.
    model().Select(calc::LinePage::Trunk, 1);
    form_->NetworkView()->AddLine(calc::LinePage::Trunk);
    QCoreApplication::processEvents();
    // After the change, a star follows the file name.
    EXPECT_EQ(title(), "год 2024.brimnet* - " + plainTitle);

    // Opening asks before the changes go, and a "no" keeps them.
    answer_ = false;
    click("OpenNetworkButton", path("год 2024.brimnet"));
    EXPECT_EQ(questions_.size(), 1);
    // The line added after the save is still there.
    EXPECT_EQ(rows().size(), saved.size() + 1);
    answer_ = true;
    // With a yes the file replaces the network, so the rows are the saved ones again and the star
    // goes.
    click("OpenNetworkButton", path("год 2024.brimnet"));
    EXPECT_EQ(rows(), saved);
    EXPECT_EQ(title(), "год 2024.brimnet - " + plainTitle);
    // The renamed line's name, guillemets included, comes back from the file.
    EXPECT_EQ(get<QComboBox>("TrunkLineName")->currentText(), "Магистраль «Садовая»");

    // A cost of re-wiring is kept in the file, so it is a change as well.
    model().SetRewiringCost(model().Selected(calc::LinePage::Trunk), 90000);
    // Lets the title follow the change before it is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(title(), "год 2024.brimnet* - " + plainTitle);

    // The settings file remembers the file and that the network changed since.
    get<TsSpinEdit>("CommonMeter")->setValue(60000);
    QCoreApplication::processEvents();
    form_->close();
    // A new window, built from the settings file the closed one left.
    Start();
    EXPECT_EQ(title(), "год 2024.brimnet* - " + plainTitle);
    EXPECT_EQ(get<TsSpinEdit>("CommonMeter")->Value(), 60000);
    // No message came at any step of the test.
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("\n").toStdString();
}

TEST_F(NetworkFileTest, AFileThatIsNoNetworkChangesNothingAndSaysWhy) {
    // A file with the network's extension whose text holds no line.
    QFile text(path("протокол.brimnet"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Протокол общего собрания\n");
    text.close();
    // A folder named like a network file.
    QDir(dir_.path()).mkdir(QStringLiteral("папка.brimnet"));
    model().RenameLine(1, "Своя магистраль");
    const auto before = rows();
    const QString titleBefore = title();

    // Each name is paired with the reason the message must give for it.
    const std::pair<const char*, const char*> cases[] = {
        {"протокол.brimnet", "это не файл сети: в нём нет ни одной линии"},
        {"нет такого.brimnet", "такого файла нет"},
        {"папка.brimnet", "это папка, а не файл"},
    };
    for (const auto& [name, reason] : cases) {
        messages_.clear();
        click("OpenNetworkButton", path(name));
        ASSERT_EQ(messages_.size(), 1) << name;
        // The message puts the full path in guillemets, then the reason, in a fixed sentence.
        EXPECT_EQ(messages_[0], QStringLiteral("Не могу открыть файл сети «%1»: %2.")
                                    .arg(path(name), QString::fromUtf8(reason)));
        EXPECT_EQ(rows(), before);
        EXPECT_EQ(title(), titleBefore);
    }
    EXPECT_TRUE(questions_.isEmpty()); // nothing was going to be replaced

    // A save that cannot be done says so too, and the network stays unsaved.
    messages_.clear();
    // The folder does not exist, so the file cannot be written.
    click("SaveNetworkButton", path("нет папки/сеть.brimnet"));
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].startsWith("Не могу сохранить сеть в файл"))
        << messages_[0].toStdString();
    // The title names no file: the failed save did not set one.
    EXPECT_EQ(title(), titleBefore);
}

TEST_F(NetworkFileTest, CsvOfTheDefaultNetworkHasItsRowsAsColumns) {
    // The ".csv" extension is added to the chosen name.
    click("ExportCsvButton", path("линии"));
    QFile csv(path("линии.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    // The file must begin with the three bytes checked here; they are dropped before the text is
    // split.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList records = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(records.size(), 5); // headings, two lines, total, and the end after the last CR LF
    EXPECT_TRUE(records[1].startsWith("Магистраль 1;Трёхфазная магистральная линия;"));
    // Figures are written with a decimal comma and separated by semicolons.
    EXPECT_TRUE(records[1].endsWith(";562,305;1,1;1,04")) << records[1].toStdString();
    EXPECT_TRUE(records[3].startsWith("Итого;")) << records[3].toStdString();
    EXPECT_TRUE(records[3].endsWith(";1772,124;;3,28")) << records[3].toStdString();
    // Each record has as many separators as the heading row, so every value stays under its
    // heading; the empty record after the last CR LF is left out.
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(records[i].count(';'), records[0].count(';'));
}

TEST_F(NetworkFileTest, ReportButtonsShowTheReportOfTheWholeNetwork) {
    for (const char* button : {"ReportButton", "TrunkReportButton", "BranchReportButton"}) {
        // Cleared first, so a button that shows no report fails here instead of passing on the
        // previous button's PDF.
        pdf_.clear();
        click(button);
        ASSERT_FALSE(pdf_.isEmpty()) << button;
        EXPECT_EQ(content_.lines.size(), 2u);
    }
    // Written to disk so pdfinfo and pdftotext can read it.
    QFile out(path("report.pdf"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(pdf_);
    out.close();
    bool a4 = false;
    const int pages = PdfPages(path("report.pdf"), &a4);
    EXPECT_TRUE(a4);
    // The two lines of the default network together with the balance fill at least three pages.
    EXPECT_GE(pages, 3);
    const QString text = PdfText(path("report.pdf"));
    EXPECT_TRUE(text.contains("Расчёт технических потерь электроэнергии"));
    ExpectEveryFigure(content_, text, pages);
}

// The report of a network, as a PDF file, in one language.
class ReportPdfTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // The language file named by the test's parameter, from the language folder the build
        // gives.
        Localizer::Instance().LoadLanguage(QString::fromUtf8(BRIMSOTA_LANG_DIR "/") +
                                           QString::fromUtf8(GetParam()));
    }
    void TearDown() override {
        // Puts the Russian texts back, from the lang folder two levels above this source file.
        Localizer::Instance().LoadLanguage(QFileInfo(QString::fromUtf8(__FILE__))
                                               .absoluteDir()
                                               .filePath("../../lang/Бримсота.ru"));
    }
    QTemporaryDir dir_;
};

// Runs each test of the suite once per language file.
INSTANTIATE_TEST_SUITE_P(Report, ReportPdfTest, testing::Values("Бримсота.ru", "Бримсота.en"));

TEST_P(ReportPdfTest, ThirtyLinesFlowOverNumberedA4PagesWithEveryFigure) {
    calc::NumberFormat fmt;
    // A decimal comma, so figures are written as "562,305".
    fmt.decimalSeparator = ",";
    calc::BalanceInputs balance;
    balance.communityName = "СНТ «Ромашка»";
    // A fixed date, so its text can be checked as 17.05.2025.
    const LossReport report(ThirtyLines(), balance, fmt, QDate(2025, 5, 17));
    const QString file = dir_.filePath("report.pdf");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(report.Pdf());
    out.close();

    bool a4 = false;
    const int pages = PdfPages(file, &a4);
    EXPECT_TRUE(a4);
    EXPECT_GE(pages, 15); // a trunk line's section with its trace takes most of a page
    const QString text = PdfText(file);
    EXPECT_TRUE(text.contains(QString::fromStdString(res::Get(res::Str::ReportTitle))));
    EXPECT_TRUE(text.contains("17.05.2025"));
    EXPECT_TRUE(text.contains("СНТ «Ромашка»"));
    ExpectEveryFigure(report.Content(), text, pages);
    // A section is not split where it fits on a page: each trace (a trunk
    // line's and the balance's) ends on the page it begins on.
    const auto count = [](const QString& page, res::Str id) {
        return page.count(QString::fromStdString(res::Get(id)));
    };
    // pdftotext ends each page with a form feed, so this splits the text into pages; the empty
    // piece after the last one has no trace and passes as 0 = 0.
    for (const QString& page : text.split(QLatin1Char('\f')))
        EXPECT_EQ(count(page, res::Str::TraceBegin) + count(page, res::Str::BalanceTraceBegin),
                  count(page, res::Str::TraceEnd));
}

// The executable with its language files, copied into a folder of the
// test's, so the settings file it reads is the test's.
class ReportCommandTest : public ::testing::Test {
protected:
    // The executable and every language file beside it are copied into the temporary folder.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        program_ = dir_.filePath("brimsota");
        ASSERT_TRUE(QFile::copy(QStringLiteral(BRIMSOTA_EXECUTABLE), program_));
        const QDir build = QFileInfo(QStringLiteral(BRIMSOTA_EXECUTABLE)).absoluteDir();
        for (const QString& lng : build.entryList({"*.lng"}))
            QFile::copy(build.filePath(lng), dir_.filePath(lng));
    }
    // Runs "--report" with the given arguments in the test's folder, keeps what it wrote to
    // standard error and returns its exit code.
    int Report(const QStringList& arguments) {
        QProcess process;
        process.setWorkingDirectory(dir_.path());
        process.start(program_, QStringList{"--report"} + arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        errors_ = QString::fromUtf8(process.readAllStandardError());
        return process.exitCode();
    }
    // Writes the settings file the program reads from its working directory.
    void Settings(const QByteArray& text) {
        QFile file(dir_.filePath("бримсота.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QTemporaryDir dir_;
    QString program_;
    QString errors_;
};

TEST_F(ReportCommandTest, WritesTheSettingsNetworkOrANetworkFileInTheSettingsLanguage) {
    Settings("[APP]\nLocale=1049\n[BALANCE]\nCommunityName=СНТ «Луч»\n");
    // With only the output named, the report is of the network kept in the settings.
    EXPECT_EQ(Report({dir_.filePath("settings.pdf")}), 0) << errors_.toStdString();
    EXPECT_TRUE(errors_.isEmpty()) << errors_.toStdString();
    QString text = PdfText(dir_.filePath("settings.pdf"));
    EXPECT_TRUE(text.contains("Расчёт технических потерь электроэнергии"));
    EXPECT_TRUE(text.contains("СНТ «Луч»"));
    // Either decimal separator is accepted for the default trunk line's figure.
    EXPECT_TRUE(text.contains("562,305") || text.contains("562.305"));

    settings::StoredNetwork network;
    network.lines = ThirtyLines();
    calc::NumberFormat fmt;
    // A network file of the thirty lines, written with the default number format.
    ASSERT_EQ(settings::WriteNetworkFile(dir_.filePath("сеть.brimnet").toStdString(), network, fmt),
              settings::FileProblem::None);
    Settings("[APP]\nLocale=1033\n");
    // With two arguments, the first is the network file and the second the report.
    EXPECT_EQ(Report({dir_.filePath("сеть.brimnet"), dir_.filePath("сеть.pdf")}), 0)
        << errors_.toStdString();
    text = PdfText(dir_.filePath("сеть.pdf"));
    EXPECT_TRUE(text.contains("Calculation of the technical losses of electric energy"));
    // The last of the thirty lines reaches the report.
    EXPECT_TRUE(text.contains("Улица 30"));
}

TEST_F(ReportCommandTest, AnErrorIsOneLineAndANonZeroExit) {
    Settings("[APP]\nLocale=1049\n");
    const QString missing = dir_.filePath("нет.brimnet");
    // A missing network file gives exit code 1, one line on standard error starting with
    // "brimsota: ", and no report file.
    EXPECT_EQ(Report({missing, dir_.filePath("out.pdf")}), 1);
    EXPECT_EQ(errors_,
              "brimsota: Не могу открыть файл сети «" + missing + "»: такого файла нет.\n");
    EXPECT_FALSE(QFile::exists(dir_.filePath("out.pdf")));

    const QString unwritable = dir_.filePath("нет папки/out.pdf");
    EXPECT_EQ(Report({unwritable}), 1);
    // The message names the folder that is missing, not only the file.
    EXPECT_EQ(errors_, "brimsota: Не могу записать отчёт в файл «" + unwritable + "»: папки «" +
                           dir_.filePath("нет папки") + "» нет.\n");

    // No argument at all is a usage error with exit code 2 and the usage line.
    EXPECT_EQ(Report({}), 2);
    EXPECT_EQ(errors_, "brimsota: Использование: brimsota --report [СЕТЬ.brimnet] ОТЧЁТ.pdf\n");
}

} // namespace
