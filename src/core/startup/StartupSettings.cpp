/*
 * Fills the start-up settings from JSON through a table that maps each key to a typed setter and a
 * text for the expected type. LoadFile reads and parses a file and passes the result to Apply,
 * which runs the setters on a copy and then has Validate check it. Failures return false and,
 * where the caller gave an `error`, describe the cause.
 */
#include "core/startup/StartupSettings.h"

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "platform/Json.h"

namespace Ostrand::Boot
{
namespace
{

using Json = nlohmann::ordered_json;
using Setter = std::function<bool(StartupSettings&, const Json&)>;

// The pointer to member chooses the field, so one lambda body serves each plain text setting.
// False means the value has the wrong type, and the field is then left alone.
Setter Text(std::string StartupSettings::*member)
{
    return [member](StartupSettings& s, const Json& v)
    {
        if (!v.is_string())
        {
            return false;
        }
        s.*member = v.get<std::string>();
        return true;
    };
}

Setter PathOf(std::filesystem::path StartupSettings::*member)
{
    return [member](StartupSettings& s, const Json& v)
    {
        if (!v.is_string())
        {
            return false;
        }
        // The path is kept as written: a relative one stays relative, and whether it exists is not
        // checked here.
        s.*member = v.get<std::string>();
        return true;
    };
}

// A new setting needs a member and an entry here, or Apply rejects its key as unknown. The text
// completes Apply's message, as in: setting "PlayMode" must be an integer.
const std::map<std::string, std::pair<Setter, const char*>>& Setters()
{
    static const std::map<std::string, std::pair<Setter, const char*>> setters = {
        {"IsDevMode",
         {[](StartupSettings& s, const Json& v)
          {
              if (!v.is_boolean())
              {
                  return false;
              }
              s.IsDevMode = v.get<bool>();
              return true;
          },
          "true or false"}},
        {"CDN", {Text(&StartupSettings::CDN), "a text"}},
        {"PackageName", {Text(&StartupSettings::PackageName), "a text"}},
        {"VersionFileName", {Text(&StartupSettings::VersionFileName), "a text"}},
        {"PlayMode",
         {[](StartupSettings& s, const Json& v)
          {
              // Only the type is checked here. 2.0 is refused as a floating-point number, while 7
              // passes and is turned down later by Validate.
              if (!v.is_number_integer())
              {
                  return false;
              }
              s.PlayMode = v.get<int>();
              return true;
          },
          "an integer"}},
        {"DataDir", {PathOf(&StartupSettings::DataDir), "a text"}},
        {"PackageRoot", {PathOf(&StartupSettings::PackageRoot), "a text"}},
        {"ResourcesRoot", {PathOf(&StartupSettings::ResourcesRoot), "a text"}},
        {"GameServer", {Text(&StartupSettings::GameServer), "a text"}},
        {"OpenIdService", {Text(&StartupSettings::OpenIdService), "a text"}},
        {"RegionService", {Text(&StartupSettings::RegionService), "a text"}},
        {"Seed",
         {[](StartupSettings& s, const Json& v)
          {
              // The parser stores whole numbers without a minus sign as unsigned, so -1 and 1.5
              // are refused. 0 is a seed like any other and differs from leaving the setting out.
              if (!v.is_number_unsigned())
              {
                  return false;
              }
              s.Seed = v.get<std::uint64_t>();
              return true;
          },
          "a whole number of 0 or more"}},
    };
    return setters;
}

}  // namespace

bool StartupSettings::Apply(const nlohmann::ordered_json& settings, std::string* error)
{
    if (!settings.is_object())
    {
        if (error)
        {
            *error = "the settings are not a JSON object";
        }
        return false;
    }
    // The copy starts from the current values, so keys the object does not name keep them, and a
    // bad third key cannot leave the first two applied.
    StartupSettings result = *this;
    for (const auto& [key, value] : settings.items())
    {
        const auto found = Setters().find(key);
        if (found == Setters().end())
        {
            if (error)
            {
                *error = "unknown setting \"" + key + "\"";
            }
            return false;
        }
        if (!found->second.first(result, value))
        {
            if (error)
            {
                *error = "setting \"" + key + "\" must be " + found->second.second;
            }
            return false;
        }
    }
    // Checks the whole result and not just the named keys, so a play mode that was out of range
    // before the call fails here too.
    if (!result.Validate(error))
    {
        return false;
    }
    *this = std::move(result);
    return true;
}

bool StartupSettings::LoadFile(const std::filesystem::path& file, std::string* error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
    {
        if (error)
        {
            *error = "cannot read the settings file " + file.string();
        }
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string parseError;
    const auto json = Platform::Json::Parse(text.str(), &parseError);
    if (!json)
    {
        if (error)
        {
            *error = "the settings file " + file.string() + " is not JSON: " + parseError;
        }
        return false;
    }
    // Collected locally so that the file's name can be put in front of it, as in: the settings
    // file a.json: unknown setting "Foo".
    std::string applyError;
    if (!Apply(*json, &applyError))
    {
        if (error)
        {
            *error = "the settings file " + file.string() + ": " + applyError;
        }
        return false;
    }
    return true;
}

bool StartupSettings::Validate(std::string* error) const
{
    if (PlayMode < 0 || PlayMode > 3)
    {
        if (error)
        {
            *error = "the play mode must be 0, 1, 2 or 3, not " + std::to_string(PlayMode);
        }
        return false;
    }
    return true;
}

}  // namespace Ostrand::Boot
