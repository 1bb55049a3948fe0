/*
 * Turns the exception being handled into text by rethrowing it and catching it again by type, and
 * writes that text to the log.
 */
#include "platform/ExceptionLog.h"

#include <exception>

#include "platform/Log.h"

namespace Ostrand::Platform
{

std::string CurrentExceptionText()
{
    try
    {
        throw;
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
    catch (...)
    {
        return "unknown exception";
    }
}

void LogCurrentException(std::string_view what)
{
    Log::Exception(std::string(what) + " failed: " + CurrentExceptionText());
}

}  // namespace Ostrand::Platform
