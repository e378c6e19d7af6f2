// A stop requested by the system (SIGTERM, SIGINT, SIGHUP) closes the window
// as the user does, so the settings are written.

#include "ui/CloseOnSignal.h"
#include "settings/SettingsMessage.h"
#include "ui/Unit1.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace {

// Runs once for each signal listed in the instantiation, with GetParam() giving the signal number
// to raise.
class CloseOnSignalTest : public ::testing::TestWithParam<int> {};

TEST_P(CloseOnSignalTest, ClosesTheVisibleWindowWhichSavesItsSettings) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList messages;
    // SetMessageHook returns the hook it replaces; that one is put back before the messages are
    // checked, and the lambda collects every message text shown while the window saves.
    const auto savedHook =
        settings::SetMessageHook([&messages](const QString& text) { messages << text; });
    {
        // The inner scope ends the closer's life before sigaction is read below, so the handler it
        // installed has been removed by then.
        CloseOnSignal closer;
        int closedBy = 0;
        QObject::connect(&closer, &CloseOnSignal::closed, [&closedBy](int s) { closedBy = s; });
        TForm1 form(dir.path());
        form.show();
        ASSERT_FALSE(closer.Received());

        // The loop below pumps events until the window hides, giving up after 5 seconds; each
        // processEvents call runs for at most 50 ms.
        ASSERT_EQ(std::raise(GetParam()), 0);
        QElapsedTimer waited;
        waited.start();
        while (form.isVisible() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

        EXPECT_FALSE(form.isVisible());
        EXPECT_TRUE(closer.Received());
        EXPECT_EQ(closedBy, GetParam());
        // The settings file appears in the window's folder because the close took the same path as
        // a user's close.
        EXPECT_TRUE(QFile::exists(dir.filePath("бримсота.ini")));
    }
    settings::SetMessageHook(savedHook);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();

    // The handler is gone with its instance: the signal has its old effect.
    struct sigaction now = {};
    ASSERT_EQ(::sigaction(GetParam(), nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

// The name generator gives each instance a readable suffix, such as
// Signals/CloseOnSignalTest.ClosesTheVisibleWindowWhichSavesItsSettings/SIGTERM, instead of a bare
// index.
INSTANTIATE_TEST_SUITE_P(Signals, CloseOnSignalTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM  ? "SIGTERM"
                                                : info.param == SIGINT ? "SIGINT"
                                                                       : "SIGHUP");
                         });

} // namespace
