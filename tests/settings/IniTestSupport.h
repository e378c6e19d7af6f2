#pragma once

// A fresh directory per test and whole-file helpers, for the INI suites. Plain
// C++ so the suites build for Windows too; paths are made from UTF-8 text.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace initest {

namespace fs = std::filesystem;

// A path from UTF-8 text, the same on every platform.
inline fs::path U8(std::string_view utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// The path as UTF-8 text, as the INI layer's messages write it.
inline std::string Text(const fs::path& path) {
    const std::u8string s = path.u8string();
    return std::string(s.begin(), s.end());
}

inline void Put(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

inline std::string Get(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A fresh folder whose name is Cyrillic and has blanks, and the settings
// file's path in it.
class TempDirTest : public testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        std::mt19937_64 random(seed());
        for (int attempt = 0; attempt < 100 && dir.empty(); ++attempt) {
            const fs::path candidate =
                fs::temp_directory_path() /
                U8("Настройки ini test " + std::to_string(random() % 1000000000));
            std::error_code ec;
            if (fs::create_directory(candidate, ec))
                dir = candidate;
        }
        ASSERT_FALSE(dir.empty());
        file = dir / U8("бримсота.ini");
    }

    void TearDown() override {
        // Give back write rights that a test took away, so the directory can go.
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(dir, ec))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }

    std::vector<fs::path> Entries() const {
        std::vector<fs::path> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename());
        return names;
    }

    fs::path dir;
    fs::path file;
};

} // namespace initest
