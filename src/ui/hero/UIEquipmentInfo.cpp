/*
 * Fills the popup for a single weapon or armor row handed over as user data. OnCreate does the
 * one-time work, while OnOpen reduces the typed row to an id and a weapon flag and reads the rest
 * through GearView with that pair. When no row or no matching item is found, OnOpen stops before
 * it touches any text or image.
 */
#include "ui/hero/UIEquipmentInfo.h"

#include <algorithm>
#include <optional>

#include "config/gear/CfgArmor.h"
#include "config/gear/CfgWeapon.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/LocalDataKeys.h"
#include "core/l10n/L10nHelper.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ui/UserData.h"
#include "platform/Transform.h"
#include "ui/hero/GearView.h"
#include "ui/hero/UIEquipment.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Game::L10nHelper;

namespace
{

// Added to the rarity's number to give its text id, so rarity 3 reads text 90003.
constexpr int RarityTextBase = 90000;
constexpr int LevelTextId = 10001;

}  // namespace

void UIEquipmentInfo::OnCreate()
{
    GearView::EnsureKindMarks(*Comps.mTransEquipFlagIcon);
    // CloseWindow is handed to the hide animation as its callback, not called beside it, so that
    // the window isn't gone before the animation has played.
    Comps.mBtnClose->OnClick().AddListener(
        [this]
        {
            UniWindowHelper::PlayWindowAnim(false, &Comps.mTransroot->GetTransform(),
                                            [] { UniWindowHelper::CloseWindow<UIEquipmentInfo>(); });
        });
}

void UIEquipmentInfo::OnOpen()
{
    UIEquipmentInfoComps& c = Comps;
    UniWindowHelper::PlayWindowAnim(true, &c.mTransroot->GetTransform());
    const Platform::UserData& data = UserDatas();
    int id = 0;
    bool weapon = true;
    // GetIf gives a pointer to the stored pointer, hence two tests: slot 0 must hold this type,
    // and the row in it must not be null.
    if (const auto* const* row = data.GetIf<const Cfg::Gear::CfgWeapon*>(0); row != nullptr && *row != nullptr)
    {
        id = (*row)->Id;
    }
    else if (const auto* const* armor = data.GetIf<const Cfg::Gear::CfgArmor*>(0); armor != nullptr && *armor != nullptr)
    {
        id = (*armor)->Id;
        weapon = false;
    }
    else
    {
        return;
    }
    const std::optional<GearView::Item> item = GearView::Find(weapon, id);
    if (!item)
    {
        return;
    }
    const bool owned = GearView::Owned(weapon, id);
    const int level = GearView::Level(weapon, id);
    const int shards = GearView::Shards(weapon, id);
    const std::string statName = GearView::StatName(weapon);
    const int equippedId = GearView::UsingId(weapon);

    GearView::ShowKindMark(*c.mTransEquipFlagIcon, weapon ? "Weapon" : "Armor");
    Game::SpriteLoadHelper::LoadRarityBg(*c.mImgRarityBg, item->Rarity);
    GearView::SetShown(c.mImgLock, !owned);
    Game::SpriteLoadHelper::LoadSprite(*c.mImgIcon, *item->IconPath, false);
    c.mTmpName->SetText(L10nHelper::GetLanguage(item->Name));
    c.mTmpRarityTips->SetText(L10nHelper::GetLanguage(RarityTextBase + static_cast<int>(item->Rarity)));
    const int rarity = static_cast<int>(item->Rarity);
    // Rarity counts from 1 and the colour table from 0, so rarity 3 takes entry 2. A rarity
    // outside the table leaves the label's colour alone.
    if (rarity >= 1 && rarity <= static_cast<int>(Game::Constants::RarityColors.size()))
    {
        c.mTmpRarityTips->SetColor(Game::Constants::RarityColors[static_cast<size_t>(rarity - 1)]);
    }
    c.mTmpLevel->SetText(Format::Composite("{0}.{1}", {L10nHelper::GetLanguage(LevelTextId), level}));
    const Cfg::Pet::CfgShardsUpgrade* cost = UIEquipment::GetShardsUpGradData(level);
    const int price = cost != nullptr ? cost->Cost : 0;
    c.mTmpNum->SetText(Format::Composite("{0}/{1}", {shards, price}));
    // A price of 0, also used when there is no cost row, gives a full bar and avoids a division by
    // zero. With 15 shards of 60 the fill is 0.25 and the bar 82.5 wide; 90 of 60 is clamped to 1,
    // though the label still reads 90/60.
    const float fill = price > 0 ? std::clamp(static_cast<float>(shards) / static_cast<float>(price), 0.0f, 1.0f) : 1.0f;
    c.mRectUpdBar->SetSizeDelta({fill * updBarSize.x, updBarSize.y});
    // The level formula at every level, the top one too.
    c.mTmpEffect->SetText(GearView::EffectLine(statName, BigInteger(item->OwnedEffect->GetValue(level))));
    const std::int64_t effect = item->EquippedEffect->GetValue(level);
    c.mTmpeffectUse->SetText(GearView::EffectLine(statName, BigInteger(effect)));
    // An equipped id of 0 means that nothing of this kind is worn, so the comparison gets no value
    // instead of an effect of zero.
    GearView::ShowDiff(*c.mRecteffectUseDiff, *c.mTmpeffectUseDiffUp, *c.mTmpeffectUseDiffDown, equippedId == id,
                       equippedId != 0 ? GearView::UsingEffect(weapon) : std::nullopt, effect);
}

}  // namespace Ostrand::UI
