/*
 * Registers the node kinds a unit view template is built from, so a layout file can describe a
 * UnitView and its UnitHUD. The plain kinds only add their component. The two view kinds add
 * theirs at once but queue the filling of its fields as a link, which goes through Resolve to turn
 * each node path into an object reference. Failures travel back as a false result with the reason
 * in the error string.
 */
#include "battle/view/UnitViewLayout.h"

#include <string>
#include <vector>

#include "battle/view/UnitHUD.h"
#include "battle/view/UnitView.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/LayoutJson.h"
#include "platform/ui/LayoutParts.h"

namespace Ostrand::Battle
{

using Platform::GameObject;
using Platform::LayoutJson;
using Platform::ObjectRef;
using Json = LayoutJson::Json;
using Links = std::vector<LayoutJson::Link>;

namespace
{

// Points `out` at the node (or its component) at the path under `from`; a missing key leaves it
// unset, a path to nothing or to a node without the component is an error.
template <class T>
bool Resolve(GameObject& from, const Json& json, const char* key, ObjectRef<T>& out, std::string& error)
{
    // Every key is optional, so a template that leaves one out still loads. The field then stays
    // as it was, and code using it has to cope with an unset reference.
    if (!json.contains(key))
    {
        return true;
    }
    // Tested before the conversion, so a number or an object under the key is reported through the
    // error text instead of reaching get.
    if (!json[key].is_string())
    {
        error = std::string("\"") + key + "\" must be a node path";
        return false;
    }
    const std::string path = json[key].get<std::string>();
    Platform::Transform* node = Platform::FindLayoutNode(from, path);
    if (node == nullptr)
    {
        error = std::string("\"") + key + "\" names no node \"" + path + "\"";
        return false;
    }
    // T comes from the field being filled, so the search is for the very part that field can hold.
    // With "HpBar" set to "Bar", a node Bar that has no such part gives: "HpBar" node "Bar" lacks
    // the component. The field is written only after all checks have passed.
    T* part = Platform::LayoutPartOf<T>(*node);
    if (part == nullptr)
    {
        error = std::string("\"") + key + "\" node \"" + path + "\" lacks the component";
        return false;
    }
    out = part;
    return true;
}

// Registers a kind in two steps: the component is added while the node is built, and its paths are
// read later by a link, since a path may lead to a node that is not there yet.
template <class C, class Read>
void Kind(const std::string& name, Read read)
{
    LayoutJson::Register(name,
                         [read](GameObject& node, const Json& json, Links& links, std::string&)
                         {
                             C& component = node.AddComponent<C>();
                             ObjectRef<C> ref(&component);
                             ObjectRef<GameObject> at(&node);
                             // The link holds its own copy of the JSON and object references
                             // rather than plain pointers, because it outlives this call.
                             links.push_back(
                                 [ref, at, json, read](std::string& error)
                                 {
                                     C* c = ref.Get();
                                     GameObject* n = at.Get();
                                     // A component or node that is gone by the time the link runs
                                     // counts as success, as nothing is left to fill in.
                                     return c == nullptr || n == nullptr || read(*c, *n, json, error);
                                 });
                             return true;
                         });
}

}  // namespace

void RegisterUnitViewLayoutKinds()
{
    LayoutJson::Register<Platform::SkeletonView>("Battle.Skeleton");
    LayoutJson::Register<Platform::MeshRenderer>("Battle.MeshRenderer");
    LayoutJson::Register<Platform::SpriteMask>("Battle.SpriteMask");
    LayoutJson::Register<Platform::Animator>("Battle.Animator");
    LayoutJson::Register("Battle.Sprite",
                         [](GameObject& node, const Json& json, Links&, std::string& error)
                         {
                             auto& sprite = node.AddComponent<Platform::SpriteRenderer>();
                             // Leaving the key out and setting it to false are the same: the
                             // renderer keeps its default draw mode.
                             if (json.contains("sliced"))
                             {
                                 if (!json["sliced"].is_boolean())
                                 {
                                     error = "\"sliced\" must be true or false";
                                     return false;
                                 }
                                 if (json["sliced"].get<bool>())
                                 {
                                     sprite.Mode = Platform::SpriteRenderer::DrawMode::Sliced;
                                 }
                             }
                             return true;
                         });
    // The chain stops at the first path that fails, so the error names that key and the later
    // fields stay unset. Shadow and ShadowAnim are not read from the layout.
    Kind<UnitView>("Battle.UnitView",
                   [](UnitView& c, GameObject& node, const Json& json, std::string& error)
                   {
                       return Resolve(node, json, "Hud", c.Hud, error) &&
                              Resolve(node, json, "Renderer", c.Renderer, error) &&
                              Resolve(node, json, "Skeleton", c.Skeleton, error);
                   });
    Kind<UnitHUD>("Battle.UnitHUD",
                  [](UnitHUD& c, GameObject& node, const Json& json, std::string& error)
                  {
                      return Resolve(node, json, "DialogGo", c.DialogGo, error) &&
                             Resolve(node, json, "DialogBg", c.DialogBg, error) &&
                             Resolve(node, json, "DialogText", c.DialogText, error) &&
                             Resolve(node, json, "DialogPropsIcon", c.DialogPropsIcon, error) &&
                             Resolve(node, json, "TxtHpValue", c.TxtHpValue, error) &&
                             Resolve(node, json, "HpBar", c.HpBar, error) &&
                             Resolve(node, json, "HpBg", c.HpBg, error) &&
                             Resolve(node, json, "HpValue", c.HpValue, error) &&
                             Resolve(node, json, "HpCut", c.HpCut, error) &&
                             Resolve(node, json, "HpCutMask", c.HpCutMask, error) &&
                             Resolve(node, json, "HpValueMask", c.HpValueMask, error);
                  });
}

}  // namespace Ostrand::Battle
