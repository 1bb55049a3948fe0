#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace Ostrand::Platform
{

class GameObject;
class Transform;

// Layout files: a node tree in JSON, each node with its name, placement, components and children,
// and on every layout root (and nested holder root) its binding list as paths from that root:
//
//     {"name": "UITips", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
//      "components": [{"type": "Image", "color": "#00000080"}],
//      "bindings": ["", "Title", "Close"],
//      "children": [{"name": "Title", "components": [{"type": "Text", "text": "Tips"}]},
//                   {"name": "Close", "components": [{"type": "Image"}, {"type": "Button"}]}]}
//
// Node keys: name, active, tag, layer, rect {anchorMin, anchorMax, pivot, position, size},
// scale, rotation, components, bindings, children. Components are named by their kind; the UI
// toolkit's are known, and game components register themselves. Properties that point at other
// nodes ("content", "check", "fill", "handle", "text", "caption", "target") are paths from the
// component's node.
class LayoutJson
{
public:
    using Json = nlohmann::ordered_json;
    // Adds the component to `node` and applies its properties; false (with `error`) when they
    // are wrong. `link` defers work until the whole tree exists (references to other nodes).
    using Link = std::function<bool(std::string& error)>;
    using Reader = std::function<bool(GameObject& node, const Json& properties, std::vector<Link>& links,
                                      std::string& error)>;

    static void Register(const std::string& kind, Reader reader);
    // A component with no properties, added as it is.
    template <class T>
    static void Register(const std::string& kind);

    // Builds the layout under `parent`. On any error nothing is left behind: the result is null
    // and `error` tells the node and the problem.
    // Each text is parsed once and kept; once it built, later builds of the same text copy the kept
    // prototype (the same nodes, components and calls as a fresh build, without reading the text).
    static GameObject* Instantiate(std::string_view text, Transform* parent, std::string* error = nullptr);
    // Drops the kept texts, so the next build of each is a first one (tests and benchmarks); not
    // while a build runs.
    static void ForgetKept();
    // How many kept texts build by copying their prototype (tests).
    static size_t KeptPrototypes();

private:
    static void RegisterBuiltins();
};

}  // namespace Ostrand::Platform

#include "platform/GameObject.h"

template <class T>
void Ostrand::Platform::LayoutJson::Register(const std::string& kind)
{
    Register(kind, [](GameObject& node, const Json&, std::vector<Link>&, std::string&) {
        node.AddComponent<T>();
        return true;
    });
}
