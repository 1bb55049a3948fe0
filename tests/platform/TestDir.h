#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace Ostrand::Platform::Testing
{

// A scratch path under the test temp folder that no other process shares: several builds or
// checkouts may run the same test at once on one machine.
inline std::filesystem::path ProcessTempPath(const std::string& name)
{
    return std::filesystem::path(testing::TempDir()) / (name + "_" + std::to_string(::getpid()));
}

}  // namespace Ostrand::Platform::Testing
