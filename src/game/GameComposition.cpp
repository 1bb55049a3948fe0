/*
 * Joins the game to the platform: it hands the starter an entry function, and tells the layout
 * reader and the window stack which component kinds and window classes exist. InstallGame only
 * stores the entry; when that runs, it first registers the kinds and windows and then creates and
 * runs the game manager, so the game starts with its windows known. Layouts come from the asset
 * package where it lists them, through a reader passed to the stack's layout source. A window
 * class missing from the long list at the end is not registered here.
 */
#include "game/GameComposition.h"

#include "battle/view/AssetBattleViews.h"
#include "battle/view/SkillViewSource.h"
#include "battle/view/UnitViewLayout.h"
#include "core/startup/GameStarter.h"
#include "core/util/AutoSfxPlayer.h"
#include "core/widgets/UIButtonSuper.h"
#include "core/util/DelayShowOrHide.h"
#include "core/window/UIWindowHost.h"
#include "game/GameMgr.h"
#include "minigames/MarketLayoutKinds.h"
#include "minigames/MineLayout.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/WindowStack.h"
#include "ui/events/UIActivity.h"
#include "ui/events/UIActivityDiary.h"
#include "ui/events/UIActivityGrowUp.h"
#include "ui/events/UIAssignmentBoom.h"
#include "ui/events/UIAssignmentBoomDetail.h"
#include "ui/events/UIDaily.h"
#include "ui/events/UIMail.h"
#include "ui/events/UIMailDetail.h"
#include "ui/events/UIProgressRanking.h"
#include "ui/events/UIServerChoose.h"
#include "ui/events/UISetting.h"
#include "ui/events/UISettingLanguage.h"
#include "ui/events/UISettingLanguageTip.h"
#include "ui/events/UITaskDay.h"
#include "ui/events/UITaskDayMine.h"
#include "ui/events/UITopRanking.h"
#include "ui/events/UIUserInfo.h"
#include "ui/growth/UICharacteristic.h"
#include "ui/growth/UICharacteristicGroupRule.h"
#include "ui/growth/UICharacteristicRule.h"
#include "ui/growth/UICharacteristicTip.h"
#include "ui/growth/UIDungeonInfo.h"
#include "ui/growth/UIDungeonRewards.h"
#include "ui/growth/UIDungeons.h"
#include "ui/growth/UIMastery.h"
#include "ui/growth/UIMasteryHelp.h"
#include "ui/growth/UINewRelic.h"
#include "ui/growth/UIPictorialBook.h"
#include "ui/growth/UIPictorialBookTab.h"
#include "ui/growth/UIReSearch.h"
#include "ui/growth/UIReSearchComplete.h"
#include "ui/growth/UIReSearchTicket.h"
#include "ui/growth/UIRelic.h"
#include "ui/growth/UIRelicCollect.h"
#include "ui/growth/UIRelicSelect.h"
#include "ui/growth/UISkillInfo.h"
#include "ui/growth/UISkills.h"
#include "ui/growth/UITraitSettlement.h"
#include "ui/hero/UICombineEquipmentInfo.h"
#include "ui/hero/UIEquipment.h"
#include "ui/hero/UIEquipmentEnhance.h"
#include "ui/hero/UIEquipmentInfo.h"
#include "ui/hero/UILeaderHelp.h"
#include "ui/hero/UILeaderNewEff.h"
#include "ui/hero/UILeaderNewObtain.h"
#include "ui/hero/UILeaderSelect.h"
#include "ui/hero/UINewLevelEquipments.h"
#include "ui/hero/UIPet.h"
#include "ui/hero/UIPetInfo.h"
#include "ui/hero/UIPlayerDeco.h"
#include "ui/hero/UIPropChest.h"
#include "ui/hero/UIPropUpGradle.h"
#include "ui/hero/UISlime.h"
#include "ui/hero/UISlimeTab.h"
#include "ui/market/UIGameMarketMain.h"
#include "ui/market/UIMarketOffline.h"
#include "ui/minigames/UIMine.h"
#include "ui/minigames/UIMineGame.h"
#include "ui/minigames/UIMineVip.h"
#include "ui/shell/ShellWindowHost.h"
#include "ui/shell/UIAdSimulation.h"
#include "ui/shell/UIBoxResTip.h"
#include "ui/shell/UICommAdTip.h"
#include "ui/shell/UICommGet.h"
#include "ui/shell/UIContinueBoss.h"
#include "ui/shell/UIDevMode.h"
#include "ui/shell/UIEffectView.h"
#include "ui/shell/ViewComponentKinds.h"
#include "ui/shell/skuHolder.h"
#include "ui/shell/UIEquipmentChestAd.h"
#include "ui/shell/UIFloat.h"
#include "ui/shell/UIFlyChest.h"
#include "ui/shell/UIGuide.h"
#include "ui/shell/UILoading.h"
#include "ui/shell/UIMain.h"
#include "ui/hero/UIMainCombine.h"
#include "ui/shell/UIMainTab.h"
#include "ui/shell/UIMenu.h"
#include "ui/shell/UIOpenShow.h"
#include "ui/shell/UIPowerModel.h"
#include "ui/shell/UIResBar.h"
#include "ui/shell/UISdkLog.h"
#include "ui/shell/UIStageFailedTips.h"
#include "ui/shell/UITips.h"
#include "ui/shell/UIWaiting.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/UIAdBuffer.h"
#include "ui/shop/UIAdVip.h"
#include "ui/shop/UIAutoMergeAdvPack.h"
#include "ui/shop/UIChapterGift.h"
#include "ui/shop/UIChapterGiftReward.h"
#include "ui/shop/UIFirstCharge.h"
#include "ui/shop/UIOffline.h"
#include "ui/shop/UIOfflineAd.h"
#include "ui/shop/UIPassCard.h"
#include "ui/shop/UIPassCardDetail.h"
#include "ui/shop/UIPassCardLeaderInfo.h"
#include "ui/shop/UIPassCardPreview.h"
#include "ui/shop/UISecretShop.h"
#include "ui/shop/UISecretShopInfo.h"
#include "ui/shop/UISecretShopInfo2.h"
#include "ui/shop/UIShop.h"
#include "ui/shop/UIShopGet.h"
#include "ui/shop/UIShopGetAd.h"
#include "ui/shop/UIShopPopGift.h"
#include "ui/shop/UIShopResPop.h"
#include "ui/shop/UIShopRreview.h"
#include "ui/shop/UIShopRule.h"
#include "ui/shop/UIShopTicketTip.h"
#include "ui/shop/UITotalRechargeRewards.h"
#include "ui/shop/UITurntable.h"

namespace Ostrand::Game
{

namespace
{

// A layout file of the asset package, or none when the package does not list the path (the layout
// is then built from the window's holder).
std::optional<std::string> ReadPackageLayout(const std::string& path)
{
    // Looked up on each read, so the package that counts is the default one at the moment a layout
    // is asked for, not the one present at registration.
    Platform::AssetPackageSystem* system = Platform::AssetPackageSystem::Current();
    Platform::AssetPackage* package = system ? system->DefaultPackage() : nullptr;
    // Having no package or an unlisted path is a normal case and stays quiet. Only a layout that
    // is listed but cannot be read is logged below, though the caller gets the same empty result
    // for both.
    if (package == nullptr || !package->CheckLocationValid(path))
    {
        return std::nullopt;
    }
    std::string error;
    // Read as an object template, and at once: the bytes are ready when this returns. The error
    // text is filled in by the call and is used only when no asset comes back.
    std::shared_ptr<Platform::Asset> asset = package->ReadAsset(path, Platform::AssetKind::ObjectTemplate, &error);
    if (!asset)
    {
        Platform::Log::Error("The layout " + path + " cannot be read: " + error);
        return std::nullopt;
    }
    // The raw content of the file; turning it into objects is left to the layout source that asked
    // for it.
    return asset->Bytes();
}

// The fold over the comma operator runs the lambda once for each type, from left to right, so one
// call registers the whole list. With UIMain already known and UIShop not, RegisterWindows<UIMain,
// UIShop> skips the first and registers the second. An empty list does nothing.
template <class... T>
void RegisterWindows(Platform::WindowStack& stack)
{
    (..., [&] {
        // The type's name is the key. The test lets the whole list be run again on the same stack
        // and leaves a class registered earlier under that name as it was.
        if (stack.FindType(Platform::TypeName<T>()) == nullptr)
        {
            stack.Register<T>();
        }
    }());
}

}  // namespace

// Call this before the starter needs its entry. Nothing is registered or created at this point;
// the work waits until the entry is called.
void InstallGame()
{
    GameStarter::SetGameEntry(
        [](Platform::ObjectRef<Platform::GameObject> patchWindow)
        {
            // Must come before the game runs: it sets the window host and the window types that
            // the game's calls depend on. By now the window stack should be in place too, since
            // the types are registered with the current one.
            RegisterShellWindows();
            // The engine is used without a null test, so the entry may be called only while an
            // engine is running. The game manager is made through the engine's singleton registry,
            // not as a local object, so it goes on after this function returns.
            GameMgr* game = Platform::Engine::Current()->Singletons().CreateSingleton<GameMgr>(0);
            // The patch window is passed on as an object reference, leaving it to the game manager
            // to deal with.
            game->Run(patchWindow, false);
        });
}

// Works in two parts. The layout kinds and the window host need no window stack and are set first;
// the location rule, layout source and window types belong to the current stack and are skipped
// without one. A stack made later knows nothing of these until this is called again.
void RegisterShellWindows()
{
    // The kinds come before any window is registered, so a layout that names one of these
    // components can be read as soon as a window opens. A new component used in layouts needs its
    // call in this group.
    UI::UIEffectView::RegisterLayoutKind();
    UI::RegisterViewComponentKinds();
    // Gives layouts the name "UIButtonSuper" and its settings, such as "canClick" and "sounds".
    // Repeating the call is harmless, which matters as this function can run more than once.
    UI::UIButtonSuper::RegisterLayoutKind();
    DelayShowOrHide::RegisterLayoutKind();
    AutoSfxPlayer::RegisterLayoutKind();
    Battle::AssetBattleViews::RegisterLayoutKinds();
    Mine::RegisterMineLayoutKinds();
    GameMarket::RegisterMarketLayoutKinds();
    Battle::SkillViewSource::RegisterLayoutKinds();
    Battle::RegisterUnitViewLayoutKinds();

    // The rules reach the windows through the shell's host.
    UIWindowHost::SetCurrent(&UI::ShellWindowHost::Shared());

    // Known to the current window stack; without one there is nothing to register them with.
    Platform::WindowStack* stack = Platform::WindowStack::Current();
    // Leaving here still keeps the kinds and the host set above, so code without windows, such as
    // a test, can use them.
    if (stack == nullptr)
    {
        return;
    }
    // Passed as a function, not as a finished path: the stack can work out the location for each
    // window from it.
    stack->SetLocationRule(&UI::UniWindowHelper::LayoutPath);
    // The package reader is wrapped by the helper's source, which gets an empty result when the
    // package has no such layout and can then turn to the window's holder.
    stack->SetLayoutSource(UI::UniWindowHelper::LayoutSource(&ReadPackageLayout));
    // The types are registered in the order written, each under its full type name. The rules ask
    // for windows by such names as text, so renaming a class or moving it to another namespace
    // also means changing the strings that refer to it, such as StackWindowHost::ResBarName for
    // UIResBar. A new window needs both its include above and an entry here.
    RegisterWindows<
        UI::skuHolder,
        UI::UIMain,
        UI::UIDevMode,
        UI::UIDungeons,
        UI::UIEquipmentEnhance,
        UI::UIMainCombine,
        UI::UINewLevelEquipments,
        UI::UIEquipmentChestAd,
        UI::UIMine,
        UI::UICharacteristic,
        UI::UICombineEquipmentInfo,
        UI::UIMastery,
        UI::UIPet,
        UI::UIRelic,
        UI::UIShop,
        UI::UISkills,
        UI::UISlime,
        UI::UIMainTab,
        UI::UISecretShopInfo,
        UI::UISecretShopInfo2,
        UI::UITaskDayMine,
        UI::UIContinueBoss,
        UI::UIMineGame,
        UI::UIMineVip,
        UI::UISecretShop,
        UI::UIResBar,
        UI::UIChapterGiftReward,
        UI::UIPictorialBook,
        UI::UIPictorialBookTab,
        UI::UIReSearchTicket,
        UI::UISlimeTab,
        UI::UITaskDay,
        UI::UITurntable,
        UI::UICommGet,
        UI::UIMenu,
        UI::UIPowerModel,
        UI::UIStageFailedTips,
        UI::UIEquipment,
        UI::UILeaderHelp,
        UI::UILeaderNewEff,
        UI::UILeaderNewObtain,
        UI::UILeaderSelect,
        UI::UIPlayerDeco,
        UI::UIPropChest,
        UI::UIPropUpGradle,
        UI::UICharacteristicGroupRule,
        UI::UICharacteristicRule,
        UI::UICharacteristicTip,
        UI::UIDungeonInfo,
        UI::UIDungeonRewards,
        UI::UIMasteryHelp,
        UI::UINewRelic,
        UI::UIRelicCollect,
        UI::UIRelicSelect,
        UI::UIReSearch,
        UI::UIReSearchComplete,
        UI::UITraitSettlement,
        UI::UIAdBuffer,
        UI::UIAdVip,
        UI::UIAutoMergeAdvPack,
        UI::UIChapterGift,
        UI::UIFirstCharge,
        UI::UIOffline,
        UI::UIOfflineAd,
        UI::UIPassCard,
        UI::UIPassCardDetail,
        UI::UIPassCardLeaderInfo,
        UI::UIPassCardPreview,
        UI::UIShopGet,
        UI::UIShopGetAd,
        UI::UIShopPopGift,
        UI::UIShopResPop,
        UI::UIShopRreview,
        UI::UIShopRule,
        UI::UITotalRechargeRewards,
        UI::UIActivity,
        UI::UIActivityDiary,
        UI::UIActivityGrowUp,
        UI::UIAssignmentBoom,
        UI::UIAssignmentBoomDetail,
        UI::UIDaily,
        UI::UIMail,
        UI::UIMailDetail,
        UI::UIProgressRanking,
        UI::UIServerChoose,
        UI::UISetting,
        UI::UISettingLanguage,
        UI::UISettingLanguageTip,
        UI::UITopRanking,
        UI::UIUserInfo,
        UI::UIBoxResTip,
        UI::UIAdSimulation,
        UI::UICommAdTip,
        UI::UIFlyChest,
        UI::UIGameMarketMain,
        UI::UIMarketOffline,
        UI::UIEquipmentInfo,
        UI::UIPetInfo,
        UI::UISkillInfo,
        UI::UIFloat,
        UI::UITips,
        UI::UIShopTicketTip,
        UI::UILoading,
        UI::UIOpenShow,
        UI::UIGuide,
        UI::UIWaiting,
        UI::UISdkLog>(*stack);
}

}  // namespace Ostrand::Game
