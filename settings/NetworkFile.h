#pragma once

// A network kept as a file of its own (".brimnet"): the sections of the
// network in the settings file's INI form, UTF-8, written whole in one atomic
// replacement. Plain C++ (no Qt).
//
// Reading refuses what is not a network, naming why; a network with damaged
// entries opens what it can, as the settings file does.

#include "calc/NumberDisplay.h"
#include "settings/NetworkSections.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace settings {

inline constexpr const char* kNetworkFileExtension = ".brimnet";

// A network of a thousand lines is well under a megabyte; a file far larger
// is something else and is not read into memory.
inline constexpr std::uintmax_t kMaxNetworkFileSize = 64u << 20;

enum class FileProblem {
    None,
    Missing,       // nothing at the path
    Folder,        // the path is a folder
    NotRegular,    // a device, a pipe
    Unreadable,    // no right to read, or a read error
    TooLarge,      // larger than kMaxNetworkFileSize
    NotNetwork,    // no line and no [NETWORK] section
    FolderMissing, // writing: the folder does not exist
    ReadOnly,      // writing: the file may not be replaced
    WriteFailed,   // writing: refused for another reason (folder rights, disk full)
};

// Why, in words of the interface language, for a message that names the file.
std::string ProblemText(FileProblem problem, const std::filesystem::path& file);

// The path as UTF-8 text for messages.
std::string PathText(const std::filesystem::path& file);

struct NetworkFileContents {
    FileProblem problem = FileProblem::None;
    StoredNetwork network; // every page has a line when problem is None
};

// Reads a network file. A page without a line of its own gets a new line of
// its kind with the design values of `defaults`.
NetworkFileContents ReadNetworkFile(const std::filesystem::path& file,
                                    const std::string& decimalSeparator,
                                    const LineDefaults& defaults = {});

// Writes the network as the whole file.
FileProblem WriteNetworkFile(const std::filesystem::path& file, const StoredNetwork& network,
                             const calc::NumberFormat& fmt);

// Replaces the file whole and atomically with bytes (a report, a table).
FileProblem WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace settings
