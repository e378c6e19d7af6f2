// Where the window keeps its settings file: beside the executable while it
// may write there or a file lies there already, in the user's configuration
// folder otherwise, and always there for an installed program (also for root,
// who may write into the installed bin folder).

#include "settings/SettingsLocation.h"
#include "settings/SettingsMessage.h"
#include "ui/ProgramNumberFormat.h"
#include "ui/TsSpinEdit.h"
#include "ui/Unit1.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace {

// Runs one start, close and restart cycle of the window for each Case, to check which of two
// settings files it writes and then reads back. SetUp builds a temporary tree: prefix/bin is the
// application directory, home/config is XDG_CONFIG_HOME and work is the current directory. For an
// installed Case it also adds prefix/share/brimsota. It replaces the writable check with one that
// returns the Case's flag and the message hook with one that collects messages, and TearDown puts
// every change back. expectBeside names the file that must hold the saved length; the other file
// must not exist.
struct Case {
    const char* name;
    bool installed; // the executable lies in <prefix>/bin beside <prefix>/share/brimsota
    bool writable;  // the executable's folder may be written
    // A settings file with Length=555 already lies beside the executable before the first start.
    bool fileBeside;
    // True when the file beside the executable, not the one under the configuration folder, must
    // get the saved value.
    bool expectBeside;
};

// gtest calls PrintTo to show a parameter in its messages, so a failure names the Case and not its
// raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class SettingsLocationTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        QDir root(root_.path());
        ASSERT_TRUE(root.mkpath("prefix/bin") && root.mkpath("home/config") && root.mkpath("work"));
        if (GetParam().installed) {
            ASSERT_TRUE(root.mkpath("prefix/share/brimsota"));
        }
        appDir_ = root.filePath("prefix/bin");
        // The test expects the file under a subfolder named after the application name set below.
        configFile_ = root.filePath("home/config/brimsota/бримсота.ini");
        besideFile_ = appDir_ + "/бримсота.ini";

        // qgetenv gives a null array when the variable is unset, and TearDown uses that to decide
        // between unsetting and restoring it.
        savedConfigHome_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath("home/config")));
        savedName_ = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName("brimsota");
        savedDir_ = QDir::currentPath();
        QDir::setCurrent(root.filePath("work")); // no language file here
        savedSeparator_ = ProgramNumberFormat().decimalSeparator;
        ProgramNumberFormat().decimalSeparator = ",";
        const bool writable = GetParam().writable;
        // The flag is captured by value, so every folder asked about counts as writable, or every
        // one as read-only, for the whole Case; the check it replaces comes back for TearDown.
        savedCheck_ = settings::SetWritableCheck([writable](const QString&) { return writable; });
        savedHook_ = settings::SetMessageHook([this](const QString& text) { messages_ << text; });
    }
    void TearDown() override {
        // The window goes first, while the hooks, environment and folders it was made with are
        // still in place.
        form_.reset();
        settings::SetMessageHook(savedHook_);
        settings::SetWritableCheck(savedCheck_);
        ProgramNumberFormat().decimalSeparator = savedSeparator_;
        QDir::setCurrent(savedDir_);
        QCoreApplication::setApplicationName(savedName_);
        if (savedConfigHome_.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", savedConfigHome_);
    }

    void Start() {
        // The old window is destroyed before the new one is made, so the new one reads what the
        // old one wrote.
        form_.reset();
        form_ = std::make_unique<TForm1>(appDir_);
        form_->show();
    }
    TsSpinEdit* Length() { return form_->findChild<TsSpinEdit*>("sSpinEdit6"); }
    static std::string Read(const QString& path) {
        QFile file(path);
        // A missing or unreadable file reads as an empty string, so the search below fails instead
        // of the test stopping.
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }

    QTemporaryDir root_;
    QString appDir_, configFile_, besideFile_;
    QByteArray savedConfigHome_;
    QString savedName_, savedDir_;
    std::string savedSeparator_;
    settings::WritableCheck savedCheck_;
    settings::MessageHook savedHook_;
    std::unique_ptr<TForm1> form_;
    QStringList messages_;
};

TEST_P(SettingsLocationTest, ClosingWritesTheChosenFileAndTheNextStartReadsIt) {
    const Case& c = GetParam();
    if (c.fileBeside) {
        QFile file(besideFile_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[INTERFACE_380]\nLength=555\n");
    }
    Start();
    ASSERT_NE(Length(), nullptr);
    // With no file beside, the length shows its default of 340; this holds for every Case without
    // a beside file.
    EXPECT_EQ(Length()->Text(), c.fileBeside ? "555" : "340");
    Length()->setText("777");
    form_->close();

    const QString chosen = c.expectBeside ? besideFile_ : configFile_;
    const QString other = c.expectBeside ? configFile_ : besideFile_;
    // The newlines around the key make a longer key or value miss: "Length=7777" does not contain
    // "\nLength=777\n".
    EXPECT_NE(Read(chosen).find("\nLength=777\n"), std::string::npos) << Read(chosen);
    // In ReadOnlyWithFileBeside the existing file keeps being used although its folder counts as
    // read-only, and no configuration file appears.
    EXPECT_FALSE(QFile::exists(other));

    Start();
    EXPECT_EQ(Length()->Text(), "777");
    form_->close();
    // No Case may report anything through the message hook, neither at the start nor at the close.
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("|").toStdString();
}

// name, installed, writable, file beside, kept beside
INSTANTIATE_TEST_SUITE_P(
    Places, SettingsLocationTest,
    ::testing::Values(Case{"PortableWritable", false, true, false, true},
                      Case{"PortableReadOnly", false, false, false, false},
                      Case{"ReadOnlyWithFileBeside", false, false, true, true},
                      Case{"InstalledWritableAsForRoot", true, true, false, false},
                      Case{"InstalledWithFileBeside", true, true, true, true}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
