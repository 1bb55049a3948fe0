/*
 * Ties component names in layout files to the code that fills the components from JSON. Each
 * reader lambda chains small field helpers with &&, so the first bad value ends the read with a
 * message in the error string. The helpers share one contract: a missing key succeeds and leaves
 * the field alone, so defaults live in the component classes, while a value of the wrong type
 * fails. References to other objects go through LinkPart, which also receives the layout's list of
 * links.
 */
#include "ui/shell/ViewComponentKinds.h"

#include "core/util/TrailAutoClear.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/LayoutJson.h"
#include "platform/ui/LayoutParts.h"
#include "platform/ui/UILineRenderer.h"
#include "ui/shell/RoundRawImage.h"
#include "ui/shell/SkeletonDataSource.h"
#include "ui/shell/UIEventPasser.h"
#include "ui/shell/UILinePoints.h"
#include "ui/shell/UITouchPass.h"
#include "ui/shell/ViewComponents.h"

#include <string>
#include <vector>

namespace Ostrand::UI
{

using namespace Platform;
using Json = LayoutJson::Json;
using Links = std::vector<LayoutJson::Link>;

namespace
{

bool Int(const Json& json, const char* key, int& field, std::string& error)
{
    // Tested first because operator[] on a const JSON object must not be given a key it lacks.
    if (!json.contains(key))
    {
        return true;
    }
    // The JSON number has to be written as an integer: 3 passes, 3.0 is stored as a float and is
    // refused.
    if (!json[key].is_number_integer())
    {
        error = std::string("\"") + key + "\" must be an integer";
        return false;
    }
    field = json[key].get<int>();
    return true;
}

// Takes exactly two numbers, integers or decimals, such as [1, 0.5]. Both are checked before the
// field is written, so a bad pair never leaves it half changed.
bool Vec2(const Json& json, const char* key, Vector2& field, std::string& error)
{
    if (!json.contains(key))
    {
        return true;
    }
    const Json& v = json[key];
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    {
        error = std::string("\"") + key + "\" must be [x, y]";
        return false;
    }
    field = {v[0].get<float>(), v[1].get<float>()};
    return true;
}

// Since a missing key leaves the field as it was, a caller that passes an empty local can't tell a
// missing key from an empty string.
bool String(const Json& json, const char* key, std::string& field, std::string& error)
{
    if (!json.contains(key))
    {
        return true;
    }
    if (!json[key].is_string())
    {
        error = std::string("\"") + key + "\" must be a string";
        return false;
    }
    field = json[key].get<std::string>();
    return true;
}

bool ColorValue(const Json& json, const char* key, Graphic& graphic, std::string& error)
{
    std::string text;
    // Absence has to be settled here: String also succeeds for a missing key, and the empty text
    // would then be parsed as a colour.
    if (!json.contains(key))
    {
        return true;
    }
    if (!String(json, key, text, error))
    {
        return false;
    }
    const auto color = Color::ParseHtml(text);
    if (!color)
    {
        error = std::string("\"") + key + "\" must be a colour such as \"#ff8800\"";
        return false;
    }
    graphic.SetColor(*color);
    return true;
}

// Works on the base scaler type. The names are matched exactly, including case, and any other text
// is an error that lists the two accepted values.
bool ScaleMode(const Json& json, CanvasScaler& scaler, std::string& error)
{
    std::string mode;
    if (!String(json, "uiScaleMode", mode, error))
    {
        return false;
    }
    // An empty mode means the key was missing or its string empty; the scaler then keeps the mode
    // it has.
    if (mode.empty() || mode == "ConstantPixelSize")
    {
        scaler.Mode = mode.empty() ? scaler.Mode : CanvasScaler::ScaleMode::ConstantPixelSize;
        return true;
    }
    if (mode == "ScaleWithScreenSize")
    {
        scaler.Mode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        return true;
    }
    error = "\"uiScaleMode\" must be \"ConstantPixelSize\" or \"ScaleWithScreenSize\"";
    return false;
}

}  // namespace

// One registration for each kind. The string is the name used in layouts, so renaming one here
// makes layouts that use the old name miss it. The JSON keys read in the lambdas are part of the
// same file format and need not match the member names.
void RegisterViewComponentKinds()
{
    // A layout's own tween (a fade-in), restarted by its window; its settings are the defaults.
    LayoutJson::Register<TweenAnimation>("TweenAnimation");
    RegisterLayoutKind<UIEventPasser>(
        "UIEventPasser",
        [](UIEventPasser& c, GameObject& node, const Json& json, Links& links, std::string& error)
        {
            // The link is handled first; if it fails, disableType is not read and the component
            // keeps its default.
            return LinkPart(json, "target", node, c, &UIEventPasser::Target, links, error) &&
                   Int(json, "disableType", c.DisableType, error);
        });
    RegisterLayoutKind<UITouchPass>(
        "UITouchPass", [](UITouchPass& c, GameObject&, const Json& json, Links&, std::string& error)
        { return LayoutFlag(json, "passAll", c.PassAll, error); });
    RegisterLayoutKind<CanvasAdapter>(
        "CanvasAdapter",
        [](CanvasAdapter& c, GameObject& node, const Json& json, Links& links, std::string& error)
        { return LinkPart(json, "canvasScaler", node, c, &CanvasAdapter::CanvasScaler, links, error); });
    RegisterLayoutKind<CanvasScalerEx>(
        "CanvasScalerEx", [](CanvasScalerEx& c, GameObject&, const Json& json, Links&, std::string& error)
        {
            // While both sides of the reference resolution are positive, BeforeScreenSizeScale
            // overwrites matchWidthOrHeight, so the layout's value then lasts only until that hook
            // runs. The key "scaleFactor" fills ConstantScaleFactor.
            return ScaleMode(json, c, error) && Vec2(json, "referenceResolution", c.ReferenceResolution, error) &&
                   LayoutNumber(json, "matchWidthOrHeight", c.MatchWidthOrHeight, error) &&
                   LayoutNumber(json, "scaleFactor", c.ConstantScaleFactor, error) &&
                   LayoutFlag(json, "isLand", c.m_IsLand, error);
        });
    RegisterLayoutKind<RawImageScroller>(
        "RawImageScroller", [](RawImageScroller& c, GameObject&, const Json& json, Links&, std::string& error)
        { return Vec2(json, "speed", c.Speed, error); });
    RegisterLayoutKind<RotateAround>(
        "RotateAround",
        [](RotateAround& c, GameObject& node, const Json& json, Links& links, std::string& error)
        {
            // The point is another object's transform and therefore a link; the speed is a plain
            // number in degrees per second.
            return LinkPart(json, "aroundPoint", node, c, &RotateAround::aroundPoint, links, error) &&
                   LayoutNumber(json, "angularSpeed", c.angularSpeed, error);
        });
    RegisterLayoutKind<RoundRawImage>(
        "RoundRawImage", [](RoundRawImage& c, GameObject&, const Json& json, Links&, std::string& error)
        {
            std::string texture;
            // Starts from the component's present setting, so that a layout without the key hands
            // the same value back to the setter below.
            bool raycast = c.RaycastTarget();
            // Texture and raycast flag are read into locals and applied only once every key has
            // passed. Colour, radius and triangle count are written as they are read, so an error
            // in "triangleNum" comes after the others have already changed.
            if (!String(json, "texture", texture, error) || !ColorValue(json, "color", c, error) ||
                !LayoutFlag(json, "raycastTarget", raycast, error) || !LayoutNumber(json, "radius", c.Radius, error) ||
                !Int(json, "triangleNum", c.TriangleNum, error))
            {
                return false;
            }
            c.SetTexture(texture);
            c.SetRaycastTarget(raycast);
            return true;
        });
    // This kind and the next keep their registration with their own class instead of a reader
    // here.
    Game::TrailAutoClear::RegisterLayoutKind();
    SkeletonDataSource::RegisterLayoutKind();
    // The index is not checked against a range here, as the animations are not known at this
    // point. The component ignores an index outside its graphic's list when it applies it.
    RegisterLayoutKind<UISkeletalAnimSwitcher>(
        "UISkeletalAnimSwitcher",
        [](UISkeletalAnimSwitcher& c, GameObject&, const Json& json, Links&, std::string& error)
        { return Int(json, "animIndex", c.AnimIndex, error) && LayoutFlag(json, "loop", c.Loop, error); });
    RegisterLayoutKind<UILineRenderer>(
        "UILineRenderer", [](UILineRenderer& c, GameObject&, const Json& json, Links&, std::string& error)
        {
            return ColorValue(json, "color", c, error) && LayoutNumber(json, "lineThickness", c.LineThickness, error);
        });
    // Registered by type alone, like TweenAnimation above, with no reader lambda.
    LayoutJson::Register<UILinePoints>("UILinePoints");
    RegisterLayoutKind<WXInputs>(
        "WXInputs", [](WXInputs& c, GameObject&, const Json& json, Links&, std::string& error)
        { return LayoutFlag(json, "isShowKeyboard", c.isShowKeyboard, error); });
}

}  // namespace Ostrand::UI
