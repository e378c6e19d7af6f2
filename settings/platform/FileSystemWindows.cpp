// The Windows twin of FileSystemPosix.cpp: wide-character file functions, so
// that any path works, Cyrillic and blanks included.

#include "settings/platform/FileSystem.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>

namespace ini::fsys {

namespace {

HANDLE ToHandle(Handle handle) {
    return reinterpret_cast<HANDLE>(handle.value);
}

bool IsMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Another program (a virus scanner, a backup) may hold the file open for a
// moment; a replacement refused for that is tried again for a short while.
bool IsTransient(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
           error == ERROR_ACCESS_DENIED;
}

} // namespace

ReadResult ReadRegularFile(const fs::path& file, std::string& bytes) {
    const HANDLE h = ::CreateFileW(file.c_str(), GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return IsMissing(::GetLastError()) ? ReadResult::Missing : ReadResult::Failed;
    ReadResult result = ReadResult::Read;
    LARGE_INTEGER size{};
    if (::GetFileType(h) != FILE_TYPE_DISK || !::GetFileSizeEx(h, &size)) {
        result = ReadResult::Failed;
    } else {
        bytes.clear();
        bytes.reserve(static_cast<std::size_t>(size.QuadPart));
        char buffer[65536];
        for (;;) {
            DWORD n = 0;
            if (!::ReadFile(h, buffer, sizeof buffer, &n, nullptr)) {
                result = ReadResult::Failed;
                break;
            }
            if (n == 0)
                break;
            bytes.append(buffer, n);
        }
    }
    ::CloseHandle(h);
    return result;
}

Writability CheckWritable(const fs::path& target) {
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return IsMissing(::GetLastError()) ? Writability::Missing : Writability::Refused;
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DEVICE))
        return Writability::Refused;
    // The access rights of the file decide the rest.
    const HANDLE h = ::CreateFileW(target.c_str(), GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        // Held open by another program for a moment: the replacement tries again.
        const DWORD error = ::GetLastError();
        return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION
                   ? Writability::Writable
                   : Writability::Refused;
    }
    ::CloseHandle(h);
    return Writability::Writable;
}

CreateResult CreateExclusive(const fs::path& path, Handle& handle) {
    const HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return ::GetLastError() == ERROR_FILE_EXISTS ? CreateResult::Exists : CreateResult::Failed;
    handle.value = reinterpret_cast<std::intptr_t>(h);
    return CreateResult::Created;
}

bool CopyPermissions(Handle handle, const fs::path& from) {
    // The attributes a user can see (hidden, system, archive) go to the new
    // file; the access rights come from the folder, as for any new file.
    const DWORD attributes = ::GetFileAttributesW(from.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    FILE_BASIC_INFO info{};
    if (!::GetFileInformationByHandleEx(ToHandle(handle), FileBasicInfo, &info, sizeof info))
        return false;
    const DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                       FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    info.FileAttributes = (attributes & kept) ? (attributes & kept) : FILE_ATTRIBUTE_NORMAL;
    return ::SetFileInformationByHandle(ToHandle(handle), FileBasicInfo, &info, sizeof info);
}

bool WriteAll(Handle handle, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(ToHandle(handle), bytes.data(), chunk, &written, nullptr))
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool FlushToDisk(Handle handle) {
    return ::FlushFileBuffers(ToHandle(handle));
}

bool Close(Handle handle) {
    return ::CloseHandle(ToHandle(handle));
}

bool ReplaceWith(const fs::path& from, const fs::path& to) {
    for (int attempt = 0;; ++attempt) {
        if (::MoveFileExW(from.c_str(), to.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        if (attempt == 20 || !IsTransient(::GetLastError()))
            return false;
        ::Sleep(50);
    }
}

void SyncDirectory(const fs::path&) {
    // MOVEFILE_WRITE_THROUGH has made the replacement durable already.
}

std::int64_t CurrentProcessId() {
    return ::GetCurrentProcessId();
}

bool ProcessExists(std::int64_t pid) {
    if (pid <= 0 || pid > 0xFFFFFFFF)
        return false;
    const HANDLE h =
        ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (!h)
        return ::GetLastError() == ERROR_ACCESS_DENIED; // it runs, under another user
    DWORD code = 0;
    const bool running = ::GetExitCodeProcess(h, &code) && code == STILL_ACTIVE;
    ::CloseHandle(h);
    return running;
}

std::string PathText(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace ini::fsys
