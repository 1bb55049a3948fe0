#include "game/GameComposition.h"

#include "battle/view/AssetBattleViews.h"
#include "battle/view/UnitViewLayout.h"
#include "core/startup/GameStarter.h"
#include "core/util/AutoSfxPlayer.h"
#include "core/util/DelayShowOrHide.h"
#include "core/window/UIWindowHost.h"
#include "game/GameMgr.h"
#include "minigames/MineLayout.h"
#include "minigames/MarketLayoutKinds.h"
#include "battle/view/SkillViewSource.h"
#include "platform/Engine.h"
#include "platform/ui/WindowStack.h"
#include "ui/shell/UICommGet.h"
#include "ui/shell/UIStageFailedTips.h"
#include "ui/shell/UIEffectView.h"
#include "ui/shell/ViewComponentKinds.h"
#include "ui/shell/UIGuide.h"
#include "ui/shell/UIWaiting.h"
#include "ui/minigames/UIMineGame.h"
#include "ui/shop/UIShopResPop.h"
#include "ui/shop/UIFirstCharge.h"
#include "ui/market/UIGameMarketMain.h"
#include "ui/growth/UINewRelic.h"
#include "ui/hero/UINewLevelEquipments.h"
#include "ui/shop/UIAutoMergeAdvPack.h"

namespace Ostrand::Game
{

void InstallGame()
{
    GameStarter::SetGameEntry(
        [](Platform::ObjectRef<Platform::GameObject> patchWindow)
        {
            RegisterShellWindows();
            GameMgr* game = Platform::Engine::Current()->Singletons().CreateSingleton<GameMgr>(0);
            game->Run(patchWindow, false);
        });
}

void RegisterShellWindows()
{
    UI::UIEffectView::RegisterLayoutKind();
    UI::RegisterViewComponentKinds();
    DelayShowOrHide::RegisterLayoutKind();
    AutoSfxPlayer::RegisterLayoutKind();
    Battle::AssetBattleViews::RegisterLayoutKinds();
    // Known to the current window stack; without one there is nothing to register them with.
    StackWindowHost::RegisterIfMissing(Platform::WindowType::Of<UI::UIGuide>());
    StackWindowHost::RegisterIfMissing(Platform::WindowType::Of<UI::UIWaiting>());
    Mine::RegisterMineLayoutKinds();
    StackWindowHost::RegisterIfMissing(Platform::WindowType::Of<UI::UIMineGame>());
    StackWindowHost::RegisterIfMissing(Platform::WindowType::Of<UI::UIShopResPop>());
    StackWindowHost::RegisterIfMissing(Platform::WindowType::Of<UI::UICommGet>());
    StackWindowHost::RegisterIfMissing(Platform::WindowType::Of<UI::UIStageFailedTips>());
    StackWindowHost::RegisterIfMissing(Platform::WindowType::Of<UI::UIFirstCharge>());
    StackWindowHost::RegisterIfMissing(Platform::WindowType::Of<UI::UIGameMarketMain>());
    GameMarket::RegisterMarketLayoutKinds();
    Battle::SkillViewSource::RegisterLayoutKinds();
    Battle::RegisterUnitViewLayoutKinds();
    StackWindowHost::RegisterIfMissing(Platform::WindowType::Of<UI::UINewLevelEquipments>());
    StackWindowHost::RegisterIfMissing(Platform::WindowType::Of<UI::UINewRelic>());
    StackWindowHost::RegisterIfMissing(Platform::WindowType::Of<UI::UIAutoMergeAdvPack>());
}

}  // namespace Ostrand::Game
