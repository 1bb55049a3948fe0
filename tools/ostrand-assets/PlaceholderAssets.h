#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Ostrand::Tools
{

// The manifest tag of the files this tool wrote; files without it are real assets and stay as they are.
inline constexpr const char* PlaceholderTag = "Placeholder";

// A small file of the kind the path's extension names, which the game's loaders read:
//   .prefab           a layout with one node named after the file (the market scene gets its whole
//                     layout, MarketSceneLayout; effects under "UIEffects/" also
//                     carry their effect view, one second long);
//   .png .jpg         a 16 x 16 transparent PNG;
//   .wav .mp3 .ogg    a quarter second of silence as RIFF/WAVE;
//   anything else     an empty JSON object.
std::string PlaceholderBytes(const std::string& assetPath);

struct PlaceholderReport
{
    int Written = 0;
    int Kept = 0;                      // placeholders already in place, and real assets of a wanted path
    int Removed = 0;                   // placeholders of paths nothing names any more
    std::vector<std::string> Refused;  // paths that would leave the package directory
};

// Brings the package directory's placeholders in line with `paths`: writes and lists (with the tag)
// a placeholder for every path the manifest lacks, and removes the placeholders of paths no longer
// named. False, with `error` set, when the manifest cannot be read or a file cannot be written.
bool UpdatePlaceholders(const std::filesystem::path& packageDir, const std::set<std::string>& paths,
                        PlaceholderReport& report, std::string& error);

}  // namespace Ostrand::Tools
