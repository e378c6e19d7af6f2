#pragma once

// Replacing a file whole in one atomic step, and removing what a killed save
// left behind. Plain C++; the system calls are in platform/.

#include <filesystem>
#include <functional>
#include <string_view>

namespace ini {

// Writes bytes to a temporary file beside the file, flushes it to disk and
// puts it in the file's place in one step, so that after a crash at any moment
// the file is either the old one or the new one, whole. A symbolic link is
// followed and its target replaced; the old file's permission bits stay.
// Temporary files of saves that were killed are removed first.
//
// Throws EIniFileException (the message names `file` as given) when the file
// cannot be replaced: a read-only file, a directory, a missing or unwritable
// directory, a failed write. The old file is then left as it was and no
// temporary file remains.
void SaveAtomically(const std::filesystem::path& file, std::string_view bytes);

// Removes the temporary files ".NAME.tmp<pid>-..." beside file whose writer is
// no longer running, and any older than ten minutes; the file of a save
// in progress in another running instance stays. Never throws.
void RemoveStaleTemporaryFiles(const std::filesystem::path& file);

// The steps of SaveAtomically, in order.
enum class SaveStep { CreateTemporary, CopyPermissions, Write, Flush, Close, Replace };

// For tests: the hook is asked before each step and the step fails when it
// returns false (a failed Write leaves half the bytes written). An empty hook
// lets every step run. Returns the hook that was in force.
using SaveStepHook = std::function<bool(SaveStep)>;
SaveStepHook SetSaveStepHook(SaveStepHook hook);

} // namespace ini
