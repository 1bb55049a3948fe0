/*
 * Gives the binding layer, for each widget type here, a name, a way to build it on a node and a
 * way to find it there. The Build functions share a pattern: make sure the node has an Image to
 * take hits, add the widget, then create any child parts through WidgetParts::Child and hand them
 * over. An Image already on the node is reused, but the widget is added without looking for an
 * existing one, which is what Find is for.
 */
#pragma once

#include "platform/ui/BindTraits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LoopScrollRect.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Ostrand::Platform
{

// Synthesized widgets get the parts they work with: a picture to take hits, and their labels,
// fill, check mark or content as children.
namespace WidgetParts
{
// Without `stretch` the caller sets the anchors and size itself, as the scroll views do.
RectTransform& Child(GameObject& node, const char* name, bool stretch);
}

template <>
struct BindTraits<Button>
{
    static std::string Name() { return "Button"; }
    static void Build(GameObject& node)
    {
        // The node's own picture doubles as the target graphic; no child, and so no label, is
        // made.
        Image& image = node.GetOrAddComponent<Image>();
        node.AddComponent<Button>().SetTargetGraphic(&image);
    }
    static Button* Find(GameObject& node) { return node.GetComponent<Button>(); }
};

template <>
struct BindTraits<Toggle>
{
    static std::string Name() { return "Toggle"; }
    static void Build(GameObject& node)
    {
        Image& image = node.GetOrAddComponent<Image>();
        Toggle& toggle = node.AddComponent<Toggle>();
        toggle.SetTargetGraphic(&image);
        Image& check = WidgetParts::Child(node, "Checkmark", true).GetGameObject().AddComponent<Image>();
        // The check lies over the node's own image and would otherwise take the hits meant for it.
        check.SetRaycastTarget(false);
        // A new toggle is off, so this call also disables the check picture until the toggle is
        // turned on.
        toggle.SetCheckGraphic(&check);
    }
    static Toggle* Find(GameObject& node) { return node.GetComponent<Toggle>(); }
};

template <>
struct BindTraits<Slider>
{
    static std::string Name() { return "Slider"; }
    static void Build(GameObject& node)
    {
        node.GetOrAddComponent<Image>();
        Slider& slider = node.AddComponent<Slider>();
        RectTransform& fill = WidgetParts::Child(node, "Fill", true);
        // Left out of raycasts so that hits reach the node's picture behind the fill.
        fill.GetGameObject().AddComponent<Image>().SetRaycastTarget(false);
        slider.SetFillRect(&fill);
    }
    static Slider* Find(GameObject& node) { return node.GetComponent<Slider>(); }
};

template <>
struct BindTraits<Scrollbar>
{
    static std::string Name() { return "Scrollbar"; }
    static void Build(GameObject& node)
    {
        node.GetOrAddComponent<Image>();
        node.AddComponent<Scrollbar>();
    }
    static Scrollbar* Find(GameObject& node) { return node.GetComponent<Scrollbar>(); }
};

template <>
struct BindTraits<InputField>
{
    static std::string Name() { return "InputField"; }
    static void Build(GameObject& node)
    {
        node.GetOrAddComponent<Image>();
        InputField& field = node.AddComponent<InputField>();
        Text& text = WidgetParts::Child(node, "Text", true).GetGameObject().AddComponent<Text>();
        // The text covers the whole field, so it must not catch hits in front of the field's
        // picture.
        text.SetRaycastTarget(false);
        field.SetTextComponent(&text);
    }
    static InputField* Find(GameObject& node) { return node.GetComponent<InputField>(); }
};

template <>
struct BindTraits<Dropdown>
{
    static std::string Name() { return "Dropdown"; }
    static void Build(GameObject& node)
    {
        node.GetOrAddComponent<Image>();
        Dropdown& dropdown = node.AddComponent<Dropdown>();
        // Only the caption label is built here, stretched over the node and left out of raycasts
        // like the other parts.
        Text& label = WidgetParts::Child(node, "Label", true).GetGameObject().AddComponent<Text>();
        label.SetRaycastTarget(false);
        dropdown.SetCaptionText(&label);
    }
    static Dropdown* Find(GameObject& node) { return node.GetComponent<Dropdown>(); }
};

template <>
struct BindTraits<ScrollRect>
{
    static std::string Name() { return "ScrollRect"; }
    static void Build(GameObject& node)
    {
        node.GetOrAddComponent<Image>();
        // The mask sits on the scroll node itself, so the node is the visible window and the
        // content its direct child.
        node.AddComponent<RectMask2D>();
        ScrollRect& scroll = node.AddComponent<ScrollRect>();
        // Content hangs from the top edge, as wide as the view.
        RectTransform& content = WidgetParts::Child(node, "Content", false);
        // With both anchor points on the top edge, the size delta adds to the view's width but is
        // the whole height: in a 300 by 200 view the content starts 300 wide and 0 high. The pivot
        // on the top edge keeps that edge in place, so added height goes downwards.
        content.SetAnchorMin({0, 1});
        content.SetAnchorMax({1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 0});
        scroll.SetContent(&content);
    }
    static ScrollRect* Find(GameObject& node) { return node.GetComponent<ScrollRect>(); }
};

// A recycled list built like a scroll view; its direction and sources are set by its owner.
template <>
struct BindTraits<LoopScrollRect>
{
    static std::string Name() { return "LoopScrollRect"; }
    static void Build(GameObject& node)
    {
        node.GetOrAddComponent<Image>();
        node.AddComponent<RectMask2D>();
        LoopScrollRect& list = node.AddComponent<LoopScrollRect>();
        RectTransform& content = WidgetParts::Child(node, "Content", false);
        // The same start as in the scroll view: full width, no height, growing down from the top
        // edge.
        content.SetAnchorMin({0, 1});
        content.SetAnchorMax({1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 0});
        list.SetContent(&content);
    }
    static LoopScrollRect* Find(GameObject& node) { return node.GetComponent<LoopScrollRect>(); }
};

}  // namespace Ostrand::Platform
