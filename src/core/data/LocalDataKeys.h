#pragma once

#include <array>

#include "platform/Color.h"

namespace Ostrand::Game
{

// The UI constants: key names of the device store, window sort layers, render-layer flags and the
// rarity colours. "AuthKey" is the login credential: it never lands in a scope's text.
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
// The field's name says what it holds; the stored key keeps its older, shorter text.
inline constexpr const char* NextFailedTipsTime = "NextFailedTips";
inline constexpr const char* NextBtnBossTips = "NextBtnBossTips";
inline constexpr const char* ShowingBtnBossTips = "ShowingBtnBossTips";
inline constexpr const char* SettingLanguage = "SettingLanguage";
inline constexpr const char* CostRecords = "CostRecords";

// Window sort layers, bottom first. The sku holder's layer 100 has no name.
inline constexpr int UIBottomOrder = 0;
inline constexpr int UIMiddleBottomOrder = 5000;
inline constexpr int UIMiddleOrder = 10000;
inline constexpr int UIMiddleTopOrder = 15000;
inline constexpr int UITopOrder = 18000;
inline constexpr int UIGuide = 21000;
inline constexpr int UITest = 25000;

// Flags of the render layers, as the culling masks combine them.
namespace EngineLayer
{
inline constexpr int Default = 1;
inline constexpr int TransparentFX = 2;
inline constexpr int IgnoreRaycast = 4;
inline constexpr int Water = 16;
inline constexpr int UI = 32;
inline constexpr int Battle = 64;
inline constexpr int UICache = 128;
inline constexpr int UIAdditional = 256;
inline constexpr int UICommon = 512;
}  // namespace EngineLayer

// Indexed by rarity value - 1: Common, Uncommon, Rare, Epic, Legendary, Mythic, Exotic.
inline constexpr std::array<Platform::Color, 7> RarityColors = {
    Platform::Color::FromBytes(0xCC, 0xC9, 0xBB), Platform::Color::FromBytes(0xB4, 0xDF, 0x6F),
    Platform::Color::FromBytes(0x27, 0xBA, 0xEB), Platform::Color::FromBytes(0xEB, 0x27, 0xE9),
    Platform::Color::FromBytes(0xFA, 0x8F, 0x27), Platform::Color::FromBytes(0x56, 0xEC, 0xAE),
    Platform::Color::FromBytes(0xED, 0x45, 0x45),
};
}  // namespace Constants

}  // namespace Ostrand::Game
