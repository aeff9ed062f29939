/*
 * Replaces a file through a temporary one in the same folder. open resolves links, refuses
 * unsuitable targets, remembers mode and owner, and creates the temporary file; write appends to
 * it; commit syncs it and either renames it over the target or, for a hard-linked target, copies
 * it in. m_fd and m_temp carry the state between calls: a set descriptor means a write is under
 * way, and a non-empty m_temp means there is a file for abandon to delete. Failures before the
 * in-place copy go through fail, which also abandons the write.
 */
#include "AcDbFileWriter.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kTempTag = ".tmp";

std::string dirOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a path names once symbolic links are followed; the path itself
// when it names no link. False for a loop of links.
bool followLinks(const std::string& path, std::string& target)
{
    std::string p = path;
    // The path itself takes the first of the 40 checks, so a chain of 39 links still resolves and
    // a longer one is reported as a loop.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        // A failed lstat also ends the walk: a name that does not exist yet, or the missing target
        // of a dangling link, becomes the file to create. Other errors show up at the stat in
        // open.
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            target = p;
            return true;
        }
        std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 256) + 1, '\0');
        const ssize_t n = ::readlink(p.c_str(), link.data(), link.size());
        if (n < 0)
            return false;
        // readlink writes no terminator and returns the length, so the buffer is cut to what it
        // filled.
        link.resize(static_cast<size_t>(n));
        // A relative link counts from the folder that holds it: /a/b/link pointing to ../c becomes
        // /a/b/../c.
        p = (link.empty() || link[0] == '/') ? link : dirOf(p) + "/" + link;
    }
    errno = ELOOP;
    return false;
}

bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // write may take only part of the data; the loop goes on from the first byte not taken.
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Removes the temporary files of target left by runs that died mid-write:
// "<name>.tmp<pid>" whose process no longer exists.
void removeStaleTemporaries(const std::string& target)
{
    const std::string dir = dirOf(target);
    const std::string prefix = baseOf(target) + kTempTag;
    DIR* d = ::opendir(dir.c_str());
    if (!d)
        return;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string digits = name.substr(prefix.size());
        // At most nine digits keeps the value below 1000000000, so stol cannot throw and the cast
        // to pid_t loses nothing. The length test above guarantees at least one digit.
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const long pid = std::stol(digits);
        if (pid <= 0 || pid == ::getpid())
            continue;
        // Signal 0 delivers nothing and only tests for the process. ESRCH alone proves it is gone;
        // EPERM, for instance, means it runs under another user.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue; // its writer may still be running
        const std::string file = dir + "/" + name;
        struct stat st {};
        if (::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(file.c_str());
    }
    ::closedir(d);
}

} // namespace

AcDbFileWriter::~AcDbFileWriter() { abandon(); }

std::string AcDbFileWriter::temporaryName(const std::string& target)
{
    return target + kTempTag + std::to_string(::getpid());
}

// Returns false in every case so that callers can return its result directly. An err of 0 leaves
// the system's reason out of the message.
bool AcDbFileWriter::fail(CString& error, const std::string& what, int err)
{
    error = CString(m_path + ": " + what + (err ? std::string(" (") + std::strerror(err) + ")" : std::string()));
    abandon();
    return false;
}

bool AcDbFileWriter::open(const CString& path, const char* what, CString& error)
{
    // Opening again drops a write that was not committed, including its temporary file.
    abandon();
    m_path = path.ToUtf8();
    m_what = what;
    m_writeErrno = 0;
    m_exists = m_inPlace = false;
    const std::string cannot = "cannot write the " + m_what;
    if (!followLinks(m_path, m_target))
        return fail(error, cannot, errno);
    struct stat st {};
    if (::stat(m_target.c_str(), &st) == 0) {
        m_exists = true;
        if (S_ISDIR(st.st_mode))
            return fail(error, "is a folder, not a file", 0);
        if (!S_ISREG(st.st_mode))
            return fail(error, "is not a regular file; it is not replaced", 0);
        // The mode bits count for root too, who may write any file: a file
        // the user made read-only stays as it is.
        if ((st.st_mode & 0222) == 0 || ::access(m_target.c_str(), W_OK) != 0)
            return fail(error, "is read-only; it is not replaced", 0);
        // Kept for commit, with the set-ID and sticky bits, because the temporary file is created
        // with mode 0600 when a target exists.
        m_mode = st.st_mode & 07777;
        m_uid = st.st_uid;
        m_gid = st.st_gid;
        // A rename would give only this name the new file, while the other hard links kept the old
        // text.
        m_inPlace = st.st_nlink > 1;
    } else if (errno != ENOENT) {
        return fail(error, cannot, errno);
    }
    // Done after the refusals, so a refused target has nothing removed beside it. Until m_temp is
    // set below, fail has no file to delete.
    removeStaleTemporaries(m_target);
    // Being in the target's own folder lets commit rename it into place without copying.
    m_temp = temporaryName(m_target);
    ::unlink(m_temp.c_str());
    // Private until complete; a new file gets the usual mode (umask applied).
    m_fd = ::open(m_temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, m_exists ? 0600 : 0666);
    if (m_fd < 0) {
        const int err = errno;
        // The file was not created by this writer, so abandon must not delete whatever holds that
        // name.
        m_temp.clear();
        return fail(error, cannot, err);
    }
    return true;
}

void AcDbFileWriter::write(std::string_view data)
{
    // After the first failure later parts are ignored, so no data follows a gap and commit reports
    // the original cause.
    if (m_fd < 0 || m_writeErrno != 0)
        return;
    if (!writeAll(m_fd, data.data(), data.size()))
        m_writeErrno = errno ? errno : EIO;
}

// May be called repeatedly: both members are reset once released. After a successful commit both
// are already clear, so the destructor then does nothing.
void AcDbFileWriter::abandon()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.empty()) {
        ::unlink(m_temp.c_str());
        m_temp.clear();
    }
}

bool AcDbFileWriter::commit(CString& error)
{
    if (m_fd < 0)
        return fail(error, "cannot write the " + m_what, EBADF);
    if (m_writeErrno != 0)
        return fail(error, "writing the " + m_what + " failed", m_writeErrno);
    if (m_exists) {
        // Owner only as root; the group when the user belongs to it.
        if (::geteuid() == 0)
            (void)::fchown(m_fd, m_uid, m_gid);
        else if (m_gid != ::getegid())
            (void)::fchown(m_fd, static_cast<uid_t>(-1), m_gid);
        // Comes after fchown, which can clear the set-user-ID and set-group-ID bits. A failed
        // fchown is tolerated, a failed fchmod stops the commit with the target untouched.
        if (::fchmod(m_fd, m_mode) != 0)
            return fail(error, "cannot keep the mode of the " + m_what, errno);
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on an incomplete file.
    if (::fsync(m_fd) != 0)
        return fail(error, "writing the " + m_what + " failed", errno);
    if (::close(m_fd) != 0) {
        // The descriptor is given up even when close fails, so abandon does not close a number
        // that may by then belong to another file.
        m_fd = -1;
        return fail(error, "writing the " + m_what + " failed", errno);
    }
    m_fd = -1;
    if (!m_inPlace) {
        if (std::rename(m_temp.c_str(), m_target.c_str()) != 0)
            return fail(error, "cannot replace the " + m_what, errno);
        m_temp.clear();
        return true;
    }
    // Several names share the file: its contents are replaced in place, so
    // every name sees the new text. The complete copy is kept until then.
    const int in = ::open(m_temp.c_str(), O_RDONLY | O_CLOEXEC);
    // Opened without O_TRUNC, so the old contents are overwritten from the start and the length is
    // corrected at the end: 60 new bytes over 100 old ones leave total at 60, and ftruncate cuts
    // the last 40.
    const int out = in < 0 ? -1 : ::open(m_target.c_str(), O_WRONLY | O_CLOEXEC);
    bool ok = in >= 0 && out >= 0;
    off_t total = 0;
    char buf[1 << 16];
    while (ok) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Zero is the end of the copy; a negative count is a read error.
            ok = n == 0;
            break;
        }
        ok = writeAll(out, buf, static_cast<size_t>(n));
        total += n;
    }
    ok = ok && ::ftruncate(out, total) == 0 && ::fsync(out) == 0;
    const int err = errno;
    if (out >= 0 && ::close(out) != 0)
        ok = false;
    if (in >= 0)
        ::close(in);
    if (!ok) {
        // The target may be part-written now; the complete text is kept
        // under a name no later write removes.
        const std::string kept = m_target + ".unsaved";
        std::rename(m_temp.c_str(), kept.c_str());
        // Clearing the name keeps abandon from deleting the complete copy.
        m_temp.clear();
        error = CString(m_path + ": writing the " + m_what + " in place failed (" + std::strerror(err) +
                        "); the complete " + m_what + " is kept in " + kept);
        return false;
    }
    ::unlink(m_temp.c_str());
    m_temp.clear();
    return true;
}

bool AcDbFileWriter::writeWhole(const CString& path, const char* what, std::string_view text, CString& error)
{
    AcDbFileWriter w;
    if (!w.open(path, what, error))
        return false;
    w.write(text);
    return w.commit(error);
}
