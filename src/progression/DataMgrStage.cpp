/*
 * Moves the account's stage record forward after main stage waves and dungeon passes, pays the
 * entries and rewards, reports ranking scores and keeps the dungeon red dots current.
 * UpdateMainStageWave and RechallengeBoss drive the main stage through three shared fields,
 * InLoop, MainStageId and MainStageWaveIndex, and return them as the state to play next.
 * PassedDungeonStage takes the entry, raises the dungeon's record, then calls the grant method of
 * that dungeon. The chosen dungeon levels live in the local store, not in the account record.
 * InitStage must run once the record and tables are loaded, since it corrects the stage ids before
 * it subscribes the handlers.
 */
#include "progression/DataMgrStage.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "config/LoadedRows.h"
#include "config/battle/CfgDungeonEnter.h"
#include "config/battle/CfgGemStage.h"
#include "config/battle/CfgGoldStage.h"
#include "config/battle/CfgMainStage.h"
#include "config/battle/CfgRelicStage.h"
#include "config/battle/CfgTraitStage.h"
#include "config/global/CfgCommon.h"
#include "core/data/LocalDataKeys.h"
#include "core/data/LocalDataMgr.h"
#include "core/events/BattleEvents.h"
#include "core/reddot/RedDotMgr.h"
#include "core/reward/TbTraitStageExt.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "progression/DataMgrAd.h"
#include "sdk/SdkEventHelp.h"

namespace Ostrand::Game
{

using Cfg::RankActivity;
using Cfg::StageType;
using Platform::BigInteger;
using Platform::Log;

namespace
{

using Cfg::Global::Common;

// The main stages the data plays; without usable settings (no common table) any stage from 1 on.
struct StageRange
{
    int Min = 1;
    int Max = INT_MAX;
    // InitStage corrects stored stage ids only when this is set, so the open fallback range never
    // rewrites a record.
    bool FromData = false;
};

// Settings count as usable only when Min is at least 1 and Max is not below Min; 5 to 3, for
// example, falls back to the open range. Callers may therefore pass the result to std::clamp,
// which requires min <= max.
StageRange MainStageRange()
{
    const Cfg::Global::CfgCommon* common = Common();
    if (common == nullptr || common->MainStageRange.Min < 1 || common->MainStageRange.Max < common->MainStageRange.Min)
    {
        return {};
    }
    return {common->MainStageRange.Min, common->MainStageRange.Max, true};
}

// Null means that the table is not loaded or has no such row. It is logged here, so callers just
// return with the record unchanged.
const Cfg::Battle::CfgMainStage* MainStage(int stageId)
{
    auto* table = Cfg::Battle::TbMainStage::Instance();
    const Cfg::Battle::CfgMainStage* stage = table ? table->GetOrDefault(stageId) : nullptr;
    if (stage == nullptr)
    {
        Log::Error(Platform::Format::Composite("TbMainStage has no stage {0}: the stage record stays", stageId));
    }
    return stage;
}

// The score is sent unsigned. Without the floor at 0, a stored -1 would become
// 18446744073709551615 and top the ranking.
void RankingFinal(RankActivity type, int score)
{
    RankingScoreHandleEvent::Final(type, static_cast<std::uint64_t>(std::max(score, 0)));
}

// Level 1 is the choice both when nothing is stored yet and when there is no local store.
int GetSelect(const char* key)
{
    const LocalDataMgr* local = LocalDataMgr::Instance();
    return local ? local->GetInt(key, 1, false) : 1;
}

void SetSelect(const char* key, int value)
{
    if (LocalDataMgr* local = LocalDataMgr::Instance())
    {
        local->SetInt(key, value, false);
    }
}

// Without the unlock manager a system counts as locked, so no red dot leads to a dungeon that may
// be closed.
bool IsUnlocked(Cfg::SystemUnLockType type)
{
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    return unlocks != nullptr && !unlocks->CheckSystemIsLocked(type);
}

}  // namespace

// Books one finished wave and returns where to go on. Take a stage 7 with WaveCount 5, outside the
// loop. Winning wave 4 stores wave 5, the boss; winning wave 5 leads to stage 8, wave 0. Losing to
// the boss keeps stage 7 and starts the loop at wave 0; losing an earlier wave drops to stage 6,
// wave 0, without a loop.
DataMgrStage::MainStageWave DataMgrStage::UpdateMainStageWave(bool inLoop, int stageId, int waveIndex, bool won)
{
    AccountData& data = *Core().Data();
    const StageRange range = MainStageRange();
    const int min = range.Min;
    const int max = range.Max;
    // Loop waves need no stage row: a win only raises the wave index, which is not compared with
    // WaveCount here, so looping never passes the stage. RechallengeBoss is the way back to the
    // boss.
    if (inLoop)
    {
        if (won)
        {
            data.MainStageWaveIndex = waveIndex + 1;
        }
        else
        {
            // Wave and loop mode stay: the loop goes on one stage lower.
            data.MainStageId = std::max(data.MainStageId - 1, min);
        }
        Core().SaveData(true);
        return {data.InLoop, data.MainStageId, data.MainStageWaveIndex};
    }

    const Cfg::Battle::CfgMainStage* stage = MainStage(stageId);
    if (stage == nullptr)
    {
        return {data.InLoop, data.MainStageId, data.MainStageWaveIndex};
    }
    // The boss comes at the index equal to WaveCount, not at WaveCount - 1.
    const bool boss = waveIndex == stage->WaveCount;
    if (won && boss)
    {
        // Capped at the last stage: with a range of 1 to 100, winning at 100 stays at 100 and
        // starts again from wave 0.
        data.MainStageId = std::min(data.MainStageId + 1, max);
        data.MainStageWaveIndex = 0;
        // Stays 0 unless the win raises MaxMainStageId, which tells the listeners of
        // StagePassedEvent that no new stage was reached.
        int newMax = 0;
        if (data.MainStageId > data.MaxMainStageId)
        {
            data.MaxMainStageId = data.MainStageId;
            newMax = data.MainStageId;
            RankingFinal(RankActivity::ProgressMainStage, data.MaxMainStageId);
        }
        // A DropsId of 0 marks a stage without a boss drop. The drop does not depend on newMax, so
        // beating the boss of an old stage pays again.
        if (stage->BossDrops.DropsId != 0)
        {
            Core().HandlePropsDelta(stage->BossDrops.DropsId, stage->BossDrops.Num, false,
                                    PropsDeltaType::Drop_MainStagePassItem);
        }
        // Sent after MaxMainStageId is stored, because DataMgrSkill reads that field when it opens
        // skill sites. The id sent is the stage that was passed, not the one that comes next.
        Battle::StagePassedEvent::SendEventMessage(StageType::Main, stageId, newMax);
    }
    else if (won)
    {
        data.MainStageWaveIndex = waveIndex + 1;
    }
    else
    {
        // Only a lost boss starts the loop, and then the stage stays. After any other loss the
        // player falls back one stage, not below the first.
        data.InLoop = boss;
        if (!boss)
        {
            data.MainStageId = std::max(data.MainStageId - 1, min);
        }
        data.MainStageWaveIndex = 0;
    }
    Core().SaveData(false);
    return {data.InLoop, data.MainStageId, data.MainStageWaveIndex};
}

// Leaves the loop and puts the record straight at the boss, whose wave index is WaveCount. A stage
// without a row changes nothing, and the current state is returned.
DataMgrStage::MainStageWave DataMgrStage::RechallengeBoss(int stageId)
{
    AccountData& data = *Core().Data();
    const Cfg::Battle::CfgMainStage* stage = MainStage(stageId);
    if (stage == nullptr)
    {
        return {data.InLoop, data.MainStageId, data.MainStageWaveIndex};
    }
    data.MainStageId = stageId;
    data.InLoop = false;
    data.MainStageWaveIndex = stage->WaveCount;
    Core().SaveData(false);
    return {false, stageId, stage->WaveCount};
}

void DataMgrStage::OnContinueMainStageBoss()
{
    Core().Data()->ContinueBossCount += 1;
    Core().SaveData(false);
}

// Does not save, unlike OnContinueMainStageBoss; the reset reaches storage with the next save.
void DataMgrStage::ResetDailyContinueBossCount()
{
    Core().Data()->ContinueBossCount = 0;
}

// Settles a won dungeon run. The order matters: the entry row is looked up before anything is
// spent, the record advances before the rewards are granted, and the save comes last so that it
// holds the entry, the progress and the rewards together.
DataMgrStage::DungeonPass DataMgrStage::PassedDungeonStage(StageType stageType, int passedId,
                                                           const BigInteger& totalDamage)
{
    DungeonPass pass;
    AccountData& data = *Core().Data();
    auto* enterTable = Cfg::Battle::TbDungeonEnter::Instance();
    const Cfg::Battle::CfgDungeonEnter* enter = enterTable ? enterTable->GetOrDefault(stageType) : nullptr;
    // Without this row neither the key nor the ad of the entry is known, so the run ends here
    // before it is reported to the SDK.
    if (enter == nullptr)
    {
        Log::Error("PassedDungeonStage: no TbDungeonEnter row for the stage type " + Cfg::EnumToString(stageType) +
                   "; nothing is spent or granted");
        return pass;
    }
    if (SdkEventHelp* sdk = SdkEventHelp::Instance())
    {
        sdk->DungeonStagePass(static_cast<int>(stageType), passedId);
    }
    // The entry: a key when one is held, else the dungeon's ad counted as a free view (no prop moves).
    if (Core().GetPropsNum(enter->KeyPropsId) >= 1)
    {
        Core().HandlePropsDelta(enter->KeyPropsId, -1, false, PropsDeltaType::Cost_PassDungeon);
    }
    else
    {
        Family<DataMgrAd>().AddAdCount(enter->AdType, true);
    }
    // Called directly because an entry by ad changes no prop, so no PropsNumUpdateEvent would
    // refresh the dots. It has to follow the payment, which may have used up the last key or free
    // view.
    RefreshStageRedDots();
    if (!data.MaxStageId.contains(stageType))
    {
        data.MaxStageId[stageType] = 1;
    }

    const Cfg::Global::CfgCommon* common = Common();
    // The highest level a dungeon has; without one in the settings the record does not advance.
    auto topLevel = [&](int current)
    {
        if (common != nullptr)
        {
            if (auto it = common->DungeonMaxLevel.find(stageType); it != common->DungeonMaxLevel.end())
            {
                // The dungeon's top level from the settings; advance uses it as the cap.
                return it->second;
            }
        }
        Log::Error("TbCommon.DungeonMaxLevel has no level for " + Cfg::EnumToString(stageType));
        // Returning the current level makes the min in advance give that same level back, so the
        // record neither rises nor falls.
        return current;
    };
    // The levelled dungeons: passing the highest unlocked level unlocks the next, up to the top.
    auto advance = [&](int& maxLevel, void (DataMgrStage::*setSelect)(int), RankActivity progress,
                       RankActivity dungeonRank)
    {
        // A record of 0 stands for a dungeon never advanced. It must become 1 before the
        // comparison below, or passing level 1 would not unlock level 2.
        if (maxLevel == 0)
        {
            maxLevel = 1;
        }
        // Replaying a lower level unlocks nothing: with level 12 as the highest, passing 10 leaves
        // the record, the selection and the rankings alone.
        if (passedId != maxLevel)
        {
            return;
        }
        // With a top of 50, passing 12 unlocks and selects 13, while passing 50 stays at 50. In
        // the second case NewMax is still set and the scores are sent again.
        maxLevel = std::min(passedId + 1, topLevel(maxLevel));
        (this->*setSelect)(maxLevel);
        pass.NewMax = maxLevel;
        RankingFinal(progress, maxLevel);
        RankingFinal(dungeonRank, maxLevel);
    };
    switch (stageType)
    {
        case StageType::Gem:
            advance(data.MaxGemStageId, &DataMgrStage::SetSelectGemStageId, RankActivity::ProgressGemStage,
                    RankActivity::GemDungRank);
            // Pays for the level that was passed, not for the one just unlocked, and does so on
            // replays too. The coin and relic cases work the same way.
            GrantGemPass(passedId, pass.Rewards);
            break;
        case StageType::Coin:
            advance(data.MaxCoinStageId, &DataMgrStage::SetSelectCoinStageId, RankActivity::ProgressGoldStage,
                    RankActivity::CoinDungRank);
            GrantCoinPass(passedId, pass.Rewards);
            break;
        case StageType::Relic:
            advance(data.MaxRelicStageId, &DataMgrStage::SetSelectRelicStageId, RankActivity::ProgressRelicStage,
                    RankActivity::RelicDungRank);
            GrantRelicPass(passedId, pass.Rewards);
            break;
        case StageType::Trait:
            // A trait run has no levels to unlock: passedId is compared as a wave index. Waves and
            // damage are separate records, so a run that ends earlier but deals more damage raises
            // only MaxTraitDamage.
            if (data.MaxTraitWaveIndex < passedId)
            {
                data.MaxTraitWaveIndex = passedId;
                pass.NewMax = passedId;
            }
            if (data.MaxTraitDamage < totalDamage)
            {
                data.MaxTraitDamage = totalDamage;
            }
            // The table is tested here, before the call, so an unloaded table costs the reward but
            // not the records set above.
            if (Cfg::Battle::TbTraitStage::Instance() != nullptr)
            {
                TbTraitStageExt::GetRewardAndHandler(passedId, pass.Rewards);
            }
            else
            {
                Log::Error("TbTraitStage is not loaded: the trait run grants nothing");
            }
            RankingFinal(RankActivity::ProgressTraitStage, pass.NewMax);
            break;
        default:
            break;
    }
    data.MaxStageId[stageType] = pass.NewMax;
    Core().SaveData(false);
    return pass;
}

// Grants the level's main reward and its extra items, and lists them in rewards for the caller. A
// level without a row is logged and grants nothing; the entry has been spent by then.
void DataMgrStage::GrantGemPass(int level, RewardList& rewards)
{
    auto* table = Cfg::Battle::TbGemStage::Instance();
    const Cfg::Battle::CfgGemStage* stage = table ? table->GetOrDefault(level) : nullptr;
    if (stage == nullptr)
    {
        Log::Error(Platform::Format::Composite("TbGemStage has no level {0}: the pass grants nothing", level));
        return;
    }
    auto* props = Cfg::Global::TbProps::Instance();
    // The main reward is granted by the type and index of its prop row, so without that row it is
    // neither granted nor listed.
    if (const Cfg::Global::CfgProps* row = props ? props->GetOrDefault(stage->ClearReward.DropsId) : nullptr)
    {
        Core().HandlePropsDelta(row->Type, stage->ClearReward.Num, row->Index, false,
                                PropsDeltaType::Drop_DungeonGemPass);
        rewards.emplace_back(row, stage->ClearReward.Num);
    }
    for (const Cfg::Item& item : stage->ClearRewardEx)
    {
        // Extra items are granted by id, so the prop row is needed only for the list. An item
        // whose row is not found is still passed to HandlePropsDelta but does not appear in
        // rewards.
        Core().HandlePropsDelta(item.Id, item.Num, false, PropsDeltaType::Drop_DungeonGemPass);
        if (const Cfg::Global::CfgProps* row = props ? props->GetOrDefault(item.Id) : nullptr)
        {
            rewards.emplace_back(row, item.Num);
        }
    }
}

// The coin dungeon reads the gold table. It has a single reward, granted by type and index like
// the main gem reward.
void DataMgrStage::GrantCoinPass(int level, RewardList& rewards)
{
    auto* table = Cfg::Battle::TbGoldStage::Instance();
    const Cfg::Battle::CfgGoldStage* stage = table ? table->GetOrDefault(level) : nullptr;
    if (stage == nullptr)
    {
        Log::Error(Platform::Format::Composite("TbGoldStage has no level {0}: the pass grants nothing", level));
        return;
    }
    auto* props = Cfg::Global::TbProps::Instance();
    if (const Cfg::Global::CfgProps* row = props ? props->GetOrDefault(stage->ClearReward.DropsId) : nullptr)
    {
        Core().HandlePropsDelta(row->Type, stage->ClearReward.Num, row->Index, false,
                                PropsDeltaType::Drop_DungeonGoldPass);
        rewards.emplace_back(row, stage->ClearReward.Num);
    }
}

// Relic rewards come from one settings record rather than a row per level: a single prop, with the
// amount for each level in the Drops list.
void DataMgrStage::GrantRelicPass(int level, RewardList& rewards)
{
    auto* table = Cfg::Battle::TbRelicStage::Instance();
    if (table == nullptr)
    {
        Log::Error("TbRelicStage is not loaded: the relic pass grants nothing");
        return;
    }
    const Cfg::Battle::CfgRelicStage& stage = table->Data();
    // Levels start at 1 and list positions at 0, so level 3 reads Drops[2]. The lower bound is
    // tested first, because level 0 would turn into a huge index once cast to an unsigned type.
    if (level < 1 || static_cast<std::size_t>(level) > stage.Drops.size())
    {
        Log::Error(Platform::Format::Composite("TbRelicStage.Drops has no reward of level {0}: the pass grants nothing",
                                               level));
        return;
    }
    const BigInteger& amount = stage.Drops[static_cast<std::size_t>(level) - 1];
    Core().HandlePropsDelta(stage.DropPropsId, amount, false, PropsDeltaType::Drop_DungeonRelicPass);
    // The grant goes by id and has already happened; the resolved row is needed only to list the
    // reward.
    if (stage.DropPropsId_Ref != nullptr)
    {
        rewards.emplace_back(stage.DropPropsId_Ref, amount);
    }
}

// This pair and the two below differ only in their key. The setters store the value as given,
// without a check against the highest unlocked level; advance moves the choice to each newly
// unlocked level.
int DataMgrStage::SelectGemStageId() const
{
    return GetSelect(Constants::SelectGemStageIdKey);
}
void DataMgrStage::SetSelectGemStageId(int value)
{
    SetSelect(Constants::SelectGemStageIdKey, value);
}
int DataMgrStage::SelectCoinStageId() const
{
    return GetSelect(Constants::SelectCoinStageIdKey);
}
void DataMgrStage::SetSelectCoinStageId(int value)
{
    SetSelect(Constants::SelectCoinStageIdKey, value);
}
int DataMgrStage::SelectRelicStageId() const
{
    return GetSelect(Constants::SelectRelicStageIdKey);
}
void DataMgrStage::SetSelectRelicStageId(int value)
{
    SetSelect(Constants::SelectRelicStageIdKey, value);
}

// Shows a dot on each unlocked dungeon that can be entered now, by key or by a free ad view. It
// works from the current state alone, so it can be called after any change.
void DataMgrStage::RefreshStageRedDots()
{
    auto* table = Cfg::Battle::TbDungeonEnter::Instance();
    RedDotMgr* dots = RedDotMgr::Instance();
    if (table == nullptr || dots == nullptr)
    {
        return;
    }
    for (const Cfg::Battle::CfgDungeonEnter* row : table->DataList())
    {
        const std::optional<std::string> node = RedDotMgr::GetStageRedDotName(row->Type);
        // A dungeon type without a red dot node is passed over.
        if (!node)
        {
            continue;
        }
        // Hidden first, so a dungeon that has become locked or has no entry left loses its old dot
        // whichever way the loop goes on.
        dots->HideRedDotNode(*node);
        if (!IsUnlocked(row->UnLockType))
        {
            continue;
        }
        bool show = Core().GetPropsNum(row->KeyPropsId) >= 1;
        if (!show)
        {
            const Cfg::Output::CfgAdConfig* cfg = nullptr;
            int dayCnt = 0;
            int totalCnt = 0;
            int nextTime = 0;
            // GetAd must stay on the left: it fills cfg and dayCnt, and cfg is still null when it
            // has not succeeded. With a DayFreeCnt of 2, the dot shows at 0 and 1 views of the day
            // and goes away at 2.
            show = Family<DataMgrAd>().GetAd(row->AdType, cfg, dayCnt, totalCnt, nextTime) && dayCnt < cfg->DayFreeCnt;
        }
        if (show)
        {
            dots->ShowRedDotNode(*node);
        }
    }
}

// Corrects the stage ids first, so that handlers and later waves work with stages the data has.
// The handlers capture this, so the object must outlive them.
void DataMgrStage::InitStage()
{
    AccountData& data = *Core().Data();
    if (const StageRange range = MainStageRange(); range.FromData)
    {
        // A record from other data (or edited) may name stages this data does not have.
        const int min = range.Min;
        const int max = range.Max;
        // The pairs hold pointers into the account data, so the correction is written straight to
        // the record. With stages 1 to 200, a stored 250 becomes 200 and a stored 0 becomes 1.
        for (auto [field, name] : {std::pair{&data.MainStageId, "MainStageId"},
                                   std::pair{&data.MaxMainStageId, "MaxMainStageId"}})
        {
            const int clamped = std::clamp(*field, min, max);
            if (clamped != *field)
            {
                Log::Warning(Platform::Format::Composite("InitStage: {0} {1} is outside the main stages {2}-{3}; set to {4}",
                                                         name, *field, min, max, clamped));
                *field = clamped;
            }
        }
    }
    auto& group = Core().eventGroup;
    group.Add<RankingInfosUpdateEvent>([this](RankingInfosUpdateEvent& m) { OnStageMgrHandleMsg(m); });
    group.Add<PropsNumUpdateEvent>([this](PropsNumUpdateEvent& m) { OnStageMgrHandleMsg(m); });
    group.Add<SystemUnLockChange>([this](SystemUnLockChange& m) { OnStageMgrHandleMsg(m); });
    RefreshStageRedDots();
}

void DataMgrStage::OnStageMgrHandleMsg(const SystemUnLockChange& message)
{
    auto* table = Cfg::Battle::TbDungeonEnter::Instance();
    if (table == nullptr)
    {
        return;
    }
    for (const Cfg::Battle::CfgDungeonEnter* row : table->DataList())
    {
        if (row->UnLockType == message.SystemUnLockType)
        {
            // One call covers the whole table, so the search stops at the first dungeon that uses
            // the changed lock. Changes of other locks cost only the loop.
            RefreshStageRedDots();
            return;
        }
    }
}

// Sends the stored records once the ranking data first arrives; later rises are reported where
// they happen. The gem, coin and relic levels each feed two rankings, a progress one and the
// dungeon's own.
void DataMgrStage::OnStageMgrHandleMsg(const RankingInfosUpdateEvent& message)
{
    if (!message.IsInit)
    {
        return;
    }
    const AccountData& data = *Core().Data();
    RankingFinal(RankActivity::ProgressMainStage, data.MaxMainStageId);
    RankingFinal(RankActivity::ProgressGemStage, data.MaxGemStageId);
    RankingFinal(RankActivity::GemDungRank, data.MaxGemStageId);
    RankingFinal(RankActivity::ProgressGoldStage, data.MaxCoinStageId);
    RankingFinal(RankActivity::CoinDungRank, data.MaxCoinStageId);
    RankingFinal(RankActivity::ProgressRelicStage, data.MaxRelicStageId);
    RankingFinal(RankActivity::RelicDungRank, data.MaxRelicStageId);
    RankingFinal(RankActivity::ProgressTraitStage, data.MaxTraitWaveIndex);
}

void DataMgrStage::OnStageMgrHandleMsg(const PropsNumUpdateEvent& message)
{
    if (message.Cfg == nullptr)
    {
        return;
    }
    // Only the dungeon keys decide whether a dot shows, so other props are ignored and frequent
    // changes such as drops do not walk the dungeon table.
    switch (message.Cfg->Type)
    {
        case Cfg::PropsType::GemKey:
        case Cfg::PropsType::GoldKey:
        case Cfg::PropsType::RelicKey:
        case Cfg::PropsType::TraitKey:
            RefreshStageRedDots();
            break;
        default:
            break;
    }
}

}  // namespace Ostrand::Game
