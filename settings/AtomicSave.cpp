#include "settings/AtomicSave.h"

#include "settings/IniError.h"
#include "settings/platform/FileSystem.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <string>
#include <type_traits>

namespace ini {

namespace {

namespace fs = std::filesystem;

SaveStepHook& StepHook() {
    static SaveStepHook hook;
    return hook;
}

bool Allowed(SaveStep step) {
    const SaveStepHook& hook = StepHook();
    return !hook || hook(step);
}

// The file a save must replace: a symbolic link is followed to its target so
// the replacement does not turn the link into a plain file.
fs::path WriteTarget(const fs::path& file) {
    fs::path target = file;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(target, ec)))
            return target;
        const fs::path link = fs::read_symlink(target, ec);
        if (ec)
            throw EIniFileException(file);
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    throw EIniFileException(file);
}

fs::path DirectoryOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// Names are handled in the platform's own characters (wide on Windows), so a
// Cyrillic file name needs no conversion.
using Native = fs::path::string_type;

// Temporary files are named "." + the file's name + ".tmp" + the writer's
// process id + "-" + a counter and a time stamp, so that a later start can
// tell whose they are.
Native TemporaryPrefix(const fs::path& target) {
    return fs::path(".").native() + target.filename().native() + fs::path(".tmp").native();
}

Native NativeNumber(std::int64_t n) {
    return fs::path(std::to_string(n)).native();
}

// The ASCII characters of a name; any other character becomes '?'.
std::string Ascii(const Native& s) {
    std::string out;
    out.reserve(s.size());
    for (const auto c : s)
        out += static_cast<std::make_unsigned_t<Native::value_type>>(c) < 0x80
                   ? static_cast<char>(c)
                   : '?';
    return out;
}

bool IsStale(const fs::directory_entry& entry, const std::string& rest) {
    constexpr auto kStaleAge = std::chrono::minutes(10);
    std::error_code ec;
    const auto written = entry.last_write_time(ec);
    if (!ec && fs::file_time_type::clock::now() - written > kStaleAge)
        return true;
    std::int64_t pid = 0;
    const auto [end, err] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    if (err != std::errc() || end == rest.data() + rest.size() || *end != '-')
        return false; // not one of ours, or not yet clearly stale
    return pid != fsys::CurrentProcessId() && !fsys::ProcessExists(pid);
}

void RemoveStaleIn(const fs::path& directory, const Native& prefix) {
    std::error_code ec;
    fs::directory_iterator it(directory, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const Native name = it->path().filename().native();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError))
            continue;
        if (IsStale(*it, Ascii(name.substr(prefix.size())))) {
            std::error_code removeError;
            fs::remove(it->path(), removeError);
        }
    }
}

} // namespace

EIniFileException::EIniFileException(const fs::path& file)
    : std::runtime_error("Unable to write to " + fsys::PathText(file)) {}

SaveStepHook SetSaveStepHook(SaveStepHook hook) {
    SaveStepHook previous = std::move(StepHook());
    StepHook() = std::move(hook);
    return previous;
}

void RemoveStaleTemporaryFiles(const fs::path& file) {
    try {
        const fs::path target = WriteTarget(file);
        RemoveStaleIn(DirectoryOf(target), TemporaryPrefix(target));
    } catch (...) {
        // Leftovers only cost disk space; never stop a start or a save for them.
    }
}

void SaveAtomically(const fs::path& file, std::string_view bytes) {
    static std::atomic<unsigned> counter{0};
    const fs::path target = WriteTarget(file);
    const fsys::Writability writability = fsys::CheckWritable(target);
    if (writability == fsys::Writability::Refused)
        throw EIniFileException(file);

    const fs::path directory = DirectoryOf(target);
    const Native prefix = TemporaryPrefix(target);
    RemoveStaleIn(directory, prefix);

    fs::path temp;
    fsys::Handle handle;
    fsys::CreateResult created = fsys::CreateResult::Failed;
    if (Allowed(SaveStep::CreateTemporary)) {
        for (int attempt = 0; attempt < 16; ++attempt) {
            const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
            const Native dash = fs::path("-").native();
            temp = directory / (prefix + NativeNumber(fsys::CurrentProcessId()) + dash +
                                NativeNumber(counter++) + dash + NativeNumber(stamp % 1000000));
            created = fsys::CreateExclusive(temp, handle);
            if (created != fsys::CreateResult::Exists)
                break;
        }
    }
    if (created != fsys::CreateResult::Created)
        throw EIniFileException(file);

    bool ok = true;
    if (writability == fsys::Writability::Writable)
        ok = Allowed(SaveStep::CopyPermissions) && fsys::CopyPermissions(handle, target);
    if (ok) {
        if (Allowed(SaveStep::Write)) {
            ok = fsys::WriteAll(handle, bytes);
        } else {
            fsys::WriteAll(handle, bytes.substr(0, bytes.size() / 2));
            ok = false;
        }
    }
    ok = ok && Allowed(SaveStep::Flush) && fsys::FlushToDisk(handle);
    bool closed = false;
    if (Allowed(SaveStep::Close))
        closed = fsys::Close(handle);
    else
        fsys::Close(handle); // an injected failure still releases the file
    ok = ok && closed;
    ok = ok && Allowed(SaveStep::Replace) && fsys::ReplaceWith(temp, target);
    if (!ok) {
        std::error_code ec;
        fs::remove(temp, ec);
        throw EIniFileException(file);
    }
    // Makes the replacement itself durable; a failure here no longer loses data.
    fsys::SyncDirectory(directory);
}

} // namespace ini
