/*
 * Shows a bubble that explains one prop next to a given point, and closes it on a tap or drag on
 * the backdrop. OnCreate arranges a flat layout once; each OnOpen checks the user data, then runs
 * Fill and Place. That order matters: Place rebuilds the layout and reads the bubble's size, which
 * has to reflect the content Fill switched on. The bubble shows either the prop's description or,
 * for a chest that rolls from a drop list, a row of drop cells.
 */
#include "ui/shell/UIBoxResTip.h"

#include <algorithm>
#include <string>

#include "config/global/CfgProps.h"
#include "config/output/CfgActivityChest.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/l10n/L10nHelper.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/EventTriggerListener.h"
#include "platform/ui/LayoutGroup.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/PropEquipCompsExt.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/ShopItemExt.h"

namespace Ostrand::UI
{

using namespace Platform;
using BuiltLayout::Nest;

namespace
{

// Accepts null, so Fill can pass a cell that has no object without checking first.
void SetShown(Component* node, bool shown)
{
    if (node != nullptr)
    {
        node->GetGameObject().SetActive(shown);
    }
}

// The activity chest a prop opens when it rolls from its drop list; null (logged when the row is
// missing) otherwise.
const Cfg::Output::CfgActivityChest* DropListChest(const Cfg::Global::CfgProps& props)
{
    if (props.Type != Cfg::PropsType::ActivityChest)
    {
        return nullptr;
    }
    auto* chests = Cfg::Output::TbActivityChest::Instance();
    // For a chest prop, Index is the key into the chest table. A missing table and a missing row
    // both end in the error below.
    const Cfg::Output::CfgActivityChest* chest = chests ? chests->GetOrDefault(props.Index) : nullptr;
    if (chest == nullptr)
    {
        Log::Error(Format::Composite("UIBoxResTip: chest props {0} names chest {1} that TbActivityChest lacks",
                                     {props.Id, props.Index}));
        return nullptr;
    }
    // Chests with another roll type give null without a log entry, and Fill then falls back to the
    // description.
    return chest->RollType == Cfg::RollType::Drop ? chest : nullptr;
}

}  // namespace

void UIBoxResTip::OnCreate()
{
    Arrange();
    Comps.mOBtnClose->OnClick().AddListener([this] { Close(); });
    // The start of a drag closes the bubble as well, not just a completed click.
    EventTriggerListener::Get(Comps.mOBtnClose->GetGameObject())
        .OnBeginDragged.AddListener([this](PointerEventData&) { Close(); });
}

// A layout built from the holder is flat: the backdrop is the window's root, the bubble gets its
// parts, a size and its pivot at the bottom centre (it stands on the anchor), and the top marker
// lies near the top of the screen.
void UIBoxResTip::Arrange()
{
    BoxTipComps& box = Comps.mBoxTipCompsSubBoxTip;
    if (!BuiltLayout::IsFlat(*box.mTmptitle, *box.mTransroot))
    {
        return;
    }
    RectTransform& bubble = *box.mTransroot;
    bubble.SetAnchorMin({0.5f, 0.5f});
    bubble.SetAnchorMax({0.5f, 0.5f});
    // Place relies on this pivot: the local position it sets is the middle of the bubble's bottom
    // edge, so the top lies one full height above it.
    bubble.SetPivot({0.5f, 0});
    bubble.SetSizeDelta({640, 320});
    Nest(*box.mTransArrow, bubble, {0.5f, 0}, {0.5f, 0});
    box.mTransArrow->SetSizeDelta({40, 30});
    box.mTransArrow->SetAnchoredPosition({0, -15});
    Nest(*box.mTransArrow2, bubble, {0.5f, 1}, {0.5f, 1});
    box.mTransArrow2->SetSizeDelta({40, 30});
    box.mTransArrow2->SetAnchoredPosition({0, 15});
    Nest(*box.mImgicon, bubble, {0.04f, 0.6f}, {0.22f, 0.95f});
    Nest(*box.mTmptitle, bubble, {0.26f, 0.7f}, {0.96f, 0.95f});
    Nest(*box.mTmpContent, bubble, {0.04f, 0.05f}, {0.96f, 0.55f});
    // Takes the same area as the description text, which works because Fill shows one of the two
    // and hides the other.
    Nest(*box.mTranslayout, bubble, {0.04f, 0.05f}, {0.96f, 0.55f});
    // Each cell gets an equal part of the row's width: with 3 cells, cell 1 spans from 1/3 to 2/3.
    const float share = 1.0f / BoxTipComps::DropCells;
    for (int i = 0; i < int(box.mItemBoxPropIconNumCompsPropsList.size()); ++i)
    {
        if (GameObject* cell = box.mItemBoxPropIconNumCompsPropsList[size_t(i)].mGameObject)
        {
            Nest(cell->GetTransform(), *box.mTranslayout, {share * float(i), 0}, {share * float(i + 1), 1});
        }
    }
    Nest(*Comps.mTransTopFlag, *Comps.mOBtnClose, {0.5f, 0.95f}, {0.5f, 0.95f});
}

void UIBoxResTip::OnOpen()
{
    const Platform::UserData& data = UserDatas();
    const Vector2* anchor = data.GetIf<Vector2>(0);
    const Cfg::Global::CfgProps* const* props = data.GetIf<const Cfg::Global::CfgProps*>(1);
    // A props entry that is present but holds null counts as missing, because Fill takes the row
    // by reference.
    if (anchor == nullptr || props == nullptr || *props == nullptr)
    {
        Log::Error("UIBoxResTip: opened without an anchor point and a props row");
        UniWindowHelper::CloseWindow<UIBoxResTip>();
        return;
    }
    float anchorHeight = 0;
    // The height may arrive as float or double; with neither, it stays 0 and a bubble placed below
    // touches the anchor point itself.
    if (const float* height = data.GetIf<float>(2))
    {
        anchorHeight = *height;
    }
    else if (const double* wide = data.GetIf<double>(2))
    {
        anchorHeight = float(*wide);
    }
    Fill(**props);
    Place(*anchor, anchorHeight);
}

void UIBoxResTip::Fill(const Cfg::Global::CfgProps& props)
{
    BoxTipComps& box = Comps.mBoxTipCompsSubBoxTip;
    box.mTmptitle->SetText(Game::L10nHelper::GetLanguage(props.Name));
    Game::SpriteLoadHelper::LoadSprite(*box.mImgicon, props.Icon, false);

    const Cfg::Output::CfgActivityChest* chest = DropListChest(props);
    if (chest == nullptr)
    {
        SetShown(box.mTranslayout, false);
        SetShown(box.mTmpContent, true);
        box.mTmpContent->SetText(Game::L10nHelper::GetLanguage(props.Desc));
        return;
    }
    auto* propsTable = Cfg::Global::TbProps::Instance();
    for (size_t i = 0; i < box.mItemBoxPropIconNumCompsPropsList.size(); ++i)
    {
        ItemBoxPropIconNumComps& cell = box.mItemBoxPropIconNumCompsPropsList[i];
        // Stays null for a cell past the end of the drop list and for a drop without a props row;
        // both hide the cell, but only the second is logged. With two drops, cells 0 and 1 are
        // filled and cell 2 is hidden.
        const Cfg::Global::CfgProps* drop = nullptr;
        if (i < chest->DropList.size())
        {
            const int dropId = chest->DropList[i].DropsId;
            drop = propsTable ? propsTable->GetOrDefault(dropId) : nullptr;
            if (drop == nullptr)
            {
                Log::Error(Format::Composite("UIBoxResTip: chest {0} drops props {1} that TbProps lacks",
                                             {chest->Id, dropId}));
            }
        }
        // Set in both directions on each fill, so a cell shown for an earlier prop does not stay
        // visible for one with fewer drops.
        SetShown(cell.mGameObject ? &cell.mGameObject->GetTransform() : nullptr, drop != nullptr);
        if (drop == nullptr)
        {
            continue;
        }
        PropComps& prop = cell.mPropCompsItemProp;
        PropEquipCompsExt::InitIcon(prop, drop->Icon);
        if (prop.mImgRarity != nullptr)
        {
            Game::SpriteLoadHelper::LoadRarityBg(*prop.mImgRarity, drop->Rarity);
        }
        if (cell.mTmpNum != nullptr)
        {
            cell.mTmpNum->SetText("x" + chest->DropList[i].Num.ToString());
        }
        if (prop.mBtnEquip != nullptr)
        {
            // Set rather than added, since Fill runs on each open and listeners must not pile up
            // on the button. The lambda keeps a pointer to the table row, so the row has to
            // outlive the listener.
            prop.mBtnEquip->OnClick().SetListener([drop] { ShopItemExt::OpenResTips(*drop); });
        }
    }
    SetShown(box.mTranslayout, true);
    SetShown(box.mTmpContent, false);
}

void UIBoxResTip::Place(Vector2 anchor, float anchorHeight)
{
    BoxTipComps& box = Comps.mBoxTipCompsSubBoxTip;
    RectTransform& bubble = *box.mTransroot;
    // The inner row is rebuilt before the bubble around it, so the bubble is measured with its
    // content already laid out. A hidden row is left out.
    if (box.mTranslayout->GetGameObject().ActiveSelf())
    {
        LayoutRebuilder::ForceRebuildLayoutImmediate(*box.mTranslayout);
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(bubble);
    const Vector2 size = bubble.Size();
    const float w = size.x;
    const float h = size.y;
    const float a = anchor.x;
    const float b = anchor.y;
    // The arrow can point at the anchor from anywhere along the bubble's width.
    const float x = std::clamp(a, -w / 2, w / 2);
    // Where the bubble's top would be if it stood on the anchor, plus the margin: height 320,
    // margin 40 and anchor y 100 give 460.
    const float top = h + TopMargin + b;
    Log::Info(Format::Composite("maxTopHeight={0} pos.y={1} sizeDeltaY={2} boxTfy={3}",
                                {top, b, h, bubble.LocalPosition().y}));
    // Without enough room above, the bubble goes under the anchor. With the marker at 800, anchor
    // y 500 and height 320, top is 860, so it flips; an anchor height of 60 then puts its bottom
    // at 500 - 320 - 60 = 120 and its top at 440.
    const bool below = top > Comps.mTransTopFlag->LocalPosition().y;
    SetShown(box.mTransArrow, !below);
    SetShown(box.mTransArrow2, below);
    bubble.SetLocalPosition({x, below ? b - h - anchorHeight : b, 0});
    for (RectTransform* arrow : {box.mTransArrow, box.mTransArrow2})
    {
        Vector3 at = arrow->LocalPosition();
        // Makes up for what the clamp took off, so the arrow still points at the anchor. With
        // width 640 and anchor x 400, the bubble stops at 320 and the arrow moves 80 to the right;
        // an unclamped anchor gives 0.
        at.x = a - x;
        arrow->SetLocalPosition(at);
    }
    // Started last, so the size and position above are read and set before the animation touches
    // the bubble.
    UniWindowHelper::PlayWindowAnim(true, &bubble);
}

void UIBoxResTip::Close()
{
    UniWindowHelper::CloseWindow<UIBoxResTip>();
}

}  // namespace Ostrand::UI
