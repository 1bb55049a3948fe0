#pragma once

#include "platform/Engine.h"

namespace Ostrand::Platform
{

class EventSystem;
class Scene;

// Ties a scene (and its UI event system) to the engine's tick: behaviours' start and per-frame
// hooks after the singletons, the UI layout pass before end-of-frame waits resume, then at the end
// of the frame the deferred destructions and the forgetting of this frame's input.
class SceneLoop
{
public:
    SceneLoop(Engine& engine, Scene& scene, EventSystem* events = nullptr);
    ~SceneLoop();
    SceneLoop(const SceneLoop&) = delete;
    SceneLoop& operator=(const SceneLoop&) = delete;

private:
    Engine& m_Engine;
    FrameHookId m_Update;
    FrameHookId m_Layout;
    FrameHookId m_End;
};

}  // namespace Ostrand::Platform
