/*
 * Resolves text ids to strings through the localization table. A lookup first settles the
 * language, taking the stored setting with a fallback worked out from the device language, then
 * copies that language's column of the row with its line breaks unescaped. The lookups that return
 * a string and the one that fills a caller's string share one appending routine, so id 0 and
 * missing rows end the same way in both.
 */
#include "core/l10n/L10nHelper.h"

#include <cstdlib>
#include <string_view>

#include "config/ConfigTexts.h"
#include "config/global/CfgLocalization.h"
#include "core/data/LocalDataMgr.h"
#include "core/util/TimeHelper.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

namespace
{

// A number that is none of the game's languages: what an unknown device language reads as.
constexpr SystemLanguage OtherLanguage = static_cast<SystemLanguage>(42);

// While set, this wins over the locale environment; setting it to nullopt brings the environment
// back.
std::optional<SystemLanguage> fixedDeviceLanguage;

// Matching by prefix lets region and encoding suffixes through: "ko_KR.UTF-8" gives Korean.
// "zh_TW" matches no branch and gives OtherLanguage, which Language() replaces with English as its
// fallback.
SystemLanguage LanguageOfLocale(std::string_view locale)
{
    if (locale.starts_with("ko"))
    {
        return SystemLanguage::Korean;
    }
    if (locale.starts_with("zh_CN") || locale.starts_with("zh_SG") || locale.starts_with("zh-Hans") ||
        locale == "zh")
    {
        return SystemLanguage::ChineseSimplified;
    }
    if (locale.starts_with("en") || locale == "C" || locale.starts_with("C.") || locale == "POSIX")
    {
        return SystemLanguage::English;
    }
    return OtherLanguage;
}

void AppendWithLineBreaks(const std::string& text, std::string& out)
{
    // Unescaping never lengthens the text, so this one reservation covers the whole loop.
    out.reserve(out.size() + text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // The bound check keeps a backslash at the very end as an ordinary character. The four
        // characters a, \, n, b come out as three, the extra ++i skipping the n.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n')
        {
            out.push_back('\n');
            ++i;
        }
        else
        {
            out.push_back(text[i]);
        }
    }
}

// Appends the text of an id in a language (nothing for id 0 or a missing row).
void AppendLanguage(SystemLanguage language, int id, std::string& out)
{
    if (id == 0)
    {
        return;
    }
    auto* table = Cfg::Global::TbLocalization::Instance();
    const Cfg::Global::CfgLocalization* row = table != nullptr ? table->GetOrDefault(id) : nullptr;
    if (row == nullptr)
    {
        Platform::Log::Warning(Platform::Format::Composite("GetLanguage Cfg Failed! Key:{0}", id));
        return;
    }
    switch (language)
    {
        case SystemLanguage::Korean:
            AppendWithLineBreaks(row->Korean, out);
            break;
        case SystemLanguage::ChineseSimplified:
            AppendWithLineBreaks(row->Chinese, out);
            break;
        // Language() passes a stored number on unchecked, so one outside the three languages lands
        // here and reads as English.
        default:
            AppendWithLineBreaks(row->English, out);
            break;
    }
}

}  // namespace

const std::vector<SystemLanguage> L10nHelper::SystemLanguages = {
    SystemLanguage::English, SystemLanguage::ChineseSimplified, SystemLanguage::Korean};

bool L10nHelper::IsSupported(SystemLanguage language)
{
    return language == SystemLanguage::English || language == SystemLanguage::Korean ||
           language == SystemLanguage::ChineseSimplified;
}

SystemLanguage L10nHelper::Language()
{
    const SystemLanguage device = DeviceLanguage();
    // With nothing stored, a device language of 40 is kept, while 42 (OtherLanguage) becomes 10,
    // English.
    const SystemLanguage fallback = IsSupported(device) ? device : SystemLanguage::English;
    const LocalDataMgr* local = LocalDataMgr::Instance();
    if (local == nullptr)
    {
        return fallback;
    }
    return static_cast<SystemLanguage>(local->GetInt(languageKey, static_cast<int>(fallback), false));
}

void L10nHelper::SetLanguage(SystemLanguage language)
{
    LocalDataMgr* local = LocalDataMgr::Instance();
    if (local == nullptr)
    {
        return;
    }
    const SystemLanguage stored = IsSupported(language) ? language : SystemLanguage::English;
    local->SetInt(languageKey, static_cast<int>(stored), false);
    local->Save();
}

std::string L10nHelper::GetLanguage(int key)
{
    return GetLanguage(Language(), key);
}

std::string L10nHelper::GetLanguage(SystemLanguage language, int id)
{
    std::string text;
    AppendLanguage(language, id, text);
    return text;
}

void L10nHelper::GetLanguageInto(int key, std::string& out)
{
    // AppendLanguage only appends, and adds nothing for id 0 or a missing row; without this the
    // caller's previous text would remain.
    out.clear();
    AppendLanguage(Language(), key, out);
}

SystemLanguage L10nHelper::DeviceLanguage()
{
    if (fixedDeviceLanguage)
    {
        return *fixedDeviceLanguage;
    }
    // The first variable that is set and not empty decides, even when it names an unsupported
    // language: LC_ALL=fr_FR with LANG=ko_KR gives OtherLanguage, not Korean.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
        {
            return LanguageOfLocale(value);
        }
    }
    return SystemLanguage::English;
}

void L10nHelper::SetDeviceLanguage(std::optional<SystemLanguage> language)
{
    fixedDeviceLanguage = language;
}

void L10nHelper::InstallConfigTexts()
{
    // The language is looked up when the callback runs, not at installation, so these texts follow
    // a later language change.
    Cfg::ConfigTexts::Install([](int textId) { return GetLanguage(textId); },
                              [] { return TimeHelper::GetLanguageHours(); });
}

}  // namespace Ostrand::Game
