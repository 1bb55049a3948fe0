/*
 * Runs the window of three timed blessings and the pack offer beside them. RefLvAndExp redraws the
 * cells through FillCell, which also leaves behind the price and free flag that OnTake uses later.
 * A take passes through OnTake and ReceiveReward, which adds to the count and schedules a refresh;
 * that refresh compares the new count with the last one shown and animates the difference.
 * Countdowns, bars, delayed calls and the tip are tweens whose ids are the addresses of the
 * objects they serve, so each can be stopped alone and KillAll can stop them together.
 */
#include "ui/shop/UIAdBuffer.h"

#include <algorithm>
#include <cstdint>

#include "config/EnumTraits.h"
#include "config/enums/AdjustPointType.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "config/output/CfgAdConfig.h"
#include "config/purchase/CfgShopItem.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/data/PropsDeltaType.h"
#include "core/events/ShopEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/util/TimeHelper.h"
#include "liveops/DataMgrShop.h"
#include "liveops/FamilyRef.h"
#include "platform/Color.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "progression/DataMgrAd.h"
#include "sdk/AdjustEventHelp.h"
#include "sdk/SdkEventHelp.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/ShopItemExt.h"
#include "ui/shop/UIAdVip.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::AdjustPointType;
using Cfg::Output::CfgAdConfig;

namespace
{

// Indexed by cell number, so the order and length have to match AdTypes, as with ClickPoints
// below.
constexpr AdjustPointType ImpPoints[] = {AdjustPointType::T2_coinblessing_video_ad_imp,
                                         AdjustPointType::T2_ATKblessing_video_ad_imp,
                                         AdjustPointType::T2_skillblessing_video_ad_imp};
constexpr AdjustPointType ClickPoints[] = {AdjustPointType::T2_coinblessing_video_ad_click,
                                           AdjustPointType::T2_ATKblessing_video_ad_click,
                                           AdjustPointType::T2_skillblessing_video_ad_click};
constexpr double ExpSeconds = 0.3;
constexpr Color Discounted = Color::FromBytes(0xFF, 0xF2, 0x13);

void Show(const Component* part, bool shown)
{
    if (part != nullptr)
    {
        part->GetGameObject().SetActive(shown);
    }
}

// The reference is kept for the whole run, but the record is asked for on each call. Callers must
// expect null.
Game::DataMgrAd* Ads()
{
    static Game::FamilyRef<Game::DataMgrAd> ref;
    return ref.WithRecord();
}

Game::DataMgrShop* Shop()
{
    static Game::FamilyRef<Game::DataMgrShop> ref;
    return ref.WithRecord();
}

const Cfg::Global::CfgCommon* Common()
{
    auto* table = Cfg::Global::TbCommon::Instance();
    return table != nullptr ? &table->Data() : nullptr;
}

void Adjust(AdjustPointType point)
{
    if (Game::AdjustEventHelp* adjust = Game::AdjustEventHelp::Instance())
    {
        adjust->AdjustEvent(point);
    }
}

// At the top level the numbers give way to the localized maximum text; otherwise 30 of 100 reads
// 30/100.
std::string ExpText(bool isMax, int exp, int maxExp)
{
    return isMax ? Game::L10nHelper::GetLanguage(UIAdBuffer::MaxTextId) : Format::Composite("{0}/{1}", exp, maxExp);
}

// Scales progress to the width of the bar: 30 of 100 gives 0.3 of BarWidth. A maximum of 0 gives a
// full bar and avoids the division.
float BarOf(int exp, int maxExp)
{
    return maxExp > 0 ? static_cast<float>(static_cast<double>(exp) / static_cast<double>(maxExp)) * UIAdBuffer::BarWidth
                      : UIAdBuffer::BarWidth;
}

void SetBar(RectTransform* bar, float width)
{
    if (bar != nullptr)
    {
        bar->SetSizeDelta({width, UIAdBuffer::BarHeight});
    }
}

// The texts of pack i's three perks.
std::array<std::string, 3> PerkLines(const Cfg::Global::CfgCommon& common, size_t i)
{
    // Config lists shorter than the pack index yield 0 instead of a read past the end.
    auto at = [](const std::vector<std::int32_t>& list, size_t n) { return n < list.size() ? list[n] : 0; };
    // Indexed without a check, so i must stay below 3. SetShopItem bounds it by PackCount, which
    // therefore must not grow without a new text here.
    static constexpr const char* First[] = {"每天免费祝福次数+1", "祝福获得经验值+100%", "当前祝福等级永久+10"};
    return {First[i], Format::Composite("祝福持续时间+{0}%", at(common.AdBuffTimeAddition, i)),
            Format::Composite("祝福消耗宝石数量-{0}%", at(common.AdBuffCostGemSub, i))};
}

}  // namespace

// An empty string gives an empty tag pair, which adds no visible text, so FillCell can pass a gain
// of none.
std::string UIAdBuffer::GetColorAddStr(int size, const std::string& s)
{
    return Format::Composite("<color=#FFF213><size={0}>{1}</size></color>", size, s);
}

// These handlers are added without removing earlier ones, so this has to run once per set of
// widgets; a second run would double each press.
void UIAdBuffer::OnCreate()
{
    UIAdBufferComps& c = Comps;
    c.mBtnClose->OnClick().AddListener(
        [this]
        {
            UniWindowHelper::PlayWindowAnim(false, &Comps.mTransroot->GetTransform(),
                                            [this] { UniWindowHelper::CloseWindow(WindowName()); });
        });
    c.mBtnInfo->OnClick().AddListener([] { UniWindowHelper::OpenWindowAsync<UIAdVip>(); });
    // The tab event is sent at once, while the window is still playing its closing animation; only
    // CloseWindow waits for the end.
    c.mBtnshop->OnClick().AddListener(
        [this]
        {
            UniWindowHelper::PlayWindowAnim(false, &Comps.mTransroot->GetTransform(),
                                            [this] { UniWindowHelper::CloseWindow(WindowName()); });
            Game::OpenMainTabUIEvent::SendEventMessage(ShopTabIndex, ShopSpecialPage, std::any{});
        });
}

void UIAdBuffer::OnOpen()
{
    // Clears a subscription left from an earlier opening, which would make one purchase refresh
    // the window twice.
    eventGroup.RemoveAll();
    eventGroup.Add<Game::ShopItemBuySuccessEvent>(
        [this](Game::ShopItemBuySuccessEvent&)
        {
            Log::Info("OnShopItemBuySuccess Ref SetShopItem");
            SetShopItem();
            // A bought pack can change free takes, cost, duration and level bonus, so the cells
            // are redrawn along with the offer.
            RefLvAndExp();
        });
    // A refresh still waiting from an earlier take is dropped, because the call at the end of this
    // method does its work.
    TweenEngine::Current().Kill(TweenId(static_cast<const void*>(&_refreshPending)));
    _refreshPending = false;
    Show(Comps.mTransUpGradleTip, false);
    SetShopItem();
    UniWindowHelper::PlayWindowAnim(true, &Comps.mTransroot->GetTransform(), [this] { SetShopItem(); });
    RefLvAndExp();
}

void UIAdBuffer::OnClose()
{
    // The countdowns go on: one that ends while the window is closed still reports its blessing's end.
    eventGroup.RemoveAll();
    Show(Comps.mAnimbox, false);
}

// The tween callbacks hold this window and raw widget pointers, so they must be stopped before
// those go away.
void UIAdBuffer::OnDestroy()
{
    eventGroup.RemoveAll();
    KillAll();
}

// Stops the countdowns only, which use the cell's address as id. The cells must therefore stay at
// the same address while a tween runs; the animation callbacks in FillCell hold references to them
// as well.
void UIAdBuffer::KillTime()
{
    TweenEngine& tweens = TweenEngine::Current();
    for (const AdBufferCellComps& cell : Comps.mAdBufferCellCompsItemList)
    {
        tweens.Kill(TweenId(static_cast<const void*>(&cell)));
    }
}

void UIAdBuffer::KillAll()
{
    // The engine may already be gone when the window is destroyed; then there is nothing left to
    // stop.
    TweenEngine* tweens = TweenEngine::CurrentIfAny();
    if (tweens == nullptr)
    {
        return;
    }
    for (const AdBufferCellComps& cell : Comps.mAdBufferCellCompsItemList)
    {
        tweens->Kill(TweenId(static_cast<const void*>(&cell)));
        tweens->Kill(TweenId(static_cast<const void*>(cell.mRectbar1)));
        tweens->Kill(TweenId(static_cast<const void*>(cell.mTmpexpPercent)));
    }
    tweens->Kill(TweenId(static_cast<const void*>(&_refreshPending)));
    tweens->Kill(TweenId(static_cast<const void*>(Comps.mTransUpGradleTip)));
}

void UIAdBuffer::SetShopItem()
{
    ShopBuff3PackageComps& pack = Comps.mShopBuff3PackageCompsItemShopBuff3Package;
    // Starting from a hidden panel and -1 means that each early return below leaves no outdated
    // offer on screen.
    Show(pack.mGameObject, false);
    _offeredPack = -1;
    const Cfg::Global::CfgCommon* common = Common();
    auto* shopItems = Cfg::Purchase::TbShopItem::Instance();
    Game::DataMgrShop* shop = Shop();
    if (common == nullptr || shopItems == nullptr || shop == nullptr)
    {
        return;
    }
    const Cfg::Purchase::CfgShopItem* offer = nullptr;
    // Offers the first pack in config order that has not been bought. If pack 0 has a count of 1
    // and pack 1 a count of 0, _offeredPack becomes 1. Ids without a row are passed over, and when
    // no pack is left the panel stays hidden.
    for (size_t i = 0; i < common->AdBuffShopIds.size() && i < ShopBuff3PackageComps::PackCount; ++i)
    {
        const Cfg::Purchase::CfgShopItem* item = shopItems->GetOrDefault(common->AdBuffShopIds[i]);
        if (item != nullptr && shop->GetShopBuyCnt(*item) == 0)
        {
            offer = item;
            _offeredPack = static_cast<int>(i);
            break;
        }
    }
    if (offer == nullptr)
    {
        return;
    }
    const size_t i = static_cast<size_t>(_offeredPack);
    Show(pack.mGameObject, true);
    if (pack.mSpineFigure != nullptr && pack.mSpineFigure->IsValid())
    {
        // Skin names count from 1 and packs from 0, so pack 1 wears skin2.
        pack.mSpineFigure->GetSkeleton().SetSkin(Format::Composite("skin{0}", i + 1));
    }
    for (size_t n = 0; n < pack.mImgbgList.size(); ++n)
    {
        Show(pack.mImgbgList[n], n == i);
    }
    pack.mTmptitle->SetText(Game::L10nHelper::GetLanguage(offer->Name));
    const std::array<std::string, 3> lines = PerkLines(*common, i);
    pack.mTmpt0->SetText(lines[0]);
    pack.mTmpt1->SetText(lines[1]);
    pack.mTmpt2->SetText(lines[2]);
    pack.mTmpprice->SetText(offer->GetSdkPrice());
    // The offer changes after a purchase. A handler left from the previous pack would send that
    // pack to HandlerShopItem on the same press.
    pack.mBtnbuy->OnClick().RemoveAllListeners();
    pack.mBtnbuy->OnClick().AddListener([offer] { ShopItemExt::HandlerShopItem(*offer); });
    ShopItemExt::SetItemShopQualityBoxPropCompsItemList(pack.mItemShopQualityBoxPropCompsItemList, *offer,
                                                        &Panel()->GetTransform());
}

// Called on opening, after a purchase, after a reward and from the end of a countdown or bar
// animation. Old countdowns are stopped first because FillCell starts them anew only for blessings
// still running. Clearing _selectIndex also means a reward that arrives later without a new take
// is ignored.
void UIAdBuffer::RefLvAndExp()
{
    KillTime();
    _selectIndex = -1;
    for (int i = 0; i < static_cast<int>(AdTypes.size()); ++i)
    {
        FillCell(i);
    }
    SetVipInfo();
}

// Draws one cell in four steps: price, value and duration, experience, then either the take button
// or the countdown. The experience step may start an animation that ends in another RefLvAndExp.
void UIAdBuffer::FillCell(int i)
{
    AdBufferCellComps& cell = Comps.mAdBufferCellCompsItemList[static_cast<size_t>(i)];
    const Cfg::AdType type = AdTypes[static_cast<size_t>(i)];
    Game::DataMgrAd* ads = Ads();
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    const CfgAdConfig* cfg = nullptr;
    int dayCnt = 0;
    int totalCnt = 0;
    int nextTime = 0;
    // On failure the cell's widgets keep their last content. The empty check is needed because
    // AdRewards.front() is read further down.
    if (ads == nullptr || core == nullptr || !ads->GetAd(type, cfg, dayCnt, totalCnt, nextTime) || cfg == nullptr ||
        cfg->AdRewards.empty())
    {
        return;
    }
    Log::Info(Format::Composite("RefLvAndExp adType = ${0} dayCnt = {1}", Cfg::EnumToString(type), dayCnt));

    const bool free = dayCnt <= ads->GetAdBuffFreeCnt();
    // OnTake reads this flag instead of working it out again, so a press is treated the way the
    // cell presents it.
    _free[static_cast<size_t>(i)] = free;
    Show(cell.mTransProp, !free);
    Show(cell.mTransFree, free);

    const Cfg::Global::CfgCommon* common = Common();
    // Both _gemPropId and _cost are shared by the cells. That works because neither depends on the
    // blessing: with a price of 50 and a discount of 10, each cell writes 40.
    _gemPropId = common != nullptr ? common->AdBuffProp.Id : 0;
    const int discount = ads->GetAdBuffCostGem();
    _cost = (common != nullptr ? common->AdBuffProp.Num.ToInt32() : 0) - discount;
    if (auto* props = Cfg::Global::TbProps::Instance(); props != nullptr && cell.mImgPropIcon != nullptr)
    {
        if (const Cfg::Global::CfgProps* row = props->GetOrDefault(_gemPropId))
        {
            Game::SpriteLoadHelper::LoadOverrideSprite(*cell.mImgPropIcon, row->Icon, false);
        }
    }
    const bool enough = core->GetPropsNum(_gemPropId) >= BigInteger(_cost);
    cell.mTmpPropNum->SetText(std::to_string(_cost));
    // Too few gems wins over a discount: the price is red when it can't be paid, otherwise yellow
    // if reduced and white if not.
    cell.mTmpPropNum->SetColor(!enough ? Color{1, 0, 0, 1} : discount > 0 ? Discounted : Color::White());
    Show(cell.mTmpPropNumOrg, discount > 0);
    if (discount > 0)
    {
        cell.mTmpPropNumOrg->SetText(std::to_string(discount));
    }

    const int extra = ads->GetAdBuffHighExtraAddition(type);
    const bool pack2 = ads->IsBuyAdBuff(2);
    // Raises only the level shown in the labels; grade and experience are still taken from the
    // real count.
    const int addedLv = pack2 && common != nullptr ? common->AdBuffHighAddLv : 0;
    Show(cell.mTmptitlelv10, pack2);

    std::int32_t exp = 0;
    const Cfg::GradeReward* grade = nullptr;
    const bool isMax = cfg->GetLvAndExp(totalCnt, exp, grade);

    // Value and duration follow the level reached.
    const int value = grade->RewardNum + extra;
    // Rewards are held in hundredths of a percent, and the gain is measured against the first
    // grade. With a first grade of 2000, a current one of 2500 and an extra of 500, the value is
    // 3000, shown as 30% with (+10%).
    const int rise = value - cfg->AdRewards.front().RewardNum;
    const std::string gain = rise >= 1 ? "(+" + Format::Composite("{0}", static_cast<double>(rise) * 0.01) + "%)" : "";
    cell.mTmpbuffer->SetText(
        Format::Composite("{0}%{1}", static_cast<double>(value) * 0.01, GetColorAddStr(16, gain)));
    // The very first blessing of a kind lasts AdFirstFreeTime when the data sets one; every other
    // one lasts AdTime: the text shows what the take gives.
    const int duration = totalCnt == 0 && cfg->AdFirstFreeTime >= 1 ? cfg->AdFirstFreeTime : cfg->AdTime;
    // The bonus is worked out from the base duration and then shown twice: inside the total and
    // alone in brackets. A base of 1800 seconds with a bonus of 900 gives a total of 2700.
    const int bonus = ads->GetAdBuffAdditionTime(duration);
    std::string timeText = Game::TimeHelper::Seconds2MaxUnit(duration + bonus);
    if (bonus >= 1)
    {
        timeText += GetColorAddStr(16, "(+" + Game::TimeHelper::Seconds2MaxUnit(bonus) + ")");
    }
    cell.mTmptime->SetText(timeText);

    TweenEngine& tweens = TweenEngine::Current();
    const TweenId barId(static_cast<const void*>(cell.mRectbar1));
    const TweenId textId(static_cast<const void*>(cell.mTmpexpPercent));
    auto held = _orgExps.find(i);
    // _orgExps holds the count each cell last displayed. A first display, or a count that has not
    // grown, is drawn directly; only growth is animated.
    if (held == _orgExps.end() || totalCnt <= held->second)
    {
        _orgExps[i] = totalCnt;
        // An animation still running would overwrite the final values set below, so a refresh in
        // the middle of one ends it here.
        tweens.Kill(barId);
        tweens.Kill(textId);
        cell.mTmplv->SetText(std::to_string(grade->Level + addedLv));
        SetBar(cell.mRectbar1, isMax ? BarWidth : BarOf(exp, grade->Exp));
        cell.mTmpexpPercent->SetText(ExpText(isMax, exp, grade->Exp));
        Show(cell.mRectbarUpgradle, isMax);
    }
    else
    {
        std::int32_t oldExp = 0;
        const Cfg::GradeReward* oldGrade = nullptr;
        cfg->GetLvAndExp(held->second, oldExp, oldGrade);
        // Stored before the animation starts, so the RefLvAndExp at its end finds an unchanged
        // count and draws directly. Storing it later would replay the animation again and again.
        held->second = totalCnt;
        const int newLevel = grade->Level;
        const int newMax = grade->Exp;
        cell.mTmplv->SetText(std::to_string(oldGrade->Level + addedLv));
        SetBar(cell.mRectbar1, BarOf(oldExp, newMax));
        cell.mTmpexpPercent->SetText(ExpText(isMax, oldExp, newMax));
        Show(cell.mRectbarUpgradle, isMax);
        tweens.Kill(barId);
        tweens.Kill(textId);
        Text* label = cell.mTmpexpPercent;
        RectTransform* bar = cell.mRectbar1;
        // Read after SetBar above, so the tween starts from the old progress and not from whatever
        // width the bar had before.
        const float from = bar->SizeDelta().x;
        // A rise in level fills the bar to the end, shows the highlight for 0.2 seconds and then
        // redraws. Several levels at once still play a single fill: going from 2 to 4 lands
        // directly on 4.
        if (newLevel > oldGrade->Level)
        {
            Comps.mTmpUpGradleTipLv->SetText(std::to_string(newLevel));
            tweens.Value(oldExp, oldGrade->Exp, ExpSeconds,
                         [label, isMax, newMax](int v) { label->SetText(ExpText(isMax, v, newMax)); })
                ->SetEase(Ease::Linear)
                .SetId(textId);
            tweens.Value(from, BarWidth, ExpSeconds, [bar](float w) { SetBar(bar, w); })
                ->SetEase(Ease::Linear)
                .SetId(barId)
                .OnComplete(
                    [this, &cell, bar, barId, exp, newMax, isMax, newLevel, addedLv]
                    {
                        Show(cell.mRectbarUpgradle, true);
                        // The pause reuses the bar's id, so whatever stops the bar stops this step
                        // too. That matters because the callback holds the window and the cell.
                        TweenEngine::Current()
                            .DelayedCall(0.2,
                                         [this, &cell, bar, exp, newMax, isMax, newLevel, addedLv]
                                         {
                                             Show(cell.mRectbarUpgradle, false);
                                             cell.mTmplv->SetText(std::to_string(newLevel + addedLv));
                                             SetBar(bar, isMax ? BarWidth : BarOf(exp, newMax));
                                             // The redraw comes before the tip, so the cells
                                             // already show the new level when the tip appears.
                                             RefLvAndExp();
                                             ShowUpGradleTip();
                                         })
                            ->SetId(barId);
                    });
        }
        else
        {
            tweens.Value(oldExp, exp, ExpSeconds,
                         [label, isMax, newMax](int v) { label->SetText(ExpText(isMax, v, newMax)); })
                ->SetEase(Ease::Linear)
                .SetId(textId);
            // Within the same level the bar moves straight to the new progress, at the same pace
            // as the text, and the refresh follows at its end.
            tweens.Value(from, isMax ? BarWidth : BarOf(exp, newMax), ExpSeconds, [bar](float w) { SetBar(bar, w); })
                ->SetEase(Ease::Linear)
                .SetId(barId)
                .OnComplete([this] { RefLvAndExp(); });
        }
    }

    const TweenId cellId(static_cast<const void*>(&cell));
    if (nextTime < 1)
    {
        Show(cell.mBtnSeeAd, true);
        Show(cell.mTranstimebg, false);
        Show(cell.mImgFlag, false);
        Adjust(ImpPoints[i]);
    }
    else
    {
        Show(cell.mBtnSeeAd, false);
        Show(cell.mTranstimebg, true);
        Show(cell.mImgFlag, true);
        // Sent on each refresh while the blessing runs, so listeners may receive the same value
        // repeatedly.
        Game::BattleBufferEvent::SendEventMessage(type, grade->RewardNum);
        Text* countdown = cell.mTmpadtime;
        countdown->SetText(Game::TimeHelper::Seconds2MaxUnit(nextTime));
        tweens.Kill(cellId);
        // Counting linearly from nextTime to 0 over as many seconds makes the text drop by one
        // each second: 90 takes 90 seconds. Another ease would make the clock run unevenly.
        tweens.Value(nextTime, 0, static_cast<double>(nextTime),
                     [countdown](int v) { countdown->SetText(Game::TimeHelper::Seconds2MaxUnit(v)); })
            ->SetEase(Ease::Linear)
            .SetId(cellId)
            .OnComplete(
                [this, type]
                {
                    // A value of 0 reports the end of the blessing; the refresh after it redraws
                    // the cell from the record.
                    Game::BattleBufferEvent::SendEventMessage(type, 0);
                    RefLvAndExp();
                });
    }
    // Each refresh passes here, and without the removal one press would run OnTake several times.
    cell.mBtnSeeAd->OnClick().RemoveAllListeners();
    cell.mBtnSeeAd->OnClick().AddListener([this, i] { OnTake(i); });
}

// The selection is stored first because ReceiveReward finds the blessing through _selectIndex, not
// through an argument.
void UIAdBuffer::OnTake(int i)
{
    _selectIndex = i;
    Adjust(ClickPoints[i]);
    const Cfg::AdType type = AdTypes[static_cast<size_t>(i)];
    Game::DataMgrAd* ads = Ads();
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    const CfgAdConfig* cfg = nullptr;
    int dayCnt = 0;
    int totalCnt = 0;
    int nextTime = 0;
    if (ads == nullptr || core == nullptr || !ads->GetAd(type, cfg, dayCnt, totalCnt, nextTime) || cfg == nullptr)
    {
        return;
    }
    // The tip's text is set now, though the tip appears only if the animation after this take
    // reaches a new level.
    if (cfg->AdText > 0)
    {
        Comps.mTmpUpGradleContent->SetText(Game::L10nHelper::GetLanguage(cfg->AdText));
    }
    const bool free = _free[static_cast<size_t>(i)];
    if (!free)
    {
        // Checked before any deduction: a short balance shows the missing-prop tip and ends the
        // take without a reward.
        if (core->GetPropsNum(_gemPropId) < BigInteger(_cost))
        {
            Game::ShowCommonTipsEvent::CheckPropsAndSendEventMessage(_gemPropId, _cost);
            return;
        }
        core->HandlePropsDelta(_gemPropId, BigInteger(-_cost), false, Game::PropsDeltaType::Cost_AdBuff);
    }
    Game::AdRewardEvent::SendEventMessage(type);
    ReceiveReward(free);
}

// Counts as a take that was not free and applies to the selected blessing; with no selection it
// does nothing.
void UIAdBuffer::OnAdReward(Cfg::AdType) { ReceiveReward(false); }

void UIAdBuffer::ReceiveReward(bool isFree)
{
    if (_selectIndex < 0 || _selectIndex >= static_cast<int>(AdTypes.size()))
    {
        return;
    }
    const Cfg::AdType type = AdTypes[static_cast<size_t>(_selectIndex)];
    Game::DataMgrAd* ads = Ads();
    if (ads == nullptr)
    {
        return;
    }
    if (Game::SdkEventHelp* sdk = Game::SdkEventHelp::Instance())
    {
        sdk->BattleBlessing(Cfg::EnumToString(type), isFree ? 2 : (ads->CheckShopRemoveAd() ? 3 : 1));
    }
    ads->AddAdCount(type, isFree);
    // With pack 1 bought, one take is counted twice, which is how the doubled experience comes
    // about. Both calls come before the refresh, so the cell animates the whole gain at once.
    if (ads->IsBuyAdBuff(1))
    {
        ads->AddAdCount(type, isFree);
    }
    TweenEngine& tweens = TweenEngine::Current();
    const TweenId id(static_cast<const void*>(&_refreshPending));
    // Replacing the waiting call merges several rewards into one refresh.
    tweens.Kill(id);
    _refreshPending = true;
    // The redraw is left to the tween engine because RefLvAndExp replaces the take button's
    // handler, and this code may be running inside that very handler.
    tweens.DelayedCall(0,
                       [this]
                       {
                           _refreshPending = false;
                           RefLvAndExp();
                       })
        ->SetId(id);
}

// Level, attack and health come ready-made from UIAdVip, so this window does no calculation of its
// own for them.
void UIAdBuffer::SetVipInfo()
{
    const UIAdVip::VipTexts texts = UIAdVip::GetVipTexts();
    Comps.mTmpvipLv->SetText(texts.Level);
    Comps.mTmpATK->SetText(texts.Atk);
    Comps.mTmpHP->SetText(texts.Hp);
}

// Fades the tip in over 0.5 seconds, holds it for 1, then lifts and fades it out over 0.2 and
// hides it, about 1.7 seconds in all. Each step carries the same id, so one Kill ends the sequence
// at whatever point it has reached.
void UIAdBuffer::ShowUpGradleTip()
{
    RectTransform* tip = Comps.mTransUpGradleTip;
    CanvasGroup* group = Comps.mGroupUpGradleTip;
    if (tip == nullptr || group == nullptr)
    {
        return;
    }
    TweenEngine& tweens = TweenEngine::Current();
    const TweenId id(static_cast<const void*>(tip));
    tweens.Kill(id);
    Show(tip, true);
    // Position and alpha are set back each time, since a sequence that was cut short leaves the
    // tip halfway up or half faded.
    tip->GetTransform().SetLocalPosition({0, 96.7f, 0});
    group->SetAlpha(0);
    Tweens::Fade(*group, 1, 0.5)
        ->SetEase(Ease::Linear)
        .SetId(id)
        .OnComplete(
            [tip, group, id]
            {
                // The move and the fade share delay and length, so the tip rises while it
                // vanishes; only the fade hides it at the end.
                Tweens::LocalMoveY(tip->GetTransform(), 278, 0.2)->SetEase(Ease::Linear).SetDelay(1).SetId(id);
                Tweens::Fade(*group, 0, 0.2)
                    ->SetEase(Ease::Linear)
                    .SetDelay(1)
                    .SetId(id)
                    .OnComplete([tip] { Show(tip, false); });
            });
}

}  // namespace Ostrand::UI
