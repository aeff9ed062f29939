/*
 * Opens a file for reading only after checking the opened descriptor for kind and size, then hands
 * it to a stdio stream that the object closes. Each refusal becomes a message that starts with the
 * path. readAll builds on open and reads past the measured size in case the file has grown, still
 * within the limit.
 */
#include "AcDbInputFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

AcDbInputFile::~AcDbInputFile()
{
    if (m_file)
        std::fclose(m_file);
}

bool AcDbInputFile::open(const CString& path, const char* what, CString& error, std::uint64_t maxBytes)
{
    const std::string p = path.ToUtf8();
    // Opened without waiting, so a pipe or a device without a writer does not
    // hang the host; the kind is then asked of the open file itself.
    const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Saved first because the stat below may overwrite errno. That stat also recognises a
        // folder that could not be opened for another reason, such as missing permission.
        const int err = errno;
        struct stat st {};
        if (err == EISDIR || (::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode)))
            error = CString(p + ": is a folder, not a file");
        else
            error = CString(p + ": cannot open the " + what + " (" + std::strerror(err) + ")");
        return false;
    }
    struct stat st {};
    std::string refusal;
    if (::fstat(fd, &st) != 0)
        refusal = std::string("cannot open the ") + what + " (" + std::strerror(errno) + ")";
    else if (S_ISDIR(st.st_mode))
        refusal = "is a folder, not a file";
    else if (!S_ISREG(st.st_mode))
        refusal = "is not a regular file";
    else if (static_cast<std::uint64_t>(st.st_size) > maxBytes)
        refusal = "is " + std::to_string(st.st_size) + " bytes, more than the " + std::to_string(maxBytes) +
                  " bytes a " + what + " may have";
    // Non-blocking mode was needed only for the open; the stream's reads should wait as usual.
    if (refusal.empty()) {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0)
            refusal = std::string("cannot open the ") + what + " (" + std::strerror(errno) + ")";
    }
    // On success the stream owns fd and fclose closes it; only without a stream is fd closed
    // directly.
    std::FILE* f = refusal.empty() ? ::fdopen(fd, "rb") : nullptr;
    if (!f) {
        if (refusal.empty())
            refusal = std::string("cannot open the ") + what + " (" + std::strerror(errno) + ")";
        ::close(fd);
        error = CString(p + ": " + refusal);
        return false;
    }
    // The earlier stream is closed only now, so a failed open leaves it and its size usable.
    if (m_file)
        std::fclose(m_file);
    m_file = f;
    m_size = static_cast<std::uint64_t>(st.st_size);
    return true;
}

bool AcDbInputFile::readAll(const CString& path, const char* what, std::string& text, CString& error)
{
    AcDbInputFile in;
    if (!in.open(path, what, error))
        return false;
    std::string data;
    data.resize(in.size());
    const size_t got = std::fread(data.data(), 1, data.size(), in.stream());
    // A file that shrank since it was measured yields fewer bytes; the unused zero-filled tail is
    // cut off.
    data.resize(got);
    // A file that grew since it was measured is read to its end, within the limit.
    char buf[65536];
    size_t n = 0;
    while (!std::ferror(in.stream()) && (n = std::fread(buf, 1, sizeof buf, in.stream())) > 0) {
        // Tested before appending, so data never passes the limit.
        if (data.size() + n > kMaxBytes) {
            error = CString(path.ToUtf8() + ": grew beyond the " + std::to_string(kMaxBytes) + " bytes a " + what +
                            " may have while it was read");
            return false;
        }
        data.append(buf, n);
    }
    if (std::ferror(in.stream())) {
        error = CString(path.ToUtf8() + ": cannot read the " + what + " (" + std::strerror(errno) + ")");
        return false;
    }
    // The caller's text changes only on success; the failure returns above leave it as it was.
    text = std::move(data);
    return true;
}
