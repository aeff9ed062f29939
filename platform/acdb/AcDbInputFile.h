// A file the host reads from outside: opened only when it is a regular file
// no larger than a limit, so a folder, a device, a pipe or a file too large
// to load is refused with a message before a byte is read.
#pragma once

#include "mfc/CString.h"

#include <cstdint>
#include <cstdio>
#include <string>

class AcDbInputFile {
public:
    // The largest drawing or script the host reads.
    static constexpr std::uint64_t kMaxBytes = std::uint64_t(1) << 30; // 1 GiB

    AcDbInputFile() = default;
    ~AcDbInputFile();
    AcDbInputFile(const AcDbInputFile&) = delete;
    AcDbInputFile& operator=(const AcDbInputFile&) = delete;

    // Opens path for reading. what names the file's role in messages
    // ("drawing", "script"). False and a message starting with the path when
    // the file is missing, not a regular file or larger than maxBytes.
    bool open(const CString& path, const char* what, CString& error, std::uint64_t maxBytes = kMaxBytes);
    // The open stream (owned), null before a successful open.
    std::FILE* stream() const { return m_file; }
    std::uint64_t size() const { return m_size; }

    // open, then the whole file as bytes.
    static bool readAll(const CString& path, const char* what, std::string& text, CString& error);

private:
    std::FILE* m_file = nullptr;
    std::uint64_t m_size = 0;
};
