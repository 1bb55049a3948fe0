/*
 * Runs the equipment merge boards kept in the account record, one per equipment type, where a cell
 * holds -1 when locked, 0 when empty and otherwise the level of the item in it. InitCombineStats
 * fills gaps in the record, derives the caches and then subscribes the handlers that turn UI
 * events into buying, merging, selling, unlocking and equipping. Those operations check first,
 * then change the record, send update events and save. The equipped item stays on its board:
 * EquipmentIndexs names its cell and Equipments holds a copy of its level, so code that moves or
 * raises that item must keep both in step.
 */
#include "progression/DataMgrCombine.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "config/EnumTraits.h"
#include "config/equipment/CfgEquipment.h"
#include "config/equipment/CfgEquipmentChestCost.h"
#include "config/equipment/CfgEquipmentChestUpgrade.h"
#include "config/equipment/CfgEquipmentCombineGridUnlock.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgInitial.h"
#include "core/events/CombineEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/StatsEvents.h"
#include "core/popup/WindowPopupMgr.h"
#include "core/record/AccountData.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/window/UIWindowHost.h"
#include "platform/Asset.h"
#include "platform/AssetHandle.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/render/SkeletonAtlas.h"
#include "platform/render/SkeletonComponent.h"
#include "progression/DataMgrEquipmentEnhance.h"

namespace Ostrand::Game
{

using Cfg::EquipmentType;
using Platform::BigInteger;
using Platform::Log;
using UpdateType = CombineGridUpdateEvent::UpdateType;

namespace
{

constexpr const char* NewLevelWindow = "Ostrand.UI.UINewLevelEquipments";

// Must pass before an index is cast to size_t: a -1, the usual "no cell" answer here, would
// otherwise become a huge subscript.
bool InRange(int index)
{
    return index >= 0 && index < DataMgrCombine::GridCount;
}

// A null result also serves as the test that a level exists: merging, pairing and chest upgrades
// ask for the row of level + 1 before going there.
const Cfg::Equipment::CfgEquipment* EquipmentRow(EquipmentType type, int level)
{
    auto* table = Cfg::Equipment::TbEquipment::Instance();
    return table ? table->GetOrDefault(type, level) : nullptr;
}

// Points into the table row, so the caller must not free it. Null means that the type and level
// have no price, which stops both buying and selling.
const BigInteger* ChestCost(EquipmentType type, int level)
{
    auto* table = Cfg::Equipment::TbEquipmentChestCost::Instance();
    const auto* row = table ? table->GetOrDefault(type, level) : nullptr;
    return row ? &row->Cost : nullptr;
}

bool HasChestLevel(int level)
{
    auto* table = Cfg::Equipment::TbEquipmentChestUpgrade::Instance();
    return table && table->GetOrDefault(level) != nullptr;
}

// A cell of a new board: cell 0 holds the starting item, the others are open or locked by their row.
int NewCell(EquipmentType type, int index, int initialLevel)
{
    // A negative starting level is clamped to 0, because -1 in a cell would mean locked.
    if (index == 0)
    {
        return initialLevel > 0 ? initialLevel : 0;
    }
    // Unlock rows count cells from 1, so cell 3 is looked up as 4. A Cost of -1 marks a cell that
    // is open from the start; a real price, or no row at all, leaves the cell locked.
    auto* table = Cfg::Equipment::TbEquipmentCombineGridUnlock::Instance();
    const auto* row = table ? table->GetOrDefault(type, index + 1) : nullptr;
    return row && row->Cost == -1 ? 0 : -1;
}

int InitialLevel(EquipmentType type)
{
    const auto* table = Cfg::Global::TbInitial::Instance();
    if (table == nullptr)
    {
        return 0;
    }
    const auto& initial = table->Data().InitialEquipments;
    auto it = initial.find(type);
    return it == initial.end() ? 0 : it->second;
}

// Types without a ranking of their own fall to the default branch and send nothing, so
// TryAutoEquip can call this for whatever type it has just equipped.
void SendRankingFinal(EquipmentType type, int level)
{
    switch (type)
    {
    case EquipmentType::Weapon:
        RankingScoreHandleEvent::Final(Cfg::RankActivity::WeaponLevelRank, static_cast<std::uint64_t>(level));
        break;
    case EquipmentType::Shield:
        RankingScoreHandleEvent::Final(Cfg::RankActivity::ShieldLevelRank, static_cast<std::uint64_t>(level));
        break;
    case EquipmentType::Necklace:
        RankingScoreHandleEvent::Final(Cfg::RankActivity::NecklaceLevelRank, static_cast<std::uint64_t>(level));
        break;
    default:
        break;
    }
}

}  // namespace

// The order matters: the caches and the stat totals are read from the record, so its missing
// entries must be filled first. The handlers come last, so that no event handled through them
// meets a half-built state.
void DataMgrCombine::InitCombineStats()
{
    SetCombineInitialData();
    RefreshTempEquipments();
    RefreshCombineBaseStats();
    auto& group = Core().eventGroup;
    group.Add<CombineBuyEquipmentEvent>([this](CombineBuyEquipmentEvent& m) { OnHandleCombineMsg(m); });
    group.Add<CombineDropEvent>([this](CombineDropEvent& m) { OnHandleCombineMsg(m); });
    group.Add<CombineDrop2EquipmentEvent>([this](CombineDrop2EquipmentEvent& m) { OnHandleCombineMsg(m); });
    group.Add<CombineSellEquipmentEvent>([this](CombineSellEquipmentEvent& m) { OnHandleCombineMsg(m); });
    group.Add<CombineUnlockGridEvent>([this](CombineUnlockGridEvent& m) { OnHandleCombineMsg(m); });
    group.Add<CombineCheckNewLevelEquipmentEvent>(
        [this](CombineCheckNewLevelEquipmentEvent& m) { OnHandleCombineMsg(m); });
    group.Add<TryAutoUsingEquipment>([this](TryAutoUsingEquipment& m) { OnHandleCombineMsg(m); });
    group.Add<RankingInfosUpdateEvent>([this](RankingInfosUpdateEvent& m) { OnHandleCombineMsg(m); });
}

// Makes the record usable for each equipment type. A type without a board gets a new one; a type
// with a board keeps its contents and has only missing or out-of-range parts repaired. Entries
// that are already valid stay as they are, so a second run changes nothing.
void DataMgrCombine::SetCombineInitialData()
{
    AccountData* data = Core().Data();
    if (data == nullptr)
    {
        return;
    }
    for (EquipmentType type : Cfg::EnumValues<EquipmentType>)
    {
        const int initialLevel = InitialLevel(type);
        auto it = data->CombineGridItemsDict.find(type);
        if (it == data->CombineGridItemsDict.end())
        {
            std::vector<int> grids(GridCount);
            for (int i = 0; i < GridCount; ++i)
            {
                grids[static_cast<size_t>(i)] = NewCell(type, i, initialLevel);
            }
            // Read before the record is written below. An account that already has an equipped
            // level for this type keeps it, and only a type without one receives the starting item
            // as equipped.
            const bool fresh = data->Equipments.find(type) == data->Equipments.end();
            data->CombineGridItemsDict[type] = std::move(grids);
            if (data->EquipmentChestLevels.find(type) == data->EquipmentChestLevels.end())
            {
                data->EquipmentChestLevels[type] = {1, 0};
            }
            if (fresh)
            {
                data->Equipments[type] = initialLevel > 0 ? initialLevel : 0;
                // The starting item lies in cell 0, so that is the equipped index; without a
                // starting item, -1 says that nothing is equipped.
                data->EquipmentIndexs[type] = initialLevel > 0 ? 0 : -1;
            }
            continue;
        }
        // A short or long stored board: the cells it has are kept, the missing ones made as new.
        std::vector<int>& grids = it.value();
        if (static_cast<int>(grids.size()) != GridCount)
        {
            Log::Warning(Platform::Format::Composite("SetCombineInitialData: the {0} board has {1} cells; made {2}",
                                                     Cfg::EnumToString(type), grids.size(), GridCount));
            const int stored = static_cast<int>(grids.size());
            // Cuts a long board down to its first GridCount cells, or lengthens a short one with
            // cells that the loop below then fills.
            grids.resize(GridCount);
            for (int i = stored; i < GridCount; ++i)
            {
                // Passes 0 as the starting level, so repairing a stored board hands out no second
                // starting item: even a board stored with no cells gets an empty cell 0.
                grids[static_cast<size_t>(i)] = NewCell(type, i, 0);
            }
        }
        if (data->EquipmentChestLevels.find(type) == data->EquipmentChestLevels.end())
        {
            data->EquipmentChestLevels[type] = {1, 0};
        }
        if (data->Equipments.find(type) == data->Equipments.end())
        {
            data->Equipments[type] = 0;
        }
        auto index = data->EquipmentIndexs.find(type);
        // An index outside the board is reset to -1, since it is later compared with cell numbers
        // and used to read cells.
        if (index == data->EquipmentIndexs.end() || !InRange(index->second))
        {
            data->EquipmentIndexs[type] = -1;
        }
    }
}

// Rebuilds two caches from the record. tmpEquipments is the level that a board item must beat to
// be offered as new, and it starts at the equipped level; maxGridEquipments is the highest level
// on the board.
void DataMgrCombine::RefreshTempEquipments()
{
    const AccountData* data = Core().Data();
    if (data == nullptr)
    {
        return;
    }
    for (const auto& [type, level] : data->Equipments)
    {
        tmpEquipments[type] = level;
    }
    for (const auto& [type, grids] : data->CombineGridItemsDict)
    {
        // The floor of 0 keeps a board of locked cells from reporting -1 as its best level, and
        // the empty test is needed because max_element would return an end iterator that must not
        // be dereferenced.
        maxGridEquipments[type] = grids.empty() ? 0 : std::max(0, *std::max_element(grids.begin(), grids.end()));
    }
}

void DataMgrCombine::RefreshCombineBaseStats()
{
    // The totals below are built with +=, so without this clear each equip would stack the new
    // stats on top of the old ones.
    EuipmentsStats.clear();
    const AccountData* data = Core().Data();
    if (data == nullptr)
    {
        return;
    }
    for (const auto& [type, level] : data->Equipments)
    {
        if (level == 0)
        {
            continue;
        }
        const auto* row = EquipmentRow(type, level);
        if (row == nullptr)
        {
            Log::Error(Platform::Format::Composite("RefreshCombineBaseStats: TbEquipment has no ({0}, {1}); it adds nothing",
                                                   Cfg::EnumToString(type), level));
            continue;
        }
        for (const auto& stat : row->Stats)
        {
            EuipmentsStats[stat.Type] += stat.Value;
        }
    }
}

void DataMgrCombine::OnHandleCombineMsg(const CombineBuyEquipmentEvent& message)
{
    BuyEquipment(message.Type);
}

void DataMgrCombine::OnHandleCombineMsg(const CombineDropEvent& message)
{
    CombineGrid(message.Type, message.DragginIndex, message.TargetIndex);
}

void DataMgrCombine::OnHandleCombineMsg(const CombineDrop2EquipmentEvent& message)
{
    Drop2Equipment(message.Type, message.GridIndex);
}

void DataMgrCombine::OnHandleCombineMsg(const CombineSellEquipmentEvent& message)
{
    SellEquipment(message.Type, message.GridIndex, message.FlyStartPos);
}

void DataMgrCombine::OnHandleCombineMsg(const CombineUnlockGridEvent& message)
{
    UnlockGrid(message.Type, message.Index);
}

void DataMgrCombine::OnHandleCombineMsg(const CombineCheckNewLevelEquipmentEvent& message)
{
    CheckNewLevelEquipment(message.Type);
}

void DataMgrCombine::OnHandleCombineMsg(const TryAutoUsingEquipment& message)
{
    TryAutoEquip(message.Type, message.Index);
}

void DataMgrCombine::OnHandleCombineMsg(const RankingInfosUpdateEvent& message)
{
    // Only the initial ranking message is answered with the current levels; later changes are
    // reported by TryAutoEquip as they happen.
    if (!message.IsInit)
    {
        return;
    }
    for (EquipmentType type : {EquipmentType::Weapon, EquipmentType::Shield, EquipmentType::Necklace})
    {
        SendRankingFinal(type, GetUsingEquipmentLevel(static_cast<int>(type)));
    }
}

// The gate to a board for the methods below. It returns null unless the board has exactly
// GridCount cells, so a caller that got a pointer may read cells 0 to GridCount - 1 without
// checking the size again.
std::vector<int>* DataMgrCombine::Grids(EquipmentType type)
{
    AccountData* data = Core().Data();
    if (data == nullptr)
    {
        return nullptr;
    }
    auto it = data->CombineGridItemsDict.find(type);
    if (it == data->CombineGridItemsDict.end() || static_cast<int>(it->second.size()) != GridCount)
    {
        return nullptr;
    }
    return &it.value();
}

const std::vector<int>* DataMgrCombine::Grids(EquipmentType type) const
{
    // The cast is harmless to the record because the other overload only looks the board up, and
    // the result goes back to being const here.
    return const_cast<DataMgrCombine*>(this)->Grids(type);
}

int DataMgrCombine::EquippedIndex(EquipmentType type) const
{
    const AccountData* data = Core().Data();
    if (data == nullptr)
    {
        return -1;
    }
    auto it = data->EquipmentIndexs.find(type);
    return it == data->EquipmentIndexs.end() ? -1 : it->second;
}

// Buys one item at the current chest price, adds chest experience and puts the item in the first
// empty cell. A missing price, too little gold or a full board ends the call before anything is
// changed, so a refused purchase costs nothing.
void DataMgrCombine::BuyEquipment(EquipmentType type)
{
    AccountData* data = Core().Data();
    std::vector<int>* grids = Grids(type);
    if (grids == nullptr)
    {
        return;
    }
    const ChestLevelExp chest = GetEuipmentChestLevelExp(type);
    const BigInteger* price = ChestCost(type, chest.Level);
    if (price == nullptr || Core().UIGoldNum < *price)
    {
        return;
    }
    const int cell = GetGridsEmptyIndex(type);
    if (cell < 0)
    {
        return;
    }
    int level = chest.Level;
    const auto* common = Cfg::Global::TbCommon::Instance();
    int exp = chest.Exp + (common ? common->Data().EquipmentChestExp : 0);
    // With NeedExp 10, a chest at level 3 with 9 experience and a gain of 1 reaches 10, so it
    // moves to level 4 with 0 left. One purchase raises the chest by at most one level; experience
    // beyond that is carried over.
    if (exp >= chest.NeedExp)
    {
        // The top chest level (no rows above it) keeps its level and stays full.
        if (HasChestLevel(chest.Level + 1) && ChestCost(type, chest.Level + 1) &&
            EquipmentRow(type, chest.Level + 1))
        {
            level = chest.Level + 1;
            exp -= chest.NeedExp;
        }
        else
        {
            exp = chest.NeedExp;
        }
    }
    data->EquipmentChestLevels[type] = {level, exp};
    CombineChestExpUpdateEvent::SendEventMessage(type, level, exp, level > chest.Level);

    // The price was looked up before the upgrade, so a purchase that lifts the chest is paid at
    // the old level's price while the item placed below has the new level.
    Core().HandlePropsDelta(Cfg::PropsType::Gold, -*price, 0, false, PropsDeltaType::None);

    (*grids)[static_cast<size_t>(cell)] = level;
    CombineGridUpdateEvent::SendEventMessage(type, {cell, level, UpdateType::Buy});
    // Lifts weaker items to the chest level. With level 4, a board of 2, 0, -1, 5, 3 becomes 4, 0,
    // -1, 5, 4: empty and locked cells fail the test for 1 or more, and stronger items are left
    // alone.
    for (int i = 0; i < GridCount; ++i)
    {
        int& value = (*grids)[static_cast<size_t>(i)];
        if (value >= 1 && value < level)
        {
            value = level;
            CombineGridUpdateEvent::SendEventMessage(type, {i, level, UpdateType::Refresh});
        }
    }
    // The loop may have raised the item in the equipped cell, but Equipments still holds its old
    // level. Equipping the same cell again copies the new level over and rebuilds the stats.
    const int equipped = EquippedIndex(type);
    if (equipped != -1 && GetUsingEquipmentLevel(static_cast<int>(type)) < level)
    {
        TryAutoEquip(type, equipped);
    }
    RankingScoreHandleEvent::Delta(Cfg::RankActivity::ChestScoreRank, 1);
    Core().SaveData(true);
}

// Handles one item dropped on another cell. Equal levels merge into the target cell, while
// different levels, or an empty target, swap the two cells. Saving and the grid event are shared
// by both outcomes.
void DataMgrCombine::CombineGrid(EquipmentType type, int draggingIndex, int targetIndex)
{
    std::vector<int>* grids = Grids(type);
    // The test for equal indexes is essential: both references below would name the same cell,
    // which would match itself, be set to 0 and then raised, turning a level 5 item into level 1.
    if (grids == nullptr || !InRange(draggingIndex) || !InRange(targetIndex) || draggingIndex == targetIndex)
    {
        return;
    }
    int& dragged = (*grids)[static_cast<size_t>(draggingIndex)];
    int& target = (*grids)[static_cast<size_t>(targetIndex)];
    // A locked target refuses the drop, and a dragged cell must hold an item. An empty target is
    // allowed, since 0 differs from any item level and so leads to the swap.
    if (target == -1 || dragged <= 0)
    {
        return;
    }
    UpdateType targetKind = UpdateType::Refresh;
    if (dragged == target)
    {
        // No row for the merged level: nothing could equip, sell or show it.
        if (EquipmentRow(type, target + 1) == nullptr)
        {
            return;
        }
        // Two items of level 5 leave 0 in the dragged cell and 6 in the target. The equipped index
        // is read before the follow-up calls, because auto equip may move it to another cell.
        const int equipped = EquippedIndex(type);
        dragged = 0;
        target += 1;
        CheckMaxGridEquipment(type, targetIndex);
        // With the auto merge item owned and auto combining switched on, the best item is equipped
        // without asking. Otherwise the new-level window opens, and only if the merge used the
        // equipped cell; this branch itself leaves Equipments and EquipmentIndexs unchanged.
        if (HasHighAutoMergeAdv() && Core().Data()->AutoCombinerDuration > 0)
        {
            CheckMaxLevelEquipmentAutoEquip(type);
        }
        else if (draggingIndex == equipped || targetIndex == equipped)
        {
            CheckNewLevelEquipment(type, targetIndex, true);
        }
        CombineSuccussEvent::SendEventMessage(type);
        targetKind = UpdateType::Combine;
    }
    else
    {
        auto& indexs = Core().Data()->EquipmentIndexs;
        const int equipped = EquippedIndex(type);
        // The equipped mark follows the item, not the cell. With cell 3 equipped, dragging 3 to 7
        // or 7 to 3 both put that item in cell 7, so the index becomes 7. The level does not
        // change, so Equipments and the stats need no update.
        if (draggingIndex == equipped)
        {
            indexs[type] = targetIndex;
        }
        else if (targetIndex == equipped)
        {
            indexs[type] = draggingIndex;
        }
        std::swap(dragged, target);
    }
    CombineGridUpdateEvent::SendEventMessage(type, {draggingIndex, dragged, UpdateType::Refresh},
                                             {targetIndex, target, targetKind});
    Core().SaveData(true);
}

// Removes an unequipped item and pays half of the chest cost listed for the item's own level,
// whatever level the chest has now. An item whose cost is 100 brings 50 gold.
void DataMgrCombine::SellEquipment(EquipmentType type, int index, Platform::Vector2 screenPos)
{
    std::vector<int>* grids = Grids(type);
    if (grids == nullptr || !InRange(index))
    {
        return;
    }
    int& value = (*grids)[static_cast<size_t>(index)];
    // The equipped item cannot be sold: Equipments and its stats would go on describing an item
    // that had left the board.
    if (value <= 0 || index == EquippedIndex(type))
    {
        return;
    }
    const BigInteger* cost = ChestCost(type, value);
    if (cost == nullptr)
    {
        Log::Error(Platform::Format::Composite("SellEquipment: TbEquipmentChestCost has no ({0}, {1}); not sold",
                                               Cfg::EnumToString(type), value));
        return;
    }
    const BigInteger gain = *cost / 2;
    Core().HandlePropsDelta(Cfg::PropsType::Gold, gain, 0, false, PropsDeltaType::None);
    FloatItemEvent::SendEventMessage(Cfg::PropsType::Gold, 0, screenPos, 2, gain, true);
    value = 0;
    CombineGridUpdateEvent::SendEventMessage(type, {index, 0, UpdateType::Refresh});
    Core().SaveData(false);
}

void DataMgrCombine::UnlockGrid(EquipmentType type, int index)
{
    std::vector<int>* grids = Grids(type);
    if (grids == nullptr || !InRange(index) || (*grids)[static_cast<size_t>(index)] != -1)
    {
        return;
    }
    auto* table = Cfg::Equipment::TbEquipmentCombineGridUnlock::Instance();
    const auto* row = table ? table->GetOrDefault(type, index + 1) : nullptr;
    // A negative cost is refused as well. It marks cells that need no purchase, and negating it
    // for the payment below would add gold instead of taking it.
    if (row == nullptr || row->Cost < 0 || Core().GetPropsNum(Cfg::PropsType::Gold, 0) < row->Cost)
    {
        return;
    }
    Core().HandlePropsDelta(Cfg::PropsType::Gold, -row->Cost, 0, false, PropsDeltaType::None);
    (*grids)[static_cast<size_t>(index)] = 0;
    // Must follow the write of 0 above, or the search for the first -1 could return the cell just
    // opened. The cell found is sent along still locked, so that listeners can redraw it too; -1
    // means no locked cell is left.
    const int next = GetGridsNextLockGrid(type);
    if (next == -1)
    {
        CombineGridUpdateEvent::SendEventMessage(type, {index, 0, UpdateType::Refresh});
    }
    else
    {
        CombineGridUpdateEvent::SendEventMessage(type, {index, 0, UpdateType::Refresh},
                                                 {next, -1, UpdateType::Refresh});
    }
    Core().SaveData(false);
}

// The one place that equips a cell after setup: it writes index and level together, then refreshes
// whatever depends on them. It does not compare levels, so a caller that wants only upgrades must
// check that first. An empty or locked cell is ignored.
void DataMgrCombine::TryAutoEquip(EquipmentType type, int index)
{
    std::vector<int>* grids = Grids(type);
    if (grids == nullptr || !InRange(index))
    {
        return;
    }
    const int value = (*grids)[static_cast<size_t>(index)];
    if (value <= 0)
    {
        return;
    }
    AccountData* data = Core().Data();
    // Taken before the index is overwritten, so that the cell losing the equipped mark can be
    // refreshed as well. When the same cell is equipped again, the event simply carries it twice.
    const int previous = EquippedIndex(type);
    data->EquipmentIndexs[type] = index;
    data->Equipments[type] = value;
    Core().SaveData(true);
    CombineEquipmentUpdateEvent::SendEventMessage(type, value, index);
    if (previous == -1 || !InRange(previous))
    {
        CombineGridUpdateEvent::SendEventMessage(type, {index, value, UpdateType::Refresh});
    }
    else
    {
        CombineGridUpdateEvent::SendEventMessage(type, {index, value, UpdateType::Refresh},
                                                 {previous, (*grids)[static_cast<size_t>(previous)],
                                                  UpdateType::Refresh});
    }
    // The totals are rebuilt before the stats event goes out, so a listener that reads them in
    // response gets the values of the new item.
    RefreshCombineBaseStats();
    CombineStatsUpdateEvent::SendEventMessage();
    SendRankingFinal(type, value);
}

// Dropping an item on the equipment slot does not equip it here; it opens the new-level window for
// that cell at once.
void DataMgrCombine::Drop2Equipment(EquipmentType type, int index)
{
    const std::vector<int>* grids = Grids(type);
    if (grids != nullptr && InRange(index) && (*grids)[static_cast<size_t>(index)] > 0)
    {
        CheckNewLevelEquipment(type, index, true);
    }
}

void DataMgrCombine::CheckNewLevelEquipment(EquipmentType type, int index, bool instantly)
{
    const std::vector<int>* grids = Grids(type);
    if (grids == nullptr || !InRange(index))
    {
        return;
    }
    const int value = (*grids)[static_cast<size_t>(index)];
    // Remembers the level as already offered, so the overload without an index stays silent until
    // the board has something higher. The value is stored as it is, even if it is lower than
    // before.
    tmpEquipments[type] = value;
    Platform::UserData userData{type, index, value};
    if (instantly)
    {
        // Opens at once for a direct action of the player, or else hands the window to the popup
        // manager. Without that manager nothing is shown, though the level above still counts as
        // offered.
        UIWindowHost::Current().OpenWindowAsync(NewLevelWindow, std::move(userData));
    }
    else if (WindowPopupMgr* popups = WindowPopupMgr::Instance())
    {
        popups->PushWindow(NewLevelWindow, std::move(userData));
    }
}

// Looks for the best item above the last offered level. With 4 offered and cells 4, 6, 6, it picks
// cell 1, because the strict comparison keeps the first of equal levels; a second call then finds
// nothing above 6.
void DataMgrCombine::CheckNewLevelEquipment(EquipmentType type)
{
    const std::vector<int>* grids = Grids(type);
    if (grids == nullptr)
    {
        return;
    }
    int best = tmpEquipments[type];
    int candidate = -1;
    for (int i = 0; i < GridCount; ++i)
    {
        if ((*grids)[static_cast<size_t>(i)] > best)
        {
            best = (*grids)[static_cast<size_t>(i)];
            candidate = i;
        }
    }
    if (candidate != -1)
    {
        CheckNewLevelEquipment(type, candidate, true);
    }
}

// Compares the best cell with the level in use, not with tmpEquipments, so an item that was
// offered but not equipped still qualifies. An equal level changes nothing, which avoids a
// needless save and event.
void DataMgrCombine::CheckMaxLevelEquipmentAutoEquip(EquipmentType type)
{
    const std::vector<int>* grids = Grids(type);
    if (grids == nullptr)
    {
        return;
    }
    int best = 0;
    int cell = -1;
    for (int i = 0; i < GridCount; ++i)
    {
        if ((*grids)[static_cast<size_t>(i)] > best)
        {
            best = (*grids)[static_cast<size_t>(i)];
            cell = i;
        }
    }
    if (cell != -1 && GetUsingEquipmentLevel(static_cast<int>(type)) < best)
    {
        TryAutoEquip(type, cell);
    }
}

// Raises the cached board maximum and announces it only when it is beaten. Selling or merging
// items away does not lower it; RefreshTempEquipments is what computes it afresh from the cells.
void DataMgrCombine::CheckMaxGridEquipment(EquipmentType type, int index)
{
    const std::vector<int>* grids = Grids(type);
    if (grids == nullptr || !InRange(index))
    {
        return;
    }
    const int value = (*grids)[static_cast<size_t>(index)];
    if (value > maxGridEquipments[type])
    {
        maxGridEquipments[type] = value;
        CombineGridMaxEquipmentUpdateEvent::SendEventMessage(type, value);
    }
}

void DataMgrCombine::CheckHighLevelEquipmentAndEquip()
{
    for (EquipmentType type : Cfg::EnumValues<EquipmentType>)
    {
        const std::vector<int>* grids = Grids(type);
        if (grids == nullptr)
        {
            continue;
        }
        for (int i = 0; i < GridCount; ++i)
        {
            const int value = (*grids)[static_cast<size_t>(i)];
            // Equips at each rise while scanning: with 2 remembered and cells 3, 5, 4, it equips
            // 3, then 5, and passes over 4. The last one equipped is therefore the highest, and
            // each step saves and sends its events.
            if (value > tmpEquipments[type])
            {
                tmpEquipments[type] = value;
                TryAutoEquip(type, i);
            }
        }
    }
}

// Lists pairs of equal items that could be merged, lowest level first, without changing the board.
// Cells in combineIndexs, which may be null, are left out, and so is the equipped cell when
// removeUsing is set. Items that would result from these merges are not considered.
std::vector<std::pair<int, int>> DataMgrCombine::GetCoupleGridIndexs(EquipmentType type,
                                                                     const std::vector<int>* combineIndexs,
                                                                     bool removeUsing) const
{
    std::vector<std::pair<int, int>> pairs;
    const std::vector<int>* grids = Grids(type);
    if (grids == nullptr)
    {
        return pairs;
    }
    int lo = 0;
    int hi = 0;
    for (int value : *grids)
    {
        if (value >= 1)
        {
            // A lo of 0 means that no item has been seen yet, which is unambiguous because items
            // start at level 1.
            lo = lo == 0 ? value : std::min(lo, value);
            hi = std::max(hi, value);
        }
    }
    if (hi == 0)
    {
        return pairs;
    }
    const int equipped = EquippedIndex(type);
    for (int level = lo; level <= hi; ++level)
    {
        // The top level has no merged result, so its items are not paired; CombineGrid would
        // refuse them for the same reason.
        if (EquipmentRow(type, level + 1) == nullptr)
        {
            continue;
        }
        int waiting = -1;
        // Scans from the last cell, so the higher index comes first in a pair. Cells 2, 2, 3, 2, 0
        // give the pair 3 and 1; cell 0 is left waiting without a partner. Clearing waiting after
        // each match keeps a cell out of two pairs.
        for (int i = GridCount - 1; i >= 0; --i)
        {
            if ((*grids)[static_cast<size_t>(i)] != level || (removeUsing && i == equipped) ||
                (combineIndexs && std::find(combineIndexs->begin(), combineIndexs->end(), i) != combineIndexs->end()))
            {
                continue;
            }
            if (waiting == -1)
            {
                waiting = i;
            }
            else
            {
                pairs.emplace_back(waiting, i);
                waiting = -1;
            }
        }
    }
    return pairs;
}

// Dresses a skeleton with the equipped weapon and shield. The atlas of each is loaded
// asynchronously, so the call returns before the look changes, and a type with no path or table
// row is skipped.
void DataMgrCombine::SetSpineEquipments(Platform::SkeletonGraphic* skeleton)
{
    const AccountData* data = Core().Data();
    const auto* common = Cfg::Global::TbCommon::Instance();
    Platform::AssetPackageSystem* system = Platform::AssetPackageSystem::Current();
    Platform::AssetPackage* package = system ? system->DefaultPackage() : nullptr;
    if (skeleton == nullptr || data == nullptr || common == nullptr || package == nullptr)
    {
        return;
    }
    const auto& paths = common->Data().LeaderEquipmentsPaths;
    for (const auto& [type, level] : data->Equipments)
    {
        if ((type != EquipmentType::Weapon && type != EquipmentType::Shield) || level == 0)
        {
            continue;
        }
        const auto index = static_cast<std::size_t>(type);
        const auto* row = EquipmentRow(type, level);
        if (index >= paths.size() || paths[index].empty() || row == nullptr)
        {
            continue;
        }
        std::string slot = Cfg::EnumToString(type);
        // The lambda takes an unsigned char because passing a negative char to tolower is
        // undefined. The lower-case name serves both as the skeleton slot and as the start of the
        // region name: slot weapon with Icon 7 gives weapon_1007.
        std::transform(slot.begin(), slot.end(), slot.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        std::string region = slot + "_" + std::to_string(row->Icon + 1000);
        auto handle = package->LoadAssetAsync<Platform::TextAsset>(paths[index]);
        // Each slot changes when its own atlas arrives; the skeleton may be gone by then.
        handle->AddCompleted(
            [view = Platform::ObjectRef<Platform::SkeletonGraphic>(skeleton), path = paths[index],
             slot = std::move(slot), region = std::move(region)](Platform::AsyncOperationBase& operation)
            {
                auto& load = static_cast<Platform::AssetHandle&>(operation);
                auto text = load.GetAsset<Platform::TextAsset>();
                // The load error is copied out before the handle is released. If the text did
                // arrive, the parser is given the same string to fill, so the log line below
                // covers both kinds of failure.
                std::string error = text ? "" : "cannot load it: " + load.Error();
                load.Release();
                auto atlas = text ? Platform::SkeletonAtlas::FromJson(text->Text(), &error) : std::nullopt;
                if (!atlas)
                {
                    Log::Error("SetSpineEquipments: " + path + ": " + error);
                    return;
                }
                Platform::SkeletonGraphic* target = view.Get();
                if (target == nullptr)
                {
                    return;
                }
                const auto* picture = atlas->FindRegion(region);
                const Platform::SkeletonSlot* current = target->GetSkeleton().FindSlot(slot);
                // The slot must already show something, since the new attachment is made by
                // remapping the current one; an empty slot offers nothing to start from.
                if (picture == nullptr || current == nullptr || !current->Attachment)
                {
                    Log::Error("SetSpineEquipments: no " + (picture ? "slot " + slot : "region " + region) +
                               " to dress from " + path);
                    return;
                }
                Platform::SkeletonAttachment dressed = current->Attachment->RemappedTo(region, 0.01f);
                // The size comes from the region found in the atlas, not from the attachment that
                // was copied.
                dressed.Width = picture->Width;
                dressed.Height = picture->Height;
                target->GetSkeleton().SetAttachment(slot, std::optional(std::move(dressed)));
                target->AllowMultipleCanvasRenderers = true;
            });
    }
}

// Returns the first cell that is open and empty. The result -1 covers both a full board and an
// unusable one, so a buyer stops in either case.
int DataMgrCombine::GetGridsEmptyIndex(EquipmentType type) const
{
    const std::vector<int>* grids = Grids(type);
    if (grids == nullptr)
    {
        return -1;
    }
    auto it = std::find(grids->begin(), grids->end(), 0);
    return it == grids->end() ? -1 : static_cast<int>(it - grids->begin());
}

int DataMgrCombine::GetGridsNextLockGrid(EquipmentType type) const
{
    return GetCombineGridEquipmentLevelIndex(type, -1);
}

// Finds the first cell with exactly this value. Besides item levels, it accepts the cell states,
// which is how GetGridsNextLockGrid searches for -1.
int DataMgrCombine::GetCombineGridEquipmentLevelIndex(EquipmentType type, int level) const
{
    const std::vector<int>* grids = Grids(type);
    if (grids == nullptr)
    {
        return -1;
    }
    auto it = std::find(grids->begin(), grids->end(), level);
    return it == grids->end() ? -1 : static_cast<int>(it - grids->begin());
}

int DataMgrCombine::GetCombineGridMaxEquipmentLevel(EquipmentType type) const
{
    auto it = maxGridEquipments.find(type);
    return it == maxGridEquipments.end() ? 0 : it->second;
}

// Pass a real cell number: with nothing equipped the stored index is -1, and an index of -1 would
// then match it.
bool DataMgrCombine::IsUsingEquipmentGrid(EquipmentType type, int index) const
{
    return index == EquippedIndex(type);
}

// Hands out the record's own map, not a copy. Writing to it neither rebuilds the stats nor sends
// events, so equipping should go through TryAutoEquip. A level of 0 in it means that nothing is
// equipped for the type.
DataMgrCombine::LevelMap& DataMgrCombine::GetAllUsingEquipments()
{
    // Without a record (before the login) the reader gets an empty map of its own.
    static LevelMap none;
    AccountData* data = Core().Data();
    return data ? data->Equipments : none;
}

int DataMgrCombine::GetUsingEquipmentLevel(int type) const
{
    const AccountData* data = Core().Data();
    if (!data)
    {
        return 0;
    }
    auto it = data->Equipments.find(static_cast<Cfg::EquipmentType>(type));
    return it == data->Equipments.end() ? 0 : it->second;
}

// Joins the stored chest level and experience with the upgrade row of that level. Whatever is not
// found keeps the default of ChestLevelExp, so the caller gets a usable value even without a
// record.
DataMgrCombine::ChestLevelExp DataMgrCombine::GetEuipmentChestLevelExp(Cfg::EquipmentType type) const
{
    ChestLevelExp chest;
    const AccountData* data = Core().Data();
    if (!data)
    {
        return chest;
    }
    if (auto it = data->EquipmentChestLevels.find(type); it != data->EquipmentChestLevels.end())
    {
        chest.Level = it->second.Item1;
        chest.Exp = it->second.Item2;
    }
    auto* table = Cfg::Equipment::TbEquipmentChestUpgrade::Instance();
    if (const auto* row = table ? table->GetOrDefault(chest.Level) : nullptr)
    {
        chest.NeedExp = row->Exp;
        chest.Rarity = row->Rarity;
    }
    return chest;
}

const Platform::BigInteger& DataMgrCombine::GetInitialBaseStatsValue(Cfg::StatsType stat) const
{
    // Static because a reference is returned: a local zero would be destroyed before the caller
    // could read it.
    static const Platform::BigInteger zero;
    const auto* table = Cfg::Global::TbInitial::Instance();
    if (table == nullptr)
    {
        return zero;
    }
    const auto& initial = table->Data().InitialStats;
    auto it = initial.find(stat);
    return it == initial.end() ? zero : it->second;
}

Platform::BigInteger DataMgrCombine::GetCombineStatsValue(Cfg::StatsType stat) const
{
    Platform::BigInteger value;
    GetCombineStatsValue(stat, value);
    return value;
}

// Writes equipment stats plus enhancement stats for one stat into value. The old content is
// replaced, not added to, so a caller may reuse one number for many reads; the overload above
// wraps this for callers that want a new value.
void DataMgrCombine::GetCombineStatsValue(Cfg::StatsType stat, Platform::BigInteger& value) const
{
    if (m_Enhance == nullptr)
    {
        // A sibling family of the same manager: found once, kept for the stat reads.
        m_Enhance = &Family<DataMgrEquipmentEnhance>();
    }
    const Platform::BigInteger& enhance = m_Enhance->GetEquipmentEnhanceStatsValue(stat);
    mpz_add(value.Raw().get_mpz_t(), StatsOf(EuipmentsStats, stat).Raw().get_mpz_t(), enhance.Raw().get_mpz_t());
}

bool DataMgrCombine::HasHighAutoMergeAdv() const
{
    return Core().GetPropsNum(Cfg::PropsType::AutoMergeAdv, 0) > 0;
}

void DataMgrCombine::SwitchAutoCombine(bool enable)
{
    // CombineGrid only tests whether this duration is above 0, so 1 is enough to mean on. Without
    // a record the switch is ignored.
    if (AccountData* data = Core().Data())
    {
        data->AutoCombinerDuration = enable ? 1 : 0;
        Core().SaveData(false);
    }
}

void DataMgrCombine::RefreshAutoCombineDuration(int duration)
{
    if (AccountData* data = Core().Data())
    {
        data->AutoCombinerDuration = duration;
        Core().SaveData(true);
    }
}

// Queues the gift window for players who have the system unlocked but do not own the auto merge
// item yet. If either manager is absent, nothing is queued.
void DataMgrCombine::TryPopUpAdvAutoMergeGift()
{
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    WindowPopupMgr* popups = WindowPopupMgr::Instance();
    if (!unlocks || !popups || unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::PremiumMergeCard))
    {
        return;
    }
    if (HasHighAutoMergeAdv())
    {
        return;
    }
    popups->PushWindow("Ostrand.UI.UIAutoMergeAdvPack");
}

}  // namespace Ostrand::Game
