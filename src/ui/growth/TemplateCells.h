#pragma once

// Rows copied from a template node that a window's holder binds as a nested layout: the copy is
// bound as a holder of its own, so the window fills it like the template.

#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/Binding.h"
#include "platform/ui/LayoutBindings.h"

namespace Ostrand::UI::TemplateCells
{

// The node of a nested layout: its first control's node when that carries the binding list (a
// built layout puts the first control at the root), else that node's parent.
inline Platform::GameObject* CellNode(const Platform::Component* first)
{
    if (first == nullptr)
        return nullptr;
    Platform::GameObject& node = first->GetGameObject();
    Platform::Transform* parent = node.GetTransform().Parent();
    return node.GetComponent<Platform::LayoutBindings>() != nullptr || parent == nullptr ? &node
                                                                                          : &parent->GetGameObject();
}

// Copies the template under `parent`, shown, and binds the copy; false (nothing left behind) when
// the copy does not bind.
template <class H>
bool Copy(const Platform::Component* templateFirst, Platform::Transform& parent, const std::string& owner, H& cell)
{
    Platform::GameObject* source = CellNode(templateFirst);
    if (source == nullptr)
        return false;
    Platform::GameObject& copy = Platform::GameObject::Instantiate(*source, &parent);
    copy.SetActive(true);
    if (std::string error = Platform::BindHolder(cell, copy, owner); !error.empty())
    {
        Platform::Log::Error(error);
        Platform::GameObject::Destroy(&copy);
        return false;
    }
    return true;
}

}  // namespace Ostrand::UI::TemplateCells
