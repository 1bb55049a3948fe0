#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "sdk/AndoridInterface2.h"
#include "platform/Component.h"

namespace Ostrand::Game
{

// Scene component that receives the host's JSON messages ({OpMethod, Param}) on the main thread
// and runs the named handler of AndoridInterface2. A malformed message or a failing handler is
// logged and dropped.
class AndroidMessageReceiver : public Platform::Component
{
public:
    AndroidMessageReceiver() = default;
    // A copy builds its own table when it wakes.
    AndroidMessageReceiver(const AndroidMessageReceiver& other) : Component(other) {}
    std::unique_ptr<Component> CloneComponent() const override
    {
        return std::make_unique<AndroidMessageReceiver>(*this);
    }

    void Awake() override { Start(); }
    // Builds the handler table and the handler instance.
    void Start();

    void OnHandJson(std::string_view json);

    AndoridInterface2* Handlers() { return m_R1.get(); }

private:
    std::unordered_map<std::string, AndoridInterface2::Handler> m_MethodDict;
    std::unique_ptr<AndoridInterface2> m_R1;
};

}  // namespace Ostrand::Game
