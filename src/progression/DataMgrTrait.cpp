/*
 * Adds up what the trait slots give into three maps that the final stats read: ratios from the
 * entries, ratios from the effects, and flat values from both. The slots live on the account
 * record and are reached through Traits(), which creates any absent part. CalTraitAddition
 * rebuilds the maps from nothing and, on a full run, ends with TraitStatsUpdateEvent, to which
 * DataMgrStats subscribes.
 */
#include "progression/DataMgrTrait.h"

#include <cstddef>

#include "config/enums/PropsType.h"
#include "config/enums/SystemUnLockType.h"
#include "config/global/CfgProps.h"
#include "config/trait/CfgTraitEffect.h"
#include "config/trait/CfgTraitEntry.h"
#include "core/events/StatsEvents.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

using Cfg::Trait::CfgTraitEffect;
using Cfg::Trait::CfgTraitEntry;
using Platform::Log;

namespace
{

// A missing unlock manager counts as locked.
bool FeatureUnlocked()
{
    const SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance();
    return unlocks != nullptr && !unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::Characteristic);
}

}  // namespace

// Fills absent parts in place, so callers can dereference Entry and Effects without a test.
// Core().Data() must already point to a record.
TraitData& DataMgrTrait::Traits() const
{
    auto& traits = Core().Data()->TraitData;
    if (!traits)
    {
        traits.emplace();
    }
    if (!traits->EntryStatus)
    {
        traits->EntryStatus.emplace();
    }
    if (!traits->Entry)
    {
        traits->Entry.emplace();
    }
    if (!traits->Effects)
    {
        traits->Effects.emplace();
    }
    return *traits;
}

void DataMgrTrait::CalTraitAddition()
{
    // Returns before the clear, so while the feature is locked the maps stay as they are and no
    // event goes out.
    if (!FeatureUnlocked())
    {
        return;
    }
    TraitRatioAddition.clear();
    TraitValueAddition.clear();
    TraitEffectRatioAddition.clear();
    TraitData& traits = Traits();
    if (traits.Entry->empty())
    {
        return;
    }
    auto* entries = Cfg::Trait::TbTraitEntry::Instance();
    auto* effects = Cfg::Trait::TbTraitEffect::Instance();
    if (entries == nullptr || effects == nullptr)
    {
        return;
    }
    Platform::OrderedMap<int, int> counts;
    for (std::size_t i = 0; i < traits.Entry->size(); ++i)
    {
        const int slot = static_cast<int>(i);
        const auto& [entryId, quality] = (*traits.Entry)[i];
        auto effectIt = traits.Effects->find(slot);
        if (effectIt == traits.Effects->end())
        {
            if (effects->DataList().empty())
            {
                Log::Error("CalTraitAddition: TbTraitEffect has no rows; the trait slots add nothing");
                return;
            }
            // A slot without an effect gets the table's first one, and the choice is stored in the
            // record, so later runs find it.
            effectIt = traits.Effects->emplace(slot, effects->DataList().front()->Id).first;
        }
        // A slot the tables cannot read is skipped, its record left as it is.
        const CfgTraitEntry* entry = entries->GetOrDefault(entryId);
        const CfgTraitEffect* effect = effects->GetOrDefault(effectIt->second);
        if (entry == nullptr || effect == nullptr || quality < 0 ||
            static_cast<std::size_t>(quality) >= entry->Addition.size())
        {
            Log::Error(Platform::Format::Composite(
                "CalTraitAddition: trait slot {0} (entry {1}, quality {2}, effect {3}) has no row to read; it is "
                "skipped",
                slot, entryId, quality, effectIt->second));
            continue;
        }
        // Counted after the checks, so a skipped slot does not help its effect reach a level.
        ++counts[effect->Id];
        StatsMap& stats = entry->IsRatio ? TraitRatioAddition : TraitValueAddition;
        stats[entry->StatsType] += entry->Addition[static_cast<std::size_t>(quality)];
    }
    for (const CfgTraitEffect* effect : effects->DataList())
    {
        auto countIt = counts.find(effect->Id);
        if (countIt == counts.end())
        {
            continue;
        }
        // A later match replaces an earlier one, so the levels must be listed in rising order, and
        // only the last one reached pays out. With levels 2 and 4, three slots give the effects of
        // level 2.
        const Cfg::TraitEffectLevel* reached = nullptr;
        for (const auto& level : effect->TraitEffectLevels)
        {
            if (level.Level <= countIt->second)
            {
                reached = &level;
            }
        }
        if (reached == nullptr || reached->Level < 1)
        {
            continue;
        }
        // Effect ratios have their own map because DataMgrStats multiplies them separately: 1000
        // from an entry and 1000 from an effect on ATK give 1.1 x 1.1 = 1.21 times, not 1.2.
        StatsMap& stats = effect->IsRatio ? TraitEffectRatioAddition : TraitValueAddition;
        for (const auto& value : reached->Effects)
        {
            stats[value.Type] += value.Value;
        }
    }
    TraitStatsUpdateEvent::SendEventMessage();
}

void DataMgrTrait::InitTrait()
{
    Traits();
    Core().eventGroup.Add<PropsNumUpdateEvent>([this](PropsNumUpdateEvent& m) { OnTraitHandleMessage(m); });
    RefTraitRedPoint();
    CalTraitAddition();
}

// Replaces any trait data already on the record, so existing slots are lost; Traits() then creates
// the empty parts.
void DataMgrTrait::SetTraitInitialData()
{
    Core().Data()->TraitData.emplace();
    Traits();
}

void DataMgrTrait::OnTraitHandleMessage(const PropsNumUpdateEvent& message)
{
    if (message.Cfg != nullptr && message.Cfg->Type == Cfg::PropsType::TraitCoin)
    {
        RefTraitRedPoint();
    }
}

void DataMgrTrait::RefTraitRedPoint()
{
    FeatureUnlocked();
}

}  // namespace Ostrand::Game
