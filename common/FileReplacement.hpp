#pragma once

#include <string>

namespace kit {

// Puts new contents in a file's place so that the old file survives any failure and no reader
// ever sees a half-written file: the contents go to a new temporary file of a unique name
// beside it ("<path>.neu-XXXXXX", made fresh, never opened through a link nor over a file that
// is already there), are flushed to the disk, and only then renamed over the old file. The new
// file keeps the old one's permissions (with the owner always allowed to read and write it, so
// the game can read back what it saved); a new file gets the usual ones of the user's umask.
//
// A crash, a full disk or a read-only folder leaves the old file as it was; the failure is
// said on standard error at once, with the file and the system's reason, and the answer is
// false. Temporary files that an earlier run left behind (killed while saving) are removed at
// the next save, but never one that is less than a minute old or that a running copy still
// holds.
//
// oldUnreadable: empty when the old file read back cleanly (or there is none). Otherwise it
// says what was wrong with it, and the old file is kept as "<path>.alt" (only the latest such
// copy) before the new one takes its place, and standard error says so; when it cannot be
// kept, the old file stays where it is and the save fails.
bool replaceFile(const std::string& path, const std::string& contents, const std::string& oldUnreadable = {});

// Where replaceFile keeps an old file that did not read back cleanly.
std::string keptOldPath(const std::string& path);

// Whether a name in the file's folder is one of replaceFile's temporary files for it: "<name of
// the file>.neu-" and six letters or digits, or the plain "<name>.neu" that earlier versions
// used.
bool isReplacementName(const std::string& fileName, const std::string& entryName);

} // namespace kit
