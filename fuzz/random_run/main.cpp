// The random run: creates the main window offscreen and performs random user
// actions on it, from a seed, checking after every action that no text shows
// a value that is not a number or an exception and that every result follows
// its inputs, and closing and starting the window again every few hundred
// actions to check that every input and the look come back as they were.
//
//   random_run [--seed N] [--actions N] [--separator S] [--source DIR] [--verbose]
//
// A failure prints the seed, the actions that led to it and what went wrong,
// and exits with 1; the same seed and count replay it.
//
// Controls take part by their kind, found anew before every action, and the
// window's calculators by their slot names "Calculation...": a new page's
// fields, lists, check boxes, radio buttons and buttons are driven, and its
// inputs checked after every restart, without a line here. A control that a
// user must not drive goes into kLeftAlone (RandomUser.cpp); a choice the
// program does not remember, into kNotRemembered (WindowChecks.cpp).

#include "RandomUser.h"
#include "WindowChecks.h"

#include "report/LossReport.h"
#include "report/ReportPreview.h"
#include "settings/SettingsMessage.h"
#include "ui/FileChoice.h"
#include "ui/ProgramNumberFormat.h"
#include "ui/Unit1.h"
#include "ui/UserQuestion.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <random>
#include <string>

#ifndef BRIMSOTA_SOURCE_DIR
#define BRIMSOTA_SOURCE_DIR "."
#endif

namespace {

struct Options {
    std::uint64_t seed = 1;
    long actions = 1000;
    QString separator;
    QString source = QStringLiteral(BRIMSOTA_SOURCE_DIR);
    bool verbose = false;
};

[[noreturn]] void Usage() {
    std::fputs("usage: random_run [--seed N] [--actions N] [--separator S] [--source DIR] "
               "[--verbose]\n",
               stderr);
    std::exit(2);
}

Options Parse(const QStringList& args) {
    Options o;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        bool ok = true;
        if (a == "--seed" && hasValue)
            o.seed = args[++i].toULongLong(&ok);
        else if (a == "--actions" && hasValue)
            o.actions = args[++i].toLong(&ok);
        else if (a == "--separator" && hasValue)
            o.separator = args[++i];
        else if (a == "--source" && hasValue)
            o.source = args[++i];
        else if (a == "--verbose")
            o.verbose = true;
        else
            Usage();
        if (!ok || o.actions < 0)
            Usage();
    }
    return o;
}

// The program's folder: the language files and the shipped styles, and the
// settings file the window writes.
bool PrepareFolder(const QString& source, const QString& folder) {
    const QDir from(source);
    const QDir to(folder);
    if (!to.mkpath("Styles"))
        return false;
    for (const QString& name : QDir(from.filePath("lang")).entryList({"*.lng"}, QDir::Files))
        if (!QFile::copy(from.filePath("lang/" + name), to.filePath(name)))
            return false;
    for (const QString& name : QDir(from.filePath("Styles")).entryList({"*.qss"}, QDir::Files))
        if (!QFile::copy(from.filePath("Styles/" + name), to.filePath("Styles/" + name)))
            return false;
    return true;
}

class Run {
public:
    explicit Run(const Options& o) : options_(o), random_(o.seed), user_(random_) {}

    int Go(const QString& folder) {
        folder_ = folder;
        std::string problem;
        settings::SetMessageHook([&problem](const QString& text) {
            problem = "the settings message appeared: " + text.toStdString();
        });
        // A question before work is thrown away gets either answer.
        SetQuestionHook([this](QWidget*, const QString& text) {
            const bool yes = std::bernoulli_distribution(0.5)(random_);
            Log(lastAction_, std::string(yes ? "yes" : "no") + " to \"" + text.toStdString() + '"');
            return yes;
        });
        // A file dialog: cancelled, or a file of the run's own folder.
        SetFileChoiceHook([this](QWidget*, const FileChoiceRequest& request) {
            const QString chosen = ChooseFile(request);
            Log(lastAction_, "file dialog \"" + request.title.toStdString() +
                                 "\": " + (chosen.isEmpty() ? "cancelled" : chosen.toStdString()));
            return chosen;
        });
        // The report's preview closed at once, sometimes after its PDF was made.
        SetReportPreviewHook([this](QWidget*, const LossReport& report, const QString&) {
            const bool pdf = std::bernoulli_distribution(0.3)(random_);
            Log(lastAction_, pdf ? "report made as PDF" : "report preview closed");
            if (pdf && report.Pdf().isEmpty())
                reportProblem_ = "the report made an empty PDF";
        });
        // Any other box would wait for a click that never comes.
        QTimer modalGuard;
        QObject::connect(&modalGuard, &QTimer::timeout, [&problem] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                problem = std::string("a modal window appeared: ") +
                          modal->metaObject()->className() + " \"" +
                          modal->windowTitle().toStdString() + '"';
                modal->close();
            }
        });
        modalGuard.start(100);
        Start();
        long untilRestart = NextRestart();
        for (long n = 1; n <= options_.actions && problem.empty(); ++n) {
            if (--untilRestart == 0) {
                untilRestart = NextRestart();
                Log(n, "close and start again");
                problem = Restart();
            } else {
                if (!Activate())
                    problem = "the window does not become active";
                Log(n, user_.Act(form_.get()));
                QCoreApplication::processEvents();
            }
            if (problem.empty())
                problem = reportProblem_;
            if (problem.empty())
                problem = CheckShownTexts(form_.get());
            if (problem.empty())
                problem = CheckResultsAreCurrent(form_.get());
            if (problem.empty() && QApplication::activeModalWidget())
                problem = "a modal window appeared";
        }
        if (problem.empty()) {
            form_->close();
            form_.reset();
            std::printf("random run: seed %llu, %ld actions, %ld restarts: no fault found\n",
                        static_cast<unsigned long long>(options_.seed), options_.actions,
                        restarts_);
            return 0;
        }
        std::fprintf(stderr, "random run: seed %llu: FAULT after action %ld\nlast actions:\n",
                     static_cast<unsigned long long>(options_.seed), lastAction_);
        for (const std::string& line : recent_)
            std::fprintf(stderr, "  %s\n", line.c_str());
        std::fprintf(stderr, "%s\nreplay: random_run --seed %llu --actions %ld%s%s\n",
                     problem.c_str(), static_cast<unsigned long long>(options_.seed), lastAction_,
                     options_.separator.isEmpty() ? "" : " --separator ",
                     options_.separator.toStdString().c_str());
        return 1;
    }

private:
    // Half the time the user cancels; else a file of the folder "files" that
    // fits the dialog's filter, or for saving one of two names there.
    QString ChooseFile(const FileChoiceRequest& request) {
        const QDir files(QDir(folder_).filePath("files"));
        if (!files.exists() && !QDir().mkpath(files.path()))
            return {};
        if (std::bernoulli_distribution(0.5)(random_))
            return {};
        static const QRegularExpression pattern(QStringLiteral("\\*\\.[A-Za-z0-9]+"));
        QStringList patterns;
        for (auto it = pattern.globalMatch(request.filter); it.hasNext();)
            patterns << it.next().captured();
        if (request.kind == FileChoiceRequest::Save) {
            const QString suffix = patterns.isEmpty() ? QString() : patterns.first().mid(1);
            const int which = std::uniform_int_distribution<int>(1, 2)(random_);
            return files.filePath(QStringLiteral("file%1").arg(which) + suffix);
        }
        const QStringList found = files.entryList(patterns, QDir::Files, QDir::Name);
        if (found.isEmpty())
            return {};
        const int which = std::uniform_int_distribution<int>(0, int(found.size()) - 1)(random_);
        return files.filePath(found.at(which));
    }

    long NextRestart() { return std::uniform_int_distribution<long>(100, 400)(random_); }

    void Start() {
        form_ = std::make_unique<TForm1>(folder_);
        form_->show();
        if (!Activate())
            std::fputs("random run: the window does not become active\n", stderr);
    }

    // The window a user works in is the active one; a drop-down list that
    // closed may have left none active.
    bool Activate() {
        if (QApplication::activeWindow() == form_.get())
            return true;
        form_->activateWindow();
        return QTest::qWaitForWindowActive(form_.get(), 1000);
    }

    std::string Restart() {
        form_->close();
        WindowState atClose;
        if (std::string problem = StateAtClose(form_.get(), atClose); !problem.empty())
            return problem;
        form_.reset();
        ++restarts_;
        Start();
        return CompareStates(atClose, StateAtStart(form_.get()));
    }

    void Log(long n, const std::string& what) {
        lastAction_ = n;
        const std::string line = std::to_string(n) + ": " + what;
        if (options_.verbose)
            std::printf("%s\n", line.c_str());
        recent_.push_back(line);
        if (recent_.size() > 25)
            recent_.pop_front();
    }

    Options options_;
    std::mt19937_64 random_;
    RandomUser user_;
    QString folder_;
    std::unique_ptr<TForm1> form_;
    std::deque<std::string> recent_;
    long lastAction_ = 0;
    long restarts_ = 0;
    std::string reportProblem_;
};

} // namespace

// The offscreen platform says so for every drop-down list and hint it shows.
void DropPlatformChatter(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, text).toLocal8Bit().constData());
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(DropPlatformChatter);
    QApplication app(argc, argv);
    const Options options = Parse(QCoreApplication::arguments());
    if (!options.separator.isEmpty())
        ProgramNumberFormat().decimalSeparator = options.separator.toStdString();

    QTemporaryDir folder;
    if (!folder.isValid() || !PrepareFolder(options.source, folder.path())) {
        std::fputs("random run: cannot prepare the program's folder\n", stderr);
        return 2;
    }
    // The language files are looked up in the working directory first.
    QDir::setCurrent(folder.path());
    const int result = Run(options).Go(folder.path());
    // The verdict is on record even if the leak check at exit ends the process.
    std::fflush(stdout);
    return result;
}
