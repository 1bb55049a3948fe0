#pragma once

// Stand-in for the localised texts that the start-up states use, until they are in place.

#include <string>

namespace Ostrand::Game
{

struct L10nHelper
{
    // The text of an id; the id itself while the texts are not loaded.
    static std::string GetLanguage(int languageId) { return "#" + std::to_string(languageId); }
};

}  // namespace Ostrand::Game
