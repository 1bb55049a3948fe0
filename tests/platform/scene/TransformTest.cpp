#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"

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

// An orthographic camera looking down +z: `size` world units per half screen height.
class OrthoCamera : public ICamera
{
public:
    Vector3 Position{0, 0, -10};
    float Size = 5;
    Vector2 Screen{1080, 1920};

    Vector3 WorldToScreenPoint(Vector3 w) const override
    {
        const float k = Screen.y / (2 * Size);
        return {(w.x - Position.x) * k + Screen.x / 2, (w.y - Position.y) * k + Screen.y / 2, w.z - Position.z};
    }
    Vector3 ScreenToWorldPoint(Vector3 s) const override
    {
        const float k = Screen.y / (2 * Size);
        return {(s.x - Screen.x / 2) / k + Position.x, (s.y - Screen.y / 2) / k + Position.y, Position.z + s.z};
    }
};

struct TransformFixture : ::testing::Test
{
    Scene scene{"Test"};
};

}  // namespace

TEST_F(TransformFixture, WorldAndLocalSpacesCompose)
{
    Transform& parent = GameObject::Create("parent").GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 1});
    Transform& child = GameObject::Create("child", &parent).GetTransform();
    child.SetLocalPosition({1, 0, 0});

    ExpectNear(child.Position(), {10, 2, 0});
    ExpectNear(parent.InverseTransformPoint({10, 2, 0}), {1, 0, 0});
    ExpectNear(child.LossyScale(), {2, 2, 1});
    EXPECT_FLOAT_EQ(child.EulerAngles().z, 90);

    child.SetPosition({10, 4, 0});
    ExpectNear(child.LocalPosition(), {2, 0, 0});

    // Reparenting keeps the world placement unless asked otherwise.
    child.SetParent(nullptr);
    ExpectNear(child.Position(), {10, 4, 0});
    ExpectNear(child.LocalScale(), {2, 2, 1});
    EXPECT_FLOAT_EQ(child.LocalEulerAngles().z, 90);
    child.SetParent(&parent, false);
    ExpectNear(child.LocalPosition(), {10, 4, 0});

    // Angles are kept as set, beyond a full turn.
    parent.SetLocalEulerAngles({0, 0, 720});
    EXPECT_FLOAT_EQ(parent.LocalEulerAngles().z, 720);
    ExpectNear(parent.TransformPoint({1, 0, 0}), {12, 0, 0});
}

TEST_F(TransformFixture, RotateAroundOrbitsAPoint)
{
    Transform& t = GameObject::Create("t").GetTransform();
    t.SetLocalPosition({2, 0, 0});
    t.RotateAround({1, 0, 0}, 90);
    ExpectNear(t.Position(), {1, 1, 0});
    EXPECT_FLOAT_EQ(t.LocalEulerAngles().z, 90);
}

struct AnchorCase
{
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vector2 size;
    Vector3 localPosition;
};

class RectAnchors : public TransformFixture, public ::testing::WithParamInterface<AnchorCase>
{
};

TEST_P(RectAnchors, SizeAndPositionFollowAnchors)
{
    const AnchorCase& c = GetParam();
    // Parent 200 x 100 with its pivot at the bottom-left: its rectangle is (0, 0)-(200, 100).
    RectTransform& parent = *GameObject::CreateUI("parent").GetRectTransform();
    parent.SetSizeDelta({200, 100});
    parent.SetPivot({0, 0});
    RectTransform& child = *GameObject::CreateUI("child", &parent).GetRectTransform();
    child.SetAnchorMin(c.anchorMin);
    child.SetAnchorMax(c.anchorMax);
    child.SetPivot(c.pivot);
    child.SetAnchoredPosition(c.anchored);
    child.SetSizeDelta(c.sizeDelta);
    EXPECT_EQ(child.Size(), (c.size));
    ExpectNear(child.LocalPosition(), c.localPosition);

    // Setting the local position back moves the anchored position to match.
    child.SetLocalPosition(c.localPosition + Vector3{5, -5, 0});
    EXPECT_EQ(child.AnchoredPosition(), (c.anchored + Vector2{5, -5}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectAnchors,
    ::testing::Values(
        // Centred anchor point, centred pivot.
        AnchorCase{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {50, 20}, {50, 20}, {110, 50, 0}},
        // Top-left anchor with a top-left pivot.
        AnchorCase{{0, 1}, {0, 1}, {0, 1}, {4, -6}, {30, 30}, {30, 30}, {4, 94, 0}},
        // Stretched horizontally: the width follows the parent minus the margins in sizeDelta.
        AnchorCase{{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-20, 40}, {180, 40}, {100, 50, 0}},
        // Full stretch with the pivot at a corner.
        AnchorCase{{0, 0}, {1, 1}, {1, 1}, {0, 0}, {0, 0}, {200, 100}, {200, 100, 0}}));

TEST_F(TransformFixture, ParentResizeMovesAnchoredChildren)
{
    RectTransform& parent = *GameObject::CreateUI("parent").GetRectTransform();
    parent.SetSizeDelta({100, 100});
    RectTransform& corner = *GameObject::CreateUI("corner", &parent).GetRectTransform();
    corner.SetAnchorMin({1, 1});
    corner.SetAnchorMax({1, 1});
    ExpectNear(corner.LocalPosition(), {50, 50, 0});
    parent.SetSizeDelta({300, 100});
    ExpectNear(corner.LocalPosition(), {150, 50, 0});
    corner.SetSizeWithCurrentAnchors(0, 64);
    EXPECT_FLOAT_EQ(corner.Size().x, 64);
}

TEST_F(TransformFixture, KeptRectanglesFollowReparentingOfRectanglesAndIgnorePlainMoves)
{
    RectTransform& wide = *GameObject::CreateUI("wide").GetRectTransform();
    wide.SetSizeDelta({200, 100});
    RectTransform& narrow = *GameObject::CreateUI("narrow").GetRectTransform();
    narrow.SetSizeDelta({40, 20});
    RectTransform& fill = *GameObject::CreateUI("fill", &wide).GetRectTransform();
    fill.StretchToParent();
    RectTransform& inner = *GameObject::CreateUI("inner", &fill).GetRectTransform();
    inner.StretchToParent();
    EXPECT_EQ(inner.Size(), (Vector2{200, 100}));

    // A plain object moving about under the rectangles changes none of them; a rectangle under a
    // plain one measures against nothing.
    Transform& plain = GameObject::Create("plain").GetTransform();
    RectTransform& loose = *GameObject::CreateUI("loose", &plain).GetRectTransform();
    loose.StretchToParent();
    plain.SetParent(&inner, false);
    EXPECT_EQ(inner.Size(), (Vector2{200, 100}));
    EXPECT_EQ(loose.Size(), (Vector2{0, 0}));
    plain.SetParent(nullptr, false);

    // A rectangle moved under another parent measures against it, and so do those under it.
    fill.SetParent(&narrow, false);
    EXPECT_EQ(fill.Size(), (Vector2{40, 20}));
    EXPECT_EQ(inner.Size(), (Vector2{40, 20}));
    fill.SetParent(nullptr, false);
    EXPECT_EQ(inner.Size(), (Vector2{0, 0}));

    // Asked to stay where it is, a rectangle keeps its anchored position exactly.
    inner.SetAnchoredPosition({3.3f, -1.7f});
    const Vector3 at = inner.LocalPosition();
    inner.SetLocalPosition(at);
    EXPECT_EQ(inner.AnchoredPosition(), (Vector2{3.3f, -1.7f}));
}

TEST_F(TransformFixture, ScreenHitTestsWithAndWithoutCamera)
{
    // Overlay canvas: world units are pixels.
    RectTransform& button = *GameObject::CreateUI("button").GetRectTransform();
    button.SetLocalPosition({500, 800, 0});
    button.SetSizeDelta({100, 50});
    EXPECT_EQ(button.ScreenCenter(nullptr), (Vector2{500, 800}));
    EXPECT_TRUE(button.ContainsScreenPoint({450, 775}, nullptr));  // corner counts
    EXPECT_FALSE(button.ContainsScreenPoint({551, 800}, nullptr));
    auto local = button.ScreenPointToLocalPoint({520, 810}, nullptr);
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 20, 1e-3);
    EXPECT_NEAR(local->y, 10, 1e-3);

    // Hidden by a zero scale: nothing hits it.
    button.SetLocalScale({0, 0, 0});
    EXPECT_FALSE(button.ContainsScreenPoint({500, 800}, nullptr));
    button.SetLocalScale({1, 1, 1});

    // Rotated by 90 degrees the wide rectangle becomes tall.
    button.SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(button.ContainsScreenPoint({500, 845}, nullptr));
    EXPECT_FALSE(button.ContainsScreenPoint({545, 800}, nullptr));

    // Through a camera: a 1 x 1 world rectangle at the origin is 192 pixels wide at the centre.
    OrthoCamera camera;
    RectTransform& sprite = *GameObject::CreateUI("sprite").GetRectTransform();
    sprite.SetSizeDelta({1, 1});
    EXPECT_EQ(sprite.ScreenCenter(&camera), (Vector2{540, 960}));
    EXPECT_TRUE(sprite.ContainsScreenPoint({540 + 95, 960}, &camera));
    EXPECT_FALSE(sprite.ContainsScreenPoint({540 + 97, 960}, &camera));
    auto world = sprite.ScreenPointToWorldPoint({540 + 96, 960}, &camera);
    ASSERT_TRUE(world);
    ExpectNear(*world, {0.5f, 0, 0});
}

TEST(Color, ParsesHtmlForms)
{
    struct Case
    {
        const char* text;
        std::optional<Color> expected;
    };
    const Case cases[] = {
        {"#FFA700", Color::FromBytes(0xFF, 0xA7, 0x00)},
        {"#ffa70080", Color::FromBytes(0xFF, 0xA7, 0x00, 0x80)},
        {"#F00", Color::FromBytes(255, 0, 0)},
        {"#F008", Color::FromBytes(255, 0, 0, 0x88)},
        {"yellow", Color::FromBytes(255, 255, 0)},
        {"Orange", Color::FromBytes(255, 165, 0)},
        {"#12345", std::nullopt},
        {"#GG0000", std::nullopt},
        {"", std::nullopt},
        {"rainbow", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Color::ParseHtml(c.text), c.expected) << c.text;
}
