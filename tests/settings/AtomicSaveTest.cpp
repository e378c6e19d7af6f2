// The one atomic replacement of a save: a failure at any step, or a kill at
// any moment, leaves the old file or the new one, whole; leftovers of killed
// saves are removed, those of a save in progress elsewhere are not.

#include "settings/AtomicSave.h"
#include "settings/IniDocument.h"
#include "settings/platform/FileSystem.h"

#include "IniTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#endif

namespace fs = std::filesystem;
using initest::Get;
using initest::Put;
using initest::U8;

namespace {

class AtomicSaveTest : public initest::TempDirTest {
protected:
    void TearDown() override {
        ini::SetSaveStepHook({});
        initest::TempDirTest::TearDown();
    }

    // A document of about `keys` lines whose every value differs from the file's.
    static ini::Document Changed(const std::string& bytes, int keys) {
        ini::Document doc = ini::Document::Parse(bytes);
        for (int i = 0; i < keys; ++i)
            doc.WriteString("LINE_" + std::to_string(i / 15), "Key" + std::to_string(i % 15),
                            "new value " + std::to_string(i));
        return doc;
    }

    static std::string OldFile(int keys) {
        ini::Document doc;
        for (int i = 0; i < keys; ++i)
            doc.WriteString("LINE_" + std::to_string(i / 15), "Key" + std::to_string(i % 15),
                            "old " + std::to_string(i));
        return doc.Bytes();
    }

    std::vector<fs::path> Temporaries() const {
        std::vector<fs::path> found;
        for (const fs::path& name : Entries())
            if (name != file.filename())
                found.push_back(name);
        return found;
    }
};

TEST_F(AtomicSaveTest, FailureAtAnyStepLeavesTheOldFileWholeAndNoTemporaryFile) {
    const ini::SaveStep steps[] = {ini::SaveStep::CreateTemporary, ini::SaveStep::CopyPermissions,
                                   ini::SaveStep::Write,           ini::SaveStep::Flush,
                                   ini::SaveStep::Close,           ini::SaveStep::Replace};
    const std::string old = OldFile(300);
    const ini::Document changed = Changed(old, 300);
    for (const bool exists : {true, false}) {
        for (const ini::SaveStep failing : steps) {
            SCOPED_TRACE(std::to_string(static_cast<int>(failing)) + (exists ? " old" : " new"));
            std::error_code ec;
            fs::remove(file, ec);
            if (exists)
                Put(file, old);
            int asked = 0;
            ini::SetSaveStepHook([&](ini::SaveStep step) {
                ++asked;
                return step != failing;
            });
            try {
                changed.Save(file);
                // No old file: its permissions are not copied, so that step never fails.
                EXPECT_TRUE(!exists && failing == ini::SaveStep::CopyPermissions);
            } catch (const ini::EIniFileException& e) {
                EXPECT_EQ(std::string(e.what()), "Unable to write to " + initest::Text(file));
            }
            EXPECT_GT(asked, 0);
            if (exists) {
                EXPECT_EQ(Get(file), old);
            } else if (failing != ini::SaveStep::CopyPermissions) {
                EXPECT_FALSE(fs::exists(file));
            }
            EXPECT_TRUE(Temporaries().empty());
        }
    }
    ini::SetSaveStepHook({});
    changed.Save(file);
    EXPECT_EQ(Get(file), changed.Bytes());
}

TEST_F(AtomicSaveTest, LeftoversOfKilledSavesAreRemovedAndThoseOfRunningOnesKept) {
    const std::string prefix = ".бримсота.ini.tmp";
    const std::string self = std::to_string(ini::fsys::CurrentProcessId());
    struct Case {
        std::string name;
        bool old; // last written an hour ago
        bool removed;
    };
    const Case cases[] = {
        {prefix + "2147483644-0-123", false, true}, // its writer is gone
        {prefix + "2147483644-7-5", true, true},
        {prefix + self + "-0-1", false, false}, // a save of a running program
        {prefix + self + "-1-1", true, true},   // clearly stale all the same
        {prefix + "abc", false, false},         // not named by a writer
        {prefix + "abc", true, true},
        {".бримсота.ini.bak", true, false}, // not a temporary file of this one
        {".другой.ini.tmp2147483644-0-1", false, false},
        {"бримсота.ini.tmp2147483644-0-1", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + (c.old ? " old" : ""));
        const fs::path path = dir / U8(c.name);
        Put(path, "partial");
        if (c.old)
            fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
        ini::RemoveStaleTemporaryFiles(file);
        EXPECT_EQ(fs::exists(path), !c.removed);
        std::error_code ec;
        fs::remove(path, ec);
    }

    // A save removes them too, before it writes its own.
    const fs::path dead = dir / U8(prefix + "2147483644-0-1");
    Put(dead, "partial");
    ini::Document().Save(file);
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_EQ(Entries(), std::vector<fs::path>{file.filename()});
}

#ifndef _WIN32

// Kills a child process while it saves, at moments spread over the time a
// save takes and a little beyond, and finds the old file or the new one,
// whole, after every kill.
TEST_F(AtomicSaveTest, KilledSaveLeavesTheOldFileOrTheNewOneWhole) {
    const std::string old = OldFile(30000); // about 1 MB
    const ini::Document changed = Changed(old, 30000);
    const std::string fresh = changed.Bytes();
    using Clock = std::chrono::steady_clock;

    const auto saveInChild = [&] {
        const pid_t pid = ::fork();
        if (pid == 0) {
            try {
                changed.Save(file);
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        return pid;
    };

    // How long one save takes here, whole: the longest of three.
    Clock::duration duration{};
    for (int i = 0; i < 3; ++i) {
        Put(file, old);
        const auto start = Clock::now();
        const pid_t timed = saveInChild();
        int status = 0;
        ASSERT_EQ(::waitpid(timed, &status, 0), timed);
        duration = std::max(duration, Clock::now() - start);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_EQ(Get(file), fresh);
    }

    constexpr int kKills = 150;
    int oldFound = 0;
    int newFound = 0;
    int neither = 0;
    int leftTemporary = 0; // each save removes those of earlier killed ones
    for (int i = 0; i < kKills; ++i) {
        Put(file, old);
        const pid_t child = saveInChild();
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(duration * 3 * i / (2 * kKills));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const std::string now = Get(file);
        if (now == old)
            ++oldFound;
        else if (now == fresh)
            ++newFound;
        else
            ++neither;
        leftTemporary += Temporaries().empty() ? 0 : 1;
    }
    std::printf("[ figures  ] one save %.1f ms; %d kills: %d old file, %d new file, %d neither; "
                "%d left a temporary file\n",
                std::chrono::duration<double, std::milli>(duration).count(), kKills, oldFound,
                newFound, neither, leftTemporary);
    EXPECT_EQ(neither, 0);

    changed.Save(file);
    EXPECT_TRUE(Temporaries().empty());
}

#endif

} // namespace
