/*
 * Narrows a regular file to mode 0600 in two ways that share one error convention: false comes
 * with a text when the caller gave a string, and a missing file counts as success. MakePrivate
 * works through a descriptor, KeepPrivate through the path alone.
 */
#include "platform/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Ostrand::Platform
{

namespace
{

bool Fail(std::string* error, std::string text)
{
    if (error != nullptr)
    {
        *error = std::move(text);
    }
    return false;
}

}  // namespace

bool MakePrivate(const std::string& path, std::string* error)
{
    // A link fails to open here and is reported as an error. O_NONBLOCK keeps the open from
    // waiting for a writer when the path is a FIFO.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
    {
        return errno == ENOENT || Fail(error, "cannot open " + path + ": " + std::strerror(errno));
    }
    struct stat st{};
    bool ok = ::fstat(fd, &st) == 0;
    // The mask takes in the setuid, setgid and sticky bits, so 04600 is rewritten just as 0644 is.
    if (ok && S_ISREG(st.st_mode) && (st.st_mode & 07777) != 0600)
    {
        ok = ::fchmod(fd, 0600) == 0;
    }
    // Kept before close, which may overwrite errno.
    const int code = errno;
    ::close(fd);
    return ok || Fail(error, "cannot make " + path + " private: " + std::strerror(code));
}

bool KeepPrivate(const std::string& path, std::string* error)
{
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0)
    {
        return errno == ENOENT || Fail(error, "cannot read the mode of " + path + ": " + std::strerror(errno));
    }
    // Unlike in MakePrivate, a link counts as success here and is left alone.
    if (!S_ISREG(st.st_mode) || (st.st_mode & 07777) == 0600)
    {
        return true;
    }
    // Changed through a path no link is followed on, with no descriptor of the file itself.
    if (::fchmodat(AT_FDCWD, path.c_str(), 0600, AT_SYMLINK_NOFOLLOW) != 0)
    {
        return Fail(error, "cannot make " + path + " private: " + std::strerror(errno));
    }
    return true;
}

}  // namespace Ostrand::Platform
