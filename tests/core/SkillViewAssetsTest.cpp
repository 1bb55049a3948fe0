#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "BattleViewAssetsS.h"
#include "PlaceholderAssets.h"
#include "battle/view/SkillViewArea.h"
#include "battle/view/SkillViewCoin.h"
#include "battle/view/SkillViewLeader.h"
#include "battle/view/SkillViewPlain.h"
#include "battle/view/SkillViewSource.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/LayoutJson.h"

namespace
{

using namespace Ostrand::Battle;
using Ostrand::Platform::GameObject;
using Ostrand::Platform::LayoutJson;

std::string SkillPath(const std::string& name)
{
    return "Assets/Res/Prefabs/Battle/Skill/" + name + ".prefab";
}

// A copy of the template, as the pool makes them: the view's parts must lie inside the copy.
template <class View>
View& Copy(const std::string& name, GameObject*& copy)
{
    std::string error;
    GameObject* made = LayoutJson::Instantiate(Ostrand::Tools::PlaceholderBytes(SkillPath(name)), nullptr, &error);
    EXPECT_NE(made, nullptr) << name << ": " << error;
    copy = &GameObject::Instantiate(*made);
    View* view = copy->GetComponent<View>();
    EXPECT_NE(view, nullptr) << name;
    return *view;
}

template <class Part>
bool Inside(const GameObject& root, Part* part)
{
    return part != nullptr && part->GetTransform().IsChildOf(root.GetTransform());
}

TEST(SkillViewAssets, EverySkillTemplateCarriesTheViewItsSkillExpects)
{
    SkillViewSource::RegisterLayoutKinds();
    Ostrand::Platform::Scene scene;
    const std::vector<std::pair<const char*, std::type_index>> kinds{
        {"Battlesphere", typeid(SkillViewBattleSphere)},
        {"MagicCoin", typeid(SkillViewMagicCoin)},
        {"SlimyPress", typeid(SkillViewBigPress)},
        {"EggThrow", typeid(SkillViewEggThrow)},
        {"LightningStrikes", typeid(SkillViewLightningStrikes)},
        {"MeteorSwarm", typeid(SkillViewMeteorSwarm)},
        {"Rage", typeid(SkillViewRage)},
        {"Blizzard", typeid(SkillViewBlizzard)},
        {"Explosion", typeid(SkillViewExplosion)},
        {"Reaper", typeid(SkillViewReaper)},
        {"SummonHydra", typeid(SkillViewSummonHydra)},
        {"GoblinTroops", typeid(SkillViewTroops)},
        {"BatBombardier", typeid(SkillViewBombardier)},
        {"DetonativeSlime", typeid(SkillViewDetonativeSlime)},
        {"Pyrokinesis", typeid(SkillViewPyrokinesis)},
        {"SummonEvilSpirit", typeid(SkillViewSummonEvilSpirit)},
        {"Terrify", typeid(SkillViewTerrify)},
        {"BirdStrike", typeid(SkillViewBirdStrike)},
        {"DarkClouds", typeid(SkillViewDarkClouds)},
        {"LordofHell", typeid(SkillViewLordOfHell)},
        {"ThunderstormClouds", typeid(SkillViewThunderstormClouds)},
        {"DragonBreath", typeid(SkillViewDragonBreath)},
        {"MeteorShower", typeid(SkillViewMeteorShower)},
        {"HellSoldier", typeid(SkillViewHellSoldier)},
        {"Weapon", typeid(SkillViewWeapon)},
        {"Shield", typeid(SkillViewShield)},
        {"BlockCounter", typeid(SkillViewBlockCounter)},
    };
    for (const auto& [name, kind] : kinds)
    {
        std::string error;
        GameObject* made = LayoutJson::Instantiate(Ostrand::Tools::PlaceholderBytes(SkillPath(name)), nullptr, &error);
        ASSERT_NE(made, nullptr) << name << ": " << error;
        const SkillViewBehaviour* view = made->GetComponent<SkillViewBehaviour>();
        ASSERT_NE(view, nullptr) << name;
        EXPECT_EQ(std::type_index(typeid(*view)), kind) << name;
    }
    EXPECT_TRUE(Ostrand::Tools::SkillViewLayout("Assets/Res/Prefabs/Battle/Unit/Unit.prefab").empty());
}

TEST(SkillViewAssets, CopiesOfATemplateShowTheirOwnParts)
{
    SkillViewSource::RegisterLayoutKinds();
    Ostrand::Platform::Scene scene;
    GameObject* copy = nullptr;
    auto& block = Copy<SkillViewBlockCounter>("BlockCounter", copy);
    EXPECT_TRUE(Inside(*copy, block.Anim.Get()));
    auto& breath = Copy<SkillViewDragonBreath>("DragonBreath", copy);
    EXPECT_TRUE(Inside(*copy, breath.Anim.Get()) && Inside(*copy, breath.AtkEff.Get()));
    auto& shield = Copy<SkillViewShield>("Shield", copy);
    EXPECT_TRUE(Inside(*copy, shield.Effect.Get()) && Inside(*copy, shield.Shield.Get()) &&
                Inside(*copy, shield.ShieldEdge.Get()));
    auto& weapon = Copy<SkillViewWeapon>("Weapon", copy);
    EXPECT_TRUE(Inside(*copy, weapon.Effect.Get()) && Inside(*copy, weapon.Weapon.Get()) &&
                Inside(*copy, weapon.WeaponEdge.Get()));
    auto& sphere = Copy<SkillViewBattleSphere>("Battlesphere", copy);
    ASSERT_EQ(sphere.Animtors.size(), 2u);
    EXPECT_TRUE(Inside(*copy, sphere.Animtors[0].Get()) && Inside(*copy, sphere.Animtors[1].Get()));
    auto& storm = Copy<SkillViewThunderstormClouds>("ThunderstormClouds", copy);
    EXPECT_TRUE(Inside(*copy, storm.Anim.Get()) && Inside(*copy, storm.HitEff.Get()));

    // Coin pictures carry the trail their view clears.
    std::string error;
    GameObject* coin = LayoutJson::Instantiate(
        Ostrand::Tools::PlaceholderBytes("Assets/Res/Prefabs/Battle/Skill/MagicCoinItem.prefab"), nullptr, &error);
    ASSERT_NE(coin, nullptr) << error;
    EXPECT_NE(coin->GetComponentInChildren<Ostrand::Platform::TrailRenderer>(true), nullptr);
}

}  // namespace
