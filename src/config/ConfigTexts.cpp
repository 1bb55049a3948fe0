/*
 * Keeps two installable text lookups and falls back to the empty string while a lookup is unset.
 */
#include "config/ConfigTexts.h"

namespace Cfg
{

namespace
{

// A function-local static is built on first use, so Install works even during static
// initialisation of other files.
ConfigTexts::Language& LanguageLookup()
{
    static ConfigTexts::Language lookup;
    return lookup;
}

ConfigTexts::Word& HoursLookup()
{
    static ConfigTexts::Word lookup;
    return lookup;
}

}  // namespace

void ConfigTexts::Install(Language getLanguage, Word getLanguageHours)
{
    LanguageLookup() = std::move(getLanguage);
    HoursLookup() = std::move(getLanguageHours);
}

std::string ConfigTexts::GetLanguage(int textId)
{
    return LanguageLookup() ? LanguageLookup()(textId) : std::string();
}

std::string ConfigTexts::GetLanguageHours()
{
    return HoursLookup() ? HoursLookup()() : std::string();
}

}  // namespace Cfg
