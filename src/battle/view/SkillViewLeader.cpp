/*
 * Drives five skill views that act on or around the leader: a block, a breath, a rage tint, a
 * shield and a weapon strike. The skill's events (init, start, fire, update, over, release) show
 * and hide linked parts, and the views that follow something take its position again on each
 * update. The block and the breath hold the leader through LeaderPause under their own owner key,
 * so each way out of them must reach the matching release. The shield and the weapon build their
 * sprite paths from the gear ids in the current battle data.
 */
#include "battle/view/SkillViewLeader.h"

#include <algorithm>
#include <string>

#include "battle/BattleMgr.h"
#include "battle/SkillBuff.h"
#include "battle/Unit.h"
#include "battle/view/LeaderPause.h"
#include "config/battle/CfgUnitStyle.h"
#include "config/gear/CfgWeapon.h"
#include "core/assets/AssetMgr.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/events/BattleEvents.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace Ostrand::Battle
{

using Platform::Color;
using Platform::Vector3;

namespace
{

constexpr const char* SkillAnimation = "skill";

const BattleData* CurrentData()
{
    // Asks Exists() first, so callers get null instead of touching a manager that isn't there;
    // they then fall back to gear id 0 or skip the gear row.
    return BattleMgr::Exists() ? BattleMgr::Instance()->Data.get() : nullptr;
}

// Ids 3, 13 and 1003 share a picture; a negative id counts like its absolute value.
int PictureIndex(int id)
{
    // The remainder is taken before the sign is dropped, so even the smallest int can be negated
    // without overflow: -13 gives -3, then 3.
    const int n = id % 10;
    return n < 0 ? -n : n;
}

// Puts the single digit from PictureIndex between the two parts: shield id 13 with "_2.png" ends
// in "B3_2.png".
std::string Indexed(const char* before, int id, const char* after)
{
    return before + std::to_string(PictureIndex(id)) + after;
}

void LoadSprite(Platform::SpriteRenderer* renderer, const std::string& path)
{
    if (renderer == nullptr)
    {
        return;
    }
    // A sprite loaded lately (the last battle's view of the same gear) is shown at once, as its load
    // would show it; others load.
    const Game::AssetMgr* assets = Game::AssetMgr::Instance();
    // Without an asset manager the recent sprite is null too, and the call falls through to the
    // loader below.
    if (Platform::SpritePtr recent = assets != nullptr ? assets->RecentSprite(path) : nullptr)
    {
        renderer->SetSprite(std::move(recent));
        renderer->SetEnabled(true);
        renderer->GetTransform().SetLocalScale(Vector3::One());
        return;
    }
    Game::SpriteLoadHelper::LoadSprite(*renderer, path, Vector3{0, 0, 0});
}

}  // namespace

// Block counter.

void SkillViewBlockCounter::OnInit()
{
    Show(Anim ? &Anim->GetGameObject() : nullptr, false);
}

void SkillViewBlockCounter::OnUpdate(float deltaTime)
{
    (void)deltaTime;
    if (Leader() != nullptr)
    {
        SetPos(LeaderPos());
    }
}

// Each fire holds the leader first and lets go in OnComplete, whether the animation ends, is
// missing or can't start.
void SkillViewBlockCounter::OnFire()
{
    if (Unit* leader = Leader())
    {
        LeaderPause::Hold(PauseOwner(), *leader, true);
    }
    // Counted before the animation is checked, so a completion still pending from an earlier fire
    // no longer matches, even if this fire plays nothing.
    const unsigned play = ++m_Play;
    Platform::SkeletonView* anim = Anim.Get();
    if (anim == nullptr)
    {
        OnComplete();
        return;
    }
    anim->GetGameObject().SetActive(true);
    anim->Tracks().ClearTrack(0);
    Platform::TrackEntryHandle entry = anim->Tracks().SetAnimation(0, SkillAnimation, false);
    if (!entry)
    {
        // Nothing to wait for: the block is over as soon as it began.
        OnComplete();
        return;
    }
    // The callback may outlive this play or the view itself, so it carries a reference it can test
    // and the number of its play. If fire 1 is replaced by fire 2, m_Play is 2 and the completion
    // that captured 1 does nothing; otherwise it would free the leader in the middle of the second
    // block.
    Platform::ObjectRef<SkillViewBlockCounter> self(this);
    entry->OnComplete(
        [self, play](Platform::TrackEntry&)
        {
            if (SkillViewBlockCounter* view = self.Get(); view != nullptr && view->m_Play == play)
            {
                view->OnComplete();
            }
        });
}

// The one ending for all cases: it lets the leader go and hides the animation. OnDeInit calls it
// too, perhaps after the block has already ended, so it must stand being run twice.
void SkillViewBlockCounter::OnComplete()
{
    LeaderPause::Release(PauseOwner());
    Show(Anim ? &Anim->GetGameObject() : nullptr, false);
}

void SkillViewBlockCounter::OnDeInit()
{
    // Makes the pending completion stale, so it can't end a block that this pooled view plays in a
    // later use.
    ++m_Play;
    OnComplete();
}

void SkillViewBlockCounter::OnDestroy()
{
    LeaderPause::Release(PauseOwner());
}

void SkillViewBlockCounter::OnCloned(const Platform::CloneMap& map)
{
    // The copy constructor took over the link to the source's part; this swaps it for the matching
    // part of the clone.
    Anim = map.Remap(Anim);
}

// Dragon breath.

void SkillViewDragonBreath::OnInit()
{
    Show(Anim ? &Anim->GetGameObject() : nullptr, false);
    Show(AtkEff.Get(), false);
}

void SkillViewDragonBreath::OnStart()
{
    Show(Anim ? &Anim->GetGameObject() : nullptr, true);
    Show(AtkEff.Get(), true);
    if (Platform::SkeletonView* anim = Anim.Get())
    {
        anim->Tracks().SetAnimation(0, SkillAnimation, false);
    }
    if (Unit* leader = Leader())
    {
        // The false leaves the leader's AI running, where the block counter passes true and stops
        // it as well.
        LeaderPause::Hold(PauseOwner(), *leader, false);
    }
}

void SkillViewDragonBreath::OnUpdate(float deltaTime)
{
    (void)deltaTime;
    // This test runs on each update, so the ending below is repeated for as long as the leader is
    // dead or gone. Anything added to OnEffectFadeOver must allow for that.
    const Unit* leader = Leader();
    if (leader == nullptr || leader->IsDead())
    {
        // A leader that died (or is gone) ends the show at once.
        OnEffectFadeOver();
        return;
    }
    SetPos(LeaderPos());
}

void SkillViewDragonBreath::OnEffectFadeOver()
{
    Show(Anim ? &Anim->GetGameObject() : nullptr, false);
    Show(AtkEff.Get(), false);
    LeaderPause::Release(PauseOwner());
}

void SkillViewDragonBreath::OnDeInit()
{
    // The show may be cut off before its fade ends, and then this is what gives the leader back
    // its picture and shooting.
    LeaderPause::Release(PauseOwner());
}

void SkillViewDragonBreath::OnDestroy()
{
    LeaderPause::Release(PauseOwner());
}

void SkillViewDragonBreath::OnCloned(const Platform::CloneMap& map)
{
    Anim = map.Remap(Anim);
    AtkEff = map.Remap(AtkEff);
}

// Rage.

void SkillViewRage::SetTint(bool tinted)
{
    // Remembered so that OnDeInit knows whether a tint is still out. The color goes out as an
    // event, not to a leader this view holds, so it stays until a clear color is sent.
    m_Tinted = tinted;
    Platform::Transform* first = GetTransform().ChildCount() > 0 ? &GetTransform().GetChild(0) : nullptr;
    Show(first, tinted);
    LeaderChangeColorEvent::SendEventMessage(
        tinted ? Color(250.0f / 255.0f, 36.0f / 255.0f, 25.0f / 255.0f, 0.5f) : Color(0, 0, 0, 0));
}

void SkillViewRage::OnStart()
{
    SetTint(true);
}

void SkillViewRage::OnDurationOver()
{
    SetTint(false);
}

void SkillViewRage::OnUpdate(float deltaTime)
{
    (void)deltaTime;
    // The cast gives null for a missing skill as well as for another kind of skill, and the view
    // then stays where it is.
    if (const auto* rage = dynamic_cast<const SkillRage*>(Skill))
    {
        SetPos({rage->Pos.x, rage->Pos.y, 0});
    }
}

void SkillViewRage::OnDeInit()
{
    // A rage let go in the middle of its effect (its slot refilled, the battle cleared) takes its
    // tint with it.
    if (m_Tinted)
    {
        // A rage whose time ran out has already sent the clear color; sending it again here could
        // wipe the tint of another rage.
        SetTint(false);
    }
}

// Shield.

std::string SkillViewShield::ShieldPath(int shieldId)
{
    return Indexed("Assets/Res/Textures/Battle/Shield/B", shieldId, "_2.png");
}

std::string SkillViewShield::ShieldEdgePath(int shieldId)
{
    return Indexed("Assets/Res/Textures/Battle/Shield/B", shieldId, "_1.png");
}

void SkillViewShield::OnInit()
{
    // Looked up again at each init and dropped in OnRelease, which is why neither the copy
    // constructor nor OnCloned deals with it.
    animator = Effect ? Effect->GetComponent<Platform::Animator>() : nullptr;
    const BattleData* data = CurrentData();
    const int shieldId = data != nullptr ? data->UsingShieldId : 0;
    LoadSprite(Shield.Get(), ShieldPath(shieldId));
    LoadSprite(ShieldEdge.Get(), ShieldEdgePath(shieldId));
    if (Platform::GameObject* effect = Effect.Get())
    {
        const auto* shield = dynamic_cast<const SkillShield*>(Skill);
        // The size comes from the running skill, so it is set at each init; a pooled view would
        // otherwise keep the scale of its last use.
        const float scale = shield != nullptr ? shield->Scale : 1.0f;
        effect->GetTransform().SetLocalScale({scale, scale, scale});
    }
    Show(Effect.Get(), false);
}

Vector3 SkillViewShield::ShieldPos() const
{
    const Unit* leader = Leader();
    if (leader == nullptr)
    {
        return GetTransform().LocalPosition();
    }
    const int height = leader->CfgUnitStyle != nullptr ? leader->CfgUnitStyle->Height : 0;
    // Positions are divided by 100 and the height by 200, which puts the shield at half the
    // leader's height. With PosX 250, Param(0) 80 and height 180 the result is (3.3, 0.9, 0).
    return {(leader->PosX() + static_cast<float>(Param(0))) / 100.0f, static_cast<float>(height) / 200.0f, 0};
}

void SkillViewShield::OnStart()
{
    SetPos(ShieldPos());
    Show(Effect.Get(), true);
}

void SkillViewShield::OnUpdate(float deltaTime)
{
    (void)deltaTime;
    if (Skill != nullptr && Skill->IsStarted())
    {
        SetPos(ShieldPos());
    }
}

void SkillViewShield::OnDurationOver()
{
    EffectOver();
}

void SkillViewShield::EffectOver()
{
    if (Platform::Animator* anim = animator.Get())
    {
        // Only starts the break; the effect stays visible while it plays, until OnOver hides it.
        anim->SetTrigger("isBroken");
    }
}

void SkillViewShield::OnOver()
{
    Show(Effect.Get(), false);
}

void SkillViewShield::OnRelease()
{
    if (Platform::Animator* anim = animator.Get())
    {
        // A trigger that no transition has used up would stay set and could break the shield at
        // the start of the view's next use.
        anim->ResetTrigger("isBroken");
    }
    animator = nullptr;
}

void SkillViewShield::OnCloned(const Platform::CloneMap& map)
{
    Effect = map.Remap(Effect);
    Shield = map.Remap(Shield);
    ShieldEdge = map.Remap(ShieldEdge);
}

// Weapon.

std::string SkillViewWeapon::WeaponPath(int weaponId)
{
    return Indexed("Assets/Res/Textures/Battle/Weapon/A", weaponId, "_2.png");
}

std::string SkillViewWeapon::WeaponEdgePath(int weaponId)
{
    return Indexed("Assets/Res/Textures/Battle/Weapon/A", weaponId, "_1.png");
}

// Goes from Param(2) towards Param(3), both in ten-thousandths, by a fifth of the distance per
// rarity step. With 10000 and 15000, rarity 1 gives 1.0, rarity 3 gives 1.2, and 5 or more gives
// 1.4.
float SkillViewWeapon::ScaleFor(int rarity) const
{
    const int r = std::min(rarity, 5);
    const float low = static_cast<float>(Param(2)) / 10000.0f;
    const float high = static_cast<float>(Param(3)) / 10000.0f;
    return low + (high - low) * static_cast<float>(r - 1) / 5.0f;
}

void SkillViewWeapon::OnInit()
{
    const BattleData* data = CurrentData();
    const int weaponId = data != nullptr ? data->UsingWeaponId : 0;
    LoadSprite(Weapon.Get(), WeaponPath(weaponId));
    LoadSprite(WeaponEdge.Get(), WeaponEdgePath(weaponId));
    Show(Effect.Get(), false);
}

void SkillViewWeapon::OnStart()
{
    const BattleData* data = CurrentData();
    auto* table = Cfg::Gear::TbWeapon::Instance();
    const auto* row =
        data != nullptr && table != nullptr ? table->GetOrDefault(data->UsingWeaponId) : nullptr;
    Platform::GameObject* effect = Effect.Get();
    // Without a weapon row the strike keeps the size it has.
    if (row != nullptr && effect != nullptr)
    {
        const float s = ScaleFor(static_cast<int>(row->Rarity));
        effect->GetTransform().SetLocalScale({s, s, s});
    }
}

void SkillViewWeapon::OnFire()
{
    // The place is taken once per fire; this view has no update of its own to follow the leader
    // while the strike shows.
    SetPos(LeaderPos());
    Show(Effect.Get(), true);
}

void SkillViewWeapon::OnCdOver()
{
    Show(Effect.Get(), false);
}

void SkillViewWeapon::OnCloned(const Platform::CloneMap& map)
{
    Effect = map.Remap(Effect);
    Weapon = map.Remap(Weapon);
    WeaponEdge = map.Remap(WeaponEdge);
}

}  // namespace Ostrand::Battle
