#include "ui/hero/GearView.h"

#include "config/battle/CfgStats.h"
#include "config/gear/CfgArmor.h"
#include "config/gear/CfgWeapon.h"
#include "core/data/DataMgrCore.h"
#include "core/l10n/L10nHelper.h"
#include "core/record/AccountData.h"
#include "core/util/BigIntegerFormatter.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "progression/DataMgrEquip.h"

namespace Ostrand::UI::GearView
{

using namespace Platform;

namespace
{

constexpr int MaxEffectTextId = 420013;

template <class Table>
std::optional<Item> FindIn(int id)
{
    auto* table = Table::Instance();
    const auto* row = table != nullptr ? table->GetOrDefault(id) : nullptr;
    if (row == nullptr)
    {
        return std::nullopt;
    }
    return Item{row->Id,        row->Rarity,  &row->LockCfg, &row->OwnedEffect, row->MaxOwnedEffect,
                &row->EquippedEffect, row->SkillId, row->Name,     &row->IconPath};
}

}  // namespace

std::optional<Item> Find(bool weapon, int id)
{
    return weapon ? FindIn<Cfg::Gear::TbWeapon>(id) : FindIn<Cfg::Gear::TbArmor>(id);
}

Game::DataMgrEquip* Equip()
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr && core->Data() != nullptr ? dynamic_cast<Game::DataMgrEquip*>(core) : nullptr;
}

bool Owned(bool weapon, int id)
{
    const Game::DataMgrEquip* equip = Equip();
    return equip != nullptr && (weapon ? equip->IsWeaponOwned(id) : equip->IsArmorOwned(id));
}

int Level(bool weapon, int id)
{
    const Game::DataMgrEquip* equip = Equip();
    return equip == nullptr ? 1 : weapon ? equip->GetWeaponLevel(id) : equip->GetArmorLevel(id);
}

int Shards(bool weapon, int id)
{
    const Game::DataMgrEquip* equip = Equip();
    return equip == nullptr ? 0 : weapon ? equip->GetWeaponNum(id) : equip->GetArmorNum(id);
}

int UsingId(bool weapon)
{
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    const Game::AccountData* data = core != nullptr ? core->Data() : nullptr;
    if (data == nullptr || !data->EquipData)
    {
        return 0;
    }
    return weapon ? data->EquipData->UsingWeaponId : data->EquipData->UsingArmorId;
}

std::string StatName(bool weapon)
{
    auto* table = Cfg::Battle::TbStats::Instance();
    const auto* row =
        table != nullptr ? table->GetByStatsType(weapon ? Cfg::StatsType::ATK : Cfg::StatsType::HP) : nullptr;
    return row != nullptr ? Game::L10nHelper::GetLanguage(row->Name) : std::string();
}

std::string EffectLine(const std::string& statName, const BigInteger& basisPoints)
{
    return statName + " " +
           Format::Composite(Game::L10nHelper::GetLanguage(MaxEffectTextId),
                             {"+" + Game::BigIntegerFormatter::AAFormatPercent(basisPoints) + "%"});
}

std::optional<std::int64_t> UsingEffect(bool weapon)
{
    const int id = UsingId(weapon);
    const std::optional<Item> item = id != 0 ? Find(weapon, id) : std::nullopt;
    if (!item)
    {
        return std::nullopt;
    }
    return item->EquippedEffect->GetValue(Level(weapon, id));
}

void ShowDiff(RectTransform& block, Text& up, Text& down, bool equipped, std::optional<std::int64_t> usingEffect,
              std::int64_t effect)
{
    if (equipped || !usingEffect)
    {
        SetScale(&block, 0);
        return;
    }
    SetScale(&block, 1);
    const std::int64_t d = effect - *usingEffect;
    const bool better = d > 0;
    SetScale(&up, better ? 1.0f : 0.0f);
    SetScale(&down, better ? 0.0f : 1.0f);
    (better ? up : down).SetText(Game::BigIntegerFormatter::AAFormatPercent(BigInteger(d)) + "%");
}

void SetScale(Component* node, float scale)
{
    if (node != nullptr)
    {
        node->GetTransform().SetLocalScale({scale, scale, scale});
    }
}

void SetShown(Component* node, bool shown)
{
    if (node != nullptr && node->GetGameObject().ActiveSelf() != shown)
    {
        node->GetGameObject().SetActive(shown);
    }
}

void ShowKindMark(RectTransform& marks, const std::string& kind)
{
    Transform& parent = marks.GetTransform();
    for (size_t i = 0; i < parent.ChildCount(); ++i)
    {
        Transform& child = parent.GetChild(i);
        const float scale = child.GetGameObject().Name() == kind ? 1.0f : 0.0f;
        child.SetLocalScale({scale, scale, scale});
    }
}

void EnsureKindMarks(RectTransform& marks)
{
    if (marks.GetTransform().ChildCount() != 0)
    {
        return;
    }
    for (const char* kind : {"Weapon", "Armor"})
    {
        GameObject& mark = GameObject::CreateUI(kind, &marks.GetTransform());
        mark.GetRectTransform()->StretchToParent();
    }
}

}  // namespace Ostrand::UI::GearView
