// The unit manager's view services: kept with the views so the logic's own files need no view header.

#include "battle/BattleUnitMgr.h"

#include <cmath>
#include <iterator>

#include "battle/view/UnitView.h"
#include "config/LoadedRows.h"
#include "config/battle/CfgUnitStyle.h"
#include "config/global/CfgCommon.h"
#include "core/assets/AssetMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Transform.h"

namespace Ostrand::Battle
{

namespace
{

using Cfg::Global::Common;

// A random entry of a dialog list; 0 (nobody speaks) for an empty list.
int PickDialog(const std::vector<std::int32_t>& list, Platform::Random& random)
{
    if (list.empty())
    {
        return 0;
    }
    // Relies on Range leaving out its upper bound: three entries give an index of 0, 1 or 2.
    return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}

// Made once: every spawn and death takes and returns a figure.
const std::string& UnitViewPool()
{
    static const std::string path = BattleUnitMgr::UnitViewPath;
    return path;
}

// Keeps lines from being spoken by a unit that has no figure, or whose figure or one of its
// parents is switched off.
bool Shown(const UnitView* view)
{
    return view != nullptr && view->GetGameObject().ActiveInHierarchy();
}

}  // namespace

// The stream is borrowed, so it must outlive its use here. With null, views start their run at 0
// and the dialog methods do nothing.
void BattleUnitMgr::SetViewContext(Platform::Random* presentationRandom)
{
    m_ViewRandom = presentationRandom;
    // Room for the damage numbers a busy wave has up at once, so hits do not grow the list.
    constexpr std::size_t DamagesShown = 64;
    damages.reserve(DamagesShown);
}

bool BattleUnitMgr::ViewsOn() const
{
    return Game::AssetMgr::Instance() != nullptr;
}

// Takes a figure from the pool and binds it to the unit. Null is a normal result, given without an
// asset manager or a ready template, so users of Unit::View have to test it.
UnitView* BattleUnitMgr::CreateUnitView(Unit& unit, const std::string& path, const std::string& skin)
{
    Game::AssetMgr* assets = Game::AssetMgr::Instance();
    if (assets == nullptr)
    {
        return nullptr;
    }
    // None while the template loads: the unit fights on without a picture.
    Platform::GameObject* go = assets->GetSceneObject(UnitViewPool(), UnitViewPoolMax);
    if (go == nullptr)
    {
        return nullptr;
    }
    auto* view = go->GetComponent<UnitView>();
    if (view == nullptr)
    {
        Platform::Log::Error(std::string(UnitViewPath) + " has no UnitView");
        // The object was already taken from the pool, so it goes back even though it cannot be
        // used.
        assets->ReturnSceneObject(UnitViewPool(), go);
        return nullptr;
    }
    go->GetTransform().SetParent(UnitParent.Get(), false);
    view->Init(unit, path, skin, m_ViewRandom);
    // Switched on only after Init, so the figure is not activated before it is bound to its unit.
    go->SetActive(true);
    // Counts successful bindings, not figures in use: ReleaseUnitView does not lower it.
    ++m_ViewsBound;
    return view;
}

void BattleUnitMgr::AttachView(Unit& unit)
{
    if (unit.CfgUnitStyle != nullptr)
    {
        unit.SetView(CreateUnitView(unit, unit.CfgUnitStyle->ResPath, unit.CfgUnitStyle->Skin));
    }
}

void BattleUnitMgr::ReleaseUnitView(Unit& unit)
{
    UnitView* view = unit.View;
    if (view == nullptr)
    {
        return;
    }
    // The unit lets go first, so nothing reaches the view through it while DeInit runs. The figure
    // goes back to the pool last, once it is unbound and ready for another unit.
    unit.SetView(nullptr);
    view->DeInit();
    if (Game::AssetMgr* assets = Game::AssetMgr::Instance())
    {
        assets->ReturnSceneObject(UnitViewPool(), &view->GetGameObject());
    }
}

void BattleUnitMgr::UpdateViews(float deltaTime)
{
    if (Leader && Leader->View != nullptr)
    {
        Leader->View->OnUpdate(deltaTime);
    }
    for (const auto& pet : Pets)
    {
        if (pet && pet->View != nullptr)
        {
            pet->View->OnUpdate(deltaTime);
        }
    }
    // Unlike Leader and the entries of Pets, entries of CurEnemies are used without a null test,
    // here and in the loops below, so the list must not hold empty ones.
    for (const auto& enemy : CurEnemies)
    {
        if (enemy->View != nullptr)
        {
            enemy->View->OnUpdate(deltaTime);
        }
    }
    UpdateBulletViews(deltaTime);
}

void BattleUnitMgr::SetViewTimeScale(float timeScale)
{
    if (Leader && Leader->View != nullptr)
    {
        Leader->View->SetAnimTimeScale(timeScale);
    }
    for (const auto& pet : Pets)
    {
        if (pet && pet->View != nullptr)
        {
            pet->View->SetAnimTimeScale(timeScale);
        }
    }
    for (const auto& enemy : CurEnemies)
    {
        if (enemy->View != nullptr)
        {
            enemy->View->SetAnimTimeScale(timeScale);
        }
    }
}

// Sets the time scale of pets and enemies to 0 and leaves the leader's figure as it is.
// SetViewTimeScale with a value above 0 sets them moving again.
void BattleUnitMgr::PauseAnim()
{
    for (const auto& pet : Pets)
    {
        if (pet && pet->View != nullptr)
        {
            pet->View->AnimPause();
        }
    }
    for (const auto& enemy : CurEnemies)
    {
        if (enemy->View != nullptr)
        {
            enemy->View->AnimPause();
        }
    }
}

Platform::Vector3 BattleUnitMgr::UnitWorldPoint(const Unit& unit) const
{
    if (unit.View != nullptr)
    {
        return unit.View->GetTransform().Position();
    }
    // Without a figure the point is worked out from the logic position, whose axes use different
    // units: SPosX 25000 and PosY 150 give (2.5, 1.5). The parent layer then takes it to world
    // space; with no layer the local point is returned unchanged.
    const Platform::Vector3 local{static_cast<float>(unit.SPosX) / 10000.0f, static_cast<float>(unit.PosY) / 100.0f,
                                  0.0f};
    const Platform::Transform* layer = UnitParent.Get();
    return layer != nullptr ? layer->TransformPoint(local) : local;
}

void BattleUnitMgr::PlayLeaderDialog()
{
    const Cfg::Global::CfgCommon* common = Common();
    if (!ViewsOn() || m_ViewRandom == nullptr || common == nullptr)
    {
        return;
    }
    const int dialog = PickDialog(common->LeaderDialogs, *m_ViewRandom);
    if (dialog != 0 && Leader && Shown(Leader->View))
    {
        Leader->View->PlayDialog(dialog);
    }
}

void BattleUnitMgr::PlayPetDialog()
{
    const Cfg::Global::CfgCommon* common = Common();
    if (!ViewsOn() || m_ViewRandom == nullptr || common == nullptr)
    {
        return;
    }
    const int dialog = PickDialog(common->PetDialogs, *m_ViewRandom);
    // n is a position counted from 1, and 0 means that no pet speaks this time.
    const int n = m_ViewRandom->Range(0, static_cast<int>(Pets.size()));
    if (dialog == 0 || n == 0)
    {
        return;
    }
    int counted = 0;
    for (const auto& pet : Pets)
    {
        // Empty entries are not counted: with A, an empty one and B, n = 2 picks B. If n is above
        // the number of pets present, the loop ends in silence.
        if (pet && ++counted == n)
        {
            if (Shown(pet->View))
            {
                pet->View->PlayDialog(dialog);
            }
            return;
        }
    }
}

void BattleUnitMgr::PlayEnemyDialog()
{
    const Cfg::Global::CfgCommon* common = Common();
    if (!ViewsOn() || m_ViewRandom == nullptr || common == nullptr)
    {
        return;
    }
    // Drawn before the test for enemies, so the random stream moves on even when there is nobody
    // to speak.
    const int dialog = PickDialog(common->OtherSideDialogs, *m_ViewRandom);
    if (CurEnemies.empty())
    {
        return;
    }
    const int n = m_ViewRandom->Range(0, static_cast<int>(CurEnemies.size()));
    if (dialog == 0 || n == 0)
    {
        return;
    }
    auto it = CurEnemies.begin();
    // n counts from 1, so n = 1 stays on the first enemy. The return on 0 above keeps the step
    // from going negative.
    std::advance(it, n - 1);
    if (Shown((*it)->View))
    {
        (*it)->View->PlayDialog(dialog);
    }
}

}  // namespace Ostrand::Battle

namespace Ostrand::Battle
{

void BattleUnitMgr::ShowViewProps(Unit& unit, int propsId)
{
    if (unit.View != nullptr)
    {
        unit.View->ShowDialogProps(propsId);
    }
}

void Unit::RefreshViewEquipment(Cfg::EquipmentType type, int level)
{
    if (View != nullptr)
    {
        View->RefreshEquipments(type, level);
    }
}

// Switches the whole figure object on or off without unbinding it. While it is off, Shown is false
// and the unit is passed over for dialogs.
void Unit::ShowViewFigure(bool shown)
{
    if (View != nullptr)
    {
        View->GetGameObject().SetActive(shown);
    }
}

// A factor of 0 or less (a row without it) would lose the figure for good: left alone.
void Unit::MultiplyViewScale(float factor)
{
    if (View != nullptr && factor > 0.0f && std::isfinite(factor))
    {
        View->SetExtraScale(factor * View->ExtraScale());
    }
}

void Unit::DivideViewScale(float factor)
{
    if (View != nullptr && factor > 0.0f && std::isfinite(factor))
    {
        View->SetExtraScale(View->ExtraScale() / factor);
    }
}

}  // namespace Ostrand::Battle
