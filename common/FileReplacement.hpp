#pragma once

#include <string>

// Puts new contents in a file's place so that the old file survives any failure: the
// contents go to "<path>.neu" first, are flushed to the disk, and only then renamed over the
// old file. A crash, a full disk or a read-only folder leaves the old file as it was (and no
// temporary file behind); the answer says whether the new contents now stand there.
bool replaceFile(const std::string& path, const std::string& contents);

// The temporary name beside a file that replaceFile writes first.
std::string replacementPath(const std::string& path);
