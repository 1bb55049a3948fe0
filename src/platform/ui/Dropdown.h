#pragma once

#include "platform/Signal.h"
#include "platform/Sprite.h"
#include "platform/ui/Selectable.h"

#include <string>
#include <vector>

namespace Ostrand::Platform
{

class Image;
class Text;

// A choice among options. A click opens the list: one toggle item per option (named
// "Item <i>: <text>") on a sorting layer above everything, and a blocker over the rest of the
// screen whose tap closes the list. Choosing an item sets the value and closes the list.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler
{
    OSTRAND_COMPONENT(Dropdown)
public:
    struct OptionData
    {
        std::string Text;
        SpritePtr Image;
    };

    static constexpr int ListSortingOrder = 30000;

    const std::vector<OptionData>& Options() const { return m_Options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int Value() const { return m_Value; }
    // Clamped to the options; setting the current value again raises nothing.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    Signal<int>& OnValueChanged() { return m_OnValueChanged; }

    Text* CaptionText() const { return m_CaptionText.Get(); }
    void SetCaptionText(Text* text);
    Image* CaptionImage() const { return m_CaptionImage.Get(); }
    void SetCaptionImage(Image* image);
    // Shows the current option in the caption.
    void RefreshShownValue();

    bool IsExpanded() const { return m_List.Get() != nullptr; }
    GameObject* ListObject() const { return m_List.Get(); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCloned(const CloneMap& map) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(int value, bool notify);

    std::vector<OptionData> m_Options;
    int m_Value = 0;
    ObjectRef<Text> m_CaptionText;
    ObjectRef<Image> m_CaptionImage;
    ObjectRef<GameObject> m_List;
    ObjectRef<GameObject> m_Blocker;
    Signal<int> m_OnValueChanged;
};

}  // namespace Ostrand::Platform
