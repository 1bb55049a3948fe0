#include "ui/growth/UITraitSettlement.h"

#include <algorithm>
#include <cmath>

#include "config/global/CfgProps.h"
#include "core/data/DataMgrCore.h"
#include "core/l10n/L10nHelper.h"
#include "core/util/BigIntegerFormatter.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Task.h"
#include "platform/render/SkeletonData.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutElement.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;

namespace
{

constexpr int RecordTextId = 584007;
constexpr double CellDestroyDelay = 1.0;

// The figure plays an animation only when its skeleton has it (a layout without the art has none).
void Play(SkeletonGraphic* spine, std::string_view name, bool loop)
{
    if (spine == nullptr)
        return;
    const SkeletonDataHandle& data = spine->Tracks().Data();
    if (data == nullptr || data->FindAnimation(name) == nullptr)
        return;
    spine->Tracks().SetAnimation(0, name, loop);
}

void SetAnchoredY(RectTransform& rect, float y)
{
    Vector2 position = rect.AnchoredPosition();
    position.y = y;
    rect.SetAnchoredPosition(position);
}

}  // namespace

void UITraitSettlement::OrderRewards(Rewards& rewards)
{
    std::erase_if(rewards, [](const Reward& r) { return r.first == nullptr; });
    if (rewards.size() < 2)
        return;
    std::sort(rewards.begin() + 1, rewards.end(),
              [](const Reward& a, const Reward& b) { return a.first->Rarity < b.first->Rarity; });
}

int UITraitSettlement::DivNum(int chestNum, int rewardCnt)
{
    return rewardCnt > 0 ? static_cast<int>(std::ceil(static_cast<float>(chestNum) / static_cast<float>(rewardCnt)))
                         : 0;
}

void UITraitSettlement::OnCreate()
{
    Comps.mBtnClose->OnClick().AddListener([] { UniWindowHelper::CloseWindow<UITraitSettlement>(); });
}

void UITraitSettlement::OnOpen()
{
    ++openSerial;
    UITraitSettlementComps& c = Comps;
    c.mTransChest->GetTransform().SetLocalScale({1, 1, 1});
    c.mTransHeroNode->GetTransform().SetLocalScale({1, 1, 1});
    c.mBtnClose->GetGameObject().SetActive(false);
    c.mTransresultRoot->GetGameObject().SetActive(false);
    c.mTransheroRoot->GetGameObject().SetActive(false);
    c.mTransheroRoot->GetGameObject().SetActive(true);
    Play(c.mSpineHero, "idle", true);
    _chestNum = UserDatas().Get<int>(0, 0);
    c.mTmpTraitMaxStage->SetText(std::to_string(_chestNum));
    const Game::AccountData* record = Game::DataMgrCore::Instance()->Data();
    c.mTmprecord->SetText(Game::L10nHelper::GetLanguage(RecordTextId) + "\t" +
                          Game::BigIntegerFormatter::AAFormat(record != nullptr ? record->MaxTraitDamage : BigInteger()));
    const Rewards* given = UserDatas().GetIf<Rewards>(1);
    Rewards rewards = given != nullptr ? *given : Rewards{};
    std::erase_if(rewards, [](const Reward& r) { return r.first == nullptr; });
    if (rewards.empty())
    {
        // Nothing to reveal: straight to the result panel and the close button.
        Log::Warning("UITraitSettlement: a run without rewards; the result shows at once");
        ShowResult();
        return;
    }
    if (Engine* engine = Engine::Current())
        engine->Routines().Start(ShowReward(std::move(rewards)));
}

Routine UITraitSettlement::ShowReward(Rewards rewards)
{
    UITraitSettlementComps& c = Comps;
    // The window may close while this runs; it then stops at its next wait.
    ObjectRef<GameObject> panel(Panel());
    const int serial = openSerial;
    OrderRewards(rewards);
    Log::Info(Format::Composite("--- = {0}", {static_cast<int>(rewards.size())}));
    c.mTransDisableTouch->GetGameObject().SetActive(true);
    SetAnchoredY(*c.mTransContent, 0);
    co_await DelayScaled(StartWait);
    if (panel.Get() == nullptr || serial != openSerial)
        co_return;

    if (c.mSpineHero != nullptr && c.mSpineHero->Tracks().Data() != nullptr &&
        c.mSpineHero->Tracks().Data()->FindAnimation("skill") != nullptr)
    {
        c.mSpineHero->Tracks().ClearTracks();
        if (TrackEntryHandle entry = c.mSpineHero->Tracks().SetAnimation(0, "skill", false))
        {
            SkeletonGraphic* spine = c.mSpineHero;
            entry->OnComplete([spine](TrackEntry&) { Play(spine, "idle", true); });
        }
    }
    scaleTween = Tweens::Scale(c.mTransChest->GetTransform(), Vector3{1.2f, 1.2f, 1}, 0.2);
    scaleTween->SetLoops(-1, LoopType::Yoyo);

    rewardCnt = static_cast<int>(rewards.size());
    const LayoutElement* element = c.mTransContent->GetGameObject().GetComponent<LayoutElement>();
    const float minHeight = element != nullptr ? element->MinHeight : 0;
    double lastWait = 0;
    moveYs.clear();
    isMoveLine = false;
    divNum = DivNum(_chestNum, rewardCnt);
    Log::Info(Format::Composite("divNum={0}", {divNum}));
    Transform& grid = c.mGGroupItems->GetTransform();
    const std::string owner = WindowName() + "/mPropShopGetCompsItem";
    GameObject* templateCell = PropShopGetCompsExt::CellNode(c.mPropShopGetCompsItem);
    for (int i = 0; i < rewardCnt && templateCell != nullptr; ++i)
    {
        const int index = i + 1;
        GameObject& copy = GameObject::Instantiate(*templateCell, &grid);
        copy.SetActive(true);
        PropShopGetComps cell;
        if (std::string error = BindHolder(cell, copy, owner); !error.empty())
        {
            Log::Error(error);
            GameObject::Destroy(&copy);
            break;
        }
        PropShopGetCompsExt::EnsureParts(cell);
        _propShopGetCompsList.push_back(cell);
        cell.mTransRNode->GetTransform().SetLocalScale({0, 0, 0});
        const auto& [props, amount] = rewards[std::size_t(i)];
        const double wait = Step * i;
        lastWait = wait;
        PropShopGetCompsExt::InitSmallEquipIcon(cell, props->Type);
        PropShopGetCompsExt::InitQuaily(cell, static_cast<int>(props->Rarity));
        cell.mTmpNum->SetText(Game::BigIntegerFormatter::AAFormat(amount));
        cell.mTmpNum->GetTransform().SetLocalScale({1, 1, 1});
        if (Engine* engine = Engine::Current())
            engine->Routines().Start(PropShopGetCompsExt::InitIcon(cell, props->Icon));
        if (index % CellsPerLine == 0)
        {
            co_await EndOfFrame();
            if (panel.Get() == nullptr || serial != openSerial)
                co_return;
            const float diff = c.mTransContent->Size().y - minHeight;
            if (diff > 0)
            {
                Log::Info(Format::Composite("moveLine = {0} | {1}", {i, diff}));
                moveYs.push_back(diff);
            }
        }
        if (index == rewardCnt)
        {
            co_await EndOfFrame();
            if (panel.Get() == nullptr || serial != openSerial)
                co_return;
            moveYs.push_back(c.mTransContent->Size().y - minHeight);
        }
        Tweens::Scale(cell.mTransRNode->GetTransform(), Vector3{1.15f, 1.15f, 0}, 0.1)
            ->SetDelay(wait)
            .OnComplete([this, index] { RevealStep(index); });
    }
    co_await DelayScaled(lastWait + EndWait);
    if (panel.Get() == nullptr || serial != openSerial)
        co_return;
    Log::Info("动画完成");
    ShowResult();
}

void UITraitSettlement::ShowResult()
{
    UITraitSettlementComps& c = Comps;
    c.mTransresultRoot->GetGameObject().SetActive(true);
    c.mTransheroRoot->GetGameObject().SetActive(false);
    c.mBtnClose->GetTransform().SetLocalScale({0, 0, 0});
    c.mBtnClose->GetGameObject().SetActive(true);
    Tweens::Scale(c.mBtnClose->GetTransform(), Vector3{1, 1, 1}, 0.1);
    c.mTransDisableTouch->GetGameObject().SetActive(false);
}

void UITraitSettlement::RevealStep(int index)
{
    UITraitSettlementComps& c = Comps;
    c.mTmpTraitMaxStage->SetText(Format::Composite("{0}", {std::max(0, _chestNum - index * divNum)}));
    if (index >= ScrollFromCell && index % CellsPerLine == 0 && !moveYs.empty() && !isMoveLine)
        MoveLine();
    if (index == rewardCnt)
    {
        c.mTmpTraitMaxStage->SetText("0");
        if (scaleTween)
        {
            scaleTween->Kill();
            scaleTween.reset();
        }
        c.mTransChest->GetTransform().SetLocalScale({1, 1, 1});
        ObjectRef<GameObject> chest(&c.mTransChest->GetGameObject());
        ObjectRef<GameObject> hero(&c.mTransHeroNode->GetGameObject());
        TweenEngine::Current().DelayedCall(
            0.2,
            [chest, hero]
            {
                if (GameObject* go = chest.Get())
                    go->GetTransform().SetLocalScale({0, 0, 0});
                if (GameObject* go = hero.Get())
                    Tweens::Scale(go->GetTransform(), Vector3{0, 0, 0}, 0.1);
            },
            true);
    }
}

void UITraitSettlement::MoveLine()
{
    if (moveYs.empty())
        return;
    isMoveLine = true;
    Tweens::AnchorMoveY(*Comps.mTransContent, moveYs.front(), 0.12)
        ->SetEase(Ease::Linear)
        .OnComplete(
            [this]
            {
                isMoveLine = false;
                if (!moveYs.empty())
                    moveYs.pop_front();
                MoveLine();
            });
}

void UITraitSettlement::OnClose()
{
    ++openSerial;
    Clear();
}

// The cells go to the parking node and are destroyed a second later, the last one first; every
// open builds its own.
void UITraitSettlement::Clear()
{
    if (scaleTween)
    {
        scaleTween->Kill();
        scaleTween.reset();
    }
    if (Comps.mTransContent != nullptr)
        TweenEngine::Current().Kill(TweenId(Comps.mTransContent));
    moveYs.clear();
    isMoveLine = false;
    for (PropShopGetComps& cell : _propShopGetCompsList)
    {
        if (cell.mTransRNode != nullptr)
            TweenEngine::Current().Kill(TweenId(&cell.mTransRNode->GetTransform()));
    }
    _propShopGetCompsList2.insert(_propShopGetCompsList2.end(), _propShopGetCompsList.begin(),
                                  _propShopGetCompsList.end());
    _propShopGetCompsList.clear();
    for (auto it = _propShopGetCompsList2.rbegin(); it != _propShopGetCompsList2.rend(); ++it)
    {
        PropShopGetCompsExt::Reset(*it);
        GameObject* node = PropShopGetCompsExt::CellNode(*it);
        if (node == nullptr)
            continue;
        node->GetTransform().SetParent(&Comps.mTranscache->GetTransform(), false);
        ObjectRef<GameObject> ref(node);
        TweenEngine::Current().DelayedCall(CellDestroyDelay,
                                           [ref]
                                           {
                                               if (GameObject* go = ref.Get())
                                                   GameObject::Destroy(go);
                                           });
    }
    _propShopGetCompsList2.clear();
}

}  // namespace Ostrand::UI
