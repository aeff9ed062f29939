/*
 * Reads whole files as bytes and replaces files through a temporary one, reporting failures as a
 * message that starts with the path.
 */
#include "HostFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace HostFile {

bool readText(const CString& path, std::string& text, CString& error)
{
    const std::string p = path.ToUtf8();
    struct stat st {};
    // Opening a folder as a stream can succeed on some systems, so it is ruled out first. If stat
    // itself fails, the open below reports the reason.
    if (::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        error = CString(p + ": is a folder, not a file");
        return false;
    }
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        error = CString(p + ": cannot open (" + std::strerror(errno) + ")");
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        error = CString(p + ": cannot read (" + std::strerror(errno) + ")");
        return false;
    }
    text = ss.str();
    return true;
}

bool writeTextAtomically(const CString& path, const std::string& text, CString& error)
{
    const std::string target = path.ToUtf8();
    // The same folder keeps the rename within one file system, and the process id keeps two
    // processes from sharing a temporary file.
    const std::string tmp = target + ".tmp" + std::to_string(::getpid());
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        error = CString(target + ": cannot write (" + std::strerror(errno) + ")");
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0 &&
                         ::fsync(fileno(f)) == 0;
    // Saved at once because fclose may change errno.
    const int writeErrno = errno;
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        std::remove(tmp.c_str());
        error = CString(target + ": writing failed (" + std::strerror(written ? errno : writeErrno) + ")");
        return false;
    }
    // The data is flushed and the file closed before this step, so the target never gets a
    // half-written file.
    if (std::rename(tmp.c_str(), target.c_str()) != 0) {
        error = CString(target + ": cannot replace the file (" + std::strerror(errno) + ")");
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

} // namespace HostFile
