#include "platform/AssetDecryption.h"

namespace Ostrand::Platform
{

bool FileStreamDecryption::IsScrambled(const DecryptFileInfo& info) const
{
    return info.FileName.find(ScrambledMarker) != std::string::npos;
}

std::unique_ptr<AssetFileStream> FileStreamDecryption::Open(const DecryptFileInfo& info, std::string* error)
{
    return BundleStream::Open(info.FilePath, m_Key, error);
}

}  // namespace Ostrand::Platform
