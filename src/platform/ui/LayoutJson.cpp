/*
 * Builds a tree of UI nodes from a JSON layout text. Instantiate gets the parsed text from a
 * mutex-guarded store keyed by the text itself, then either reads the JSON node by node (ReadNode)
 * or replays a Prototype made after an earlier successful build (CopyNode). Both paths create
 * components through the same map of readers, which collect links, meaning references to other
 * nodes that can only be found once the tree is complete. Finish runs those links while the root
 * is inactive, then gives the root its wanted active state, or destroys the tree and reports the
 * error.
 */
#include "platform/ui/LayoutJson.h"

#include "platform/Json.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventTriggerListener.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutBindings.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LoopScrollRect.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Unmask.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Ostrand::Platform
{

namespace
{

using Json = LayoutJson::Json;
using Link = LayoutJson::Link;

// The readers by component kind. The map is a function-local static, so it exists from the first
// call, whoever makes it. It has to stay a container that never moves its values, as std::map is:
// prototypes hold pointers to the readers inside it.
std::map<std::string, LayoutJson::Reader>& Readers()
{
    static std::map<std::string, LayoutJson::Reader> readers;
    return readers;
}

// Null when the key is missing. Otherwise the pointer leads into `json` and is good only as long
// as that object lives unchanged.
const Json* Member(const Json& json, const char* key)
{
    auto it = json.find(key);
    return it == json.end() ? nullptr : &*it;
}

// Typed property reads: a missing key keeps the default; a wrong type is an error. Each read looks
// its key up once (the members of an object are searched in order).
struct Props
{
    // Both are references: a Props is made on the spot for one object and must not outlive it or
    // the error string.
    const Json& json;
    std::string& error;

    // Anything that is not an object has no keys, so reads on it succeed and keep the defaults. A
    // caller that needs an object has to test for that itself, as ReadNode does for "rect".
    const Json* Get(const char* key) const { return json.is_object() ? Member(json, key) : nullptr; }
    bool Has(const char* key) const { return Get(key) != nullptr; }
    // Returns false so that a read can end with `return Fail(...)`. The message names only the
    // property; ReadNode and CopyNode add the component type and the node in front.
    bool Fail(const char* key, const char* expected)
    {
        error = std::string("property \"") + key + "\" must be " + expected;
        return false;
    }
    // The pattern of these reads: true means "no error", not "the key was there", and `out` is
    // written only once the value has passed its check. Callers preload `out` with the default,
    // and use Has where absence matters.
    bool Number(const char* key, float& out)
    {
        const Json* v = Get(key);
        if (v == nullptr)
            return true;
        if (!v->is_number())
            return Fail(key, "a number");
        out = v->get<float>();
        return true;
    }
    bool Int(const char* key, int& out)
    {
        const Json* v = Get(key);
        if (v == nullptr)
            return true;
        // Stricter than Number, which takes whole and fractional values alike: 3 passes here, 2.5
        // is an error and is not rounded.
        if (!v->is_number_integer())
            return Fail(key, "an integer");
        out = v->get<int>();
        return true;
    }
    bool Bool(const char* key, bool& out)
    {
        const Json* v = Get(key);
        if (v == nullptr)
            return true;
        if (!v->is_boolean())
            return Fail(key, "true or false");
        out = v->get<bool>();
        return true;
    }
    bool String(const char* key, std::string& out)
    {
        const Json* v = Get(key);
        if (v == nullptr)
            return true;
        if (!v->is_string())
            return Fail(key, "a string");
        out = v->get<std::string>();
        return true;
    }
    bool Vec2(const char* key, Vector2& out)
    {
        const Json* v = Get(key);
        if (v == nullptr)
            return true;
        // Exactly two numbers: [10, 20] passes, while [10], [10, 20, 0] and [10, "20"] are errors.
        // The size test comes before the element reads, which would otherwise index past the end
        // of a short list.
        if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
            return Fail(key, "[x, y]");
        out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
        return true;
    }
    bool Vec3(const char* key, Vector3& out)
    {
        const Json* v = Get(key);
        if (v == nullptr)
            return true;
        if (!v->is_array() || v->size() != 3 || !(*v)[0].is_number() || !(*v)[1].is_number() || !(*v)[2].is_number())
            return Fail(key, "[x, y, z]");
        out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
        return true;
    }
    bool ColorValue(const char* key, Color& out)
    {
        const Json* v = Get(key);
        if (v == nullptr)
            return true;
        if (!v->is_string())
            return Fail(key, "a string");
        // Two different failures: a value that is not a string is caught above, a string that
        // ParseHtml cannot turn into a colour is caught here. In both cases `out` keeps its old
        // value.
        auto c = Color::ParseHtml(v->get_ref<const std::string&>());
        if (!c)
            return Fail(key, "a colour (\"#RRGGBB\", \"#RRGGBBAA\" or a name)");
        out = *c;
        return true;
    }
    // A reference to another node, resolved once the tree exists.
    template <class T, class F>
    bool Reference(const char* key, GameObject& node, std::vector<Link>& links, F&& assign)
    {
        std::string path;
        if (!String(key, path))
            return false;
        // String also returns true for a missing key and leaves `path` empty, but an empty path is
        // a valid value meaning the node itself. Only Has tells the two apart; without this test a
        // missing property would link the node to itself.
        if (!Has(key))
            return true;
        ObjectRef<GameObject> from(&node);
        // The link runs in Finish, after the reader has returned, so it owns copies of the path,
        // the key and the assign function, and holds the node through an ObjectRef.
        links.push_back(
            [from, path, key = std::string(key), assign](std::string& linkError)
            {
                // Paths are looked up from the node that carries the component, not from the root
                // of the layout.
                Transform* target = path.empty() ? &from->GetTransform() : from->GetTransform().Find(path);
                T* component = nullptr;
                if (target)
                {
                    // The rectangle is fetched with the node's own accessor, other parts with
                    // GetComponent. A missing node and a node without the wanted part both leave
                    // `component` null and end in the same message below.
                    if constexpr (std::is_same_v<T, RectTransform>)
                        component = target->GetGameObject().GetRectTransform();
                    else
                        component = target->GetGameObject().GetComponent<T>();
                }
                if (component == nullptr)
                {
                    linkError = "property \"" + key + "\" names \"" + path + "\", which has no such part";
                    return false;
                }
                assign(component);
                return true;
            });
        return true;
    }
};

// The shared part of Image, RawImage and Text. The current values are read first and written back,
// so a missing key changes nothing, and nothing is set unless both properties are well formed.
bool ReadGraphic(Graphic& g, Props& p)
{
    Color color = g.GetColor();
    bool raycast = g.RaycastTarget();
    if (!p.ColorValue("color", color) || !p.Bool("raycastTarget", raycast))
        return false;
    g.SetColor(color);
    g.SetRaycastTarget(raycast);
    return true;
}

// The shared part of the widgets that can be switched off, with the same read-all-then-set order
// as ReadGraphic.
bool ReadSelectable(Selectable& s, Props& p)
{
    bool interactable = s.Interactable();
    if (!p.Bool("interactable", interactable))
        return false;
    s.SetInteractable(interactable);
    return true;
}

template <class T>
void Plain(const char* kind)
{
    LayoutJson::Register<T>(kind);
}

template <class T, class F>
void With(const char* kind, F read)
{
    // Wraps a typed reader into the general form kept in the map. The component is added before
    // its properties are read, so a reader that fails leaves a half-set component behind; that is
    // fine because Finish then destroys the whole tree.
    LayoutJson::Register(kind, [read](GameObject& node, const Json& json, std::vector<Link>& links, std::string& error) {
        T& c = node.AddComponent<T>();
        Props p{json, error};
        return read(c, p, node, links);
    });
}

// Declared ahead because ReadNode and ReadChildren call each other, one round per level of the
// tree.
bool ReadNode(const Json& json, GameObject& node, std::vector<Link>& links, std::string& error);

// Creates the children in list order and finishes each one, with its whole subtree, before the
// next begins. Its own errors carry no node name, while those from ReadNode already do; ReadNode
// tells them apart when this returns false.
bool ReadChildren(const Json& json, GameObject& node, std::vector<Link>& links, std::string& error)
{
    if (!json.contains("children"))
        return true;
    if (!json["children"].is_array())
    {
        error = "\"children\" must be a list";
        return false;
    }
    for (const Json& child : json["children"])
    {
        if (!child.is_object())
        {
            error = "a child must be an object";
            return false;
        }
        // A missing name, or one that is not a string, is no error: the child is called "Node".
        // Compile has to follow the same rule, or copies would get other names than a fresh build.
        std::string name = child.contains("name") && child["name"].is_string() ? child["name"].get<std::string>()
                                                                               : std::string("Node");
        GameObject& go = GameObject::CreateUI(name, &node.GetTransform());
        if (!ReadNode(child, go, links, error))
            return false;
    }
    return true;
}

// Builds one node in a fixed order: own properties, rectangle, components, children, bindings,
// active state. Bindings come after the children because they are looked up at once, not deferred
// as links. A change of the accepted keys or of the order here has to be repeated in CompileNode
// and CopyNode, or the first build of a text would differ from later ones.
bool ReadNode(const Json& json, GameObject& node, std::vector<Link>& links, std::string& error)
{
    std::string where = node.GetTransform().Path();
    // `what` may be `error` itself, as in fail(error). The new text is put together in full before
    // it is assigned, so the old message is still whole when it is appended.
    auto fail = [&](const std::string& what) {
        error = "node \"" + where + "\": " + what;
        return false;
    };
    if (!json.is_object())
        return fail("must be an object");
    Props p{json, error};
    bool active = true;
    std::string tag = node.Tag();
    int layer = node.Layer();
    Vector3 scale = Vector3::One(), rotation;
    // The chain stops at the first wrong property, so `error` describes that one. The setters
    // below run only when the five reads have passed.
    if (!p.Bool("active", active) || !p.String("tag", tag) || !p.Int("layer", layer) || !p.Vec3("scale", scale) ||
        !p.Vec3("rotation", rotation))
        return fail(error);
    node.SetTag(tag);
    node.SetLayer(layer);
    node.GetTransform().SetLocalScale(scale);
    node.GetTransform().SetLocalEulerAngles(rotation);
    if (json.contains("rect"))
    {
        RectTransform& rect = *node.GetRectTransform();
        Props r{json["rect"], error};
        // Starts from the rectangle's present values, so a "rect" that names only "size" leaves
        // the anchors, pivot and position as they were.
        Vector2 anchorMin = rect.AnchorMin(), anchorMax = rect.AnchorMax(), pivot = rect.Pivot();
        Vector2 position = rect.AnchoredPosition(), size = rect.SizeDelta();
        if (!json["rect"].is_object() || !r.Vec2("anchorMin", anchorMin) || !r.Vec2("anchorMax", anchorMax) ||
            !r.Vec2("pivot", pivot) || !r.Vec2("position", position) || !r.Vec2("size", size))
            return fail(error.empty() ? "\"rect\" must be an object" : error);
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetPivot(pivot);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
    }
    if (json.contains("components"))
    {
        if (!json["components"].is_array())
            return fail("\"components\" must be a list");
        for (const Json& c : json["components"])
        {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                return fail("a component needs a \"type\"");
            const std::string type = c["type"].get<std::string>();
            auto it = Readers().find(type);
            if (it == Readers().end())
                return fail("unknown component \"" + type + "\"");
            // Components are made in list order, and a reader sees only those listed before it on
            // the same node. Its message gets the type in front and then the node, as in: node
            // "...": Slider: property "min" must be a number.
            if (!it->second(node, c, links, error))
                return fail(type + ": " + error);
        }
    }
    // A message that already begins with `node "` comes from a deeper node and is passed up
    // unchanged, so the error names the node where the trouble is and not each ancestor on the
    // way. Other messages are about this node's own list and get its name here.
    if (!ReadChildren(json, node, links, error))
        return error.starts_with("node \"") ? false : fail(error);
    if (json.contains("bindings"))
    {
        if (!json["bindings"].is_array())
            return fail("\"bindings\" must be a list");
        // Added even for an empty list, so the presence of the key, not the number of paths,
        // decides whether the node has a LayoutBindings. Nodes keeps the order of the list.
        LayoutBindings& bindings = node.AddComponent<LayoutBindings>();
        for (const Json& b : json["bindings"])
        {
            if (!b.is_string())
                return fail("a binding must be a path");
            const std::string path = b.get<std::string>();
            Transform* target = path.empty() ? &node.GetTransform() : node.GetTransform().Find(path);
            if (target == nullptr)
                return fail("binding \"" + path + "\" names no node");
            bindings.Nodes.emplace_back(&target->GetGameObject());
        }
    }
    // Last, so hooks of inactive nodes run as the finished tree wakes.
    node.SetActive(active);
    return true;
}

}  // namespace

// A second registration of a kind replaces the reader in the same map slot, so prototypes that
// point at the slot use the new reader from then on.
void LayoutJson::Register(const std::string& kind, Reader reader)
{
    Readers()[kind] = std::move(reader);
}

// Runs its body once, though Instantiate calls it each time. It overwrites kinds of the same name,
// so a reader meant to replace a built-in one has to be registered after the first call.
void LayoutJson::RegisterBuiltins()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    With<Image>("Image", [](Image& c, Props& p, GameObject&, std::vector<Link>&) {
        std::string sprite;
        float fill = c.FillAmount();
        if (!ReadGraphic(c, p) || !p.String("sprite", sprite) || !p.Number("fillAmount", fill))
            return false;
        // The Sprite gets the full path and, as its second value, the part after the last slash:
        // for "ui/icons/ok" rfind gives 8 and substr(9) is "ok". Without a slash rfind gives npos,
        // and npos + 1 wraps to 0, so the whole string is used. With no sprite named the setter is
        // not called.
        if (!sprite.empty())
            c.SetSprite(std::make_shared<Sprite>(Sprite{sprite, sprite.substr(sprite.rfind('/') + 1)}));
        c.SetFillAmount(fill);
        return true;
    });
    With<RawImage>("RawImage", [](RawImage& c, Props& p, GameObject&, std::vector<Link>&) {
        std::string texture;
        if (!ReadGraphic(c, p) || !p.String("texture", texture))
            return false;
        c.SetTexture(texture);
        return true;
    });
    With<Text>("Text", [](Text& c, Props& p, GameObject&, std::vector<Link>&) {
        std::string text;
        float size = c.FontSize();
        if (!ReadGraphic(c, p) || !p.String("text", text) || !p.Number("fontSize", size))
            return false;
        c.SetText(text);
        c.SetFontSize(size);
        return true;
    });
    With<Button>("Button", [](Button& c, Props& p, GameObject& node, std::vector<Link>& links) {
        if (!ReadSelectable(c, p))
            return false;
        // The default target is a graphic already on this node, so an Image has to stand before
        // the Button in "components" to be found here. A "target" property replaces this choice
        // later, when the links run.
        c.SetTargetGraphic(node.GetComponent<Graphic>());
        return p.Reference<Graphic>("target", node, links, [&c](Graphic* g) { c.SetTargetGraphic(g); });
    });
    With<Toggle>("Toggle", [](Toggle& c, Props& p, GameObject& node, std::vector<Link>& links) {
        bool on = false;
        if (!ReadSelectable(c, p) || !p.Bool("isOn", on))
            return false;
        c.SetIsOnWithoutNotify(on);
        ObjectRef<Toggle> ref(&c);
        // Reference returns true for an absent key, so both properties are optional and the second
        // is still read when the first is missing. A false result means the value was not a
        // string.
        return p.Reference<Graphic>("check", node, links, [ref](Graphic* g) { ref->SetCheckGraphic(g); }) &&
               p.Reference<ToggleGroup>("group", node, links, [ref](ToggleGroup* g) { ref->SetGroup(g); });
    });
    With<ToggleGroup>("ToggleGroup", [](ToggleGroup& c, Props& p, GameObject&, std::vector<Link>&) {
        bool allow = false;
        if (!p.Bool("allowSwitchOff", allow))
            return false;
        c.SetAllowSwitchOff(allow);
        return true;
    });
    With<Slider>("Slider", [](Slider& c, Props& p, GameObject& node, std::vector<Link>& links) {
        float min = 0, max = 1, value = 0;
        bool whole = false;
        if (!ReadSelectable(c, p) || !p.Number("min", min) || !p.Number("max", max) || !p.Number("value", value) ||
            !p.Bool("wholeNumbers", whole))
            return false;
        // The limits and the whole-number mode go in before the value, so the value setter meets
        // the range from the text. With "min": 10, "max": 20, "value": 15 the other order would
        // hand 15 to a slider that still has its initial range.
        c.SetMinValue(min);
        c.SetMaxValue(max);
        c.SetWholeNumbers(whole);
        c.SetValueWithoutNotify(value);
        ObjectRef<Slider> ref(&c);
        return p.Reference<RectTransform>("fill", node, links, [ref](RectTransform* r) { ref->SetFillRect(r); }) &&
               p.Reference<RectTransform>("handle", node, links, [ref](RectTransform* r) { ref->SetHandleRect(r); });
    });
    With<Scrollbar>("Scrollbar", [](Scrollbar& c, Props& p, GameObject&, std::vector<Link>&) {
        float value = 0, size = c.Size();
        if (!ReadSelectable(c, p) || !p.Number("value", value) || !p.Number("size", size))
            return false;
        c.SetValueWithoutNotify(value);
        c.SetSize(size);
        return true;
    });
    With<InputField>("InputField", [](InputField& c, Props& p, GameObject& node, std::vector<Link>& links) {
        std::string text;
        int limit = 0;
        if (!ReadSelectable(c, p) || !p.String("value", text) || !p.Int("characterLimit", limit))
            return false;
        // The limit is set before the text, so the text arrives at a field that already has its
        // final limit.
        c.SetCharacterLimit(limit);
        c.SetTextWithoutNotify(text);
        ObjectRef<InputField> ref(&c);
        return p.Reference<Text>("text", node, links, [ref](Text* t) { ref->SetTextComponent(t); });
    });
    With<Dropdown>("Dropdown", [](Dropdown& c, Props& p, GameObject& node, std::vector<Link>& links) {
        if (!ReadSelectable(c, p))
            return false;
        // The Has test also guards the direct lookups below, which need the key to exist. The
        // texts are gathered first and added in one call, so a wrong entry in the middle adds none
        // of them.
        if (p.Has("options"))
        {
            if (!p.json["options"].is_array())
                return p.Fail("options", "a list of texts");
            std::vector<std::string> options;
            for (const Json& o : p.json["options"])
            {
                if (!o.is_string())
                    return p.Fail("options", "a list of texts");
                options.push_back(o.get<std::string>());
            }
            c.AddOptions(options);
        }
        ObjectRef<Dropdown> ref(&c);
        return p.Reference<Text>("caption", node, links, [ref](Text* t) { ref->SetCaptionText(t); });
    });
    With<ScrollRect>("ScrollRect", [](ScrollRect& c, Props& p, GameObject& node, std::vector<Link>& links) {
        bool horizontal = c.Horizontal(), vertical = c.Vertical();
        if (!p.Bool("horizontal", horizontal) || !p.Bool("vertical", vertical))
            return false;
        c.SetHorizontal(horizontal);
        c.SetVertical(vertical);
        ObjectRef<ScrollRect> ref(&c);
        return p.Reference<RectTransform>("content", node, links, [ref](RectTransform* r) { ref->SetContent(r); }) &&
               p.Reference<RectTransform>("viewport", node, links, [ref](RectTransform* r) { ref->SetViewport(r); });
    });
    With<LoopScrollRect>("LoopScrollRect", [](LoopScrollRect& c, Props& p, GameObject& node, std::vector<Link>& links) {
        bool horizontal = false;
        float spacing = 0;
        if (!p.Bool("horizontal", horizontal) || !p.Number("spacing", spacing))
            return false;
        // A text without "horizontal" gives a vertical list; the component's own direction is not
        // consulted.
        c.SetDirection(horizontal ? LoopScrollRect::Direction::Horizontal : LoopScrollRect::Direction::Vertical);
        c.SetSpacing(spacing);
        ObjectRef<LoopScrollRect> ref(&c);
        return p.Reference<RectTransform>("content", node, links, [ref](RectTransform* r) { ref->SetContent(r); }) &&
               p.Reference<RectTransform>("viewport", node, links, [ref](RectTransform* r) { ref->SetViewport(r); });
    });
    With<CanvasGroup>("CanvasGroup", [](CanvasGroup& c, Props& p, GameObject&, std::vector<Link>&) {
        float alpha = 1;
        bool interactable = true, blocks = true, ignore = false;
        if (!p.Number("alpha", alpha) || !p.Bool("interactable", interactable) || !p.Bool("blocksRaycasts", blocks) ||
            !p.Bool("ignoreParentGroups", ignore))
            return false;
        // The starting values above are fixed here and not taken from the component, so the four
        // setters run with them even when the text names no property.
        c.SetAlpha(alpha);
        c.SetInteractable(interactable);
        c.SetBlocksRaycasts(blocks);
        c.SetIgnoreParentGroups(ignore);
        return true;
    });
    With<Canvas>("Canvas", [](Canvas& c, Props& p, GameObject&, std::vector<Link>&) {
        bool override = false;
        int order = 0;
        if (!p.Bool("overrideSorting", override) || !p.Int("sortingOrder", order))
            return false;
        c.SetOverrideSorting(override);
        c.SetSortingOrder(order);
        return true;
    });
    With<EventTriggerListener>("EventTriggerListener", [](EventTriggerListener& c, Props& p, GameObject&, std::vector<Link>&) {
        // Reads straight into the public field, so a missing key keeps the field's initial value.
        return p.Number("pressInvokeTime", c.PressInvokeTime);
    });
    Plain<GraphicRaycaster>("GraphicRaycaster");
    Plain<RectMask2D>("RectMask2D");
    With<LayoutElement>("LayoutElement", [](LayoutElement& c, Props& p, GameObject&, std::vector<Link>&) {
        // Fields are filled one after the other until the first wrong type, so those before it are
        // already changed on failure. The node is thrown away in that case.
        return p.Bool("ignoreLayout", c.IgnoreLayout) && p.Number("minWidth", c.MinWidth) &&
               p.Number("minHeight", c.MinHeight) && p.Number("preferredWidth", c.PreferredWidth) &&
               p.Number("preferredHeight", c.PreferredHeight) && p.Number("flexibleWidth", c.FlexibleWidth) &&
               p.Number("flexibleHeight", c.FlexibleHeight);
    });
    // Takes the common base class, so one reader serves the row and the column; With supplies the
    // concrete type to add.
    auto stack = [](HorizontalOrVerticalLayoutGroup& c, Props& p, GameObject&, std::vector<Link>&) {
        return p.Number("spacing", c.Spacing) && p.Bool("childControlWidth", c.ChildControlWidth) &&
               p.Bool("childControlHeight", c.ChildControlHeight) &&
               p.Bool("childForceExpandWidth", c.ChildForceExpandWidth) &&
               p.Bool("childForceExpandHeight", c.ChildForceExpandHeight);
    };
    With<HorizontalLayoutGroup>("HorizontalLayoutGroup", stack);
    With<VerticalLayoutGroup>("VerticalLayoutGroup", stack);
    With<GridLayoutGroup>("GridLayoutGroup", [](GridLayoutGroup& c, Props& p, GameObject&, std::vector<Link>&) {
        int columns = 0;
        if (!p.Vec2("cellSize", c.CellSize) || !p.Vec2("spacing", c.Spacing) || !p.Int("columns", columns))
            return false;
        // "columns": 3 gives FixedColumnCount with a ConstraintCount of 3. A missing key, 0 or a
        // negative number leaves the mode the grid started with, where the width decides the
        // number of columns.
        if (columns > 0)
        {
            c.ConstraintMode = GridLayoutGroup::Constraint::FixedColumnCount;
            c.ConstraintCount = columns;
        }
        return true;
    });
    With<ContentSizeFitter>("ContentSizeFitter", [](ContentSizeFitter& c, Props& p, GameObject&, std::vector<Link>&) {
        bool width = false, height = false;
        if (!p.Bool("fitWidth", width) || !p.Bool("fitHeight", height))
            return false;
        // The text offers only on or off per axis: true becomes PreferredSize, false or absent
        // becomes Unconstrained. MinSize can be set only from code.
        c.HorizontalFit = width ? ContentSizeFitter::FitMode::PreferredSize : ContentSizeFitter::FitMode::Unconstrained;
        c.VerticalFit = height ? ContentSizeFitter::FitMode::PreferredSize : ContentSizeFitter::FitMode::Unconstrained;
        return true;
    });
    With<Unmask>("Unmask", [](Unmask&, Props&, GameObject&, std::vector<Link>&) { return true; });
}

namespace
{

// A layout text read once: each node's own keys read out and its component readers looked up, so
// that a later copy makes the same calls in the same order without walking the JSON keys again.
// The readers still read their properties from the kept JSON, so a copy is what a fresh build
// makes. Only texts that built once are kept this way; a broken text takes the fresh path each
// time and fails with its own error.
struct Prototype
{
    struct Part
    {
        const LayoutJson::Reader* reader;  // a node of the reader map: stays valid, sees a re-registered kind
        // Points into the JSON of the same Kept entry, so a prototype must not outlive that JSON
        // or be compiled from a temporary copy.
        const Json* properties;
        std::string type;
    };
    struct Rect
    {
        // Each value is optional on its own: empty means the text did not name it, and the new
        // rectangle's value stays.
        std::optional<Vector2> anchorMin, anchorMax, pivot, position, size;
    };
    struct Node
    {
        std::string name;
        bool active = true;
        std::optional<std::string> tag;
        std::optional<int> layer;
        Vector3 scale = Vector3::One(), rotation;
        std::optional<Rect> rect;
        std::vector<Part> parts;
        std::vector<Node> children;
        // An empty optional means no LayoutBindings component, an empty list means a component
        // with no nodes.
        std::optional<std::vector<std::string>> bindings;
    };
    Node root;
};

// A rect value the text may leave out: ReadNode sets only what it names, so a copy keeps the absence.
bool OptionalVec2(Props& props, const char* key, std::optional<Vector2>& out)
{
    // Has comes first because Vec2 also reports success for a missing key, which would store a
    // zero vector as if the text had asked for it.
    if (!props.Has(key))
        return true;
    Vector2 value;
    if (!props.Vec2(key, value))
        return false;
    out = value;
    return true;
}

// Reads a node the way ReadNode does; false on anything ReadNode would refuse (the text then keeps
// being built fresh).
bool CompileNode(const Json& json, Prototype::Node& out)
{
    if (!json.is_object())
        return false;
    // The same reads as ReadNode's; their messages are not needed, only whether they pass.
    std::string unused;
    Props p{json, unused};
    if (!p.Bool("active", out.active) || !p.Vec3("scale", out.scale) || !p.Vec3("rotation", out.rotation))
        return false;
    // emplace makes the string that the read then fills. If the read fails the optional is left
    // filled, but the caller drops the whole prototype.
    if (p.Has("tag") && !p.String("tag", out.tag.emplace()))
        return false;
    if (p.Has("layer") && !p.Int("layer", out.layer.emplace()))
        return false;
    if (const Json* r = Member(json, "rect"))
    {
        if (!r->is_object())
            return false;
        Prototype::Rect& rect = out.rect.emplace();
        Props rp{*r, unused};
        if (!OptionalVec2(rp, "anchorMin", rect.anchorMin) || !OptionalVec2(rp, "anchorMax", rect.anchorMax) ||
            !OptionalVec2(rp, "pivot", rect.pivot) || !OptionalVec2(rp, "position", rect.position) ||
            !OptionalVec2(rp, "size", rect.size))
            return false;
    }
    if (const Json* list = Member(json, "components"))
    {
        if (!list->is_array())
            return false;
        out.parts.reserve(list->size());
        for (const Json& c : *list)
        {
            const Json* type = c.is_object() ? Member(c, "type") : nullptr;
            if (type == nullptr || !type->is_string())
                return false;
            // An unknown kind refuses the whole text. Only the lookup is done here; a component's
            // own properties are checked when its reader runs in CopyNode.
            auto it = Readers().find(type->get<std::string>());
            if (it == Readers().end())
                return false;
            out.parts.push_back({&it->second, &c, it->first});
        }
    }
    if (const Json* list = Member(json, "children"))
    {
        if (!list->is_array())
            return false;
        // Sized once up front, so the slots stay in place while the recursion fills them by index.
        out.children.resize(list->size());
        for (size_t i = 0; i < list->size(); ++i)
        {
            const Json& child = (*list)[i];
            if (!child.is_object())
                return false;
            const Json* name = Member(child, "name");
            out.children[i].name = name && name->is_string() ? name->get<std::string>() : std::string("Node");
            if (!CompileNode(child, out.children[i]))
                return false;
        }
    }
    if (const Json* list = Member(json, "bindings"))
    {
        if (!list->is_array())
            return false;
        auto& bindings = out.bindings.emplace();
        bindings.reserve(list->size());
        for (const Json& b : *list)
        {
            if (!b.is_string())
                return false;
            // Only the form is checked. Whether the path names a node can be known only in a built
            // tree, so CopyNode looks it up for each copy.
            bindings.push_back(b.get<std::string>());
        }
    }
    return true;
}

// Returns null when CompileNode refuses the text. The root's fallback name is "Layout", as in
// Instantiate, while children fall back to "Node".
std::unique_ptr<const Prototype> Compile(const Json& json)
{
    auto prototype = std::make_unique<Prototype>();
    const Json* name = json.is_object() ? Member(json, "name") : nullptr;
    prototype->root.name = name && name->is_string() ? name->get<std::string>() : std::string("Layout");
    if (!CompileNode(json, prototype->root))
        return nullptr;
    return prototype;
}

// ReadNode's calls from the read-out node; the node's path is worked out only for an error.
bool CopyNode(const Prototype::Node& from, GameObject& node, std::vector<Link>& links, std::string& error)
{
    // Works out the path only when called, so a copy that succeeds never pays for it.
    auto fail = [&](const std::string& what) {
        error = "node \"" + node.GetTransform().Path() + "\": " + what;
        return false;
    };
    if (from.tag)
        node.SetTag(*from.tag);
    if (from.layer)
        node.SetLayer(*from.layer);
    node.GetTransform().SetLocalScale(from.scale);
    node.GetTransform().SetLocalEulerAngles(from.rotation);
    if (from.rect)
    {
        RectTransform& rect = *node.GetRectTransform();
        // Values the text left out are written back from the rectangle itself, so the five setters
        // run in the same order as in ReadNode.
        rect.SetAnchorMin(from.rect->anchorMin.value_or(rect.AnchorMin()));
        rect.SetAnchorMax(from.rect->anchorMax.value_or(rect.AnchorMax()));
        rect.SetPivot(from.rect->pivot.value_or(rect.Pivot()));
        rect.SetAnchoredPosition(from.rect->position.value_or(rect.AnchoredPosition()));
        rect.SetSizeDelta(from.rect->size.value_or(rect.SizeDelta()));
    }
    // The reader gets the kept JSON of its component and appends to the same `links` list. Parts
    // come before children here too, so links are collected in the order of a fresh build.
    for (const Prototype::Part& part : from.parts)
        if (!(*part.reader)(node, *part.properties, links, error))
            return fail(part.type + ": " + error);
    // The message from a child already names its node, since failures in CopyNode go through
    // `fail`, so it is passed up as it is.
    for (const Prototype::Node& child : from.children)
        if (!CopyNode(child, GameObject::CreateUI(child.name, &node.GetTransform()), links, error))
            return false;
    if (from.bindings)
    {
        LayoutBindings& bindings = node.AddComponent<LayoutBindings>();
        bindings.Nodes.reserve(from.bindings->size());
        for (const std::string& path : *from.bindings)
        {
            Transform* target = path.empty() ? &node.GetTransform() : node.GetTransform().Find(path);
            if (target == nullptr)
                return fail("binding \"" + path + "\" names no node");
            bindings.Nodes.emplace_back(&target->GetGameObject());
        }
    }
    node.SetActive(from.active);
    return true;
}

// Texts are keyed by their content. Hashing a window's whole text on every build would cost about
// what the copy saves, so the key hashes the length and a spread of samples; equal keys are still
// compared whole.
struct SampledHash
{
    using is_transparent = void;
    // Texts of up to 32 * 16 = 512 bytes are hashed whole. Longer ones mix in their length and 32
    // pieces of 16 bytes, so two long texts of equal length that differ only between the pieces
    // share a hash; the map's equality test then separates them.
    size_t operator()(std::string_view text) const
    {
        constexpr size_t Samples = 32, Span = 16;
        if (text.size() <= Samples * Span)
            return std::hash<std::string_view>{}(text);
        size_t hash = std::hash<size_t>{}(text.size());
        // Spreads the pieces so that the last one still ends inside the text. For 1008 bytes the
        // step is (1008 - 16) / 31 = 32, and the last piece starts at 31 * 32 = 992 and ends at
        // 1008. When the division leaves a rest, the last few bytes are not sampled.
        const size_t step = (text.size() - Span) / (Samples - 1);
        for (size_t i = 0; i < Samples; ++i)
            hash = hash * 1099511628211u ^ std::hash<std::string_view>{}(text.substr(i * step, Span));
        return hash;
    }
};

// A text is in one of three states: parsed only (`compiled` false), read out (`compiled` true with
// a prototype), or refused by Compile (`compiled` true, prototype null). In the first and last of
// these Instantiate builds from `json`.
struct Kept
{
    LayoutJson::Json json;
    bool compiled = false;
    std::unique_ptr<const Prototype> prototype;
};

// The same few layouts are built again and again (every pooled effect, every window, every cell):
// each text is parsed once and kept with its prototype, up to a bound past which texts are parsed
// and built fresh each time.
struct KeptLayouts
{
    static constexpr size_t MaxKept = 512;
    // Compared with the summed length of the texts, 16 * 1024 * 1024 bytes. The parsed JSON and
    // the prototypes take further memory that is not counted.
    static constexpr size_t MaxKeptBytes = size_t(16) << 20;
    // Guards `texts` with its entries' build state, and `bytes`, which has to equal the summed
    // length of the keys. Whoever adds or removes an entry adjusts `bytes` under the same lock.
    std::mutex mutex;
    // The transparent hash and std::equal_to<> let a string_view be looked up without first
    // copying the text into a string. Elements of an unordered_map keep their address when it
    // grows, so a Kept pointer stays good as other texts are added.
    std::unordered_map<std::string, Kept, SampledHash, std::equal_to<>> texts;
    size_t bytes = 0;
};

KeptLayouts& Layouts()
{
    static KeptLayouts layouts;
    return layouts;
}

// The parsed text: kept (with `kept` set, and `prototype` once it built), or in `uncached` past the
// bound; null with `message` when it is not JSON.
const Json* Parsed(std::string_view text, std::optional<Json>& uncached, Kept*& kept, const Prototype*& prototype,
                   std::string& message)
{
    KeptLayouts& layouts = Layouts();
    {
        std::lock_guard lock(layouts.mutex);
        if (auto it = layouts.texts.find(text); it != layouts.texts.end())
        {
            kept = &it->second;
            prototype = kept->prototype.get();
            return &kept->json;
        }
    }
    // Parsed without the lock, so a long text does not hold up other callers. The qualified name
    // is needed because plain `Json` means the alias for LayoutJson::Json in this namespace.
    uncached = Ostrand::Platform::Json::Parse(text, &message);
    if (!uncached)
        return nullptr;
    std::lock_guard lock(layouts.mutex);
    // Past either bound the text stays in the caller's `uncached` and `kept` stays null, so it is
    // never compiled. Nothing is evicted to make room; only ForgetKept frees it.
    if (layouts.texts.size() >= KeptLayouts::MaxKept || layouts.bytes + text.size() > KeptLayouts::MaxKeptBytes)
        return &*uncached;
    // Another thread may have added the same text during the parse. try_emplace then keeps the
    // first entry, this parse is dropped, and `bytes` is not raised a second time.
    auto [it, added] = layouts.texts.try_emplace(std::string(text), Kept{std::move(*uncached), false, nullptr});
    if (added)
        layouts.bytes += text.size();
    kept = &it->second;
    return &kept->json;
}

// The end of both builds: links once the whole tree exists, then the root wakes; on an error
// nothing is left.
GameObject* Finish(GameObject& root, bool ok, std::vector<Link>& links, std::string& message, std::string* error)
{
    // ReadNode and CopyNode end by giving the root the text's "active" value, so this is the state
    // the caller should get back. The root is switched off while the links run and returns to that
    // state afterwards. After a failed build the value is not used.
    const bool wantActive = root.ActiveSelf();
    root.SetActive(false);
    // Runs the links in the order they were collected and stops at the first that fails; after a
    // failed build none is run.
    for (size_t i = 0; ok && i < links.size(); ++i)
        if (!links[i](message))
        {
            ok = false;
            message = "node \"" + root.Name() + "\" and below: " + message;
        }
    if (!ok)
    {
        GameObject::DestroyImmediate(&root);
        if (error)
            *error = message;
        return nullptr;
    }
    root.SetActive(wantActive);
    return &root;
}

}  // namespace

// Returns the new root, or null with the reason in `error` if one was passed; on success `error`
// is not touched. The first build of a text goes through ReadNode and leaves a prototype, which
// later builds of the same text copy.
GameObject* LayoutJson::Instantiate(std::string_view text, Transform* parent, std::string* error)
{
    RegisterBuiltins();
    std::string message;
    std::optional<Json> uncached;
    Kept* kept = nullptr;
    const Prototype* prototype = nullptr;
    const Json* json = Parsed(text, uncached, kept, prototype, message);
    if (!json)
    {
        if (error)
            *error = "layout is not JSON: " + message;
        return nullptr;
    }
    // Shared by the whole tree: each reader appends to this list, and Finish works it off once.
    std::vector<Link> links;
    if (prototype)
    {
        GameObject& root = GameObject::CreateUI(prototype->root.name, parent);
        // Built inactive, so no widget hook sees half a tree; activated at the end.
        root.SetActive(false);
        const bool ok = CopyNode(prototype->root, root, links, message);
        return Finish(root, ok, links, message, error);
    }
    std::string name = json->is_object() && json->contains("name") && (*json)["name"].is_string()
                           ? (*json)["name"].get<std::string>()
                           : std::string("Layout");
    GameObject& root = GameObject::CreateUI(name, parent);
    root.SetActive(false);
    const bool ok = ReadNode(*json, root, links, message);
    GameObject* built = Finish(root, ok, links, message, error);
    // Compiles only after a build that worked, and only for a text in the store. `json` then
    // points at the kept copy, which the prototype's parts will refer to.
    if (built && kept)
    {
        std::lock_guard lock(Layouts().mutex);
        if (!kept->compiled)
        {
            // Set whatever Compile returns, so a text it refuses is not tried again at each build.
            // The test above also covers a second thread that built the same text at the same
            // time.
            kept->compiled = true;
            kept->prototype = Compile(*json);
        }
    }
    return built;
}

// Destroys the kept JSON and the prototypes, so pointers obtained from Parsed end here. The next
// build of a text parses it anew, and the full bounds are available again.
void LayoutJson::ForgetKept()
{
    KeptLayouts& layouts = Layouts();
    std::lock_guard lock(layouts.mutex);
    layouts.texts.clear();
    layouts.bytes = 0;
}

// Counts the texts that have a prototype. Those merely parsed, those whose build failed and those
// Compile refused are left out.
size_t LayoutJson::KeptPrototypes()
{
    KeptLayouts& layouts = Layouts();
    std::lock_guard lock(layouts.mutex);
    return size_t(std::count_if(layouts.texts.begin(), layouts.texts.end(),
                                [](const auto& entry) { return entry.second.prototype != nullptr; }));
}

}  // namespace Ostrand::Platform
