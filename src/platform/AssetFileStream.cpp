/*
 * Reads asset files through POSIX descriptors, either as stored or with a one-byte XOR undone on
 * the way. Both static Open functions share one helper and hand the descriptor to the new stream,
 * whose destructor closes it. ReadToEnd loops over the virtual Read, so a scrambled file comes out
 * decoded without a loop of its own.
 */
#include "platform/AssetFileStream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cstring>
#include <vector>

namespace Ostrand::Platform
{
namespace
{

int OpenForReading(const std::filesystem::path& file, std::string* error)
{
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && error)
    {
        *error = "cannot open " + file.string() + ": " + std::strerror(errno);
    }
    return fd;
}

}  // namespace

std::unique_ptr<AssetFileStream> AssetFileStream::Open(const std::filesystem::path& file, std::string* error)
{
    int fd = OpenForReading(file, error);
    // The constructor is not public, so make_unique could not call it.
    return fd < 0 ? nullptr : std::unique_ptr<AssetFileStream>(new AssetFileStream(fd));
}

AssetFileStream::~AssetFileStream()
{
    if (m_Fd >= 0)
    {
        ::close(m_Fd);
    }
}

std::ptrdiff_t AssetFileStream::Read(std::span<std::byte> buffer, std::size_t offset, std::size_t count)
{
    assert(offset <= buffer.size() && count <= buffer.size() - offset);
    for (;;)
    {
        auto n = ::read(m_Fd, buffer.data() + offset, count);
        // EINTR means a signal came before any byte was read, so the call is repeated; any other
        // failure returns -1 with errno left for the caller's message.
        if (n >= 0 || errno != EINTR)
        {
            return n;
        }
    }
}

// Appends to `out` without clearing it, and blocks read before a failure stay there.
bool AssetFileStream::ReadToEnd(std::string& out, std::string* error, std::size_t blockSize)
{
    std::vector<std::byte> block(blockSize);
    for (;;)
    {
        auto n = Read(block, 0, block.size());
        if (n < 0)
        {
            if (error)
            {
                *error = std::string("read failed: ") + std::strerror(errno);
            }
            return false;
        }
        if (n == 0)
        {
            return true;
        }
        // Only the first n bytes are new: 2500 bytes in blocks of 1024 arrive as 1024, 1024 and
        // 452, then a read of 0 ends the loop.
        out.append(reinterpret_cast<const char*>(block.data()), static_cast<std::size_t>(n));
    }
}

std::unique_ptr<BundleStream> BundleStream::Open(const std::filesystem::path& file, std::uint8_t key,
                                                 std::string* error)
{
    int fd = OpenForReading(file, error);
    return fd < 0 ? nullptr : std::unique_ptr<BundleStream>(new BundleStream(fd, key));
}

std::ptrdiff_t BundleStream::Read(std::span<std::byte> buffer, std::size_t offset, std::size_t count)
{
    auto n = AssetFileStream::Read(buffer, offset, count);
    // Bytes kept in the buffer from an earlier call would be XORed again, so ReadToEnd fills from
    // offset 0 and copies the block out before reading the next.
    Scramble(buffer, m_Key);
    return n;
}

void BundleStream::Scramble(std::span<std::byte> bytes, std::uint8_t key)
{
    for (auto& b : bytes)
    {
        b ^= static_cast<std::byte>(key);
    }
}

}  // namespace Ostrand::Platform
