#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/l10n/SystemLanguage.h"

namespace Ostrand::Game
{

// Turns text ids into the texts of the player's language. The language is a per-account setting
// of the device store, read on every lookup, so a change shows at the next lookup.
class L10nHelper
{
public:
    L10nHelper() = delete;

    // Account-scope key of the language setting.
    static constexpr const char* languageKey = "SettingLanguage";
    // The languages offered, in the order the settings screen lists them.
    static const std::vector<SystemLanguage> SystemLanguages;

    // The stored setting; without one the device's language when the game speaks it, else English.
    static SystemLanguage Language();
    // Stores the language (English for one the game does not speak) and writes the store at once.
    static void SetLanguage(SystemLanguage language);
    static bool IsSupported(SystemLanguage language);

    // The text of an id in the player's language; empty for id 0 and for an id the table lacks
    // (with a warning).
    static std::string GetLanguage(int key);
    // Korean for 23, Chinese for 40, English for any other number; "\n" pairs become line breaks.
    static std::string GetLanguage(SystemLanguage language, int id);
    // The same as GetLanguage(key), written into `out`: a caller that keeps its string reuses its
    // storage.
    static void GetLanguageInto(int key, std::string& out);
    static std::string ToLaunguageTxt(int id) { return GetLanguage(id); }

    // The device's system language: fixed by start-up or a test, else read from the locale
    // environment (LC_ALL, LC_MESSAGES, LANG).
    static SystemLanguage DeviceLanguage();
    static void SetDeviceLanguage(std::optional<SystemLanguage> language);

    // Gives the design data's text operations (item amounts, rarity names) their texts: start-up
    // calls it once, before anything shows such a text.
    static void InstallConfigTexts();
};

}  // namespace Ostrand::Game
