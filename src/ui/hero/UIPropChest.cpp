/*
 * Plays a timed reveal of a list of props as cells cloned from a template. OnOpen clears any
 * earlier show and starts the Reveal routine, which builds the cells, notes how far the content
 * overflows after a full line and offers the close button at the end. MoveLines works off the
 * noted scroll targets one by one, started by a delayed call and continued by its own completion
 * callback. StopShow has to end all of these before Clear takes the cells away.
 */
#include "ui/hero/UIPropChest.h"

#include "config/global/CfgProps.h"
#include "core/events/UIControlEvents.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Task.h"
#include "platform/Transform.h"
#include "platform/ui/LayoutBindings.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Binding.h"
#include "platform/ui/LayoutElement.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;

namespace
{

constexpr int RevealSoundPriority = 256;
// The line mover starts after half the time 35 cells take to begin.
constexpr double LineMoveDelay = UIPropChest::Step * 35 * 0.5;

// Finds the node to clone or to park for a cell: the bound node itself if it carries the
// LayoutBindings or has no parent, otherwise its parent. Null for an unbound cell.
GameObject* CellNode(const PropShopGetComps& cell)
{
    if (cell.mTransRNode == nullptr)
    {
        return nullptr;
    }
    GameObject& node = cell.mTransRNode->GetGameObject();
    Transform* parent = node.GetTransform().Parent();
    return node.GetComponent<LayoutBindings>() != nullptr || parent == nullptr ? &node : &parent->GetGameObject();
}

void SetAnchoredY(RectTransform& rect, float y)
{
    Vector2 position = rect.AnchoredPosition();
    position.y = y;
    rect.SetAnchoredPosition(position);
}

}  // namespace

void UIPropChest::OnOpen()
{
    // OnClose does the same; repeating it here covers an open that no close came before.
    StopShow();
    Clear();
    Comps.mBtnClose->GetGameObject().SetActive(false);
    Comps.mBtnClose->OnClick().RemoveAllListeners();
    Comps.mBtnClose->OnClick().AddListener([] { UniWindowHelper::CloseWindow<UIPropChest>(); });
    const Rewards* given = UserDatas().GetIf<Rewards>(0);
    // Copied so that the routine owns its list across its waits. Null entries are dropped because
    // Reveal dereferences each one. With an empty list the show only waits EndWait, 0.7 seconds,
    // and then offers the close button.
    Rewards rewards = given != nullptr ? *given : Rewards{};
    std::erase(rewards, nullptr);
    if (Engine* engine = Engine::Current())
    {
        revealRoutine = engine->Routines().Start(Reveal(std::move(rewards)));
    }
}

Routine UIPropChest::Reveal(Rewards rewards)
{
    UIPropChestComps& c = Comps;
    Game::SounndPlayEvent::SendEventMessage(Cfg::SoundType::CommonRewardAppear, RevealSoundPriority, false,
                                            std::function<void(bool)>{});
    c.mTransDisableTouch->GetGameObject().SetActive(true);
    co_await EndOfFrame();

    RectTransform& content = *c.mTransContent;
    TweenEngine::Current().Kill(TweenId(&content));
    SetAnchoredY(content, 0);
    const LayoutElement* element = content.GetGameObject().GetComponent<LayoutElement>();
    const float minHeight = element != nullptr ? element->MinHeight : 0;
    lineMoves.clear();
    double endWait = EndWait;

    GameObject* templateCell = CellNode(c.mPropShopGetCompsItem);
    Transform& grid = c.mGGroupItems->GetTransform();
    const std::string owner = WindowName() + "/mPropShopGetCompsItem";
    for (size_t i = 0; i < rewards.size(); ++i)
    {
        if (templateCell == nullptr)
        {
            break;
        }
        GameObject& copy = GameObject::Instantiate(*templateCell, &grid);
        PropShopGetComps cell;
        // An empty string means success. On failure the unbound copy is destroyed and the loop
        // ends, but the steps after it still run, so the window can be closed.
        if (std::string error = BindHolder(cell, copy, owner); !error.empty())
        {
            Log::Error(error);
            GameObject::Destroy(&copy);
            break;
        }
        _propShopGetCompsList.push_back(cell);
        PropShopGetCompsExt::Reset(cell);
        // True at i = 4, 9, 14 and so on. The wait lets the layout take in the new line before its
        // height is read. The result is an absolute scroll target, not a step: with a minimum of
        // 600 and a content height of 720, it is 120.
        if ((i + 1) % CellsPerLine == 0)
        {
            co_await EndOfFrame();
            const float d = content.Size().y - minHeight;
            if (d > 0)
            {
                Log::Info(Format::Composite("moveLine = {0} | {1}", {static_cast<int>(i), d}));
                lineMoves.push_back(d);
            }
        }
        const Cfg::Global::CfgProps& props = *rewards[i];
        PropShopGetCompsExt::InitSmallEquipIcon(cell, props.Type);
        PropShopGetCompsExt::InitQuaily(cell, static_cast<int>(props.Rarity));
        // The icon loads in a routine of its own, so a slow one does not hold up the cells after
        // it.
        if (Engine* engine = Engine::Current())
        {
            engine->Routines().Start(PropShopGetCompsExt::InitIcon(cell, props.Icon));
        }
        PropShopGetCompsExt::Anim(cell, static_cast<float>(Step * static_cast<double>(i)), false);
        // The last cell decides the wait: with 10 cells its delay is 0.023 * 9 = 0.207, which
        // gives 0.907 seconds.
        endWait = Step * static_cast<double>(i) + EndWait;
    }
    if (!lineMoves.empty())
    {
        // Scheduled once all targets are known, and due 0.023 * 35 * 0.5 = 0.4025 seconds later.
        // The handle is kept so that StopShow can cancel a callback that uses this window.
        lineDelay = TweenEngine::Current().DelayedCall(LineMoveDelay, [this] { MoveLines(); }, true);
    }
    co_await DelayScaled(endWait);
    Log::Info("动画完成");
    c.mTransDisableTouch->GetGameObject().SetActive(false);
    c.mBtnClose->GetGameObject().SetActive(true);
    // Forgets the finished routine, so a later StopShow does not try to stop it.
    revealRoutine = {};
}

// Handles one target per call and calls itself on completion, so moves do not overlap: targets 120
// and 240 take 0.14 seconds each. Linear easing keeps the speed even within a move.
void UIPropChest::MoveLines()
{
    if (lineMoves.empty())
    {
        return;
    }
    Tweens::AnchorMoveY(*Comps.mTransContent, lineMoves.front(), LineMoveSeconds)
        ->SetEase(Ease::Linear)
        .OnComplete(
            [this]
            {
                if (!lineMoves.empty())
                {
                    lineMoves.pop_front();
                }
                MoveLines();
            });
}

void UIPropChest::OnClose()
{
    StopShow();
    Clear();
}

void UIPropChest::StopShow()
{
    if (revealRoutine.IsValid())
    {
        if (Engine* engine = Engine::Current())
        {
            engine->Routines().Stop(revealRoutine);
        }
        revealRoutine = {};
    }
    if (lineDelay)
    {
        lineDelay->Kill();
        lineDelay.reset();
    }
    // Emptied before the tween is killed, so a MoveLines call that still came through would find
    // nothing and return.
    lineMoves.clear();
    if (Comps.mTransContent != nullptr)
    {
        TweenEngine::Current().Kill(TweenId(Comps.mTransContent));
    }
}

// The cells go to the parking node and are destroyed a second later; every reveal builds its own.
void UIPropChest::Clear()
{
    _propShopGetCompsList2.insert(_propShopGetCompsList2.end(), _propShopGetCompsList.begin(),
                                  _propShopGetCompsList.end());
    _propShopGetCompsList.clear();
    for (PropShopGetComps& cell : _propShopGetCompsList2)
    {
        PropShopGetCompsExt::Reset(cell);
        GameObject* node = CellNode(cell);
        if (node == nullptr)
        {
            continue;
        }
        node->GetTransform().SetParent(&Comps.mTranscache->GetTransform(), false);
        // A second may see the node destroyed by other means, so the callback holds a reference it
        // can test instead of a raw pointer. It does not capture the window either.
        ObjectRef<GameObject> ref(node);
        TweenEngine::Current().DelayedCall(CellDestroyDelay,
                                           [ref]
                                           {
                                               if (GameObject* go = ref.Get())
                                               {
                                                   GameObject::Destroy(go);
                                               }
                                           });
    }
    _propShopGetCompsList2.clear();
}

}  // namespace Ostrand::UI
