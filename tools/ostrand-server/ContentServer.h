#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Ostrand::Server
{

// Maps a content-server request path "/CDN/PC/<version>/<asset path>" to a file of the package
// directory. Nullopt when the path has another shape, is not a safe asset path, leaves the
// package directory (also through links) or names no regular file.
std::optional<std::filesystem::path> ResolveContentPath(const std::filesystem::path& packageDir,
                                                        const std::string& requestPath);

}  // namespace Ostrand::Server
