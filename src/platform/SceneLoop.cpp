/*
 * Hooks a scene into three engine frame phases for as long as the loop lives. The hooks capture
 * the scene and engine by reference and the event system by pointer, so these must stay alive
 * until the destructor has removed the hooks.
 */
#include "platform/SceneLoop.h"

#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutGroup.h"

namespace Ostrand::Platform
{

SceneLoop::SceneLoop(Engine& engine, Scene& scene, EventSystem* events) : m_Engine(engine)
{
    m_Update = engine.AddFrameHook(FramePhase::Singletons, [&scene, events, &engine] {
        scene.Update();
        if (events)
            events->Update(engine.GetTime().UnscaledDeltaTime());
    });
    m_Layout = engine.AddFrameHook(FramePhase::Posted, [] {
        Canvas::FitAllToScreen();
        LayoutRebuilder::RebuildAll();
    });
    // Destructions are flushed first, while this frame's input has not yet been forgotten.
    m_End = engine.AddFrameHook(FramePhase::EndOfFrame, [&scene] {
        scene.FlushDestroyed();
        Input::EndFrame();
    });
}

SceneLoop::~SceneLoop()
{
    m_Engine.RemoveFrameHook(m_Update);
    m_Engine.RemoveFrameHook(m_Layout);
    m_Engine.RemoveFrameHook(m_End);
}

}  // namespace Ostrand::Platform
