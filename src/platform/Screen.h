#pragma once

#include "platform/Rect.h"

namespace Ostrand::Platform
{

// The screen in pixels (origin bottom-left). Headless runs pick a phone-like portrait size;
// tests set their own.
class Screen
{
public:
    static int Width() { return s_Width; }
    static int Height() { return s_Height; }
    // Also resets the safe area to the whole screen.
    static void SetResolution(int width, int height);
    // Counts changes of the screen size, so canvases refit only when it moved.
    static unsigned Generation() { return s_Generation; }
    static Rect SafeArea() { return s_SafeArea; }
    static void SetSafeArea(Rect area) { s_SafeArea = area; }

private:
    static inline int s_Width = 1080;
    static inline int s_Height = 1920;
    static inline Rect s_SafeArea{0, 0, 1080, 1920};
    static inline unsigned s_Generation = 0;
};

inline void Screen::SetResolution(int width, int height)
{
    if (width != s_Width || height != s_Height)
        ++s_Generation;
    s_Width = width;
    s_Height = height;
    s_SafeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace Ostrand::Platform
