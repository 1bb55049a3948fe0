#pragma once

#include <string>

namespace Ostrand::Platform
{
class GameObject;
}

namespace Ostrand::Battle
{

// Where effect objects and floating damage numbers come from: the asset cache's pools in the game.
// Get answers none while a template is not cached; headless there is no source at all.
class IEffectObjectSource
{
public:
    virtual ~IEffectObjectSource() = default;
    virtual Platform::GameObject* GetEffectObject(const std::string& path, int max) = 0;
    virtual void ReturnEffectObject(const std::string& path, Platform::GameObject* go) = 0;
    virtual Platform::GameObject* GetDamageObject() = 0;
    virtual void ReturnDamageObject(Platform::GameObject* go) = 0;
};

}  // namespace Ostrand::Battle
