/*
 * Scripts changes to the update list from inside start and update hooks and compares the resulting
 * hook order with an expected string. Actors append "name:s" for a start and "name:u" for an
 * update to a shared log, and then run a one-shot action that may enable, remove, create or
 * destroy other actors. A frame makes one pass of starts and then one pass of updates. This is why
 * the pass in which a change happens, and whether the target's turn has gone by, decides when the
 * target runs.
 */
#include "platform/GameObject.h"
#include "platform/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace Ostrand::Platform;

namespace
{

// Notes its start and per-frame hooks, then runs the scripted action of that hook once.
class Actor : public Behaviour
{
    OSTRAND_COMPONENT(Actor)
public:
    // Registration happens at construction, so the order in which actors are added is the order
    // the tests rely on.
    explicit Actor(std::string* log) : m_Log(log) { RequestUpdates(); }

    std::function<void()> OnStart;
    std::function<void()> OnUpdate;

    void Start() override
    {
        Note("s");
        // The slot is emptied before the call, so the action runs once. It also runs from a local
        // copy, which lets it destroy this actor without destroying the function being executed.
        if (auto action = std::exchange(OnStart, {}))
            action();
    }
    void Update() override
    {
        Note("u");
        // Emptying the slot first also lets an action install its successor: whatever it assigns
        // to OnUpdate survives for the next frame.
        if (auto action = std::exchange(OnUpdate, {}))
            action();
    }
    void Leave() { StopUpdates(); }
    void Rejoin() { RequestUpdates(); }
    void Idle(bool idle) { SetUpdatesIdle(idle); }

private:
    void Note(const char* hook) { *m_Log += GetGameObject().Name() + ":" + hook + " "; }
    std::string* m_Log;
};

// Four actors a, b, c, d on root objects of their own, registered in that order.
struct Rig
{
    // Members are built in declaration order and the actors' initialisers use both the log and the
    // scene, so those two must stay above them. Swapping actors would change the registration
    // order that the cases expect.
    std::string log;  // outlives the scene
    Scene scene{"Order"};
    Actor* a = &Add("a");
    Actor* b = &Add("b");
    Actor* c = &Add("c");
    Actor* d = &Add("d");

    Actor& Add(const char* name) { return GameObject::Create(name).AddComponent<Actor>(&log); }
    static GameObject& Of(Actor* actor) { return actor->GetGameObject(); }
};

struct OrderCase
{
    const char* name;
    // Runs before the first frame, so anything it switches off directly has not started yet.
    std::function<void(Rig&)> script;
    int frames;
    // "a:s" is a start and "a:u" an update; within a frame the starts stand before the updates.
    const char* expected;  // the hooks of each frame, frames ended by "|"
};

}  // namespace

// The order in which behaviours start and update, and which of them run in a frame when earlier
// ones change the list during that frame: only behaviours on the list when the frame began take
// part, each judged at its own turn, in registration order.
TEST(SceneUpdateOrder, StartsAndUpdatesFollowRegistrationAndEachTurnSeesTheLatestState)
{
    const std::vector<OrderCase> cases = {
        {"registration order", [](Rig&) {}, 2, "a:s b:s c:s d:s a:u b:u c:u d:u | a:u b:u c:u d:u |"},
        {"an earlier update enables a later one: it starts next frame, in its place",
         [](Rig& r) {
             r.c->SetEnabled(false);
             // The start pass is over when a updates, so c, enabled but not started, also misses
             // the update pass. In the next frame it starts and then updates third, between b and
             // d.
             r.a->OnUpdate = [&r] { r.c->SetEnabled(true); };
         },
         2, "a:s b:s d:s a:u b:u d:u | c:s a:u b:u c:u d:u |"},
        {"a later update enables an earlier one: nothing before next frame",
         [](Rig& r) {
             r.a->SetEnabled(false);
             r.c->OnUpdate = [&r] { r.a->SetEnabled(true); };
         },
         2, "b:s c:s d:s b:u c:u d:u | a:s a:u b:u c:u d:u |"},
        {"an earlier update disables a later one",
         [](Rig& r) { r.a->OnUpdate = [&r] { r.c->SetEnabled(false); }; }, 2,
         "a:s b:s c:s d:s a:u b:u d:u | a:u b:u d:u |"},
        {"an earlier update switches a later object off",
         [](Rig& r) { r.a->OnUpdate = [&r] { Rig::Of(r.c).SetActive(false); }; }, 2,
         "a:s b:s c:s d:s a:u b:u d:u | a:u b:u d:u |"},
        {"switched off and on again before its turn",
         [](Rig& r) {
             // Only the state at c's own turn counts, so the detour leaves no trace, not even a
             // second start.
             r.a->OnUpdate = [&r] {
                 r.c->SetEnabled(false);
                 Rig::Of(r.c).SetActive(false);
                 Rig::Of(r.c).SetActive(true);
                 r.c->SetEnabled(true);
             };
         },
         1, "a:s b:s c:s d:s a:u b:u c:u d:u |"},
        {"an update switches itself off and a later one back on: once per frame",
         [](Rig& r) {
             // Its turn has passed when c enables it again, so it does not run twice. It has
             // already started, so frame two shows no new "a:s".
             r.a->OnUpdate = [&r] { r.a->SetEnabled(false); };
             r.c->OnUpdate = [&r] { r.a->SetEnabled(true); };
         },
         2, "a:s b:s c:s d:s a:u b:u c:u d:u | a:u b:u c:u d:u |"},
        {"an object switched off and on again keeps its place",
         [](Rig& r) {
             r.a->OnUpdate = [&r] { Rig::Of(r.b).SetActive(false); };
             r.d->OnUpdate = [&r] { Rig::Of(r.b).SetActive(true); };
         },
         2, "a:s b:s c:s d:s a:u c:u d:u | a:u b:u c:u d:u |"},
        {"inactive from the start, made active later: it starts then, in its place",
         [](Rig& r) {
             Rig::Of(r.b).SetActive(false);
             r.d->OnUpdate = [&r] { Rig::Of(r.b).SetActive(true); };
         },
         3, "a:s c:s d:s a:u c:u d:u | b:s a:u b:u c:u d:u | a:u b:u c:u d:u |"},
        {"an earlier start enables a later one: it starts and updates in the same frame",
         [](Rig& r) {
             r.c->SetEnabled(false);
             // Here the start pass has not reached c yet, so c is started in the same pass and is
             // ready for the updates.
             r.a->OnStart = [&r] { r.c->SetEnabled(true); };
         },
         1, "a:s b:s c:s d:s a:u b:u c:u d:u |"},
        {"an earlier start activates a later object",
         [](Rig& r) {
             Rig::Of(r.c).SetActive(false);
             r.a->OnStart = [&r] { Rig::Of(r.c).SetActive(true); };
         },
         1, "a:s b:s c:s d:s a:u b:u c:u d:u |"},
        {"a later start enables an earlier one: enabled, but not started, it waits",
         [](Rig& r) {
             r.a->SetEnabled(false);
             // The start pass is already beyond a, so a goes into the update pass unstarted and is
             // passed over until the next frame.
             r.c->OnStart = [&r] { r.a->SetEnabled(true); };
         },
         2, "b:s c:s d:s b:u c:u d:u | a:s a:u b:u c:u d:u |"},
        {"an earlier start disables a later one",
         [](Rig& r) { r.a->OnStart = [&r] { r.c->SetEnabled(false); }; }, 1, "a:s b:s d:s a:u b:u d:u |"},
        {"made during an update: first runs next frame, last",
         [](Rig& r) { r.a->OnUpdate = [&r] { r.Add("e"); }; }, 2,
         "a:s b:s c:s d:s a:u b:u c:u d:u | e:s a:u b:u c:u d:u e:u |"},
        {"made during a start: neither starts nor updates in that frame",
         [](Rig& r) { r.b->OnStart = [&r] { r.Add("e"); }; }, 2,
         "a:s b:s c:s d:s a:u b:u c:u d:u | e:s a:u b:u c:u d:u e:u |"},
        {"made during a frame and at once disabled and enabled",
         [](Rig& r) {
             r.a->OnUpdate = [&r] {
                 Actor& e = r.Add("e");
                 e.SetEnabled(false);
                 e.SetEnabled(true);
             };
         },
         2, "a:s b:s c:s d:s a:u b:u c:u d:u | e:s a:u b:u c:u d:u e:u |"},
        {"leaving and asking again during the frame moves it to the end",
         [](Rig& r) {
             r.a->OnUpdate = [&r] {
                 // Leaving gives up the slot and asking again takes a new one at the end, unlike
                 // disabling, which keeps the place. The new slot is not part of the running
                 // frame, so b misses it.
                 r.b->Leave();
                 r.b->Rejoin();
             };
         },
         2, "a:s b:s c:s d:s a:u c:u d:u | a:u c:u d:u b:u |"},
        {"leaving while switched off, asking again while on",
         [](Rig& r) {
             r.a->OnUpdate = [&r] {
                 Rig::Of(r.c).SetActive(false);
                 r.c->Leave();
             };
             r.b->OnUpdate = [&r] {
                 Rig::Of(r.c).SetActive(true);
                 // Being active again is not enough: the old slot is gone, so c waits for the next
                 // frame and then runs after d.
                 r.c->Rejoin();
             };
         },
         2, "a:s b:s c:s d:s a:u b:u d:u | a:u b:u d:u c:u |"},
        {"idle and back keeps its place",
         [](Rig& r) {
             // Idling pauses the updates but holds the slot, so b returns to second place, where
             // Leave and Rejoin would have put it last.
             r.a->OnUpdate = [&r] { r.b->Idle(true); };
             r.d->OnUpdate = [&r] { r.b->Idle(false); };
         },
         2, "a:s b:s c:s d:s a:u c:u d:u | a:u b:u c:u d:u |"},
        {"back from idle by an earlier update: it runs in that frame",
         [](Rig& r) {
             r.a->OnUpdate = [&r] {
                 r.c->Idle(true);
                 // Replaces the action from within itself, which works because Update has already
                 // moved the running one out. The second frame wakes c before its turn, and the
                 // third has no action left.
                 r.a->OnUpdate = [&r] { r.c->Idle(false); };
             };
         },
         3, "a:s b:s c:s d:s a:u b:u d:u | a:u b:u c:u d:u | a:u b:u c:u d:u |"},
        {"a later object destroyed at once by an update",
         [](Rig& r) { r.a->OnUpdate = [&r] { GameObject::DestroyImmediate(&Rig::Of(r.c)); }; }, 2,
         "a:s b:s c:s d:s a:u b:u d:u | a:u b:u d:u |"},
        {"an earlier object destroyed at once by an update",
         [](Rig& r) { r.c->OnUpdate = [&r] { GameObject::DestroyImmediate(&Rig::Of(r.a)); }; }, 2,
         "a:s b:s c:s d:s a:u b:u c:u d:u | b:u c:u d:u |"},
        {"an update destroys its own object at once",
         [](Rig& r) { r.b->OnUpdate = [&r] { GameObject::DestroyImmediate(&Rig::Of(r.b)); }; }, 2,
         "a:s b:s c:s d:s a:u b:u c:u d:u | a:u c:u d:u |"},
        {"destroyed at once by a start",
         [](Rig& r) {
             r.b->OnStart = [&r] {
                 // One victim has already started and the other has not. Neither reaches the
                 // update pass, and c never starts.
                 GameObject::DestroyImmediate(&Rig::Of(r.a));
                 GameObject::DestroyImmediate(&Rig::Of(r.c));
             };
         },
         2, "a:s b:s d:s b:u d:u | b:u d:u |"},
        {"marked for destruction by an update: skipped from then on",
         [](Rig& r) {
             r.a->OnUpdate = [&r] {
                 // The objects still exist until the flush after the update, yet c is skipped at
                 // its turn in this same frame. a had already run.
                 GameObject::Destroy(&Rig::Of(r.c));
                 GameObject::Destroy(&Rig::Of(r.a));
             };
         },
         2, "a:s b:s c:s d:s a:u b:u d:u | b:u d:u |"},
        {"an earlier update makes one and switches a later one off and on",
         [](Rig& r) {
             r.b->OnUpdate = [&r] {
                 // Growing the list, toggling a later entry and removing another in one action: d
                 // still runs in this frame, c does not, and e waits for the next.
                 r.Add("e");
                 Rig::Of(r.d).SetActive(false);
                 Rig::Of(r.d).SetActive(true);
                 r.c->Leave();
             };
         },
         2, "a:s b:s c:s d:s a:u b:u d:u | e:s a:u b:u d:u e:u |"},
    };
    for (const OrderCase& row : cases)
    {
        // Every case gets a new scene and log, so no actor or leftover action carries over to the
        // next one.
        Rig rig;
        row.script(rig);
        for (int frame = 0; frame < row.frames; ++frame)
        {
            rig.scene.Update();
            // Completes marked destructions between frames, after the update pass that asked for
            // them.
            rig.scene.FlushDestroyed();
            rig.log += "| ";
        }
        // Drops the space after the last "|", since the expected strings end with the bar itself.
        rig.log.pop_back();
        EXPECT_EQ(rig.log, row.expected) << row.name;
    }
}

// A behaviour on an object under an inactive parent joins the frame when the parent is switched on
// by an earlier update, and two behaviours on one object keep their order.
TEST(SceneUpdateOrder, ChildrenFollowTheirParentAndComponentsTheirOrder)
{
    std::string log;
    Scene scene{"Tree"};
    GameObject& parent = GameObject::Create("p");
    Actor& first = parent.AddComponent<Actor>(&log);
    GameObject& child = GameObject::Create("k", &parent.GetTransform());
    child.AddComponent<Actor>(&log);
    child.AddComponent<Actor>(&log);
    GameObject& pool = GameObject::Create("pool");
    // Switched off before q is added, so q registers while inactive. It still holds its place
    // between k and z, which shows once it runs.
    pool.SetActive(false);
    GameObject& pooled = GameObject::Create("q", &pool.GetTransform());
    pooled.AddComponent<Actor>(&log);
    GameObject& last = GameObject::Create("z");
    last.AddComponent<Actor>(&log);

    // Switched on after the start pass, q gets nothing in the first frame; its start opens the
    // second.
    first.OnUpdate = [&] { pool.SetActive(true); };
    scene.Update();
    log += "| ";
    // The first action was used up, so a new one is set. Both behaviours on k lose their turn in
    // this frame, as their parent goes off before they are reached.
    first.OnUpdate = [&] { parent.SetActive(false); };
    scene.Update();  // p updates, switching itself and k off
    log += "| ";
    scene.Update();
    EXPECT_EQ(log, "p:s k:s k:s z:s p:u k:u k:u z:u | q:s p:u q:u z:u | q:u z:u ");
}
