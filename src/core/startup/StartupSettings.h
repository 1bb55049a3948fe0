#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Ostrand::Boot
{

// What the first scene sets on GlobalSetting and Boot, and where a run keeps its files. Read from a
// settings file (a JSON object whose keys are the member names) and then from the command line.
struct StartupSettings
{
    // GlobalSetting
    bool IsDevMode = false;
    std::string CDN = "http://127.0.0.1:8080";
    // The name the built package carries.
    std::string PackageName = "DefaultPackage";
    std::string VersionFileName = "Version";
    // Boot: 0 editor simulation, 1 offline, 2 host, 3 web.
    int PlayMode = 1;

    // The device store, the downloaded package files and the analytics log.
    std::filesystem::path DataDir = "ostrand-data";
    // The folder holding the shipped package "<PackageName>/".
    std::filesystem::path PackageRoot;
    // The built-in resources: the version text, "PatchWindow", "BuildinFileManifest".
    std::filesystem::path ResourcesRoot;
    // The game server's address; empty takes the common settings' official address.
    std::string GameServer;
    // The open-id web service's endpoint (scheme, host and port); empty: no service.
    std::string OpenIdService;
    // The IP-region web service (HTTP GET answering "data"."city"); empty: no lookup.
    std::string RegionService;
    // Seeds the engine's random source; none takes one from the clock.
    std::optional<std::uint64_t> Seed;

    // Takes the members a settings object names. False, with `error`, for an unknown key, a value of
    // the wrong type or a play mode outside 0-3; the settings are then unchanged.
    bool Apply(const nlohmann::ordered_json& settings, std::string* error);
    // Reads and applies a settings file.
    bool LoadFile(const std::filesystem::path& file, std::string* error);
    // Checks what flags may have set; false with `error` when a value is out of range.
    bool Validate(std::string* error) const;
};

}  // namespace Ostrand::Boot
