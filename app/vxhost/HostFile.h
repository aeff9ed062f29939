// Small file helpers of the host: whole-file read and atomic write.
#pragma once

#include "mfc/CString.h"

#include <string>

namespace HostFile {

// Reads a whole file as bytes. False and a message naming the path when it
// cannot be read.
bool readText(const CString& path, std::string& text, CString& error);

// Writes text to a temporary file beside path, flushes it to the disk and
// renames it onto path: readers see the old file or the whole new one, never
// a part. On failure the temporary file is removed and path is untouched.
bool writeTextAtomically(const CString& path, const std::string& text, CString& error);

} // namespace HostFile
