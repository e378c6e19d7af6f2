/*
 * Runs the report without a window. ReportRequested finds --report on the command line and takes
 * the paths after it. PrepareReportApplication picks the offscreen platform and quiets Qt's notes;
 * it must run before the application is made. RunReport loads the settings file and applies its
 * language, so every message that follows is already translated. It then reads the network from
 * the settings or from a network file and saves the PDF. Each failure becomes one prefixed line on
 * `errors`, and the return value is the exit code.
 */
#include "report/ReportCommand.h"

#include "language/ApplyLanguage.h"
#include "report/LossReport.h"
#include "resources/ResourceStrings.h"
#include "settings/IniDocument.h"
#include "settings/KeyTable.h"
#include "settings/NetworkFile.h"
#include "settings/SettingsLocation.h"
#include "ui/ProgramNumberFormat.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

// The entry the material boxes fall back to (settings::kMaterialFallbackIndex).
constexpr const char* kFallbackMaterial = "Алюминий, плохой провод (0,0295)";

// From UTF-16: a narrow name would go through the ANSI code page on Windows.
std::filesystem::path Path(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

// A missing key reads as kLocaleAutomatic. Any number other than the Russian or English constant
// also selects Automatic.
void ApplySettingsLanguage(const ini::Document& doc) {
    const std::int64_t locale = doc.ReadInteger("APP", "Locale", settings::kLocaleAutomatic);
    ApplyLanguage(locale == settings::kLocaleRussian   ? LanguageChoice::Russian
                  : locale == settings::kLocaleEnglish ? LanguageChoice::English
                                                       : LanguageChoice::Automatic);
}

// Each error line starts with the program name, so a script that reads standard error can tell
// where the line came from.
void Fail(std::ostream& errors, const std::string& line) {
    errors << "brimsota: " << line << '\n';
}

} // namespace

// Only the first --report counts, and arguments before it are ignored. For example, {prog,
// --report, a.brimnet, b.pdf} gives i=1 and paths=2, so network is a.brimnet and output is b.pdf.
// No path, or three or more, leaves both paths empty and wellFormed false.
std::optional<ReportRequest> ReportRequested(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--report") != 0)
            continue;
        ReportRequest request;
        const int paths = argc - i - 1;
        request.wellFormed = paths == 1 || paths == 2;
        if (paths == 2)
            request.network = QString::fromLocal8Bit(argv[i + 1]);
        if (request.wellFormed)
            request.output = QString::fromLocal8Bit(argv[argc - 1]);
        return request;
    }
    return std::nullopt;
}

void PrepareReportApplication() {
    // A platform already set in the environment is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error carries the one line of an error: Qt's own notes on the
    // environment (no runtime folder, no session) stay out of it.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        // Debug, info and warning messages are dropped.
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    });
}

int RunReport(const ReportRequest& request, const QString& applicationDirectory,
              std::ostream& errors) {
    const std::string& separator = ProgramNumberFormat().decimalSeparator;
    const ini::Document config =
        ini::Document::Load(Path(settings::SettingsFilePath(applicationDirectory)));
    ApplySettingsLanguage(config);
    // This check comes after the language is applied, so the usage line is in the settings file's
    // language.
    if (!request.wellFormed) {
        Fail(errors, res::Get(res::Str::ReportUsage));
        return 2;
    }

    settings::LineDefaults defaults;
    // Both line kinds get the same fallback material text. Nothing else in this mode supplies one.
    defaults.trunk.resistivityText = kFallbackMaterial;
    defaults.branch.resistivityText = kFallbackMaterial;
    settings::StoredNetwork network;
    // With no network path, the lines come from the page sections of the settings file already
    // loaded, read with the same separator.
    if (request.network.isEmpty()) {
        network = settings::SettingsNetwork(
            config, separator, settings::ReadPageSections(config, separator, defaults), defaults);
    } else {
        const std::filesystem::path file = Path(request.network);
        settings::NetworkFileContents read = settings::ReadNetworkFile(file, separator, defaults);
        // A read problem returns before any output file is touched.
        if (read.problem != settings::FileProblem::None) {
            Fail(errors, res::Get(res::Str::NetworkOpenFailed,
                                  {settings::PathText(file), ProblemText(read.problem, file)}));
            return 1;
        }
        network = std::move(read.network);
    }

    const std::filesystem::path output = Path(request.output);
    // A temporary report computes its content from the network data. SavePdf reports an
    // unpaintable report as a failed write, so a failure here never leaves an empty PDF.
    const settings::FileProblem problem =
        LossReport(network.lines, network.balance, ProgramNumberFormat()).SavePdf(output);
    if (problem != settings::FileProblem::None) {
        Fail(errors, res::Get(res::Str::ReportSaveFailed,
                              {settings::PathText(output), ProblemText(problem, output)}));
        return 1;
    }
    return 0;
}
