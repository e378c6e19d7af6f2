#pragma once

// The INI layer's one error of its own: a file it could not write.

#include <filesystem>
#include <stdexcept>

namespace ini {

// A refused write. The settings message shows TypeName, ": " and what().
class EIniFileException : public std::runtime_error {
public:
    static constexpr const char* TypeName = "EIniFileException";

    // Message: "Unable to write to " + the path as given.
    explicit EIniFileException(const std::filesystem::path& file);
};

} // namespace ini
