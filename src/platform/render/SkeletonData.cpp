/*
 * Turns the JSON text of a skeleton into a SkeletonData and finds its parts by name. FromAsset is
 * the caching way in: it hands out the data already parsed for a path while the text is unchanged,
 * and otherwise calls FromJson. That runs one reader per section, and a reader that meets
 * malformed input throws a FormatError, which FromJson turns into nullopt and a message. The
 * lookups scan in stored order and return pointers into the data's own vectors, so a pointer is
 * good only while that data lives unchanged.
 */
#include "platform/render/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <mutex>
#include <unordered_map>

#include "platform/Asset.h"

namespace Ostrand::Platform
{

// Name, Width and Height carry over, so the copy still answers to the old attachment name. The
// scale replaces the old one rather than multiplying it: scale 2 remapped at 0.5 gives 0.5, not 1.
SkeletonAttachment SkeletonAttachment::RemappedTo(std::string region, float scale) const
{
    SkeletonAttachment copy = *this;
    copy.Region = std::move(region);
    copy.Scale = scale;
    return copy;
}

// Both names have to match, because different slots may use the same attachment name. Null when
// the skin has no such pair.
const SkeletonAttachment* SkeletonSkin::Find(std::string_view slot, std::string_view attachment) const
{
    for (const auto& entry : Attachments)
    {
        if (entry.Slot == slot && entry.Attachment.Name == attachment)
        {
            return &entry.Attachment;
        }
    }
    return nullptr;
}

// Null for an unknown name; if a list gives a name twice, the first entry wins.
const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const
{
    for (const auto& animation : Animations)
    {
        if (animation.Name == name)
        {
            return &animation;
        }
    }
    return nullptr;
}

const SkeletonSlotData* SkeletonData::FindSlot(std::string_view name) const
{
    for (const auto& slot : Slots)
    {
        if (slot.Name == name)
        {
            return &slot;
        }
    }
    return nullptr;
}

// Matches the given name only: an unknown skin gives null and does not fall back on the default
// skin.
const SkeletonSkin* SkeletonData::FindSkin(std::string_view name) const
{
    for (const auto& skin : Skins)
    {
        if (skin.Name == name)
        {
            return &skin;
        }
    }
    return nullptr;
}

namespace
{

using Json = nlohmann::ordered_json;

// Thrown by the readers below and caught in FromJson. It has no standard exception base, so a
// handler for std::exception would not catch it.
struct FormatError
{
    std::string what;
};

std::string Text(const Json& value, const char* what)
{
    if (!value.is_string())
    {
        throw FormatError{std::string(what) + " is not a string"};
    }
    return value.get<std::string>();
}

float Seconds(const Json& value, const char* what)
{
    if (!value.is_number())
    {
        throw FormatError{std::string(what) + " is not a number"};
    }
    // Checked as a double, before narrowing: 1e300 is finite here but has no place in a float.
    // Zero and 1e6 themselves pass.
    const double seconds = value.get<double>();
    if (!std::isfinite(seconds) || seconds < 0 || seconds > 1e6)
    {
        throw FormatError{std::string(what) + " is out of range"};
    }
    return static_cast<float>(seconds);
}

// The fallback stands in for a missing key only; a key that is present but null or a string is an
// error.
float Number(const Json& object, const char* key, float fallback)
{
    auto it = object.find(key);
    if (it == object.end())
    {
        return fallback;
    }
    if (!it->is_number() || !std::isfinite(it->get<double>()))
    {
        throw FormatError{std::string(key) + " is not a number"};
    }
    return static_cast<float>(it->get<double>());
}

void ReadAnimations(const Json& json, SkeletonData& data)
{
    if (json.is_object())
    {
        // The ordered JSON type keeps the keys as the text lists them, which puts Animations in
        // asset order; the plain nlohmann type would sort them by name.
        for (const auto& [name, duration] : json.items())
        {
            data.Animations.push_back({name, Seconds(duration, "animation duration")});
        }
        return;
    }
    if (!json.is_array())
    {
        throw FormatError{"animations is neither an object nor a list"};
    }
    for (const auto& entry : json)
    {
        // These tests must come before the reads below, since operator[] on a const JSON object
        // requires the key to exist.
        if (!entry.is_object() || !entry.contains("name") || !entry.contains("duration"))
        {
            throw FormatError{"an animation needs a name and a duration"};
        }
        data.Animations.push_back(
            {Text(entry["name"], "animation name"), Seconds(entry["duration"], "duration")});
    }
}

void ReadSlots(const Json& json, SkeletonData& data)
{
    if (!json.is_array())
    {
        throw FormatError{"slots is not a list"};
    }
    for (const auto& entry : json)
    {
        if (!entry.is_object() || !entry.contains("name"))
        {
            throw FormatError{"a slot needs a name"};
        }
        SkeletonSlotData slot{Text(entry["name"], "slot name"), {}};
        // A missing or null attachment leaves SetupAttachment empty, so the slot shows nothing in
        // the setup pose.
        if (auto it = entry.find("attachment"); it != entry.end() && !it->is_null())
        {
            slot.SetupAttachment = Text(*it, "slot attachment");
        }
        data.Slots.push_back(std::move(slot));
    }
}

// Flattens the nesting of skin, slot and attachment into one entry list per skin: two slots with
// three attachments each become six entries. A skin without slots is still added, with an empty
// list.
void ReadSkins(const Json& json, SkeletonData& data)
{
    if (!json.is_object())
    {
        throw FormatError{"skins is not an object"};
    }
    for (const auto& [skinName, slots] : json.items())
    {
        if (!slots.is_object())
        {
            throw FormatError{"skin " + skinName + " is not an object"};
        }
        SkeletonSkin skin{skinName, {}};
        for (const auto& [slotName, attachments] : slots.items())
        {
            if (!attachments.is_object())
            {
                throw FormatError{"slot " + slotName + " of skin " + skinName + " is not an object"};
            }
            for (const auto& [name, value] : attachments.items())
            {
                if (!value.is_object())
                {
                    throw FormatError{"attachment " + name + " is not an object"};
                }
                // Region starts as the attachment's own name, so {"width": 64} under "sword" draws
                // region "sword" with width 64, height 0 and scale 1.
                SkeletonAttachment attachment{name, name, 0, 0, 1};
                if (auto it = value.find("region"); it != value.end())
                {
                    attachment.Region = Text(*it, "region");
                }
                attachment.Width = Number(value, "width", 0);
                attachment.Height = Number(value, "height", 0);
                attachment.Scale = Number(value, "scale", 1);
                skin.Attachments.push_back({slotName, std::move(attachment)});
            }
        }
        data.Skins.push_back(std::move(skin));
    }
}

}  // namespace

std::optional<SkeletonData> SkeletonData::FromJson(std::string_view text, std::string* error)
{
    // The false turns parse exceptions off; bad text comes back as a discarded value, tested
    // below.
    Json json = Json::parse(text, nullptr, false);
    auto fail = [error](std::string what) -> std::optional<SkeletonData>
    {
        if (error)
        {
            *error = "skeleton data: " + what;
        }
        return std::nullopt;
    };
    if (json.is_discarded())
    {
        return fail("not valid JSON");
    }
    if (!json.is_object())
    {
        return fail("the top level is not an object");
    }
    SkeletonData data;
    try
    {
        // Each section may be absent and then leaves its list empty, so {} is valid data with
        // nothing in it.
        if (auto it = json.find("animations"); it != json.end())
        {
            ReadAnimations(*it, data);
        }
        if (auto it = json.find("slots"); it != json.end())
        {
            ReadSlots(*it, data);
        }
        if (auto it = json.find("skins"); it != json.end())
        {
            ReadSkins(*it, data);
        }
    }
    catch (const FormatError& e)
    {
        // The partly filled data is dropped here, so a caller gets all sections or none.
        return fail(e.what);
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::FromAsset(const std::shared_ptr<TextAsset>& text,
                                                           const std::string& path, std::string* error)
{
    if (!text)
    {
        if (error)
        {
            *error = "skeleton data: no asset";
        }
        return nullptr;
    }
    // By path, with the text it was read from: the asset cache drops a skeleton once no figure
    // holds it and reads it again for the next wave, and the same bytes need no second parse.
    struct Entry
    {
        std::string text;
        std::shared_ptr<const SkeletonData> data;
    };
    static std::mutex mutex;
    static std::unordered_map<std::string, Entry> parsed;
    // Held through the parse as well, so two threads asking for the same new path do not both
    // parse it.
    std::lock_guard lock(mutex);
    // The path alone is not enough: changed text under a known path has to be parsed again.
    if (auto it = parsed.find(path); it != parsed.end() && it->second.text == text->Text())
    {
        return it->second.data;
    }
    std::optional<SkeletonData> data = FromJson(text->Text(), error);
    if (!data)
    {
        // A failure is not stored; an earlier entry for the path stays, and the next call parses
        // again.
        return nullptr;
    }
    // Set before the data becomes const and shared, after which it can't be changed.
    data->Path = path;
    auto shared = std::make_shared<const SkeletonData>(std::move(*data));
    // Replaces an outdated entry; figures still holding the old data keep it alive through their
    // own handles.
    parsed[path] = Entry{text->Text(), shared};
    return shared;
}

}  // namespace Ostrand::Platform
