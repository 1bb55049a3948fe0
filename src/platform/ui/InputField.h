#pragma once

#include "platform/Signal.h"
#include "platform/ui/Selectable.h"

#include <string>

namespace Ostrand::Platform
{

class Text;

// An editable text. A click focuses it; Type stands for the player's typing (only while focused
// and interactable) and EndEdit for leaving the field. The shown label mirrors the text.
class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler
{
    OSTRAND_COMPONENT(InputField)
public:
    const std::string& GetText() const { return m_Text; }
    // Programmatic sets notify the value-changed listeners as the engine's fields do; use the
    // without-notify form inside those listeners.
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    int CharacterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int limit) { m_CharacterLimit = limit; }  // 0: none

    Text* TextComponent() const { return m_TextComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return m_Placeholder.Get(); }
    void SetPlaceholder(Graphic* graphic);

    bool IsFocused() const { return m_Focused; }
    void ActivateInputField();
    // Appends typed characters (UTF-8), up to the character limit counted in code points.
    void Type(const std::string& characters);
    // Removes the last code point, as the backspace key does.
    void Backspace();
    // Leaves the field: focus off and the end-edit listeners run with the text.
    void EndEdit();

    Signal<const std::string&>& OnValueChanged() { return m_OnValueChanged; }
    Signal<const std::string&>& OnEndEdit() { return m_OnEndEdit; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnCloned(const CloneMap& map) override;

private:
    void Set(std::string text, bool notify);
    void UpdateLabel();

    std::string m_Text;
    int m_CharacterLimit = 0;
    bool m_Focused = false;
    ObjectRef<Text> m_TextComponent;
    ObjectRef<Graphic> m_Placeholder;
    Signal<const std::string&> m_OnValueChanged;
    Signal<const std::string&> m_OnEndEdit;
};

}  // namespace Ostrand::Platform
