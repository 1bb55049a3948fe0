/*
 * Draws the character panel from the account record, the progression data and the config tables.
 * OnCreate lays out the nodes and subscribes to growth events, OnOpen redraws everything through
 * Refresh, and the event handlers later redraw just the parts they touch, until OnDestroy drops
 * them. The data comes through Account and Family, whose results are checked for null before use;
 * without them a refresh method returns and leaves the earlier drawing in place. Slot marks,
 * badges and lock states are switched by scale, so the slot nodes must have been arranged before
 * they are drawn.
 */
#include "ui/hero/UISlime.h"

#include "config/EnumTraits.h"
#include "config/battle/CfgLeader.h"
#include "config/battle/CfgStats.h"
#include "config/battle/CfgUnitStyle.h"
#include "config/gear/CfgArmor.h"
#include "config/gear/CfgWeapon.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/events/CombineEvents.h"
#include "core/events/GrowthEvents.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reddot/RedDotMgr.h"
#include "core/record/AccountData.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/StatsValueFormatter.h"
#include "liveops/FamilyRef.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "progression/DataMgrCombine.h"
#include "progression/DataMgrEquip.h"
#include "progression/DataMgrLeader.h"
#include "progression/DataMgrStats.h"
#include "ui/hero/MergeEquipmentView.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::PropsType;
using Cfg::SystemUnLockType;
using Game::L10nHelper;

namespace
{

constexpr int LevelTextId = 10001;
constexpr const char* EquipmentWindow = "Ostrand.UI.UIEquipment";
constexpr const char* LeaderSelectWindow = "Ostrand.UI.UILeaderSelect";

void SetShown(Component* node, bool shown)
{
    if (node != nullptr)
    {
        node->GetGameObject().SetActive(shown);
    }
}

// Scale 0 hides a node while it stays active and keeps its place among its siblings, which the
// lookup of quality marks by child index needs.
void SetScale(Component& node, float scale)
{
    node.GetTransform().SetLocalScale({scale, scale, scale});
}

// With no unlock manager a system counts as open, and TipIfLocked follows the same rule, so the
// drawn state and the click agree.
bool IsLocked(SystemUnLockType type)
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    return unlocks != nullptr && unlocks->CheckSystemIsLocked(type);
}

// Returns true once the tip has been sent, which tells the caller to drop the click. The tip text
// is filled in by the longer form of the lock check.
bool TipIfLocked(SystemUnLockType type)
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    std::string tip;
    int guide = 0;
    if (unlocks != nullptr && unlocks->CheckSystemIsLocked(type, tip, guide))
    {
        Game::ShowCommonTipsEvent::SendEventMessage(tip);
        return true;
    }
    return false;
}

// Gives null when the core manager does not exist, so callers test the result before reading a
// field.
const Game::AccountData* Account()
{
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr ? core->Data() : nullptr;
}

template <class F>
F* Family()
{
    // A static inside a template is separate for each F, so every data manager type gets one
    // reference, built on the first call and reused afterwards.
    static Game::FamilyRef<F> ref;
    return ref.WithRecord();
}

// The slot of one worn item: its table row, else an empty slot and an error for an id it lacks.
template <class Table>
void DrawWorn(EquipSoltComps& slot, int id, PropsType kind, int level, const char* table)
{
    auto* rows = Table::Instance();
    const auto* row = rows != nullptr ? rows->GetOrDefault(id) : nullptr;
    // A missing table and a missing id end the same way: the id is logged and the slot is drawn as
    // empty, so no earlier item's marks stay on view.
    if (row == nullptr)
    {
        Log::Error(Format::Composite("UISlime: {0} has no {1} {2}", table, Cfg::EnumToString(kind), id));
        EquipSoltCompsExt::SetEquipStatue(slot, false);
        slot.mImgequipicon->SetSprite(nullptr);
        return;
    }
    EquipSoltCompsExt::SetEquipStatue(slot, true);
    EquipSoltCompsExt::InitData(slot, kind, row->Rarity, level);
    EquipSoltCompsExt::InitIcon(slot, row->IconPath);
}

}  // namespace

// Does nothing if the slot already has quality marks, so a second call adds no duplicates. The
// marks and badges start at scale 0 and stay unseen until InitData picks one of each.
void EquipSoltCompsExt::Arrange(EquipSoltComps& slot)
{
    if (slot.mTransquaily == nullptr || slot.mTransquaily->ChildCount() > 0)
    {
        return;
    }
    for (Cfg::RarityType rarity : Cfg::EnumValues<Cfg::RarityType>)
    {
        // Skipping None puts the first real rarity at child 0. InitQuaily counts on this order, so
        // no other child may be put in front of the marks.
        if (rarity != Cfg::RarityType::None)
        {
            GameObject& mark = GameObject::CreateUI("Quaily_" + Cfg::EnumToString(rarity), &slot.mTransquaily->GetTransform());
            mark.GetRectTransform()->StretchToParent();
            SetScale(mark.GetTransform(), 0);
        }
    }
    for (PropsType kind : BadgeKinds)
    {
        // The node takes the kind's enum name because InitSmallEquipIcon finds the badge by that
        // name and not by its position.
        GameObject& badge = GameObject::CreateUI(Cfg::EnumToString(kind), &slot.mTranssmallEquipIcon->GetTransform());
        badge.GetRectTransform()->StretchToParent();
        SetScale(badge.GetTransform(), 0);
    }
    // The icon, level text, type icon and lock icon must not catch taps, so that a tap on them can
    // reach the slot's button.
    for (Graphic* part : {static_cast<Graphic*>(slot.mImgequipicon), static_cast<Graphic*>(slot.mTmpLevel),
                          static_cast<Graphic*>(slot.mImgtypeicon), static_cast<Graphic*>(slot.mImglockIcon)})
    {
        part->SetRaycastTarget(false);
    }
}

// Shows exactly one of the two nodes. Both are dereferenced without a check, so they must be
// bound.
void EquipSoltCompsExt::SetStatue(EquipSoltComps& slot, bool locked)
{
    SetScale(*slot.mTranslock, locked ? 1.0f : 0.0f);
    SetScale(*slot.mTransunlock, locked ? 0.0f : 1.0f);
}

// Shows or hides the parts that only a worn item has, but fills in none of them: after true the
// caller still has to run InitData and InitIcon. The level text is not among the hidden nodes, so
// it is emptied instead.
void EquipSoltCompsExt::SetEquipStatue(EquipSoltComps& slot, bool equipped)
{
    SetShown(slot.mTransquaily, equipped);
    SetShown(slot.mTranssmallEquipIcon, equipped);
    SetShown(slot.mTransBgLight, equipped);
    if (!equipped)
    {
        slot.mTmpLevel->SetText("");
    }
}

void EquipSoltCompsExt::InitData(EquipSoltComps& slot, PropsType propsType, Cfg::RarityType rarity, int level)
{
    // Level 12 gives the localized level word, a dot and 12. The leader's label puts a space there
    // instead.
    slot.mTmpLevel->SetText(Format::Composite("{0}.{1}", L10nHelper::GetLanguage(LevelTextId), level));
    InitQuaily(slot, rarity);
    InitSmallEquipIcon(slot, propsType);
}

// Child k stands for the rarity with value k + 1, so rarity 3 shows child 2 and scales the others
// to 0. A value of 0 matches no child and hides them all. This holds only while the rarities after
// None are numbered from 1 without gaps.
void EquipSoltCompsExt::InitQuaily(EquipSoltComps& slot, Cfg::RarityType rarity)
{
    Transform& marks = slot.mTransquaily->GetTransform();
    for (size_t k = 0; k < marks.ChildCount(); ++k)
    {
        SetScale(marks.GetChild(k), static_cast<int>(rarity) == static_cast<int>(k) + 1 ? 1.0f : 0.0f);
    }
}

// Compares node names with the same enum text that Arrange used to name them. A kind outside
// BadgeKinds matches nothing, which leaves all badges hidden.
void EquipSoltCompsExt::InitSmallEquipIcon(EquipSoltComps& slot, PropsType propsType)
{
    Transform& badges = slot.mTranssmallEquipIcon->GetTransform();
    const std::string name = Cfg::EnumToString(propsType);
    for (size_t k = 0; k < badges.ChildCount(); ++k)
    {
        Transform& badge = badges.GetChild(k);
        badge.SetLocalScale(badge.GetGameObject().Name() == name ? Vector3{0.3f, 0.3f, 0} : Vector3{0, 0, 0});
    }
}

void EquipSoltCompsExt::InitIcon(EquipSoltComps& slot, const std::string& spritePath)
{
    Game::SpriteLoadHelper::LoadSprite(*slot.mImgequipicon, spritePath, false);
}

// The slots are arranged first, so that events and clicks meet a finished layout. Both slot
// buttons share one handler, told apart by the flag.
void UISlime::OnCreate()
{
    Arrange();
    UISlimeComps& c = Comps;
    c.mEquipSoltCompsSoltWeapon.mBtnSolt->OnClick().AddListener([this] { OnClickSlot(true); });
    c.mEquipSoltCompsSoltArmor.mBtnSolt->OnClick().AddListener([this] { OnClickSlot(false); });
    c.mBtnChangeSlime->OnClick().AddListener([] { UniWindowHelper::OpenWindowAsync(LeaderSelectWindow); });
    // This button only explains the lock. CheckSystemUnLock shows it over the change button while
    // RoleSkill is locked and hides it again afterwards.
    c.mOBtnChangeSlimeGray->OnClick().AddListener([] { TipIfLocked(SystemUnLockType::RoleSkill); });
    c.mBtnStats->OnClick().AddListener([this] { OnClickStats(); });

    // Starts from an empty group, so running this again would not make one event redraw the panel
    // twice.
    eventGroup.RemoveAll();
    eventGroup.Add<Game::SystemUnLockChange>([this](Game::SystemUnLockChange&) { CheckSystemUnLock(); });
    eventGroup.Add<Game::UsingEquipChangeEvent>(
        [this](Game::UsingEquipChangeEvent&)
        {
            RefreshEquip();
            CheckSystemUnLock();
        });
    eventGroup.Add<Game::EquipUpgradeEvent>(
        [this](Game::EquipUpgradeEvent&)
        {
            RefreshEquip();
            CheckSystemUnLock();
        });
    // Any leader's upgrade redraws the skill block and the stats, but only the leader in use
    // changes the label. With leader 3 in use, a message for leader 5 leaves the label alone and
    // still refreshes the stats.
    eventGroup.Add<Game::LeaderUpgradeEvent>(
        [this](Game::LeaderUpgradeEvent& message)
        {
            if (const Game::AccountData* account = Account())
            {
                // The level label follows the leader in use; the figure needs no reload for a level.
                if (message.LeaderId == account->LeaderId)
                {
                    Comps.mTmpLeaderLevel->SetText(
                        Format::Composite("{0} {1}", L10nHelper::GetLanguage(LevelTextId), message.NewLevel));
                }
                Comps.mLeaderSkillInfoCompsSkillInfo.Refresh(account->LeaderId, false);
            }
            RefreshStatsInfos();
        });
    eventGroup.Add<Game::UsingLeaderChangeEvent>(
        [this](Game::UsingLeaderChangeEvent&)
        {
            // Another leader means another name, quality and figure, so the whole leader block is
            // redrawn here, unlike on a level change.
            RefreshLeaderInfo();
            if (const Game::AccountData* account = Account())
            {
                Comps.mLeaderSkillInfoCompsSkillInfo.Refresh(account->LeaderId, false);
            }
            RefreshStatsInfos();
        });
    // Heard so the badges' changes reach the panel; the badges draw themselves.
    eventGroup.Add<Game::RedPointChangeEvent>([](Game::RedPointChangeEvent&) {});
}

// A panel built from the holder is flat: the slots get their marks and badges, the stat rows go
// into the stats panel, and the grey change button lies over the change button.
void UISlime::Arrange()
{
    UISlimeComps& c = Comps;
    for (EquipSoltComps* slot : {&c.mEquipSoltCompsSoltWeapon, &c.mEquipSoltCompsSoltArmor, &c.mEquipSoltCompsSoltEarring,
                                 &c.mEquipSoltCompsSolt4})
    {
        EquipSoltCompsExt::Arrange(*slot);
    }
    c.mLeaderSkillInfoCompsSkillInfo.Arrange();
    // The slots and the skill block are arranged before this test, as the slots carry their own
    // guard against a second run. Only the steps below depend on the stats panel still being flat.
    if (!BuiltLayout::IsFlat(*c.mTransStatsInfo, *c.mDAnimPanel))
    {
        return;
    }
    // Splits the panel into equal strips from the top down. With 28 rows a strip is about 0.036
    // high: row 0 spans about 0.964 to 1 and row 27 spans 0 to about 0.036.
    const float height = 1.0f / float(UISlimeComps::StatsRows);
    for (size_t i = 0; i < c.mSlimeStatsCompsSlimeStatsList.size(); ++i)
    {
        SlimeStatsComps& row = c.mSlimeStatsCompsSlimeStatsList[i];
        BuiltLayout::Nest(MergeEquipmentView::RowNode(*row.mTmpName).GetTransform(), *c.mTransStatsInfo,
                          {0, 1 - height * float(i + 1)}, {1, 1 - height * float(i)});
    }
    BuiltLayout::Stretch(*c.mOBtnChangeSlimeGray, *c.mBtnChangeSlime);
    // Starts hidden, so the first click on the stats button shows the stats.
    c.mTransStatsInfo->GetGameObject().SetActive(false);
}

void UISlime::OnOpen()
{
    // The hub passes true only for the page it opens along with itself, so the panel animation
    // does not replay when the player switches tabs. A missing value counts as false.
    if (UserDatas().Get<bool>(0, false))
    {
        Comps.mDAnimPanel->Restart();
    }
    AddRed();
    Refresh();
}

// Puts the stats toggle back to its starting state, so a cached panel reopens on the skill block
// and not on the stats. It also takes off the red dots that OnOpen registered.
void UISlime::OnClose()
{
    UISlimeComps& c = Comps;
    SetShown(c.mTransStatsInfo, false);
    SetShown(c.mLeaderSkillInfoCompsSkillInfo.mTransSkillInfo, true);
    SetShown(c.mLeaderSkillInfoCompsSkillInfo.mTransSkillTips, false);
    SubRed();
}

// The handlers capture this window, so they must be gone before it is.
void UISlime::OnDestroy()
{
    eventGroup.RemoveAll();
}

void UISlime::AddRed()
{
    Game::RedDotMgr* redDots = Game::RedDotMgr::Instance();
    if (redDots == nullptr)
    {
        return;
    }
    // SubRed removes these same three nodes, so a node added here needs its counterpart there.
    redDots->AddRedDotNodeView(Game::RedDotMgr::SlimeWeapon, Comps.mEquipSoltCompsSoltWeapon.mRedPointCompsRedPoint.mGameObject);
    redDots->AddRedDotNodeView(Game::RedDotMgr::SlimeArmor, Comps.mEquipSoltCompsSoltArmor.mRedPointCompsRedPoint.mGameObject);
    redDots->AddRedDotNodeView(Game::RedDotMgr::LeaderChange, Comps.mRedPointCompsChangeSlime.mGameObject);
}

void UISlime::SubRed()
{
    Game::RedDotMgr* redDots = Game::RedDotMgr::Instance();
    if (redDots == nullptr)
    {
        return;
    }
    redDots->RemoveRedDotView(Game::RedDotMgr::SlimeWeapon);
    redDots->RemoveRedDotView(Game::RedDotMgr::SlimeArmor);
    redDots->RemoveRedDotView(Game::RedDotMgr::LeaderChange);
}

void UISlime::Refresh()
{
    // Each part reads its data afresh and checks it itself, so one part lacking data does not stop
    // the others.
    CheckSystemUnLock();
    RefreshLeaderInfo();
    RefreshEquip();
    if (const Game::AccountData* account = Account())
    {
        Comps.mLeaderSkillInfoCompsSkillInfo.Refresh(account->LeaderId, false);
    }
    RefreshStatsInfos();
}

// Covers the weapon slot, the armor slot and the change button; the other two slots get no lock
// state here.
void UISlime::CheckSystemUnLock()
{
    EquipSoltCompsExt::SetStatue(Comps.mEquipSoltCompsSoltWeapon, IsLocked(SystemUnLockType::Weapon));
    EquipSoltCompsExt::SetStatue(Comps.mEquipSoltCompsSoltArmor, IsLocked(SystemUnLockType::Armor));
    Comps.mOBtnChangeSlimeGray->GetGameObject().SetActive(IsLocked(SystemUnLockType::RoleSkill));
}

void UISlime::RefreshLeaderInfo()
{
    UISlimeComps& c = Comps;
    const Game::AccountData* account = Account();
    const Game::DataMgrLeader* leaders = Family<Game::DataMgrLeader>();
    if (account == nullptr || leaders == nullptr)
    {
        return;
    }
    const int id = account->LeaderId;
    const int level = leaders->GetLeaderLevel(id);
    auto* table = Cfg::Battle::TbLeader::Instance();
    const Cfg::Battle::CfgLeader* row = table != nullptr ? table->GetOrDefault(id) : nullptr;
    // Missing managers leave the panel untouched, but an id without a row blanks the name, level
    // and quality image, so that they do not describe another leader.
    if (row == nullptr)
    {
        Log::Error(Format::Composite("UISlime: TbLeader has no leader {0}", id));
        c.mTmpLeaderName->SetText("");
        c.mTmpLeaderLevel->SetText("");
        c.mImgLeaderQuality->SetSprite(nullptr);
        return;
    }
    c.mTmpLeaderName->SetText(L10nHelper::GetLanguage(row->Name));
    c.mTmpLeaderLevel->SetText(Format::Composite("{0} {1}", L10nHelper::GetLanguage(LevelTextId), level));
    Game::SpriteLoadHelper::LoadSprite(*c.mImgLeaderQuality, LeaderQualityPath(row->Quality), false);
    auto* styles = Cfg::Battle::TbUnitStyle::Instance();
    if (const Cfg::Battle::CfgUnitStyle* style = styles != nullptr ? styles->GetOrDefault(row->UnitStyleId) : nullptr)
    {
        style->SetSpine(*c.mSpineLeader, false);
    }
    else
    {
        // A missing style costs only the figure; the name, level and quality set above stay.
        Log::Error(Format::Composite("UISlime: TbUnitStyle has no style {0}", row->UnitStyleId));
    }
}

void UISlime::RefreshEquip()
{
    UISlimeComps& c = Comps;
    const Game::AccountData* account = Account();
    const Game::DataMgrEquip* equips = Family<Game::DataMgrEquip>();
    if (account == nullptr || equips == nullptr)
    {
        return;
    }
    // Stands in when the account has no equipment record, so the code below reads one object
    // either way. The reference may bind to it, so it must be declared first and live as long.
    const Game::EquipData empty;
    const Game::EquipData& worn = account->EquipData ? *account->EquipData : empty;
    // Id 0 means nothing is worn. It is tested before DrawWorn, which would log it as an id
    // missing from the table.
    if (worn.UsingWeaponId != 0)
    {
        DrawWorn<Cfg::Gear::TbWeapon>(c.mEquipSoltCompsSoltWeapon, worn.UsingWeaponId, PropsType::Weapon,
                                      equips->GetEquipWeaponLvAndNum(worn.UsingWeaponId).first, "TbWeapon");
    }
    else
    {
        EquipSoltCompsExt::SetEquipStatue(c.mEquipSoltCompsSoltWeapon, false);
    }
    if (worn.UsingArmorId != 0)
    {
        DrawWorn<Cfg::Gear::TbArmor>(c.mEquipSoltCompsSoltArmor, worn.UsingArmorId, PropsType::Armor,
                                     equips->GetEquipArmorLvAndNum(worn.UsingArmorId).first, "TbArmor");
    }
    else
    {
        EquipSoltCompsExt::SetEquipStatue(c.mEquipSoltCompsSoltArmor, false);
    }
}

// Gives the stats rows in table order. A stat that is not shown still uses up its row, so a stat
// keeps the same row whether or not those before it are visible.
void UISlime::RefreshStatsInfos()
{
    const Game::DataMgrStats* stats = Family<Game::DataMgrStats>();
    const Game::DataMgrCombine* combine = Family<Game::DataMgrCombine>();
    auto* table = Cfg::Battle::TbStats::Instance();
    if (stats == nullptr || combine == nullptr || table == nullptr)
    {
        return;
    }
    std::vector<SlimeStatsComps>& rows = Comps.mSlimeStatsCompsSlimeStatsList;
    size_t i = 0;
    for (const Cfg::Battle::CfgStats* stat : table->DataList())
    {
        // Stats beyond the bound rows are not drawn: with 28 rows, a 29th stat ends the loop.
        if (i >= rows.size())
        {
            break;
        }
        SlimeStatsComps& row = rows[i++];
        const BigInteger value = stats->GetFinalStatsValue(stat->StatsType);
        // Growth stats are shown whatever their value, the rest only once they exceed their
        // starting value. With a start of 100, a value of 100 hides the row and 120 shows it.
        const bool shown = stat->Growth || value > combine->GetInitialBaseStatsValue(stat->StatsType);
        MergeEquipmentView::SetRowShown(*row.mTmpName, shown);
        if (shown)
        {
            row.mTmpName->SetText(L10nHelper::GetLanguage(stat->Name));
            row.mTmpvalue->SetText(Game::StatsValueFormatter::Format(stat->StatsType, value));
        }
    }
}

void UISlime::OnClickSlot(bool weapon)
{
    // A locked slot answers with its tip and opens nothing.
    if (TipIfLocked(weapon ? SystemUnLockType::Weapon : SystemUnLockType::Armor))
    {
        return;
    }
    UniWindowHelper::OpenWindowAsync(EquipmentWindow, Platform::UserData{weapon ? PropsType::Weapon : PropsType::Armor});
}

// Reads the panel's own active state instead of keeping a flag, so it stays right after OnClose
// hides the panel. The stats and the skill block take turns, and the skill tips close on either
// click.
void UISlime::OnClickStats()
{
    UISlimeComps& c = Comps;
    LeaderSkillInfoComps& block = c.mLeaderSkillInfoCompsSkillInfo;
    const bool wasHidden = !c.mTransStatsInfo->GetGameObject().ActiveSelf();
    SetShown(c.mTransStatsInfo, wasHidden);
    SetShown(block.mTransSkillInfo, !wasHidden);
    SetShown(block.mTransSkillTips, false);
}

}  // namespace Ostrand::UI
