#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace Ostrand::Game::Testing
{

// A fresh directory under the build tree for one test of one process, removed afterwards.
class TempDir
{
public:
    TempDir()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = std::filesystem::path(OSTRAND_BINARY_DIR) / "tmp" / "sdk" /
               (std::to_string(::getpid()) + "-" +
                Sanitise(std::string(info->test_suite_name()) + "." + info->name()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }

    std::filesystem::path path;

private:
    // Parameterised test names hold '/'.
    static std::string Sanitise(std::string name)
    {
        for (auto& c : name)
        {
            c = c == '/' ? '_' : c;
        }
        return name;
    }
};

}  // namespace Ostrand::Game::Testing
