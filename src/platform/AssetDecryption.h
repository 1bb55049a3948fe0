#pragma once

#include "platform/AssetFileStream.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Ostrand::Platform
{

struct DecryptFileInfo
{
    std::string PackageName;
    std::string FileName;  // the asset path inside the package
    std::filesystem::path FilePath;
    std::uint32_t FileCRC = 0;  // of the bytes as stored
};

// The hook through which the package reads files that are stored scrambled.
class IDecryptionServices
{
public:
    virtual ~IDecryptionServices() = default;
    virtual bool IsScrambled(const DecryptFileInfo& info) const = 0;
    // A stream whose reads give the plain bytes; nullptr (with `error` set) when it cannot be opened.
    virtual std::unique_ptr<AssetFileStream> Open(const DecryptFileInfo& info, std::string* error) = 0;
};

// Bundles whose name contains "_gameres_audio" are stored XORed with one key byte and read through a
// BundleStream; every other file is plain. The key is a setting shared with the build side.
class FileStreamDecryption : public IDecryptionServices
{
public:
    static constexpr std::uint8_t DefaultKey = 0x5A;
    static constexpr const char* ScrambledMarker = "_gameres_audio";

    explicit FileStreamDecryption(std::uint8_t key = DefaultKey) : m_Key(key) {}

    bool IsScrambled(const DecryptFileInfo& info) const override;
    std::unique_ptr<AssetFileStream> Open(const DecryptFileInfo& info, std::string* error) override;

    std::uint8_t Key() const { return m_Key; }

private:
    std::uint8_t m_Key;
};

}  // namespace Ostrand::Platform
