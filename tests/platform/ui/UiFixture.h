/*
 * Gives the UI tests a screen, a canvas with a raycaster, an event system and a pointer that acts
 * on them. When the pointer needs a frame it calls back into the fixture, which updates the scene,
 * then the events, and removes destroyed objects. Input is static state that would leak from one
 * test into the next, so it is reset on both construction and destruction.
 */
#pragma once

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/TestPointer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace Ostrand::Platform
{
inline void PrintTo(const Vector2& v, std::ostream* os)
{
    *os << "(" << v.x << ", " << v.y << ")";
}
}  // namespace Ostrand::Platform

namespace UiTest
{

using namespace Ostrand::Platform;

// A 1080 x 1920 screen with one overlay canvas; frames run the scene and forget input.
struct UiFixture : ::testing::Test
{
    Scene scene{"UiTest"};
    EventSystem events;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    TestPointer pointer{events, [this](double dt) { Frame(dt); }};

    UiFixture()
    {
        Screen::SetResolution(1080, 1920);
        Input::Reset();
        canvasObject = &GameObject::CreateUI("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<GraphicRaycaster>();
    }
    ~UiFixture() override { Input::Reset(); }

    void Frame(double dt = 1.0 / 60)
    {
        scene.Update();
        events.Update(dt);
        scene.FlushDestroyed();
        // Comes last, so that both updates above still see this frame's input.
        Input::EndFrame();
    }

    // A node of `size` centred at screen point `at` (the canvas spans the screen at scale 1).
    GameObject& Node(const std::string& name, Vector2 at, Vector2 size, Transform* parent = nullptr, bool image = true)
    {
        GameObject& go = GameObject::CreateUI(name, parent ? parent : &canvasObject->GetTransform());
        RectTransform& rect = *go.GetRectTransform();
        rect.SetSizeDelta(size);
        // Fitted first, because the screen point set below is right only once the canvas has its
        // final size and scale.
        Canvas::FitAllToScreen();
        rect.SetPosition({at.x, at.y, 0});
        if (image)
            go.AddComponent<Image>();
        return go;
    }
};

}  // namespace UiTest
