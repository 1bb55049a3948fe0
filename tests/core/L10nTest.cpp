/*
 * Looks texts up by number in the current language and checks who uses them: labels, duration
 * texts and the design data's text hook. The tests share one small table with English, Chinese and
 * Korean columns. Without a stored setting the device language decides, so a test that expects a
 * certain text sets the language first. A label also needs the change event, or to be enabled
 * again, before it shows the new language.
 */
#include <gtest/gtest.h>

#include "PropsFixture.h"
#include "config/ConfigTexts.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/ImageLocation.h"
#include "core/l10n/L10nHelper.h"
#include "core/l10n/L10nText.h"
#include "core/util/TimeHelper.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;

class L10nTest : public PropsTest
{
protected:
    std::map<std::string, std::string> Sources() const override
    {
        auto sources = TextSources();
        // The first literal puts two backslashes and an n into the row, not a line break. The
        // lookup is expected to return a real line break, so the conversion happens on the way
        // from the row to the caller.
        sources["global_tblocalization"] =
            Rows({TextRow(1, "One\\\\nTwo", "一", "하나"), TextRow(100001, "Gold", "金币", "골드"),
                  TextRow(601001, "h", "小时", "시간"), TextRow(601002, "m", "分", "분"),
                  TextRow(601003, "s", "秒", "초"), TextRow(601004, "d", "天", "일")});
        return sources;
    }
};

TEST_F(L10nTest, WithoutASettingTheDeviceLanguageWhenSpokenElseEnglish)
{
    L10nHelper::SetDeviceLanguage(static_cast<SystemLanguage>(14));  // French
    EXPECT_EQ(L10nHelper::Language(), SystemLanguage::English);
    EXPECT_EQ(L10nHelper::GetLanguage(100001), "Gold");
    // Nothing has been stored yet, so the new device language takes effect at once. After
    // SetLanguage below, the setting wins: the device stays Korean and the text is Chinese.
    L10nHelper::SetDeviceLanguage(SystemLanguage::Korean);
    EXPECT_EQ(L10nHelper::GetLanguage(100001), "골드");
    L10nHelper::SetLanguage(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(L10nHelper::GetLanguage(100001), "金币");
    EXPECT_EQ(L10nHelper::ToLaunguageTxt(100001), "金币");
}

TEST_F(L10nTest, SettingIsStoredAtOnceAndOnlyForSpokenLanguages)
{
    // 6 is not a spoken language, so it is not stored as given: 10 is read back from the account
    // scope.
    L10nHelper::SetLanguage(static_cast<SystemLanguage>(6));
    EXPECT_EQ(m_Local->GetInt("SettingLanguage", 0, false), 10);
    EXPECT_FALSE(m_Local->IsChanged());  // written to the device store already
    L10nHelper::SetLanguage(SystemLanguage::Korean);
    EXPECT_EQ(L10nHelper::Language(), SystemLanguage::Korean);
}

TEST_F(L10nTest, MissingTextsAreEmptyWithAWarningAndLineBreaksAreReal)
{
    LogCapture log;
    EXPECT_EQ(L10nHelper::GetLanguage(7), "");
    EXPECT_EQ(log.Count(Platform::LogType::Warning, "GetLanguage Cfg Failed! Key:7"), 1);
    // Key 0 also gives an empty text but logs nothing, so the captured lines stay at the one for
    // key 7.
    EXPECT_EQ(L10nHelper::GetLanguage(0), "");
    EXPECT_EQ(log.Lines.size(), 1u);
    EXPECT_EQ(L10nHelper::GetLanguage(SystemLanguage::English, 1), "One\nTwo");
    // Any number but Korean's and Chinese's reads the English column.
    EXPECT_EQ(L10nHelper::GetLanguage(static_cast<SystemLanguage>(6), 1), "One\nTwo");
}

TEST_F(L10nTest, LabelsRedrawWhileEnabledWhenTheLanguageChanges)
{
    L10nHelper::SetLanguage(SystemLanguage::English);
    Platform::GameObject& label = Platform::GameObject::CreateUI("Label");
    auto& text = label.AddComponent<Platform::Text>();
    auto& l10n = label.AddComponent<L10nText>();
    l10n.SetText(100001);
    EXPECT_EQ(text.GetText(), "Gold");

    // The language changes before the event goes out, so a label that looks its text up while
    // handling the event finds the new one.
    L10nHelper::SetLanguage(SystemLanguage::Korean);
    L10nLanguageChangeEvent::SendEventMessage(SystemLanguage::Korean);
    EXPECT_EQ(text.GetText(), "골드");
    EXPECT_EQ(l10n.Language, SystemLanguage::Korean);

    // A disabled label misses the event and keeps its Korean text. Enabling it redraws in the
    // current language, so the event need not be sent again.
    l10n.SetEnabled(false);
    L10nHelper::SetLanguage(SystemLanguage::ChineseSimplified);
    L10nLanguageChangeEvent::SendEventMessage(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(text.GetText(), "골드");
    l10n.SetEnabled(true);
    EXPECT_EQ(text.GetText(), "金币");

    LogCapture log;
    l10n.SetText(7);
    EXPECT_EQ(text.GetText(), "");
    EXPECT_EQ(log.Count(Platform::LogType::Warning, "Null Language Text: 7 GoObjName:Label"), 1);
    label.AddComponent<ImageLocation>().LocationUrl = "Assets/Res/a.png";
    EXPECT_EQ(label.GetComponent<ImageLocation>()->LocationUrl, "Assets/Res/a.png");
}

TEST_F(L10nTest, DurationTextsInTheLargestUnits)
{
    L10nHelper::SetLanguage(SystemLanguage::English);
    // Values are cut, not rounded: 86399 is one second short of a day and gives 23h, and 200000 /
    // 86400 is about 2.3 and gives 2d.
    const std::pair<int, const char*> maxUnit[] = {
        {86400, "1d"}, {86399, "23h"}, {3599, "59m"}, {0, "0s"}, {200000, "2d"}};
    for (const auto& [seconds, text] : maxUnit)
    {
        EXPECT_EQ(TimeHelper::Seconds2MaxUnit(seconds), text) << seconds;
    }
    // 3000000000 does not fit a 32-bit int, so this needs the 64-bit overload or parameter;
    // divided by 86400 it is 34722 whole days.
    EXPECT_EQ(TimeHelper::Seconds2MaxUnit(std::int64_t{3000000000}), "34722d");
    // At most two units are shown and zero units are skipped. 90061 is 1 day, 1 hour, 1 minute and
    // 1 second, and the last two are dropped; 86430 has no hours or minutes, so the seconds come
    // second. Days, hours and minutes bring a trailing space with them, seconds do not.
    const std::pair<int, const char*> twoUnits[] = {{90061, "1d 1h "}, {86430, "1d 30s"}, {3660, "1h 1m "},
                                                    {3605, "1h 5s"},   {65, "1m 5s"},     {5, "5s"},
                                                    {0, "0s"}};
    for (const auto& [seconds, text] : twoUnits)
    {
        EXPECT_EQ(TimeHelper::Seconds2MaxUnit2(seconds), text) << seconds;
    }
    L10nHelper::SetLanguage(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(TimeHelper::Seconds2MaxUnit2(90061), "1天 1小时 ");
}

TEST_F(L10nTest, DesignDataTextsComeFromTheLocalisation)
{
    L10nHelper::InstallConfigTexts();
    L10nHelper::SetLanguage(SystemLanguage::Korean);
    EXPECT_EQ(Cfg::ConfigTexts::GetLanguage(100001), "골드");
    EXPECT_EQ(Cfg::ConfigTexts::GetLanguageHours(), "시간");
    // Replaces what InstallConfigTexts put in, so that later tests do not read their texts through
    // this one's hook.
    Cfg::ConfigTexts::Install({}, {});
}

}  // namespace
}  // namespace Ostrand::Game
