/*
 * Lists items whose level rose, with icon, rarity, old level and new level, in a fixed set of
 * cells. OnOpen hides the cells and plays the opening animation; only its completion callback
 * reads the user data and starts the ListItems routine. That routine fills one cell per frame and
 * starts its growth, then shows the close button. The routine handle is what lets a close or a new
 * open stop a listing halfway.
 */
#include "ui/hero/UIPropUpGradle.h"

#include "config/battle/CfgSkill.h"
#include "config/gear/CfgArmor.h"
#include "config/gear/CfgWeapon.h"
#include "config/pet/CfgPet.h"
#include "core/assets/SpriteLoadHelper.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Task.h"
#include "platform/Transform.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::PropsType;

namespace
{

// A null IconPath means the item was not found, and Rarity then says nothing. The path points into
// the table's row and is not a copy.
struct ItemLook
{
    const std::string* IconPath = nullptr;
    Cfg::RarityType Rarity{};
};

// Works for a table whose rows have IconPath and Rarity. A missing table and an unknown id both
// give the empty look.
template <class Table>
ItemLook LookIn(int id)
{
    auto* table = Table::Instance();
    const auto* row = table != nullptr ? table->GetOrDefault(id) : nullptr;
    return row != nullptr ? ItemLook{&row->IconPath, row->Rarity} : ItemLook{};
}

ItemLook Look(PropsType type, int id)
{
    switch (type)
    {
    case PropsType::Weapon:
        return LookIn<Cfg::Gear::TbWeapon>(id);
    case PropsType::Armor:
        return LookIn<Cfg::Gear::TbArmor>(id);
    case PropsType::Skill:
        return LookIn<Cfg::Battle::TbSkill>(id);
    case PropsType::Pet:
        return LookIn<Cfg::Pet::TbPet>(id);
    default:
        return {};
    }
}

// Has to name the same kinds as the cases in Look: one accepted here but absent there would log an
// error for each of its items.
bool IsListedKind(PropsType type)
{
    return type == PropsType::Weapon || type == PropsType::Armor || type == PropsType::Skill || type == PropsType::Pet;
}

}  // namespace

void PropUpGradleCompsExt::InitIcon(PropUpGradleComps& cell, const std::string& path)
{
    Game::SpriteLoadHelper::LoadSprite(*cell.mImgIcon, path, false);
}

void PropUpGradleCompsExt::InitQuaily(PropUpGradleComps& cell, Cfg::RarityType rarity)
{
    Game::SpriteLoadHelper::LoadRarityBg(*cell.mImgRarity, rarity);
}

void UIPropUpGradle::OnCreate()
{
    Comps.mBtnClose->OnClick().AddListener([] { UniWindowHelper::CloseWindow<UIPropUpGradle>(); });
}

// A listing still running is stopped before the cells are hidden, or it could switch some on
// again.
void UIPropUpGradle::OnOpen()
{
    StopListing();
    HideAllItem();
    UniWindowHelper::PlayWindowAnim(true, &Comps.mTransroot->GetTransform(), [this] { OpenAnimComplete(); });
}

void UIPropUpGradle::HideAllItem()
{
    for (PropUpGradleComps& cell : Comps.mPropUpGradleCompsItemList)
    {
        cell.mTransroot->GetGameObject().SetActive(false);
    }
    Comps.mBtnClose->GetGameObject().SetActive(false);
}

void UIPropUpGradle::OpenAnimComplete()
{
    const Platform::UserData& data = UserDatas();
    // User data entry 0 is the kind and entry 1 maps an id to its old and new level. If entry 0 is
    // absent, the default-constructed kind goes through the same check.
    _propsType = data.Get<PropsType>(0, PropsType{});
    if (!IsListedKind(_propsType))
    {
        Log::Error(Format::Composite("UIPropUpGradle: kind {0} is not Weapon, Armor, Skill or Pet; nothing is listed",
                                     {static_cast<int>(_propsType)}));
        return;
    }
    const LevelMap* given = data.GetIf<LevelMap>(1);
    std::vector<std::pair<int, std::pair<int, int>>> entries;
    if (given != nullptr)
    {
        // Copied into a vector so that the routine owns the entries and can pair them with cells
        // by index. Without a map the vector stays empty and the routine goes straight to the
        // close button.
        entries.assign(given->begin(), given->end());
    }
    const size_t cells = Comps.mPropUpGradleCompsItemList.size();
    if (entries.size() > cells)
    {
        Log::Warning(Format::Composite("UIPropUpGradle: {0} items rose; the first {1} by id are listed",
                                       {static_cast<int>(entries.size()), static_cast<int>(cells)}));
        // ListItems indexes the cells without a check, so this cut keeps it in range: 12 entries
        // on 10 cells leave the first 10.
        entries.resize(cells);
    }
    if (Engine* engine = Engine::Current())
    {
        listRoutine = engine->Routines().Start(ListItems(std::move(entries)));
    }
}

Routine UIPropUpGradle::ListItems(std::vector<std::pair<int, std::pair<int, int>>> entries)
{
    GameObject& ribbon = Comps.mTranspiaodai->GetGameObject();
    // Switching off and on makes the ribbon start afresh even if it was already active.
    ribbon.SetActive(false);
    ribbon.SetActive(true);
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const auto& [id, levels] = entries[i];
        PropUpGradleComps& cell = Comps.mPropUpGradleCompsItemList[i];
        Transform& grid = Comps.mGGroupItems->GetTransform();
        // Child i of the grid is taken to be the node of cell i, so the grid's children and the
        // cell list must keep the same order.
        if (i < grid.ChildCount())
        {
            grid.GetChild(i).GetGameObject().SetActive(true);
        }
        // A missing row costs only the icon and rarity: the levels are still written and the cell
        // still grows.
        const ItemLook look = Look(_propsType, id);
        if (look.IconPath != nullptr)
        {
            PropUpGradleCompsExt::InitIcon(cell, *look.IconPath);
            PropUpGradleCompsExt::InitQuaily(cell, look.Rarity);
        }
        else
        {
            Log::Error(Format::Composite("UIPropUpGradle: no {0} of id {1}", {Cfg::EnumToString(_propsType), id}));
        }
        cell.mTmpOrgLevel->SetText(std::to_string(levels.first));
        cell.mTmpNewLevel->SetText(std::to_string(levels.second));
        Transform& root = cell.mTransroot->GetTransform();
        // Cells are reused, and StopListing ends the routine but not the tweens it started. A
        // tween left from an earlier listing would work against the new one.
        TweenEngine::Current().Kill(TweenId(&root));
        root.SetLocalScale({0, 0, 0});
        // The delay adds to the frame waited per cell: cell 3 starts growing three frames and
        // three delay steps after cell 0. Zero scale keeps it out of sight until then.
        Tweens::Scale(root, 1.0f, CellGrowSeconds)
            ->SetEase(Ease::Linear)
            .SetDelay(CellDelayStep * static_cast<double>(i));
        co_await NextFrame();
    }
    // Comes once all cells are set up, which can be before the last of them has finished growing.
    Comps.mBtnClose->GetGameObject().SetActive(true);
    listRoutine = {};
}

// Does nothing when no listing runs, so OnOpen and OnClose can both call it freely. The handle is
// cleared even if there is no engine to ask.
void UIPropUpGradle::StopListing()
{
    if (listRoutine.IsValid())
    {
        if (Engine* engine = Engine::Current())
        {
            engine->Routines().Stop(listRoutine);
        }
        listRoutine = {};
    }
}

void UIPropUpGradle::OnClose()
{
    StopListing();
    // Only the ribbon is switched off here; the cells stay as they are until the next OnOpen hides
    // them.
    Comps.mTranspiaodai->GetGameObject().SetActive(false);
}

}  // namespace Ostrand::UI
