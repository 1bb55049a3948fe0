#pragma once

namespace Ostrand::Game
{

// Key names of the device store. "AuthKey" is the login credential: it never lands in a scope's text.
namespace Constants
{
inline constexpr const char* AuthKey = "AuthKey";
inline constexpr const char* UidKey = "UidKey";
inline constexpr const char* OpenShowed = "OpenShowed";
inline constexpr const char* AutoSkillKey = "AutoSkillKey";
inline constexpr const char* SelectStageIdKey = "SelectStageIdKey";
inline constexpr const char* SelectGemStageIdKey = "SelectGemStageIdKey";
inline constexpr const char* SelectCoinStageIdKey = "SelectCoinStageIdKey";
inline constexpr const char* SelectRelicStageIdKey = "SelectRelicStageIdKey";
inline constexpr const char* NextFailedTips = "NextFailedTips";
inline constexpr const char* NextBtnBossTips = "NextBtnBossTips";
inline constexpr const char* ShowingBtnBossTips = "ShowingBtnBossTips";
inline constexpr const char* SettingLanguage = "SettingLanguage";
inline constexpr const char* CostRecords = "CostRecords";
}  // namespace Constants

}  // namespace Ostrand::Game
