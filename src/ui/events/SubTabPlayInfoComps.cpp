/*
 * Writes one profile record into the widgets of the player card. Refresh is the full pass: it sets
 * the head, name, id, title, figure and texts itself, then hands over to RefreshStats and
 * RefreshSystemEquips. The equipment blocks are addressed by fixed position, and most of their
 * cells go through FillBlock and FillCell, which pair an id with the config table it belongs to.
 * Trait cells are filled separately because each needs an entry, a quality step and an effect to
 * agree.
 */
#include "ui/events/SubTabPlayInfoComps.h"

#include <string>

#include "Protocols.pb.h"
#include "config/battle/CfgLeader.h"
#include "config/battle/CfgSkill.h"
#include "config/battle/CfgStats.h"
#include "config/battle/CfgUnitStyle.h"
#include "config/EnumTraits.h"
#include "config/gear/CfgArmor.h"
#include "config/gear/CfgWeapon.h"
#include "config/global/CfgPlayerTitle.h"
#include "config/pet/CfgPet.h"
#include "config/relic/CfgRelic.h"
#include "config/trait/CfgTraitEffect.h"
#include "config/trait/CfgTraitEntry.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/l10n/L10nHelper.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "ui/shell/UIHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Game::L10nHelper;
using Game::SpriteLoadHelper;

namespace
{

// The placeholder takes the text EnumToString gives for a trait's quality, so those enum texts are
// part of the sprite file names and must change together with them.
constexpr const char* GradePath = "Assets/Res/Textures/UI/Common/icon_grade_{0}.png";

void Show(Component* c, bool shown)
{
    if (c != nullptr)
    {
        c->GetGameObject().SetActive(shown);
    }
}

// Reads the server from this client's own login data, not from the profile on the card. It yields
// 0 before there is a core manager or login data.
int LoginServerId()
{
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr && core->LoginData ? core->LoginData->serverid() : 0;
}

// Cell `i` of a block shows the row of `id` from table T: active for an id above 0, its rarity's
// background and its icon. An id the table lacks hides the cell (logged): a card of another
// player may name things this build does not know.
template <class T>
void FillCell(InfoSystemComps& block, std::size_t i, int id, const char* table)
{
    // Ids beyond the cells the layout has are dropped: with seven cells, an eighth id is ignored.
    if (i >= block.mInfoEquipedCompsItemList.size())
    {
        return;
    }
    InfoEquipedComps& cell = block.mInfoEquipedCompsItemList[i];
    // T can be any table with a static Instance() and GetOrDefault() whose rows carry Rarity and
    // IconPath. An absent table counts as a missing row, so a positive id is then logged too.
    const auto* row = id > 0 && T::Instance() != nullptr ? T::Instance()->GetOrDefault(id) : nullptr;
    if (id > 0 && row == nullptr)
    {
        Log::Error(Format::Composite("player card: {0} has no row {1}", table, id));
    }
    // Visibility is set before the early return, so a cell that showed something earlier is hidden
    // when its new id has no row.
    Show(cell.mGameObject, row != nullptr);
    if (row == nullptr)
    {
        return;
    }
    SpriteLoadHelper::LoadRarityR10Bg(*cell.mImgBg, row->Rarity);
    SpriteLoadHelper::LoadSprite(*cell.mImgIcon, row->IconPath, false);
}

template <class T, class List>
void FillBlock(std::vector<InfoSystemComps>& blocks, int block, const List& ids, const char* table)
{
    if (block >= int(blocks.size()))
    {
        return;
    }
    std::size_t i = 0;
    for (int id : ids)
    {
        // The index advances for every id, including 0, so things keep their slots: ids 5, 0, 9
        // fill cells 0 and 2 and hide cell 1.
        FillCell<T>(blocks[std::size_t(block)], i++, id, table);
    }
}

}  // namespace

std::string SubTabPlayInfoComps::ShownName(const std::string& nickName, int uid)
{
    return nickName.empty() ? Format::Composite(GuestName, uid) : nickName;
}

void SubTabPlayInfoComps::Refresh(const ProtoBuf::S2CGetUserInfo& info)
{
    const ProtoBuf::PlayerBaseData& base = info.basedata();
    UIHelper::RefreshShowHead(mPlayerHeadCompsItemPlayerHead, base.headid(), base.headbox());
    RefreshNickName(info);
    mTmpPlayerId->SetText(Format::Composite("ID:{0}", base.uid()));

    const Cfg::Global::CfgPlayerTitle* title = nullptr;
    // No title, 0 or below, skips the lookup and is not logged; only a positive id without a row
    // is reported.
    if (base.playertitle() > 0 && Cfg::Global::TbPlayerTitle::Instance() != nullptr)
    {
        title = Cfg::Global::TbPlayerTitle::Instance()->GetOrDefault(base.playertitle());
        if (title == nullptr)
        {
            Log::Error(Format::Composite("player card: TbPlayerTitle has no row {0}", base.playertitle()));
        }
    }
    mImgPlayerTitle->SetEnabled(title != nullptr);
    if (title != nullptr)
    {
        SpriteLoadHelper::LoadSprite(*mImgPlayerTitle, title->ResPath, false);
    }

    auto* leaders = Cfg::Battle::TbLeader::Instance();
    auto* styles = Cfg::Battle::TbUnitStyle::Instance();
    const Cfg::Battle::CfgLeader* leader = leaders != nullptr ? leaders->GetOrDefault(base.leaderid()) : nullptr;
    const Cfg::Battle::CfgUnitStyle* style =
        leader != nullptr && styles != nullptr ? styles->GetOrDefault(leader->UnitStyleId) : nullptr;
    if (style != nullptr)
    {
        style->SetSpine(*mSpineLeader, false);
    }
    else
    {
        Log::Error(Format::Composite("player card: no leader figure for leader {0}", base.leaderid()));
    }

    mTmpPower->SetText(base.power());
    // The label is switched in both directions, so a card refilled with a player who has a region
    // shows it again after one who has none.
    mTmpRegion->SetEnabled(!base.region().empty());
    if (!base.region().empty())
    {
        // Outside text: shown as it is, never as markup.
        mTmpRegion->SetRichText(false);
        // The localized text is the format and the region only its argument, so braces in the
        // region are not what selects the placeholder.
        mTmpRegion->SetText(Format::Composite(L10nHelper::GetLanguage(RegionTextId), base.region()));
    }
    mTmpServer->SetText(Format::Composite(L10nHelper::GetLanguage(ServerTextId), LoginServerId()));
    RefreshStats(info);
    RefreshSystemEquips(info);
}

void SubTabPlayInfoComps::RefreshNickName(const ProtoBuf::S2CGetUserInfo& info)
{
    // Another player's name is outside text: markup in it must not restyle this screen.
    mTmpPlayerName->SetRichText(false);
    mTmpPlayerName->SetText(ShownName(info.basedata().nickname(), info.basedata().uid()));
}

void SubTabPlayInfoComps::RefreshStats(const ProtoBuf::S2CGetUserInfo& info)
{
    auto* table = Cfg::Battle::TbStats::Instance();
    if (table == nullptr)
    {
        return;
    }
    std::size_t i = 0;
    for (const Cfg::Battle::CfgStats* row : table->DataList())
    {
        if (!row->Growth)
        {
            continue;
        }
        if (i >= mInfoStatsCompsStatsList.size())
        {
            Log::Error("player card: more growth stats than stat rows");
            break;
        }
        InfoStatsComps& line = mInfoStatsCompsStatsList[i++];
        line.mTmpName->SetText(L10nHelper::GetLanguage(row->Name));
        // The profile keys its stats by the number of the StatsType enum. A stat the profile lacks
        // writes an empty text, which clears any value left from an earlier profile.
        const auto it = info.stats().find(static_cast<int>(row->StatsType));
        line.mTmpValue->SetText(it != info.stats().end() ? it->second : std::string());
    }
}

void SubTabPlayInfoComps::RefreshSystemEquips(const ProtoBuf::S2CGetUserInfo& info)
{
    FillBlock<Cfg::Battle::TbSkill>(mInfoSystemCompsSystemList, SkillBlock, info.skillids(), "TbSkill");
    FillBlock<Cfg::Pet::TbPet>(mInfoSystemCompsSystemList, PetBlock, info.petids(), "TbPet");
    // Gear arrives as two single ids from different tables rather than a list, so armor is fixed
    // to cell 0 and the weapon to cell 1. The block check is done here because FillCell checks
    // only the cell index.
    if (GearBlock < int(mInfoSystemCompsSystemList.size()))
    {
        FillCell<Cfg::Gear::TbArmor>(mInfoSystemCompsSystemList[GearBlock], 0, info.armorid(), "TbArmor");
        FillCell<Cfg::Gear::TbWeapon>(mInfoSystemCompsSystemList[GearBlock], 1, info.weaponid(), "TbWeapon");
    }
    FillBlock<Cfg::Relic::TbRelic>(mInfoSystemCompsSystemList, RelicBlock, info.relicids(), "TbRelic");
    if (TraitBlock >= int(mInfoSystemCompsSystemList.size()))
    {
        return;
    }
    InfoSystemComps& block = mInfoSystemCompsSystemList[TraitBlock];
    auto* entries = Cfg::Trait::TbTraitEntry::Instance();
    auto* effects = Cfg::Trait::TbTraitEffect::Instance();
    for (int i = 0; i < info.traitentry_size() && i < int(block.mInfoEquipedCompsItemList.size()); ++i)
    {
        // The key is the trait entry's id; the value is an index into that entry's Quality list,
        // not a quality itself.
        const ProtoBuf::PairIntInt& pair = info.traitentry(i);
        InfoEquipedComps& cell = block.mInfoEquipedCompsItemList[std::size_t(i)];
        const Cfg::Trait::CfgTraitEntry* entry =
            pair.key() > 0 && entries != nullptr ? entries->GetOrDefault(pair.key()) : nullptr;
        // Effects are keyed by the slot index i, not by the entry id, so two slots with the same
        // entry can still have different effects.
        const auto effectIt = info.traiteffecs().find(i);
        const Cfg::Trait::CfgTraitEffect* effect =
            effectIt != info.traiteffecs().end() && effects != nullptr ? effects->GetOrDefault(effectIt->second)
                                                                        : nullptr;
        // Has to hold before Quality is indexed below, since the step comes from the profile. With
        // three qualities, steps 0 to 2 pass, while -1 and 3 hide the cell.
        const bool known = entry != nullptr && effect != nullptr && pair.value() >= 0 &&
                           pair.value() < int(entry->Quality.size());
        if (pair.key() > 0 && !known)
        {
            Log::Error(Format::Composite("player card: trait entry {0} at quality step {1} does not read", pair.key(),
                                         pair.value()));
        }
        Show(cell.mGameObject, known);
        if (!known)
        {
            continue;
        }
        // The background comes from the effect and the grade mark from the entry's quality, which
        // is why a trait needs both rows before it is shown.
        SpriteLoadHelper::LoadOverrideSprite(*cell.mImgBg, effect->IconPath, false);
        SpriteLoadHelper::LoadSprite(
            *cell.mImgQuality,
            Format::Composite(GradePath, Cfg::EnumToString(entry->Quality[std::size_t(pair.value())])), false);
    }
}

}  // namespace Ostrand::UI
