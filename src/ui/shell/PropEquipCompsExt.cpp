/*
 * Paints one collection item into a PropComps cell. InitData does the main pass and calls
 * SetLevelData and SetUsingTips, which can also be called alone when only that part changed. The
 * class keeps no state; what is remembered lives in the cell's widgets, and SetUsingTgl reads the
 * lock mark that InitData set. Null widgets are skipped, so a cell with fewer parts still works.
 */
#include "ui/shell/PropEquipCompsExt.h"

#include "config/pet/CfgShardsUpgrade.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/l10n/L10nHelper.h"
#include "platform/Color.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace Ostrand::UI
{

using namespace Platform;

namespace
{

void SetShown(RectTransform* node, bool shown)
{
    if (node != nullptr)
    {
        node->GetGameObject().SetActive(shown);
    }
}

void SetShown(Button* button, bool shown)
{
    if (button != nullptr)
    {
        button->GetGameObject().SetActive(shown);
    }
}

void SetScale(RectTransform* node, float scale)
{
    if (node != nullptr)
    {
        node->SetLocalScale({scale, scale, scale});
    }
}

void SetSize(RectTransform* node, Vector2 size)
{
    if (node != nullptr)
    {
        node->SetSizeDelta(size);
    }
}

void SetLabel(Text* label, std::string text)
{
    if (label != nullptr)
    {
        label->SetText(std::move(text));
    }
}

// The band whose range holds `nextLevel`, else the table's last row; null without rows.
const Cfg::Pet::CfgShardsUpgrade* CostRow(int nextLevel)
{
    auto* table = Cfg::Pet::TbShardsUpgrade::Instance();
    if (table == nullptr || table->DataList().empty())
    {
        return nullptr;
    }
    // Rows are tried in table order, so where two ranges overlap the earlier row wins.
    for (const Cfg::Pet::CfgShardsUpgrade* row : table->DataList())
    {
        if (row->LevelRange.IfInRange(nextLevel))
        {
            return row;
        }
    }
    return table->DataList().back();
}

}  // namespace

// Leaves the icon, selection, equip buttons, badge and unlock tips alone; a cell reused for
// another item needs their own calls as well.
void PropEquipCompsExt::InitData(PropComps& comps, bool isOwn, bool isUsing, Cfg::RarityType rarity, int level,
                                 int num)
{
    if (comps.mImgRarity != nullptr)
    {
        Game::SpriteLoadHelper::LoadRarityBg(*comps.mImgRarity, rarity);
    }
    // The shade is switched by scale, the lock by its active flag, which SetUsingTgl depends on
    // later.
    SetScale(comps.mTransmask, isOwn ? 0.0f : 1.0f);
    SetShown(comps.mTranslock, !isOwn);
    SetLevelData(comps, isOwn, level, num);
    SetUsingTips(comps, isUsing);
}

void PropEquipCompsExt::SetLevelData(PropComps& comps, bool isOwn, int level, int num)
{
    SetLabel(comps.mTmplv, isOwn ? Format::Composite("{0}.{1}", Game::L10nHelper::GetLanguage(10001), level)
                                 : std::string());
    // Level 100 counts as the top: no cost is looked up, text 10002 replaces the count, the shard
    // bar is full and the arrow is off.
    if (level >= 100)
    {
        SetLabel(comps.mTmplvProgress, Game::L10nHelper::GetLanguage(10002));
        SetSize(comps.mRectbar1, barFullSize);
        SetSize(comps.mRectbarUpgradle, barDefSize);
        SetShown(comps.mTransarrow, false);
        return;
    }
    // The price is that of the level to be reached: an item at level 9 uses the band that holds
    // 10.
    const Cfg::Pet::CfgShardsUpgrade* row = CostRow(level + 1);
    if (row == nullptr)
    {
        Log::Error("PropEquipCompsExt: TbShardsUpgrade has no rows; the shard bar stays as it was");
        return;
    }
    SetLabel(comps.mTmplvProgress, Format::Composite("{0}/{1}", num, row->Cost));
    // A band priced at nothing or less counts as affordable rather than dividing by it.
    const double ratio = row->Cost > 0 ? static_cast<double>(num) / row->Cost : 1.0;
    // The two bars are never filled together: once num reaches the cost, the shard bar drops to
    // zero width and the upgrade bar takes over at full width. With a cost of 20, 19 shards still
    // show the partial bar and 20 switch over.
    if (ratio >= 1)
    {
        SetSize(comps.mRectbar1, barDefSize);
        SetSize(comps.mRectbarUpgradle, barFullSize);
        SetShown(comps.mTransarrow, true);
    }
    else
    {
        // With 5 shards of 20 the ratio is 0.25, so the fill is 23 wide out of 92.
        SetSize(comps.mRectbar1, {static_cast<float>(ratio * barFullSize.x), barFullSize.y});
        SetSize(comps.mRectbarUpgradle, barDefSize);
        SetShown(comps.mTransarrow, false);
    }
}

void PropEquipCompsExt::SetUsingTips(PropComps& comps, bool isUsing)
{
    // The white branch matters as much as the grey one: it restores a cell that showed an item in
    // use before.
    const Color tint = isUsing ? Color{0.7f, 0.7f, 0.7f, 0.7f} : Color{1, 1, 1, 1};
    if (comps.mImgRarity != nullptr)
    {
        comps.mImgRarity->SetColor(tint);
    }
    if (comps.mImgicon != nullptr)
    {
        comps.mImgicon->SetColor(tint);
    }
    SetShown(comps.mTranstipUse, isUsing);
}

void PropEquipCompsExt::InitIcon(PropComps& comps, const std::string& resPath)
{
    if (comps.mImgicon != nullptr)
    {
        Game::SpriteLoadHelper::LoadSprite(*comps.mImgicon, resPath, false);
    }
}

void PropEquipCompsExt::SetSelect(PropComps& comps, bool isSelect)
{
    SetScale(comps.mTransselect, isSelect ? 1.0f : 0.0f);
}

// Call this after InitData, since the ownership it goes by is the lock mark's current state. A
// locked item gets neither button, an owned one gets exactly one of them, and a cell without a
// lock mark counts as unlocked.
void PropEquipCompsExt::SetUsingTgl(PropComps& comps, bool isUsing)
{
    const bool locked = comps.mTranslock != nullptr && comps.mTranslock->GetGameObject().ActiveSelf();
    SetShown(comps.mOBtnUp, !isUsing && !locked);
    SetShown(comps.mOBtnDown, isUsing && !locked);
}

// SetLevelData writes the same arrow, so an override made here has to come after it.
void PropEquipCompsExt::SwitchUpgradeArrow(PropComps& comps, bool show)
{
    SetShown(comps.mTransarrow, show);
}

void PropEquipCompsExt::SetRedPoint(PropComps& comps, bool isShow)
{
    if (isShow)
    {
        comps.mRedPointCompsRedPoint.Show(Game::RedDotType::RedDot, false);
    }
    else
    {
        comps.mRedPointCompsRedPoint.Hide();
    }
}

void PropEquipCompsExt::SetUnLockTips(PropComps& comps, bool needUnlock, bool canUnlock, Cfg::LockType lockType)
{
    comps.mRedPointCompsRedPoint.SetUnLockTips(needUnlock, lockType);
    comps.mLockTipsCompsLockTips.SetUnLockTips(needUnlock, canUnlock, lockType);
}

}  // namespace Ostrand::UI
