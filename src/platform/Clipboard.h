#pragma once

#include <string>

namespace Ostrand::Platform
{

// The system clipboard of a headless run: the text last put on it, held for the process. A run
// with a desktop would hand it on to the window system; here it only keeps it.
class Clipboard
{
public:
    static void SetText(std::string text);
    static const std::string& Text();
    // Texts put on it since the last reset (a copy of the same text counts again).
    static int Copies();
    static void Reset();
};

}  // namespace Ostrand::Platform
