// The figures of the window's speed, side by side in one run:
//   start-up instructions to the first painted frame (callgrind), the program
//     with a fresh settings folder and the one-label window, and their ratio;
//   the median wall times of alternating runs of the two, and their ratio;
//   the instructions of a keystroke in a trunk-line field until all it
//     causes is done, frames painted (a digit typed, then deleted), with the
//     first-start network and with a network of 1000 lines;
//   the peak resident memory of the two, and its ratio.
// Usage: window_figures BENCH_DIR [PAIRS]
// BENCH_DIR holds portable/ (the program and the one-label window, ending at
// their first frame, with the language and style files) and keystroke.
// Plain POSIX; needs valgrind on the PATH.

#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct Run {
    double milliseconds = 0;
    long maxRssKiB = 0;
};

// Runs a program to its end, its output thrown away, in `folder`.
Run Spawn(const std::vector<std::string>& command, const fs::path& folder) {
    std::vector<char*> args;
    for (const std::string& a : command)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    fs::current_path(before);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "window_figures: cannot start %s\n", args[0]);
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "window_figures: %s failed\n", args[0]);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A callgrind output file: what made callgrind write it, and the count of
// instructions it holds.
struct Dump {
    std::string trigger;
    double instructions = -1;
};

Dump ReadDump(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    Dump dump;
    const std::string request = "desc: Trigger: Client Request: ";
    while (std::getline(in, line)) {
        if (line.rfind(request, 0) == 0)
            dump.trigger = line.substr(request.size());
        if (line.rfind("summary:", 0) == 0)
            dump.instructions = std::atof(line.c_str() + 8);
    }
    if (dump.instructions < 0) {
        std::fprintf(stderr, "window_figures: no count in %s\n", file.c_str());
        std::exit(1);
    }
    return dump;
}

// The instructions of the dumps OUT.1, OUT.2, ... named `trigger`.
double Instructions(const std::string& out, const std::string& trigger) {
    double sum = 0;
    for (int part = 1; fs::exists(out + "." + std::to_string(part)); ++part) {
        const Dump dump = ReadDump(out + "." + std::to_string(part));
        if (dump.trigger == trigger)
            sum += dump.instructions;
    }
    return sum;
}

std::vector<std::string> Callgrind(const fs::path& out, std::vector<std::string> command) {
    command.insert(command.begin(),
                   {"valgrind", "--tool=callgrind", "--callgrind-out-file=" + out.string()});
    return command;
}

void FreshSettings(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find("бримсота.ini") != std::string::npos)
            fs::remove(entry.path());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_figures BENCH_DIR [PAIRS]\n");
        return 2;
    }
    const fs::path bench = fs::absolute(argv[1]);
    const int pairs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 21;
    const fs::path portable = bench / "portable";
    const std::string program = (portable / "brimsota").string();
    const std::string floor = (portable / "one_label").string();
    const std::string keystroke = (bench / "keystroke").string();

    // The same surroundings for every run: offscreen, one locale, a fixed
    // hash seed so that callgrind counts repeat exactly.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_HASH_SEED", "0", 1);
    const char* locale = std::getenv("BENCH_LOCALE");
    setenv("LC_ALL", locale ? locale : "C.UTF-8", 1);
    char runtime[] = "/tmp/window_figures.XXXXXX";
    if (!mkdtemp(runtime))
        return 1;
    setenv("XDG_RUNTIME_DIR", runtime, 1);
    const fs::path work = runtime;

    // Instructions to the first frame.
    FreshSettings(portable);
    Spawn(Callgrind(work / "program.out", {program}), portable);
    Spawn(Callgrind(work / "floor.out", {floor}), portable);
    const double programInstr = ReadDump(work / "program.out").instructions;
    const double floorInstr = ReadDump(work / "floor.out").instructions;

    // Alternating wall-time runs, after a few to warm the disk caches.
    std::vector<double> programMs, floorMs, programRss, floorRss;
    for (int i = -3; i < pairs; ++i) {
        FreshSettings(portable);
        const Run a = Spawn({program}, portable);
        const Run b = Spawn({floor}, portable);
        if (i < 0)
            continue;
        programMs.push_back(a.milliseconds);
        floorMs.push_back(b.milliseconds);
        programRss.push_back(static_cast<double>(a.maxRssKiB));
        floorRss.push_back(static_cast<double>(b.maxRssKiB));
    }

    // Two keystrokes (a digit typed, then deleted) with the first-start
    // network and with 1000 lines, in the folder of the language files.
    struct Keystrokes {
        double digitKey, digitEvents, backspaceKey, backspaceEvents;
    };
    auto countKeystrokes = [&](int lines) {
        const std::string out = (work / ("key" + std::to_string(lines) + ".out")).string();
        Spawn(Callgrind(out, {keystroke, std::to_string(lines)}), portable);
        return Keystrokes{Instructions(out, "digit key"), Instructions(out, "digit events"),
                          Instructions(out, "backspace key"),
                          Instructions(out, "backspace events")};
    };
    const Keystrokes two = countKeystrokes(2);
    const Keystrokes thousand = countKeystrokes(1000);
    FreshSettings(portable);
    fs::remove_all(work);

    const double M = 1e6;
    const double programWall = Median(programMs), floorWall = Median(floorMs);
    const double programPeak = Median(programRss) / 1024, floorPeak = Median(floorRss) / 1024;
    std::printf("Locale %s, offscreen; wall times and memory: medians of %d alternating pairs.\n\n",
                locale ? locale : "C.UTF-8", pairs);
    std::printf("%-46s %12s %12s %8s\n", "", "program", "one label", "ratio");
    std::printf("%-46s %10.1f M %10.1f M %7.2fx\n", "Start-up to the first frame, instructions",
                programInstr / M, floorInstr / M, programInstr / floorInstr);
    std::printf("%-46s %9.1f ms %9.1f ms %7.2fx\n", "Start-up to the first frame, wall time",
                programWall, floorWall, programWall / floorWall);
    std::printf("%-46s %9.1f MB %9.1f MB %7.2fx\n", "Peak resident memory", programPeak, floorPeak,
                programPeak / floorPeak);
    std::printf("\n%-46s %12s %12s %8s\n", "One keystroke in a trunk-line field,", "2 lines",
                "1000 lines", "ratio");
    std::printf("%-46s\n", "key press until all it causes is done, instructions:");
    const auto row = [&](const char* name, double a, double b) {
        std::printf("%-46s %10.2f M %10.2f M %7.2fx\n", name, a / M, b / M, b / a);
    };
    row("  a digit typed", two.digitKey + two.digitEvents,
        thousand.digitKey + thousand.digitEvents);
    row("    its handlers", two.digitKey, thousand.digitKey);
    row("    the events after it", two.digitEvents, thousand.digitEvents);
    row("  the digit deleted", two.backspaceKey + two.backspaceEvents,
        thousand.backspaceKey + thousand.backspaceEvents);
    row("    its handlers", two.backspaceKey, thousand.backspaceKey);
    row("    the events after it", two.backspaceEvents, thousand.backspaceEvents);
    return 0;
}
