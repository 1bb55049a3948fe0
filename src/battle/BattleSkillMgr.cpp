/*
 * Makes, casts, steps and releases the skills of a battle. Bind comes first; Init,
 * InitEquipmentSkill and the change messages then fill the slots through SetSkill, which builds a
 * skill by way of CreateSkill and InitSkill. A cast, whether by message, by id or automatic, puts
 * the skill in the running list, and Update steps that list and drops what is no longer started. A
 * slot skill can be in its slot and in the running list at once, so code that replaces, moves or
 * clears skills has to deal with both places.
 */
#include "battle/BattleSkillMgr.h"

#include <algorithm>

#include "battle/BattleData.h"
#include "battle/BattleInput.h"
#include "battle/IBattleHelper.h"
#include "battle/IBattleLoop.h"
#include "battle/SkillArea.h"
#include "battle/SkillBuff.h"
#include "battle/SkillCoin.h"
#include "battle/SkillEmitter.h"
#include "battle/SkillStrike.h"
#include "battle/Unit.h"
#include "config/battle/CfgLeader.h"
#include "config/battle/CfgSkill.h"
#include "config/gear/CfgArmor.h"
#include "config/gear/CfgWeapon.h"
#include "config/global/CfgCommon.h"
#include "core/assets/AssetMgr.h"
#include "core/events/BattleEvents.h"
#include "core/events/CombineEvents.h"
#include "core/events/GrowthEvents.h"
#include "platform/BlockPool.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace Ostrand::Battle
{

using Cfg::StatsType;
using Platform::BigInteger;
using Platform::Log;

namespace
{

// Without the table the answer is no, and InitEquipmentSkill then leaves slots 6 and 7 as they
// are.
bool WeaponSkillEnable()
{
    const auto* table = Cfg::Global::TbCommon::Instance();
    return table != nullptr && table->Data().WeaponSkillEnable;
}

const Cfg::Battle::CfgSkill* SkillRow(int id)
{
    auto* table = Cfg::Battle::TbSkill::Instance();
    const Cfg::Battle::CfgSkill* row = table != nullptr ? table->GetOrDefault(id) : nullptr;
    if (row == nullptr)
    {
        Log::Error(Platform::Format::Composite("TbSkill has no skill {0}", id));
    }
    return row;
}

// The skill of a weapon or armor row; 0 (no skill) for an id without a row.
template <class Table>
int GearSkillId(int gearId)
{
    auto* table = Table::Instance();
    const auto* row = table != nullptr ? table->GetOrDefault(gearId) : nullptr;
    if (row == nullptr)
    {
        Log::Error(Platform::Format::Composite("No gear {0}: its skill slot stays empty", gearId));
        // With 0 SetSkill still empties the slot, so the skill of the gear taken off does not stay
        // behind.
        return 0;
    }
    return row->SkillId;
}

}  // namespace

BattleSkillMgr::~BattleSkillMgr() = default;

namespace
{

// Relics cast a fresh skill each time: its memory comes back from the pool.
template <class S>
BattleSkillMgr::SkillPtr Pooled()
{
    // The object and its reference count come from the pool together.
    return std::allocate_shared<S>(Platform::PoolAllocator<S>());
}

}  // namespace

// A new skill type needs a case here, or InitSkill logs an error and the slot stays empty. Type
// and class names do not always match: SlimyPress makes a SkillBigPress, GoblinTroops a
// SkillTroops.
BattleSkillMgr::SkillPtr BattleSkillMgr::NewSkillOfType(const Cfg::Battle::CfgSkill& cfgSkill)
{
    using Cfg::SkillType;
    switch (cfgSkill.Type)
    {
        case SkillType::Rage:
            return Pooled<SkillRage>();
        case SkillType::Blizzard:
            return Pooled<SkillBlizzard>();
        case SkillType::Explosion:
            return Pooled<SkillLeaderExplosion>();
        case SkillType::Shield:
            return Pooled<SkillShield>();
        case SkillType::BlockCounter:
            return Pooled<SkillBlockCounter>();
        case SkillType::SlimyPress:
            return Pooled<SkillBigPress>();
        case SkillType::EggThrow:
            return Pooled<SkillEggThrow>();
        case SkillType::LightningStrikes:
            return Pooled<SkillLightningStrikes>();
        case SkillType::Reaper:
            return Pooled<SkillReaper>();
        case SkillType::DetonativeSlime:
            return Pooled<SkillDetonativeSlime>();
        case SkillType::Pyrokinesis:
            return Pooled<SkillPyrokinesis>();
        case SkillType::Terrify:
            return Pooled<SkillTerrify>();
        case SkillType::LordofHell:
            return Pooled<SkillLordOfHell>();
        case SkillType::MeteorShower:
            return Pooled<SkillMeteorShower>();
        case SkillType::GoblinTroops:
            return Pooled<SkillTroops>();
        case SkillType::BirdStrike:
            return Pooled<SkillBirdStrike>();
        case SkillType::MeteorSwarm:
            return Pooled<SkillMeteorSwarm>();
        case SkillType::DragonBreath:
            return Pooled<SkillDragonBreath>();
        case SkillType::HellSoldier:
            return Pooled<SkillHellSoldier>();
        case SkillType::Battlesphere:
            return Pooled<SkillBattleSphere>();
        case SkillType::SummonHydra:
            return Pooled<SkillSummonHydra>();
        case SkillType::BatBombardier:
            return Pooled<SkillBombardier>();
        case SkillType::DarkClouds:
            return Pooled<SkillDarkClouds>();
        case SkillType::ThunderstormClouds:
            return Pooled<SkillThunderstormClouds>();
        case SkillType::Weapon:
            return Pooled<SkillWeapon>();
        case SkillType::MagicCoin:
            return Pooled<SkillMagicCoin>();
        case SkillType::SummonEvilSpirit:
            return Pooled<SkillSummonEvilSpirit>();
        default:
            return nullptr;
    }
}

void BattleSkillMgr::Bind(IBattleLoop& loop, IBattleHelper& helper, BattleInput& input)
{
    m_Loop = &loop;
    m_Helper = &helper;
    m_Input = &input;
    // Slot skills and relics' casts running at once; a battle's steps do not grow the list.
    invokeSkills.reserve(32);
    // Binding again must not leave the earlier handlers in place, or each message would be acted
    // on twice.
    m_Listeners.RemoveAll();
    RegisterEvents();
}

// The handlers use m_Loop without a check, so this runs only after Bind has set it.
void BattleSkillMgr::RegisterEvents()
{
    m_Listeners.Add<SkillAutoSwtichEvent>([this](SkillAutoSwtichEvent& e) { autoSkill = e.Open; });
    m_Listeners.Add<SkillInvokeEvent>(
        [this](SkillInvokeEvent& e)
        {
            // In either field -1 means not given. The two are tested apart, so a message with both
            // set casts both skills.
            if (e.Index != -1)
            {
                InvokeSkillByIndex(e.Index);
            }
            if (e.Id != -1)
            {
                InvokeSkillById(e.Id);
            }
        });
    m_Listeners.Add<Game::LeaderUpgradeEvent>(
        [this](Game::LeaderUpgradeEvent&)
        {
            if (BattleData* data = m_Loop->CurrentData())
            {
                // The unlock state and the skill level are read only while the skill is made, so
                // an upgrade shows by making it anew.
                InitLeaderSkill(data->UsingLeaderId);
            }
        });
    m_Listeners.Add<Game::UsingSkillChangeEvent>(
        [this](Game::UsingSkillChangeEvent& e)
        {
            // Only sites 0 to 5 can be changed this way; slots 6 and 7 follow the equipment
            // message below.
            if (e.Index < 0 || e.Index >= NormalSlotCount)
            {
                Log::Error(Platform::Format::Composite("No skill site {0}", e.Index));
                return;
            }
            BattleData* data = m_Loop->CurrentData();
            // The battle data is kept in step with the slot, so a later set-up from it brings the
            // same skill. The slot changes even when there is no data to write to.
            if (data != nullptr && data->UsingSkills != nullptr &&
                static_cast<std::size_t>(e.Index) < data->UsingSkills->size())
            {
                (*data->UsingSkills)[static_cast<std::size_t>(e.Index)] = e.SkillId;
            }
            SetSkill(e.Index, e.SkillId, true);
        });
    m_Listeners.Add<Game::ResetSkillCdEvent>([this](Game::ResetSkillCdEvent& e) { ResetSkillCd(e.Index); });
    m_Listeners.Add<Game::UsingEquipChangeEvent>(
        [this](Game::UsingEquipChangeEvent& e)
        {
            BattleData* data = m_Loop->CurrentData();
            if (e.IsWeapon)
            {
                if (data != nullptr)
                {
                    data->UsingWeaponId = e.Id;
                }
                // The 0 stands for the other piece of gear and leaves its slot alone.
                InitEquipmentSkill(e.Id, 0, true);
            }
            else
            {
                if (data != nullptr)
                {
                    data->UsingShieldId = e.Id;
                }
                InitEquipmentSkill(0, e.Id, true);
            }
        });
}

// Takes at most six ids. Sites beyond the end of a shorter list keep what they hold, and with no
// list only the leader's skill is set.
void BattleSkillMgr::Init(const std::vector<int>* usingSkillIds, int leadeId)
{
    if (usingSkillIds != nullptr)
    {
        const int count = std::min(static_cast<int>(usingSkillIds->size()), NormalSlotCount);
        for (int i = 0; i < count; ++i)
        {
            SetSkill(i, (*usingSkillIds)[static_cast<std::size_t>(i)], false);
        }
    }
    InitLeaderSkill(leadeId);
}

// An id of 0 means no change here, whereas for SetSkill it means an empty slot. That is why both
// ids are tested before the call.
void BattleSkillMgr::InitEquipmentSkill(int usingWeaponId, int usingArmorId, bool newCd)
{
    if (!WeaponSkillEnable())
    {
        return;
    }
    if (usingWeaponId != 0)
    {
        SetSkill(6, GearSkillId<Cfg::Gear::TbWeapon>(usingWeaponId), newCd);
    }
    if (usingArmorId != 0)
    {
        SetSkill(7, GearSkillId<Cfg::Gear::TbArmor>(usingArmorId), newCd);
    }
}

// Lets the old skill go completely before making the new one. Id 0 only empties the slot; an id
// that yields no skill also leaves it empty, and then no BattleSetSkillOver is sent.
void BattleSkillMgr::SetSkill(int slot, int id, bool newCd)
{
    if (slot < 0 || slot >= SlotCount)
    {
        return;
    }
    SkillPtr& entry = UsingSkills[static_cast<std::size_t>(slot)];
    if (entry)
    {
        // The local pointer keeps the old skill alive until its Cfg has been read below, while the
        // slot is already empty, so HoldsSkillId does not count the skill being replaced.
        SkillPtr old = std::move(entry);
        entry.reset();
        old->DeInit();
        RemoveRunning(old.get());
        // The replaced skill's templates are let go (its view went back to its pool in DeInit),
        // unless the same skill comes back or another slot still shows it: both would load them again
        // at once and go without a view meanwhile.
        Game::AssetMgr* assets = Game::AssetMgr::Instance();
        if (assets != nullptr && old->Cfg != nullptr && old->Cfg->Id != id && !HoldsSkillId(old->Cfg->Id))
        {
            assets->ReleaseSkillAssets(old->Cfg->Id);
        }
    }
    if (id == 0)
    {
        return;
    }
    SkillPtr skill = CreateSkill(id, newCd);
    if (!skill)
    {
        return;
    }
    if (newCd)
    {
        // Update steps only what is in the running list, so a skill that begins with its cooldown
        // has to be there from the start. It was made just now and cannot be listed yet.
        invokeSkills.push_back(skill);
    }
    entry = skill;
    // Sent last, so a listener already finds the new skill in its slot.
    BattleSetSkillOver::SendEventMessage(skill.get());
}

// Builds the skills that stay, those of the slots and the leader; casts by id go straight to
// InitSkill. Without a player input the level is 1.
BattleSkillMgr::SkillPtr BattleSkillMgr::CreateSkill(int id, bool newCd)
{
    const Cfg::Battle::CfgSkill* row = SkillRow(id);
    if (row == nullptr)
    {
        return nullptr;
    }
    SkillPtr skill = InitSkill(*row, m_Input != nullptr ? m_Input->GetSkillLevel(id) : 1, newCd);
    if (skill)
    {
        skill->SetView(CreateSkillView(*skill));
        if (!skill->View && m_ViewSource != nullptr)
        {
            // The view comes once its template is cached, unless the skill was let go meanwhile.
            std::weak_ptr<Skill> later = skill;
            std::weak_ptr<char> alive = m_Alive;
            m_ViewSource->WhenCached(*skill,
                                     [this, later, alive]
                                     {
                                         SkillPtr waiting = later.lock();
                                         // alive is tested first because IsHeld reads the manager,
                                         // which may be gone. A skill that got its view from a
                                         // cast in the meantime keeps that one.
                                         if (alive.expired() || !waiting || waiting->View || !IsHeld(*waiting))
                                         {
                                             return;
                                         }
                                         waiting->SetView(CreateSkillView(*waiting));
                                     });
        }
    }
    return skill;
}

BattleSkillMgr::SkillPtr BattleSkillMgr::InitSkill(const Cfg::Battle::CfgSkill& cfgSkill, int level, bool newCd)
{
    // A factory replaces the type table altogether: a row it returns nothing for is not looked up
    // there.
    SkillPtr skill = m_Factory ? SkillPtr(m_Factory(cfgSkill)) : NewSkillOfType(cfgSkill);
    if (!skill)
    {
        // A row the battle cannot act on leaves its slot empty; the battle start goes on.
        Log::Error(Platform::Format::Composite("Error SkillType {0} of skill {1}", static_cast<int>(cfgSkill.Type),
                                               cfgSkill.Id));
        return nullptr;
    }
    skill->Player = m_Input;
    skill->Init(m_Helper, &cfgSkill, level, newCd);
    // Counted only once a skill exists, so a failed row uses up no number; the first skill after
    // ResetCounters gets 1.
    ++index;
    skill->Index = index;
    return skill;
}

std::unique_ptr<SkillView> BattleSkillMgr::CreateSkillView(Skill& skill)
{
    // Views come from the scene's asset pools; a headless battle has none, and skills act without.
    return m_ViewSource != nullptr ? m_ViewSource->CreateSkillView(skill) : nullptr;
}

// Compares objects, not rows: after a slot is refilled with the same id, the earlier skill no
// longer counts as held.
bool BattleSkillMgr::IsHeld(const Skill& skill) const
{
    if (leaderSkill.get() == &skill)
    {
        return true;
    }
    return std::any_of(UsingSkills.begin(), UsingSkills.end(),
                       [&skill](const SkillPtr& slot) { return slot.get() == &skill; });
}

bool BattleSkillMgr::HoldsSkillId(int id) const
{
    auto same = [id](const SkillPtr& skill) { return skill && skill->Cfg != nullptr && skill->Cfg->Id == id; };
    return same(leaderSkill) || std::any_of(UsingSkills.begin(), UsingSkills.end(), same);
}

// The old skill goes first, so a leader without a row, without a skill or with the skill still
// locked ends up with none.
void BattleSkillMgr::InitLeaderSkill(int leaderId)
{
    if (leaderSkill)
    {
        leaderSkill->DeInit();
        leaderSkill.reset();
    }
    auto* table = Cfg::Battle::TbLeader::Instance();
    const Cfg::Battle::CfgLeader* row = table != nullptr ? table->GetOrDefault(leaderId) : nullptr;
    if (row == nullptr || row->Skill == 0 || m_Input == nullptr || !m_Input->IsLeaderSkillUnlocked(leaderId))
    {
        return;
    }
    leaderSkill = CreateSkill(row->Skill, false);
}

// A skill that was set with its cooldown may be listed already; a second entry would step it twice
// per update.
void BattleSkillMgr::AddRunning(const SkillPtr& skill)
{
    if (std::find(invokeSkills.begin(), invokeSkills.end(), skill) == invokeSkills.end())
    {
        invokeSkills.push_back(skill);
    }
}

// Does nothing for a skill that is not listed. The erased entry may be the last reference, so
// callers hold their own pointer across the call.
void BattleSkillMgr::RemoveRunning(const Skill* skill)
{
    auto it = std::find_if(invokeSkills.begin(), invokeSkills.end(),
                           [skill](const SkillPtr& running) { return running.get() == skill; });
    if (it != invokeSkills.end())
    {
        invokeSkills.erase(it);
    }
}

void BattleSkillMgr::InvokeSkillByIndex(int slot)
{
    if (slot < 0 || slot >= SlotCount || !UsingSkills[static_cast<std::size_t>(slot)])
    {
        Log::Warning("未装备的技能");
        return;
    }
    // A copy, so the skill lives to the end of the cast even if its slot is refilled meanwhile.
    SkillPtr skill = UsingSkills[static_cast<std::size_t>(slot)];
    // -1 marks a timer that is not running. Either one running refuses the cast: a skill is ready
    // only when its effect and its cooldown are both over.
    if (skill->DurationTimer != -1.0f || skill->CDTimer != -1.0f)
    {
        Log::Warning("CD未到，无法触发");
        return;
    }
    // Without a leader (dropped after its death) there is no one to cast from.
    if (m_Helper == nullptr || m_Helper->GetLeader() == nullptr)
    {
        return;
    }
    // The view may not have been available when the skill was made, so it is asked for once more
    // before the cast.
    if (!skill->View)
    {
        skill->SetView(CreateSkillView(*skill));
    }
    skill->Invoke();
    AddRunning(skill);
    OnSkillInvoked(slot < NormalSlotCount, *skill);
}

// Follows a cast from slots 0 to 5: a chance to heal the leader, then the message. Weapon and
// armor casts bring neither.
void BattleSkillMgr::OnSkillInvoked(bool isNormalSkill, Skill& skill)
{
    if (!isNormalSkill)
    {
        return;
    }
    // Asked for again, since the cast has run since the caller's check. The message goes out even
    // without a leader.
    Unit* leader = m_Helper->GetLeader();
    if (leader != nullptr)
    {
        // Drawn even when the stat is 0, so the logic stream advances alike for each such cast
        // with a leader. A SkillHPR of 2500 succeeds for draws 0 to 2499, a quarter of them.
        const int r = m_Helper->LogicRandom().Range(0, 10000);
        if (r < leader->GetStats32(StatsType::SkillHPR))
        {
            BigInteger heal = leader->GetStats(StatsType::HP);
            // Five percent of the HP stat, multiplied before dividing to keep the digits: 12345
            // gives 6172500, then 617. Dividing first would give 500.
            heal *= 500;
            heal /= 10000;
            m_Helper->DoUnitDeltaHp(leader, leader, heal, false);
        }
    }
    BattleSkillInvoked::SendEventMessage(&skill);
}

// Makes a new skill per call and looks at no cooldown, so the same id can run several times at
// once. The skill belongs to no slot; Update drops it from the running list when it is no longer
// started.
void BattleSkillMgr::InvokeSkillById(int id)
{
    const Cfg::Battle::CfgSkill* row = SkillRow(id);
    if (row == nullptr || m_Helper == nullptr || m_Helper->GetLeader() == nullptr)
    {
        return;
    }
    SkillPtr skill = InitSkill(*row, m_Input != nullptr ? m_Input->GetSkillLevel(id) : 1, false);
    if (!skill)
    {
        return;
    }
    invokeSkills.push_back(skill);
    skill->SetView(CreateSkillView(*skill));
    skill->Invoke();
}

void BattleSkillMgr::ResetSkillCd(int slot)
{
    if (slot < 0 || slot >= SlotCount || !UsingSkills[static_cast<std::size_t>(slot)])
    {
        Log::Warning("未装备技能");
        return;
    }
    Skill& skill = *UsingSkills[static_cast<std::size_t>(slot)];
    // While the effect is still running there is no cooldown to end, so the call changes nothing.
    if (skill.DurationTimer != -1.0f)
    {
        return;
    }
    skill.CdOver();
}

void BattleSkillMgr::TryAutoInvokeSkill(float deltaTime)
{
    (void)deltaTime;
    // The leader's skill casts itself whatever autoSkill says. It has no slot, so it does not pass
    // through InvokeSkillByIndex and brings neither the heal chance nor the message.
    if (leaderSkill && leaderSkill->CanAutoInvoke())
    {
        SkillPtr skill = leaderSkill;
        if (!skill->View)
        {
            skill->SetView(CreateSkillView(*skill));
        }
        skill->Invoke();
        AddRunning(skill);
    }
    // With autoSkill off the loop starts at slot 6, so the weapon and armor skills go on casting
    // by themselves.
    for (int i = autoSkill ? 0 : NormalSlotCount; i < SlotCount; ++i)
    {
        const SkillPtr& skill = UsingSkills[static_cast<std::size_t>(i)];
        if (skill && skill->CanAutoInvoke())
        {
            InvokeSkillByIndex(i);
        }
    }
}

void BattleSkillMgr::Update(float deltaTime)
{
    // Comes before the stepping, so a skill cast here gets its first step in the same update.
    TryAutoInvokeSkill(deltaTime);
    // Last to first, so what a step appends or removes does not shift what is still to come.
    for (std::size_t i = invokeSkills.size(); i-- > 0;)
    {
        // A step may remove several entries. If the one at 9 leaves a list of 7, then 8 and 7 are
        // skipped and the loop goes on at 6.
        if (i >= invokeSkills.size())
        {
            continue;
        }
        // Holds the skill while it is stepped, as the step itself may take it off the list.
        SkillPtr skill = invokeSkills[i];
        if (skill->IsStarted())
        {
            skill->Update(deltaTime);
        }
        else
        {
            // A slot skill leaves only the running list here; its slot still holds it for the next
            // cast.
            skill->DeInit();
            RemoveRunning(skill.get());
        }
    }
}

void BattleSkillMgr::RebaseRoad(int deltaPosX)
{
    // A skill may sit in a slot and in the running list at once: each moves once.
    std::vector<const Skill*> moved;
    auto move = [&moved, deltaPosX](const SkillPtr& skill)
    {
        // Without this test a running slot skill would move twice, by 8000 for a rebase of 4000.
        if (!skill || std::find(moved.begin(), moved.end(), skill.get()) != moved.end())
        {
            return;
        }
        moved.push_back(skill.get());
        skill->RebaseRoad(deltaPosX);
    };
    for (const SkillPtr& skill : UsingSkills)
    {
        move(skill);
    }
    move(leaderSkill);
    for (const SkillPtr& skill : invokeSkills)
    {
        move(skill);
    }
}

// Clear does not do this, so the numbering otherwise runs on from one battle to the next.
void BattleSkillMgr::ResetCounters()
{
    index = 0;
    SkillMagicCoin::ResetTotalCount();
}

// Gathers the skills first and de-initialises them last, when slots, running list and leader are
// already empty, so nothing a DeInit sets off can disturb the loop. Unlike SetSkill it does not
// release the skills' assets.
void BattleSkillMgr::Clear()
{
    // Each skill is de-initialised once, though a running slot skill is also in the running list.
    std::vector<SkillPtr> all;
    all.reserve(SlotCount + invokeSkills.size() + 1);
    auto add = [&all](const SkillPtr& skill)
    {
        if (skill && std::find(all.begin(), all.end(), skill) == all.end())
        {
            all.push_back(skill);
        }
    };
    for (SkillPtr& slot : UsingSkills)
    {
        add(slot);
        slot.reset();
    }
    for (const SkillPtr& skill : invokeSkills)
    {
        add(skill);
    }
    invokeSkills.clear();
    add(leaderSkill);
    leaderSkill.reset();
    for (const SkillPtr& skill : all)
    {
        skill->DeInit();
    }
}

}  // namespace Ostrand::Battle
