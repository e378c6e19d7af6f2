/*
 * Reads and writes network files and names why an attempt failed. ReadNetworkFile checks the path
 * before reading any bytes, parses them as an INI document and refuses one without network
 * sections. Writing goes through WriteWholeFile, which asks WriteProblem for the likeliest cause
 * when the atomic save is refused. ProblemText turns each FileProblem into a message in the
 * interface language.
 */
#include "settings/NetworkFile.h"

#include "resources/ResourceStrings.h"
#include "settings/AtomicSave.h"
#include "settings/IniDocument.h"
#include "settings/IniError.h"
#include "settings/platform/FileSystem.h"

#include <algorithm>
#include <system_error>

namespace settings {
namespace {

namespace fs = std::filesystem;
using res::Str;

FileProblem ReadProblem(const fs::path& file) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    // The not_found test comes before the error code, so a missing path reports Missing rather
    // than Unreadable.
    if (status.type() == fs::file_type::not_found)
        return FileProblem::Missing;
    if (ec)
        return FileProblem::Unreadable;
    if (status.type() == fs::file_type::directory)
        return FileProblem::Folder;
    if (status.type() != fs::file_type::regular)
        return FileProblem::NotRegular;
    // A size that cannot be read does not refuse the file; ReadRegularFile below then decides.
    const std::uintmax_t size = fs::file_size(file, ec);
    if (!ec && size > kMaxNetworkFileSize)
        return FileProblem::TooLarge;
    return FileProblem::None;
}

// Why a replacement was refused, as far as can be told afterwards.
FileProblem WriteProblem(const fs::path& file) {
    std::error_code ec;
    // A bare file name has no parent path, so its folder is the working directory ".".
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec))
        return FileProblem::FolderMissing;
    if (fs::is_directory(file, ec))
        return FileProblem::Folder;
    // Reached only when the folder exists and the path is not a folder; anything CheckWritable
    // does not refuse ends as WriteFailed.
    if (ini::fsys::CheckWritable(file) == ini::fsys::Writability::Refused)
        return FileProblem::ReadOnly;
    return FileProblem::WriteFailed;
}

} // namespace

std::string PathText(const fs::path& file) {
    return ini::fsys::PathText(file);
}

std::string ProblemText(FileProblem problem, const fs::path& file) {
    switch (problem) {
    case FileProblem::None:
        break;
    case FileProblem::Missing:
        return res::Get(Str::FileMissing);
    case FileProblem::Folder:
        return res::Get(Str::FileIsFolder);
    case FileProblem::NotRegular:
        return res::Get(Str::FileNotRegular);
    case FileProblem::Unreadable:
        return res::Get(Str::FileUnreadable);
    case FileProblem::TooLarge:
        return res::Get(Str::FileTooLarge);
    case FileProblem::NotNetwork:
        return res::Get(Str::FileNotNetwork);
    case FileProblem::FolderMissing:
        // Names the folder rather than the file, with the same "." fallback that WriteProblem
        // uses.
        return res::Get(Str::FolderMissing,
                        {PathText(file.has_parent_path() ? file.parent_path() : fs::path("."))});
    case FileProblem::ReadOnly:
        return res::Get(Str::FileReadOnly);
    case FileProblem::WriteFailed:
        return res::Get(Str::FileWriteFailed);
    }
    // Reached for None, which has no text, so it yields an empty string.
    return {};
}

NetworkFileContents ReadNetworkFile(const fs::path& file, const std::string& decimalSeparator,
                                    const LineDefaults& defaults) {
    NetworkFileContents contents;
    contents.problem = ReadProblem(file);
    if (contents.problem != FileProblem::None)
        return contents;
    std::string bytes;
    // The file can vanish or fail between the status check and this read, so the read's own result
    // is mapped again.
    switch (ini::fsys::ReadRegularFile(file, bytes)) {
    case ini::fsys::ReadResult::Read:
        break;
    case ini::fsys::ReadResult::Missing:
        contents.problem = FileProblem::Missing;
        return contents;
    case ini::fsys::ReadResult::Failed:
        contents.problem = FileProblem::Unreadable;
        return contents;
    }
    const ini::Document doc = ini::Document::Parse(bytes);
    // Bytes that parse but hold neither the network section nor a valid LINE_n section are refused
    // as NotNetwork.
    if (!HasNetworkLines(doc)) {
        contents.problem = FileProblem::NotNetwork;
        return contents;
    }
    contents.network = ReadNetwork(doc, decimalSeparator, defaults);
    // Makes good the promise of NetworkFileContents that every page has a line when problem is
    // None.
    GiveEveryPageALine(contents.network, defaults);
    return contents;
}

FileProblem WriteNetworkFile(const fs::path& file, const StoredNetwork& network,
                             const calc::NumberFormat& fmt) {
    // A fresh document, so the file holds the network's sections and nothing else.
    ini::Document doc;
    WriteNetwork(doc, network, fmt);
    return WriteWholeFile(file, doc.Bytes());
}

FileProblem WriteWholeFile(const fs::path& file, std::string_view bytes) {
    try {
        ini::SaveAtomically(file, bytes);
    } catch (const ini::EIniFileException&) {
        // The exception carries no cause, so the cause is judged from the file system after the
        // failed write.
        return WriteProblem(file);
    }
    return FileProblem::None;
}

} // namespace settings
