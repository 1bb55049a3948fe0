#pragma once

#include "platform/ui/Graphic.h"

#include <string>

namespace Ostrand::Platform
{

// A text label. Rich-text tags ("<color=#FFE000>", "<size=30>", "<br>") are kept verbatim in the
// text; nothing is laid out or drawn.
class Text : public Graphic
{
    OSTRAND_COMPONENT(Text)
public:
    enum class Alignment
    {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size) { m_FontSize = size; }
    Alignment GetAlignment() const { return m_Alignment; }
    void SetAlignment(Alignment alignment) { m_Alignment = alignment; }
    bool RichText() const { return m_RichText; }
    void SetRichText(bool value) { m_RichText = value; }

private:
    std::string m_Text;
    float m_FontSize = 24;
    Alignment m_Alignment = Alignment::MiddleCenter;
    bool m_RichText = true;
};

}  // namespace Ostrand::Platform
