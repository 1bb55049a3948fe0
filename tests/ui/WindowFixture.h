#pragma once
// Windows over a fixture record: the default design data and assets from the build's package, a
// logged-in player, the badge and unlock services on a fake clock, the main canvas with the window
// stack, and an event system with a finger. A test opens a window, taps its nodes through the
// raycaster, ticks frames and reads what the window shows and what the record holds.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../core/DataFixture.h"
#include "PackageDirectorySource.h"
#include "config/TableMgr.h"
#include "core/assets/AssetMgr.h"
#include "core/data/PropsDeltaRecordMgr.h"
#include "core/l10n/L10nHelper.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "game/GameComposition.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/GameObject.h"
#include "platform/HttpClient.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SceneLoop.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/TypeName.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutBuilder.h"
#include "platform/ui/LayoutJson.h"
#include "platform/ui/TestPointer.h"
#include "platform/ui/WindowStack.h"

namespace Ostrand::UI::Testing
{

using Game::Testing::DataTest;

class WindowTest : public DataTest
{
protected:
    static constexpr int Uid = 3131;
    static constexpr double Frame60 = 1.0 / 60.0;

    void SetUp() override
    {
        Platform::Screen::SetResolution(1080, 1920);
        Platform::Input::Reset();
        Platform::LayoutBuilder::ForgetRegions();
        Game::L10nHelper::SetDeviceLanguage(Game::SystemLanguage::English);
        DataTest::SetUp();
        Platform::Random::Global().Seed(Seed);
        auto& singletons = m_Engine->Singletons();
        std::string error;
        auto source = Tools::PackageDirectorySource::Open(OSTRAND_PACKAGE_DIR, &error);
        ASSERT_TRUE(source) << error;
        m_TableMgr = singletons.CreateSingleton<Cfg::TableMgr>(
            0, std::shared_ptr<Cfg::ITableFileSource>(
                   std::make_shared<Tools::PackageDirectorySource>(std::move(*source))));
        m_TableMgr->LoadAllTables().Result();
        ASSERT_NE(m_TableMgr->GetTables(), nullptr);
        singletons.CreateSingleton<Game::PropsDeltaRecordMgr>();
        m_RedDots = singletons.CreateSingleton<Game::RedDotMgr>();
        m_Unlocks = singletons.CreateSingleton<Game::SystemUnLockMgr>();

        m_Scene = std::make_unique<Platform::Scene>("Main");
        m_Loop = std::make_unique<Platform::SceneLoop>(*m_Engine, *m_Scene, &m_Events);
        m_Tweens = std::make_unique<Platform::TweenEngine>();
        m_Http = std::make_unique<Platform::HttpClient>(m_Engine->Operations());
        const std::filesystem::path scratch = m_Dir / "assets";
        m_System = std::make_unique<Platform::AssetPackageSystem>(
            m_Engine->Operations(), *m_Http, m_Clock, Platform::AssetSystemSettings{scratch, scratch, scratch});
        m_System->SetInstantiateHook([](const Platform::TemplateAsset& asset, Platform::Transform* parent)
                                     { return Platform::LayoutJson::Instantiate(asset.Bytes(), parent); });
        Platform::AssetPackage& package = m_System->CreatePackage("DefaultPackage");
        Platform::InitializeParameters parameters;
        parameters.Mode = Platform::PlayMode::Offline;
        parameters.BuiltinDirectory = OSTRAND_PACKAGE_DIR;
        ASSERT_TRUE(package.Initialize(parameters, &error)) << error;
        m_System->SetDefaultPackage(package);
        singletons.CreateSingleton<Game::AssetMgr>();

        m_Canvas = &Platform::GameObject::CreateUI("MainCanvas");
        m_Canvas->SetTag("MainCanvas");
        m_Canvas->AddComponent<Platform::Canvas>();
        m_Canvas->AddComponent<Platform::GraphicRaycaster>();
        Platform::GameObject::CreateUI("Desktop", &m_Canvas->GetTransform()).GetRectTransform()->StretchToParent();
        Platform::GameObject& cache = Platform::GameObject::CreateUI("DesktopCache", &m_Canvas->GetTransform());
        cache.GetRectTransform()->StretchToParent();
        cache.SetActive(false);
        m_Stack = std::make_unique<Platform::WindowStack>(*m_Engine);
        ASSERT_TRUE(m_Stack->Initialize(*m_Canvas));
        Game::RegisterShellWindows();

        EditRecord();
        m_Data->Login(Uid, "");
        Frame();
    }

    void TearDown() override
    {
        // Windows, the cache and the scene objects go while the scene and the package system exist.
        m_Stack.reset();
        if (m_Engine)
        {
            m_Engine->Singletons().DestroyAll();
        }
        if (m_Canvas != nullptr)
        {
            Platform::GameObject::DestroyImmediate(m_Canvas);
            m_Canvas = nullptr;
        }
        m_System.reset();
        m_Http.reset();
        m_Tweens.reset();
        m_Loop.reset();
        m_Scene.reset();
        DataTest::TearDown();
        Game::L10nHelper::SetDeviceLanguage(std::nullopt);
        Platform::Input::Reset();
    }

    // Before the login: a test that needs a record of its own changes the stored one here.
    virtual void EditRecord() {}

    // One frame of `dt` on the fake clock, as the runner ticks.
    void Frame(double dt = Frame60)
    {
        m_Store->WaitForWrites();
        m_Clock.Advance(dt);
        m_Engine->Tick(dt);
    }
    void Frames(int count, double dt = Frame60)
    {
        for (int i = 0; i < count; ++i)
        {
            Frame(dt);
        }
    }
    void Seconds(double seconds, double dt = Frame60)
    {
        Frames(static_cast<int>(seconds / dt + 0.5), dt);
    }
    // Frames until `done` holds, at most `frames` of them.
    bool FramesUntil(const std::function<bool()>& done, int frames = 240)
    {
        for (int i = 0; i < frames && !done(); ++i)
        {
            Frame();
        }
        return done();
    }

    // Opens a window with its user data and ticks until the open is done; null when it failed.
    template <class T>
    T* Open(Platform::UserData userData = {})
    {
        auto operation = m_Stack->OpenWindowAsync(Platform::TypeName<T>(), std::move(userData));
        FramesUntil([&] { return operation->IsDone(); });
        return operation->Status() == Platform::EOperationStatus::Succeed ? m_Stack->GetWindow<T>() : nullptr;
    }
    Platform::UIWindow* OpenByName(const std::string& name, Platform::UserData userData = {})
    {
        auto operation = m_Stack->OpenWindowAsync(name, std::move(userData));
        FramesUntil([&] { return operation->IsDone(); });
        return operation->Status() == Platform::EOperationStatus::Succeed ? m_Stack->GetWindow(name) : nullptr;
    }

    // A node of an open window by its path under the panel ("Root/BtnClose"); null when absent.
    static Platform::GameObject* Node(const Platform::UIWindow& window, const std::string& path)
    {
        Platform::GameObject* panel = window.Panel();
        if (panel == nullptr)
        {
            return nullptr;
        }
        Platform::Transform* found = panel->GetTransform().Find(path);
        return found != nullptr ? &found->GetGameObject() : nullptr;
    }

    // A finger's tap at the node's centre (down and up), then a frame; returns what the touch hit.
    Platform::GameObject* Tap(const Platform::GameObject& node)
    {
        Platform::GameObject* hit = m_Pointer.Tap(node);
        Frame();
        return hit;
    }

    Game::AccountData& Record() { return *m_Data->Data(); }
    Platform::WindowStack& Stack() { return *m_Stack; }
    Platform::EventSystem& Events() { return m_Events; }
    Platform::TestPointer& Pointer() { return m_Pointer; }

    std::uint64_t Seed = 20270101;
    Platform::EventSystem m_Events;
    Platform::TestPointer m_Pointer{m_Events, [this](double dt) { Frame(dt); }};
    Cfg::TableMgr* m_TableMgr = nullptr;
    Game::RedDotMgr* m_RedDots = nullptr;
    Game::SystemUnLockMgr* m_Unlocks = nullptr;
    std::unique_ptr<Platform::Scene> m_Scene;
    std::unique_ptr<Platform::SceneLoop> m_Loop;
    std::unique_ptr<Platform::TweenEngine> m_Tweens;
    std::unique_ptr<Platform::HttpClient> m_Http;
    std::unique_ptr<Platform::AssetPackageSystem> m_System;
    Platform::GameObject* m_Canvas = nullptr;
    std::unique_ptr<Platform::WindowStack> m_Stack;
};

}  // namespace Ostrand::UI::Testing
