#pragma once

// The operating-system calls the INI layer needs, one small file per
// platform (FileSystemPosix.cpp, FileSystemWindows.cpp); everything above
// them is plain C++. Paths are std::filesystem paths, so a Cyrillic name
// reaches Windows through its wide-character functions.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace ini::fsys {

namespace fs = std::filesystem;

enum class ReadResult { Read, Missing, Failed };

// Reads a regular file whole. Missing: nothing at the path. Failed: not a
// regular file, or not readable. Never blocks on a pipe at the path.
ReadResult ReadRegularFile(const fs::path& file, std::string& bytes);

enum class Writability { Missing, Writable, Refused };

// Whether target may be replaced: Missing when nothing is there (a new file
// may be created), Refused for a read-only file, a directory or anything that
// is not a regular file. A file without any write bit is read-only even for
// an administrator, whom the permission check alone would let through.
Writability CheckWritable(const fs::path& target);

// An open temporary file.
struct Handle {
    std::intptr_t value = -1;
};

enum class CreateResult { Created, Exists, Failed };

// Creates a new file for writing; Exists when something is at the path.
CreateResult CreateExclusive(const fs::path& path, Handle& handle);

// Gives the new file the owner and permission bits (POSIX) or attributes
// (Windows) of the file it will replace.
bool CopyPermissions(Handle handle, const fs::path& from);

bool WriteAll(Handle handle, std::string_view bytes);

// Makes the written bytes durable (fsync, FlushFileBuffers).
bool FlushToDisk(Handle handle);

bool Close(Handle handle);

// Puts from in to's place in one step: after a crash at any moment the path
// `to` names either the old file or the new one, whole.
bool ReplaceWith(const fs::path& from, const fs::path& to);

// Makes the replacement itself durable where the platform needs a call for it.
void SyncDirectory(const fs::path& directory);

std::int64_t CurrentProcessId();

// False only when no process with this id runs on this machine.
bool ProcessExists(std::int64_t pid);

// The path as UTF-8 text for messages (the native bytes on POSIX).
std::string PathText(const fs::path& path);

} // namespace ini::fsys
