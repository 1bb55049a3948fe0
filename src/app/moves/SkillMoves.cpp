/*
 * Chooses moves that equip and level skills, weapons and armor, judging from the player's current
 * data instead of a fixed script. SkillWork and GearWork tell whether anything is left to do:
 * FindOpenHero asks them through PageWork before leaving the main screen, and FindHubPage uses
 * them to pick the page to open. On a page, the finders offer a cell or button to tap, or a press
 * that closes the window. Little is remembered between looks: the time of the last hero visit,
 * PageWork's last answer and the skill details already opened. Two functions at the end sum up the
 * progress as text.
 */
#include "SkillMoves.h"

#include <algorithm>
#include <set>

#include "../MoveHelpers.h"
#include "config/battle/CfgSkill.h"
#include "config/enums/PropsType.h"
#include "core/record/AccountData.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "game/DataMgr.h"
#include "platform/Time.h"
#include "progression/ShardLevels.h"
#include "ui/growth/UICharacteristic.h"
#include "ui/growth/UIMastery.h"
#include "ui/growth/UIRelic.h"
#include "ui/growth/UISkillInfo.h"
#include "ui/growth/UISkills.h"
#include "ui/hero/UIEquipment.h"
#include "ui/hero/UISlime.h"
#include "ui/hero/UISlimeTab.h"
#include "ui/shell/UIMainTab.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/UIShop.h"

namespace Ostrand::App::Skills
{

using namespace Platform;
using Cfg::Battle::CfgSkill;

namespace
{

Game::DataMgr* Data()
{
    Game::DataMgr* data = Game::DataMgr::Instance();
    // The manager is handed out only once it holds a record, so callers may use data->Data() after
    // a single null check. SkillData and EquipData can still be empty and are tested separately.
    return data != nullptr && data->Data() != nullptr ? data : nullptr;
}

bool FeatureOpen(Cfg::SystemUnLockType type)
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    // Without the unlock manager a feature counts as locked.
    return unlocks != nullptr && !unlocks->CheckSystemIsLocked(type);
}

// The valid skills in table order, listed anew on each look into one kept list (rows may be
// reloaded; the list allocates nothing once warm).
const std::vector<const CfgSkill*>& ValidSkills()
{
    // Callers get a reference to this one list, and the next call clears and refills it, so it
    // must not be held across calls. A position in it also serves as the index of the skill's grid
    // cell, so filtering or sorting it differently would make the moves tap the wrong cell.
    static std::vector<const CfgSkill*> list;
    list.clear();
    if (auto* table = Cfg::Battle::TbSkill::Instance())
    {
        for (const CfgSkill* row : table->DataList())
        {
            if (row->Valid)
            {
                list.push_back(row);
            }
        }
    }
    return list;
}

// The grid cell of the first owned valid skill not in use, while an open slot is empty.
const UI::PropComps* SkillToEquip(UI::UISkills& page)
{
    Game::DataMgr* data = Data();
    if (data == nullptr || !data->Data()->SkillData)
    {
        return nullptr;
    }
    const Game::SkillData& skills = *data->Data()->SkillData;
    // Slots opened by ads count on top of the regularly unlocked ones.
    const int open = skills.UnlockedSkillSiteCount + data->GetSkillSiteAdUnlockedInfo().Unlocked;
    bool emptySlot = false;
    // Bounded by both counts: with 5 open slots but 3 listed ids, three are looked at. An id of 0
    // marks an empty slot.
    for (int i = 0; i < open && static_cast<size_t>(i) < skills.UsingSkillIds.size(); ++i)
    {
        emptySlot = emptySlot || skills.UsingSkillIds[static_cast<size_t>(i)] == 0;
    }
    if (!emptySlot)
    {
        return nullptr;
    }
    const auto& valid = ValidSkills();
    // The same k reads the skill and its cell, so the loop ends at the shorter of the two lists.
    for (size_t k = 0; k < valid.size() && k < page.Comps.mPropCompsskillList.size(); ++k)
    {
        if (data->CheckSkillIsOwned(valid[k]->Id) && !data->CheckSkillIsUsing(valid[k]->Id))
        {
            return &page.Comps.mPropCompsskillList[k];
        }
    }
    return nullptr;
}

bool AnySkillCanLevel()
{
    Game::DataMgr* data = Data();
    if (data == nullptr)
    {
        return false;
    }
    const auto& valid = ValidSkills();
    return std::any_of(valid.begin(), valid.end(), [data](const CfgSkill* row) { return data->CheckSkillCanUpgrade(row->Id); });
}

// Whether the skills page has something left for a person to do.
bool SkillWork()
{
    Game::DataMgr* data = Data();
    if (data == nullptr || !data->Data()->SkillData || !FeatureOpen(Cfg::SystemUnLockType::Skill))
    {
        return false;
    }
    // A possible level-up is work enough, even with every slot filled.
    if (AnySkillCanLevel())
    {
        return true;
    }
    const Game::SkillData& skills = *data->Data()->SkillData;
    const int open = skills.UnlockedSkillSiteCount + data->GetSkillSiteAdUnlockedInfo().Unlocked;
    // The smaller count keeps the end of the range inside the list: 6 open slots with 4 listed ids
    // stop after the fourth.
    const bool emptySlot = std::any_of(skills.UsingSkillIds.begin(),
                                       skills.UsingSkillIds.begin() + std::min<std::ptrdiff_t>(open, std::ssize(skills.UsingSkillIds)),
                                       [](int id) { return id == 0; });
    const auto& valid = ValidSkills();
    // An empty slot alone is no work; an owned skill must be free to fill it. SkillToEquip looks
    // for the same pair, so the page is not kept open for a slot nothing can fill.
    return emptySlot && std::any_of(valid.begin(), valid.end(), [data](const CfgSkill* row)
                                    { return data->CheckSkillIsOwned(row->Id) && !data->CheckSkillIsUsing(row->Id); });
}

// Whether the weapon (armor) collection has a better item to equip or an item to level.
bool GearWork(bool weapon)
{
    Game::DataMgr* data = Data();
    if (data == nullptr || !data->Data()->EquipData ||
        !FeatureOpen(weapon ? Cfg::SystemUnLockType::Weapon : Cfg::SystemUnLockType::Armor))
    {
        return false;
    }
    // Filled by the call below; only the returned bool matters here.
    int better = 0;
    if (weapon ? data->HasHighStatsWeapon(better) : data->HasHighStatsArmor(better))
    {
        return true;
    }
    const auto& levels = weapon ? data->Data()->EquipData->WeaponsLevel : data->Data()->EquipData->ArmorsLevel;
    for (const auto& [id, level] : levels)
    {
        const int cost = Game::ShardLevels::NextCost(level);
        const int shards = weapon ? data->GetWeaponNum(id) : data->GetArmorNum(id);
        // A negative cost rules the item out. At a cost of 10, 9 shards are too few and 10 are
        // enough; at a cost of 0 at least one shard must still be there.
        if (cost >= 0 && shards > 0 && shards >= cost)
        {
            return true;
        }
    }
    return false;
}

// The tab bar is looked at every frame: whether the pages have work is read again at most twice a
// second of game time, as a person glances at the hero tab.
bool PageWork()
{
    constexpr double GlanceSeconds = 0.5;
    static double readAt = -1;
    static bool work = false;
    const double now = Platform::Time::UnscaledTime();
    // A negative readAt means nothing was read yet, and a clock that has gone back also forces a
    // new read. An answer read at 10.0 still serves at 10.4 and is renewed at 10.5.
    if (readAt < 0 || now < readAt || now - readAt >= GlanceSeconds)
    {
        readAt = now;
        work = SkillWork() || GearWork(true) || GearWork(false);
    }
    return work;
}

GameObject* ShownNode(const Component* node)
{
    // Null for a node that is not shown, so a finder can store the result and return whether it is
    // null.
    return Shows(node) ? &node->GetGameObject() : nullptr;
}

UI::UIEquipment* ShownGear(const UIWindow* window)
{
    auto* gear = dynamic_cast<UI::UIEquipment*>(const_cast<UIWindow*>(window));
    // As long as the close button is not shown the collection counts as absent, and the gear moves
    // wait.
    return gear != nullptr && Shows(gear->Comps.mBtnClose) ? gear : nullptr;
}

// Skills whose detail was opened this run: each once.
std::set<int>& DetailsSeen()
{
    // Filled when the tap of FindSkillDetail lands, not when the move is offered.
    static std::set<int> seen;
    return seen;
}

}  // namespace

bool FindOpenHero(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    // The hero tab is looked into at most once a minute of game time: work the hub's pages cannot
    // reach yet (a locked tab, a page still covered) does not pull the player back at once.
    static Revisit visit{60};
    const double now = Platform::Time::UnscaledTime();
    const auto* bar = dynamic_cast<const UI::UIMainTab*>(window);
    // Any of these windows being there means the player is already on a page, so the main screen's
    // opener stays quiet. PageWork stands last because it may walk the skills and gear; the
    // cheaper tests come first.
    if (!visit.Due(now) || bar == nullptr || !UI::UniWindowHelper::HasWindow("Ostrand.UI.UIMain") ||
        UI::UniWindowHelper::HasWindow<UI::UISlimeTab>() || UI::UniWindowHelper::HasWindow<UI::UISkills>() ||
        UI::UniWindowHelper::HasWindow<UI::UIEquipment>() || UI::UniWindowHelper::HasWindow<UI::UIShop>() ||
        !PageWork())
    {
        return false;
    }
    const auto& cells = bar->Comps.mMainTabTogCompsItemList;
    // The size is tested before the index, as the list may not hold the hero tab's cell.
    if (cells.size() <= size_t(UI::UIMainTab::Tab_Slime) || Shows(cells[UI::UIMainTab::Tab_Slime].mTransLock))
    {
        return false;
    }
    target.Node = ShownNode(cells[UI::UIMainTab::Tab_Slime].mBtnTab);
    // The minute counts from the look that offered the tap, as that time is captured by value. A
    // tap that does not land leaves the visit due.
    target.OnTapped = [now] { visit.Landed(now); };
    return target.Node != nullptr;
}

bool FindCoveredSkills(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UISkills* page = UI::UniWindowHelper::GetWindow<UI::UISkills>();
    // A skills page that exists but is hidden while the tab bar is on top. FindHubPage will not
    // open the page as long as such a window exists, so it is closed here, directly through the
    // window helper. An unprepared page is left alone until it is ready.
    if (dynamic_cast<const UI::UIMainTab*>(window) == nullptr || page == nullptr || !page->IsPrepared() ||
        page->Visible())
    {
        return false;
    }
    target.Press = [] { UI::UniWindowHelper::CloseWindow<UI::UISkills>(); };
    return true;
}

bool FindHubPage(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* hub = dynamic_cast<const UI::UISlimeTab*>(window);
    if (hub == nullptr)
    {
        return false;
    }
    // The skills page is the hub's second tab; the weapon and armor collection opens from the
    // panel's slots.
    if (SkillWork())
    {
        if (UI::UniWindowHelper::HasWindow<UI::UISkills>() || Shows(hub->Comps.Lock(1)))
        {
            return false;
        }
        target.Node = ShownNode(hub->Comps.Tab(1));
        return target.Node != nullptr;
    }
    const UI::UISlime* panel = UI::UniWindowHelper::GetWindow<UI::UISlime>();
    if (UI::UniWindowHelper::HasWindow<UI::UIEquipment>())
    {
        return false;
    }
    if (panel == nullptr || !panel->Visible())
    {
        // Another page's own moves play it (the relics, mastery or traits).
        if (UI::UniWindowHelper::HasWindow<UI::UIRelic>() || UI::UniWindowHelper::HasWindow<UI::UIMastery>() ||
            UI::UniWindowHelper::HasWindow<UI::UICharacteristic>())
        {
            return false;
        }
        // A page left by its own button leaves the strip over nothing: the panel's tab brings the
        // panel back.
        target.Node = ShownNode(hub->Comps.Tab(0));
        return target.Node != nullptr;
    }
    // Weapon first; armor gets its turn once the weapons have no work left.
    if (GearWork(true))
    {
        target.Node = ShownNode(panel->Comps.mEquipSoltCompsSoltWeapon.mBtnSolt);
    }
    else if (GearWork(false))
    {
        target.Node = ShownNode(panel->Comps.mEquipSoltCompsSoltArmor.mBtnSolt);
    }
    // With no gear work nothing was written to target.Node, so the answer relies on the caller
    // passing in a target whose Node is null.
    return target.Node != nullptr;
}

bool FindEquipSkill(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    auto* page = dynamic_cast<UI::UISkills*>(const_cast<UIWindow*>(window));
    // While the page has a skill ready to be placed, no further cell is offered.
    const UI::PropComps* cell = page != nullptr && page->ReadyUpSkill() == nullptr ? SkillToEquip(*page) : nullptr;
    target.Node = cell != nullptr ? ShownNode(cell->mOBtnUp) : nullptr;
    return target.Node != nullptr;
}

bool FindSkillDetail(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    auto* page = dynamic_cast<UI::UISkills*>(const_cast<UIWindow*>(window));
    Game::DataMgr* data = Data();
    if (page == nullptr || data == nullptr)
    {
        return false;
    }
    const auto& valid = ValidSkills();
    for (size_t k = 0; k < valid.size() && k < page->Comps.mPropCompsskillList.size(); ++k)
    {
        const int id = valid[k]->Id;
        // The detail is opened for skills that can be levelled, the first unseen one in table
        // order.
        if (!DetailsSeen().contains(id) && data->CheckSkillCanUpgrade(id))
        {
            target.Node = ShownNode(page->Comps.mPropCompsskillList[k].mBtnEquip);
            target.OnTapped = [id] { DetailsSeen().insert(id); };
            // If this skill's cell is not shown the search ends with false; later skills are not
            // tried on this look.
            return target.Node != nullptr;
        }
    }
    return false;
}

bool FindUpgradeAllSkills(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    auto* page = dynamic_cast<UI::UISkills*>(const_cast<UIWindow*>(window));
    target.Node = page != nullptr && AnySkillCanLevel() ? ShownNode(page->Comps.mBtnUpgradeAll) : nullptr;
    return target.Node != nullptr;
}

bool FindLeaveSkills(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    // The test that makes FindHubPage open the page also keeps it open, so opening and leaving
    // cannot alternate while the data stays the same.
    if (dynamic_cast<const UI::UISkills*>(window) == nullptr || SkillWork())
    {
        return false;
    }
    target.Press = [] { UI::UniWindowHelper::CloseWindow<UI::UISkills>(); };
    return true;
}

bool FindEnhanceSkill(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* detail = dynamic_cast<const UI::UISkillInfo*>(window);
    Game::DataMgr* data = Data();
    // Both the data and the window must agree: the skill can be levelled and the button's gray
    // cover is not shown.
    if (detail == nullptr || data == nullptr || detail->Shown() == nullptr ||
        !data->CheckSkillCanUpgrade(detail->Shown()->Id) || Shows(detail->Comps.mTransGrayEnhance))
    {
        return false;
    }
    target.Node = ShownNode(detail->Comps.mBtnEnhance);
    return target.Node != nullptr;
}

bool FindSelectBadgedGear(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    UI::UIEquipment* gear = ShownGear(window);
    // A badge id of 0 means there is nothing to select. With badge 7 and item 3 on view this move
    // taps; once 7 is on view it steps back and FindEquipGear takes over.
    if (gear == nullptr || gear->CurrRedPointEquipId() == 0 || gear->CurrSeeEquipId() == gear->CurrRedPointEquipId())
    {
        return false;
    }
    // The flag picks the weapon or the armor side, after the kind of items the window is showing.
    const UI::PropComps* cell = gear->GetMaxEquipment(gear->GetPropsType() == Cfg::PropsType::Weapon);
    target.Node = cell != nullptr ? ShownNode(cell->mBtnEquip) : nullptr;
    return target.Node != nullptr;
}

bool FindEquipGear(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    UI::UIEquipment* gear = ShownGear(window);
    // Equips only the badged item, and only while it is the one on view, so the use button cannot
    // put on whatever else was last looked at.
    if (gear == nullptr || gear->CurrRedPointEquipId() == 0 || gear->CurrSeeEquipId() != gear->CurrRedPointEquipId() ||
        Shows(gear->Comps.mTransBtnUseGray))
    {
        return false;
    }
    target.Node = ShownNode(gear->Comps.mBtnUse);
    return target.Node != nullptr;
}

bool FindLevelGear(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    UI::UIEquipment* gear = ShownGear(window);
    // The gray cover alone decides here; shards and costs are not worked out again.
    target.Node = gear != nullptr && !Shows(gear->Comps.mTransBtnAddLvGray) ? ShownNode(gear->Comps.mBtnAddLv) : nullptr;
    return target.Node != nullptr;
}

bool FindUpgradeAllGear(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    UI::UIEquipment* gear = ShownGear(window);
    target.Node =
        gear != nullptr && !Shows(gear->Comps.mTransBtnAllAddLvGray) ? ShownNode(gear->Comps.mBtnAllAddLv) : nullptr;
    return target.Node != nullptr;
}

bool FindCloseSkillDetail(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* detail = dynamic_cast<const UI::UISkillInfo*>(window);
    // Offered whenever the detail's close button shows, even with a level-up open, so it has to be
    // tried after FindEnhanceSkill.
    target.Node = detail != nullptr ? ShownNode(detail->Comps.mBtnClose) : nullptr;
    return target.Node != nullptr;
}

bool FindCloseGear(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    UI::UIEquipment* gear = ShownGear(window);
    // Does not ask for remaining work either: tried before the other gear moves, it would shut the
    // collection too early.
    target.Node = gear != nullptr ? ShownNode(gear->Comps.mBtnClose) : nullptr;
    return target.Node != nullptr;
}

std::string SkillsField()
{
    const Game::DataMgr* data = Data();
    if (data == nullptr || !data->Data()->SkillData)
    {
        return "0/0";
    }
    const Game::SkillData& skills = *data->Data()->SkillData;
    // Filled slots, then the sum of all skill levels: slots 3, 0, 5 and levels 2, 4, 1 give "2/7".
    const auto equipped = std::count_if(skills.UsingSkillIds.begin(), skills.UsingSkillIds.end(), [](int id) { return id != 0; });
    long long levels = 0;
    for (const auto& [id, level] : skills.SkillsLevel)
    {
        levels += level;
    }
    return std::to_string(equipped) + "/" + std::to_string(levels);
}

std::string GearField()
{
    const Game::DataMgr* data = Data();
    if (data == nullptr || !data->Data()->EquipData)
    {
        return "0/0";
    }
    const Game::EquipData& equip = *data->Data()->EquipData;
    // An id of 0 means nothing is worn and reads as level 0: a weapon at level 12 without armor
    // gives "12/0".
    const int weapon = equip.UsingWeaponId != 0 ? data->GetWeaponLevel(equip.UsingWeaponId) : 0;
    const int armor = equip.UsingArmorId != 0 ? data->GetArmorLevel(equip.UsingArmorId) : 0;
    return std::to_string(weapon) + "/" + std::to_string(armor);
}

}  // namespace Ostrand::App::Skills
