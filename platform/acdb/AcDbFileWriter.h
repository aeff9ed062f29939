// Writes a file the user keeps (a drawing, a picture) so that it is never
// left half-written and keeps what the user set on it.
//
//   AcDbFileWriter w;
//   if (!w.open(path, "drawing", error)) ...   // refusals before any write
//   w.write(part); w.write(part); ...
//   if (!w.commit(error)) ...                  // the file is replaced here
//
// The text goes to a temporary file beside the target, named
// "<name>.tmp<pid>", which replaces the target only when it is complete and
// on the disk; readers see the old file or the whole new one. An existing
// target keeps its mode and group (and its owner when the host runs as
// root). A symbolic link is followed and its target written, so the link
// stays a link. A file with several hard links is written in place once the
// temporary copy is complete, so every name keeps seeing the same file.
// Refused before anything is written: a folder, a file that is not a
// regular file, a read-only file. Temporary files of earlier runs that were
// killed mid-write (their process is gone) are removed when the next write
// of the same file starts. A writer destroyed without commit removes its
// temporary file.
#pragma once

#include "mfc/CString.h"

#include <string>
#include <string_view>

class AcDbFileWriter {
public:
    AcDbFileWriter() = default;
    ~AcDbFileWriter();
    AcDbFileWriter(const AcDbFileWriter&) = delete;
    AcDbFileWriter& operator=(const AcDbFileWriter&) = delete;

    // what names the file's role in messages ("drawing", "picture").
    bool open(const CString& path, const char* what, CString& error);
    // Appends to the temporary file; a failure is kept and reported by commit.
    void write(std::string_view data);
    // Makes the written text the file. On failure the target is untouched
    // (a write in place that fails keeps the complete text beside it, named
    // in the message).
    bool commit(CString& error);
    // Drops what was written; the target is untouched.
    void abandon();

    // open, write, commit.
    static bool writeWhole(const CString& path, const char* what, std::string_view text, CString& error);

    // Name of this process's temporary file for a target.
    static std::string temporaryName(const std::string& target);

private:
    bool fail(CString& error, const std::string& what, int err);

    std::string m_path;   // as given, for messages
    std::string m_target; // the file written: links followed
    std::string m_temp;
    std::string m_what;
    int m_fd = -1;
    int m_writeErrno = 0;
    bool m_exists = false;
    bool m_inPlace = false; // several hard links: copied into the target
    unsigned m_mode = 0;
    unsigned m_uid = 0, m_gid = 0;
};
