#pragma once

#include <string>

// Keeping a store's files readable by their owner only (0600). A link is never followed.
namespace Ostrand::Platform
{

// Narrows a file no database connection of this process holds open yet. A missing file is fine.
bool MakePrivate(const std::string& path, std::string* error = nullptr);

// The same for a file a connection holds open, without opening it: closing any descriptor of a file
// drops the process's locks on it, and another process that then found the -shm index unlocked would
// take itself for its first user and cut it to nothing under this one.
bool KeepPrivate(const std::string& path, std::string* error = nullptr);

}  // namespace Ostrand::Platform
