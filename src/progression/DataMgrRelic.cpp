/*
 * Keeps the relics' levels and the one in use per class in the account record, sells new relics
 * and levels for RelicCoin, and sums the owned effects into RelicStats. A relic is owned when it
 * has an entry in RelicLevel. A draw pays and then raises the relic's props count; the entry
 * itself is made by the handler that answers the props change. An enhancement writes the level
 * directly and refreshes dots and stats itself.
 */
#include "progression/DataMgrRelic.h"

#include "config/EnumTraits.h"
#include "config/global/CfgProps.h"
#include "config/relic/CfgRelic.h"
#include "config/relic/CfgRelicClass.h"
#include "config/relic/CfgRelicEnhance.h"
#include "core/events/GrowthEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/StatsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/record/AccountData.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/window/UIWindowHost.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

using Cfg::RelicClass;
using Cfg::Relic::CfgRelic;
using Platform::BigInteger;

namespace
{

const CfgRelic* RelicRow(int id)
{
    auto* table = Cfg::Relic::TbRelic::Instance();
    return table ? table->GetOrDefault(id) : nullptr;
}

const Cfg::Relic::CfgRelicClass* ClassRow(RelicClass relicClass)
{
    auto* table = Cfg::Relic::TbRelicClass::Instance();
    return table ? table->GetOrDefault(relicClass) : nullptr;
}

// Points into the table's row, and is null when the class has no price for that level. Callers
// take null as nothing to buy.
const BigInteger* EnhanceCost(RelicClass relicClass, int level)
{
    auto* table = Cfg::Relic::TbRelicEnhance::Instance();
    const auto* row = table ? table->GetOrDefault(relicClass, level) : nullptr;
    return row ? &row->Cost : nullptr;
}

// Relics without a lock are the ones a draw can give, and the only ones counted when containAd is
// false.
bool IsFree(const CfgRelic& row)
{
    return row.LockCfg.LockType == Cfg::LockType::None;
}

// Lets the getters read an empty set of relics when there is no data. Being static, it outlives
// the references handed out.
const RelicData& NoRelics()
{
    static const RelicData none;
    return none;
}

}  // namespace

// The data must exist before the rest, and the dot nodes before their first refresh. The handler
// is added last, so the props added by RefreshRelicLevelData do not reach it.
void DataMgrRelic::InitRelic()
{
    SetRelicInitialData();
    InitRelicRedDotNode();
    RefreshRelicRedDot();
    RefreshRelicTotalStats();
    RefreshRelicLevelData();
    Core().eventGroup.Add<PropsNumUpdateEvent>([this](PropsNumUpdateEvent& m) { OnRelicMgrHandleMessage(m); });
}

void DataMgrRelic::SetRelicInitialData()
{
    AccountData* data = Core().Data();
    // Makes the data only when absent, so repeated calls keep the stored levels.
    if (data != nullptr && !data->RelicData)
    {
        data->RelicData.emplace();
    }
}

// Brings the props count into line with the level map: a relic that has a level but a count of
// zero gets one. A relic with a count already is left alone, so running this again adds nothing.
void DataMgrRelic::RefreshRelicLevelData()
{
    auto* table = Cfg::Relic::TbRelic::Instance();
    if (table == nullptr)
    {
        return;
    }
    for (const CfgRelic* row : table->DataList())
    {
        if (!IsRelicOwned(row->Id))
        {
            continue;
        }
        std::optional<int> propsId = Core().FindPropsId(Cfg::PropsType::Relic, row->Id);
        if (propsId && Core().GetPropsNum(*propsId).IsZero())
        {
            Core().HandlePropsDelta(Cfg::PropsType::Relic, 1, row->Id, false, PropsDeltaType::None);
        }
    }
}

void DataMgrRelic::OnRelicMgrHandleMessage(const PropsNumUpdateEvent& message)
{
    if (message.Cfg == nullptr)
    {
        return;
    }
    if (message.Cfg->Type == Cfg::PropsType::Relic)
    {
        AccountData* data = Core().Data();
        SetRelicInitialData();
        auto& levels = data->RelicData->RelicLevel;
        // The first gain enters the relic at level 1 and announces it; a further change finds the
        // entry and leaves the level as it is.
        if (levels.find(message.Cfg->Index) == levels.end())
        {
            levels[message.Cfg->Index] = 1;
            RelicUnlockedEvent::SendEventMessage(message.Cfg->Index);
        }
        // Both refreshes read the level map, so they follow the insertion.
        RefreshRelicRedDot();
        RefreshRelicTotalStats();
    }
    else if (message.Cfg->Type == Cfg::PropsType::RelicCoin)
    {
        // Coins change what can be paid for but not the owned effects, so the stats are not summed
        // again.
        RefreshRelicRedDot();
    }
}

bool DataMgrRelic::IsRelicOwned(int id) const
{
    const AccountData* data = Core().Data();
    const RelicData& relics = data && data->RelicData ? *data->RelicData : NoRelics();
    return relics.RelicLevel.find(id) != relics.RelicLevel.end();
}

// Gives 1 for a relic not owned as well, which lets GetRelicDesc show first-level numbers for it.
// Use IsRelicOwned to tell the two apart.
int DataMgrRelic::GetRelicLevel(int id) const
{
    const AccountData* data = Core().Data();
    const RelicData& relics = data && data->RelicData ? *data->RelicData : NoRelics();
    auto it = relics.RelicLevel.find(id);
    return it == relics.RelicLevel.end() ? 1 : it->second;
}

int DataMgrRelic::GetOwnedRelicCount(bool containAd) const
{
    const AccountData* data = Core().Data();
    const RelicData& relics = data && data->RelicData ? *data->RelicData : NoRelics();
    int count = 0;
    for (const auto& [id, level] : relics.RelicLevel)
    {
        const CfgRelic* row = RelicRow(id);
        // An owned relic whose row is gone is counted only with containAd, since without a row its
        // lock is unknown.
        if (containAd || (row != nullptr && IsFree(*row)))
        {
            ++count;
        }
    }
    return count;
}

int DataMgrRelic::GetTotalRelicCount(bool containAd) const
{
    auto* table = Cfg::Relic::TbRelic::Instance();
    if (table == nullptr)
    {
        return 0;
    }
    int count = 0;
    for (const CfgRelic* row : table->DataList())
    {
        count += containAd || IsFree(*row) ? 1 : 0;
    }
    return count;
}

// A class stays locked until one of its relics is owned. Relics without a row are passed over, as
// their class cannot be told.
bool DataMgrRelic::CheckRelicClassIsLocked(RelicClass relicClass) const
{
    const AccountData* data = Core().Data();
    const RelicData& relics = data && data->RelicData ? *data->RelicData : NoRelics();
    for (const auto& [id, level] : relics.RelicLevel)
    {
        const CfgRelic* row = RelicRow(id);
        if (row != nullptr && row->Class == relicClass)
        {
            return false;
        }
    }
    return true;
}

// Takes the first relic in table order that has no lock and is not owned, so the table's order is
// the draw order and nothing is random. Null means that none is left to draw.
const CfgRelic* DataMgrRelic::NextRelic() const
{
    auto* table = Cfg::Relic::TbRelic::Instance();
    if (table == nullptr)
    {
        return nullptr;
    }
    for (const CfgRelic* row : table->DataList())
    {
        if (IsFree(*row) && !IsRelicOwned(row->Id))
        {
            return row;
        }
    }
    return nullptr;
}

BigInteger DataMgrRelic::GetNextRelicCost() const
{
    const CfgRelic* next = NextRelic();
    // With none left this is a default amount and not a price, which is why RefreshRelicRedDot
    // compares the counts before it compares coins.
    return next ? next->Cost : BigInteger();
}

void DataMgrRelic::DrawNewRelic()
{
    const CfgRelic* next = NextRelic();
    // A true answer from the check ends the draw before anything is spent. The null test stands
    // first because the check reads the relic's cost.
    if (next == nullptr || ShowCommonTipsEvent::CheckPropsNumThenSendTips(Cfg::PropsType::RelicCoin, 0, next->Cost))
    {
        return;
    }
    // Payment comes before the gain, and the save inside ObtainNewRelic then covers both.
    Core().HandlePropsDelta(Cfg::PropsType::RelicCoin, -next->Cost, 0, false, PropsDeltaType::Cost_RelicDraw);
    ObtainNewRelic(next->Id);
}

// No level is set here: the props change leads to OnRelicMgrHandleMessage, which makes the entry
// at level 1.
void DataMgrRelic::ObtainNewRelic(int relicId)
{
    // A gain, not a spending: no spending reason.
    Core().HandlePropsDelta(Cfg::PropsType::Relic, 1, relicId, false, PropsDeltaType::None);
    Core().SaveData(false);
    UIWindowHost::Current().OpenWindowAsync("Ostrand.UI.UINewRelic", Platform::UserData{relicId});
}

bool DataMgrRelic::CanRelicDoEnhance(int id) const
{
    const CfgRelic* row = RelicRow(id);
    const auto* relicClass = row ? ClassRow(row->Class) : nullptr;
    if (relicClass == nullptr || !IsRelicOwned(id))
    {
        return false;
    }
    const int level = GetRelicLevel(id);
    if (level >= relicClass->MaxLevel)
    {
        return false;
    }
    // Prices are kept under the level to be reached: a relic at level 3 looks up the row for level
    // 4.
    const BigInteger* cost = EnhanceCost(row->Class, level + 1);
    // Written as not less than, so holding exactly the cost is enough.
    return cost != nullptr && !(Core().GetPropsNum(Cfg::PropsType::RelicCoin, 0) < *cost);
}

bool DataMgrRelic::CanRelicClassDoEnhance(RelicClass relicClass) const
{
    const auto* row = ClassRow(relicClass);
    if (row == nullptr)
    {
        return false;
    }
    // The class qualifies as soon as one of its listed relics does.
    for (int id : row->Ids)
    {
        if (CanRelicDoEnhance(id))
        {
            return true;
        }
    }
    return false;
}

// Repeats the ownership and price tests itself, so it does not depend on CanRelicDoEnhance having
// been asked. A shortage of coins stops it before any change.
void DataMgrRelic::EnhanceRelic(int id)
{
    const CfgRelic* row = RelicRow(id);
    AccountData* data = Core().Data();
    if (row == nullptr || data == nullptr || !IsRelicOwned(id))
    {
        return;
    }
    const int level = GetRelicLevel(id);
    // At the class's top there is no price row: nothing to buy.
    const BigInteger* price = EnhanceCost(row->Class, level + 1);
    if (price == nullptr || ShowCommonTipsEvent::CheckPropsNumThenSendTips(Cfg::PropsType::RelicCoin, 0, *price))
    {
        return;
    }
    Core().HandlePropsDelta(Cfg::PropsType::RelicCoin, -*price, 0, false, PropsDeltaType::Cost_RelicUpgrade);
    // Uses the level read before the payment, so the level bought is the one that was priced. The
    // save follows both changes.
    data->RelicData->RelicLevel[id] = level + 1;
    Core().SaveData(false);
    RelicEnhancedEvent::SendEventMessage(id, level + 1);
    // The coin change refreshed the badges before the level rose; the top level must clear them.
    RefreshRelicRedDot();
    RefreshRelicTotalStats();
    RankingScoreHandleEvent::Delta(Cfg::RankActivity::RelicScoreRank, 1);
}

int DataMgrRelic::GetUsingRelicId(int index) const
{
    const AccountData* data = Core().Data();
    const RelicData& relics = data && data->RelicData ? *data->RelicData : NoRelics();
    // An index outside the stored slots gives 0 in place of a relic id.
    return index >= 0 && index < static_cast<int>(relics.UsingRelicIds.size())
               ? relics.UsingRelicIds[static_cast<size_t>(index)]
               : 0;
}

void DataMgrRelic::SetUsingRelicId(int id)
{
    const CfgRelic* row = RelicRow(id);
    AccountData* data = Core().Data();
    if (row == nullptr || data == nullptr)
    {
        Platform::Log::Error(Platform::Format::Composite("SetUsingRelicId: no relic {0}", id));
        return;
    }
    SetRelicInitialData();
    auto& slots = data->RelicData->UsingRelicIds;
    // The class's number is the slot index, so a class holds one relic in use and choosing another
    // of the same class replaces it.
    const int index = static_cast<int>(row->Class);
    // The slot list is not grown here: a class without a slot is logged and nothing is changed.
    if (index < 0 || index >= static_cast<int>(slots.size()))
    {
        Platform::Log::Error(Platform::Format::Composite("SetUsingRelicId: relic {0} has class {1}, past the {2} slots",
                                                         id, index, slots.size()));
        return;
    }
    slots[static_cast<size_t>(index)] = id;
    Core().SaveData(false);
    // Sent after the slot is written, so a listener that calls GetUsingRelicId finds the new
    // relic.
    ChangeUsingRelicEvent::SendEventMessage(index, id, GetRelicLevel(id));
}

BigInteger DataMgrRelic::GetRelicStats(int id) const
{
    const CfgRelic* row = RelicRow(id);
    if (row == nullptr)
    {
        return {};
    }
    const auto* relicClass = ClassRow(row->Class);
    const int level = GetRelicLevel(id);
    // At exactly the class's top level a fixed amount replaces the value computed from the level.
    // Without a class row the top is unknown, and the computed value is used.
    if (relicClass != nullptr && level == relicClass->MaxLevel)
    {
        return row->MaxOwnedEffect;
    }
    return row->OwnedEffect.GetValue(level);
}

// Sums from zero over the owned relics, so it can be called at any time without counting twice.
// The event is sent even when there is no data and the total is 0.
void DataMgrRelic::RefreshRelicTotalStats()
{
    RelicStats = 0;
    const AccountData* data = Core().Data();
    if (data != nullptr && data->RelicData)
    {
        for (const auto& [id, level] : data->RelicData->RelicLevel)
        {
            if (RelicRow(id) == nullptr)
            {
                Platform::Log::Error(Platform::Format::Composite("RefreshRelicTotalStats: owned relic {0} has no row; skipped", id));
                continue;
            }
            RelicStats += GetRelicStats(id);
        }
    }
    RelicStatsUpdateEvent::SendEventMessage();
}

// Fills the relic's text with its values at the current level. The first parameter is scaled by
// type: over 100 for a percentage, over 10000 for a plain number. A missing parameter counts as 0.
std::optional<std::string> DataMgrRelic::GetRelicDesc(const CfgRelic& cfg) const
{
    using Cfg::RelicType;
    using Platform::Format;
    const int number = static_cast<int>(cfg.Type);
    // Type numbers outside 0 to 27 give no description at all, which differs from a known type
    // without a case below, whose text is returned unfilled.
    if (number < 0 || number > 27)
    {
        return std::nullopt;
    }
    const std::string text = L10nHelper::GetLanguage(cfg.Desc);
    const int level = GetRelicLevel(cfg.Id);
    const std::int64_t p0 = cfg.GradeParams.empty() ? 0 : cfg.GradeParams[0].GetValue(level);
    const float f0 = static_cast<float>(p0);
    switch (cfg.Type)
    {
    case RelicType::SlimeMucin:
        // The sign is turned, so a stored -1500 reads as 15%.
        return Format::Composite(text, {Format::Composite("{0}%", {-f0 / 100.0f})});
    case RelicType::MessageInABottle:
    case RelicType::SnailFigurine:
    case RelicType::ArtOfWar:
        // Divided as a float, so 25000 reads as 2.5.
        return Format::Composite(text, {Format::Composite("{0}", {f0 / 10000.0f})});
    case RelicType::Pottery:
    case RelicType::Opal:
        // Integer division drops the fraction: 25000 reads as 2.
        return Format::Composite(text, {Format::Composite("{0}", {p0 / 10000})});
    case RelicType::Ruby:
        // Keeps the fraction of the percentage: 1250 reads as 12.5%.
        return Format::Composite(text, {Format::Composite("{0}%", {f0 / 100.0f})});
    case RelicType::SlimeFigurine:
    case RelicType::CatFigurine:
    case RelicType::SacredNecklace:
    case RelicType::SlimeMask:
    case RelicType::BirdyMask:
    case RelicType::KitsuneMask:
    case RelicType::TomeOfDisorder:
        // Whole percents only: 1250 reads as 12%, the rest being cut and not rounded.
        return Format::Composite(text, {Format::Composite("{0}%", {p0 / 100})});
    case RelicType::PileOfCoins:
    {
        // The second parameter goes into the text unscaled, as 0 when the row has only one.
        const std::int64_t p1 = cfg.GradeParams.size() > 1 ? cfg.GradeParams[1].GetValue(level) : 0;
        return Format::Composite(text, {Format::Composite("{0}%", {p0 / 100}), p1});
    }
    case RelicType::HotSeat:
    case RelicType::ChickenCushion:
    case RelicType::PearlNecklace:
        // Two decimals are kept, so 5000 reads as 0.50 and 12500 as 1.25.
        return Format::Composite(text, {Format::Composite("{0:0.00}", {f0 / 10000.0f})});
    default:
        return text;
    }
}

// An id of -1 names the node of the class; another id names the relic's node below it. Adding and
// refreshing nodes both go through here, so the names agree.
std::string DataMgrRelic::GetRelicRedDotName(RelicClass relicClass, int id)
{
    const std::string className = Cfg::EnumToString(relicClass);
    if (id == -1)
    {
        return Platform::Format::Composite("{0}_{1}", {RedDotMgr::RelicItem, className});
    }
    return Platform::Format::Composite("{0}_{1}_{2}", {RedDotMgr::RelicItem, className, id});
}

void DataMgrRelic::InitRelicRedDotNode()
{
    RedDotMgr* redDots = RedDotMgr::Instance();
    if (redDots == nullptr)
    {
        return;
    }
    for (RelicClass relicClass : Cfg::EnumValues<RelicClass>)
    {
        const auto* row = ClassRow(relicClass);
        if (row == nullptr)
        {
            continue;
        }
        const std::string classNode = GetRelicRedDotName(relicClass, -1);
        // Nodes already there are skipped, so a repeated call adds nothing twice. The class node
        // comes first because the relic nodes are added under it.
        if (!redDots->HasRedDotNode(classNode))
        {
            redDots->AddRedDotNode(RedDotMgr::RelicItem, classNode);
        }
        for (int id : row->Ids)
        {
            const std::string node = GetRelicRedDotName(relicClass, id);
            if (!redDots->HasRedDotNode(node))
            {
                redDots->AddRedDotNode(classNode, node);
            }
        }
    }
}

// Sets the draw dot from the coins and the free relics left, then one dot per relic in the classes
// already opened. It needs the nodes made by InitRelicRedDotNode.
void DataMgrRelic::RefreshRelicRedDot()
{
    RedDotMgr* redDots = RedDotMgr::Instance();
    if (redDots == nullptr)
    {
        return;
    }
    static const std::string drawNode = RedDotMgr::RelicDraw;
    // With 5 of 5 free relics owned, the count test fails and the dot is hidden whatever the
    // coins; with 4 of 5, holding the next cost shows it.
    if (GetOwnedRelicCount(false) < GetTotalRelicCount(false) &&
        !(Core().GetPropsNum(Cfg::PropsType::RelicCoin, 0) < GetNextRelicCost()))
    {
        redDots->ShowRedDotNode(drawNode);
    }
    else
    {
        redDots->HideRedDotNode(drawNode);
    }
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    for (RelicClass relicClass : Cfg::EnumValues<RelicClass>)
    {
        const auto* row = ClassRow(relicClass);
        // In a class with no owned relic the nodes are left untouched, neither reset nor shown.
        if (row == nullptr || CheckRelicClassIsLocked(relicClass))
        {
            continue;
        }
        for (int id : row->Ids)
        {
            const std::string node = GetRelicRedDotName(relicClass, id);
            // Reset before the tests, so a relic that has reached its top or become too dear loses
            // its dot.
            redDots->ResetRedDotNode(node);
            if (CanRelicDoEnhance(id))
            {
                redDots->ShowRedDotNode(node);
                // An affordable enhancement takes the node, and the lock's own dot is not
                // considered.
                continue;
            }
            const CfgRelic* relic = RelicRow(id);
            if (relic != nullptr && unlocks != nullptr && !IsFree(*relic) && !unlocks->CheckItemIsUnlocked(relic->LockCfg))
            {
                // The lock type's number is used directly as the dot type, so the two enums must
                // keep matching numbers; renumbering one alone would show the wrong kind of dot.
                redDots->ShowRedDotNode(node, static_cast<RedDotType>(static_cast<int>(relic->LockCfg.LockType)));
            }
        }
    }
}

}  // namespace Ostrand::Game
