#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace Ostrand::Platform
{

// A read-only file stream of the asset package (open existing, read access, shared read).
class AssetFileStream
{
public:
    // Nullptr (with `error` set) when the file cannot be opened.
    static std::unique_ptr<AssetFileStream> Open(const std::filesystem::path& file,
                                                 std::string* error = nullptr);

    virtual ~AssetFileStream();
    AssetFileStream(const AssetFileStream&) = delete;
    AssetFileStream& operator=(const AssetFileStream&) = delete;

    // Reads up to `count` bytes into `buffer` from `offset` on; the number read, 0 at the end, -1 on a
    // read error. `offset + count` must lie within the buffer.
    virtual std::ptrdiff_t Read(std::span<std::byte> buffer, std::size_t offset, std::size_t count);

    // The whole rest of the stream, read through Read() in blocks of `blockSize` bytes.
    bool ReadToEnd(std::string& out, std::string* error = nullptr, std::size_t blockSize = 1024);

protected:
    explicit AssetFileStream(int fd) : m_Fd(fd) {}

private:
    int m_Fd = -1;
};

// Reads a bundle stored scrambled: every byte XORed with one key byte. Its read XORs the whole buffer
// passed in, whatever the offset and count; bytes past the count read are not meant to be used.
class BundleStream : public AssetFileStream
{
public:
    static std::unique_ptr<BundleStream> Open(const std::filesystem::path& file, std::uint8_t key,
                                              std::string* error = nullptr);

    std::ptrdiff_t Read(std::span<std::byte> buffer, std::size_t offset, std::size_t count) override;

    // The build side's scrambling (and its inverse): XORs every byte with the key.
    static void Scramble(std::span<std::byte> bytes, std::uint8_t key);

private:
    BundleStream(int fd, std::uint8_t key) : AssetFileStream(fd), m_Key(key) {}
    std::uint8_t m_Key;
};

}  // namespace Ostrand::Platform
