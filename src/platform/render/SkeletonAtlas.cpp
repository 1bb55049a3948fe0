/*
 * Reads an atlas description from JSON and finds its regions by name. FromJson checks the shape of
 * each value before using it and gives up at the first fault, so a caller gets a complete atlas or
 * none. It does not fill in Path.
 */
#include "platform/render/SkeletonAtlas.h"

#include <nlohmann/json.hpp>

namespace Ostrand::Platform
{

const SkeletonAtlasRegion* SkeletonAtlas::FindRegion(std::string_view name) const
{
    // With duplicate names the first region in the list wins.
    for (const auto& region : Regions)
        if (region.Name == name)
            return &region;
    return nullptr;
}

std::optional<SkeletonAtlas> SkeletonAtlas::FromJson(std::string_view text, std::string* error)
{
    auto fail = [error](std::string what) -> std::optional<SkeletonAtlas>
    {
        if (error)
            *error = "skeleton atlas: " + std::move(what);
        return std::nullopt;
    };
    // The last argument turns parse exceptions off; malformed text gives a discarded value
    // instead, tested next.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded())
        return fail("not valid JSON");
    auto regions = json.is_object() ? json.find("regions") : json.end();
    if (!json.is_object() || regions == json.end() || !regions->is_array())
        return fail("no \"regions\" list");
    SkeletonAtlas atlas;
    for (const auto& entry : *regions)
    {
        auto name = entry.is_object() ? entry.find("name") : entry.end();
        if (!entry.is_object() || name == entry.end() || !name->is_string())
            return fail("a region without a name");
        SkeletonAtlasRegion region;
        region.Name = name->get<std::string>();
        for (auto [key, size] : {std::pair{"width", &region.Width}, std::pair{"height", &region.Height}})
        {
            auto it = entry.find(key);
            // A missing size is accepted and stays 0, while one that is present but not a number
            // rejects the whole atlas.
            if (it == entry.end())
                continue;
            if (!it->is_number())
                return fail("region " + region.Name + ": " + key + " is not a number");
            *size = it->get<float>();
        }
        atlas.Regions.push_back(std::move(region));
    }
    return atlas;
}

}  // namespace Ostrand::Platform
