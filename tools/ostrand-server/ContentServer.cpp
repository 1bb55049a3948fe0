#include "ContentServer.h"

#include <string_view>

#include "platform/PackageManifest.h"

namespace Ostrand::Server
{

std::optional<std::filesystem::path> ResolveContentPath(const std::filesystem::path& packageDir,
                                                        const std::string& requestPath)
{
    constexpr std::string_view prefix = "/CDN/PC/";
    std::string_view rest = requestPath;
    if (rest.substr(0, prefix.size()) != prefix)
    {
        return std::nullopt;
    }
    rest.remove_prefix(prefix.size());
    const auto slash = rest.find('/');
    if (slash == 0 || slash == std::string_view::npos)
    {
        return std::nullopt;
    }
    const std::string version(rest.substr(0, slash));
    const std::string assetPath(rest.substr(slash + 1));
    if (version == "." || version == ".." || !Platform::IsSafeAssetPath(assetPath))
    {
        return std::nullopt;
    }
    std::error_code ec;
    const auto root = std::filesystem::canonical(packageDir, ec);
    if (ec)
    {
        return std::nullopt;
    }
    const auto file = std::filesystem::canonical(root / assetPath, ec);
    if (ec || !std::filesystem::is_regular_file(file, ec))
    {
        return std::nullopt;
    }
    const auto relative = file.lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..")
    {
        return std::nullopt;
    }
    return file;
}

}  // namespace Ostrand::Server
