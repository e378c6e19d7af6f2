/*
 * Thin wrappers that turn each key access into one whole-file round trip through ini::Document.
 * Reads load the file and ask the document. Writes load it, change one key and save it back.
 * WriteInteger and WriteBool format their value as text and pass it to WriteString, so every write
 * takes the same load, change and save path.
 */
#include "settings/IniFile.h"

namespace ini {

namespace fs = std::filesystem;

std::string ReadString(const fs::path& file, std::string_view section, std::string_view key,
                       std::string_view def) {
    return Document::Load(file).ReadString(section, key, def);
}

void WriteString(const fs::path& file, std::string_view section, std::string_view key,
                 std::string_view value) {
    // Loading first brings in every other line of the file, so the save below changes only this
    // key's line.
    Document doc = Document::Load(file);
    doc.WriteString(section, key, value);
    doc.Save(file);
}

std::int64_t ReadInteger(const fs::path& file, std::string_view section, std::string_view key,
                         std::int64_t def) {
    return Document::Load(file).ReadInteger(section, key, def);
}

void WriteInteger(const fs::path& file, std::string_view section, std::string_view key,
                  std::int64_t value) {
    WriteString(file, section, key, std::to_string(value));
}

bool ReadBool(const fs::path& file, std::string_view section, std::string_view key, bool def) {
    return Document::Load(file).ReadBool(section, key, def);
}

void WriteBool(const fs::path& file, std::string_view section, std::string_view key, bool value) {
    WriteString(file, section, key, value ? "1" : "0");
}

double ReadFloat(const fs::path& file, std::string_view section, std::string_view key, double def,
                 std::string_view decimalSeparator) {
    return Document::Load(file).ReadFloat(section, key, def, decimalSeparator);
}

} // namespace ini
