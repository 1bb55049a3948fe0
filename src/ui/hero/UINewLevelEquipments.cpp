/*
 * Drives a popup that compares a newly merged item with the one in use and offers to equip it.
 * OnOpen unpacks the user data into the window's fields, Draw fills the widgets from the config
 * rows for the new and the used level, and the panel tween then plays forward. A click on the use
 * button sends the fly event, with the equip request packed into its callback, and runs the same
 * tween backwards to close. Both runs share one step-complete event, so its listeners are reset
 * before each run.
 */
#include "ui/hero/UINewLevelEquipments.h"

#include "config/equipment/CfgEquipment.h"
#include "config/global/CfgCommon.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/events/CombineEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/util/StatsValueFormatter.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/tween/Tween.h"
#include "progression/DataMgrCombine.h"
#include "ui/hero/MergeEquipmentView.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::Equipment::CfgEquipment;
using Game::L10nHelper;
using Game::SpriteLoadHelper;
using Game::StatsValueFormatter;
using MergeEquipmentView::SetShown;

namespace
{

// The three text ids below serve as bases or fixed ids; the bases have the enum's numeric value
// added, so a type with value 2 reads text 405003. Renumbering the enums would shift the texts.
constexpr int TitleTextBase = 405001;
constexpr int RarityTextBase = 90000;
constexpr int LevelTextId = 10001;
constexpr int OpenSoundPriority = 256;

// Takes only x, y and z from the table and forces alpha to 1. White is the fallback when the
// common table is absent or has no entry for the rarity.
Color RarityColor(Cfg::RarityType rarity)
{
    const auto* common = Cfg::Global::TbCommon::Instance();
    if (common != nullptr)
    {
        const auto& colors = common->Data().RariyColors;
        if (auto it = colors.find(rarity); it != colors.end())
        {
            return {it->second.x, it->second.y, it->second.z, 1};
        }
    }
    return Color::White();
}

// The rarity frame and text, icon, name and level of one item block.
void DrawItem(const CfgEquipment& cfg, Image* rarity, Text* rarityText, Image* icon, Text* name, Text* levelText)
{
    SpriteLoadHelper::LoadRarityBg(*rarity, cfg.Rarity);
    rarityText->SetText(L10nHelper::GetLanguage(RarityTextBase + static_cast<int>(cfg.Rarity)));
    SpriteLoadHelper::LoadSprite(*icon, cfg.GetIconPath(), false);
    name->SetText(L10nHelper::GetLanguage(cfg.Name));
    levelText->SetText(Format::Composite("{0} {1}", {L10nHelper::GetLanguage(LevelTextId), cfg.Level}));
}

}  // namespace

void UINewLevelEquipments::OnCreate()
{
    Arrange();
    // Hooked on creation, not on opening, so opening the window again does not stack a second
    // listener.
    Comps.mBtnUse->OnClick().AddListener([this] { OnBtnUseClicked(); });
}

// A layout built from the holder is flat: the panel tween is the root's own, set to pop in; labels
// let taps through to the use button's neighbours.
void UINewLevelEquipments::Arrange()
{
    UINewLevelEquipmentsComps& c = Comps;
    if (!BuiltLayout::IsFlat(*c.mBtnUse, *c.mDAnimPanel))
    {
        // A layout that is not flat keeps the tween settings it came with.
        return;
    }
    TweenAnimation& anim = *c.mDAnimPanel;
    anim.AnimationKind = TweenAnimation::Kind::Scale;
    anim.To = {0.7f, 0.7f, 1};
    // With From set, 0.7 is the scale the panel starts at, and it grows to its own scale from
    // there.
    anim.From = true;
    anim.Duration = 0.25;
    anim.AnimationEase = Ease::OutBack;
}

void UINewLevelEquipments::OnOpen()
{
    const Platform::UserData& data = UserDatas();
    // The positions 0, 1 and 2 must match the order in which the opener lists the values.
    type = data.Get<Cfg::EquipmentType>(0, Cfg::EquipmentType::Weapon);
    gridIndex = data.Get<int>(1, -1);
    level = data.Get<int>(2, 0);
    Draw();

    TweenAnimation& anim = *Comps.mDAnimPanel;
    // Scale returns to 1 first, so a value left by an earlier closing run does not carry into this
    // one.
    anim.GetTransform().SetLocalScale({1, 1, 1});
    // Drops the closing listener a previous click may have set; left in place, it would close the
    // window as soon as the opening run completes.
    anim.OnStepComplete().RemoveAllListeners();
    anim.Restart();
    Game::SounndPlayEvent::SendEventMessage(Cfg::SoundType::CommonRewardAppear, OpenSoundPriority, false,
                                            std::function<void(bool)>{});
}

void UINewLevelEquipments::Draw()
{
    UINewLevelEquipmentsComps& c = Comps;
    const CfgEquipment* cfg = MergeEquipmentView::Row(type, level, "UINewLevelEquipments");
    const Game::DataMgrCombine* combine = MergeEquipmentView::Combine();
    // A used level of 0 stands for nothing equipped. Then old stays null, the old item block is
    // hidden and StatOf is asked with a null row.
    const int used = combine != nullptr ? combine->GetUsingEquipmentLevel(static_cast<int>(type)) : 0;
    const CfgEquipment* old = used > 0 ? MergeEquipmentView::Row(type, used, "UINewLevelEquipments") : nullptr;

    c.mTmpTitle->SetText(L10nHelper::GetLanguage(TitleTextBase + static_cast<int>(type)));
    if (cfg != nullptr)
    {
        c.mImgLight->SetColor(RarityColor(cfg->Rarity));
        DrawItem(*cfg, c.mImgRarity, c.mTmpRarity, c.mImgIcon, c.mTmpName, c.mTmpLevel);
    }
    SetShown(c.mTransOldEquip, old != nullptr);
    if (old != nullptr)
    {
        DrawItem(*old, c.mImgOldRarity, c.mTmpOldRarity, c.mImgOldIcon, c.mTmpOldName, c.mTmpOldLevel);
    }
    // Strictly lower: with level 4 in use, a level 5 item shows the light and the ribbon, while
    // another level 4 item shows neither.
    const bool better = used < level;
    SetShown(c.mImgLight, better);
    // Shown again after hiding, so the ribbon's effect starts over.
    SetShown(c.mTranspiaodai, false);
    SetShown(c.mTranspiaodai, better);

    size_t row = 0;
    if (cfg != nullptr)
    {
        for (const auto& entry : cfg->Stats)
        {
            // A zero stat is skipped without using up a row, so the rows stay packed. Values 10,
            // 0, 5 fill rows 0 and 1. Stats beyond the last row are dropped.
            if (entry.Value.IsZero() || row >= c.mNewEquipmentInfoStatsCompsStatsList.size())
            {
                continue;
            }
            NewEquipmentInfoStatsComps& r = c.mNewEquipmentInfoStatsCompsStatsList[row++];
            MergeEquipmentView::SetRowShown(*r.mImgIcon, true);
            const BigInteger& v = entry.Value;
            const BigInteger& o = MergeEquipmentView::StatOf(old, entry.Type);
            MergeEquipmentView::DrawStatHead(r.mImgIcon, r.mTmpName, entry.Type);
            r.mTmpOldValue->SetText(StatsValueFormatter::Format(entry.Type, o));
            r.mTmpValue->SetText(StatsValueFormatter::Format(entry.Type, v));
            // With old 100 and new 120 the delta is 20: a plus sign, green and the up mark. With
            // new 80 it is -20: no plus, red and the down mark. When equal, the text and both
            // marks are hidden.
            const BigInteger delta = v - o;
            const std::string deltaText = StatsValueFormatter::Format(entry.Type, delta);
            r.mTmpDeltaValue->SetText(delta.Sign() > 0 ? "+" + deltaText : deltaText);
            r.mTmpDeltaValue->SetColor(v > o ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
            SetShown(r.mTmpDeltaValue, v != o);
            SetShown(r.mTransDeltaUp, v > o);
            SetShown(r.mTransDeltaDown, v < o);
        }
    }
    // Continues from the first unused row, so with no config row it hides the whole list.
    for (; row < c.mNewEquipmentInfoStatsCompsStatsList.size(); ++row)
    {
        MergeEquipmentView::SetRowShown(*c.mNewEquipmentInfoStatsCompsStatsList[row].mImgIcon, false);
    }
}

void UINewLevelEquipments::OnBtnUseClicked()
{
    TweenAnimation& anim = *Comps.mDAnimPanel;
    // Clicks during the opening or closing run are ignored, so a double click cannot send the item
    // flying twice.
    if (anim.IsPlaying())
    {
        return;
    }
    // Copied into locals so the callback holds no pointer to this window, which may be closed
    // before the callback runs.
    const Cfg::EquipmentType flyType = type;
    const int index = gridIndex;
    Game::FloatEquipmentEvent::SendEventMessage(flyType, level, Comps.mImgIcon->GetTransform().Position(),
                                                std::function<void()>([flyType, index]
                                                                      { Game::TryAutoUsingEquipment::SendEventMessage(flyType, index); }));
    anim.GetTransform().SetLocalScale({1, 1, 1});
    // SetListener replaces what was there, so the end of the backward run makes one close request.
    anim.OnStepComplete().SetListener([] { UniWindowHelper::CloseWindow<UINewLevelEquipments>(); });
    anim.PlayBackwards();
    // A panel with nothing to animate never reports an end: close at once.
    if (!anim.GetTween())
    {
        // The listener goes first, so it cannot ask for a second close later.
        anim.OnStepComplete().RemoveAllListeners();
        UniWindowHelper::CloseWindow<UINewLevelEquipments>();
    }
}

}  // namespace Ostrand::UI
