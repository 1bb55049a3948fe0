/*
 * Checks the camera's conversions between world, screen and viewport points, its layer mask, and
 * which camera counts as the main one. The last depends on live scene state: tag, enabled flag,
 * active object and sibling order are changed one by one and Main is asked again after each
 * change.
 */
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

using namespace Ostrand::Platform;

namespace
{

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

}  // namespace

TEST(Camera, MapsWorldAndScreenBothWays)
{
    Scene scene;
    Screen::SetResolution(1080, 1920);
    auto& object = GameObject::Create("Main Camera");
    object.GetTransform().SetPosition({2, 3, -10});
    auto& camera = object.AddComponent<Camera>();
    // The mine's fit: 8.27 units across every screen.
    camera.OrthographicSize = 1920.0f / 1080.0f * 4.135f;

    struct Case
    {
        Vector3 world;
        Vector3 screen;
    };
    const float half = 8.27f / 2;
    // The camera sits at (2, 3, -10), so that x and y map to the screen's centre, and screen z is
    // the distance in front of it. The last point maps to y 2040, above the 1920 pixel screen: the
    // mapping is not clamped.
    for (const auto& c : {Case{{2, 3, 0}, {540, 960, 10}}, Case{{2 - half, 3, 0}, {0, 960, 10}},
                          Case{{2 + half, 3 + 2 * half, -10}, {1080, 960 + 1080, 0}}})
    {
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world);
    }
    ExpectNear(camera.ScreenToViewportPoint({540, 480, 0}), {0.5f, 0.25f, 0});
    ExpectNear(camera.ViewportToScreenPoint({1, 1, 0}), {1080, 1920, 0});

    camera.CullingMask = (1 << 5) | (1 << 2);
    EXPECT_TRUE(camera.ShowsLayer(5));
    EXPECT_FALSE(camera.ShowsLayer(0));
    // A layer with no bit in the mask is simply not shown; shifting a 32-bit mask by 40 would be
    // undefined.
    EXPECT_FALSE(camera.ShowsLayer(40));

    EXPECT_EQ(Camera::Main(), nullptr);
    object.SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &camera);
    camera.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(Camera, MainIsTheFirstActiveTaggedCameraInTheScenesOrder)
{
    Scene scene;
    // Made second, placed first: the scene's order decides between two main cameras.
    auto& later = GameObject::Create("Later");
    auto& first = GameObject::Create("First");
    first.GetTransform().SetSiblingIndex(0);
    auto& laterCamera = later.AddComponent<Camera>();
    auto& firstCamera = first.AddComponent<Camera>();
    later.SetTag("MainCamera");
    // First stands earlier in the scene but has no tag yet, so it does not count.
    EXPECT_EQ(Camera::Main(), &laterCamera);
    first.SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &firstCamera);
    first.SetActive(false);
    EXPECT_EQ(Camera::Main(), &laterCamera);
    first.SetActive(true);

    // A copy is a camera of its own; a destroyed one is gone.
    laterCamera.OrthographicSize = 7;
    // The copy takes over the tag and the size of 7, so it becomes the main camera once both
    // originals are gone.
    GameObject& copy = GameObject::Instantiate(later);
    GameObject::DestroyImmediate(&first);
    GameObject::DestroyImmediate(&later);
    EXPECT_EQ(Camera::Main(), copy.GetComponent<Camera>());
    ASSERT_NE(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::Main()->OrthographicSize, 7);
}
