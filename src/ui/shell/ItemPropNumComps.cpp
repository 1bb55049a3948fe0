/*
 * Fills one prop cell from its config row, touching only the widgets the cell has. The row is
 * looked up first, and a missing one ends the call before anything is drawn; then the icon, count,
 * rarity frame and kind mark are set independently, each skipped when its node is null. Frames and
 * marks are picked by scale and not by activation, so the children's active state is left alone.
 */
#include "ui/shell/ItemPropNumComps.h"

#include "ui/shell/UniWindowHelper.h"

#include <string>

#include "config/global/CfgProps.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/util/BigIntegerFormatter.h"
#include "core/util/TimeHelper.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/StandIn.h"

namespace Ostrand::UI
{

using namespace Platform;

namespace
{

std::string CountText(const BigInteger& num, bool hours)
{
    if (hours)
    {
        return Format::Composite("{0}{1}", num, Game::TimeHelper::GetLanguageHours());
    }
    // 99999 still reads x99999; 100000 is the first amount to take the short form.
    if (num > BigInteger(99999))
    {
        return "x" + Game::BigIntegerFormatter::AAFormat(num);
    }
    return Format::Composite("x{0}", num);
}

// The child at `rarity - 1` at scale 1, the others at 0; a rarity without its frame is logged.
void ShowRarityFrame(RectTransform& frames, int rarity, int propId)
{
    // Rarity 3 shows the child at index 2; rarity 0 matches no index, so every frame is already
    // hidden when the error is logged.
    const size_t count = frames.ChildCount();
    for (size_t i = 0; i < count; ++i)
    {
        const float scale = static_cast<int>(i) == rarity - 1 ? 1.0f : 0.0f;
        frames.GetChild(i).SetLocalScale({scale, scale, scale});
    }
    if (rarity < 1 || static_cast<size_t>(rarity) > count)
    {
        Log::Error(Format::Composite("ItemPropNumComps: prop {0} has rarity {1}, outside the {2} frames",
                                     propId, rarity, count));
    }
}

// Matches by the enum member's name, so a child has to be named exactly like the member; a kind
// without such a child shows no mark.
void ShowKindMark(RectTransform& marks, Cfg::PropsType type)
{
    const std::string name = Cfg::EnumToString(type);
    for (size_t i = 0; i < marks.ChildCount(); ++i)
    {
        Transform& child = marks.GetChild(i);
        child.SetLocalScale(child.GetGameObject().Name() == name ? Vector3{0.3f, 0.3f, 0} : Vector3{0, 0, 0});
    }
}

}  // namespace

void ItemPropNumComps::Init(int id, const BigInteger& num, bool showTips, bool changeNum)
{
    auto* table = Cfg::Global::TbProps::Instance();
    const Cfg::Global::CfgProps* row = table != nullptr ? table->GetOrDefault(id) : nullptr;
    if (row == nullptr)
    {
        Log::Error(Format::Composite("ItemPropNumComps: prop {0} is not in TbProps", id));
        return;
    }
    if (mImgIcon != nullptr)
    {
        Game::SpriteLoadHelper::LoadSprite(*mImgIcon, row->Icon, false);
    }
    if (mTmpNum != nullptr)
    {
        mTmpNum->SetText(CountText(num, changeNum && row->Type == Cfg::PropsType::IdleGold));
    }
    if (mTransquaily != nullptr)
    {
        ShowRarityFrame(*mTransquaily, static_cast<int>(row->Rarity), id);
    }
    if (mTranssmallEquipIcon != nullptr)
    {
        ShowKindMark(*mTranssmallEquipIcon, row->Type);
    }
    if (showTips && mOBtnroot != nullptr)
    {
        // The position is read at the press and not here, so a cell that has moved since still
        // places the tip correctly; a root that is gone gives the zero point.
        ObjectRef<RectTransform> root(mTransroot);
        mOBtnroot->OnClick().SetListener(
            [id, root]
            {
                UniWindowHelper::ShowResTips(id, root ? root.Get()->Position() : Vector3{});
            });
    }
}

}  // namespace Ostrand::UI
