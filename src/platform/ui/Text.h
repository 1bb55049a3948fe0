#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

#include <string>
#include <string_view>

namespace Ostrand::Platform
{

// A text label. Rich-text tags ("<color=#FFE000>", "<size=30>", "<br>") are kept verbatim in the
// text; nothing is laid out or drawn.
class Text : public Graphic
{
    OSTRAND_COMPONENT(Text)
public:
    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text)
    {
        const Vector2 before = PreferredSize();
        m_Text = std::move(text);
        PreferredSizeChanged(before);
    }
    // The same, copied into the label's own storage: a label whose line changes often stops
    // allocating once that storage has grown.
    void AssignText(std::string_view text)
    {
        const Vector2 before = PreferredSize();
        m_Text.assign(text);
        PreferredSizeChanged(before);
    }
    // Room for a line of this many bytes, so the first lines assigned take no allocation.
    void ReserveText(std::size_t bytes) { m_Text.reserve(bytes); }
    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size)
    {
        const Vector2 before = PreferredSize();
        m_FontSize = size;
        PreferredSizeChanged(before);
    }
    TextAnchor GetAlignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor alignment) { m_Alignment = alignment; }
    bool RichText() const { return m_RichText; }
    void SetRichText(bool value) { m_RichText = value; }

private:
    std::string m_Text;
    float m_FontSize = 24;
    TextAnchor m_Alignment = TextAnchor::MiddleCenter;
    bool m_RichText = true;
};

}  // namespace Ostrand::Platform
