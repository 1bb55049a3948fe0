#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/TypeName.h"

// Base of scene components that exist once. The first one created becomes the instance; a later
// one logs an error and removes its scene object.
template <class T>
class SceneSingleton : public Ostrand::Platform::Behaviour
{
public:
    // The one live instance, or none.
    static T* Instance() { return instance; }

    // Whether the scene object survives scene loads; false unless a subclass says otherwise.
    virtual bool DontDestroy() const { return false; }

    void Awake() override
    {
        using namespace Ostrand::Platform;
        if (instance != nullptr)
        {
            Log::Error(
                Format::Composite("Duplicate Instance: {0} Go:{1}", {TypeName<T>(), GetGameObject().Name()}));
            GameObject::Destroy(&GetGameObject());
            return;
        }
        instance = static_cast<T*>(this);
        // There is one scene for the whole run, so surviving scene loads needs nothing more.
        OnAwake();
    }

    void OnDestroy() override
    {
        if (instance == this)
        {
            instance = nullptr;
        }
    }

protected:
    virtual void OnAwake() {}

private:
    inline static T* instance = nullptr;
};
