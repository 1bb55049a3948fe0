/*
 * Checks that colliders in the scene answer taps through the same event system as the UI, and that
 * the UI comes first. Two overlapping bodies stand before a camera that carries a physics
 * raycaster, and each body counts its own clicks. The test then takes the hits away one by one, by
 * collider, by layer and by a button in front, so its steps build on each other and must keep
 * their order.
 */
#include "UiFixture.h"

#include "platform/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Physics2DRaycaster.h"

using namespace UiTest;

namespace
{

class TapCounter : public Behaviour, public IPointerClickHandler
{
    OSTRAND_COMPONENT(TapCounter)
public:
    int Taps = 0;
    void OnPointerClick(PointerEventData&) override { ++Taps; }
};

struct SceneTaps : UiFixture
{
    Camera& camera = GameObject::Create("MarketCamera").AddComponent<Camera>();
    // Bench spans x 0 to 2 and box x 1.1 to 2.1, so bench's centre at x 1 is free while box's
    // centre at 1.6 lies over both.
    GameObject& bench = Body("bench", {1, 1, 0}, {2, 2});
    GameObject& box = Body("box", {1.6f, 1, -1}, {1, 1});  // nearer the camera

    SceneTaps()
    {
        camera.GetTransform().SetPosition({0, 0, -10});
        camera.GetGameObject().AddComponent<Physics2DRaycaster>().SetCamera(&camera);
    }
    GameObject& Body(const char* name, Vector3 at, Vector2 size)
    {
        GameObject& go = GameObject::Create(name);
        go.GetTransform().SetPosition(at);
        go.AddComponent<BoxCollider2D>().Size = size;
        go.AddComponent<TapCounter>();
        return go;
    }
    int Taps(GameObject& go) { return go.GetComponent<TapCounter>()->Taps; }
};

}  // namespace

TEST_F(SceneTaps, SceneObjectsTakeTapsBelowTheUi)
{
    EXPECT_EQ(pointer.Tap(bench, camera), &bench);  // its centre lies outside the box
    EXPECT_EQ(pointer.Tap(box, camera), &box);      // the nearer one wins where they overlap
    EXPECT_EQ(Taps(bench), 1);
    EXPECT_EQ(Taps(box), 1);

    box.GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_EQ(pointer.Tap(*TestPointer::ScreenCenter(box, camera)), &bench);
    // The mask clears just the UI bit, so the bench stays tappable until it is moved to that
    // layer.
    camera.GetGameObject().GetComponent<Physics2DRaycaster>()->EventMask = ~(1u << RenderLayer::UI);
    bench.SetLayer(RenderLayer::UI);
    EXPECT_EQ(pointer.Tap(bench, camera), nullptr);
    bench.SetLayer(RenderLayer::Default);

    // A HUD button over the object takes the tap.
    const Vector2 at = *TestPointer::ScreenCenter(bench, camera);
    GameObject& hud = Node("hud", at, {80, 80});
    int clicks = 0;
    hud.AddComponent<Button>().OnClick().AddListener([&] { ++clicks; });
    EXPECT_EQ(pointer.Tap(at), &hud);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Taps(bench), 2);
    auto all = events.RaycastAll(at);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].Object(), &bench);  // pass-through code still sees the object underneath
}
