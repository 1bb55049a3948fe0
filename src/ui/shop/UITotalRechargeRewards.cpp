/*
 * Drives the recharge event window: it reads the settings table and the account's record and
 * writes them to the bound controls on each opening. OnCreate attaches the listeners that last as
 * long as the window; those of the free item and the receive buttons are replaced at each refill.
 * RefreshRechargeNum must run before RefreshRewardsItem, since the rows compare their amounts with
 * the _total it stores. A claim goes to the recharge manager and refills only its own row. Closing
 * stops the countdown and takes the red dot views off again.
 */
#include "ui/shop/UITotalRechargeRewards.h"

#include <algorithm>

#include "config/battle/CfgLeader.h"
#include "config/battle/CfgSkill.h"
#include "config/global/CfgProps.h"
#include "config/ranking/CfgTotalChargeRewards.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reddot/RedDotMgr.h"
#include "core/util/TimeHelper.h"
#include "liveops/DataMgrTotalRecharge.h"
#include "liveops/FamilyRef.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Button.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/BuiltRarityFrames.h"
#include "ui/shop/UIPassCardLeaderInfo.h"

namespace Ostrand::UI
{

using namespace Platform;

namespace
{

void Show(Component* c, bool shown)
{
    if (c != nullptr)
    {
        c->GetGameObject().SetActive(shown);
    }
}

// Null is a possible answer, so callers test the result. The static reference is shared by the
// whole file, while WithRecord is asked anew on every call.
Game::DataMgrTotalRecharge* Recharge()
{
    static Game::FamilyRef<Game::DataMgrTotalRecharge> ref;
    return ref.WithRecord();
}

const Cfg::Ranking::CfgTotalChargeRewards* Settings()
{
    auto* table = Cfg::Ranking::TbTotalChargeRewards::Instance();
    return table != nullptr ? &table->Data() : nullptr;
}

// The pointer goes into the account's optional record. Callers fetch it at the moment of use and
// do not keep it, so a click sees the state of that moment and not that of the opening.
const Game::TotalRechargeData* Record()
{
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    const Game::AccountData* data = core != nullptr ? core->Data() : nullptr;
    return data != nullptr && data->TotalRechargeData ? &*data->TotalRechargeData : nullptr;
}

const Cfg::Global::CfgProps* PropOf(int id)
{
    auto* props = Cfg::Global::TbProps::Instance();
    return props != nullptr ? props->GetOrDefault(id) : nullptr;
}

}  // namespace

// The free item's cell and the reward cells get their rarity frames here, before OnOpen first
// calls Init on them.
void UITotalRechargeRewards::OnCreate()
{
    EnsureRarityFrames(Comps.mItemPropNumCompsFreeGem);
    for (RechargeRewardComps& row : Comps.mRechargeRewardCompsRewardsList)
    {
        for (ItemPropNumComps& cell : row.mItemPropNumCompsRewardsList)
        {
            EnsureRarityFrames(cell);
        }
    }
    Comps.mBtnInfo->OnClick().AddListener([this] { Show(Comps.mTransTips, true); });
    Comps.mBtnTipsClose->OnClick().AddListener([this] { Show(Comps.mTransTips, false); });
    Comps.mBtnClose->OnClick().AddListener([this] { UniWindowHelper::CloseWindow(WindowName()); });
    Comps.mBtnShop->OnClick().AddListener([this] { OnBtnShopClicked(); });
    Show(Comps.mTransTips, false);
}

// The total comes before the rows because FillRow reads _total for the bar, the progress text and
// the claim test.
void UITotalRechargeRewards::OnOpen()
{
    AddRedDots();
    RefreshBanner();
    RefreshRechargeNum();
    RefreshTime();
    RefreshRewardsItem();
}

void UITotalRechargeRewards::OnClose()
{
    KillTime();
    RemoveRedDots();
}

void UITotalRechargeRewards::OnDestroy()
{
    KillTime();
}

// The countdown holds a bare pointer to the label, so it has to end before the label does.
// Clearing the handle lets OnClose and OnDestroy both call this, and a call with no countdown does
// nothing.
void UITotalRechargeRewards::KillTime()
{
    if (timeTween)
    {
        timeTween->Kill();
        timeTween = nullptr;
    }
}

void UITotalRechargeRewards::AddRedDots()
{
    if (Game::RedDotMgr* dots = Game::RedDotMgr::Instance())
    {
        dots->AddRedDotNodeView(Game::RedDotMgr::ActivityTotalRechargeFreeItem, Comps.mRedPointCompsFreeGem.mGameObject);
    }
}

// Undoes AddRedDots and the views FillRow adds. It walks the whole settings table, not just the
// rows shown, so it also names amounts that never got a row.
void UITotalRechargeRewards::RemoveRedDots()
{
    Game::RedDotMgr* dots = Game::RedDotMgr::Instance();
    const Cfg::Ranking::CfgTotalChargeRewards* settings = Settings();
    if (dots == nullptr)
    {
        return;
    }
    dots->RemoveRedDotView(Game::RedDotMgr::ActivityTotalRechargeFreeItem);
    if (settings != nullptr)
    {
        for (const auto& [amount, items] : settings->Rewards)
        {
            dots->RemoveRedDotView(Game::DataMgrTotalRecharge::GetTotalRechargeRewardsRedDotName(amount));
        }
    }
}

void UITotalRechargeRewards::RefreshBanner()
{
    const Cfg::Ranking::CfgTotalChargeRewards* settings = Settings();
    if (settings == nullptr)
    {
        return;
    }
    auto* leaders = Cfg::Battle::TbLeader::Instance();
    // The settings give a prop id, and that prop's Index is the key in the leader table; the skill
    // below is found the same way. If a step finds nothing, the controls keep what they showed.
    const Cfg::Global::CfgProps* roleProp = PropOf(settings->ShowRole);
    if (const Cfg::Battle::CfgLeader* leader =
            roleProp != nullptr && leaders != nullptr ? leaders->GetOrDefault(roleProp->Index) : nullptr)
    {
        Game::SpriteLoadHelper::LoadSprite(*Comps.mImgRoleQuality, UIPassCardLeaderInfo::QualityPath(leader->Quality),
                                           false);
        Comps.mTmpRoleName->SetText(Game::L10nHelper::GetLanguage(leader->Name));
    }
    auto* skills = Cfg::Battle::TbSkill::Instance();
    const Cfg::Global::CfgProps* skillProp = PropOf(settings->ShowSkill);
    if (const Cfg::Battle::CfgSkill* skill =
            skillProp != nullptr && skills != nullptr ? skills->GetOrDefault(skillProp->Index) : nullptr)
    {
        // The rarity word is found by offset: a rarity of 3 reads text 90000 + 3 = 90003.
        Comps.mTmpSkillQuality->SetText(
            Format::Composite(Game::L10nHelper::GetLanguage(SkillQualityTextId),
                              Game::L10nHelper::GetLanguage(RarityTextBase + static_cast<int>(skill->Rarity))));
        Comps.mTmpSkillName->SetText(Game::L10nHelper::GetLanguage(skill->Name));
    }
    ItemPropNumComps& free = Comps.mItemPropNumCompsFreeGem;
    free.Init(settings->FreeItem.Id, settings->FreeItem.Num, false, false);
    // This runs at every opening, so the listener of the previous one is removed first; otherwise
    // one click would claim several times.
    free.mOBtnroot->OnClick().RemoveAllListeners();
    const int freeId = settings->FreeItem.Id;
    ItemPropNumComps* at = &free;
    free.mOBtnroot->OnClick().AddListener(
        [freeId, at]
        {
            const Game::TotalRechargeData* record = Record();
            Game::DataMgrTotalRecharge* recharge = Recharge();
            // The record is read at the click, so once it marks today's item as taken, the same
            // button shows the item's tip instead. The tip is also the answer while the record or
            // the manager is absent.
            if (recharge != nullptr && record != nullptr && !record->GotDailyFreeItem)
            {
                recharge->GetTotalRechargeFreeItem();
            }
            else
            {
                UniWindowHelper::ShowResTips(freeId, at->mOBtnroot->GetTransform().Position());
            }
        });
}

void UITotalRechargeRewards::RefreshRechargeNum()
{
    Game::DataMgrTotalRecharge* recharge = Recharge();
    _total = recharge != nullptr ? recharge->GetTotalIapNum() : 0;
    Comps.mTmpTotalNum->SetText(Format::Composite(Game::L10nHelper::GetLanguage(TotalTextId), _total));
}

void UITotalRechargeRewards::RefreshTime()
{
    // A reopened window would otherwise have two countdowns writing to the same label.
    KillTime();
    const Game::TotalRechargeData* record = Record();
    const auto end = static_cast<std::int32_t>(record != nullptr ? record->EndTimeStamp : 0);
    if (end <= 0)
    {
        return;
    }
    // An end already past gives 0 rather than a negative time.
    const int left = std::max(0, end - static_cast<int>(Game::TimeHelper::GetTimeStamp()));
    Comps.mTmpTime->SetText(Game::TimeHelper::Seconds2MaxUnit2(left));
    Text* label = Comps.mTmpTime;
    // The value falls from left to 0 in left seconds, one unit a second: with 600 seconds left it
    // runs from 600 to 0 in 600 seconds. The ease must stay linear, or the displayed seconds would
    // not pass evenly.
    timeTween = TweenEngine::Current().Value(left, 0, double(left),
                                             [label](int value) { label->SetText(Game::TimeHelper::Seconds2MaxUnit2(value)); });
    timeTween->SetEase(Ease::Linear);
}

void UITotalRechargeRewards::RefreshRewardsItem()
{
    const Cfg::Ranking::CfgTotalChargeRewards* settings = Settings();
    auto& rows = Comps.mRechargeRewardCompsRewardsList;
    std::size_t k = 0;
    if (settings != nullptr)
    {
        for (const auto& [amount, items] : settings->Rewards)
        {
            if (k >= rows.size())
            {
                break;  // the builder allows seven amounts
            }
            Show(rows[k].mGameObject, true);
            FillRow(rows[k], amount, items);
            ++k;
        }
    }
    // Rows without an amount are hidden; with no settings at all, that is every row.
    for (; k < rows.size(); ++k)
    {
        Show(rows[k].mGameObject, false);
    }
}

// Fills one row and binds its claim button. It is called for each row on opening and again after a
// claim, so every step must bear repeating on the same row.
void UITotalRechargeRewards::FillRow(RechargeRewardComps& row, int amount, const std::vector<Cfg::Item>& rewards)
{
    const int total = _total;
    row.mTmpDesc->SetText(Format::Composite(Game::L10nHelper::GetLanguage(TotalTextId), amount));
    // With a total of 30 and an amount of 100 the part is 0.3 and the bar 18 + 290 × 0.3 = 105
    // wide; from the full amount on it stays at 308. An amount of 0 counts as reached, which
    // avoids dividing by it.
    const float part = amount > 0 ? std::min(float(total) / float(amount), 1.0f) : 1.0f;
    row.mRectBar->SetSizeDelta({BarStart + BarLength * part, BarHeight});
    row.mTmpProgress->SetText(total < amount ? Format::Composite("{0}/{1}", total, amount)
                                             : Game::L10nHelper::GetLanguage(ReachedTextId));
    for (std::size_t j = 0; j < row.mItemPropNumCompsRewardsList.size(); ++j)
    {
        ItemPropNumComps& slot = row.mItemPropNumCompsRewardsList[j];
        const bool shown = j < rewards.size();
        Show(slot.mTransroot, shown);
        if (shown)
        {
            slot.Init(rewards[j].Id, rewards[j].Num, true, false);
        }
    }
    Game::DataMgrTotalRecharge* recharge = Recharge();
    const bool received = recharge != nullptr && recharge->IsReceivedTotalRechargeRewards(amount);
    Show(row.mTransReceiveGray, total < amount);
    Show(row.mBtnReceive, !received);
    row.mBtnReceive->OnClick().RemoveAllListeners();
    // The listener keeps pointers to the row and to the table's reward list, so neither may move
    // or be freed while the button can be clicked.
    RechargeRewardComps* at = &row;
    const std::vector<Cfg::Item>* list = &rewards;
    row.mBtnReceive->OnClick().AddListener(
        [this, at, amount, total, list]
        {
            Game::DataMgrTotalRecharge* data = Recharge();
            // Reached and not yet received is tested again at the click, because the button is
            // also shown on rows whose amount is not reached. The captured total is the one the
            // row was filled with.
            if (total < amount || data == nullptr || data->IsReceivedTotalRechargeRewards(amount))
            {
                return;
            }
            data->ReceiveTotalRechargeRewards(amount);
            // The refill clears this button's listeners, the running one among them, so it stays
            // the last statement here.
            FillRow(*at, amount, *list);
        });
    if (Game::RedDotMgr* dots = Game::RedDotMgr::Instance())
    {
        const std::string name = Game::DataMgrTotalRecharge::GetTotalRechargeRewardsRedDotName(amount);
        // A refill uses the same name again, so the earlier view is taken off before the new one
        // is added.
        dots->RemoveRedDotView(name);
        dots->AddRedDotNodeView(name, row.mRedPointCompsReceive.mGameObject);
    }
}

// Closes the activity window as well as this one before the event that opens the main tab is sent.
void UITotalRechargeRewards::OnBtnShopClicked()
{
    UniWindowHelper::CloseWindow(UIActivityName);
    UniWindowHelper::CloseWindow(WindowName());
    Game::OpenMainTabUIEvent::SendEventMessage(0, 11, std::any{});
}

}  // namespace Ostrand::UI
