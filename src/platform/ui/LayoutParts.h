#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/ui/LayoutJson.h"

namespace Ostrand::Platform
{

// Game components whose layout properties name other parts of the tree by path from the
// component's node ("" is the node itself). A part is a Transform, a GameObject or a component.

// Reads a number property into `field` when present; a value that is not a number is an error.
inline bool LayoutNumber(const LayoutJson::Json& json, const char* key, float& field, std::string& error)
{
    if (!json.contains(key))
    {
        return true;
    }
    if (!json[key].is_number())
    {
        error = std::string("\"") + key + "\" must be a number";
        return false;
    }
    field = json[key].get<float>();
    return true;
}

// Reads a true/false property into `field` when present; any other value is an error.
inline bool LayoutFlag(const LayoutJson::Json& json, const char* key, bool& field, std::string& error)
{
    if (!json.contains(key))
    {
        return true;
    }
    if (!json[key].is_boolean())
    {
        error = std::string("\"") + key + "\" must be true or false";
        return false;
    }
    field = json[key].get<bool>();
    return true;
}

// The node at `path` under `from`, or nullptr.
inline Transform* FindLayoutNode(GameObject& from, const std::string& path)
{
    return path.empty() ? &from.GetTransform() : from.GetTransform().Find(path);
}

// The part of type T on `at`, or nullptr when it has no such component.
template <class T>
T* LayoutPartOf(Transform& at)
{
    if constexpr (std::is_same_v<T, Transform>)
    {
        return &at;
    }
    else if constexpr (std::is_same_v<T, GameObject>)
    {
        return &at.GetGameObject();
    }
    else
    {
        return at.GetGameObject().template GetComponent<T>();
    }
}

template <class T>
T* FindLayoutPart(GameObject& from, const std::string& path)
{
    Transform* at = FindLayoutNode(from, path);
    return at ? LayoutPartOf<T>(*at) : nullptr;
}

namespace LayoutParts
{

inline std::string Missing(const std::string& key, const std::string& path)
{
    return "property \"" + key + "\" names \"" + path + "\", which has no such part";
}

}  // namespace LayoutParts

// Registers `kind` as the component C, added to the node and then given its properties by
// `read(C&, GameObject& node, const Json&, std::vector<Link>&, std::string& error)`.
template <class C, class Read>
void RegisterLayoutKind(const std::string& kind, Read read)
{
    LayoutJson::Register(kind,
                         [read](GameObject& node, const LayoutJson::Json& json,
                                std::vector<LayoutJson::Link>& links, std::string& error)
                         {
                             C& component = node.AddComponent<C>();
                             return read(component, node, json, links, error);
                         });
}

// Reads the property `key` (a path) of `owner`, a component on `node`, and queues the link that
// points `field` at the part once the whole tree exists. A missing key leaves the field as it is.
template <class T, class Owner>
bool LinkPart(const LayoutJson::Json& json, const char* key, GameObject& node, Owner& owner,
              ObjectRef<T> Owner::*field, std::vector<LayoutJson::Link>& links, std::string& error)
{
    if (!json.contains(key))
    {
        return true;
    }
    if (!json[key].is_string())
    {
        error = std::string("\"") + key + "\" must be a path";
        return false;
    }
    ObjectRef<GameObject> from(&node);
    ObjectRef<Owner> self(&owner);
    links.push_back(
        [from, self, field, path = json[key].template get<std::string>(),
         name = std::string(key)](std::string& e)
        {
            T* target = from ? FindLayoutPart<T>(*from.Get(), path) : nullptr;
            if (target == nullptr || !self)
            {
                e = LayoutParts::Missing(name, path);
                return false;
            }
            self.Get()->*field = ObjectRef<T>(target);
            return true;
        });
    return true;
}

// The same for a list of paths; the field gets all of them or, on a missing one, stays as it is.
template <class T, class Owner>
bool LinkParts(const LayoutJson::Json& json, const char* key, GameObject& node, Owner& owner,
               std::vector<ObjectRef<T>> Owner::*field, std::vector<LayoutJson::Link>& links,
               std::string& error)
{
    if (!json.contains(key))
    {
        return true;
    }
    std::vector<std::string> paths;
    bool valid = json[key].is_array();
    for (const auto& entry : valid ? json[key] : LayoutJson::Json::array())
    {
        valid = valid && entry.is_string();
        if (valid)
        {
            paths.push_back(entry.template get<std::string>());
        }
    }
    if (!valid)
    {
        error = std::string("\"") + key + "\" must be a list of paths";
        return false;
    }
    ObjectRef<GameObject> from(&node);
    ObjectRef<Owner> self(&owner);
    links.push_back(
        [from, self, field, paths = std::move(paths), name = std::string(key)](std::string& e)
        {
            if (!from || !self)
            {
                // Links run while the tree is whole; a node gone by then is not a layout error.
                return false;
            }
            std::vector<ObjectRef<T>> found;
            for (const std::string& path : paths)
            {
                T* target = FindLayoutPart<T>(*from.Get(), path);
                if (target == nullptr)
                {
                    e = LayoutParts::Missing(name, path);
                    return false;
                }
                found.emplace_back(target);
            }
            self.Get()->*field = std::move(found);
            return true;
        });
    return true;
}

}  // namespace Ostrand::Platform
