/*
 * Drives objects, components and transforms through a live scene and checks what can be seen from
 * outside: lookups, sibling order, references and the order of hooks. A Probe writes "name:hook"
 * into the fixture's journal, which tests clear after setup so that the expected list holds just
 * the hooks under test. Objects join the current scene without being handed one, so the fixture's
 * scene must exist before a test body runs. Destroy takes effect at FlushDestroyed, which the
 * tests call themselves, while DestroyImmediate needs no flush.
 */
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Ostrand::Platform;

namespace
{

// Records its hooks into a shared journal.
class Probe : public Behaviour
{
    OSTRAND_COMPONENT(Probe)
public:
    // Without `updates` the probe never asks for per-frame calls, so its journal holds lifecycle
    // hooks alone.
    explicit Probe(std::vector<std::string>* journal, bool updates = false) : m_Journal(journal)
    {
        if (updates)
            RequestUpdates();
    }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void Start() override { Note("start"); }
    void Update() override
    {
        Note("update");
        // The count drops after the note, so StopAfter = 2 gives two updates: 2 becomes 1, then 1
        // becomes 0 and the probe leaves the list. Zero and negative values never stop it, which
        // makes the default -1 mean "keep running".
        if (StopAfter > 0 && --StopAfter == 0)
            StopUpdates();
    }
    void OnDestroy() override { Note("destroy"); }

    ObjectRef<GameObject> Target;
    // A per-frame hook that leaves the list after `frames` updates, as work that comes and goes does.
    int StopAfter = -1;
    void Again() { RequestUpdates(); }
    // A clone starts with the template's reference. Remap swaps it for the copied object when the
    // target lies inside the cloned tree and leaves an outside target as it was.
    void OnCloned(const CloneMap& map) override { Target = map.Remap(Target); }

private:
    // The object's name goes in front, so one journal can show the order of hooks across several
    // objects.
    void Note(const char* what) { m_Journal->push_back(GetGameObject().Name() + ":" + what); }
    std::vector<std::string>* m_Journal;
};

class Marker : public Component
{
    OSTRAND_COMPONENT(Marker)
public:
    int Value = 0;
};

struct SceneFixture : ::testing::Test
{
    std::vector<std::string> journal;  // outlives the scene, whose teardown still reports
    Scene scene{"Test"};
};

}  // namespace

TEST_F(SceneFixture, HierarchyActiveStateDrivesEnableHooksOnce)
{
    GameObject& root = GameObject::Create("root");
    GameObject& child = GameObject::Create("child", &root.GetTransform());
    child.AddComponent<Probe>(&journal);
    EXPECT_EQ(journal, (std::vector<std::string>{"child:awake", "child:enable"}));

    journal.clear();
    // The child's own flag stays on while its state in the hierarchy goes off; the disable hook
    // follows the latter.
    root.SetActive(false);
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    child.SetActive(false);  // already off in the hierarchy: no second disable
    child.SetActive(true);
    root.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"child:disable", "child:enable"}));

    // A component added under an inactive parent wakes only when it becomes active.
    journal.clear();
    // This logs the first "child:disable" expected below. Switching the root on again then visits
    // the children in order, so the older child is enabled before the late one wakes.
    root.SetActive(false);
    GameObject& late = GameObject::Create("late", &root.GetTransform());
    late.AddComponent<Probe>(&journal);
    EXPECT_EQ(journal, (std::vector<std::string>{"child:disable"}));
    root.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"child:disable", "child:enable", "late:awake", "late:enable"}));
}

TEST_F(SceneFixture, BehaviourEnabledFlagAndPerFrameHooks)
{
    GameObject& go = GameObject::Create("go");
    // The `true` puts the probe on the update list. Awake and enable have already run inside
    // AddComponent, so the clear below drops them and the journal starts at "go:start".
    Probe& probe = go.AddComponent<Probe>(&journal, true);
    journal.clear();
    scene.Update();
    scene.Update();
    // Either switch alone stops updates: first the behaviour's own flag, then the object's active
    // state. The two updates made while one of them is off add nothing to the journal.
    probe.SetEnabled(false);
    scene.Update();
    probe.SetEnabled(true);
    go.SetActive(false);
    scene.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"go:start", "go:update", "go:update", "go:disable", "go:enable",
                                                 "go:disable"}));
}

TEST_F(SceneFixture, ComponentsAreFoundByTypeAndBaseType)
{
    // A UI object carries a RectTransform in place of a plain Transform, and a lookup by the base
    // type Transform must return that same component.
    GameObject& go = GameObject::CreateUI("node");
    go.AddComponent<Marker>().Value = 1;
    go.AddComponent<Marker>().Value = 2;
    go.AddComponent<Probe>(&journal);
    EXPECT_NE(go.GetComponent<RectTransform>(), nullptr);
    EXPECT_EQ(go.GetComponent<Transform>(), &go.GetTransform());
    // With two markers on the object, the single lookup returns the one added first.
    EXPECT_EQ(go.GetComponent<Marker>()->Value, 1);
    EXPECT_EQ(go.GetComponents<Marker>().size(), 2u);
    EXPECT_NE(go.GetComponent<Behaviour>(), nullptr);
    EXPECT_EQ(GameObject::Create("plain").GetRectTransform(), nullptr);

    GameObject& child = GameObject::Create("child", &go.GetTransform());
    // The child has no Marker, so the search climbs to the parent and again meets the first one
    // there.
    EXPECT_EQ(child.GetComponentInParent<Marker>()->Value, 1);
    // The count includes the object asked, not just those below it: node and child make 2. With
    // the child inactive it is 1, unless inactive objects are asked for with `true`.
    EXPECT_EQ(go.GetComponentsInChildren<Transform>().size(), 2u);
    child.SetActive(false);
    EXPECT_EQ(go.GetComponentsInChildren<Transform>().size(), 1u);
    EXPECT_EQ(go.GetComponentsInChildren<Transform>(true).size(), 2u);
}

// Kinds enough to overflow the object's remembered answers.
template <int N>
class Kind : public Component
{
    // Each N makes a separate type with its own component identity, so this one template supplies
    // all eight kinds looked up below.
    OSTRAND_COMPONENT(Kind)
};

TEST_F(SceneFixture, LookupsStayRightPastTheRememberedAnswersAndAcrossChanges)
{
    GameObject& go = GameObject::Create("node");
    go.AddComponent<Kind<0>>();
    go.AddComponent<Kind<2>>();
    go.AddComponent<Kind<4>>();
    go.AddComponent<Kind<6>>();
    // Asks for nine types in a fixed order, Kind 0 to 7 and then Marker, so each position in the
    // expected vectors stands for one type.
    auto ask = [&go]
    {
        return std::vector<bool>{go.GetComponent<Kind<0>>() != nullptr, go.GetComponent<Kind<1>>() != nullptr,
                                 go.GetComponent<Kind<2>>() != nullptr, go.GetComponent<Kind<3>>() != nullptr,
                                 go.GetComponent<Kind<4>>() != nullptr, go.GetComponent<Kind<5>>() != nullptr,
                                 go.GetComponent<Kind<6>>() != nullptr, go.GetComponent<Kind<7>>() != nullptr,
                                 go.GetComponent<Marker>() != nullptr};
    };
    const std::vector<bool> first{true, false, true, false, true, false, true, false, false};
    EXPECT_EQ(ask(), first);
    EXPECT_EQ(ask(), first);  // answered partly from memory, partly by a new search

    go.AddComponent<Kind<1>>();  // a remembered "none" must not stand
    EXPECT_TRUE(go.GetComponent<Kind<1>>() != nullptr);
    // A remembered hit must not outlive its component either. The flush completes the removal, so
    // position 4 turns false in `changed`, while position 1 is now true.
    GameObject::Destroy(go.GetComponent<Kind<4>>());
    scene.FlushDestroyed();
    const std::vector<bool> changed{true, true, true, false, false, false, true, false, false};
    EXPECT_EQ(ask(), changed);
    EXPECT_EQ(ask(), changed);
}

TEST_F(SceneFixture, DestructionWaitsForTheEndOfTheFrame)
{
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent.GetTransform());
    child.AddComponent<Probe>(&journal);
    // These references watch the objects without keeping them alive: they stay set after Destroy
    // and turn empty once the flush removes the objects.
    ObjectRef<GameObject> parentRef(&parent), childRef(&child);
    journal.clear();

    GameObject::Destroy(&parent);
    GameObject::Destroy(&parent);  // twice is harmless
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(parent.IsDestroying());
    EXPECT_EQ(scene.ObjectCount(), 2u);

    // Destroying the parent takes the child along although Destroy was never called on it, and the
    // child's disable hook comes before its destroy hook.
    scene.FlushDestroyed();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_EQ(journal, (std::vector<std::string>{"child:disable", "child:destroy"}));

    GameObject& holder = GameObject::Create("holder");
    Marker& marker = holder.AddComponent<Marker>();
    GameObject::Destroy(&marker);
    // A single component follows the same rule as an object: it can still be found until the
    // flush.
    EXPECT_EQ(holder.GetComponent<Marker>(), &marker);
    scene.FlushDestroyed();
    EXPECT_EQ(holder.GetComponent<Marker>(), nullptr);
}

TEST_F(SceneFixture, FindByNamePathAndTagSeesOnlyActiveObjects)
{
    GameObject& canvas = GameObject::CreateUI("Canvas");
    canvas.SetTag("MainCanvas");
    GameObject& desktop = GameObject::CreateUI("Desktop", &canvas.GetTransform());
    // The name begins like its sibling's, so a search that matched by prefix could mix up the two.
    GameObject& cache = GameObject::CreateUI("DesktopCache", &canvas.GetTransform());
    GameObject::CreateUI("Box", &desktop.GetTransform());

    EXPECT_EQ(GameObject::FindWithTag("MainCanvas"), &canvas);
    EXPECT_EQ(GameObject::Find("Desktop"), &desktop);
    // The path from the root and the bare name must lead to the same object.
    EXPECT_EQ(GameObject::Find("Canvas/Desktop/Box"), &GameObject::Find("Box")->GetTransform().GetGameObject());
    EXPECT_EQ(canvas.GetTransform().Find("DesktopCache"), &cache.GetTransform());
    EXPECT_EQ(canvas.GetTransform().Find("Desktop/Missing"), nullptr);
    EXPECT_EQ(desktop.GetTransform().Find("Box")->Path(), "Canvas/Desktop/Box");

    desktop.SetActive(false);
    // Box's own flag is still on; it is hidden because its parent is off.
    EXPECT_EQ(GameObject::Find("Box"), nullptr);
    EXPECT_NE(canvas.GetTransform().Find("Desktop/Box"), nullptr);  // the transform search includes inactive
    canvas.SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("MainCanvas"), nullptr);
}

TEST_F(SceneFixture, SiblingOrderAndReparenting)
{
    GameObject& parent = GameObject::Create("parent");
    Transform& p = parent.GetTransform();
    GameObject& a = GameObject::Create("a", &p);
    GameObject& b = GameObject::Create("b", &p);
    GameObject& c = GameObject::Create("c", &p);
    // The order goes from a, b, c to c, a, b. Index 99 is past the end and is clamped to the last
    // place, which gives c, b, a.
    c.GetTransform().SetAsFirstSibling();
    a.GetTransform().SetSiblingIndex(99);
    std::vector<std::string> names;
    for (Transform* t : p.Children())
        names.push_back(t->GetGameObject().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(a.GetTransform().GetSiblingIndex(), 2);

    b.GetTransform().SetParent(nullptr);
    EXPECT_EQ(p.ChildCount(), 2u);
    EXPECT_EQ(b.GetTransform().Parent(), nullptr);
    // The detached object joins the scene's root list beside `parent`.
    EXPECT_EQ(scene.Roots().size(), 2u);
    // An inactive new parent makes the child inactive in the hierarchy.
    parent.SetActive(false);
    b.GetTransform().SetParent(&p);
    EXPECT_FALSE(b.ActiveInHierarchy());
}

// Sibling indexes stay right while siblings come, go and move around the one asked about (its
// remembered place goes stale in every way the list can change).
TEST_F(SceneFixture, SiblingIndexFollowsEveryListChange)
{
    Transform& p = GameObject::Create("parent").GetTransform();
    std::vector<GameObject*> kids;
    for (int i = 0; i < 8; ++i)
        kids.push_back(&GameObject::Create("k" + std::to_string(i), &p));
    // Compares each child's own answer with its real position. Asking every child also renews what
    // each remembers, so the next change starts from fresh places that it can make stale.
    auto expectIndexes = [&p]
    {
        for (size_t i = 0; i < p.ChildCount(); ++i)
            EXPECT_EQ(p.GetChild(i).GetSiblingIndex(), static_cast<int>(i)) << p.GetChild(i).GetGameObject().Name();
    };
    expectIndexes();
    kids[0]->GetTransform().SetParent(nullptr);  // one ahead of everyone leaves
    expectIndexes();
    kids[1]->GetTransform().SetParent(nullptr);  // and another: two places off
    // Both stay detached to the end, so the closing loop has three roots to check: the parent, k1
    // and k2.
    kids[2]->GetTransform().SetParent(nullptr);
    expectIndexes();
    kids[7]->GetTransform().SetAsFirstSibling();  // everyone else one place later
    expectIndexes();
    kids[0]->GetTransform().SetParent(&p);
    kids[5]->GetTransform().SetSiblingIndex(1);
    expectIndexes();
    GameObject::DestroyImmediate(kids[7]);
    expectIndexes();
    // Roots too, in the scene's list.
    for (Transform* root : scene.Roots())
        EXPECT_EQ(scene.Roots()[static_cast<size_t>(root->GetSiblingIndex())], root);
}

TEST_F(SceneFixture, InstantiateCopiesTheTreeAndPointsInnerReferencesAtTheCopy)
{
    GameObject& templ = GameObject::CreateUI("Cell");
    templ.SetTag("T");
    templ.GetRectTransform()->SetSizeDelta({40, 20});
    GameObject& icon = GameObject::CreateUI("Icon", &templ.GetTransform());
    icon.AddComponent<Marker>().Value = 7;
    icon.SetActive(false);
    GameObject& outside = GameObject::Create("outside");
    Probe& probe = templ.AddComponent<Probe>(&journal);
    // One reference points inside the tree and the other, on "far", points outside it, which
    // covers both results of Remap.
    probe.Target = &icon;
    Probe& far = GameObject::Create("far", &templ.GetTransform()).AddComponent<Probe>(&journal);
    far.Target = &outside;

    GameObject& list = GameObject::CreateUI("List");
    // The template's own hooks are dropped here. The copied probes write to the same journal, so
    // what follows comes from the copy.
    journal.clear();
    GameObject& copy = GameObject::Instantiate(templ, &list.GetTransform());

    EXPECT_EQ(copy.Name(), "Cell");
    EXPECT_EQ(copy.Tag(), "T");
    EXPECT_EQ(copy.GetTransform().Parent(), &list.GetTransform());
    EXPECT_EQ(copy.GetRectTransform()->SizeDelta(), (Vector2{40, 20}));
    Transform* copiedIcon = copy.GetTransform().Find("Icon");
    ASSERT_NE(copiedIcon, nullptr);
    EXPECT_NE(copiedIcon, &icon.GetTransform());
    // The copy keeps the icon's inactive flag, which is why the icon had to be found through the
    // transform search.
    EXPECT_FALSE(copiedIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(copiedIcon->GetGameObject().GetComponent<Marker>()->Value, 7);
    EXPECT_EQ(copy.GetComponent<Probe>()->Target.Get(), &copiedIcon->GetGameObject());
    EXPECT_EQ(copy.GetTransform().Find("far")->GetGameObject().GetComponent<Probe>()->Target.Get(), &outside);
    // Hooks run only once the whole copy exists.
    EXPECT_EQ(journal, (std::vector<std::string>{"Cell:awake", "Cell:enable", "far:awake", "far:enable"}));
}

TEST_F(SceneFixture, SceneTeardownDestroysEverything)
{
    ObjectRef<GameObject> ref;
    {
        // A newer scene becomes the current one for as long as it lives, so Create places the
        // object in it. When it ends, the outer scene is current again.
        Scene inner("Inner");
        GameObject& go = GameObject::Create("inner");
        go.AddComponent<Probe>(&journal);
        ref = &go;
        EXPECT_EQ(&Scene::Current(), &inner);
    }
    EXPECT_FALSE(ref);
    EXPECT_EQ(&Scene::Current(), &scene);
    EXPECT_EQ(journal.back(), "inner:destroy");
}

TEST_F(SceneFixture, ABehaviourOffTheUpdateListRunsAgainOnlyOnceItAsks)
{
    GameObject& go = GameObject::Create("p");
    Probe& probe = go.AddComponent<Probe>(&journal, true);
    probe.StopAfter = 2;
    for (int i = 0; i < 4; ++i)
        scene.Update();
    // The third and fourth updates added nothing, as the probe had left the list. One more update
    // after two requests must add a single "p:update", and no second start.
    probe.Again();
    probe.Again();  // asking twice keeps one slot
    scene.Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"p:awake", "p:enable", "p:start", "p:update", "p:update", "p:update"}));
    // StopAfter is 0 by now, so the last update did not take the probe off the list again.
    EXPECT_TRUE(probe.WantsUpdates());
}
