/*
 * Exercises the asset manager from batch loading up to pooled objects and UI effects. SetUp fills
 * a package, and loads advance only while the fixture steps frames, so most tests cache a
 * template, wait for it and then ask for instances. Those come from one pool per path, under a
 * shared parent object. The manager is created by the first call to Assets and destroyed at
 * teardown, so no cache or pool carries over to the next test.
 */
#include "AssetFixture.h"

#include "ui/shell/UIEffectView.h"
#include "platform/Transform.h"

using namespace Ostrand::Game;
using namespace Ostrand::Platform;
using Cfg::PropsType;
using Ostrand::Game::Testing::AssetTest;

namespace
{

const std::string Unit = "Assets/Res/Prefabs/Battle/Unit/Unit.prefab";
// Never added to the package, so loading it fails.
const std::string Missing = "Assets/Res/Prefabs/Battle/Unit/Missing.prefab";
const std::string Effect = "Assets/Res/Prefabs/UIEffects/Trans_EffChestOpen.prefab";
const std::string Icon = "Assets/Res/Textures/UI/Common/box_item_rare.png";

class AssetMgrTest : public AssetTest
{
protected:
    void SetUp() override
    {
        // The effect template names this component type, so the kind is registered before anything
        // is instantiated.
        Ostrand::UI::UIEffectView::RegisterLayoutKind();
        UsePackage({{Unit, Template("Unit")},
                    {AssetMgr::DamagePath, Template("Damage")},
                    {AssetMgr::FloatGoldPath, Template("FloatGold")},
                    {Effect, R"({"name": "Trans_EffChestOpen", "components": [{"type": "UIEffectView",
                                 "duration": 0.5}]})"},
                    {Icon, Ostrand::Game::Testing::PngHeader(64, 32)}});
    }

    // Caches the paths and steps until the batch has finished.
    void Cache(AssetKind kind, const std::vector<std::string>& paths)
    {
        auto operation = Assets().PreCacheAsset(kind, paths);
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(StepUntil([&] { return operation->IsFinished(); }));
        EXPECT_EQ(operation->Status(), EOperationStatus::Succeed);
    }
};

TEST_F(AssetMgrTest, ABatchSucceedsOnceNothingIsPendingAndCachesOnlyWhatLoaded)
{
    auto operation = Assets().PreCacheAsset<TemplateAsset>({Unit, Missing, ""});
    EXPECT_TRUE(Assets().IsCaching(Unit));
    EXPECT_TRUE(Assets().IsCaching(Missing));
    ASSERT_TRUE(StepUntil([&] { return operation->IsFinished(); }));

    // The batch reports success although one file failed: it means that nothing is pending any
    // more, so callers have to ask IsCached for each path.
    EXPECT_EQ(operation->Status(), EOperationStatus::Succeed);
    EXPECT_EQ(operation->Step(), AssetCacheOperation::ESteps::Done);
    EXPECT_EQ(operation->RetriesLeft(Missing), 0);
    EXPECT_NE(Assets().LoadCacheAsset<TemplateAsset>(Unit), nullptr);
    // The cache checks the requested type as well as the path, and gives null for the wrong one
    // instead of a bad cast.
    EXPECT_EQ(Assets().LoadCacheAsset<SpriteAsset>(Unit), nullptr) << "a template is not a sprite";
    EXPECT_FALSE(Assets().IsCached(Missing));
    EXPECT_FALSE(Assets().IsCaching(Missing));
    // One load and three retries of the missing file, each a logged failure; nothing for "".
    EXPECT_EQ(m_Log.Texts(LogType::Error).size(), 4u);
    EXPECT_EQ(operation->AssetPaths(), (std::vector<std::string>{Unit, Missing}));
}

TEST_F(AssetMgrTest, APathGivenTwiceIsLoadedTwiceAndCachedOnce)
{
    auto operation = Assets().PreCacheAsset<TemplateAsset>({Unit, Unit});
    // Neither copy is cached when the batch begins, so both stay in the list and each gets a
    // handle.
    ASSERT_EQ(operation->AssetPaths().size(), 2u);
    ASSERT_TRUE(StepUntil([&] { return operation->IsFinished(); }));
    auto cached = Assets().LoadCacheAsset<TemplateAsset>(Unit);
    ASSERT_NE(cached, nullptr);
    const auto& handles = operation->AssetHandles();
    // Two different truth values mean that exactly one handle is still valid, whichever load
    // arrived first.
    EXPECT_NE(handles[0]->IsValid(), handles[1]->IsValid()) << "the copy that arrived second is let go";
    // A path already cached is not loaded again.
    EXPECT_TRUE(Assets().PreCacheAsset<TemplateAsset>(Unit)->AssetPaths().empty());
}

TEST_F(AssetMgrTest, AReleaseWhileLoadingLetsTheLoadGoWhenItArrives)
{
    auto operation = Assets().PreCacheAsset<TemplateAsset>(Unit);
    // The path leaves the caching list at once, but the operation runs on to its end. Its handle
    // is then released instead of cached, as the checks below show.
    Assets().ReleaseAsset(Unit);
    EXPECT_FALSE(Assets().IsCaching(Unit));
    ASSERT_TRUE(StepUntil([&] { return operation->IsFinished(); }));
    EXPECT_FALSE(Assets().IsCached(Unit));
    EXPECT_FALSE(operation->AssetHandles()[0]->IsValid());

    // An earlier release does not block the path: a new request loads and caches it as usual.
    Cache(AssetKind::ObjectTemplate, {Unit});
    EXPECT_TRUE(Assets().IsCached(Unit));
    Assets().ReleaseAssets({Unit});
    EXPECT_FALSE(Assets().IsCached(Unit));
}

TEST_F(AssetMgrTest, GetSceneObjectOfAnUncachedPathStartsOneLoadAndGivesNoneUntilItIsCached)
{
    EXPECT_EQ(Assets().GetSceneObject(Unit, 10), nullptr);
    EXPECT_TRUE(Assets().IsCaching(Unit));
    // Taken after the first request has started its load, so an unchanged count shows that the
    // second request joined no new operation.
    const std::size_t running = m_Engine.Operations().Count();
    EXPECT_EQ(Assets().GetSceneObject(Unit, 10), nullptr);
    EXPECT_EQ(m_Engine.Operations().Count(), running) << "no second load while the first runs";
    EXPECT_EQ(Assets().GetSceneObject("", 10), nullptr);

    ASSERT_TRUE(StepUntil([&] { return Assets().IsCached(Unit); }));
    GameObject* go = Assets().GetSceneObject(Unit, 10);
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(go->ActiveSelf());
    // Instances are placed under the manager's own parent object until a caller moves them.
    EXPECT_EQ(go->GetTransform().Parent(), Assets().AssetParent());
    EXPECT_EQ(Assets().AssetParent()->GetGameObject().Name(), "AssetPool");
    EXPECT_EQ(go->Name(), "Unit");
}

TEST_F(AssetMgrTest, PooledInstancesAreReusedAndAReturnBeyondTheMaximumDestroysOne)
{
    Cache(AssetKind::ObjectTemplate, {Unit});
    GameObject* first = Assets().GetSceneObject(Unit, 1);
    // The maximum of 1 limits how many idle instances are kept, not how many are in use, so a
    // second object is made here.
    GameObject* second = Assets().GetSceneObject(Unit, 1);
    ASSERT_TRUE(first && second);
    ASSERT_NE(first, second);
    Transform* elsewhere = &GameObject::Create("Elsewhere").GetTransform();
    // Moves the object away from the pool's parent, so that the return has to bring it back.
    first->GetTransform().SetParent(elsewhere);

    Assets().ReturnSceneObject(Unit, first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->GetTransform().Parent(), Assets().AssetParent());
    Assets().ReturnSceneObject(Unit, second);
    // The object is marked for destruction but can still be read at this point.
    EXPECT_TRUE(second->IsDestroying()) << "the pool keeps at most one";
    EXPECT_EQ(Assets().FindPool(Unit)->CountInactive(), 1u);

    // The object is already idle in the pool. Accepting it twice would let two callers receive the
    // same instance, so the return is refused and logged.
    Assets().ReturnSceneObject(Unit, first);
    EXPECT_TRUE(m_Log.Contains(LogType::Error, "already been returned"));
    EXPECT_EQ(Assets().GetSceneObject(Unit, 1), first) << "taken again, not made again";
    // The destroyed second object no longer counts; only the one in use is left.
    EXPECT_EQ(Assets().FindPool(Unit)->CountAll(), 1u);

    Assets().ReturnSceneObject(Missing, first);
    EXPECT_TRUE(m_Log.Contains(LogType::Error, "No object pool for " + Missing));
}

TEST_F(AssetMgrTest, CreateAndPreloadNeedACachedTemplate)
{
    EXPECT_EQ(Assets().CreateSceneObject(Unit), nullptr);
    EXPECT_TRUE(m_Log.Contains(LogType::Error, "Not Cahced Assets before Create"));
    // Without a cached template, preloading does not even create an empty pool.
    Assets().PreloadSceneObject(Unit, 3, 5);
    EXPECT_EQ(Assets().FindPool(Unit), nullptr);

    Cache(AssetKind::ObjectTemplate, {Unit});
    Transform* made = Assets().CreateSceneObject(Unit);
    ASSERT_NE(made, nullptr);
    // Created objects start inactive, unlike those from GetSceneObject, and the caller has to
    // activate them.
    EXPECT_FALSE(made->GetGameObject().ActiveSelf());
    EXPECT_EQ(made->Parent(), Assets().AssetParent());

    // Asks for 3 instances now and a limit of 5 idle ones.
    Assets().PreloadSceneObject(Unit, 3, 5);
    const auto* pool = Assets().FindPool(Unit);
    ASSERT_NE(pool, nullptr);
    // The object created above is not part of the pool, otherwise this would be 4.
    EXPECT_EQ(pool->CountInactive(), 3u);
    EXPECT_EQ(pool->MaxSize(), 5u);
    // Covers the separately created object too, since it has the same parent as the pooled ones.
    for (Transform* child : Assets().AssetParent()->Children())
    {
        EXPECT_FALSE(child->GetGameObject().ActiveSelf());
    }
}

TEST_F(AssetMgrTest, KindsOfPropsFlyTheirOwnIcons)
{
    struct Case
    {
        PropsType type;
        const char* path;
    } cases[] = {
        {PropsType::Crystal, AssetMgr::FloatGearPath},
        {PropsType::ResearchScroll, AssetMgr::FloatGearPath},
        {PropsType::Drill, AssetMgr::FloatMinePath},
        {PropsType::Bomb, AssetMgr::FloatMinePath},
        {PropsType::Gem, AssetMgr::FloatGemPath},
        {PropsType::Gold, AssetMgr::FloatGoldPath},
        {PropsType::Leader, ""},
        {PropsType::IdleGold, ""},
    };
    // Some kinds share a view: crystals and research scrolls use the gear path, drills and bombs
    // the mine path.
    for (const auto& c : cases)
    {
        EXPECT_EQ(AssetMgr::FloatItemPath(c.type), c.path) << Cfg::EnumToString(c.type);
    }
    EXPECT_EQ(Assets().GetFloatItem(PropsType::Leader), nullptr);
    EXPECT_FALSE(m_Log.Contains(LogType::Error, "")) << "a kind without an icon loads nothing";
}

TEST_F(AssetMgrTest, FloatingViewsComeFromTheirPools)
{
    Cache(AssetKind::ObjectTemplate, {AssetMgr::DamagePath, AssetMgr::FloatGoldPath});
    GameObject* damage = Assets().GetDamage();
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(Assets().FindPool(AssetMgr::DamagePath)->MaxSize(), 40u);  // a wave's numbers stay pooled
    Assets().ReturnDamage(damage);
    // The pool gives back the idle object before it makes a new one.
    EXPECT_EQ(Assets().GetDamage(), damage);

    GameObject* gold = Assets().GetFloatItem(PropsType::Gold);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(Assets().FindPool(AssetMgr::FloatGoldPath)->MaxSize(), 100u);
    // The kind has to be the one the object was taken with, because it selects the pool.
    Assets().ReturnFloatItem(PropsType::Gold, gold);
    EXPECT_FALSE(gold->ActiveSelf());

    // This path was not cached above, so the request gives null and starts the load, as
    // GetSceneObject does.
    EXPECT_EQ(Assets().GetFloatNumItem(), nullptr) << "not cached yet";
    EXPECT_TRUE(Assets().IsCaching(AssetMgr::FloatPropNumPath));
}

TEST_F(AssetMgrTest, AUIEffectPlaysForItsDurationThenReturnsToItsPool)
{
    Cache(AssetKind::ObjectTemplate, {Effect});
    Transform& parent = GameObject::Create("Panel").GetTransform();
    // Moved off the origin to tell world from local coordinates: an effect placed relative to this
    // parent would end up at (13, 4, 0).
    parent.SetPosition({10, 0, 0});
    int over = 0;
    GameObject* effect =
        Assets().CreateUIEffect(Effect, &parent, {3, 4, 0}, Vector3::Zero(), [&] { ++over; });
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetTransform().Parent(), &parent);
    EXPECT_EQ(effect->GetTransform().Position(), Vector3(3, 4, 0));
    // The scale passed in was zero, which is taken as normal size and not as an invisible effect.
    EXPECT_EQ(effect->GetTransform().LocalScale(), Vector3::One());
    EXPECT_EQ(Assets().FindPool(Effect)->MaxSize(), 10u);

    // 20 frames of 1/60 s are about 0.33 s, short of the effect's 0.5 s. The next 20 bring it to
    // about 0.67 s, so the callback runs once in between.
    Step(20);
    EXPECT_EQ(over, 0);
    EXPECT_TRUE(effect->ActiveSelf());
    Step(20);
    EXPECT_EQ(over, 1);
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_EQ(effect->GetTransform().Parent(), Assets().AssetParent());

    // A scale other than zero is used as given, and the callback may be null.
    GameObject* again = Assets().CreateUIEffect(Effect, &parent, {0, 0, 0}, {2, 2, 1}, nullptr);
    EXPECT_EQ(again, effect) << "the returned effect is reused";
    EXPECT_EQ(again->GetTransform().LocalScale(), Vector3(2, 2, 1));
    // A reused effect has to start again, although its last run had ended.
    EXPECT_TRUE(again->GetComponent<Ostrand::UI::UIEffectView>()->IsPlaying());
}

TEST_F(AssetMgrTest, AnEffectWithoutItsViewGoesBackAtOnce)
{
    Cache(AssetKind::ObjectTemplate, {Unit});
    bool over = false;
    EXPECT_EQ(Assets().CreateUIEffect(Unit, nullptr, {}, {}, [&] { over = true; }), nullptr);
    // The callback runs even though nothing was shown, so a caller that waits for the end of the
    // effect is not left hanging.
    EXPECT_TRUE(over);
    EXPECT_TRUE(m_Log.Contains(LogType::Error, "has no UIEffectView"));
    // The instance taken to look for the view is back in its pool and not left in the scene.
    EXPECT_EQ(Assets().FindPool(Unit)->CountInactive(), 1u);
}

}  // namespace
