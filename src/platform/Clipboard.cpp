/*
 * Keeps the clipboard text and its copy counter together in one function-local static, built on
 * first use.
 */
#include "platform/Clipboard.h"

#include <utility>

namespace Ostrand::Platform
{
namespace
{

struct ClipboardState
{
    std::string text;
    int copies = 0;
};

ClipboardState& State()
{
    static ClipboardState state;
    return state;
}

}  // namespace

void Clipboard::SetText(std::string text)
{
    State().text = std::move(text);
    ++State().copies;
}

const std::string& Clipboard::Text()
{
    // The caller gets a reference to the shared string, so a later SetText or Reset changes what
    // it sees.
    return State().text;
}

int Clipboard::Copies()
{
    return State().copies;
}

void Clipboard::Reset()
{
    State() = ClipboardState{};
}

}  // namespace Ostrand::Platform
