#pragma once

#include <cstddef>
#include <string_view>

// Every window class of the game with its sort layer and full-screen flag, written once. A class
// takes its row with OSTRAND_WINDOW_ROW(Name); a name missing here does not compile.

namespace Ostrand::UI
{

struct WindowRow
{
    std::string_view Name;  // the short class name; the full name is "Ostrand.UI." + Name
    int Layer = 0;
    bool FullScreen = false;
};

inline constexpr WindowRow WindowRows[] = {
    {"UIMain", 0, false},
    {"UIDevMode", 0, false},
    {"UIDungeons", 0, false},
    {"UIEquipmentEnhance", 0, false},
    {"UIMainCombine", 0, false},
    {"UINewLevelEquipments", 0, false},
    {"UIEquipmentChestAd", 0, true},
    {"UIMine", 0, true},
    {"UICharacteristic", 0, true},
    {"UICombineEquipmentInfo", 0, true},
    {"UIMastery", 0, true},
    {"UIPet", 0, true},
    {"UIRelic", 0, true},
    {"UIShop", 0, true},
    {"UISkills", 0, true},
    {"UISlime", 0, true},
    {"skuHolder", 100, false},
    {"UIMainTab", 5000, false},
    {"UISecretShopInfo", 5000, false},
    {"UISecretShopInfo2", 5000, false},
    {"UITaskDayMine", 5000, false},
    {"UIContinueBoss", 5000, true},
    {"UIMineGame", 5000, true},
    {"UIMineVip", 5000, true},
    {"UISecretShop", 5000, true},
    {"UIResBar", 10000, false},
    {"UIChapterGiftReward", 10000, false},
    {"UIPictorialBook", 10000, false},
    {"UIPictorialBookTab", 10000, false},
    {"UIReSearchTicket", 10000, false},
    {"UISlimeTab", 10000, false},
    {"UITaskDay", 10000, false},
    {"UITurntable", 10000, false},
    {"UICommGet", 10000, true},
    {"UIMenu", 10000, true},
    {"UIPowerModel", 10000, true},
    {"UIStageFailedTips", 10000, true},
    {"UIEquipment", 10000, true},
    {"UILeaderHelp", 10000, true},
    {"UILeaderNewEff", 10000, true},
    {"UILeaderNewObtain", 10000, true},
    {"UILeaderSelect", 10000, true},
    {"UIPlayerDeco", 10000, true},
    {"UIPropChest", 10000, true},
    {"UIPropUpGradle", 10000, true},
    {"UICharacteristicGroupRule", 10000, true},
    {"UICharacteristicRule", 10000, true},
    {"UICharacteristicTip", 10000, true},
    {"UIDungeonInfo", 10000, true},
    {"UIDungeonRewards", 10000, true},
    {"UIMasteryHelp", 10000, true},
    {"UINewRelic", 10000, true},
    {"UIRelicCollect", 10000, true},
    {"UIRelicSelect", 10000, true},
    {"UIReSearch", 10000, true},
    {"UIReSearchComplete", 10000, true},
    {"UITraitSettlement", 10000, true},
    {"UIAdBuffer", 10000, true},
    {"UIAdVip", 10000, true},
    {"UIAutoMergeAdvPack", 10000, true},
    {"UIChapterGift", 10000, true},
    {"UIFirstCharge", 10000, true},
    {"UIOffline", 10000, true},
    {"UIOfflineAd", 10000, true},
    {"UIPassCard", 10000, true},
    {"UIPassCardDetail", 10000, true},
    {"UIPassCardLeaderInfo", 10000, true},
    {"UIPassCardPreview", 10000, true},
    {"UIShopGet", 10000, true},
    {"UIShopGetAd", 10000, true},
    {"UIShopPopGift", 10000, true},
    {"UIShopResPop", 10000, true},
    {"UIShopRreview", 10000, true},
    {"UIShopRule", 10000, true},
    {"UITotalRechargeRewards", 10000, true},
    {"UIActivity", 10000, true},
    {"UIActivityDiary", 10000, true},
    {"UIActivityGrowUp", 10000, true},
    {"UIAssignmentBoom", 10000, true},
    {"UIAssignmentBoomDetail", 10000, true},
    {"UIDaily", 10000, true},
    {"UIMail", 10000, true},
    {"UIMailDetail", 10000, true},
    {"UIProgressRanking", 10000, true},
    {"UIServerChoose", 10000, true},
    {"UISetting", 10000, true},
    {"UISettingLanguage", 10000, true},
    {"UISettingLanguageTip", 10000, true},
    {"UITopRanking", 10000, true},
    {"UIUserInfo", 10000, true},
    {"UIBoxResTip", 15000, false},
    {"UIAdSimulation", 15000, true},
    {"UICommAdTip", 15000, true},
    {"UIFlyChest", 15000, true},
    {"UIGameMarketMain", 15000, true},
    {"UIMarketOffline", 15000, true},
    {"UIEquipmentInfo", 15000, true},
    {"UIPetInfo", 15000, true},
    {"UISkillInfo", 15000, true},
    {"UIFloat", 18000, false},
    {"UITips", 18000, false},
    {"UIShopTicketTip", 18000, false},
    {"UILoading", 18000, true},
    {"UIOpenShow", 18000, true},
    {"UIGuide", 21000, false},
    {"UIWaiting", 21000, false},
    {"UISdkLog", 25000, false},
};

inline constexpr std::size_t WindowRowCount = sizeof(WindowRows) / sizeof(WindowRows[0]);

// The row of a class by short name; null when the table has none.
constexpr const WindowRow* FindWindowRow(std::string_view name)
{
    for (const WindowRow& row : WindowRows)
    {
        if (row.Name == name)
        {
            return &row;
        }
    }
    return nullptr;
}

namespace Detail
{
// Reached only in a constant expression for a name the table lacks, which then fails to compile.
inline const WindowRow& NoWindowRow()
{
    static const WindowRow none{};
    return none;
}
}  // namespace Detail

// By index, not through FindWindowRow: a pointer test is no constant expression under the
// undefined-behaviour sanitizer's null checks.
consteval WindowRow WindowRowOf(std::string_view name)
{
    for (std::size_t i = 0; i < WindowRowCount; ++i)
    {
        if (WindowRows[i].Name == name)
        {
            return WindowRows[i];
        }
    }
    return Detail::NoWindowRow();
}

}  // namespace Ostrand::UI

// Inside a window class: its layer and full-screen flag from the table.
#define OSTRAND_WINDOW_ROW(Name)                                                          \
    static constexpr int Layer = ::Ostrand::UI::WindowRowOf(#Name).Layer;                \
    static constexpr bool FullScreen = ::Ostrand::UI::WindowRowOf(#Name).FullScreen;
