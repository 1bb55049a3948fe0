/*
 * Keeps an index into the options, mirrors it in the caption, and builds the popup from scratch on
 * every opening. Index changes go through Set, which clamps, refreshes the caption and then
 * notifies; only ClearOptions writes the index directly. Show creates two separate objects, the
 * list under the dropdown and the blocker under the root canvas, and Hide takes down both. The
 * reference to the list doubles as the expanded flag.
 */
#include "platform/ui/Dropdown.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <algorithm>

namespace Ostrand::Platform
{

namespace
{

constexpr float ItemHeight = 40;

// Gives the object a canvas with its own sorting order and a raycaster of its own, so it can be
// drawn and hit apart from the canvas it sits in.
GameObject& MakeLayer(const std::string& name, Transform& parent, int order)
{
    GameObject& go = GameObject::CreateUI(name, &parent);
    Canvas& canvas = go.AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(order);
    go.AddComponent<GraphicRaycaster>();
    return go;
}

}  // namespace

void Dropdown::SetOptions(std::vector<OptionData> options)
{
    m_Options = std::move(options);
    // Pulls the old index into the new range without an event: index 4 with three new options
    // becomes 2.
    Set(m_Value, false);
    // Set returns early when the index is unchanged, yet the option behind that index may be a new
    // one.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    for (const std::string& t : texts)
        m_Options.push_back({t, nullptr});
    // The index stays, but it may have pointed at nothing before: after ClearOptions the first
    // added text becomes the caption.
    RefreshShownValue();
}

void Dropdown::ClearOptions()
{
    m_Options.clear();
    m_Value = 0;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify)
{
    // With three options, 7 becomes 2 and -1 becomes 0. The empty case is split off because clamp
    // needs a lower bound that is not above the upper one.
    value = m_Options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(m_Options.size()) - 1);
    if (value == m_Value)
        return;
    // Value and caption are updated before the signal, so listeners already read the new state.
    m_Value = value;
    RefreshShownValue();
    if (notify)
        m_OnValueChanged.Invoke(m_Value);
}

void Dropdown::SetCaptionText(Text* text)
{
    m_CaptionText = text;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image)
{
    m_CaptionImage = image;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue()
{
    // Stays null when there are no options, which blanks the text and disables the image below.
    const OptionData* option =
        m_Value >= 0 && size_t(m_Value) < m_Options.size() ? &m_Options[size_t(m_Value)] : nullptr;
    if (Text* caption = m_CaptionText.Get())
        caption->SetText(option ? option->Text : std::string{});
    if (Image* image = m_CaptionImage.Get())
    {
        image->SetSprite(option ? option->Image : nullptr);
        image->SetEnabled(option && option->Image);
    }
}

void Dropdown::Show()
{
    // A second click while the list is open must not build another list over the one m_List refers
    // to.
    if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable())
        return;
    Canvas* own = nullptr;
    // Finds the nearest canvas, starting at the dropdown itself. Without one the list still opens,
    // only with no blocker.
    for (Transform* t = &GetTransform(); t && !own; t = t->Parent())
        own = t->GetGameObject().GetComponent<Canvas>();
    if (own)
    {
        // One order below the list, so taps on items reach the items and the remaining taps reach
        // the blocker.
        GameObject& blocker = MakeLayer("Blocker", own->RootCanvas().GetTransform(), ListSortingOrder - 1);
        blocker.GetRectTransform()->StretchToParent();
        blocker.AddComponent<Image>().SetColor(Color::Clear());
        ObjectRef<Dropdown> self(this);  // the blocker lives elsewhere and may outlast the dropdown
        blocker.AddComponent<Button>().OnClick().AddListener([self] {
            if (Dropdown* d = self.Get())
                d->Hide();
        });
        m_Blocker = &blocker;
    }

    GameObject& list = MakeLayer("Dropdown List", GetTransform(), ListSortingOrder);
    RectTransform& listRect = *list.GetRectTransform();
    const RectTransform* self = GetGameObject().GetRectTransform();
    const float width = self ? self->Size().x : 160;
    // Both anchors lie on the dropdown's bottom edge and the pivot is the list's top centre, so
    // the list hangs below at the dropdown's width. Three options make it 120 high.
    listRect.SetAnchorMin({0, 0});
    listRect.SetAnchorMax({1, 0});
    listRect.SetPivot({0.5f, 1});
    listRect.SetSizeDelta({0, ItemHeight * float(m_Options.size())});
    list.AddComponent<Image>();
    m_List = &list;

    for (size_t i = 0; i < m_Options.size(); ++i)
    {
        GameObject& item = GameObject::CreateUI("Item " + std::to_string(i) + ": " + m_Options[i].Text, &listRect);
        RectTransform& r = *item.GetRectTransform();
        r.SetAnchorMin({0, 1});
        r.SetAnchorMax({0, 1});
        r.SetPivot({0, 1});
        r.SetSizeDelta({width, ItemHeight});
        // Items stack downwards from the top left corner: item 2 sits at y = -80.
        r.SetAnchoredPosition({0, -ItemHeight * float(i)});
        item.AddComponent<Image>();
        Toggle& toggle = item.AddComponent<Toggle>();
        // Set silently, so marking the current option neither chooses it nor closes the list.
        toggle.SetIsOnWithoutNotify(int(i) == m_Value);
        GameObject& label = GameObject::CreateUI("Item Label", &r);
        label.GetRectTransform()->StretchToParent();
        label.AddComponent<Text>().SetText(m_Options[i].Text);
        const int index = static_cast<int>(i);
        // The new state of the toggle is ignored: tapping the current option switches its toggle
        // off, which raises no value change but still closes the list.
        toggle.OnValueChanged().AddListener([this, index](bool) {
            SetValue(index);
            Hide();
        });
    }
}

void Dropdown::Hide()
{
    // Deferred, since this runs inside the item's own click.
    for (ObjectRef<GameObject>* ref : {&m_List, &m_Blocker})
        if (GameObject* go = ref->Get())
        {
            // Hides the object at once, while its destruction may come later. Clearing the
            // reference afterwards makes a repeated Hide do nothing.
            go->SetActive(false);
            GameObject::Destroy(go);
            *ref = nullptr;
        }
}

void Dropdown::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.Button == InputButton::Left)
        Show();
}

void Dropdown::OnSubmit(BaseEventData&)
{
    Show();
}

void Dropdown::OnDisable()
{
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnDestroy()
{
    // The blocker hangs under the root canvas, so it would not go away with the dropdown's own
    // children.
    Hide();
}

void Dropdown::OnCloned(const CloneMap& map)
{
    Selectable::OnCloned(map);
    // Caption references that point inside the cloned hierarchy have to lead to the copies there.
    m_CaptionText = map.Remap(m_CaptionText);
    m_CaptionImage = map.Remap(m_CaptionImage);
    // The popup belongs to the source; keeping these references would let the copy's Hide destroy
    // it.
    m_List = nullptr;
    m_Blocker = nullptr;
}

}  // namespace Ostrand::Platform
