#pragma once

// A settings file held in memory: read and parsed once, read and changed by
// section and key through indexes, and written back whole in one atomic
// replacement. Plain C++ (no Qt).
//
// The file rules are those of IniFile.h: names match without regard to
// letter case, the first of duplicate sections or keys wins, a value loses
// its outer blanks and one pair of outer quotes on reading, every line the
// document does not change is written back byte for byte, a changed key stays
// on its line, a new key goes after the last key of its section and a new
// section at the end, and the file keeps its encoding and line ends.

#include "settings/IniError.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ini {

class Document {
public:
    // An empty document, as for a file that does not exist yet.
    Document() = default;

    // Reads the file whole. A missing file gives an empty document. A path
    // that cannot be read (a directory, no read permission) also gives an empty
    // document, which refuses to be saved, so its file is never overwritten
    // by one that lacks its lines.
    static Document Load(const std::filesystem::path& file);

    // The document from the bytes of a file.
    static Document Parse(std::string_view bytes);

    // ---- Reading: the value, or def when the section or key is missing.

    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view def) const;
    // See ParseInteger; def when empty or not an integer.
    std::int64_t ReadInteger(std::string_view section, std::string_view key,
                             std::int64_t def) const;
    // An integer with def counting as 1 or 0; any non-zero value is true.
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;
    // See ParseFloat; def when not a finite number.
    double ReadFloat(std::string_view section, std::string_view key, double def,
                     std::string_view decimalSeparator) const;

    // Names of the sections as spelled, in file order; of duplicates only the
    // first, the one that is read.
    std::vector<std::string> Sections() const;
    // Names of the keys of a section as spelled, in file order, without the
    // duplicates that are never read. Empty when there is no such section.
    std::vector<std::string> Keys(std::string_view section) const;
    bool HasSection(std::string_view section) const;

    // ---- Changing (in memory until Save).

    // Sets key in section to value, adding the section or key as needed. A
    // value that reading would change (outer blanks, outer quotes) is stored
    // quoted so that it reads back unchanged; ill-formed UTF-8 in it becomes
    // U+FFFD. Throws std::invalid_argument for a name or value that no line
    // could hold: an empty or blank-edged name, CR, LF or NUL anywhere, a
    // name that is not UTF-8, "]" in a section name, "=" in a key name, a key
    // starting with "[" or ";".
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    // Decimal digits, "-" in front of a negative value.
    void WriteInteger(std::string_view section, std::string_view key, std::int64_t value);
    // "1" or "0".
    void WriteBool(std::string_view section, std::string_view key, bool value);

    // Removes every section of that name (duplicates too) with all its lines:
    // its header and everything up to the next section.
    void RemoveSection(std::string_view section);

    // ---- Writing out.

    // The file's bytes, in its encoding.
    std::string Bytes() const;

    // Replaces file whole and atomically with Bytes() (see SaveAtomically).
    // Throws EIniFileException when the file cannot be replaced, or when the
    // document came from a file that could not be read; the file is then left
    // as it was.
    void Save(const std::filesystem::path& file) const;

private:
    enum class Encoding : std::uint8_t { Utf8, Utf8Bom, Utf16Le, Utf16Be };
    enum class Kind : std::uint8_t { Other, Section, Entry };
    enum class Eol : std::uint8_t { None, Lf, CrLf, Cr };
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    // One line of the file, linked in file order; lines are never moved, so
    // the indexes keep pointing at them.
    struct Line {
        std::string text;         // without its line end; UTF-8 for UTF-16 files
        std::uint32_t nameAt = 0; // Section: its name trimmed; Entry: its key trimmed
        std::uint32_t nameSize = 0;
        std::uint32_t valueAt = 0; // Entry: where the raw value starts in text
        std::uint32_t prev = kNone;
        std::uint32_t next = kNone;
        Kind kind = Kind::Other;
        Eol eol = Eol::None;
        bool cp1251 = false; // text is Windows-1251, read as such
    };

    struct Section {
        std::string folded;       // case-folded name
        std::uint32_t header = 0; // its "[...]" line
        std::uint32_t last = 0;   // its last key line, or the header: new keys go after it
        bool first = false;       // the first section of its name: the one read and written
        bool removed = false;
        mutable bool indexed = false; // its keys are in keyIndex_ (done when first asked)
    };

    struct KeyName {
        std::uint32_t section;
        std::string folded;
        bool operator==(const KeyName&) const = default;
    };
    struct KeyNameHash {
        std::size_t operator()(const KeyName& k) const noexcept;
    };

    static void Classify(Line& line, bool mayBeCp1251);
    std::uint32_t Append(Line line);
    std::uint32_t InsertAfter(std::uint32_t at, Line line);
    void Unlink(std::uint32_t index);
    std::optional<std::uint32_t> FindSection(std::string_view section) const;
    std::optional<std::uint32_t> FindEntry(std::string_view section, std::string_view key) const;
    void IndexKeys(std::uint32_t section) const;
    static Line EntryLine(std::string_view key, std::string_view storedValue);
    static std::string Name(const Line& line);
    static std::string RawValue(const Line& line);

    Encoding encoding_ = Encoding::Utf8;
    Eol eol_ = Eol::Lf; // added lines take the file's first line end
    std::string tail_;  // odd final byte of a UTF-16 file, written back as it was
    bool unreadable_ = false;
    std::vector<Line> lines_;
    std::uint32_t head_ = kNone;
    std::uint32_t last_ = kNone;
    std::vector<Section> sections_; // in file order
    std::unordered_map<std::string, std::uint32_t> sectionIndex_;
    // The keys of a section are indexed when a key of it is first asked for,
    // so a large file costs no more than the sections that are read.
    mutable std::unordered_map<KeyName, std::uint32_t, KeyNameHash> keyIndex_;
};

// The parsers behind ReadInteger and ReadFloat, for text already read.
//
// A decimal integer with an optional sign, or "0x"/"0X" and 1 or more hex
// digits, in the 64-bit range.
bool ParseInteger(std::string_view text, std::int64_t& out);
// A finite decimal number whose separator is decimalSeparator, "," or "."
// (so a file written under either separator reads the same everywhere), with
// an optional sign and exponent, correctly rounded. A number just beyond the
// largest double, up to the largest double written with 15 digits
// (1,79769313486232E308, what the program writes for it), reads as the
// largest double; one too small for a double reads as zero. Anything else,
// INF, NAN and larger numbers included, is refused.
bool ParseFloat(std::string_view text, std::string_view decimalSeparator, double& out);

// A value that WriteString takes: CR, LF and NUL become blanks, so a text
// pasted with them, or read from a damaged file, is kept rather than refused.
std::string Storable(std::string value);

} // namespace ini
