// The in-memory settings file: sections and keys in file order, removing
// sections, many edits before one save, and a network-sized file.

#include "settings/IniDocument.h"
#include "settings/IniFile.h"
#include "settings/TextEncoding.h"

#include "IniTestSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace std::string_literals;
using initest::Get;
using initest::Put;
using Names = std::vector<std::string>;

namespace {

// Adds nothing to the temporary-folder fixture and only groups the tests that need its `file` on
// disk.
class IniDocumentFile : public initest::TempDirTest {};

TEST(IniDocument, SectionsAndKeysInFileOrderAsSpelledFirstOfDuplicatesOnly) {
    // Keys before the first header, comment lines and lines without '=' belong to no section. The
    // later [main] repeats [Main] and is ignored, and B=dup repeats the key b.
    const ini::Document doc = ini::Document::Parse("top=no section\n"
                                                   "[Main]\n"
                                                   "b=1\n"
                                                   "; a=comment\n"
                                                   "  A = 2\n"
                                                   "B=dup\n"
                                                   "junk\n"
                                                   "[ Line 2 ]\n"
                                                   "Ключ=1\n"
                                                   "[main]\n"
                                                   "hidden=1\n"
                                                   "[Пусто]\n");
    // Sections keep the spelling of their first occurrence with the blanks inside the brackets
    // trimmed, and a section without keys still counts.
    EXPECT_EQ(doc.Sections(), (Names{"Main", "Line 2", "Пусто"}));
    // Lookup ignores case, so MAIN finds Main. B is absent because b came first, and A keeps its
    // own spelling without its surrounding blanks.
    EXPECT_EQ(doc.Keys("MAIN"), (Names{"b", "A"}));
    EXPECT_EQ(doc.Keys("line 2"), (Names{"Ключ"}));
    EXPECT_EQ(doc.Keys("пусто"), Names{});
    EXPECT_EQ(doc.Keys("missing"), Names{});
    EXPECT_TRUE(doc.HasSection("пУСТО"));
    // hidden is only a key of the ignored duplicate section, so it is no section name and also
    // reads as the default.
    EXPECT_FALSE(doc.HasSection("hidden"));
    EXPECT_EQ(doc.ReadString("main", "a", ""), "2");
    EXPECT_EQ(doc.ReadString("main", "hidden", "-"), "-");
}

TEST(IniDocument, RemoveSectionTakesItsLinesUpToTheNextSection) {
    struct Case {
        const char* what;
        std::string before;
        const char* section;
        std::string after;
    };
    // Each case removes one section and compares every byte. A section's comments and blank lines
    // up to the next header go with it, and text before the first header stays.
    const Case cases[] = {
        {"a middle section with its comments and blank lines",
         "; head\n[A]\nx=1\n[B]\n; about b\nb=2\n\n[C]\nc=3\n", "b",
         "; head\n[A]\nx=1\n[C]\nc=3\n"},
        {"every duplicate goes, so none comes back to be read", "[A]\nk=1\n[B]\nb=1\n[a]\nk=2\n",
         "A", "[B]\nb=1\n"},
        {"the last section of a file without a final line end", "[A]\r\nx=1\r\n[B]\r\ny=2", "B",
         "[A]\r\nx=1\r\n"},
        {"the only section", "[A]\nx=1\n", "A", ""},
        {"no such section: nothing changes", "[A]\nx=1", "B", "[A]\nx=1"},
        {"keys before any section are no section's", "k=1\n[A]\nx=1\n", "A", "k=1\n"},
    };
    for (const Case& c : cases) {
        ini::Document doc = ini::Document::Parse(c.before);
        doc.RemoveSection(c.section);
        EXPECT_EQ(doc.Bytes(), c.after) << c.what;
        // HasSection must be false afterwards even where a duplicate existed, because the removal
        // takes every occurrence.
        EXPECT_FALSE(doc.HasSection(c.section)) << c.what;
    }

    // A section written again after its removal starts anew at the end.
    ini::Document doc = ini::Document::Parse("[A]\nx=1\n[B]\ny=2\n");
    // After removal the old key reads as the default, and a new write adds the section at the end
    // rather than at its old place, using the file's LF line ends.
    doc.RemoveSection("A");
    EXPECT_EQ(doc.ReadString("A", "x", "-"), "-");
    doc.WriteString("A", "z", "3");
    EXPECT_EQ(doc.Bytes(), "[B]\ny=2\n[A]\nz=3\n");
    EXPECT_EQ(doc.Keys("A"), Names{"z"});
}

// Many changes to one document give the bytes that the same changes give one
// save at a time, each reading the file anew.
TEST_F(IniDocumentFile, ManyChangesBeforeOneSaveEqualOneSaveEach) {
    struct Write {
        const char* section;
        const char* key;
        const char* value;
    };
    // One section is written as New, new and NEW, and one value has blanks that the file rules
    // must quote. Both paths must therefore agree on name matching and quoting.
    const Write writes[] = {
        {"APP", "SkinName", "Свой"}, {"APP", "Locale", "0"},         {"New", "a", " padded "},
        {"new", "B", "2"},           {"app", "Extra", "x"},          {"Main", "k", "'q'"},
        {"NEW", "a", "again"},       {"Другой", "Ключ", "значение"}, {"main", "added", "1"},
    };
    // The starts cover an empty file, CR LF with comments, no final line end, a UTF-8 mark before
    // a legacy code-page key, and UTF-16 LE with its mark, so both paths must keep line ends and
    // encoding alike.
    const std::string starts[] = {
        "",
        "; comment\r\n[APP]\r\nLocale=1049\r\n\r\n[Main]\r\nk=1\r\n; tail\r\n",
        "[Main]\nk=1\n[APP]\nSkinName=old",
        "\xEF\xBB\xBF[main]\n\xCC\xE5\xE4\xFC=1\n",
        "\xFF\xFE" + ini::Utf8ToUtf16("[APP]\r\nX=1\r\n", false),
    };
    for (const std::string& start : starts) {
        SCOPED_TRACE(start);
        ini::Document doc = ini::Document::Parse(start);
        Put(file, start);
        // Each write goes to the document in memory and, separately, to the file through
        // ini::WriteString, which reads and saves the file every time.
        for (const Write& w : writes) {
            doc.WriteString(w.section, w.key, w.value);
            ini::WriteString(file, w.section, w.key, w.value);
        }
        EXPECT_EQ(doc.Bytes(), Get(file));
    }
}

// After any mix of changes, what the document answers is what the file it
// writes answers when read again.
TEST(IniDocument, AnswersAfterChangesEqualThoseOfTheFileReadAgain) {
    // Names come in case pairs, so writes and removals often reach existing entries through
    // another spelling.
    const std::string sections[] = {"A", "a", "Б", "б", "Line 7", "C"};
    const std::string keys[] = {"k", "K", "ключ", "КЛЮЧ", "x"};
    const std::string starts[] = {
        "",
        "[A]\nk=1\nx=2\n[C]\n[a]\nk=dup\n",
        "junk\r\n[Б]\r\nключ=1\r\n\r\n[C]\r\nx=3",
        "\xFE\xFF" + ini::Utf8ToUtf16("[Line 7]\nk=1\n", true),
    };
    // A fixed seed gives the same 400 steps on every run, so a reported step number can be
    // reproduced.
    std::mt19937 random(7);
    const auto pick = [&](const auto& from) { return from[random() % std::size(from)]; };
    for (const std::string& start : starts) {
        ini::Document doc = ini::Document::Parse(start);
        for (int step = 0; step < 400; ++step) {
            // About one step in five removes a section, and the rest write a value.
            if (random() % 5 == 0)
                doc.RemoveSection(pick(sections));
            else
                doc.WriteString(pick(sections), pick(keys), std::to_string(step));
            // Reparsing the document's own bytes after every step shows that its answers never
            // drift from what those bytes say.
            const ini::Document again = ini::Document::Parse(doc.Bytes());
            ASSERT_EQ(doc.Sections(), again.Sections()) << step;
            for (const std::string& s : sections) {
                ASSERT_EQ(doc.Keys(s), again.Keys(s)) << step << " " << s;
                for (const std::string& k : keys)
                    ASSERT_EQ(doc.Get(s, k), again.Get(s, k)) << step << " " << s << " " << k;
            }
        }
    }
}

// A network of a thousand lines, fifteen keys each, in sections of their own.
TEST_F(IniDocumentFile, AThousandSectionsSaveAndReadBack) {
    const auto section = [](int line) { return "LINE_" + std::to_string(line); };
    const auto key = [](int k) { return "Key" + std::to_string(k); };
    ini::Document doc;
    Names expected;
    // Sections LINE_1 to LINE_1000 each get Key0 to Key14 with the value line*100+k, so LINE_999
    // Key14 holds 99914.
    for (int line = 1; line <= 1000; ++line) {
        expected.push_back(section(line));
        for (int k = 0; k < 15; ++k)
            doc.WriteInteger(section(line), key(k), line * 100 + k);
    }
    doc.Save(file);

    ini::Document read = ini::Document::Load(file);
    ASSERT_EQ(read.Sections(), expected);
    for (int line = 1; line <= 1000; ++line) {
        ASSERT_EQ(read.Keys(section(line)).size(), 15u);
        for (int k = 0; k < 15; ++k)
            ASSERT_EQ(read.ReadInteger(section(line), key(k), -1), line * 100 + k);
    }

    // Removing every even line leaves 500 sections, and LINE_998 then reads the default -1.
    for (int line = 2; line <= 1000; line += 2)
        read.RemoveSection(section(line));
    read.Save(file);
    const ini::Document half = ini::Document::Load(file);
    EXPECT_EQ(half.Sections().size(), 500u);
    EXPECT_EQ(half.ReadInteger(section(999), key(14), -1), 99914);
    EXPECT_EQ(half.ReadInteger(section(998), key(14), -1), -1);
}

TEST_F(IniDocumentFile, UnreadableFileIsNeverOverwritten) {
    // A directory stands at the file's path. Load and the write in memory still succeed, but Save
    // must throw and leave the directory in place.
    fs::create_directory(file); // a directory where the file should be
    ini::Document doc = ini::Document::Load(file);
    doc.WriteString("A", "k", "v");
    EXPECT_THROW(doc.Save(file), ini::EIniFileException);
    EXPECT_TRUE(fs::is_directory(file));
}

} // namespace
