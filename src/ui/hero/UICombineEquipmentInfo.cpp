/*
 * Shows one piece of equipment in a popup and compares its stats with the item of the same type
 * that is currently equipped. OnOpen reads the type and level from the window's user data, Draw
 * fills the panel from the config row and the stat comparison, and for a weapon DrawEnhance adds
 * the enhancement rows. Opening and closing share one tween on the panel: OnOpen runs it forwards,
 * CloseStep runs it backwards and closes the window when it ends. Since both use the tween's
 * step-complete event, each sets up that event's listeners before it starts the tween.
 */
#include "ui/hero/UICombineEquipmentInfo.h"

#include "config/equipment/CfgEquipment.h"
#include "config/equipment/CfgEquipmentEnhance.h"
#include "config/global/CfgCommon.h"
#include "core/assets/AssetMgr.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/l10n/L10nHelper.h"
#include "core/util/StatsValueFormatter.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/tween/Tween.h"
#include "progression/DataMgrCombine.h"
#include "progression/DataMgrEquipmentEnhance.h"
#include "ui/hero/MergeEquipmentView.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::Equipment::CfgEquipment;
using Game::L10nHelper;
using Game::StatsValueFormatter;
using MergeEquipmentView::SetShown;

namespace
{

// Added to the rarity's number to get the text id of its name: a rarity numbered 3 reads text
// 90003.
constexpr int RarityTextBase = 90000;

}  // namespace

// Puts the type's number into the icon path pattern, so the enum's numeric values have to match
// the icon file names.
std::string UICombineEquipmentInfo::TypeIcon(Cfg::EquipmentType type)
{
    return Format::Composite(Game::AssetMgr::EquipmentTypeIconPath, {static_cast<int>(type)});
}

void UICombineEquipmentInfo::OnCreate()
{
    Arrange();
    // Mask and close button take the same route, so either way the panel plays its closing tween
    // before the window goes.
    Comps.mOBtnMask->OnClick().AddListener([this] { CloseStep(); });
    Comps.mBtnClose->OnClick().AddListener([this] { CloseStep(); });
}

// A layout built from the holder is flat: the mask is the root; the panel tween pops the item
// block in.
void UICombineEquipmentInfo::Arrange()
{
    UICombineEquipmentInfoComps& c = Comps;
    // A layout that is not flat returns here and keeps its own mask colour and tween settings.
    if (!BuiltLayout::IsFlat(*c.mBtnClose, *c.mOBtnMask))
    {
        return;
    }
    if (Image* mask = c.mOBtnMask->GetGameObject().GetComponent<Image>())
    {
        mask->SetColor({0, 0, 0, 0.6f});
    }
    TweenAnimation& anim = *c.mDAnimPanel;
    // With From set, To is the scale the tween starts at, so the panel grows from 0.7 to its
    // normal size, and OutBack carries it slightly past that before it settles. Played backwards
    // by CloseStep, the same settings shrink it again.
    anim.AnimationKind = TweenAnimation::Kind::Scale;
    anim.To = {0.7f, 0.7f, 1};
    anim.From = true;
    anim.Duration = 0.25;
    anim.AnimationEase = Ease::OutBack;
}

void UICombineEquipmentInfo::OnOpen()
{
    const Platform::UserData& data = UserDatas();
    // The second argument of each Get is the fallback: a weapon of level 0 when the caller passed
    // no data.
    Draw(data.Get<Cfg::EquipmentType>(0, Cfg::EquipmentType::Weapon), data.Get<int>(1, 0));
    TweenAnimation& anim = *Comps.mDAnimPanel;
    // CloseStep's backward run can leave the panel shrunken, so a reopened window is put back to
    // full scale before the tween starts.
    anim.GetTransform().SetLocalScale({1, 1, 1});
    // CloseStep leaves a listener that closes the window. Were it still attached, the end of the
    // opening tween would close the window just opened.
    anim.OnStepComplete().RemoveAllListeners();
    anim.Restart();
}

// Without a config row for the type and level, the name, rarity and item icon are left untouched
// and every stat row is hidden, while the level and type icon are still drawn.
void UICombineEquipmentInfo::Draw(Cfg::EquipmentType type, int level)
{
    UICombineEquipmentInfoComps& c = Comps;
    const CfgEquipment* cfg = MergeEquipmentView::Row(type, level, "UICombineEquipmentInfo");
    if (cfg != nullptr)
    {
        Game::SpriteLoadHelper::LoadRarityBg(*c.mImgRarity, cfg->Rarity);
        Game::SpriteLoadHelper::LoadSprite(*c.mImgIcon, cfg->GetIconPath(), false);
        c.mTmpName->SetText(L10nHelper::GetLanguage(cfg->Name));
        c.mTmpRarity->SetText(L10nHelper::GetLanguage(RarityTextBase + static_cast<int>(cfg->Rarity)));
    }
    c.mTmpLevel->SetText(std::to_string(level));
    Game::SpriteLoadHelper::LoadSprite(*c.mImgType, TypeIcon(type), false);

    const Game::DataMgrCombine* combine = MergeEquipmentView::Combine();
    // Level 0 stands for nothing equipped. No row is looked up then, and compared stays null for
    // the stat loop.
    const int used = combine != nullptr ? combine->GetUsingEquipmentLevel(static_cast<int>(type)) : 0;
    const CfgEquipment* compared = used != 0 ? MergeEquipmentView::Row(type, used, "UICombineEquipmentInfo") : nullptr;

    size_t row = 0;
    if (cfg != nullptr)
    {
        for (const auto& entry : cfg->Stats)
        {
            // A zero stat takes no row, because the row index moves on only for a stat that is
            // drawn; the visible rows therefore stay together without gaps. Stats beyond the last
            // row are dropped: with four rows, a fifth non-zero stat is not shown.
            if (entry.Value.IsZero() || row >= c.mCombineEquipmentInfoStatsCompsStatsList.size())
            {
                continue;
            }
            CombineEquipmentInfoStatsComps& r = c.mCombineEquipmentInfoStatsCompsStatsList[row++];
            MergeEquipmentView::SetRowShown(*r.mImgIcon, true);
            const BigInteger& v = entry.Value;
            const BigInteger& o = MergeEquipmentView::StatOf(compared, entry.Type);
            MergeEquipmentView::DrawStatHead(r.mImgIcon, r.mTmpName, entry.Type);
            r.mTmpValue->SetText(StatsValueFormatter::Format(entry.Type, v));
            // The difference is this item minus the equipped one. With 120 against 100 it is 20,
            // green with the up arrow; with 80 against 100 it is -20, red with the down arrow.
            // When both are equal the text and both arrows are hidden, so the red colour chosen
            // for that case is not seen.
            r.mTmpDeltaValue->SetText(StatsValueFormatter::Format(entry.Type, v - o));
            r.mTmpDeltaValue->SetColor(v > o ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
            SetShown(r.mTmpDeltaValue, v != o);
            SetShown(r.mTransDeltaUp, v > o);
            SetShown(r.mTransDeltaDown, v < o);
        }
    }
    // Rows left over are hidden explicitly, since an item drawn earlier may have used more of
    // them.
    for (; row < c.mCombineEquipmentInfoStatsCompsStatsList.size(); ++row)
    {
        MergeEquipmentView::SetRowShown(*c.mCombineEquipmentInfoStatsCompsStatsList[row].mImgIcon, false);
    }

    SetShown(c.mTransEnhance, type == Cfg::EquipmentType::Weapon);
    if (type == Cfg::EquipmentType::Weapon)
    {
        DrawEnhance();
    }
}

// Fills the enhancement rows from the weapon's list of stat types in the common config, reading
// each stat's current level from the player's data and its value from the enhancement table. Draw
// calls it only for weapons.
void UICombineEquipmentInfo::DrawEnhance()
{
    UICombineEquipmentInfoComps& c = Comps;
    const auto* common = Cfg::Global::TbCommon::Instance();
    auto* enhanceTable = Cfg::Equipment::TbEquipmentEnhance::Instance();
    const Game::DataMgrEquipmentEnhance* enhance = MergeEquipmentView::Enhance();
    if (common == nullptr || enhanceTable == nullptr || enhance == nullptr)
    {
        return;
    }
    const auto& types = common->Data().EquipmentEnhanceTypes;
    auto it = types.find(Cfg::EquipmentType::Weapon);
    size_t i = 0;
    // If the config has no entry for weapons, i stays 0 and the loop at the end hides all the
    // enhancement rows.
    if (it != types.end())
    {
        for (Cfg::StatsType stat : it->second)
        {
            if (i >= c.mCombineEquipmentInfoStatsCompsEnhanceStatsList.size())
            {
                break;
            }
            CombineEquipmentInfoStatsComps& r = c.mCombineEquipmentInfoStatsCompsEnhanceStatsList[i++];
            MergeEquipmentView::SetRowShown(*r.mImgIcon, true);
            MergeEquipmentView::DrawStatHead(r.mImgIcon, r.mTmpName, stat);
            const int statLevel = enhance->GetEquipmentEnhanceStatsLevel(stat);
            // The table is keyed by stat and level together. A pair it does not hold is logged and
            // the loop goes on with the next stat.
            if (const auto* row = enhanceTable->GetOrDefault(stat, statLevel))
            {
                r.mTmpValue->SetText(StatsValueFormatter::Format(row->StatsType, BigInteger(row->Value)));
            }
            else
            {
                Log::Error(Format::Composite("UICombineEquipmentInfo: TbEquipmentEnhance has no ({0}, {1})",
                                             Cfg::EnumToString(stat), statLevel));
            }
            // These rows show current values with nothing to compare against, so the difference
            // text is switched off.
            SetShown(r.mTmpDeltaValue, false);
        }
    }
    for (; i < c.mCombineEquipmentInfoStatsCompsEnhanceStatsList.size(); ++i)
    {
        MergeEquipmentView::SetRowShown(*c.mCombineEquipmentInfoStatsCompsEnhanceStatsList[i].mImgIcon, false);
    }
}

void UICombineEquipmentInfo::CloseStep()
{
    TweenAnimation& anim = *Comps.mDAnimPanel;
    anim.GetTransform().SetLocalScale({1, 1, 1});
    // The listener is in place before PlayBackwards, so an end reported straight away is not lost.
    anim.OnStepComplete().SetListener([] { UniWindowHelper::CloseWindow<UICombineEquipmentInfo>(); });
    anim.PlayBackwards();
    // A panel with nothing to animate never reports an end: close at once.
    if (!anim.GetTween())
    {
        // The window is closed directly below, so the listener is taken off first to keep it from
        // asking for a second close later.
        anim.OnStepComplete().RemoveAllListeners();
        UniWindowHelper::CloseWindow<UICombineEquipmentInfo>();
    }
}

}  // namespace Ostrand::UI
