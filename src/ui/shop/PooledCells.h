#pragma once

// Cells of a recycled list taken from the asset cache's pool of a template. A template that carries
// the holder's bindings is bound as it is; a placeholder template's instance gets the holder's tree
// built inside it once, sized so that a few cells fit into the list's view.

#include <string>

#include "core/assets/AssetMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Transform.h"
#include "platform/ui/Binding.h"
#include "platform/ui/LayoutBindings.h"
#include "platform/ui/LayoutBuilder.h"
#include "platform/ui/LoopScrollRect.h"

namespace Ostrand::UI::PooledCells
{

// Built cells along the list: so many fit into its view.
inline constexpr float BuiltCellsInView = 4;

// The cell's binding root: the instance, or the child that carries the bindings; with `build`, a
// holder tree built into an instance without one.
template <class H>
Platform::GameObject* CellRoot(Platform::GameObject& cell, const char* name, bool build)
{
    if (cell.GetComponent<Platform::LayoutBindings>() != nullptr)
    {
        return &cell;
    }
    Platform::Transform& tf = cell.GetTransform();
    for (std::size_t i = 0; i < tf.ChildCount(); ++i)
    {
        Platform::GameObject& child = tf.GetChild(i).GetGameObject();
        if (child.GetComponent<Platform::LayoutBindings>() != nullptr)
        {
            return &child;
        }
    }
    return build ? &Platform::LayoutBuilder::Build<H>(name, &tf) : nullptr;
}

// A pooled cell at scale one; none while the template is not cached.
template <class H>
Platform::Transform* Take(const char* path, int max, const char* name, Platform::LoopScrollRect* list)
{
    Game::AssetMgr* assets = Game::AssetMgr::Instance();
    Platform::GameObject* go = assets != nullptr ? assets->GetSceneObject(path, max) : nullptr;
    if (go == nullptr)
    {
        return nullptr;
    }
    go->GetTransform().SetLocalScale(Platform::Vector3::One());
    const bool built = CellRoot<H>(*go, name, false) == nullptr;
    CellRoot<H>(*go, name, true);
    Platform::RectTransform* rect = go->GetRectTransform();
    const Platform::RectTransform* view = list != nullptr ? list->GetGameObject().GetRectTransform() : nullptr;
    if (built && rect != nullptr && view != nullptr)
    {
        const Platform::Vector2 size = view->Size();
        const bool vertical = list->ListDirection() == Platform::LoopScrollRect::Direction::Vertical;
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetSizeDelta(vertical ? Platform::Vector2{size.x, size.y / BuiltCellsInView}
                                    : Platform::Vector2{size.x / BuiltCellsInView, size.y});
    }
    return &go->GetTransform();
}

inline void Return(const char* path, Platform::Transform& cell)
{
    if (Game::AssetMgr* assets = Game::AssetMgr::Instance())
    {
        assets->ReturnSceneObject(path, &cell.GetGameObject());
    }
}

// Binds a fresh holder over the cell; false, with an error log, when the cell does not fit it.
template <class H>
bool Bind(H& comps, Platform::Transform& cell, const char* name)
{
    Platform::GameObject* root = CellRoot<H>(cell.GetGameObject(), name, false);
    const std::string error = root != nullptr ? Platform::BindHolder(comps, *root, name) : std::string("no binding list");
    if (!error.empty())
    {
        Platform::Log::Error(std::string("cell ") + name + ": " + error);
        return false;
    }
    return true;
}

}  // namespace Ostrand::UI::PooledCells
