/*
 * Exercises the file-level settings functions, where each Read call reads the file anew and each
 * Write call edits only its own line and then replaces the whole file. The reading cases fix the
 * file rules: names ignore case, the first duplicate wins, blanks and one pair of quotes are
 * stripped, and legacy code-page and UTF-16 text are read. ParseInteger and ParseFloat are tested
 * directly. The writing cases check byte-exact edits, kept line ends and marks, rejected names,
 * refused writes that change nothing, and replacement that keeps permissions and links, plus
 * Windows cases for hidden and held files.
 */
#include "settings/IniFile.h"
#include "calc/NumberDisplay.h"
#include "settings/TextEncoding.h"

#include "IniTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#ifdef _WIN32
#include <thread>
#include <windows.h>
#endif

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// The file lies in a fresh folder whose name is Cyrillic and has blanks.
class IniFileTest : public initest::TempDirTest {
protected:
    // Forward to the shared helpers so the tests can call Put and Get unqualified.
    static void Put(const fs::path& p, const std::string& bytes) { initest::Put(p, bytes); }
    static std::string Get(const fs::path& p) { return initest::Get(p); }

    // Lists the folder by name as text, so a test can see that a write left no temporary file
    // behind.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const fs::path& name : TempDirTest::Entries())
            names.push_back(initest::Text(name));
        return names;
    }
};

// ---- Reading --------------------------------------------------------------

TEST_F(IniFileTest, ReadsValuesByTheFileRules) {
    // Covers each reading rule. Blanks around keys and values are trimmed, a line without '=' or
    // with an empty key is ignored, a later duplicate section or key is never read, and CR LF
    // lines read like LF ones.
    Put(file, "; comment\n"
              "top=before any section\n"
              "[Main]\n"
              "plain=value\n"
              "  spaced =  \t padded value \t\n"
              "dq=\"quoted value\"\n"
              "sq=  'single'  \n"
              "mixed=\"half'\n"
              "onlyquote=\"\n"
              "twice=\"\"x\"\"\n"
              "inner=a \"b\" c\n"
              "empty=\n"
              "blankq=\" \"\n"
              "no equals sign\n"
              "=orphan\n"
              ";commented=yes\n"
              "Case=upper\n"
              "dup=first\n"
              "dup=second\n"
              "[main]\n"
              "second=in the duplicate section\n"
              "[ Spaced Section ]  ; trailing note\n"
              "k=v\n"
              "[Кириллица]\r\n"
              "Ключ=значение\r\n");
    struct Case {
        const char* section;
        const char* key;
        std::string expected;
    };
    const std::string def = "<default>";
    // Only a matching pair of outer quotes is removed. So "half' and a lone " stay as they are,
    // ""x"" loses one pair to give "x", and " " keeps its blank because the quotes guard it.
    const Case cases[] = {
        {"Main", "plain", "value"},
        {"MAIN", "PLAIN", "value"},
        {"main", "spaced", "padded value"},
        {"Main", "dq", "quoted value"},
        {"Main", "sq", "single"},
        {"Main", "mixed", "\"half'"},
        {"Main", "onlyquote", "\""},
        {"Main", "twice", "\"x\""},
        {"Main", "inner", "a \"b\" c"},
        {"Main", "empty", ""},
        {"Main", "blankq", " "},
        {"Main", "no equals sign", def},
        {"Main", ";commented", def},
        {"Main", "", def},
        {"Main", "case", "upper"},
        {"Main", "dup", "first"},
        {"Main", "second", def},
        {"", "top", def},
        {"Spaced Section", "k", "v"},
        {"кИРИЛЛИЦА", "КЛЮЧ", "значение"},
        {"Main", "missing", def},
        {"Missing", "plain", def},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini::ReadString(file, c.section, c.key, def), c.expected)
            << "[" << c.section << "] " << c.key;
}

// A missing file must give every default and must not be created. A directory at the path also
// reads as missing.
TEST_F(IniFileTest, MissingFileReadsDefaultsAndIsNotCreated) {
    EXPECT_EQ(ini::ReadString(file, "APP", "SkinName", "dflt"), "dflt");
    EXPECT_EQ(ini::ReadInteger(file, "APP", "Locale", 7), 7);
    EXPECT_TRUE(ini::ReadBool(file, "APP", "Stylization", true));
    EXPECT_EQ(ini::ReadFloat(file, "I", "Coef1", 2.5, ","), 2.5);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(ini::ReadString(dir, "APP", "SkinName", "dir"), "dir");
}

// Narrow file functions of Windows would take the UTF-8 bytes of such a name
// for characters of the ANSI code page and miss the file.
TEST_F(IniFileTest, FileInAFolderWithACyrillicNameAndBlanksIsReadAndWritten) {
    // The fixture's folder must have Cyrillic letters and blanks in its name, or this test shows
    // nothing about such names.
    ASSERT_NE(initest::Text(dir).find("Настройки ini test "), std::string::npos);
    ini::WriteString(file, "Раздел", "Ключ", "значение");
    ini::WriteString(file, "Раздел", "Другой", "1");
    EXPECT_EQ(ini::ReadString(file, "раздел", "ключ", ""), "значение");
    // Only the settings file may be in the folder, so both writes left no temporary file.
    EXPECT_EQ(Entries(), std::vector<std::string>{"бримсота.ini"});
    EXPECT_EQ(Get(dir / initest::U8("бримсота.ini")), "[Раздел]\nКлюч=значение\nДругой=1\n");
}

// Decimal with one sign and 0x hex are accepted within int64. Hex may reach 0x7FFFFFFFFFFFFFFF but
// not 0x8000000000000000, and a sign before hex is refused.
TEST(IniParse, Integers) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    struct Case {
        const char* text;
        bool ok;
        std::int64_t value;
    };
    const Case cases[] = {
        {"0", true, 0},
        {"1049", true, 1049},
        {"-5", true, -5},
        {"+7", true, 7},
        {"007", true, 7},
        {"0x419", true, 1049},
        {"0X1f", true, 31},
        {"0x7FFFFFFFFFFFFFFF", true, kMax},
        {"9223372036854775807", true, kMax},
        {"-9223372036854775808", true, kMin},
        {"4294967296", true, 4294967296},
        {"9223372036854775808", false, 0},
        {"0x8000000000000000", false, 0},
        {"99999999999999999999999", false, 0},
        {"0x", false, 0},
        {"0xg", false, 0},
        {"-0x5", false, 0},
        {"", false, 0},
        {"abc", false, 0},
        {"12a", false, 0},
        {"1.5", false, 0},
        {"1 2", false, 0},
        {"+-1", false, 0},
        {"--1", false, 0},
        {"+", false, 0},
    };
    // On failure the output must keep its earlier 123, so a caller's preset value survives.
    for (const Case& c : cases) {
        std::int64_t v = 123;
        EXPECT_EQ(ini::ParseInteger(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : 123) << c.text;
    }
}

// Both ',' and '.' are accepted whatever separator is passed, but a mix such as 1.234,5 is
// refused, and so are infinities, NaN, hex floats and overflowing values.
TEST(IniParse, FloatsAcceptEitherSeparator) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"2,5", true, 2.5},    {"2.5", true, 2.5},  {"35", true, 35},     {"-0,29", true, -0.29},
        {"+0.2", true, 0.2},   {",5", true, 0.5},   {"1E-5", true, 1e-5}, {"1,5e3", true, 1500},
        {"", false, 0},        {"abc", false, 0},   {"2,5x", false, 0},   {"1,2,3", false, 0},
        {"1.234,5", false, 0}, {"INF", false, 0},   {"-INF", false, 0},   {"NAN", false, 0},
        {"1e400", false, 0},   {"0x1p3", false, 0}, {"+-1", false, 0},    {"2 5", false, 0},
    };
    for (const char* separator : {",", "."}) {
        for (const Case& c : cases) {
            double v = -1;
            EXPECT_EQ(ini::ParseFloat(c.text, separator, v), c.ok) << c.text << " " << separator;
            EXPECT_DOUBLE_EQ(v, c.ok ? c.value : -1) << c.text << " " << separator;
        }
    }
    double v = 0;
    // A separator of more than one byte works too, so 2, the separator and 5 read as 2.5.
    EXPECT_TRUE(ini::ParseFloat("2\u066B5", "\u066B", v)); // Arabic decimal separator
    EXPECT_DOUBLE_EQ(v, 2.5);
}

// What the program writes for any double reads back as that double's
// nearest neighbour of the written digits: the largest double, rounded up to
// 15 digits, lies beyond the largest double and still comes back as it.
TEST(IniParse, FloatsJustBeyondTheRangeReadAsTheNearestDouble) {
    constexpr double kMax = std::numeric_limits<double>::max();
    constexpr double kTiny = std::numeric_limits<double>::denorm_min();
    struct Case {
        std::string text;
        bool ok;
        double value;
    };
    // The 15-digit form of the largest double lies just above it yet reads as it. One more digit,
    // as in ...321E308, or 1,8E308 is refused. Underflow is accepted: 2e-324 gives 0, and -1e-400
    // gives negative zero.
    const Case cases[] = {
        {"1,79769313486232E308", true, kMax},
        {"-1.79769313486232e+308", true, -kMax},
        {"+0,179769313486232000e309", true, kMax},
        {"179769313486232" + std::string(294, '0'), true, kMax},
        {"1.7976931348623158e308", true, kMax}, // in range: rounds down
        {"1,797693134862321E308", false, 0},
        {"1,8E308", false, 0},
        {"1e309", false, 0},
        {"1e99999999999999999999", false, 0},
        {"4,94065645841247E-324", true, kTiny},
        {"2e-324", true, 0},
        {"-1e-400", true, -0.0},
        {"0,0000e-99999999999999999999", true, 0},
    };
    for (const Case& c : cases) {
        double v = -1;
        EXPECT_EQ(ini::ParseFloat(c.text, ",", v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : -1) << c.text;
        // The sign is checked on its own because -0.0 and 0.0 compare equal.
        if (c.ok) {
            EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << c.text;
        }
    }
    // Round trip: the comma form from FormatGeneral must read as the double that strtod gives for
    // the point form of the same digits. The exception is ±max, whose rounded digits exceed the
    // range and must still give ±max.
    const calc::NumberFormat comma;
    for (const double x : {kMax, -kMax, std::numeric_limits<double>::min(), kTiny, 1e300, 0.1}) {
        const std::string written = calc::FormatGeneral(x, comma);
        double v = 0;
        EXPECT_TRUE(ini::ParseFloat(written, ",", v)) << written;
        const std::string point = calc::FormatGeneral(x, calc::NumberFormat{"."});
        EXPECT_EQ(v, std::abs(x) == kMax ? x : std::strtod(point.c_str(), nullptr)) << written;
    }
}

TEST_F(IniFileTest, TypedReadsFallBackToTheirDefaults) {
    Put(file, "[APP]\nLocale=0x419\nStylization=0\nBad=abc\nEmpty=\nSeven=7\nHexZero=0x0\n"
              "Big=-9223372036854775808\nQuoted=\"42\"\n"
              "[INTERFACE_380]\nCoef1=2,5\nCoef3=0.29\nCross-section=35\nWord=two\n");
    // 0x419 gives 1049. Bad and Empty fall back to the default, and the quotes around "42" are
    // stripped before it is parsed.
    EXPECT_EQ(ini::ReadInteger(file, "APP", "Locale", 0), 1049);
    EXPECT_EQ(ini::ReadInteger(file, "APP", "Bad", 30), 30);
    EXPECT_EQ(ini::ReadInteger(file, "APP", "Empty", 30), 30);
    EXPECT_EQ(ini::ReadInteger(file, "APP", "Big", 0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(ini::ReadInteger(file, "APP", "Quoted", 0), 42);

    struct BoolCase {
        const char* key;
        bool def;
        bool expected;
    };
    // Any integer other than zero reads as true, and 0x0 reads as false. Text that is no integer,
    // a missing key and an empty value all give the passed default.
    const BoolCase bools[] = {
        {"Stylization", true, false}, {"Seven", false, true}, {"HexZero", true, false},
        {"Bad", true, true},          {"Bad", false, false},  {"Missing", true, true},
        {"Missing", false, false},    {"Empty", true, true},
    };
    for (const BoolCase& c : bools)
        EXPECT_EQ(ini::ReadBool(file, "APP", c.key, c.def), c.expected) << c.key << " " << c.def;

    // A file written under a comma locale keeps its values under a point locale.
    for (const char* separator : {",", "."}) {
        EXPECT_DOUBLE_EQ(ini::ReadFloat(file, "INTERFACE_380", "Coef1", 1, separator), 2.5);
        EXPECT_DOUBLE_EQ(ini::ReadFloat(file, "INTERFACE_380", "Coef3", 1, separator), 0.29);
        EXPECT_DOUBLE_EQ(ini::ReadFloat(file, "INTERFACE_380", "Cross-section", 1, separator), 35);
        EXPECT_DOUBLE_EQ(ini::ReadFloat(file, "INTERFACE_380", "Word", 0.2, separator), 0.2);
    }
}

// Values beyond 32 bits, both int64 ends included, must survive a write and a read. Afterwards the
// file holds only the last Power, and the bools appear as 0 and 1 in the order written.
TEST_F(IniFileTest, WholeNumbersBeyond32BitsRoundTrip) {
    for (std::int64_t v :
         {std::int64_t{0}, std::int64_t{-1}, std::int64_t{4294967296}, std::int64_t{-2147483649},
          std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        ini::WriteInteger(file, "INTERFACE_380", "Power", v);
        EXPECT_EQ(ini::ReadInteger(file, "INTERFACE_380", "Power", 51000), v);
    }
    ini::WriteBool(file, "INTERFACE_L", "Cu2", false);
    ini::WriteBool(file, "INTERFACE_L", "Cu1", true);
    EXPECT_EQ(Get(file),
              "[INTERFACE_380]\nPower=-9223372036854775808\n[INTERFACE_L]\nCu2=0\nCu1=1\n");
}

TEST_F(IniFileTest, LegacyWindows1251LinesReadAsCyrillic) {
    // "Медь (0,0175)" in the Windows Cyrillic code page, as the old program stored it.
    const std::string cp1251 = "\xCC\xE5\xE4\xFC (0,0175)";
    // Lines that are not valid UTF-8 are read as the Windows Cyrillic code page. Here the section
    // name, key and value are such bytes too, and they are matched after that conversion.
    Put(file, "[INTERFACE_380]\r\nResistivity=" + cp1251 +
                  "\r\n[\xD0\xE0\xE7\xED\xEE\xE5]\r\n"
                  "\xCA\xEB\xFE\xF7=\xA8\xEB\xEA\xE0\r\n");
    EXPECT_EQ(ini::ReadString(file, "INTERFACE_380", "Resistivity", ""), "Медь (0,0175)");
    EXPECT_EQ(ini::ReadString(file, "разное", "ключ", ""), "Ёлка");
}

// ---- Writing --------------------------------------------------------------

TEST_F(IniFileTest, NewFileIsUtf8WithoutMarkAndLf) {
    // A new file gets UTF-8 without a byte-order mark and LF ends. Sections follow the order they
    // were first written and keys are appended, so Coef3 lands after Resistivity although
    // INTERFACE_L came in between.
    ini::WriteString(file, "APP", "SkinName", "Windows 10 (внутренний)");
    ini::WriteBool(file, "APP", "Stylization", true);
    ini::WriteInteger(file, "APP", "Locale", 0);
    ini::WriteString(file, "INTERFACE_380", "Resistivity", "Алюминий, провод (0,0287)");
    ini::WriteString(file, "INTERFACE_L", "Fi", "1");
    ini::WriteString(file, "INTERFACE_380", "Coef3", "0,29");
    EXPECT_EQ(Get(file), "[APP]\n"
                         "SkinName=Windows 10 (внутренний)\n"
                         "Stylization=1\n"
                         "Locale=0\n"
                         "[INTERFACE_380]\n"
                         "Resistivity=Алюминий, провод (0,0287)\n"
                         "Coef3=0,29\n"
                         "[INTERFACE_L]\n"
                         "Fi=1\n");
}

TEST_F(IniFileTest, EditsTouchOnlyTheirLine) {
    struct Case {
        const char* what;
        std::string before;
        const char* section;
        const char* key;
        const char* value;
        std::string after;
    };
    // A line in the legacy code page that must come out unchanged after an unrelated write.
    const std::string cp1251Line = "Resistivity=\xCC\xE5\xE4\xFC\r\n";
    // Each case writes one value and compares every byte. A replaced line takes the file's key
    // spelling and loses its blanks. A new key goes after the last key line, before trailing
    // blanks and comments. The file's own line end (LF, CR LF or CR) and mark are reused, and
    // bytes that cannot be parsed stay untouched.
    const Case cases[] = {
        {"replaced in place, file's own key spelling, the rest byte for byte",
         "; head\n[A]\nx=1\n  ; note\n  Key = old \nz=3\n\n[B]\ny=2\n", "a", "KEY", "new",
         "; head\n[A]\nx=1\n  ; note\nKey=new\nz=3\n\n[B]\ny=2\n"},
        {"new key after the last key, before the blank line and the next section's comment",
         "[A]\nx=1\n; about x\ny=2\n\n; about B\n[B]\ny=2\n", "A", "n", "5",
         "[A]\nx=1\n; about x\ny=2\nn=5\n\n; about B\n[B]\ny=2\n"},
        {"new key in a section without keys goes right after its header", "[A]\n; c\n[B]\n", "A",
         "k", "v", "[A]\nk=v\n; c\n[B]\n"},
        {"new section at the end of a file without a final line end", "[A]\nx=1", "B", "k", "v",
         "[A]\nx=1\n[B]\nk=v\n"},
        {"new key in the last section of a file without a final line end", "[A]\nx=1", "A", "k",
         "v", "[A]\nx=1\nk=v"},
        {"CR LF file stays CR LF (new key)", "[A]\r\nx=1\r\n\r\n", "A", "y", "2",
         "[A]\r\nx=1\r\ny=2\r\n\r\n"},
        {"CR LF file stays CR LF (new section)", "[A]\r\nx=1\r\n", "B", "z", "3",
         "[A]\r\nx=1\r\n[B]\r\nz=3\r\n"},
        {"CR line ends stay CR", "[A]\rx=1\r", "A", "y", "2", "[A]\rx=1\ry=2\r"},
        {"the first of duplicate sections is written", "[A]\nk=1\n[a]\nk=2\n", "A", "k", "9",
         "[A]\nk=9\n[a]\nk=2\n"},
        {"the first of duplicate keys is written", "[A]\nk=1\nK=2\n", "A", "k", "9",
         "[A]\nk=9\nK=2\n"},
        {"Cyrillic names match without regard to case", "[Раздел]\nКлюч=1\n", "РАЗДЕЛ", "ключ", "2",
         "[Раздел]\nКлюч=2\n"},
        {"keys before any section are not a section's", "k=1\n", "A", "k", "2", "k=1\n[A]\nk=2\n"},
        {"a value reading would change is quoted", "", "A", "k", " padded ",
         "[A]\nk=\" padded \"\n"},
        {"UTF-8 mark kept", "\xEF\xBB\xBF[A]\nx=1\n", "A", "x", "2", "\xEF\xBB\xBF[A]\nx=2\n"},
        {"legacy code-page line kept byte for byte", "[I]\r\n" + cp1251Line, "I", "T", "30",
         "[I]\r\n" + cp1251Line + "T=30\r\n"},
        {"junk without '=' kept", "[A]\n\x01\x02 junk\n[B\n", "A", "k", "v",
         "[A]\nk=v\n\x01\x02 junk\n[B\n"},
    };
    for (const Case& c : cases) {
        Put(file, c.before);
        ini::WriteString(file, c.section, c.key, c.value);
        EXPECT_EQ(Get(file), c.after) << c.what;
    }
}

TEST_F(IniFileTest, ValuesReadBackAsWritten) {
    // A value of more than 5000 bytes, repeated text, shows that long values come back without
    // being cut.
    std::string longValue;
    while (longValue.size() < 5000)
        longValue += "Алюминий, провод (0,0287); ";
    longValue += "конец";
    // Blanks at either end, quotes, '=', ';' and brackets must come back exactly, so the writer
    // has to quote wherever reading would otherwise change the value.
    const std::string values[] = {"",           " lead",
                                  "trail\t",    "\"q\"",
                                  "'s'",        "\"",
                                  "'",          "a=b=c",
                                  "x ; y",      "[z]",
                                  "\" mixed '", "Медь (0,0175)",
                                  longValue,    std::string(2048, 'x')};
    for (const std::string& v : values) {
        ini::WriteString(file, "S", "k", v);
        // Comparing with == inside EXPECT_TRUE keeps the failure message short, printing only the
        // first 40 bytes instead of both long strings.
        EXPECT_TRUE(ini::ReadString(file, "S", "k", "<default>") == v) << v.substr(0, 40);
    }
    // A long value written by hand is not cut at 2047 characters either.
    Put(file, "[S]\nk=" + longValue + "\n");
    EXPECT_TRUE(ini::ReadString(file, "S", "k", "") == longValue);
}

TEST_F(IniFileTest, Utf16FilesStayUtf16WithTheirMark) {
    // For each byte order the file is built from the mark and converted text. Reads turn it into
    // UTF-8, and writes must go back in the same order with the mark, with the character outside
    // the basic plane written as a surrogate pair.
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "UTF-16 BE" : "UTF-16 LE");
        const std::string mark = big ? "\xFE\xFF" : "\xFF\xFE";
        const auto utf16 = [&](const std::string& s) { return ini::Utf8ToUtf16(s, big); };
        // An unpaired surrogate in a comment must survive untouched.
        const std::string lone = big ? "\xD8\x01"s : "\x01\xD8"s;
        const std::string before = mark + utf16("; ") + lone +
                                   utf16("\r\n[INTERFACE_380]\r\n"
                                         "Resistivity=Медь (0,0175)\r\n");
        Put(file, before);
        EXPECT_EQ(ini::ReadString(file, "interface_380", "resistivity", ""), "Медь (0,0175)");

        ini::WriteString(file, "INTERFACE_380", "Resistivity", "Алюминий 𝛼");
        ini::WriteString(file, "APP", "Locale", "1049");
        // The lone surrogate bytes must be copied as they stand, not converted, so the expected
        // file splices them between converted pieces.
        EXPECT_EQ(Get(file), mark + utf16("; ") + lone +
                                 utf16("\r\n[INTERFACE_380]\r\nResistivity=Алюминий 𝛼\r\n"
                                       "[APP]\r\nLocale=1049\r\n"));
        EXPECT_EQ(ini::ReadString(file, "INTERFACE_380", "Resistivity", ""), "Алюминий 𝛼");
    }
}

// Names or values that no line could hold as written are refused: an empty or padded name,
// brackets, '=' or ';' where a key starts or sits, line breaks or NUL. They throw
// std::invalid_argument, and the final byte check shows the file was never touched.
TEST_F(IniFileTest, NamesAndValuesNoLineCanHoldAreRejected) {
    Put(file, "[A]\nk=1\n");
    struct Case {
        const char* section;
        const char* key;
        std::string value;
    };
    const Case cases[] = {
        {"", "k", "v"},   {"a]b", "k", "v"},  {" A", "k", "v"},   {"A\n", "k", "v"},
        {"A", "", "v"},   {"A", "a=b", "v"},  {"A", "[k", "v"},   {"A", ";k", "v"},
        {"A", "k ", "v"}, {"A", "k", "a\nb"}, {"A", "k", "a\rb"}, {"A", "k", "a\0b"s},
    };
    for (const Case& c : cases)
        EXPECT_THROW(ini::WriteString(file, c.section, c.key, c.value), std::invalid_argument)
            << c.section << "/" << c.key;
    EXPECT_EQ(Get(file), "[A]\nk=1\n");
}

// ---- Refused writes and atomic replacement -------------------------------

TEST_F(IniFileTest, RefusedWriteThrowsAndLeavesEverythingAsItWas) {
    // The exception type carries its own name as a static string.
    EXPECT_STREQ(ini::EIniFileException::TypeName, "EIniFileException");
    Put(dir / "plain", "not a directory");
    fs::create_directory(dir / "sub");
    Put(dir / "readonly.ini", "[A]\r\nk=old\r\n");
    fs::permissions(dir / "readonly.ini", fs::perms(0444));

    const fs::path targets[] = {
        dir / "plain" / file.filename(),   // parent is a regular file
        dir / "missing" / file.filename(), // directory does not exist
        dir / "readonly.ini",              // read-only file, refused even for root
        dir / "sub",                       // a directory, not a file
    };
    // Each refused target must throw with its path in the message and leave the folder listing as
    // it was, so no temporary file survives a refusal.
    for (const fs::path& target : targets) {
        const auto before = Entries();
        try {
            ini::WriteString(target, "A", "k", "new");
            ADD_FAILURE() << "no exception for " << target;
        } catch (const ini::EIniFileException& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to write to " + initest::Text(target));
        }
        EXPECT_EQ(Entries(), before) << "temporary file left for " << target;
    }
    // The files around the targets keep their contents.
    EXPECT_EQ(Get(dir / "readonly.ini"), "[A]\r\nk=old\r\n");
    EXPECT_EQ(Get(dir / "plain"), "not a directory");
    EXPECT_TRUE(fs::is_empty(dir / "sub"));
}

TEST_F(IniFileTest, RefusedWriteInReadOnlyDirectory) {
    const fs::path locked = dir / "locked";
    fs::create_directory(locked);
    Put(locked / file.filename(), "[A]\nk=old\n");
    fs::permissions(locked, fs::perms(0555));
    // If a file can still be created in the 0555 folder, the refusal cannot be shown here and the
    // test is skipped. The probe is removed first so the folder stays as it was set up.
    if (std::ofstream(locked / "probe")) {
        fs::remove(locked / "probe");
        GTEST_SKIP() << "a file can be created in the folder all the same (root, or Windows, "
                        "where the folder's read-only mark does not stop writes)";
    }
    EXPECT_THROW(ini::WriteString(locked / file.filename(), "A", "k", "new"),
                 ini::EIniFileException);
    EXPECT_EQ(Get(locked / file.filename()), "[A]\nk=old\n");
    // Only the original file remains, so the failed write left no temporary file in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(locked), {}), 1);
}

TEST_F(IniFileTest, WriteReplacesTheFileWholeKeepingItsPermissions) {
    Put(file, "[A]\nk=old\n");
#ifndef _WIN32
    // 0640 is not a default mode, so finding it afterwards shows that the new file took the old
    // file's permissions.
    fs::permissions(file, fs::perms(0640));
    // A reader that opened the file before the write keeps seeing the whole
    // old content: the new one arrives in a new file, never over the old bytes.
    // (Windows refuses to replace a file that a reader holds open.)
    std::ifstream reader(file, std::ios::binary);
#endif
    ini::WriteString(file, "A", "k", "new");
#ifndef _WIN32
    // The stream opened before the write still reads the old bytes. That holds only if the old
    // file was replaced rather than written over.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), "[A]\nk=old\n");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
#endif
    EXPECT_EQ(Get(file), "[A]\nk=new\n");
    // A single entry shows the temporary file was renamed into place and nothing else was left.
    EXPECT_EQ(Entries(), std::vector<std::string>{initest::Text(file.filename())});
}

TEST_F(IniFileTest, WriteThroughSymbolicLinkUpdatesItsTarget) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need a privilege on Windows";
#endif
    fs::create_directory(dir / "real");
    Put(dir / "real" / "settings.ini", "[A]\nk=old\n");
    // The link target is relative to the link's own folder. After the write the path must still be
    // a link and the real file must hold the new value, so replacement follows the link instead of
    // replacing it.
    fs::create_symlink("real/settings.ini", file);
    ini::WriteString(file, "A", "k", "new");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)));
    EXPECT_EQ(Get(dir / "real" / "settings.ini"), "[A]\nk=new\n");
}

// ---- Robustness -----------------------------------------------------------

TEST_F(IniFileTest, UglyInputsReadWhatTheyCan) {
    // A fixed seed gives the same 64 KB of noise on every run.
    std::mt19937 random(12345);
    std::string noise(64 * 1024, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    noise[0] = '#'; // never a byte-order mark
    struct Case {
        const char* what;
        std::string junk;
    };
    // Each kind of junk stands before a good section, where reads and a write must still work.
    const Case cases[] = {
        {"random bytes", noise},
        {"a 1 MB line without '='", std::string(1 << 20, 'a') + "\n"},
        {"NUL bytes", "[\0]\n\0=\0\n"s},
        {"invalid UTF-8", "[A\xFF]\n\xC0\xAF=\xED\xA0\x80\n\xF4\x90\x80\x80\n"},
        {"unterminated section and stray brackets", "[A\n]\n[[]]\n[=]=\n"},
        {"a lone UTF-16 mark byte", "\xFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A NUL inside a value follows the junk. Reading must find both keys, a write must
        // succeed, and the junk bytes at the head of the file must stay byte for byte.
        Put(file, c.junk + "\n[Good]\nkey=value\nnul=a\0b\n"s);
        EXPECT_EQ(ini::ReadString(file, "good", "KEY", ""), "value");
        // The NUL is part of the value, not its end.
        EXPECT_EQ(ini::ReadString(file, "Good", "nul", ""), "a\0b"s);
        ini::WriteString(file, "Good", "added", "1");
        EXPECT_EQ(ini::ReadInteger(file, "Good", "added", 0), 1);
        EXPECT_EQ(Get(file).substr(0, c.junk.size()), c.junk);
    }
}

#ifdef _WIN32

// ---- Windows ---------------------------------------------------------------

TEST_F(IniFileTest, HiddenFileStaysHiddenAfterItsReplacement) {
    Put(file, "[A]\r\nk=old\r\n");
    ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN));
    ini::WriteString(file, "A", "k", "new");
    EXPECT_EQ(Get(file), "[A]\r\nk=new\r\n");
    // The replacement is a new file, so the hidden attribute must have been carried over from the
    // old one.
    EXPECT_TRUE(::GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

// A scanner or a backup program may hold the file open for a moment without
// letting it be replaced: the save waits for it a little, then gives up.
TEST_F(IniFileTest, FileHeldOpenByAnotherProgramIsReplacedOnceFreeOrRefused) {
    Put(file, "[A]\r\nk=old\r\n");
    const auto hold = [&] {
        // Opens the file for reading and shares read and write but not delete, which keeps it from
        // being replaced while the handle is open.
        return ::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    HANDLE briefly = hold();
    ASSERT_NE(briefly, INVALID_HANDLE_VALUE);
    // Another thread closes the handle after 200 ms. The write must wait for it and then succeed.
    std::thread release([briefly] {
        ::Sleep(200);
        ::CloseHandle(briefly);
    });
    ini::WriteString(file, "A", "k", "new");
    release.join();
    EXPECT_EQ(Get(file), "[A]\r\nk=new\r\n");

    HANDLE long_ = hold();
    ASSERT_NE(long_, INVALID_HANDLE_VALUE);
    // A handle held through the whole write makes the save give up and throw. The file keeps its
    // last value, and no temporary file is left.
    EXPECT_THROW(ini::WriteString(file, "A", "k", "newer"), ini::EIniFileException);
    ::CloseHandle(long_);
    EXPECT_EQ(Get(file), "[A]\r\nk=new\r\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"бримсота.ini"});
}

#endif

} // namespace
