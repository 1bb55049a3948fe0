#pragma once

#include "platform/Component.h"

namespace Ostrand::Platform
{
class GameObject;
}

namespace Mine
{

// The rules panel of the mining screen, two pages.
class MineInfoUI final : public Ostrand::Platform::Behaviour
{
    OSTRAND_COMPONENT(MineInfoUI)
public:
    Ostrand::Platform::GameObject* node1 = nullptr;
    Ostrand::Platform::GameObject* node2 = nullptr;

    void OnCloned(const Ostrand::Platform::CloneMap& map) override;
    // The panel with its first page.
    void Show();
    void OnPage1Click();
    void OnPage2Click();
    bool IsShown() const;
};

}  // namespace Mine
