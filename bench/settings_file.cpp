// Opening and closing a large settings file of random bytes: the time of
// OpenConfig and SaveConfig on a window, each the median of several runs,
// and the peak resident memory; then loading and saving a document of a
// network of 1000 lines (15 keys each, a section per line).
// Usage: settings_file [megabytes] [runs]

#include "settings/IniDocument.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

double Milliseconds(const std::chrono::steady_clock::duration& d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const long megabytes = argc > 1 ? std::atol(argv[1]) : 10;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("бримсота.ini"));
    std::string bytes(static_cast<std::size_t>(megabytes) << 20, '\0');
    std::mt19937_64 random(20240611);
    for (char& c : bytes)
        c = static_cast<char>(random());
    bytes[0] = '#'; // never a byte-order mark
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    TForm1 form(dir.path()); // reads the file once on creation
    std::vector<double> open, save;
    for (int i = 0; i < runs; ++i) {
        auto start = std::chrono::steady_clock::now();
        form.OpenConfig();
        open.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
        start = std::chrono::steady_clock::now();
        form.SaveConfig();
        save.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
    }

    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray after = file.readAll();
    const bool kept = after.size() >= static_cast<qint64>(bytes.size()) &&
                      std::equal(bytes.begin(), bytes.end(), after.constData());

    // A network of 1000 lines: write every key, save, load and read every key.
    const std::filesystem::path network =
        std::filesystem::path(QFile::encodeName(dir.filePath("network.ini")).toStdString());
    std::vector<double> build, load;
    long long sum = 0;
    for (int i = 0; i < runs; ++i) {
        auto start = std::chrono::steady_clock::now();
        ini::Document doc;
        for (int line = 0; line < 1000; ++line)
            for (int k = 0; k < 15; ++k)
                doc.WriteInteger("LINE_" + std::to_string(line), "Key" + std::to_string(k), k);
        doc.Save(network);
        build.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
        start = std::chrono::steady_clock::now();
        const ini::Document read = ini::Document::Load(network);
        for (const std::string& section : read.Sections())
            for (const std::string& key : read.Keys(section))
                sum += read.ReadInteger(section, key, 0);
        load.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("file:          %ld MB of random bytes, %d runs\n", megabytes, runs);
    std::printf("OpenConfig:    %.1f ms (median)\n", Median(open));
    std::printf("SaveConfig:    %.1f ms (median)\n", Median(save));
    std::printf("peak RSS:      %.1f MB\n", usage.ru_maxrss / 1024.0);
    std::printf("bytes kept:    %s (file now %lld bytes)\n", kept ? "yes" : "NO",
                static_cast<long long>(after.size()));
    std::printf("network of 1000 lines, 15000 keys: written and saved %.1f ms, loaded and "
                "read %.1f ms (medians; sum %lld)\n",
                Median(build), Median(load), sum);
    return kept ? 0 : 1;
}
