#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../platform/CapturedLog.h"
#include "core/assets/AssetMgr.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/HttpClient.h"
#include "platform/PackageManifest.h"
#include "platform/Scene.h"
#include "platform/SceneLoop.h"
#include "platform/audio/AudioMixer.h"
#include "platform/ui/LayoutJson.h"

namespace Ostrand::Game::Testing
{

inline std::filesystem::path AssetTestDir()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path dir = std::filesystem::path(OSTRAND_BINARY_DIR) / "test-tmp" / "assets" /
                                      (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The first 24 bytes of a PNG file: signature and the IHDR chunk's length, name, width and height.
inline std::string PngHeader(std::uint32_t width, std::uint32_t height)
{
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (std::uint32_t value : {width, height})
    {
        for (int shift = 24; shift >= 0; shift -= 8)
        {
            bytes += static_cast<char>(value >> shift & 0xFF);
        }
    }
    return bytes;
}

// An engine on a fake clock with a scene, a sound module and an asset package system whose default
// package is a directory the test fills. Templates are layout files, as in the game.
class AssetTest : public ::testing::Test
{
protected:
    static constexpr double Frame = 1.0 / 60.0;
    static constexpr const char* PackageName = "DefaultPackage";

    AssetTest() : m_Dir(AssetTestDir()) {}
    // The cache goes while the scene and the package system still exist, as in the game.
    void TearDown() override { m_Engine.Singletons().DestroyAll(); }

    // Writes the package's files and manifest and makes it the default package.
    void UsePackage(const std::vector<std::pair<std::string, std::string>>& files)
    {
        const std::filesystem::path packageDir = m_Dir / "builtin" / PackageName;
        Platform::PackageManifest manifest{PackageName, "1", {}};
        for (const auto& [path, bytes] : files)
        {
            std::filesystem::create_directories((packageDir / path).parent_path());
            std::ofstream(packageDir / path, std::ios::binary | std::ios::trunc) << bytes;
            ASSERT_TRUE(manifest.AddFile(packageDir, path, {}));
        }
        ASSERT_TRUE(manifest.Save(packageDir));
        UsePackageDirectory(m_Dir / "builtin");
    }

    // Uses "<root>/DefaultPackage" as it is, or the package in `builtinDirectory` when one is given.
    void UsePackageDirectory(const std::filesystem::path& root,
                             const std::filesystem::path& builtinDirectory = {})
    {
        m_System = std::make_unique<Platform::AssetPackageSystem>(
            m_Engine.Operations(), m_Http, m_Clock,
            Platform::AssetSystemSettings{root, m_Dir / "resources", m_Dir / "cache"});
        m_System->SetInstantiateHook([](const Platform::TemplateAsset& asset, Platform::Transform* parent)
                                     { return Platform::LayoutJson::Instantiate(asset.Bytes(), parent); });
        Platform::AssetPackage& package = m_System->CreatePackage(PackageName);
        Platform::InitializeParameters parameters;
        parameters.BuiltinDirectory = builtinDirectory;
        std::string error;
        ASSERT_TRUE(package.Initialize(parameters, &error)) << error;
        m_System->SetDefaultPackage(package);
    }

    AssetMgr& Assets()
    {
        if (!AssetMgr::Exists())
        {
            m_Engine.Singletons().CreateSingleton<AssetMgr>();
        }
        return *AssetMgr::Instance();
    }

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            m_Clock.Advance(Frame);
            m_Engine.Tick(Frame);
        }
    }
    // Steps until `done` holds; false when `maxFrames` went by first.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600)
    {
        for (int i = 0; i < maxFrames && !done(); ++i)
        {
            Step();
        }
        return done();
    }

    static std::string Template(const std::string& name) { return R"({"name": ")" + name + R"("})"; }

    Platform::Testing::CapturedLog m_Log;
    std::filesystem::path m_Dir;
    Platform::FakeClock m_Clock;
    Platform::Engine m_Engine{m_Clock, 11};
    Platform::Scene m_Scene{"Main"};
    Platform::SceneLoop m_Loop{m_Engine, m_Scene};
    Platform::AudioMixer m_Mixer;
    Platform::HttpClient m_Http{m_Engine.Operations()};
    std::unique_ptr<Platform::AssetPackageSystem> m_System;
};

}  // namespace Ostrand::Game::Testing
