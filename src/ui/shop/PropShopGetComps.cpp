/*
 * Takes a result cell from hidden, through being filled, to its timed reveal. Reset scales the
 * parts to zero, kills their tweens and deactivates the cell; the Init steps then choose mark,
 * colours, badge and icon, and InitIcon activates it again. Anim or AnimAndHeight grows the front
 * cover first and shows the rest from its completion callback. All state lives in the cell's
 * nodes. The reveals rely on the scales and alphas that Reset leaves, so Reset has to come before
 * them.
 */
#include "ui/shop/PropShopGetComps.h"

#include <array>

#include "config/EnumTraits.h"
#include "core/assets/SpriteLoadHelper.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/LayoutBindings.h"

namespace Ostrand::UI
{

using namespace Platform;

namespace
{

constexpr float GlowAlpha = 0.5f;
constexpr double GlowSeconds = 0.2;
constexpr double FrontGrowSeconds = 0.1;
constexpr float FlareEndAngle = -60;

void SetScale(Component* part, Vector3 scale)
{
    if (part != nullptr)
    {
        part->GetTransform().SetLocalScale(scale);
    }
}
void SetScale(Component* part, float scale) { SetScale(part, Vector3{scale, scale, scale}); }

// The id is a bare address, so an image and its transform count as two targets and each needs its
// own call.
void Kill(const void* target) { TweenEngine::Current().Kill(TweenId(target)); }

struct RarityColors
{
    Color Flare;
    Color Glow;
};

// Uncommon (2) to Exotic (7).
constexpr std::array<RarityColors, 6> Colors{{
    {PropShopGetCompsExt::UncommonColor, PropShopGetCompsExt::UncommonHightColor},
    {PropShopGetCompsExt::RareColor, PropShopGetCompsExt::RareHightColor},
    {PropShopGetCompsExt::EpicColor, PropShopGetCompsExt::EpicHightColor},
    {PropShopGetCompsExt::LegendaryColor, PropShopGetCompsExt::LegendaryHightColor},
    {PropShopGetCompsExt::MythicColor, PropShopGetCompsExt::MythicHightColor},
    {PropShopGetCompsExt::ExoticColor, PropShopGetCompsExt::ExoticHightColor},
}};

// EnsureParts makes badges for these kinds alone; in a cell it has filled, another kind shows no
// badge.
constexpr Cfg::PropsType BadgeKinds[] = {Cfg::PropsType::Weapon, Cfg::PropsType::Armor, Cfg::PropsType::Skill,
                                         Cfg::PropsType::Pet};

}  // namespace

GameObject* PropShopGetCompsExt::CellNode(const PropShopGetComps& comp)
{
    if (comp.mTransRNode == nullptr)
    {
        return nullptr;
    }
    GameObject& node = comp.mTransRNode->GetGameObject();
    Transform* parent = node.GetTransform().Parent();
    return node.GetComponent<LayoutBindings>() != nullptr || parent == nullptr ? &node : &parent->GetGameObject();
}

void PropShopGetCompsExt::Reset(PropShopGetComps& comp)
{
    if (comp.mImgHigh != nullptr)
    {
        // The pulse has to end before the alpha is written, or its next step would overwrite the
        // 1.
        Kill(comp.mImgHigh);
        SetScale(comp.mImgHigh, 0);
        comp.mImgHigh->SetAlpha(1);
    }
    SetScale(comp.mTmpNum, 0);
    SetScale(comp.mTransquaily, 0);
    if (comp.mImgFront != nullptr)
    {
        Kill(comp.mImgFront);
        Kill(&comp.mImgFront->GetTransform());
        SetScale(comp.mImgFront, 0);
        comp.mImgFront->SetAlpha(1);
    }
    if (comp.mImgflare != nullptr)
    {
        Kill(comp.mImgflare);
        Kill(&comp.mImgflare->GetTransform());
        SetScale(comp.mImgflare, 0);
        // FlareOut leaves the flare turned and faded out, so a reused cell needs both angle and
        // alpha put back.
        comp.mImgflare->GetTransform().SetLocalEulerAngles({0, 0, 0});
        comp.mImgflare->SetAlpha(0.6f);
    }
    SetScale(comp.mTranssmallEquipIcon, 0);
    SetScale(comp.mImgequipicon, 0);
    if (GameObject* cell = CellNode(comp))
    {
        cell->SetActive(false);
    }
}

// Marks are matched one-based: rarity 5 scales child 4 to one and the others to zero, and takes
// Colors[3], the Legendary pair. Rarity 1 can have a mark but gets no flare.
void PropShopGetCompsExt::InitQuaily(PropShopGetComps& comp, int rarity)
{
    if (comp.mTransquaily != nullptr)
    {
        Transform& marks = comp.mTransquaily->GetTransform();
        for (size_t i = 0; i < marks.ChildCount(); ++i)
        {
            marks.GetChild(i).SetLocalScale(static_cast<int>(i) + 1 == rarity ? Vector3::One() : Vector3{});
        }
    }
    if (comp.mImgflare == nullptr)
    {
        return;
    }
    if (rarity >= 2 && rarity <= 7)
    {
        const RarityColors& colors = Colors[static_cast<size_t>(rarity - 2)];
        comp.mImgflare->SetColor(colors.Flare);
        if (comp.mImgHigh != nullptr)
        {
            comp.mImgHigh->SetColor(colors.Glow);
        }
        comp.mImgflare->GetGameObject().SetActive(true);
    }
    else
    {
        // Switched off by activity, not by scale, because the reveals later set the scale to
        // flareScale and would bring the flare back.
        comp.mImgflare->GetGameObject().SetActive(false);
    }
}

void PropShopGetCompsExt::InitSmallEquipIcon(PropShopGetComps& comp, Cfg::PropsType propsType)
{
    if (comp.mTranssmallEquipIcon == nullptr)
    {
        return;
    }
    const std::string name = Cfg::EnumToString(propsType);
    Transform& badges = comp.mTranssmallEquipIcon->GetTransform();
    for (size_t i = 0; i < badges.ChildCount(); ++i)
    {
        Transform& badge = badges.GetChild(i);
        // Badges are found by name, so their order is free; a kind without a child of its name
        // hides them all.
        badge.SetLocalScale(badge.GetGameObject().Name() == name ? Vector3{BadgeScale, BadgeScale, 0} : Vector3{});
    }
}

// Cell and path are taken by value, so the coroutine frame holds its own copies and does not
// depend on a caller's locals.
Routine PropShopGetCompsExt::InitIcon(PropShopGetComps comp, std::string resPath)
{
    if (GameObject* cell = CellNode(comp))
    {
        cell->SetActive(true);
    }
    if (comp.mImgequipicon != nullptr)
    {
        // Clearing first keeps the sprite of an earlier result from staying when the new one does
        // not load.
        comp.mImgequipicon->SetSprite(nullptr);
        Game::SpriteLoadHelper::LoadSprite(*comp.mImgequipicon, resPath, false);
    }
    co_return;
}

// The pulse swings between the alpha 1 left by Reset and GlowAlpha, 0.2 seconds each way, until
// Reset kills it through the id set here.
void PropShopGetCompsExt::StartGlow(const PropShopGetComps& comp)
{
    if (comp.mImgHigh == nullptr)
    {
        return;
    }
    SetScale(comp.mImgHigh, 1);
    Tweens::Fade(*comp.mImgHigh, GlowAlpha, GlowSeconds)
        ->SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo)
        .SetId(TweenId(comp.mImgHigh));
}

// The flare turns first and vanishes while still turning. With delay 0.2 the turn runs from 0.2 to
// 0.6 seconds, the shrinking from 0.45 to 0.67 and the fade from 0.45 to 0.75.
void PropShopGetCompsExt::FlareOut(const PropShopGetComps& comp, double delay)
{
    if (comp.mImgflare == nullptr)
    {
        return;
    }
    Transform& flare = comp.mImgflare->GetTransform();
    Tweens::LocalRotate(flare, FlareEndAngle, 0.4)->SetEase(Ease::Linear).SetDelay(delay);
    Tweens::Fade(*comp.mImgflare, 0, 0.3)->SetEase(Ease::Linear).SetDelay(delay + 0.25);
    Tweens::Scale(flare, 0.0f, 0.22)->SetEase(Ease::Linear).SetDelay(delay + 0.25);
}

// With delayTime 0.3 the cover grows from 0.3 to 0.4 seconds, the contents jump to full size at
// 0.4, the cover fades from 0.6 to 0.8 and the flare has shrunk to nothing at 1.07. Without a
// cover there is no reveal at all.
void PropShopGetCompsExt::Anim(PropShopGetComps& comp, float delayTime, bool isHight)
{
    if (comp.mImgFront == nullptr)
    {
        return;
    }
    // The callback runs later, when the caller's cell may be gone, so it captures a copy of the
    // pointers; the nodes they point to must still exist then.
    Tweens::Scale(comp.mImgFront->GetTransform(), 1.0f, FrontGrowSeconds)
        ->SetEase(Ease::Linear)
        .SetDelay(delayTime)
        .OnComplete(
            [cell = comp, isHight]
            {
                SetScale(cell.mTransquaily, 1);
                SetScale(cell.mTranssmallEquipIcon, 1);
                SetScale(cell.mImgequipicon, 1);
                SetScale(cell.mTmpNum, 1);
                if (cell.mImgflare != nullptr)
                {
                    cell.mImgflare->GetTransform().SetLocalScale(flareScale);
                    cell.mImgflare->GetTransform().SetLocalEulerAngles({0, 0, 0});
                }
                if (isHight)
                {
                    StartGlow(cell);
                }
                // The flare goes as the cover starts to fade.
                Tweens::Fade(*cell.mImgFront, 0, 0.2)->SetEase(Ease::Linear).SetDelay(0.2);
                FlareOut(cell, 0.2);
            });
}

// The shorter reveal: the cover grows to half size and turns transparent in one step. The glow
// starts in every case, the flare leaves without delay, and mTmpNum keeps the scale it had.
void PropShopGetCompsExt::AnimAndHeight(PropShopGetComps& comp, float delayTime)
{
    if (comp.mImgFront == nullptr)
    {
        return;
    }
    Tweens::Scale(comp.mImgFront->GetTransform(), 0.5f, FrontGrowSeconds)
        ->SetEase(Ease::Linear)
        .SetDelay(delayTime)
        .OnComplete(
            [cell = comp]
            {
                SetScale(cell.mTransquaily, 1);
                SetScale(cell.mTranssmallEquipIcon, 1);
                SetScale(cell.mImgequipicon, 1);
                if (cell.mImgflare != nullptr)
                {
                    cell.mImgflare->GetTransform().SetLocalScale(flareScale);
                    cell.mImgflare->GetTransform().SetLocalEulerAngles({0, 0, 0});
                }
                cell.mImgFront->SetAlpha(0);
                StartGlow(cell);
                FlareOut(cell, 0);
            });
}

// Fills empty containers only, so existing art stays and a second call adds nothing.
void PropShopGetCompsExt::EnsureParts(PropShopGetComps& comp)
{
    if (comp.mTransquaily != nullptr && comp.mTransquaily->ChildCount() == 0)
    {
        for (Cfg::RarityType rarity : Cfg::EnumValues<Cfg::RarityType>)
        {
            // None gets no node, because InitQuaily finds marks by position and rarity 1 has to be
            // child 0.
            if (rarity != Cfg::RarityType::None)
            {
                GameObject::CreateUI(Cfg::EnumToString(rarity), comp.mTransquaily).GetRectTransform()->StretchToParent();
            }
        }
    }
    if (comp.mTranssmallEquipIcon != nullptr && comp.mTranssmallEquipIcon->ChildCount() == 0)
    {
        for (Cfg::PropsType kind : BadgeKinds)
        {
            GameObject::CreateUI(Cfg::EnumToString(kind), comp.mTranssmallEquipIcon)
                .GetRectTransform()
                ->StretchToParent();
        }
    }
}

}  // namespace Ostrand::UI
