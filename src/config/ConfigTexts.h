#pragma once

#include <functional>
#include <string>

namespace Cfg
{

// The few localised texts that design-data operations show. The texts belong to the localisation
// service, which sits above the design data, so it installs the lookups at start; until then both
// give the empty text.
class ConfigTexts
{
public:
    using Language = std::function<std::string(int textId)>;
    using Word = std::function<std::string()>;

    static void Install(Language getLanguage, Word getLanguageHours);

    static std::string GetLanguage(int textId);
    // The word for hours of duration texts.
    static std::string GetLanguageHours();
};

}  // namespace Cfg
