/*
 * Parses the bytes of a settings file into a vector of lines linked in file order, each classified
 * as a section header, an entry or other text, with name and value positions kept as offsets into
 * the line's own text. A section index built while parsing, and per-section key indexes built on
 * first lookup, point at line slots that never move, so reads and in-place writes reach a line
 * directly. Changes edit, insert or unlink lines; Bytes walks the links and re-encodes in the
 * file's encoding, and Save hands the result to SaveAtomically. ParseInteger and ParseFloat turn
 * value text into numbers.
 */
#include "settings/IniDocument.h"

#include "settings/AtomicSave.h"
#include "settings/TextEncoding.h"
#include "settings/platform/FileSystem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace ini {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

// Trims first, then strips one pair of matching quotes: ` 'a b' ` gives `a b`, while `"a'` stays
// as it is because its ends differ.
std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && IsQuote(s.front()) && s.front() == s.back())
        s = s.substr(1, s.size() - 2);
    return s;
}

// Every index key, whether for a section or for a key, and every lookup goes through this, so "
// Main " and "main" meet in the same index entry.
std::string Folded(std::string_view name) {
    return FoldCase(Trim(name));
}

// Each check matches a way Classify would read the line back differently: "]" would end a header
// early, "=" would split a key, a leading "[" would make a header and a leading ";" a comment.
void Validate(std::string_view section, std::string_view key, std::string_view value) {
    const auto hasBreak = [](std::string_view s) {
        // The length 3 keeps the NUL in the set; a plain literal would end before it.
        return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
    };
    // A name that is not UTF-8 would be read back as Windows-1251 and never match.
    const auto badName = [&](std::string_view s) {
        return s.empty() || Trim(s).size() != s.size() || hasBreak(s) || !IsValidUtf8(s);
    };
    if (badName(section) || section.find(']') != std::string_view::npos)
        throw std::invalid_argument("INI section name cannot be stored: " + std::string(section));
    // badName rejects an empty key first, so key.front() is only reached on a non-empty key.
    if (badName(key) || key.find('=') != std::string_view::npos || key.front() == '[' ||
        key.front() == ';')
        throw std::invalid_argument("INI key name cannot be stored: " + std::string(key));
    if (hasBreak(value))
        throw std::invalid_argument("INI value for " + std::string(key) +
                                    " holds a line break or NUL");
}

// Quotes a value that reading would otherwise change, so it reads back as written.
std::string StoredValue(std::string_view value) {
    // Example: " x" is stored as "\" x\"", and Unquote on reading trims nothing inside the quotes
    // and gives " x" back; 'a' is stored as "'a'" wrapped in double quotes and reads back as 'a'.
    const bool edges = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()));
    const bool quoted =
        value.size() >= 2 && IsQuote(value.front()) && value.front() == value.back();
    if (edges || quoted)
        return "\"" + std::string(value) + "\"";
    return std::string(value);
}

} // namespace

std::size_t Document::KeyNameHash::operator()(const KeyName& k) const noexcept {
    // The section number is spread by a multiplication before the XOR, so the same key name in
    // different sections hashes apart.
    return std::hash<std::string>()(k.folded) ^ (std::size_t{k.section} * 0x9E3779B97F4A7C15ull);
}

// ---- Parsing -------------------------------------------------------------

// Every byte the classification looks at is ASCII, which Windows-1251 and
// UTF-8 share, so a Windows-1251 line is classified as it stands; its name and
// value are converted when they are asked for.
void Document::Classify(Line& line, bool mayBeCp1251) {
    const std::string_view t = line.text;
    // Decided per line, and only for files without a BOM, so a file may mix UTF-8 and Windows-1251
    // lines.
    line.cp1251 = mayBeCp1251 && !IsValidUtf8(t);
    const auto setName = [&](std::string_view name) {
        // Trim returns views into the same text, so a pointer difference gives the name's offset
        // in the line.
        line.nameAt = static_cast<std::uint32_t>(name.data() - t.data());
        line.nameSize = static_cast<std::uint32_t>(name.size());
    };
    std::size_t start = 0;
    while (start < t.size() && IsBlank(t[start]))
        ++start;
    // Blank lines and ";" comments stay Kind::Other.
    if (start == t.size() || t[start] == ';')
        return;
    // A "[" with no "]" falls through: "[abc=1" becomes an entry whose key is "[abc".
    if (t[start] == '[') {
        const std::size_t close = t.find(']', start);
        if (close != std::string_view::npos) {
            line.kind = Kind::Section;
            // Anything after the "]" is ignored and kept in the text as it is.
            setName(Trim(t.substr(start + 1, close - start - 1)));
            return;
        }
    }
    const std::size_t eq = t.find('=', start);
    if (eq == std::string_view::npos)
        return;
    const std::string_view key = Trim(t.substr(start, eq - start));
    // A line such as "=value" has no key and stays Kind::Other.
    if (key.empty())
        return;
    line.kind = Kind::Entry;
    setName(key);
    // The raw value keeps its blanks and quotes; Unquote removes them only on reading.
    line.valueAt = static_cast<std::uint32_t>(eq + 1);
}

std::string Document::Name(const Line& line) {
    const std::string_view name = std::string_view(line.text).substr(line.nameAt, line.nameSize);
    // The offsets count raw bytes, so the slice is taken before the Windows-1251 conversion.
    return line.cp1251 ? Cp1251ToUtf8(name) : std::string(name);
}

std::string Document::RawValue(const Line& line) {
    const std::string_view raw = std::string_view(line.text).substr(line.valueAt);
    return line.cp1251 ? Cp1251ToUtf8(raw) : std::string(raw);
}

Document Document::Load(const std::filesystem::path& file) {
    std::string bytes;
    switch (fsys::ReadRegularFile(file, bytes)) {
    case fsys::ReadResult::Read:
        return Parse(bytes);
    case fsys::ReadResult::Missing:
        return Document();
    case fsys::ReadResult::Failed:
        break;
    }
    Document doc;
    // Save checks this flag and throws, so the lost file is never replaced by an empty one.
    doc.unreadable_ = true;
    return doc;
}

Document Document::Parse(std::string_view bytes) {
    Document doc;
    std::string decoded;
    std::string_view text = bytes;
    const auto starts = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    if (starts("\xEF\xBB\xBF")) {
        doc.encoding_ = Encoding::Utf8Bom;
        text = bytes.substr(3);
    } else if (starts("\xFF\xFE") || starts("\xFE\xFF")) {
        // FF FE is little-endian and FE FF big-endian, so the first byte alone decides.
        const bool big = bytes[0] == '\xFE';
        doc.encoding_ = big ? Encoding::Utf16Be : Encoding::Utf16Le;
        const std::string_view body = bytes.substr(2);
        decoded = Utf16ToUtf8(body, big);
        text = decoded;
        // The odd byte is kept in tail_ and appended again after re-encoding in Bytes.
        if (body.size() % 2 != 0)
            doc.tail_ = body.back();
    }

    // Example: in "a\r\nb" position 1 gives CrLf; a lone "\r" gives Cr, and a position past the
    // text gives None.
    const auto eolAt = [&](std::size_t pos) {
        if (pos >= text.size())
            return Eol::None;
        if (text[pos] == '\n')
            return Eol::Lf;
        return text.compare(pos, 2, "\r\n") == 0 ? Eol::CrLf : Eol::Cr;
    };
    // The first line end found becomes eol_, the one lines added later get; a file without any
    // keeps Lf.
    if (const std::size_t first = text.find_first_of("\r\n"); first != std::string_view::npos)
        doc.eol_ = eolAt(first);

    const bool mayBeCp1251 = doc.encoding_ == Encoding::Utf8;
    std::uint32_t section = kNone;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t end = pos;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        Line line;
        line.text = text.substr(pos, end - pos);
        line.eol = eolAt(end);
        // CrLf advances by 2, the others by 1; None only occurs at the end of the text, where the
        // loop stops.
        pos = end + (line.eol == Eol::CrLf ? 2 : line.eol == Eol::None ? 0 : 1);
        Classify(line, mayBeCp1251);
        const Kind kind = line.kind;
        const std::uint32_t index = doc.Append(std::move(line));
        if (kind == Kind::Section) {
            Section s;
            s.folded = FoldCase(Name(doc.lines_[index]));
            s.header = s.last = index;
            section = static_cast<std::uint32_t>(doc.sections_.size());
            // emplace fails for a name already seen, so only the first section of a name is
            // indexed and marked first.
            s.first = doc.sectionIndex_.emplace(s.folded, section).second;
            doc.sections_.push_back(std::move(s));
        } else if (kind == Kind::Entry && section != kNone) {
            // Entries before any header belong to no section and are never read; last follows
            // entry lines only, so a key added later goes before trailing comments and blank
            // lines.
            doc.sections_[section].last = index;
        }
    }
    return doc;
}

// ---- Lines ---------------------------------------------------------------

std::uint32_t Document::Append(Line line) {
    // Lines live in a vector but are ordered by prev and next, so an index stays valid when lines
    // are inserted or unlinked.
    const auto index = static_cast<std::uint32_t>(lines_.size());
    line.prev = last_;
    line.next = kNone;
    lines_.push_back(std::move(line));
    if (last_ == kNone)
        head_ = index;
    else
        lines_[last_].next = index;
    last_ = index;
    return index;
}

std::uint32_t Document::InsertAfter(std::uint32_t at, Line line) {
    // Only the last line of a file can lack a line end; it gets one, and the
    // new last line goes without, as the file had it.
    if (lines_[at].eol == Eol::None) {
        lines_[at].eol = eol_;
        line.eol = Eol::None;
    } else {
        line.eol = eol_;
    }
    // The new line goes to the end of the vector and is linked in after `at`, so no other slot
    // moves.
    const auto index = static_cast<std::uint32_t>(lines_.size());
    line.prev = at;
    line.next = lines_[at].next;
    lines_.push_back(std::move(line));
    if (lines_[index].next == kNone)
        last_ = index;
    else
        lines_[lines_[index].next].prev = index;
    lines_[at].next = index;
    return index;
}

void Document::Unlink(std::uint32_t index) {
    Line& line = lines_[index];
    if (line.prev == kNone)
        head_ = line.next;
    else
        lines_[line.prev].next = line.next;
    if (line.next == kNone)
        last_ = line.prev;
    else
        lines_[line.next].prev = line.prev;
    // Bytes follows the links, so the unlinked slot no longer appears in the file.
    line = Line(); // gives back its memory; the slot is never reused
}

Document::Line Document::EntryLine(std::string_view key, std::string_view storedValue) {
    Line line;
    // Written as "key=value" with no blanks; the key is validated UTF-8 and the value made so, so
    // cp1251 stays false. eol is left for the caller.
    line.text = std::string(key) + "=" + std::string(storedValue);
    line.kind = Kind::Entry;
    line.nameAt = 0;
    line.nameSize = static_cast<std::uint32_t>(key.size());
    line.valueAt = static_cast<std::uint32_t>(key.size() + 1);
    return line;
}

// ---- Reading -------------------------------------------------------------

std::optional<std::uint32_t> Document::FindSection(std::string_view section) const {
    const auto it = sectionIndex_.find(Folded(section));
    if (it == sectionIndex_.end())
        return std::nullopt;
    return it->second;
}

void Document::IndexKeys(std::uint32_t section) const {
    const Section& s = sections_[section];
    if (s.indexed)
        return;
    // Stops at the next header, so a section's keys are only those up to it; emplace keeps the
    // first of duplicate keys.
    for (std::uint32_t i = lines_[s.header].next; i != kNone && lines_[i].kind != Kind::Section;
         i = lines_[i].next)
        if (lines_[i].kind == Kind::Entry)
            keyIndex_.emplace(KeyName{section, FoldCase(Name(lines_[i]))}, i); // first one wins
    s.indexed = true;
}

std::optional<std::uint32_t> Document::FindEntry(std::string_view section,
                                                 std::string_view key) const {
    const std::optional<std::uint32_t> s = FindSection(section);
    if (!s)
        return std::nullopt;
    IndexKeys(*s);
    const auto it = keyIndex_.find(KeyName{*s, Folded(key)});
    if (it == keyIndex_.end())
        return std::nullopt;
    return it->second;
}

std::optional<std::string> Document::Get(std::string_view section, std::string_view key) const {
    const std::optional<std::uint32_t> line = FindEntry(section, key);
    if (!line)
        return std::nullopt;
    // Example: `name = "a b" ` yields the raw value ` "a b" `, which Unquote turns into `a b`.
    return ToValidUtf8(Unquote(RawValue(lines_[*line])));
}

std::string Document::ReadString(std::string_view section, std::string_view key,
                                 std::string_view def) const {
    std::optional<std::string> value = Get(section, key);
    return value ? std::move(*value) : std::string(def);
}

std::int64_t Document::ReadInteger(std::string_view section, std::string_view key,
                                   std::int64_t def) const {
    std::int64_t v = def;
    // ParseInteger sets v only on success; empty or unparsable text gives def.
    if (const auto text = Get(section, key); text && ParseInteger(*text, v))
        return v;
    return def;
}

bool Document::ReadBool(std::string_view section, std::string_view key, bool def) const {
    // Example: "2" and "0x10" read as true, "0" as false, "yes" as def.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

double Document::ReadFloat(std::string_view section, std::string_view key, double def,
                           std::string_view decimalSeparator) const {
    double v = def;
    if (const auto text = Get(section, key); text && ParseFloat(*text, decimalSeparator, v))
        return v;
    return def;
}

std::vector<std::string> Document::Sections() const {
    std::vector<std::string> names;
    for (const Section& s : sections_)
        if (s.first && !s.removed)
            names.push_back(Name(lines_[s.header]));
    return names;
}

std::vector<std::string> Document::Keys(std::string_view section) const {
    std::vector<std::string> names;
    const std::optional<std::uint32_t> s = FindSection(section);
    if (!s)
        return names;
    IndexKeys(*s);
    for (std::uint32_t i = lines_[sections_[*s].header].next;
         i != kNone && lines_[i].kind != Kind::Section; i = lines_[i].next) {
        if (lines_[i].kind != Kind::Entry)
            continue;
        std::string name = Name(lines_[i]);
        const auto it = keyIndex_.find(KeyName{*s, FoldCase(name)});
        // Only the line the index points at is listed, which drops later duplicates of a key.
        if (it != keyIndex_.end() && it->second == i)
            names.push_back(std::move(name));
    }
    return names;
}

bool Document::HasSection(std::string_view section) const {
    return FindSection(section).has_value();
}

// ---- Changing ------------------------------------------------------------

void Document::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    Validate(section, key, value);
    // Ill-formed UTF-8 is made valid before quoting, so the quote test sees the stored bytes.
    const std::string stored = StoredValue(ToValidUtf8(value));
    if (const std::optional<std::uint32_t> entry = FindEntry(section, key)) {
        // Replaced where it stands, with the file's own spelling of the key.
        Line& line = lines_[*entry];
        // Name returns a copy before the line is overwritten; a Windows-1251 key comes back as
        // UTF-8, so the rewritten line is UTF-8.
        Line replaced = EntryLine(Name(line), stored);
        replaced.prev = line.prev;
        replaced.next = line.next;
        // The slot and its links are kept, so the key index still points at the right line.
        replaced.eol = line.eol;
        line = std::move(replaced);
        return;
    }
    if (const std::optional<std::uint32_t> s = FindSection(section)) {
        // FindEntry has already indexed this section, so the new key goes straight into keyIndex_.
        const std::uint32_t index = InsertAfter(sections_[*s].last, EntryLine(key, stored));
        sections_[*s].last = index;
        keyIndex_.emplace(KeyName{*s, Folded(key)}, index);
        return;
    }
    // A new section at the end of the file.
    if (last_ != kNone && lines_[last_].eol == Eol::None)
        lines_[last_].eol = eol_;
    Line header;
    header.text = "[" + std::string(section) + "]";
    header.kind = Kind::Section;
    // The name starts just after "[" and is the section as given, already checked to have no blank
    // edges.
    header.nameAt = 1;
    header.nameSize = static_cast<std::uint32_t>(section.size());
    header.eol = eol_;
    Section s;
    s.folded = Folded(section);
    s.header = Append(std::move(header));
    Line entry = EntryLine(key, stored);
    entry.eol = eol_;
    s.last = Append(std::move(entry));
    s.first = true;
    s.indexed = true;
    const auto number = static_cast<std::uint32_t>(sections_.size());
    // A removed section's name was erased from sectionIndex_, so this emplace succeeds even then.
    sectionIndex_.emplace(s.folded, number);
    keyIndex_.emplace(KeyName{number, Folded(key)}, s.last);
    sections_.push_back(std::move(s));
}

void Document::WriteInteger(std::string_view section, std::string_view key, std::int64_t value) {
    WriteString(section, key, std::to_string(value));
}

void Document::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void Document::RemoveSection(std::string_view section) {
    const std::string folded = Folded(section);
    if (sectionIndex_.erase(folded) == 0)
        return; // no section of that name is left
    for (std::uint32_t number = 0; number < sections_.size(); ++number) {
        Section& s = sections_[number];
        if (s.removed || s.folded != folded)
            continue;
        std::uint32_t i = s.header;
        do {
            const std::uint32_t next = lines_[i].next;
            if (s.indexed && lines_[i].kind == Kind::Entry)
                keyIndex_.erase(KeyName{number, FoldCase(Name(lines_[i]))});
            Unlink(i);
            i = next;
        } while (i != kNone && lines_[i].kind != Kind::Section);
        s.removed = true;
    }
}

// ---- Writing out ---------------------------------------------------------

std::string Document::Bytes() const {
    // Indexed by the Eol values in their declared order: None, Lf, CrLf, Cr.
    static constexpr std::string_view kEol[] = {"", "\n", "\r\n", "\r"};
    std::size_t size = 0;
    for (std::uint32_t i = head_; i != kNone; i = lines_[i].next)
        size += lines_[i].text.size() + 2;
    std::string text;
    text.reserve(size);
    for (std::uint32_t i = head_; i != kNone; i = lines_[i].next) {
        text += lines_[i].text;
        text += kEol[static_cast<int>(lines_[i].eol)];
    }
    switch (encoding_) {
    case Encoding::Utf8:
        return text;
    case Encoding::Utf8Bom:
        return "\xEF\xBB\xBF" + text;
    case Encoding::Utf16Le:
        // The UTF-8 text is converted back and the odd trailing byte of the read file follows it.
        return "\xFF\xFE" + Utf8ToUtf16(text, false) + tail_;
    case Encoding::Utf16Be:
        return "\xFE\xFF" + Utf8ToUtf16(text, true) + tail_;
    }
    return text;
}

void Document::Save(const std::filesystem::path& file) const {
    if (unreadable_)
        throw EIniFileException(file);
    SaveAtomically(file, Bytes());
}

// ---- Numbers -------------------------------------------------------------

bool ParseInteger(std::string_view text, std::int64_t& out) {
    const char* end = text.data() + text.size();
    // Example: "0x1F" gives 31. "0x" alone is too short for this branch and fails below, because
    // from_chars stops after the "0". A value above the int64 maximum, such as 0xFFFFFFFFFFFFFFFF,
    // is refused rather than wrapped.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        std::uint64_t v = 0;
        const auto [ptr, ec] = std::from_chars(text.data() + 2, end, v, 16);
        if (ec != std::errc() || ptr != end ||
            v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return false;
        out = static_cast<std::int64_t>(v);
        return true;
    }
    // from_chars does not take a leading "+", so it is stripped here; "+-5" is refused, since
    // from_chars would otherwise accept the "-5" that is left.
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text[0] == '-')
            return false;
    }
    std::int64_t v = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), end, v, 10);
    // The empty check catches "" and a lone "+".
    if (text.empty() || ec != std::errc() || ptr != end)
        return false;
    out = v;
    return true;
}

namespace {

// For a number that from_chars read whole but found beyond the range of a
// double: the largest double for one up to the largest double as written with
// 15 significant digits, zero for one too small; false for anything larger.
bool NearestBeyondRange(std::string_view t, double& out) {
    const bool negative = !t.empty() && t.front() == '-';
    if (negative)
        t.remove_prefix(1);
    // t = 0.digits * 10^exponent
    std::string digits;
    std::int64_t exponent = 0;
    bool point = false;
    std::size_t i = 0;
    // Leading zeros add no digits; those after the point lower the exponent: "0.001" gives digits
    // "1" and exponent -2, i.e. 0.1 × 10^-2.
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '.') {
            point = true;
        } else if (c < '0' || c > '9') {
            break;
        } else if (digits.empty() && c == '0') {
            exponent -= point ? 1 : 0;
        } else {
            digits += c;
            exponent += point ? 0 : 1;
        }
    }
    if (i < t.size()) { // the exponent part, "e" or "E", a sign and digits
        std::string_view e = t.substr(i + 1);
        const bool minus = !e.empty() && e.front() == '-';
        if (!e.empty() && (e.front() == '-' || e.front() == '+'))
            e.remove_prefix(1);
        std::int64_t n = 0;
        for (const char c : e)
            n = std::min<std::int64_t>(n * 10 + (c - '0'), 1'000'000'000);
        exponent += minus ? -n : n;
    }
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    const double sign = negative ? -1.0 : 1.0;
    // from_chars reported the value out of range, so an exponent below 309 can only mean too
    // small. Example: "1e-400" gives exponent -399, so the result is zero, negative zero when the
    // text has a minus sign.
    if (digits.empty() || exponent < 309) {
        out = sign * 0.0; // below the smallest subnormal
        return true;
    }
    // Both numbers are 0.digits × 10^309 here, so comparing digit strings compares values:
    // "1.79769313486232E308" gives equal digits and reads as the largest double, while "1.8e308"
    // gives "18", which is greater, and is refused.
    if (exponent > 309 || digits > std::string_view("179769313486232"))
        return false;
    out = sign * std::numeric_limits<double>::max();
    return true;
}

} // namespace

bool ParseFloat(std::string_view text, std::string_view decimalSeparator, double& out) {
    std::string s(text);
    // Example with separator ",": "1,5" becomes "1.5". Commas are turned into points below anyway,
    // so a file written with either separator reads the same.
    if (!decimalSeparator.empty() && decimalSeparator != ".") {
        for (std::size_t p = s.find(decimalSeparator); p != std::string::npos;
             p = s.find(decimalSeparator, p + 1))
            s.replace(p, decimalSeparator.size(), ".");
    }
    for (char& c : s)
        if (c == ',')
            c = '.';
    std::string_view t = s;
    if (!t.empty() && t[0] == '+') {
        t.remove_prefix(1);
        if (!t.empty() && t[0] == '-')
            return false;
    }
    double v = 0;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be a number: "1.5x" and "" fail.
    if (t.empty() || ptr != t.data() + t.size())
        return false;
    // Checked before isfinite, because an out-of-range result still has to be rounded to the
    // largest double or to zero.
    if (ec == std::errc::result_out_of_range)
        return NearestBeyondRange(t, out);
    // "inf" and "nan" parse but are not finite, so they are refused.
    if (ec != std::errc() || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

std::string Storable(std::string value) {
    // Each byte is replaced rather than removed, so "a\r\nb" becomes "a  b", keeping its length.
    for (char& c : value)
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    return value;
}

} // namespace ini
