/*
 * Keeps the pass card part of the account record: season end, quest progress, claims, and the two
 * badges worked out from them. Direct writes go through InitPassCardData, which fills in missing
 * parts so that later code can dereference them; const readers test the optionals themselves. A
 * claim is checked, recorded, followed by a badge refresh and then saved. Purchases are not kept
 * here: a premium pass counts as bought when the shop record holds its shop item.
 */
#include "liveops/DataMgrPassCard.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "config/purchase/CfgPassCard.h"
#include "config/purchase/CfgPassCardQuest.h"
#include "config/purchase/CfgShopItem.h"
#include "core/reward/DropsExt.h"
#include "core/util/TimeHelper.h"
#include "liveops/PassCardMgr.h"
#include "platform/Log.h"
#include "sdk/SdkEventHelp.h"

namespace Ostrand::Game
{

using Cfg::Purchase::CfgPassCardQuest;
using Cfg::Purchase::TbPassCardQuest;

namespace
{

int Now()
{
    return static_cast<int>(TimeHelper::GetTimeStamp());
}

bool Holds(const std::optional<std::vector<int>>& list, int value)
{
    // An absent list holds nothing, so its levels read as unclaimed.
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

// The first shop item of the pass page that grants the first props row of the kind, or 0.
int PassShopItemOf(Cfg::PropsType kind)
{
    auto* props = Cfg::Global::TbProps::Instance();
    auto* shop = Cfg::Purchase::TbShopItem::Instance();
    if (!props || !shop)
    {
        return 0;
    }
    // The lookup goes from kind to props id to shop item: if the first row of the kind has id 7
    // and pass item 31 lists goods with index 7, the answer is 31.
    const auto& rows = props->DataList();
    const auto prop = std::find_if(rows.begin(), rows.end(), [&](const auto* row) { return row->Type == kind; });
    if (prop == rows.end())
    {
        return 0;
    }
    for (const Cfg::Purchase::CfgShopItem* item : shop->DataList())
    {
        if (item->Page != Cfg::ShopItemPage::Pass)
        {
            continue;
        }
        for (const auto& goods : item->ShopItems)
        {
            if (goods.Index == (*prop)->Id)
            {
                return item->Id;
            }
        }
    }
    return 0;
}

// The last row past the shown top level is the extra-chest row: its level has no lane rewards.
bool IsExtraChestLevel(int level)
{
    auto* table = Cfg::Purchase::TbPassCard::Instance();
    const auto* common = Cfg::Global::TbCommon::Instance();
    if (!table || !common || table->DataList().empty())
    {
        return false;
    }
    // Relies on the table being in level order. With PassCardMaxLv 50 and a last row at 51, level
    // 51 is the chest row and 50 is a normal level; with a last row at 50 there is no chest row.
    const int top = table->DataList().back()->Level;
    return common->Data().PassCardMaxLv < top && level == top;
}

}  // namespace

PassCardData& DataMgrPassCard::InitPassCardData()
{
    // Dereferenced without a test, so an account must be loaded before this is called.
    AccountData& data = *Core().Data();
    if (!data.PassCardData)
    {
        PassCardData& pass = data.PassCardData.emplace();
        pass.Lv = 1;
    }
    // Each part is filled on its own, so a record with claims but no quest map keeps its claims.
    PassCardData& pass = *data.PassCardData;
    if (!pass.NoneReward)
    {
        pass.NoneReward.emplace();
    }
    if (!pass.IapReward)
    {
        pass.IapReward.emplace();
    }
    if (!pass.Quest)
    {
        pass.Quest.emplace();
    }
    if (!pass.Assignments)
    {
        pass.Assignments.emplace();
    }
    return pass;
}

void DataMgrPassCard::SetPassCardInitialData()
{
    InitPassCardData();
}

void DataMgrPassCard::InitPassCard()
{
    PassCardData& pass = InitPassCardData();
    TbPassCardQuest* table = TbPassCardQuest::Instance();
    // A missing table makes any held quest stale, while an empty quest map never is. One lost row
    // clears all quests together with their progress, so no progress stays behind for a quest that
    // is no longer held.
    const bool stale = std::any_of(pass.Quest->begin(), pass.Quest->end(), [&](const auto& entry)
                                   { return !table || table->GetOrDefault(entry.first) == nullptr; });
    if (stale)
    {
        pass.Quest->clear();
        pass.Assignments->clear();
        Platform::Log::Info(ResetLog);
    }
    if (PassCardMgr* mgr = PassCardMgr::Instance())
    {
        mgr->InitQuest();
    }
}

void DataMgrPassCard::StartPassCard()
{
    const auto* common = Cfg::Global::TbCommon::Instance();
    // Held in 64 bits so the product cannot overflow before the cap: 30 days add 2,592,000
    // seconds, and an end past 2,147,483,647 is stored as that value. Without the common table the
    // season is over as soon as it starts.
    const std::int64_t days = common ? common->Data().PassCardDays : 0;
    InitPassCardData().EndTime = static_cast<int>(
        std::min<std::int64_t>(Now() + days * 86400, std::numeric_limits<std::int32_t>::max()));
    Core().SaveData(false);
}

int DataMgrPassCard::GetPassCardEndTime() const
{
    const AccountData* data = Core().Data();
    if (!data || !data->PassCardData || data->PassCardData->EndTime <= 0)
    {
        return 0;
    }
    // With an end at 1000, time 940 gives 60 and time 1010 gives 0 instead of -10.
    return std::max(data->PassCardData->EndTime - Now(), 0);
}

std::pair<bool, Cfg::PropsType> DataMgrPassCard::IsBuyPassCard() const
{
    std::pair<bool, Cfg::PropsType> answer{false, Cfg::PropsType::PremiumPass};
    const AccountData* data = Core().Data();
    if (!data || !data->ShopData || !data->ShopData->Shops)
    {
        return answer;
    }
    // The badges ask on every counted kill; the two shop items depend on the tables only.
    const auto* props = Cfg::Global::TbProps::Instance();
    const auto* shop = Cfg::Purchase::TbShopItem::Instance();
    // The table pointers are the cache key: a new table instance triggers a fresh lookup. While
    // either table is missing both ids are 0, and nothing counts as bought.
    if (props != m_PassItemsProps || shop != m_PassItemsShop)
    {
        m_PassItems = {PassShopItemOf(Cfg::PropsType::PremiumPass), PassShopItemOf(Cfg::PropsType::PremiumPassPlus)};
        m_PassItemsProps = props;
        m_PassItemsShop = shop;
    }
    const Cfg::PropsType kinds[] = {Cfg::PropsType::PremiumPass, Cfg::PropsType::PremiumPassPlus};
    // There is no early exit, so PremiumPassPlus, checked last, wins when both were bought.
    for (std::size_t i = 0; i < 2; ++i)
    {
        if (m_PassItems[i] != 0 && data->ShopData->Shops->count(m_PassItems[i]) != 0)
        {
            answer = {true, kinds[i]};
        }
    }
    return answer;
}

void DataMgrPassCard::AddPassCardAssignments(int id, int cnt, bool delayedSave)
{
    PassCardData& pass = InitPassCardData();
    // Progress is kept for held quests only; a long season of summons must not wrap it round.
    if (pass.Quest->count(id) == 0)
    {
        return;
    }
    int& progress = (*pass.Assignments)[id];
    // Summed in 64 bits so the clamp sees the true total: 2,147,483,640 plus 100 is stored as
    // 2,147,483,647. A negative count cannot take progress below 0.
    const std::int64_t sum = std::int64_t{progress} + cnt;
    progress = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
    Core().SaveData(delayedSave);
}

bool DataMgrPassCard::IsQuestClaimable(int id, bool bought) const
{
    const AccountData* data = Core().Data();
    TbPassCardQuest* table = TbPassCardQuest::Instance();
    if (!data || !data->PassCardData || !data->PassCardData->Quest || !table)
    {
        return false;
    }
    const PassCardData& pass = *data->PassCardData;
    const auto quest = pass.Quest->find(id);
    const CfgPassCardQuest* row = table->GetOrDefault(id);
    // A Value other than 0 marks a claimed quest, which stops a second claim.
    if (quest == pass.Quest->end() || quest->second.Value != 0 || !row)
    {
        return false;
    }
    // A quest without a progress entry counts as 0 done. With NumRequire 5, progress 4 is refused
    // and 5 passes.
    int done = 0;
    if (pass.Assignments)
    {
        if (const auto progress = pass.Assignments->find(id); progress != pass.Assignments->end())
        {
            done = progress->second;
        }
    }
    return done >= row->NumRequire && (bought || row->ReceiveType == Cfg::PassCardType::None);
}

bool DataMgrPassCard::RecPassCardAssignments(int id)
{
    if (!IsQuestClaimable(id, IsBuyPassCard().first))
    {
        Platform::Log::Warning("RecPassCardAssignments: quest " + std::to_string(id) + " cannot be claimed");
        return false;
    }
    PassCardData& pass = InitPassCardData();
    (*pass.Quest)[id].Value = 1;
    if (SdkEventHelp* analytics = SdkEventHelp::Instance())
    {
        analytics->passcard_quest_receive(pass.Lv, id);
    }
    // Must follow the claim, because the badge is worked out from the record; earlier, the quest
    // just claimed would still light it.
    RefPassCardRedPoint();
    Core().SaveData(false);
    return true;
}

bool DataMgrPassCard::RecPassCardReward(int level, bool isIap)
{
    PassCardData& pass = InitPassCardData();
    auto* table = Cfg::Purchase::TbPassCard::Instance();
    // Refers to the optional inside the record, so the push below is a change to the record and
    // not to a copy.
    std::optional<std::vector<int>>& claimed = isIap ? pass.IapReward : pass.NoneReward;
    if (!table || !table->GetOrDefault(level) || IsExtraChestLevel(level) || level > pass.Lv || Holds(claimed, level) ||
        (isIap && !IsBuyPassCard().first))
    {
        Platform::Log::Warning("RecPassCardReward: level " + std::to_string(level) + " cannot be claimed");
        return false;
    }
    claimed->push_back(level);
    if (SdkEventHelp* analytics = SdkEventHelp::Instance())
    {
        if (isIap)
        {
            analytics->passcard_reward_iap_receive(pass.Lv, level);
        }
        else
        {
            analytics->passcard_reward_receive(pass.Lv, level);
        }
    }
    RefPassCardRedPoint();
    Core().SaveData(false);
    return true;
}

void DataMgrPassCard::AddPassCardExp(const Cfg::Drops& drops)
{
    DropsExt::Handler(drops, PropsDeltaType::Drop_PassCardsExp);
    Core().SaveData(false);
}

bool DataMgrPassCard::BadgesApply()
{
    // The null test also guards the badge builders, which reach the unchecked dereference in
    // InitPassCardData.
    return Core().Data() && !m_Unlocks.IsLocked(Cfg::SystemUnLockType::PassCard) && GetPassCardEndTime() > 0;
}

bool DataMgrPassCard::IsShowPassCardQuestRedPoint()
{
    return BadgesApply() && ShowQuestBadge(IsBuyPassCard().first);
}

bool DataMgrPassCard::IsShowPassCardRewardRedPoint()
{
    return BadgesApply() && ShowRewardBadge(IsBuyPassCard().first);
}

void DataMgrPassCard::RefPassCardRedPoint()
{
    // Runs after every counted kill: the purchase lookup walks two tables, so it is made once.
    if (!BadgesApply())
    {
        return;
    }
    const bool bought = IsBuyPassCard().first;
    ShowQuestBadge(bought);
    ShowRewardBadge(bought);
}

bool DataMgrPassCard::ShowQuestBadge(bool bought)
{
    const PassCardData& pass = InitPassCardData();
    // The purchase state is handed in, so the shop lookup is not repeated for each quest.
    const bool show = std::any_of(pass.Quest->begin(), pass.Quest->end(),
                                  [&](const auto& entry) { return IsQuestClaimable(entry.first, bought); });
    m_QuestBadge.Set(show ? std::optional<RedDotType>(RedDotType::RedDot) : std::nullopt);
    return show;
}

bool DataMgrPassCard::ShowRewardBadge(bool bought)
{
    const PassCardData& pass = InitPassCardData();
    auto* table = Cfg::Purchase::TbPassCard::Instance();
    bool show = false;
    if (table)
    {
        for (const Cfg::Purchase::CfgPassCard* row : table->DataList())
        {
            // At pass level 3 with free rewards 1 to 3 claimed and no premium ones, the badge
            // shows for a buyer only. The chest row is left out because RecPassCardReward refuses
            // it, so its badge could never be cleared.
            if (row->Level <= pass.Lv && !IsExtraChestLevel(row->Level) &&
                (!Holds(pass.NoneReward, row->Level) || (bought && !Holds(pass.IapReward, row->Level))))
            {
                show = true;
                break;
            }
        }
    }
    m_RewardBadge.Set(show ? std::optional<RedDotType>(RedDotType::RedDot) : std::nullopt);
    return show;
}

}  // namespace Ostrand::Game
