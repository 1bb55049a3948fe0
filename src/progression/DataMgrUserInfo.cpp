/*
 * Builds the player's own card as a protobuf message by copying from the account record and asking
 * DataMgrStats for the fight power and the final stats. Optional sections of the record that do
 * not exist are skipped and leave their message fields unset, so a partly filled record still
 * gives a card.
 */
#include "progression/DataMgrUserInfo.h"

#include "Protocols.pb.h"
#include "config/battle/CfgStats.h"
#include "core/util/BigIntegerFormatter.h"
#include "core/util/StatsValueFormatter.h"
#include "progression/DataMgrStats.h"

namespace Ostrand::Game
{

ProtoBuf::S2CGetUserInfo DataMgrUserInfo::GetUserInfo() const
{
    ProtoBuf::S2CGetUserInfo info;
    const AccountData* data = Core().Data();
    if (data == nullptr)
    {
        // No record gives an empty card rather than a failure.
        return info;
    }
    const auto& stats = Family<DataMgrStats>();
    ProtoBuf::PlayerBaseData& base = *info.mutable_basedata();
    base.set_uid(data->UId);
    base.set_nickname(data->NickName);
    base.set_platformname("");
    base.set_platformhead("");
    if (data->PlayerDecoData)
    {
        base.set_headid(data->PlayerDecoData->UsingHeadId);
        base.set_headbox(data->PlayerDecoData->UsingHeadBoxId);
        base.set_playertitle(data->PlayerDecoData->UsingPlayerTitleId);
    }
    base.set_leaderid(data->LeaderId);
    // Afresh: the stored text lags until the next refresh.
    base.set_power(BigIntegerFormatter::AAFormat(stats.GetFightPower()));
    base.set_region(data->Region);

    // Without a loaded stats table the card goes out with no stats, while everything else is still
    // filled.
    if (auto* table = Cfg::Battle::TbStats::Instance())
    {
        auto& out = *info.mutable_stats();
        for (const Cfg::Battle::CfgStats* row : table->DataList())
        {
            // Only rows marked Growth go on the card; the map key is the stat type's number, the
            // value the text formatted for that type.
            if (row->Growth)
            {
                out[static_cast<int>(row->StatsType)] =
                    StatsValueFormatter::Format(row->StatsType, stats.GetFinalStatsValue(row->StatsType));
            }
        }
    }
    if (data->EquipData)
    {
        info.set_weaponid(data->EquipData->UsingWeaponId);
        info.set_armorid(data->EquipData->UsingArmorId);
    }
    // Slot lists as stored, empty slots included.
    if (data->PetData)
    {
        for (int id : data->PetData->UsingPetIds)
        {
            info.add_petids(id);
        }
    }
    if (data->SkillData)
    {
        for (int id : data->SkillData->UsingSkillIds)
        {
            info.add_skillids(id);
        }
    }
    if (data->RelicData)
    {
        for (int id : data->RelicData->UsingRelicIds)
        {
            info.add_relicids(id);
        }
    }
    if (data->TraitData)
    {
        // Entry and Effects are tested apart, since either may be missing while the other is
        // there.
        if (data->TraitData->Entry)
        {
            for (const auto& [key, value] : *data->TraitData->Entry)
            {
                ProtoBuf::PairIntInt& pair = *info.add_traitentry();
                pair.set_key(key);
                pair.set_value(value);
            }
        }
        if (data->TraitData->Effects)
        {
            // This is keyed by slot and gives no order to rely on, unlike the trait entries above,
            // which follow the order of Entry.
            auto& effects = *info.mutable_traiteffecs();
            for (const auto& [slot, effect] : *data->TraitData->Effects)
            {
                effects[slot] = effect;
            }
        }
    }
    return info;
}

}  // namespace Ostrand::Game
