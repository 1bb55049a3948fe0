/*
 * Checks that battle views give out pooled effects and scene items only after their templates are
 * cached, and only when an instance carries the expected component. The shared asset fixture
 * supplies the package and the frame steps, so the first requests start the loads and later ones
 * use the pools.
 */
#include "AssetFixture.h"

#include "BattleViewAssetsE.h"
#include "battle/view/AssetBattleViews.h"
#include "battle/view/EffectView.h"
#include "platform/Log.h"

namespace Ostrand::Game::Testing
{
namespace
{

using Platform::GameObject;
using Platform::LogType;

constexpr const char* EffectPath = "Assets/Res/Prefabs/Battle/Effect/HitArrow.prefab";
constexpr const char* ItemPath = "Assets/Res/Prefabs/Battle/Scene/Meadow/Far1.prefab";
constexpr const char* BarePath = "Assets/Res/Prefabs/Battle/Scene/Bare.prefab";

class AssetBattleViewsTest : public AssetTest
{
protected:
    // Comes before any template is instantiated, so that the component kinds named in the layouts
    // are known by then.
    AssetBattleViewsTest() { Battle::AssetBattleViews::RegisterLayoutKinds(); }
};

TEST_F(AssetBattleViewsTest, PicturesComeOnceTheirTemplatesAreCachedAndOnlyWithTheirViewComponent)
{
    // The first two templates come with a full layout. The bare one has only a name, so its
    // instances lack the scene item component.
    UsePackage({{EffectPath, *Tools::BattleViewLayoutE(EffectPath)},
                {ItemPath, *Tools::BattleViewLayoutE(ItemPath)},
                {BarePath, Template("Bare")}});
    // The first call creates the asset manager singleton, before the views ask it for anything.
    Assets();
    Battle::AssetBattleViews views;

    // None while loading; the load started by the first ask brings them.
    EXPECT_EQ(views.GetEffectObject(EffectPath, 20), nullptr);
    EXPECT_EQ(views.GetSceneItem(ItemPath, 20), nullptr);
    EXPECT_EQ(views.GetSceneItem(BarePath, 20), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Assets().IsCached(EffectPath) && Assets().IsCached(ItemPath) &&
                                       Assets().IsCached(BarePath); }));

    GameObject* effect = views.GetEffectObject(EffectPath, 20);
    ASSERT_NE(effect, nullptr);
    EXPECT_NE(effect->GetComponent<Battle::EffectView>(), nullptr);
    views.ReturnEffectObject(EffectPath, effect);
    EXPECT_EQ(Assets().FindPool(EffectPath)->CountInactive(), 1u);

    Battle::SceneObjInfo* item = views.GetSceneItem(ItemPath, 20);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Width, 400);
    ASSERT_NE(item->Transform.Get(), nullptr);
    views.ReturnSceneItem(ItemPath, item);
    // The item can still be read after its return, because the pool keeps the object and only
    // deactivates it.
    EXPECT_FALSE(item->Transform->GetGameObject().ActiveSelf());

    // A template without its component gives nothing, and its object goes back at once.
    EXPECT_EQ(views.GetSceneItem(BarePath, 20), nullptr);
    // An instance was taken to look for the component; a count of 0 shows that it did not stay
    // checked out.
    EXPECT_EQ(Assets().FindPool(BarePath)->CountActive(), 0u);
    EXPECT_FALSE(m_Log.Texts(LogType::Error).empty());
}

}  // namespace
}  // namespace Ostrand::Game::Testing
