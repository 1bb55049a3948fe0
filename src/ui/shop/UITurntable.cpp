/*
 * Runs a prize wheel with free spins and spins paid in props. Both ways meet in Turn, which draws
 * the slot by weight, records it and grants the prize before anything moves; the animation then
 * only shows a result already settled. Its end leads to OnSpinStopped, which flashes the slot, and
 * on to ShowReward, which opens the reward window; closing that one refreshes the counts and the
 * price. The full-screen blocker doubles as the spinning flag, so each path that raises it has to
 * lower it again. SetCfgReward must have run before a spin, because it works out the gold an
 * idle-gold slot pays.
 */
#include "ui/shop/UITurntable.h"

#include <cmath>
#include <string>

#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "config/output/CfgAdConfig.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/events/UIControlEvents.h"
#include "core/reward/DropsExt.h"
#include "core/reward/RewardList.h"
#include "core/reward/WeightedDraw.h"
#include "core/util/TimeHelper.h"
#include "liveops/FamilyRef.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/ClipAnimation.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "progression/DataMgrAd.h"
#include "progression/DataMgrOffline.h"
#include "progression/DataMgrTurntable.h"
#include "sdk/SdkEventHelp.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UICommGet.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using BuiltLayout::Nest;
using Cfg::PropsType;

namespace
{

constexpr const char* LeftCountText = "剩余次数：{0}次";
constexpr const char* FreeText = "免费抽奖";
constexpr const char* RefusedText = "不能点击";
constexpr const char* PickedText = "[抽] i={0}";
constexpr Color PriceShort{1, 0, 0, 1};

void Show(Component* part, bool shown)
{
    if (part != nullptr)
    {
        part->GetGameObject().SetActive(shown);
    }
}

const Cfg::Global::CfgCommon* Common()
{
    auto* table = Cfg::Global::TbCommon::Instance();
    return table != nullptr ? &table->Data() : nullptr;
}

const Cfg::Global::CfgProps* PropsRow(int id)
{
    auto* table = Cfg::Global::TbProps::Instance();
    return table != nullptr ? table->GetOrDefault(id) : nullptr;
}

// Finds a prop by its type when no id is at hand, as for the gold shown in place of idle gold. The
// first match in table order wins; null if there is none.
const Cfg::Global::CfgProps* FirstProps(PropsType type)
{
    auto* table = Cfg::Global::TbProps::Instance();
    if (table == nullptr)
    {
        return nullptr;
    }
    for (const Cfg::Global::CfgProps* row : table->DataList())
    {
        if (row->Type == type)
        {
            return row;
        }
    }
    return nullptr;
}

Game::DataMgrAd* Ads()
{
    static Game::FamilyRef<Game::DataMgrAd> ref;
    return ref.WithRecord();
}
Game::DataMgrTurntable* Wheel()
{
    static Game::FamilyRef<Game::DataMgrTurntable> ref;
    return ref.WithRecord();
}
Game::DataMgrOffline* Idle()
{
    static Game::FamilyRef<Game::DataMgrOffline> ref;
    return ref.WithRecord();
}

// Such a slot counts hours of idle income and is paid out as gold, so its number is not an amount
// of props. An id the props table lacks answers false and is handled as an ordinary drop.
bool IsIdleGold(const Cfg::Drops& drop)
{
    const Cfg::Global::CfgProps* props = PropsRow(drop.DropsId);
    return props != nullptr && props->Type == PropsType::IdleGold;
}

}  // namespace

void UITurntable::OnCreate()
{
    Arrange();
    Comps.mBtnclose->OnClick().AddListener([this] { OnBtncloseClicked(); });
    Comps.mBtnadturn->OnClick().AddListener([this] { OnBtnadturnClicked(); });
    Comps.mBtnturn->OnClick().AddListener([this] { OnBtnturnClicked(); });
    Comps.mOBtnFull->OnClick().AddListener([this] { OnOBtnFullClicked(); });
    // Spinning() reads this control's active state, so a blocker left on would refuse both spin
    // buttons.
    Show(Comps.mOBtnFull, false);
    for (TurntableComps& slot : Comps.mTurntableCompspieceList)
    {
        Show(slot.mImgselected, false);
    }
    turnOnBlinkAni(true);
}

// A layout built from the holder lays every control out flat; give it the wheel: slot i at 45 × i
// degrees round the centre, so that the turn brings it under the pointer, and the blocker over all.
void UITurntable::Arrange()
{
    UITurntableComps& c = Comps;
    // A layout that is already nested keeps its own positions.
    if (!BuiltLayout::IsFlat(*c.mBtnturn, *c.mTransPanel))
    {
        return;
    }
    Nest(*c.mTransRoot, *c.mTransPanel, {0.05f, 0.15f}, {0.95f, 0.85f});
    Nest(*c.mTmptitle, *c.mTransRoot, {0.2f, 0.9f}, {0.8f, 1});
    Nest(*c.mAnimBtmBg, *c.mTransRoot, {0.1f, 0.25f}, {0.9f, 0.85f});
    Nest(*c.mTransTurntablePanel, *c.mTransRoot, {0.15f, 0.3f}, {0.85f, 0.85f});
    constexpr float radius = 0.38f;
    constexpr float half = 0.09f;
    for (int i = 0; i < static_cast<int>(c.mTurntableCompspieceList.size()); ++i)
    {
        // The 90 puts slot 0 at the top, and the slots follow counterclockwise. Slot 2 lands at 90
        // + 90 = 180 degrees, so x = 0.5 - 0.38 = 0.12 and y = 0.5, the left edge of the wheel.
        const float angle = (90.0f + SlotDegrees * static_cast<float>(i)) * 3.14159265f / 180.0f;
        const float x = 0.5f + radius * std::cos(angle);
        const float y = 0.5f + radius * std::sin(angle);
        TurntableComps& slot = c.mTurntableCompspieceList[size_t(i)];
        Nest(*slot.mTransRoot, *c.mTransTurntablePanel, {x - half, y - half}, {x + half, y + half});
        // Each piece is tilted by its own angle, so it stands upright once the wheel has turned
        // back by that angle to bring it to the top.
        slot.mTransRoot->GetTransform().SetLocalEulerAngles({0, 0, SlotDegrees * static_cast<float>(i)});
    }
    Nest(*c.mImgcenter, *c.mTransTurntablePanel, {0.42f, 0.42f}, {0.58f, 0.58f});
    Nest(*c.mTranspoint, *c.mTransRoot, {0.47f, 0.85f}, {0.53f, 0.9f});
    Nest(*c.mTmpleftCnt, *c.mTransRoot, {0.3f, 0.22f}, {0.7f, 0.28f});
    Nest(*c.mBtnturn, *c.mTransRoot, {0.05f, 0.02f}, {0.45f, 0.2f});
    Nest(*c.mTransturnFree, *c.mBtnturn, {0, 0}, {1, 1});
    Nest(*c.mTransturnFreeGray, *c.mBtnturn, {0, 0}, {1, 1});
    Nest(*c.mTmpBtnTurnFreeTxt, *c.mBtnturn, {0.1f, 0.1f}, {0.9f, 0.6f});
    Nest(*c.mRedPointCompsTurnFreeRedPoint.mGameObject->GetRectTransform(), *c.mBtnturn, {0.85f, 0.8f}, {1, 1});
    Nest(*c.mBtnadturn, *c.mTransRoot, {0.55f, 0.02f}, {0.95f, 0.2f});
    Nest(*c.mTransturnadGray, *c.mBtnadturn, {0, 0}, {1, 1});
    Nest(*c.mTransBtnTurnAdIcon, *c.mBtnadturn, {0, 0.6f}, {0.2f, 1});
    Nest(*c.mTmpBtnTurnAdTxt, *c.mBtnadturn, {0.2f, 0.6f}, {0.8f, 1});
    Nest(*c.mRedPointCompsTurnAdRedPoint.mGameObject->GetRectTransform(), *c.mBtnadturn, {0.85f, 0.8f}, {1, 1});
    Nest(*c.mTransProp, *c.mBtnadturn, {0.2f, 0.1f}, {0.8f, 0.55f});
    Nest(*c.mImgPropIcon, *c.mTransProp, {0, 0}, {0.4f, 1});
    Nest(*c.mTmpPropNum, *c.mTransProp, {0.4f, 0}, {1, 1});
    Nest(*c.mBtnclose, *c.mTransRoot, {0.85f, 0.9f}, {1, 1});
    BuiltLayout::Stretch(*c.mOBtnFull, *c.mTransPanel);
    // With raycasts off, the labels lie on the buttons without being click targets themselves.
    for (Text* label : {c.mTmpBtnTurnFreeTxt, c.mTmpBtnTurnAdTxt, c.mTmpPropNum, c.mTmpleftCnt})
    {
        label->SetRaycastTarget(false);
    }
}

void UITurntable::OnOpen()
{
    // Repeated at each opening because the idle income per minute, and with it the gold prize, can
    // have changed.
    SetCfgReward();
    // Added at each opening and removed in OnClose, so a reopened window does not hold the
    // listener twice.
    eventGroup.Add<Game::UICloseEvent>(
        [this](Game::UICloseEvent& message)
        {
            // The name is matched by a part of it, as window names can carry a namespace prefix.
            if (message.UniWindow != nullptr && message.UniWindow->WindowName().find("UICommGet") != std::string::npos)
            {
                RefLeftTurn();
            }
        });
    // A slot is remembered only after a spin has stopped. The wheel goes back to zero and the mark
    // goes out, so the window opens as if unspun.
    if (selectedPieces != nullptr)
    {
        Comps.mTransTurntablePanel->GetTransform().SetLocalEulerAngles({0, 0, 0});
        Show(selectedPieces->mImgselected, false);
    }
    RefLeftTurn();
}

void UITurntable::OnClose() { eventGroup.RemoveAll(); }

void UITurntable::OnDestroy()
{
    closeTimeTween();
    eventGroup.RemoveAll();
}

// The countdown is found by its id, so no handle is kept.
void UITurntable::closeTimeTween() { TweenEngine::Current().Kill(TweenId(FreeTimeTweenId)); }

// Restarts or stops the border lights. Either way the old loop is killed and the borders return to
// their starting pattern, so repeated calls do not pile up loops; off leaves that pattern standing
// still.
void UITurntable::turnOnBlinkAni(bool isOn)
{
    const Cfg::Global::CfgCommon* common = Common();
    const size_t count = common != nullptr ? std::min(common->TurnTable.size(), Comps.mTurntableCompspieceList.size()) : 0;
    for (size_t i = 0; i < count; ++i)
    {
        TurntableComps& slot = Comps.mTurntableCompspieceList[i];
        Image* border = slot.mImgborderDark;
        if (border == nullptr)
        {
            continue;
        }
        // Even slots start lit and odd ones dark, and each then swaps, so neighbours are always
        // opposite.
        const float alpha = i % 2 == 0 ? 1.0f : 0.0f;
        // The slot's address serves as the tween id, so the piece list must not be resized while
        // the lights run.
        TweenEngine::Current().Kill(TweenId(&slot));
        border->SetColor({1, 1, 1, alpha});
        if (!isOn)
        {
            continue;
        }
        SequenceHandle blink = TweenEngine::Current().NewSequence();
        blink->AppendInterval(BlinkWaitSeconds);
        // A fade of 0.01 seconds is in effect a switch. One loop is wait, flip, wait, flip back,
        // which ends on the starting alpha and so repeats without a jump.
        blink->Append(Tweens::Fade(*border, 1 - alpha, 0.01)->SetEase(Ease::Linear));
        blink->AppendInterval(BlinkWaitSeconds);
        blink->Append(Tweens::Fade(*border, alpha, 0.01)->SetEase(Ease::Linear));
        blink->SetLoops(Tween::Endless).SetId(TweenId(&slot));
    }
}

void UITurntable::SetCfgReward()
{
    const Cfg::Global::CfgCommon* common = Common();
    if (common == nullptr)
    {
        return;
    }
    // The shorter of the table and the piece list sets the limit, so neither is read past its end.
    const size_t count = std::min(common->TurnTable.size(), Comps.mTurntableCompspieceList.size());
    for (size_t i = 0; i < count; ++i)
    {
        const Cfg::Drops& drop = common->TurnTable[i];
        TurntableComps& slot = Comps.mTurntableCompspieceList[i];
        const Cfg::Global::CfgProps* props = PropsRow(drop.DropsId);
        // The slot keeps its former look and the others are still filled.
        if (props == nullptr)
        {
            Log::Error(Format::Composite("UITurntable: slot {0} gives prop {1}, which the props table lacks", i,
                                         drop.DropsId));
            continue;
        }
        const std::int32_t n = drop.Num.ToInt32();
        if (props->Type == PropsType::IdleGold)
        {
            const Game::DataMgrOffline* idle = Idle();
            // The slot's number is in hours: 2 hours at 500 coins a minute make 2 × 60 × 500 =
            // 60000 gold. Turn pays this stored amount and ShowReward displays it, so both agree
            // even if the income changes in between.
            cacheOfflineNum = drop.Num * BigInteger(60) * (idle != nullptr ? idle->GetOfflineMinuteCoin() : BigInteger());
            slot.mTmpnum->SetText("x" + std::to_string(n) + Game::TimeHelper::GetLanguageHours());
        }
        else
        {
            slot.mTmpnum->SetText("x" + std::to_string(n));
        }
        Game::SpriteLoadHelper::LoadSprite(*slot.mImgitem, props->Icon, false);
    }
}

// Brings the free button, its countdown and the price up to date. It runs on opening, when the
// reward window closes and when the countdown ends. Without an ad record the free part stays as it
// was, but the price is still refreshed.
void UITurntable::RefLeftTurn()
{
    // Ends the running countdown first, including the one whose last tick called this method; that
    // is what stops the endless loop below.
    closeTimeTween();
    UITurntableComps& c = Comps;
    Game::DataMgrAd* ads = Ads();
    const Cfg::Output::CfgAdConfig* cfg = nullptr;
    int dayCnt = 0;
    int totalCnt = 0;
    int nextTime = 0;
    if (ads != nullptr && ads->GetAd(Cfg::AdType::LotteryTurntable, cfg, dayCnt, totalCnt, nextTime) && cfg != nullptr)
    {
        Game::DataMgrTurntable* wheel = Wheel();
        c.mTmpleftCnt->SetText(Format::Composite(LeftCountText, wheel != nullptr ? wheel->GetTurntableCnt() : 0));
        c.mRedPointCompsTurnFreeRedPoint.Hide();
        // Three states: a free spin ready now, one left but still waiting, and none left today.
        // Only the first makes the button clickable and shows the red dot.
        if (dayCnt < cfg->DayFreeCnt)
        {
            Show(c.mTransturnFreeGray, false);
            c.mBtnturn->SetInteractable(nextTime <= 0);
            if (nextTime <= 0)
            {
                c.mRedPointCompsTurnFreeRedPoint.Show(Game::RedDotType::RedDot, false);
                c.mTmpBtnTurnFreeTxt->SetText(FreeText);
            }
            else
            {
                c.mTmpBtnTurnFreeTxt->SetText(Game::TimeHelper::Seconds2MaxUnit2(nextTime));
                // Real seconds, on while the window is closed: the hidden window is refreshed when it ends.
                auto left = std::make_shared<int>(nextTime);
                TweenEngine::Current()
                    .DelayedCall(
                        1,
                        [this, left]
                        {
                            // The count is shared by all ticks. Each one shows it and lowers it,
                            // and the tick that finds it at zero refreshes the window, which reads
                            // the waiting time afresh.
                            if (*left <= 0)
                            {
                                RefLeftTurn();
                                return;
                            }
                            Comps.mTmpBtnTurnFreeTxt->SetText(Game::TimeHelper::Seconds2MaxUnit2(*left));
                            --*left;
                        },
                        true)
                    ->SetLoops(Tween::Endless)
                    .SetId(TweenId(FreeTimeTweenId));
            }
        }
        else
        {
            Show(c.mTransturnFreeGray, true);
            c.mBtnturn->SetInteractable(false);
        }
    }

    Show(c.mTransProp, true);
    const Cfg::Global::CfgCommon* common = Common();
    if (common == nullptr)
    {
        return;
    }
    const Cfg::Item& price = common->AdTurntableProp;
    if (const Cfg::Global::CfgProps* props = PropsRow(price.Id))
    {
        Game::SpriteLoadHelper::LoadOverrideSprite(*c.mImgPropIcon, props->Icon, false);
    }
    c.mTmpPropNum->SetText(price.Num.ToString());
    const Game::DataMgrCore* data = Game::DataMgrCore::Instance();
    // With no account data the price counts as not covered and is drawn in red.
    const bool enough = data != nullptr && data->Data() != nullptr && data->GetPropsNum(price.Id) >= price.Num;
    c.mTmpPropNum->SetColor(enough ? Color::White() : PriceShort);
}

// No separate flag is kept: a spin lasts from Turn raising the blocker to ShowReward lowering it.
bool UITurntable::Spinning() const { return Comps.mOBtnFull->GetGameObject().ActiveSelf(); }

void UITurntable::OnBtnturnClicked()
{
    if (Spinning())
    {
        Log::Info(RefusedText);
        return;
    }
    Game::DataMgrAd* ads = Ads();
    const Cfg::Output::CfgAdConfig* cfg = nullptr;
    int dayCnt = 0;
    int totalCnt = 0;
    int nextTime = 0;
    // The day's count is read again at the click, not taken from the last refresh. The wait
    // between free spins is not tested here; RefLeftTurn keeps the button off while it runs.
    if (ads != nullptr && ads->GetAd(Cfg::AdType::LotteryTurntable, cfg, dayCnt, totalCnt, nextTime) && cfg != nullptr &&
        dayCnt < cfg->DayFreeCnt)
    {
        Turn(true);
    }
}

// The checks run from the cheapest to the one that spends, and Turn comes last. A stop at any
// earlier step leaves the props as they were.
void UITurntable::OnBtnadturnClicked()
{
    if (Spinning())
    {
        Log::Info(RefusedText);
        return;
    }
    const Cfg::Global::CfgCommon* common = Common();
    if (common == nullptr)
    {
        return;
    }
    // A wheel without a weight never spins: nothing may be spent for it.
    if (WeightSum() <= 0)
    {
        Log::Error("UITurntable: no slot has a weight, the wheel does not spin");
        return;
    }
    const Cfg::Item& price = common->AdTurntableProp;
    // A true answer ends the click before the price is touched.
    if (Game::ShowCommonTipsEvent::CheckPropsAndSendEventMessage(price.Id, price.Num.ToInt32()))
    {
        return;
    }
    Game::DataMgrCore* data = Game::DataMgrCore::Instance();
    if (data == nullptr || data->Data() == nullptr)
    {
        return;
    }
    // Booked with the wheel's drop reason, as the spending records have always seen it.
    if (!data->HandlePropsDelta(price.Id, -price.Num, false, Game::PropsDeltaType::Drop_Turntable))
    {
        Log::Warning("UITurntable: the price of the spin was refused, the wheel does not spin");
        return;
    }
    Turn(false);
}

void UITurntable::OnAdReward(Cfg::AdType /*adType*/) { Turn(false); }

void UITurntable::OnBtncloseClicked()
{
    // The window closes when the animation ends. The callback holds a copy of the name and not the
    // window, so it does not depend on this object at that point.
    UniWindowHelper::PlayWindowAnim(false, &Comps.mTransRoot->GetTransform(),
                                    [name = WindowName()] { UniWindowHelper::CloseWindow(name); });
}

// Adds up the weights of the slots not yet drawn. With weights 10, 20 and 30 and slot 1 already
// recorded, the sum is 40. Negative weights count as 0, and a sum of 0 means there is nothing to
// draw.
long long UITurntable::WeightSum() const
{
    const Cfg::Global::CfgCommon* common = Common();
    if (common == nullptr)
    {
        return 0;
    }
    Game::DataMgrTurntable* wheel = Wheel();
    long long sum = 0;
    const size_t count = std::min<size_t>(common->TurnTable.size(), Slots);
    for (size_t i = 0; i < count; ++i)
    {
        if (wheel == nullptr || !wheel->HasTurntable(static_cast<int>(i)))
        {
            sum += std::max(0, common->TurnTable[i].Possibility);
        }
    }
    return sum;
}

// Carries out a spin whose right or price has already been settled by the caller; isFree only
// decides how it is reported and counted.
void UITurntable::Turn(bool isFree)
{
    const Cfg::Global::CfgCommon* common = Common();
    const long long sum = WeightSum();
    if (common == nullptr || sum <= 0)
    {
        Log::Error("UITurntable: no slot has a weight, the wheel does not spin");
        return;
    }
    UITurntableComps& c = Comps;
    // Raised before anything else happens, so a second click is refused from here on.
    Show(c.mOBtnFull, true);
    if (Game::SdkEventHelp* events = Game::SdkEventHelp::Instance())
    {
        Game::DataMgrAd* ads = Ads();
        events->Turntable(isFree ? 2 : (ads != nullptr && ads->CheckShopRemoveAd() ? 3 : 1));
    }
    // The rotation below is added to the current angle, so the wheel must start from zero or it
    // would stop at the wrong slot.
    if (selectedPieces != nullptr)
    {
        c.mTransTurntablePanel->GetTransform().SetLocalEulerAngles({0, 0, 0});
        Show(selectedPieces->mImgselected, false);
    }
    turnOnBlinkAni(false);
    if (auto* animation = c.mAnimBtmBg->GetGameObject().GetComponent<ClipAnimation>())
    {
        animation->Play();
    }
    rewardPropIndex = -1;
    Game::SounndPlayEvent::SendEventMessage(Cfg::SoundType::PizzaRouletteRoll, 256, false, std::function<void(bool)>{});

    Game::DataMgrTurntable* wheel = Wheel();
    const size_t count = std::min<size_t>(common->TurnTable.size(), Slots);
    const std::span<const Cfg::Drops> slots(common->TurnTable.data(), count);
    int index = 0;
    // The weights given here must follow the same rule as WeightSum, or the sum would not match
    // them. The index counts the calls, so it relies on the slots being asked for once each, in
    // table order.
    const int picked = Game::WeightedDraw::Pick(
        slots,
        [&](const Cfg::Drops& drop)
        {
            const int i = index++;
            return wheel != nullptr && wheel->HasTurntable(i) ? 0 : std::max(0, drop.Possibility);
        },
        sum);
    // Nothing has been granted or recorded yet, so lowering the blocker and restarting the lights
    // is enough to undo the start.
    if (picked < 0)
    {
        Log::Error("UITurntable: the spin picked no slot");
        Show(c.mOBtnFull, false);
        turnOnBlinkAni(true);
        return;
    }
    // Marks the slot as drawn, which takes its weight out of later draws. It has to follow the
    // draw, or the slot would be left out of its own spin.
    if (wheel != nullptr)
    {
        wheel->AddTurntable(picked);
    }
    Log::Info(Format::Composite(PickedText, picked));
    rewardPropIndex = picked;

    const Cfg::Drops& drop = common->TurnTable[static_cast<size_t>(picked)];
    // The prize is granted now, not when the wheel stops, so it does not hang on the animation
    // being played to its end.
    if (IsIdleGold(drop))
    {
        if (Game::DataMgrCore* data = Game::DataMgrCore::Instance())
        {
            data->HandlePropsDelta(PropsType::Gold, cacheOfflineNum, 0, false, Game::PropsDeltaType::None);
        }
    }
    else
    {
        Game::DropsExt::Handler(drop, Game::PropsDeltaType::Drop_Turntable);
    }
    // Free and paid spins are counted under different ad types, so a paid spin does not add to the
    // count that limits the free ones.
    if (Game::DataMgrAd* ads = Ads())
    {
        if (isFree)
            ads->AddAdCount(Cfg::AdType::LotteryTurntable, true);
        else
            ads->AddAdCount(Cfg::AdType::LotteryTurntableAd, false);
    }

    Transform& panel = c.mTransTurntablePanel->GetTransform();
    // The part taken off brings the drawn slot to the top: slot 2 sits at 180 degrees, and turning
    // it by -90 leaves it at 90.
    Tweens::LocalRotate(panel, FullTurns - SlotDegrees * static_cast<float>(picked), TurnSeconds, RotateMode::Add)
        ->SetEase(Ease::OutCubic)
        .OnComplete([this, picked] { OnSpinStopped(picked); });
    Transform& pointer = c.mTranspoint->GetTransform();
    // The pointer is knocked aside by 25 degrees at the start and held there; the second tween
    // waits 1.8 seconds, then drops it back to 0 with a bounce.
    Tweens::LocalRotate(pointer, -25, 0.05, RotateMode::Add)->SetEase(Ease::Linear);
    Tweens::LocalRotate(pointer, 0, 0.4)->SetEase(Ease::OutBounce).SetDelay(1.8);
}

// The index must be valid in the piece list as well as in the table, since it is not checked
// again. The slot is remembered so that the next spin or opening can clear its mark and turn the
// wheel back.
void UITurntable::OnSpinStopped(int index)
{
    TurntableComps& slot = Comps.mTurntableCompspieceList[static_cast<size_t>(index)];
    selectedPieces = &slot;
    Show(slot.mImgselected, true);
    // The fade starts from the current alpha, so it is set to full first.
    slot.mImgselected->SetAlpha(1);
    // Four yoyo passes take the alpha 1, 0, 1, 0, 1 in 0.8 seconds. The even number matters: the
    // mark ends lit, where an odd one would leave it invisible.
    Tweens::Fade(*slot.mImgselected, 0, 0.2)
        ->SetEase(Ease::OutQuart)
        .SetLoops(4, LoopType::Yoyo)
        .OnComplete([this, index] { ShowReward(index); });
}

// Only displays the prize; Turn has already granted it.
void UITurntable::ShowReward(int index)
{
    const Cfg::Global::CfgCommon* common = Common();
    // The blocker goes down before the table is tested, so the wheel can be used again even when
    // there is nothing to show.
    Show(Comps.mOBtnFull, false);
    turnOnBlinkAni(true);
    if (common == nullptr)
    {
        return;
    }
    const Cfg::Drops& drop = common->TurnTable[static_cast<size_t>(index)];
    Game::RewardList rewards;
    if (IsIdleGold(drop))
    {
        // Idle gold is shown as ordinary gold with the amount that was paid, not as a number of
        // hours.
        rewards.emplace_back(FirstProps(PropsType::Gold), cacheOfflineNum);
    }
    else
    {
        rewards.emplace_back(PropsRow(drop.DropsId), drop.Num);
    }
    // When this window closes, the listener added in OnOpen calls RefLeftTurn, so the counts and
    // the price colour change only after the prize has been seen.
    UniWindowHelper::OpenWindowAsync<UICommGet>(Platform::UserData{rewards});
}

}  // namespace Ostrand::UI
