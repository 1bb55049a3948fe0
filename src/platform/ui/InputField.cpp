/*
 * Keeps an edited text, its focus and the two graphics that show it. Typing, backspace and the
 * setters all end in Set, which cuts to the limit, refreshes label and placeholder, then tells the
 * listeners. Focus comes from a left click or a submit and goes with a second submit or a
 * deselect, both through EndEdit.
 */
#include "platform/ui/InputField.h"

#include "platform/Utf8.h"
#include "platform/ui/Text.h"

namespace Ostrand::Platform
{

namespace
{

// Code points as the decoder reads them: a malformed subpart counts as one.
size_t CodePoints(std::string_view s)
{
    size_t n = 0;
    for (size_t i = 0; i < s.size(); i += Utf8::DecodeOne(s.substr(i)).Length)
        ++n;
    return n;
}

// The byte length of the first `count` code points.
size_t PrefixBytes(std::string_view s, size_t count)
{
    size_t i = 0;
    for (size_t seen = 0; i < s.size() && seen < count; ++seen)
        i += Utf8::DecodeOne(s.substr(i)).Length;
    return i;
}

}  // namespace

void InputField::SetTextComponent(Text* text)
{
    m_TextComponent = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* graphic)
{
    m_Placeholder = graphic;
    UpdateLabel();
}

void InputField::Set(std::string text, bool notify)
{
    if (m_CharacterLimit > 0 && CodePoints(text) > size_t(m_CharacterLimit))
        text.resize(PrefixBytes(text, size_t(m_CharacterLimit)));
    // The comparison comes after the cut, so typing into a full field changes nothing and calls no
    // listener.
    if (text == m_Text)
        return;
    m_Text = std::move(text);
    UpdateLabel();
    if (notify)
        m_OnValueChanged.Invoke(m_Text);
}

void InputField::UpdateLabel()
{
    if (Text* label = m_TextComponent.Get())
        label->SetText(m_Text);
    if (Graphic* placeholder = m_Placeholder.Get())
        placeholder->SetEnabled(m_Text.empty());
}

void InputField::ActivateInputField()
{
    if (IsActiveAndEnabled() && IsInteractable())
        m_Focused = true;
}

void InputField::Type(const std::string& characters)
{
    if (!m_Focused || !IsActiveAndEnabled() || !IsInteractable())
        return;
    SetText(m_Text + characters);
}

void InputField::Backspace()
{
    if (!m_Focused || m_Text.empty() || !IsInteractable())
        return;
    // "aé" is two code points in three bytes; keeping one leaves the single byte of "a", where
    // dropping one byte would split the é.
    SetText(m_Text.substr(0, PrefixBytes(m_Text, CodePoints(m_Text) - 1)));
}

void InputField::EndEdit()
{
    if (!m_Focused)
        return;
    // Focus is cleared before the listeners run, so a submit followed by a deselect, or a listener
    // that calls EndEdit, reports once.
    m_Focused = false;
    m_OnEndEdit.Invoke(m_Text);
}

void InputField::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.Button == InputButton::Left)
        ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&)
{
    if (m_Focused)
        EndEdit();
    else
        ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData)
{
    Selectable::OnDeselect(eventData);
    EndEdit();
}

void InputField::OnCloned(const CloneMap& map)
{
    Selectable::OnCloned(map);
    m_TextComponent = map.Remap(m_TextComponent);
    m_Placeholder = map.Remap(m_Placeholder);
}

}  // namespace Ostrand::Platform
