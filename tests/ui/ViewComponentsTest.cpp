/*
 * Checks small view components on hand-built nodes, mostly by comparing computed geometry, colours
 * or animation state with worked-out numbers. The fixture joins a fake clock, an engine and a
 * scene loop, so components that depend on frame time move only when a test calls Tick. Others are
 * driven directly, by building a mesh, drawing a line or fitting the canvases. Tests that loop
 * over cases remove their nodes after each pass, and the one that changes the screen size puts it
 * back, since that size is shared. The last test loads the same components from layout text and
 * checks that their properties and references arrive.
 */
#include "../platform/ui/UiFixture.h"

#include "core/util/TrailAutoClear.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/SceneLoop.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/LayoutJson.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/UILineRenderer.h"
#include "ui/shell/RoundRawImage.h"
#include "ui/shell/UIEffectView.h"
#include "ui/shell/UIEventPasser.h"
#include "ui/shell/UITouchPass.h"
#include "ui/shell/UILinePoints.h"
#include "ui/shell/ViewComponentKinds.h"
#include "ui/shell/ViewComponents.h"

#include <cmath>
#include <memory>
#include <vector>

using namespace UiTest;
namespace UI = Ostrand::UI;

namespace
{

// Components that read the frame time tick on the engine's clock.
struct ViewFixture : UiFixture
{
    // The order of these members matters: C++ builds them from top to bottom, the engine takes the
    // clock and the loop takes the engine.
    FakeClock clock;
    Engine engine{clock};
    SceneLoop loop{engine, scene, &events};

    // Moves the clock and the engine by the same step, so that both agree on the time. The
    // expected values below count on the default of 0.5 s.
    void Tick(double dt = 0.5)
    {
        clock.Advance(dt);
        engine.Tick(dt);
    }
};

using ViewComponents = ViewFixture;

TEST_F(ViewComponents, RoundedImageCornerRadiusAndMesh)
{
    struct Case
    {
        Vector2 size;
        // A divisor of the width and not a length: 20 on a width of 200 gives a corner of 10. The
        // result is capped at half the width, so 1 gives 100 and not 200. The height of 120 plays
        // no part in the cap.
        float radius;
        int triangles;
        float wantRadius;
        // What the component holds after building the mesh. Values out of range are corrected in
        // place, so a count of 0 becomes 1.
        int wantTriangles;  // stored
    };
    const Case cases[] = {
        {{200, 120}, 20, 6, 10, 6},
        {{200, 120}, 2, 6, 100, 6},   // w / 2: the cap
        {{200, 120}, 1, 4, 100, 4},   // w / 1 is capped too
        {{200, 120}, 0, 6, 100, 6},   // 0: half the width
        {{200, 120}, -5, 0, 100, 1},  // stored as 0 and 1
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.radius);
        GameObject& node = Node("round", {540, 960}, c.size, nullptr, false);
        auto& image = node.AddComponent<UI::RoundRawImage>();
        image.Radius = c.radius;
        image.TriangleNum = c.triangles;
        image.SetUvRect({0.25f, 0.5f, 1, 1});
        image.SetColor(Color::Black());
        // The mesh is built by hand, after all settings are in place, so no frame is needed before
        // the checks.
        image.PopulateMesh();

        EXPECT_FLOAT_EQ(image.CornerRadius(), c.wantRadius);
        EXPECT_EQ(image.TriangleNum, c.wantTriangles);
        const float w = c.size.x, h = c.size.y, r = c.wantRadius;
        const auto& v = image.Vertices();
        // Three strips take 4 vertices each, and each of the four corner fans takes a centre and
        // one rim point more than it has triangles. With 6 triangles that is 12 + 4 * 8 = 44
        // vertices.
        ASSERT_EQ(v.size(), size_t(12 + 4 * (c.wantTriangles + 2)));
        // Three strips make 6 triangles and the fans 4 * 6 = 24, so 6 triangles per corner give 3
        // * 30 = 90 indices.
        EXPECT_EQ(image.Indices().size(), size_t(3 * (6 + 4 * c.wantTriangles)));
        // The left strip spans r from the left edge between the corner rows.
        EXPECT_FLOAT_EQ(v[0].Position.x, -w / 2);
        EXPECT_FLOAT_EQ(v[0].Position.y, r - h / 2);
        // Vertex 2 is the strip's opposite corner. For a radius of 10 it lies at (-90, 50), with
        // the strip starting at (-100, -50).
        EXPECT_FLOAT_EQ(v[2].Position.x, r - w / 2);
        EXPECT_FLOAT_EQ(v[2].Position.y, h / 2 - r);
        // The middle strip is full height.
        EXPECT_FLOAT_EQ(v[4].Position.y, -h / 2);
        EXPECT_FLOAT_EQ(v[5].Position.y, h / 2);
        // The first fan: bottom-left centre, starting at angle pi, points at distance r.
        const auto& centre = v[12];
        EXPECT_FLOAT_EQ(centre.Position.x, r - w / 2);
        EXPECT_FLOAT_EQ(centre.Position.y, r - h / 2);
        // Compared with a tolerance because the rim points come from sine and cosine.
        EXPECT_NEAR(v[13].Position.x, centre.Position.x - r, 1e-3);
        EXPECT_NEAR(v[13].Position.y, centre.Position.y, 1e-3);
        const auto& last = v[13 + size_t(c.wantTriangles)];  // a quarter turn on: straight down
        EXPECT_NEAR(last.Position.x, centre.Position.x, 1e-3);
        EXPECT_NEAR(last.Position.y, centre.Position.y - r, 1e-3);
        for (const auto& vertex : v)
        {
            EXPECT_EQ(vertex.Color, Color::Black());
            // The texture position follows from the vertex position, so the picture runs on across
            // strips and fans without a seam. The left edge gives -100 / 200 + 0.5 + 0.25 = 0.25,
            // the left side of the UV rectangle.
            EXPECT_FLOAT_EQ(vertex.Uv.x, vertex.Position.x / w + 0.5f + 0.25f);
            EXPECT_FLOAT_EQ(vertex.Uv.y, vertex.Position.y / h + 0.5f + 0.5f);
        }
        GameObject::DestroyImmediate(&node);
    }
}

TEST_F(ViewComponents, RoundedImageWithoutAreaBuildsNothing)
{
    auto& image = Node("flat", {540, 960}, {0, 50}, nullptr, false).AddComponent<UI::RoundRawImage>();
    // With a width of 0 the division by the width in the UVs would have no usable result, so the
    // mesh has to stay empty.
    image.PopulateMesh();
    EXPECT_TRUE(image.Vertices().empty());
}

TEST_F(ViewComponents, LineIsStraightOnlyWhenTheTargetIsRightAboveTheStart)
{
    GameObject& lineNode = Node("line", {540, 960}, {10, 10}, nullptr, false);
    lineNode.AddComponent<UILineRenderer>();
    auto& points = lineNode.AddComponent<UI::UILinePoints>();
    RectTransform& root = *canvasObject->GetRectTransform();
    struct Case
    {
        // Targets are screen positions and the expected points are offsets from the line's own
        // node at (540, 960), so (700, 1400) becomes (160, 440).
        Vector2 target;
        // Two points make a straight line. Otherwise there are four: the start, half the sideways
        // offset at full height, the full sideways offset at the start's height, and the end. For
        // (160, 440) that is (0, 0), (80, 440), (160, 0), (160, 440). Half a unit sideways is
        // enough to get four points.
        std::vector<Vector2> want;
    };
    const Case cases[] = {
        {{540, 1400}, {{0, 0}, {0, 440}}},
        {{540, 500}, {{0, 0}, {0, -460}}},
        {{700, 1400}, {{0, 0}, {80, 440}, {160, 0}, {160, 440}}},
        {{540.5f, 960}, {{0, 0}, {0.25f, 0}, {0.5f, 0}, {0.5f, 0}}},
    };
    for (const Case& c : cases)
    {
        GameObject& target = Node("target", c.target, {10, 10}, nullptr, false);
        ASSERT_TRUE(points.DrawLine(target.GetTransform(), root, Color::Black(), 3));
        const UILineRenderer& line = *lineNode.GetComponent<UILineRenderer>();
        // Stops the test on a wrong count, because the loop below indexes both lists by the
        // expected size.
        ASSERT_EQ(line.Points.size(), c.want.size()) << c.target.x << "," << c.target.y;
        for (size_t i = 0; i < c.want.size(); ++i)
        {
            EXPECT_NEAR(line.Points[i].x, c.want[i].x, 1e-3);
            EXPECT_NEAR(line.Points[i].y, c.want[i].y, 1e-3);
        }
        EXPECT_EQ(line.LineThickness, 3);
        EXPECT_EQ(line.GetColor(), Color::Black());
        // The points are lengths in the node's own units, so they must not be read as fractions of
        // its size.
        EXPECT_FALSE(line.RelativeSize);
        EXPECT_TRUE(line.DrivenExternally);
        GameObject::DestroyImmediate(&target);
    }
}

// The screen-shape rules of both scalers, against a 1080 x 1920 reference.
TEST_F(ViewComponents, ScalersMatchTheSideThatFitsTheReferenceInsideTheScreen)
{
    struct Case
    {
        int width, height;
        // The two components differ only when the screen has exactly the reference shape. 540 /
        // 960 equals 1080 / 1920, and there the adapter picks the width and the scaler the height.
        float adapterMatch, exMatch;
    };
    const Case cases[] = {
        {1080, 2400, 0, 0},  // taller: match width
        {1440, 1920, 1, 1},  // wider: match height
        {540, 960, 0, 1},    // the same shape: the adapter matches width, the scaler height
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.width);
        Screen::SetResolution(c.width, c.height);
        GameObject& holder = GameObject::CreateUI("AdaptedCanvas");
        auto& scaler = holder.AddComponent<CanvasScaler>();
        scaler.Mode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        // Starts halfway, so that an expected 0 or 1 can only come from the component having
        // written it.
        scaler.MatchWidthOrHeight = 0.5f;
        holder.AddComponent<UI::CanvasAdapter>().CanvasScaler = &scaler;
        // The adapter does its work in a frame, while CanvasScalerEx does it when the canvases are
        // fitted.
        Tick();
        EXPECT_EQ(scaler.MatchWidthOrHeight, c.adapterMatch);

        auto& ex = canvasObject->AddComponent<UI::CanvasScalerEx>();
        ex.Mode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        ex.MatchWidthOrHeight = 0.5f;
        Canvas::MarkForFit();
        Canvas::FitAllToScreen();
        EXPECT_EQ(ex.MatchWidthOrHeight, c.exMatch);
        // The smaller of the two ratios keeps the whole reference inside the screen: 1440 x 1920
        // gives min(1.33, 1) = 1, and 540 x 960 gives 0.5 on both sides.
        const float fit = std::min(c.width / 1080.0f, c.height / 1920.0f);
        EXPECT_FLOAT_EQ(canvasObject->GetTransform().LocalScale().x, fit);
        GameObject::DestroyImmediate(&holder);
        // The cast picks the overload that removes a component, leaving its canvas object alone.
        // The removal takes effect in the Tick that follows, before the next case adds a new
        // scaler.
        GameObject::Destroy(static_cast<Component*>(&ex));
        Tick();
    }
    // The resolution is global state, so it goes back to the size the other tests lay out for.
    Screen::SetResolution(1080, 1920);
}

TEST_F(ViewComponents, ScrollerMovesTheUvWhileEnabledAndOrbitKeepsItsObjectUpright)
{
    GameObject& node = Node("sky", {540, 960}, {100, 100}, nullptr, false);
    auto& raw = node.AddComponent<RawImage>();
    auto& scroller = node.AddComponent<UI::RawImageScroller>();
    scroller.Speed = {0.5f, -0.25f};
    // Two ticks make 1.0 s, so the offset equals the speed. A scroller that lost its first frame
    // would reach only half of it.
    Tick();
    Tick();
    EXPECT_FLOAT_EQ(raw.UvRect().x, 0.5f);  // the first frame takes the image and scrolls already
    EXPECT_FLOAT_EQ(raw.UvRect().y, -0.25f);
    EXPECT_FLOAT_EQ(raw.UvRect().width, 1);
    // Disabling stops the movement but leaves the offset where it was.
    scroller.SetEnabled(false);
    Tick();
    EXPECT_FLOAT_EQ(raw.UvRect().x, 0.5f);

    GameObject& centre = GameObject::Create("centre");
    GameObject& moon = GameObject::Create("moon");
    moon.GetTransform().SetPosition({100, 0, 0});
    // The tilt is there to be removed: orbiting moves the object, but its own rotation must read
    // zero afterwards.
    moon.GetTransform().SetEulerAngles({0, 0, 30});
    auto& orbit = moon.AddComponent<UI::RotateAround>();
    orbit.aroundPoint = &centre.GetTransform();
    orbit.angularSpeed = 180;  // a quarter turn a frame of 0.5 s
    Tick();
    EXPECT_NEAR(moon.GetTransform().Position().x, 0, 1e-3);
    EXPECT_NEAR(moon.GetTransform().Position().y, 100, 1e-3);
    EXPECT_EQ(moon.GetTransform().EulerAngles(), (Vector3{0, 0, 0}));
}

TEST_F(ViewComponents, SwitcherFollowsIndexAndLoop)
{
    auto data = std::make_shared<SkeletonData>();
    data->Animations = {{"idle", 1}, {"run", 1}};
    GameObject& node = Node("figure", {540, 960}, {100, 100}, nullptr, false);
    auto& graphic = node.AddComponent<SkeletonGraphic>();
    graphic.SetSkeletonData(data);
    auto& switcher = node.AddComponent<UI::UISkeletalAnimSwitcher>();
    auto current = [&] { return graphic.Tracks().Current(0); };

    ASSERT_NE(current(), nullptr);  // enabled: index 0 at once
    EXPECT_EQ(current()->AnimationName(), "idle");
    switcher.AnimIndex = 1;
    switcher.Loop = true;
    Tick();
    EXPECT_EQ(current()->AnimationName(), "run");
    EXPECT_TRUE(current()->Loop);
    // Kept so that the checks can tell whether the same entry is still playing or a new one with
    // the same name was started.
    auto run = current();
    switcher.AnimIndex = 7;  // beyond the list: nothing changes
    // The loop flag still reaches the running animation although the index beside it points past
    // the two entries and is ignored.
    switcher.Loop = false;
    Tick();
    EXPECT_EQ(current(), run);
    EXPECT_FALSE(run->Loop);

    switcher.AnimIndex = 1;
    switcher.SetEnabled(false);
    // Disabling forgets the last index. Without that, enabling again with index 1 would look like
    // no change and the animation would not start afresh.
    EXPECT_EQ(switcher.LastAnimIndex(), -1);
    switcher.SetEnabled(true);  // the same index is set again
    EXPECT_NE(current(), run);
    EXPECT_EQ(current()->AnimationName(), "run");
}

TEST_F(ViewComponents, TrailsAreClearedOnceListedAndEffectTintsItsParts)
{
    GameObject& effect = GameObject::Create("coin");
    GameObject& a = GameObject::Create("a", &effect.GetTransform());
    GameObject& b = GameObject::Create("b", &effect.GetTransform());
    auto& trailA = a.AddComponent<TrailRenderer>();
    auto& trailB = b.AddComponent<TrailRenderer>();
    // Switched off before the trails are collected, to show that parts under an inactive object
    // are listed too.
    b.SetActive(false);
    auto& clear = effect.AddComponent<Ostrand::Game::TrailAutoClear>();
    clear.ClearTrail();  // nothing listed before its first frame
    EXPECT_EQ(trailA.ClearCount(), 0);
    Tick();
    EXPECT_EQ(clear.TrailCount(), 2u);
    clear.ClearTrail();
    // Disabling clears as well, so together with the explicit call each trail reaches a count of
    // 2.
    clear.SetEnabled(false);
    EXPECT_EQ(trailA.ClearCount(), 2);
    EXPECT_EQ(trailB.ClearCount(), 2);

    GameObject& light = Node("light", {540, 960}, {100, 100});
    GameObject& glow = Node("glow", {540, 960}, {50, 50}, &light.GetTransform());
    // An inactive child is tinted too, so it has the right colour when it is switched on later.
    glow.SetActive(false);
    auto& particles = Node("sparks", {540, 960}, {50, 50}, &light.GetTransform(), false).AddComponent<ParticleSystem>();
    // Added only after the child objects are in place, so that its tint can reach all of them.
    auto& view = light.AddComponent<UI::UIEffectView>();
    const Color tint{1, 0.5f, 0, 1};
    view.SetColor(tint);
    EXPECT_EQ(light.GetComponent<Image>()->GetColor(), tint);
    EXPECT_EQ(glow.GetComponent<Image>()->GetColor(), tint);
    // Particles have no image to colour, so the tint goes into their start colour.
    EXPECT_EQ(particles.StartColor, tint);
}

TEST_F(ViewComponents, LayoutKindsReadTheirProperties)
{
    UI::RegisterViewComponentKinds();
    // Registering twice is on purpose: the second call must neither fail nor disturb the kinds
    // already known.
    UI::RegisterViewComponentKinds();
    std::string error;
    GameObject* root = LayoutJson::Instantiate(R"({"name": "Views", "components": [
            {"type": "CanvasScalerEx", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [720, 1280]},
            {"type": "CanvasAdapter", "canvasScaler": ""},
            {"type": "UIEventPasser", "target": "Pivot", "disableType": 1},
            {"type": "UITouchPass", "passAll": true}],
        "children": [
            {"name": "Pivot"},
            {"name": "Round", "components": [{"type": "RoundRawImage", "radius": 4, "triangleNum": 3},
                                             {"type": "RawImageScroller", "speed": [1, 2]},
                                             {"type": "RotateAround", "aroundPoint": "Centre", "angularSpeed": 45}],
             "children": [{"name": "Centre"}]},
            {"name": "Fx", "components": [{"type": "TrailAutoClear"}, {"type": "UISkeletalAnimSwitcher", "animIndex": 2, "loop": true}]},
            {"name": "Line", "components": [{"type": "UILineRenderer", "lineThickness": 4}, {"type": "UILinePoints"}]},
            {"name": "Input", "components": [{"type": "WXInputs"}]}]})",
                                               &canvasObject->GetTransform(), &error);
    // Everything below follows pointers into the loaded tree, so a failed load has to end the test
    // here, with the loader's message.
    ASSERT_NE(root, nullptr) << error;
    auto& ex = *root->GetComponent<UI::CanvasScalerEx>();
    EXPECT_EQ(ex.Mode, CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(ex.ReferenceResolution, (Vector2{720, 1280}));
    // The adapter accepts the extended scaler on its own node as a plain CanvasScaler, so it must
    // refer to the very same object.
    EXPECT_EQ(root->GetComponent<UI::CanvasAdapter>()->CanvasScaler.Get(), &ex);
    auto& passer = *root->GetComponent<UI::UIEventPasser>();
    // A name in the layout becomes a reference to the built object. Pivot stands after the
    // component that names it, so references cannot depend on the order of the text.
    EXPECT_EQ(passer.Target.Get(), &root->GetTransform().Find("Pivot")->GetGameObject());
    EXPECT_EQ(passer.DisableType, UI::UIEventPasser::Click);
    EXPECT_TRUE(root->GetComponent<UI::UITouchPass>()->PassAll);
    GameObject& round = root->GetTransform().Find("Round")->GetGameObject();
    EXPECT_EQ(round.GetComponent<UI::RoundRawImage>()->Radius, 4);
    EXPECT_EQ(round.GetComponent<UI::RoundRawImage>()->TriangleNum, 3);
    EXPECT_EQ(round.GetComponent<UI::RawImageScroller>()->Speed, (Vector2{1, 2}));
    EXPECT_EQ(round.GetComponent<UI::RotateAround>()->angularSpeed, 45);
    // The name is looked up from the node that carries the component: Centre is a child of Round
    // and not of the root.
    EXPECT_EQ(round.GetComponent<UI::RotateAround>()->aroundPoint.Get(), round.GetTransform().Find("Centre"));
    GameObject& fx = root->GetTransform().Find("Fx")->GetGameObject();
    EXPECT_NE(fx.GetComponent<Ostrand::Game::TrailAutoClear>(), nullptr);
    // The index is read as it stands, even though this node has no skeleton to play it on.
    EXPECT_EQ(fx.GetComponent<UI::UISkeletalAnimSwitcher>()->AnimIndex, 2);
    EXPECT_EQ(root->GetTransform().Find("Line")->GetGameObject().GetComponent<UILineRenderer>()->LineThickness, 4);
    EXPECT_NE(root->GetTransform().Find("Input")->GetGameObject().GetComponent<UI::WXInputs>(), nullptr);

    EXPECT_EQ(LayoutJson::Instantiate(R"({"name": "Bad", "components": [{"type": "UITouchPass", "passAll": 1}]})",
                                      &canvasObject->GetTransform(), &error),
              nullptr);
    // A number where true or false is wanted is not converted. It rejects the whole layout, and
    // the message names the property.
    EXPECT_NE(error.find("passAll"), std::string::npos) << error;
}

}  // namespace
