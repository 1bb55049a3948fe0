/*
 * Converts points between world, screen and viewport, and finds the main camera. Each camera
 * enters itself in a shared list when constructed and leaves it when destroyed; Main searches that
 * list and turns to the scene only to settle a tie. The world conversions read the object's
 * position and the screen size at every call, so a result goes stale once the camera moves or the
 * screen is resized.
 */
#include "platform/render/Camera.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Transform.h"

#include <algorithm>
#include <vector>

namespace Ostrand::Platform
{

namespace
{

// Every camera that exists; cameras are made and destroyed on the main thread.
std::vector<Camera*>& AllCameras()
{
    static std::vector<Camera*> cameras;
    return cameras;
}

bool IsMainCandidate(const Camera& camera, const Scene& scene)
{
    const GameObject& object = camera.GetGameObject();
    // Only an object's first camera counts, as GetComponent finds it.
    return &object.GetScene() == &scene && object.CompareTag("MainCamera") && camera.IsActiveAndEnabled() &&
           object.GetComponent<Camera>() == &camera;
}

}  // namespace

Camera::Camera()
{
    AllCameras().push_back(this);
}

// Written out because a copy must enter itself in the list too, or Main would not find it. A field
// added to the class has to be added to this initializer list by hand, or copies get its default.
Camera::Camera(const Camera& other) : Behaviour(other), ICamera(other), OrthographicSize(other.OrthographicSize),
    CullingMask(other.CullingMask), BackgroundColor(other.BackgroundColor)
{
    AllCameras().push_back(this);
}

Camera::~Camera()
{
    std::erase(AllCameras(), this);
}

Camera* Camera::Main()
{
    const Scene& scene = Scene::Current();
    Camera* found = nullptr;
    bool several = false;
    for (Camera* camera : AllCameras())
    {
        if (IsMainCandidate(*camera, scene))
        {
            // False for the first candidate, true for the second. The list is in order of
            // construction, which need not be the scene's order, so a second candidate ends the
            // loop and leaves the choice to the search below.
            several = found != nullptr;
            if (several)
            {
                break;
            }
            found = camera;
        }
    }
    if (!several)
    {
        return found;
    }
    // Several: the first in the scene's order, as a search of the scene finds it.
    for (GameObject* object : scene.FindAllWithTag("MainCamera"))
    {
        if (Camera* camera = object->GetComponent<Camera>(); camera && camera->IsActiveAndEnabled())
        {
            return camera;
        }
    }
    return nullptr;
}

int Camera::PixelWidth() const
{
    // At least 1, as is the height, because the aspect and the conversions divide by these.
    return std::max(Screen::Width(), 1);
}
int Camera::PixelHeight() const
{
    return std::max(Screen::Height(), 1);
}
float Camera::Aspect() const
{
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    const Vector3 eye = GetTransform().Position();
    const float size = OrthographicSize != 0 ? OrthographicSize : 1e-6f;
    // The view is twice OrthographicSize high: with size 5 and 1000 pixels that is 100 pixels per
    // unit, so a point 1 unit right of the eye lands 100 pixels right of the screen's centre.
    const float pixelsPerUnit = static_cast<float>(PixelHeight()) / (2 * size);
    return {(world.x - eye.x) * pixelsPerUnit + PixelWidth() / 2.0f,
            (world.y - eye.y) * pixelsPerUnit + PixelHeight() / 2.0f, world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    const Vector3 eye = GetTransform().Position();
    const float unitsPerPixel = 2 * OrthographicSize / static_cast<float>(PixelHeight());
    return {(screen.x - PixelWidth() / 2.0f) * unitsPerPixel + eye.x,
            (screen.y - PixelHeight() / 2.0f) * unitsPerPixel + eye.y, eye.z + screen.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const
{
    return {screen.x / PixelWidth(), screen.y / PixelHeight(), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const
{
    return {viewport.x * PixelWidth(), viewport.y * PixelHeight(), viewport.z};
}

}  // namespace Ostrand::Platform
