#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrand::Platform
{

// One picture of an atlas, by name, with its size in the atlas.
struct SkeletonAtlasRegion
{
    std::string Name;
    float Width = 0;
    float Height = 0;
};

// The regions of a skeletal-animation atlas, as far as the game looks at it: attachments are
// remapped onto them by name.
class SkeletonAtlas
{
public:
    std::string Path;  // the asset path it was loaded from
    std::vector<SkeletonAtlasRegion> Regions;

    const SkeletonAtlasRegion* FindRegion(std::string_view name) const;

    // Reads the JSON form kept in the asset package:
    // {"regions": [{"name": "weapon_1005", "width": 64, "height": 32}, ...]}
    // Nullopt (with `error` set) on malformed text or when there is no region list; never throws.
    static std::optional<SkeletonAtlas> FromJson(std::string_view text, std::string* error = nullptr);
};

}  // namespace Ostrand::Platform
