/*
 * Chooses the next button to press on the pet tab, in the pet information and in the decorations
 * window. The pet moves compare the pet record with the pet table to see whether work is left.
 * Tapping the tab open starts a fresh PetVisit, whose flags limit the visit to one opened
 * information window and one level bought there. The head moves all hinge on HeadToWear, which
 * gives the first owned head missing from a set kept for the run; wearing a head adds it to the
 * set, and once none is left the window may close. The visit flags change in OnTapped callbacks,
 * so a target that is found but not tapped leaves them as they were.
 */
#include "app/moves/PetMoves.h"

#include <algorithm>
#include <set>

#include "app/MoveHelpers.h"
#include "config/global/CfgProps.h"
#include "config/pet/CfgPet.h"
#include "core/data/DataMgrCore.h"
#include "liveops/FamilyRef.h"
#include "platform/GameObject.h"
#include "platform/ui/UIWindow.h"
#include "progression/DataMgrPet.h"
#include "progression/DataMgrPlayerDeco.h"
#include "ui/hero/UIPet.h"
#include "ui/hero/UIPetInfo.h"
#include "ui/hero/UIPlayerDeco.h"
#include "ui/hero/UIPropUpGradle.h"
#include "ui/shell/UIMain.h"
#include "ui/shell/UIMainTab.h"
#include "ui/shell/UIMenu.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::App::Pets
{

using Platform::GameObject;
using Platform::UIWindow;

namespace
{

Game::DataMgrPet* PetData()
{
    static Game::FamilyRef<Game::DataMgrPet> ref;
    return ref.WithRecord();
}

// The pointer leads into the core data and is not a copy, so callers use it at once and do not
// store it.
const Game::PetData* PetRecord()
{
    Game::DataMgrPet* pets = PetData();
    if (pets == nullptr)
    {
        return nullptr;
    }
    (void)pets->GetShopPetExp();  // makes the record's pet part when it lacks one
    const auto& part = Game::DataMgrCore::Instance()->Data()->PetData;
    return part ? &*part : nullptr;
}

// The valid pets in table order: grid cell k shows pet k.
const std::vector<const Cfg::Pet::CfgPet*>& ValidPets()
{
    static std::vector<const Cfg::Pet::CfgPet*> valid;
    static const void* builtFor = nullptr;
    auto* table = Cfg::Pet::TbPet::Instance();
    // The list is rebuilt when the table's address changes, which also drops row pointers into the
    // former table. A table refilled in place at the same address would not be noticed. While
    // there is no table the list is empty.
    if (table != builtFor)
    {
        valid.clear();
        builtFor = table;
        if (table != nullptr)
        {
            for (const Cfg::Pet::CfgPet* row : table->DataList())
            {
                if (row->Valid)
                {
                    valid.push_back(row);
                }
            }
        }
    }
    return valid;
}

bool EmptyOpenSlot()
{
    const Game::PetData* record = PetRecord();
    if (record == nullptr)
    {
        return false;
    }
    // Slots opened by ads come on top of the unlocked ones, and slots beyond that sum are ignored.
    // With 2 unlocked and 1 from ads, the ids {5, 0, 7, 0} have an empty open slot at index 1,
    // while {5, 6, 7, 0} have none, because index 3 is still locked.
    const int open = record->UnlockedPetSiteCount + PetData()->GetPetSiteAdLockInfo().Unlocked;
    for (int i = 0; i < open && size_t(i) < record->UsingPetIds.size(); ++i)
    {
        if (record->UsingPetIds[size_t(i)] == 0)
        {
            return true;
        }
    }
    return false;
}

bool Placeable(int petId)
{
    const Game::DataMgrPet* pets = PetData();
    return pets != nullptr && pets->CheckPetIsOwned(petId) && !pets->CheckPetIsUsing(petId);
}

bool AnyPlaceable()
{
    const auto& valid = ValidPets();
    return std::any_of(valid.begin(), valid.end(), [](const Cfg::Pet::CfgPet* p) { return Placeable(p->Id); });
}

// What one visit of the tab has done; a visit starts when the tab is tapped open.
struct PetVisit
{
    bool InfoOpened = false;
    // Cleared again when the information opens, so the limit of one level counts from that
    // opening.
    bool Levelled = false;
};
PetVisit& Visit()
{
    static PetVisit visit;
    return visit;
}

// An empty slot is work only when an owned pet is free to fill it. FindOpenPets and FindClosePets
// use this same test in opposite ways, which keeps the tab from being closed and reopened in a
// loop.
bool PetsHaveWork()
{
    const Game::DataMgrPet* pets = PetData();
    return pets != nullptr && ((EmptyOpenSlot() && AnyPlaceable()) || pets->HasPetCanUpgrade());
}

// The upgrade-all button has to show as well; FindUpgradeAllPets presses it without testing it
// again.
const UI::UIPet* ShownTab(const UIWindow* window)
{
    const auto* tab = dynamic_cast<const UI::UIPet*>(window);
    return tab != nullptr && tab->Visible() && Shows(tab->Comps.mBtnUpgradeAll) ? tab : nullptr;
}

// The button that leaves the pet tab belongs to the tab bar, so it is looked up there and not in
// the pet window. The size check has to come before the list is indexed with Tab_Pet.
UI::UIButtonSuper* PetTabClose()
{
    const UI::UIMainTab* bar = UI::UniWindowHelper::GetWindow<UI::UIMainTab>();
    if (bar == nullptr || bar->Comps.mMainTabTogCompsItemList.size() <= size_t(UI::UIMainTab::Tab_Pet))
    {
        return nullptr;
    }
    UI::UIButtonSuper* close = bar->Comps.mMainTabTogCompsItemList[UI::UIMainTab::Tab_Pet].mBtnClose;
    return Shows(close) ? close : nullptr;
}

// --- decorations ---
// Heads worn or tried this run, the one worn at the first look among them: each owned head is
// worn once.
std::set<int>& HeadsTried()
{
    static std::set<int> tried;
    static bool seeded = false;
    static Game::FamilyRef<Game::DataMgrPlayerDeco> ref;
    // Seeding is retried on each call until the decoration record exists. Marking it done earlier
    // would leave out the head already worn, and that head would then be worn a second time.
    if (!seeded)
    {
        if (const Game::DataMgrPlayerDeco* deco = ref.WithRecord())
        {
            tried.insert(deco->GetUsingHead());
            seeded = true;
        }
    }
    return tried;
}

// An owned head not worn yet this run; 0 for none.
int HeadToWear()
{
    // The search follows the props table order, so repeated calls give the same head as long as
    // the set and the owned heads stay the same. FindPickHead and FindWearHead depend on this to
    // work on one head across several calls.
    static Game::FamilyRef<Game::DataMgrPlayerDeco> ref;
    const Game::DataMgrPlayerDeco* deco = ref.WithRecord();
    auto* props = Cfg::Global::TbProps::Instance();
    if (deco == nullptr || props == nullptr)
    {
        return 0;
    }
    const std::set<int>& tried = HeadsTried();
    for (const Cfg::Global::CfgProps* row : props->DataList())
    {
        if (row->Type == Cfg::PropsType::Head && deco->IsPlayerDecoOwned(row->Id) && !tried.contains(row->Id))
        {
            return row->Id;
        }
    }
    return 0;
}

}  // namespace

bool FindOpenPets(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* bar = dynamic_cast<const UI::UIMainTab*>(window);
    const UI::UIMain* main = UI::UniWindowHelper::GetWindow<UI::UIMain>();
    // The tab bar alone is not enough: the main screen must be visible too, so the tab is not
    // pressed from another screen.
    if (bar == nullptr || main == nullptr || !main->Visible() || !PetsHaveWork())
    {
        return false;
    }
    const auto& cells = bar->Comps.mMainTabTogCompsItemList;
    if (cells.size() <= size_t(UI::UIMainTab::Tab_Pet) || Shows(cells[UI::UIMainTab::Tab_Pet].mTransLock))
    {
        return false;
    }
    UI::UIButtonSuper* tab = cells[UI::UIMainTab::Tab_Pet].mBtnTab;
    target.Node = Shows(tab) ? &tab->GetGameObject() : nullptr;
    // Both flags are reset on the tap, which allows one information window again.
    target.OnTapped = [] { Visit() = PetVisit{}; };
    return target.Node != nullptr;
}

bool FindPlacePet(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIPet* tab = ShownTab(window);
    // A pending ReadyUpPet holds back this finder, FindOpenPetInfo and FindUpgradeAllPets alike.
    // FindClosePets is the one that presses the cancel button for it.
    if (tab == nullptr || tab->ReadyUpPet() != nullptr || !EmptyOpenSlot())
    {
        return false;
    }
    const auto& valid = ValidPets();
    const auto& cells = tab->Comps.mPropCompsPetList;
    // The loop ends with the shorter of the two lists. A placeable pet whose button is hidden is
    // passed over for the next one.
    for (size_t k = 0; k < valid.size() && k < cells.size(); ++k)
    {
        if (Placeable(valid[k]->Id) && Shows(cells[k].mOBtnUp))
        {
            target.Node = &cells[k].mOBtnUp->GetGameObject();
            return true;
        }
    }
    return false;
}

bool FindOpenPetInfo(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIPet* tab = ShownTab(window);
    const Game::DataMgrPet* pets = PetData();
    if (tab == nullptr || pets == nullptr || tab->ReadyUpPet() != nullptr || Visit().InfoOpened)
    {
        return false;
    }
    const auto& valid = ValidPets();
    const auto& cells = tab->Comps.mPropCompsPetList;
    for (size_t k = 0; k < valid.size() && k < cells.size(); ++k)
    {
        if (pets->CheckPetCanUpgrade(valid[k]->Id) && Shows(cells[k].mBtnEquip))
        {
            target.Node = &cells[k].mBtnEquip->GetGameObject();
            // Levelled must be cleared along with opening the information. Left set from before,
            // it would make FindLevelPet refuse and FindClosePetInfo close the window without a
            // level.
            target.OnTapped = []
            {
                Visit().InfoOpened = true;
                Visit().Levelled = false;
            };
            return true;
        }
    }
    return false;
}

// No visit flag limits this move: it is offered again on each call until the gray overlay shows.
bool FindUpgradeAllPets(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIPet* tab = ShownTab(window);
    if (tab == nullptr || tab->ReadyUpPet() != nullptr || Shows(tab->Comps.mTransBtnUpgradeGray))
    {
        return false;
    }
    target.Node = &tab->Comps.mBtnUpgradeAll->GetGameObject();
    return true;
}

bool FindClosePets(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIPet* tab = ShownTab(window);
    if (tab == nullptr || PetsHaveWork())
    {
        return false;
    }
    // A pending pet is cancelled first. The tab is closed by a later call, once ReadyUpPet is
    // null.
    if (tab->ReadyUpPet() != nullptr)
    {
        target.Node = &tab->Comps.mOBtnCancelUp->GetGameObject();
        return Shows(tab->Comps.mOBtnCancelUp);
    }
    UI::UIButtonSuper* close = PetTabClose();
    target.Node = close != nullptr ? &close->GetGameObject() : nullptr;
    return target.Node != nullptr;
}

bool FindLevelPet(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* info = dynamic_cast<const UI::UIPetInfo*>(window);
    if (info == nullptr || info->OnlyShow() || Visit().Levelled || !Shows(info->Comps.mBtnEnhance) ||
        Shows(info->Comps.mTransGrayEnhance))
    {
        return false;
    }
    target.Node = &info->Comps.mBtnEnhance->GetGameObject();
    // One tap ends the levelling for this visit, even if the pet could rise further.
    target.OnTapped = [] { Visit().Levelled = true; };
    return true;
}

bool FindClosePetInfo(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* info = dynamic_cast<const UI::UIPetInfo*>(window);
    if (info == nullptr || !Shows(info->Comps.mBtnClose))
    {
        return false;
    }
    // These are the same tests as in FindLevelPet, turned around, so closing waits exactly while a
    // level can still be bought. Change both together: if only FindLevelPet became stricter,
    // neither move would act and the window would stay open.
    const bool canLevel = Shows(info->Comps.mBtnEnhance) && !Shows(info->Comps.mTransGrayEnhance);
    if (!info->OnlyShow() && !Visit().Levelled && canLevel)
    {
        return false;
    }
    target.Node = &info->Comps.mBtnClose->GetGameObject();
    return true;
}

bool FindOpenMenuForDeco(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    // From the tab bar, as the pet tab is: the main screen's moves give way to the board's.
    const UI::UIMain* main = UI::UniWindowHelper::GetWindow<UI::UIMain>();
    if (dynamic_cast<const UI::UIMainTab*>(window) == nullptr || main == nullptr || !main->Visible() ||
        HeadToWear() == 0 || !Shows(main->Comps.mBtnMenu))
    {
        return false;
    }
    target.Node = &main->Comps.mBtnMenu->GetGameObject();
    return true;
}

bool FindOpenDecorations(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* menu = dynamic_cast<const UI::UIMenu*>(window);
    if (menu == nullptr || HeadToWear() == 0 || !Shows(menu->Comps.mBtnPlayerDeco))
    {
        return false;
    }
    target.Node = &menu->Comps.mBtnPlayerDeco->GetGameObject();
    return true;
}

bool FindPickHead(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    auto* deco = const_cast<UI::UIPlayerDeco*>(dynamic_cast<const UI::UIPlayerDeco*>(window));
    const int head = HeadToWear();
    // Once the wanted head is selected on panel 0 this move steps aside, and FindWearHead takes
    // over.
    if (deco == nullptr || head == 0 || (deco->CurPanelType() == 0 && deco->Selected(0) == head))
    {
        return false;
    }
    // On another panel only the tab is pressed; the head itself is picked by a later call.
    if (deco->CurPanelType() != 0)
    {
        target.Node = Shows(deco->Comps.mBtnTab0) ? &deco->Comps.mBtnTab0->GetGameObject() : nullptr;
        return target.Node != nullptr;
    }
    // Cell i shows the i-th head of the props table.
    auto* props = Cfg::Global::TbProps::Instance();
    std::vector<UI::DecoItemComps*> cells = deco->Cells(0);
    // The index counts head rows only, owned or not. If the table lists head 11, an item of
    // another type and then head 12, head 12 is in cell 1.
    size_t i = 0;
    for (const Cfg::Global::CfgProps* row : props->DataList())
    {
        if (row->Type != Cfg::PropsType::Head)
        {
            continue;
        }
        if (row->Id == head)
        {
            if (i < cells.size() && Shows(cells[i]->mBtnBg))
            {
                target.Node = &cells[i]->mBtnBg->GetGameObject();
                return true;
            }
            // A head past the cells cannot be picked: it counts as tried.
            HeadsTried().insert(head);
            // The next call moves on to another head, or the window closes when none is left.
            // Without the insert the same head would come up again on each call.
            return false;
        }
        ++i;
    }
    return false;
}

bool FindWearHead(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* deco = dynamic_cast<const UI::UIPlayerDeco*>(window);
    const int head = HeadToWear();
    if (deco == nullptr || head == 0 || deco->CurPanelType() != 0 || deco->Selected(0) != head ||
        !Shows(deco->Comps.mBtnUse))
    {
        return false;
    }
    target.Node = &deco->Comps.mBtnUse->GetGameObject();
    // The head counts as tried from the tap, not from a confirmed change, so one that is not put
    // on is not pressed over and over.
    target.OnTapped = [head] { HeadsTried().insert(head); };
    return true;
}

bool FindCloseDecorations(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* deco = dynamic_cast<const UI::UIPlayerDeco*>(window);
    // The window is kept open while HeadToWear still gives a head, so several heads can be worn in
    // one opening.
    if (deco == nullptr || HeadToWear() != 0 || !Shows(deco->Comps.mBtnClose))
    {
        return false;
    }
    target.Node = &deco->Comps.mBtnClose->GetGameObject();
    return true;
}

bool FindCloseUpgradeResult(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* result = dynamic_cast<const UI::UIPropUpGradle*>(window);
    if (result == nullptr || !Shows(result->Comps.mBtnClose))
    {
        return false;
    }
    target.Node = &result->Comps.mBtnClose->GetGameObject();
    return true;
}

std::string PlacedAndLevels()
{
    const Game::PetData* record = PetRecord();
    if (record == nullptr)
    {
        return "0/0";
    }
    // Slot ids {5, 0, 7} and pet levels 3, 2 and 1 give "2/6": empty slots are skipped, while the
    // levels of pets outside the slots are added in. A missing record gives the same "0/0" as an
    // empty one.
    const long placed = std::count_if(record->UsingPetIds.begin(), record->UsingPetIds.end(), [](int id) { return id != 0; });
    long levels = 0;
    for (const auto& [id, level] : record->PetsLevel)
    {
        levels += level;
    }
    return std::to_string(placed) + "/" + std::to_string(levels);
}

}  // namespace Ostrand::App::Pets
