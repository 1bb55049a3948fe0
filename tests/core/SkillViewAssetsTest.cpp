/*
 * Builds the skill prefabs from their layout bytes and checks that the views on them are of the
 * right class, point at their own parts and travel correctly between skill and pool. The first two
 * tests instantiate templates straight from the bytes. The last one goes through the asset cache:
 * ask once to start the load, step until the template is cached, ask again for the view, then end
 * the skill and cast it anew. Each test registers the layout kinds before it instantiates or loads
 * a template, because the layouts name view classes.
 */
#include "AssetFixture.h"

#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "BattleViewAssetsS.h"
#include "PlaceholderAssets.h"
#include "battle/BattleSkillMgr.h"
#include "battle/view/SkillViewArea.h"
#include "battle/view/SkillViewCoin.h"
#include "battle/view/SkillViewLeader.h"
#include "battle/view/SkillViewPlain.h"
#include "battle/view/SkillViewSource.h"
#include "config/battle/CfgSkill.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/LayoutJson.h"

namespace
{

using namespace Ostrand::Battle;

using Ostrand::Platform::GameObject;
using Ostrand::Platform::LayoutJson;

// The same path serves as the key for the placeholder bytes, as the ResPath of a skill and as the
// key of cache and pool, so these places must agree on it.
std::string SkillPath(const std::string& name)
{
    return "Assets/Res/Prefabs/Battle/Skill/" + name + ".prefab";
}

// A copy of the template, as the pool makes them: the view's parts must lie inside the copy.
template <class View>
View& Copy(const std::string& name, GameObject*& copy)
{
    std::string error;
    GameObject* made =
        LayoutJson::Instantiate(Ostrand::Tools::PlaceholderBytes(SkillPath(name)), nullptr, &error);
    EXPECT_NE(made, nullptr) << name << ": " << error;
    // Cloning a second time is the point: a part reference that was not remapped would still lead
    // into the first object, and Inside would then return false for the copy.
    copy = &GameObject::Instantiate(*made);
    View* view = copy->GetComponent<View>();
    EXPECT_NE(view, nullptr) << name;
    return *view;
}

template <class Part>
bool Inside(const GameObject& root, Part* part)
{
    // A missing part counts as outside, so one check covers both an unset reference and one that
    // leads to another object.
    return part != nullptr && part->GetTransform().IsChildOf(root.GetTransform());
}

TEST(SkillViewAssets, EverySkillTemplateCarriesTheViewItsSkillExpects)
{
    SkillViewSource::RegisterLayoutKinds();
    Ostrand::Platform::Scene scene;
    // Template names and view classes do not always match, as with SlimyPress and
    // SkillViewBigPress or GoblinTroops and SkillViewTroops, so the pairs are written out. A new
    // skill template needs its own entry to be covered.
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
        GameObject* made =
            LayoutJson::Instantiate(Ostrand::Tools::PlaceholderBytes(SkillPath(name)), nullptr, &error);
        ASSERT_NE(made, nullptr) << name << ": " << error;
        // Looked up by the base class, so a template with the wrong view is still found here and
        // is then reported as a wrong kind rather than as a missing view.
        const SkillViewBehaviour* view = made->GetComponent<SkillViewBehaviour>();
        ASSERT_NE(view, nullptr) << name;
        // typeid on the dereferenced pointer gives the dynamic type. The match is exact: a class
        // derived from the expected one would fail too.
        EXPECT_EQ(std::type_index(typeid(*view)), kind) << name;
    }
    // A unit prefab is not a skill, so it must get no skill view layout.
    EXPECT_TRUE(Ostrand::Tools::SkillViewLayout("Assets/Res/Prefabs/Battle/Unit/Unit.prefab").empty());
}

TEST(SkillViewAssets, CopiesOfATemplateShowTheirOwnParts)
{
    SkillViewSource::RegisterLayoutKinds();
    Ostrand::Platform::Scene scene;
    // Each Copy call overwrites this pointer, so the checks of one view have to come before the
    // next template is copied.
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
    // Stops the test on a wrong size, because both elements are indexed right after.
    ASSERT_EQ(sphere.Animtors.size(), 2u);
    EXPECT_TRUE(Inside(*copy, sphere.Animtors[0].Get()) && Inside(*copy, sphere.Animtors[1].Get()));
    auto& storm = Copy<SkillViewThunderstormClouds>("ThunderstormClouds", copy);
    EXPECT_TRUE(Inside(*copy, storm.Anim.Get()) && Inside(*copy, storm.HitEff.Get()));

    // Coin pictures carry the trail their view clears.
    std::string error;
    GameObject* coin = LayoutJson::Instantiate(
        Ostrand::Tools::PlaceholderBytes("Assets/Res/Prefabs/Battle/Skill/MagicCoinItem.prefab"), nullptr,
        &error);
    ASSERT_NE(coin, nullptr) << error;
    // The search goes through the children as well, so the trail may sit below the root of the
    // coin.
    EXPECT_NE(coin->GetComponentInChildren<Ostrand::Platform::TrailRenderer>(true), nullptr);
}

// Skill views through the asset cache over the build's own package, as the game's run takes them.
class SkillViewPackage : public Ostrand::Game::Testing::AssetTest
{
protected:
    std::shared_ptr<Skill> Make(Cfg::SkillType type, const std::string& name)
    {
        // Held by unique_ptr so that the address of a config stays the same when the vector grows.
        // The skill is initialised with a pointer to it.
        m_Cfgs.push_back(std::make_unique<Cfg::Battle::CfgSkill>());
        Cfg::Battle::CfgSkill& cfg = *m_Cfgs.back();
        cfg.Type = type;
        cfg.ResPath = SkillPath(name);
        // The type picks the class of the skill, so it has to be set in the config before this
        // call.
        std::shared_ptr<Skill> skill = BattleSkillMgr::NewSkillOfType(cfg);
        skill->Init(nullptr, &cfg, 1, false);
        return skill;
    }
    // Lives in the fixture and so outlasts the skills, which are locals of the test body and refer
    // to these configs.
    std::vector<std::unique_ptr<Cfg::Battle::CfgSkill>> m_Cfgs;
};

TEST_F(SkillViewPackage, AViewArrivesOnceItsTemplateIsCachedAndGoesBackToItsPoolWithItsSkill)
{
    SkillViewSource::RegisterLayoutKinds();
    // The package directory is set before the first use of Assets(), so that the cache reads the
    // package of this build.
    UsePackageDirectory(m_Dir / "builtin", std::filesystem::path(OSTRAND_BINARY_DIR) / "package");
    Assets();
    GameObject& parent = GameObject::Create("Skills");
    SkillViewSource source(&parent.GetTransform());

    std::shared_ptr<Skill> shield = Make(Cfg::SkillType::Shield, "Shield");
    // The first ask starts the load and gives none; the skill goes on without a view meanwhile.
    EXPECT_EQ(source.CreateSkillView(*shield), nullptr);
    // Without the wait the second ask could again come too early and give no view.
    ASSERT_TRUE(StepUntil([&] { return Assets().IsCached(SkillPath("Shield")); }));
    shield->SetView(source.CreateSkillView(*shield));
    ASSERT_NE(shield->View, nullptr);
    // The skill holds its view through a base pointer. The link joins the pooled object with the
    // view component on it.
    auto* link = static_cast<SkillViewLink*>(shield->View.get());
    auto* view = dynamic_cast<SkillViewShield*>(link->Component());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(&link->Object()->GetTransform().Parent()->GetGameObject(), &parent);
    // Without a battle the armor id is 0: its sprites are those of 0, and they exist.
    ASSERT_TRUE(
        StepUntil([&] { return view->Shield->GetSprite() != nullptr && view->ShieldEdge->GetSprite(); }));
    EXPECT_EQ(view->Shield->SpritePath(), SkillViewShield::ShieldPath(0));
    EXPECT_TRUE(m_Log.Texts(Ostrand::Platform::LogType::Error).empty());

    // Taken before DeInit, which drops the view and the link with it. The reference is what allows
    // checking afterwards whether the object still exists.
    Ostrand::Platform::ObjectRef<GameObject> object(link->Object());
    shield->DeInit();
    EXPECT_EQ(shield->View, nullptr);
    ASSERT_NE(object.Get(), nullptr);
    // The object is inactive as soon as DeInit returns. Its place under the asset parent and in
    // the pool is checked one frame later.
    EXPECT_FALSE(object->ActiveSelf());
    Step();
    // Checked again after the frame, so an object destroyed with a delay would be noticed too.
    ASSERT_NE(object.Get(), nullptr) << "the view's object goes back to its pool with the view";
    EXPECT_EQ(object->GetTransform().Parent(), Assets().AssetParent());
    EXPECT_EQ(Assets().FindPool(SkillPath("Shield"))->CountInactive(), 1u);

    // The next cast of the kind takes the same object, under the skill parent, bound to its skill.
    std::shared_ptr<Skill> again = Make(Cfg::SkillType::Shield, "Shield");
    // No wait is needed this time: the template is still cached and the pool holds one inactive
    // object.
    again->SetView(source.CreateSkillView(*again));
    ASSERT_NE(again->View, nullptr);
    auto* second = static_cast<SkillViewLink*>(again->View.get());
    EXPECT_EQ(second->Object(), object.Get());
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(object->GetTransform().Parent(), &parent.GetTransform());
    // The first skill is still alive in this test, so a binding left over from it would show up as
    // a different pointer.
    EXPECT_EQ(second->Component()->Skill, again.get());
    // The view pointer from the first cast is still valid because the same object was reused, and
    // its sprite path must be right after the second cast as well.
    EXPECT_EQ(view->Shield->SpritePath(), SkillViewShield::ShieldPath(0));
    EXPECT_TRUE(m_Log.Texts(Ostrand::Platform::LogType::Error).empty());
}

}  // namespace
