#pragma once

#include <string>
#include <string_view>

namespace Ostrand::Platform
{

// The text of the exception being handled; call only inside a catch block.
std::string CurrentExceptionText();

// Logs the exception being handled as "<what> failed: <text>"; call only inside a catch block.
void LogCurrentException(std::string_view what);

// Runs `work`; an exception it throws is logged (see above) and does not leave. False when it threw.
// The main loop uses this so that one faulty callback never ends the frame.
template <class Work>
bool RunLogged(std::string_view what, Work&& work)
{
    try
    {
        work();
        return true;
    }
    catch (...)
    {
        LogCurrentException(what);
        return false;
    }
}

}  // namespace Ostrand::Platform
