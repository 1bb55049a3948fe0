/*
 * Presents rewards in a popup and, when the claim button is clicked, sends them flying to their
 * counters or opens a window about them. OnOpen clears what an earlier open left behind, stores
 * the rewards and starts ShowRewards, a routine that reveals one large reward or a grid of cells
 * and then brings up the claim button. The click handler reads the same stored rewards and closes
 * the popup. showRoutine holds whichever routine is pending, the reveal or the closing of an empty
 * popup, and StopShow has to end it before the parts are reused.
 */
#include "ui/shell/UICommGet.h"

#include "ui/shell/BuiltLayout.h"

#include <algorithm>

#include "config/global/CfgProps.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/events/PropsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "liveops/GoodsMgr.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ICamera.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "ui/events/UIAssignmentBoomDetail.h"
#include "ui/hero/UILeaderNewObtain.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using BuiltLayout::Nest;
using Cfg::PropsType;

namespace
{

// Tweens are found by the address of their target, so pass the very transform that is being
// animated.
void KillTweens(const void* target) { TweenEngine::Current().Kill(TweenId(target)); }

void Show(Component* part, bool shown)
{
    if (part != nullptr)
    {
        part->GetGameObject().SetActive(shown);
    }
}

// Kinds that change no counter shown anywhere: nothing flies for them.
bool FliesNothing(PropsType type)
{
    return type == PropsType::IdleGold || type == PropsType::RemoveAd || type == PropsType::AutoBlessing;
}

constexpr const char* RarityFrames[] = {"Common", "Uncommon", "Rare", "Epic", "Legendary", "Mythic", "Exotic"};

bool IsPass(PropsType type) { return type == PropsType::PremiumPass || type == PropsType::PremiumPassPlus; }

int FlyImages(const BigInteger& num)
{
    // Compared as big integers first, so a huge amount gives the cap without being converted.
    // Smaller amounts give one image per unit, 3 for 3, and a failed conversion gives 0.
    return num < BigInteger(UICommGet::MaxFlyImages) ? num.TryToInt32().value_or(0) : UICommGet::MaxFlyImages;
}

}  // namespace

void UICommGet::OnCreate()
{
    Arrange();
    // Read before any open replaces the text, so that OnOpen can put the layout's own title back.
    layoutTitle = Comps.mTmpget->GetText();
    Comps.mBtngetReward->OnClick().AddListener([this] { OnBtnGetRewardClicked(); });
}

// A layout built from the holder lays every control out flat; give it the popup's tree, so the body
// animates as one and the claim button sits where the reward asks. A layout file brings its own.
void UICommGet::Arrange()
{
    UICommGetComps& c = Comps;
    // A claim button directly under the panel marks the flat layout; with any other parent the
    // tree is taken as built.
    if (c.mBtngetReward->GetTransform().Parent() != &c.mTransPanel->GetTransform())
    {
        return;
    }
    Nest(*c.mTransroot, *c.mTransPanel, {0.1f, 0.25f}, {0.9f, 0.75f});
    Nest(*c.mTranspiaodai, *c.mTransroot, {0.05f, 0.85f}, {0.95f, 1});
    Nest(*c.mTmpget, *c.mTranspiaodai, {0, 0}, {1, 1});
    Nest(*c.mTransOne, *c.mTransroot, {0, 0.3f}, {1, 0.85f});
    Nest(*c.mImgreward, *c.mTransOne, {0.35f, 0.3f}, {0.65f, 1});
    Nest(*c.mTmprewardName, *c.mTransOne, {0.1f, 0}, {0.9f, 0.25f});
    Nest(*c.mImgFetureIcon, *c.mTransOne, {0.7f, 0.7f}, {0.85f, 0.95f});
    Nest(*c.mTransMore, *c.mTransroot, {0.05f, 0.35f}, {0.95f, 0.85f});
    constexpr int columns = 6;
    // Whole division, so MaxDrops has to be a multiple of the column count; otherwise the last row
    // of cells would land below the area.
    constexpr int rows = MaxDrops / columns;
    for (int i = 0; i < static_cast<int>(c.mItemPropNumCompsItemList.size()); ++i)
    {
        const float x = float(i % columns) / columns;
        // Anchors count upwards, so the row is subtracted from 1 to fill from the top. Cell 7 is
        // column 1, row 1: its x starts at 1/6 and its y at 1 - 2/rows.
        const float y = 1 - float(i / columns + 1) / rows;
        ItemPropNumComps& cell = c.mItemPropNumCompsItemList[size_t(i)];
        // The 0.01 inset on each side leaves a gap of 0.02 between neighbouring cells.
        Nest(*cell.mTransroot, *c.mTransMore, {x + 0.01f, y + 0.01f},
             {x + 1.0f / columns - 0.01f, y + 1.0f / rows - 0.01f});
        // The cell shows its rarity by one frame per rarity, which a layout file brings.
        if (cell.mTransquaily != nullptr && cell.mTransquaily->ChildCount() == 0)
        {
            for (const char* rarity : RarityFrames)
            {
                GameObject::CreateUI(rarity, cell.mTransquaily).GetRectTransform()->StretchToParent();
            }
        }
    }
    // Anchored to a single point, so the size comes from the size delta below and OnOpen can move
    // the button by its local position.
    Nest(*c.mBtngetReward, *c.mTransroot, {0.5f, 0.5f}, {0.5f, 0.5f});
    if (RectTransform* rect = c.mBtngetReward->GetGameObject().GetRectTransform())
    {
        rect->SetSizeDelta({320, 110});
    }
    c.mTmpget->SetRaycastTarget(false);
    c.mTmprewardName->SetRaycastTarget(false);
}

void UICommGet::OnOpen()
{
    // Comes first, because a reveal still running from an earlier open would read the drops and
    // cells that are reset below.
    StopShow();
    const Platform::UserData& data = UserDatas();
    // -1 means that no stage was given; it is passed on as it is when a claimed Scissors reward
    // opens its detail window.
    passStageId = -1;
    cfgProps = nullptr;
    dropNum = BigInteger();
    const Game::RewardList* given = data.GetIf<Game::RewardList>(0);
    drops = given != nullptr ? *given : Game::RewardList{};
    // Later code follows the props pointer unchecked, so rows without one go now. A list of
    // nothing but such rows then counts as empty below.
    std::erase_if(drops, [](const auto& drop) { return drop.first == nullptr; });
    if (data.Size() >= 2)
    {
        passStageId = data.Get<int>(1, -1);
    }
    // A title given once must not stay on the popups that come after it.
    Comps.mTmpget->SetText(data.Size() >= 3 ? data.Get<std::string>(2, layoutTitle) : layoutTitle);

    // Everything starts hidden: the reveal routine turns on the parts it needs, and the title's
    // holder waits for the opening animation to finish.
    Show(Comps.mBtngetReward, false);
    Show(Comps.mTransOne, false);
    Show(Comps.mTransMore, false);
    Show(Comps.mImgFetureIcon, false);
    Show(Comps.mTranspiaodai, false);
    // A single Scissors reward moves the button, so each open puts it back.
    Comps.mBtngetReward->GetTransform().SetLocalPosition(ClaimPosition);

    if (drops.empty())
    {
        // Nothing to show and no claim that would do anything: the popup would only trap the player.
        // It goes on the next frame, once its open is through, so the stack's notices keep their order.
        Log::Error("UICommGet: opened without rewards, closed");
        if (Engine* engine = Engine::Current())
        {
            showRoutine = engine->Routines().Start(CloseEmpty());
        }
        return;
    }
    // The list itself is not cut: the extra rewards get no cell but are still handled on claim.
    if (static_cast<int>(drops.size()) > MaxDrops)
    {
        Log::Error(Format::Composite("UICommGet: {0} rewards, the first {1} are shown", drops.size(), MaxDrops));
    }

    UniWindowHelper::PlayWindowAnim(true, &Comps.mTransroot->GetTransform(),
                                    [this] { Show(Comps.mTranspiaodai, true); });
    if (Engine* engine = Engine::Current())
    {
        showRoutine = engine->Routines().Start(ShowRewards());
    }
}

Routine UICommGet::ShowRewards()
{
    Game::SounndPlayEvent::SendEventMessage(Cfg::SoundType::CommonRewardAppear, 256, false,
                                            std::function<void(bool)>{});
    if (drops.size() == 1)
    {
        Show(Comps.mTransOne, true);
        Show(Comps.mTransMore, false);
        cfgProps = drops.front().first;
        dropNum = drops.front().second;
        // More than one piece shows the amount in place of the name, such as "x5"; a single piece
        // shows its name.
        if (dropNum > BigInteger(1))
        {
            Comps.mTmprewardName->SetText(Format::Composite("x{0}", dropNum));
        }
        else
        {
            Comps.mTmprewardName->SetText(Game::L10nHelper::GetLanguage(cfgProps->Name));
            // Applies only to a single piece, since this check sits in the branch that shows the
            // name.
            if (cfgProps->Type == PropsType::Scissors)
            {
                Show(Comps.mImgFetureIcon, true);
                Comps.mBtngetReward->GetTransform().SetLocalPosition(ScissorsClaimPosition);
            }
        }
        Game::SpriteLoadHelper::LoadSprite(*Comps.mImgreward, cfgProps->Icon, false);
        co_await DelayScaled(SingleWaitSeconds);
    }
    else
    {
        Show(Comps.mTransOne, false);
        Show(Comps.mTransMore, true);
        // All cells are hidden first, so a shorter list does not leave cells of an earlier one on
        // screen.
        for (ItemPropNumComps& cell : Comps.mItemPropNumCompsItemList)
        {
            Show(cell.mTransroot, false);
        }
        // Limited by the cells there are as well as by the rewards, so neither list is read past
        // its end.
        const size_t shown = std::min(drops.size(), Comps.mItemPropNumCompsItemList.size());
        for (size_t i = 0; i < shown; ++i)
        {
            ItemPropNumComps& cell = Comps.mItemPropNumCompsItemList[i];
            Show(cell.mTransroot, true);
            Transform& root = cell.mTransroot->GetTransform();
            // An older tween has to go before the scale is set to zero, or it would overwrite that
            // value.
            KillTweens(&root);
            root.SetLocalScale({0, 0, 0});
            // The delay adds to the waits between cells: cell 2 is set up after two waits and then
            // holds for 2 * CellDelayStep before growing.
            Tweens::Scale(root, Vector3::One(), CellGrowSeconds)
                ->SetEase(Ease::Linear)
                .SetDelay(static_cast<double>(i) * CellDelayStep);
            cell.Init(drops[i].first->Id, drops[i].second);
            co_await DelayScaled(CellWaitSeconds);
        }
    }
    // Shown only once the reveal is through, so a claim cannot interrupt it halfway.
    Show(Comps.mBtngetReward, true);
    // The routine drops its own handle at the end, so StopShow does not try to stop one that has
    // finished.
    showRoutine = {};
}

Routine UICommGet::CloseEmpty()
{
    co_await NextFrame();
    // Cleared before the close, so that StopShow, called from OnClose, does not stop the routine
    // it is running inside.
    showRoutine = {};
    UniWindowHelper::CloseWindow(WindowName());
}

void UICommGet::StopShow()
{
    if (showRoutine.IsValid())
    {
        if (Engine* engine = Engine::Current())
        {
            engine->Routines().Stop(showRoutine);
        }
        showRoutine = {};
    }
    // Stopping the routine leaves the tweens it started running, so the cells' growth is ended
    // separately.
    for (ItemPropNumComps& cell : Comps.mItemPropNumCompsItemList)
    {
        if (cell.mTransroot != nullptr)
        {
            KillTweens(&cell.mTransroot->GetTransform());
        }
    }
}

void UICommGet::OnBtnGetRewardClicked()
{
    // All flights start from the large reward image, even when the grid was shown, and the point
    // is taken before the popup closes.
    const Vector2 screenPos = WorldToScreenPoint(Camera::Main(), Comps.mImgreward->GetTransform().Position());
    // Every reward was granted, the ones past the shown cells too: each still reaches its counter.
    const Game::RewardList claimed = drops;
    // An empty list takes the other branch, where the loop does nothing and the popup just closes.
    if (claimed.size() == 1)
    {
        const Cfg::Global::CfgProps& props = *claimed.front().first;
        const BigInteger& num = claimed.front().second;
        if (FliesNothing(props.Type))
        {
            // Nothing flies: the popup only closes.
        }
        else if (IsPass(props.Type))
        {
            PassFlight(screenPos);
        }
        else if (props.Type == PropsType::Leader)
        {
            UniWindowHelper::OpenWindowAsync<UILeaderNewObtain>(Platform::UserData{props.Index});
        }
        else if (props.Type == PropsType::Scissors)
        {
            UniWindowHelper::OpenWindowAsync<UIAssignmentBoomDetail>(Platform::UserData{passStageId});
        }
        else
        {
            // The number of flying images is capped, but the full amount goes along with the
            // event.
            Game::FloatItemEvent::SendEventMessage(props.Type, props.Index, screenPos, FlyImages(num), num, true);
        }
    }
    else
    {
        for (const auto& [props, num] : claimed)
        {
            // A list has rules of its own: AutoMergeAdv is skipped here, and Scissors has no
            // branch, so it flies like an ordinary prop instead of opening the detail window.
            if (FliesNothing(props->Type) || props->Type == PropsType::AutoMergeAdv)
            {
                continue;
            }
            if (IsPass(props->Type))
            {
                // With several passes in one list, the first call uses up the cached amount and
                // the later ones send nothing.
                PassFlight(screenPos);
            }
            else if (props->Type == PropsType::Leader)
            {
                UniWindowHelper::OpenWindowAsync<UILeaderNewObtain>(Platform::UserData{props->Index});
            }
            else
            {
                Game::FloatItemEvent::SendEventMessage(props->Type, props->Index, screenPos, FlyImages(num), num,
                                                       true);
            }
        }
    }
    UniWindowHelper::CloseWindow(WindowName());
}

// Flies the experience cached in GoodsMgr as DragonCrystal, whatever the pass reward's own amount
// is. The image count is the fixed cap, not derived from the experience.
void UICommGet::PassFlight(Vector2 screenPos)
{
    Game::GoodsMgr* goods = Game::GoodsMgr::Instance();
    if (goods == nullptr || goods->CacheFlyPassCardExp <= 0)
    {
        return;
    }
    Game::FloatItemEvent::SendEventMessage(PropsType::DragonCrystal, 0, screenPos, MaxFlyImages,
                                           BigInteger(goods->CacheFlyPassCardExp), true);
    // Reset after sending, so the same experience flies only once.
    goods->CacheFlyPassCardExp = 0;
}

void UICommGet::OnClose()
{
    StopShow();
    // Ended before the title's holder is hidden, because the opening animation's callback would
    // show it again.
    KillTweens(&Comps.mTransroot->GetTransform());
    Show(Comps.mTranspiaodai, false);
    Game::UICloseEvent::SendEventMessage(static_cast<UIWindow*>(this));
}

// The reveal routine uses this window's members, so it must not resume once the window is gone.
void UICommGet::OnDestroy() { StopShow(); }

}  // namespace Ostrand::UI
