/*
 * Carries out the calls of FileSystem.h with POSIX system calls: whole-file reads, exclusive
 * creation of a temporary file, copying owner and mode onto it, durable writes, a rename over the
 * target and a directory fsync. Each call that takes a Handle reads its value as a file
 * descriptor.
 */
#include "settings/platform/FileSystem.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ini::fsys {

ReadResult ReadRegularFile(const fs::path& file, std::string& bytes) {
    // O_NONBLOCK keeps a FIFO at the path from hanging the program.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // ENOENT alone means Missing; any other error, such as EACCES or ENOTDIR, gives Failed.
    if (fd < 0)
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    ReadResult result = ReadResult::Read;
    struct stat st {};
    // fstat on the open descriptor checks the very file that would be read, so a directory or
    // device at the path is Failed before any read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        result = ReadResult::Failed;
    } else {
        bytes.clear();
        // st_size only sizes the first allocation; reading goes on until read returns 0, so a file
        // that grows meanwhile is still read whole.
        bytes.reserve(static_cast<std::size_t>(st.st_size));
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0) {
                bytes.append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0) {
                break;
            } else if (errno != EINTR) {
                result = ReadResult::Failed;
                break;
            }
        }
    }
    ::close(fd);
    return result;
}

Writability CheckWritable(const fs::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0)
        return errno == ENOENT ? Writability::Missing : Writability::Refused;
    if (!S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)
        return Writability::Refused;
    return Writability::Writable;
}

CreateResult CreateExclusive(const fs::path& path, Handle& handle) {
    // 0666 under the umask: the bits a file created in place would get.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == EEXIST ? CreateResult::Exists : CreateResult::Failed;
    handle.value = fd;
    return CreateResult::Created;
}

bool CopyPermissions(Handle handle, const fs::path& from) {
    struct stat st {};
    if (::stat(from.c_str(), &st) != 0)
        return false;
    const int fd = static_cast<int>(handle.value);
    // Owner first: changing it may clear set-id bits that fchmod then restores.
    // Only root may change the owner; elsewhere the file becomes the writer's.
    [[maybe_unused]] const int owned = ::fchown(fd, st.st_uid, st.st_gid);
    // The 07777 mask keeps permission, set-id and sticky bits and drops the file-type bits of
    // st_mode.
    return ::fchmod(fd, st.st_mode & 07777) == 0;
}

bool WriteAll(Handle handle, std::string_view bytes) {
    const int fd = static_cast<int>(handle.value);
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // write may accept fewer bytes than offered; the remainder goes out on the next turn.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool FlushToDisk(Handle handle) {
    return ::fsync(static_cast<int>(handle.value)) == 0;
}

bool Close(Handle handle) {
    return ::close(static_cast<int>(handle.value)) == 0;
}

bool ReplaceWith(const fs::path& from, const fs::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

void SyncDirectory(const fs::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::int64_t CurrentProcessId() {
    return ::getpid();
}

bool ProcessExists(std::int64_t pid) {
    // A pid that does not fit pid_t is refused rather than truncated into the id of another
    // process; signal 0 sends nothing and only checks.
    if (pid <= 0 || pid != static_cast<pid_t>(pid))
        return false;
    // EPERM: it runs, under another user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::string PathText(const fs::path& path) {
    return path.string();
}

} // namespace ini::fsys
