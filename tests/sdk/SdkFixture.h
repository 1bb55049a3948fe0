#pragma once

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MockSdk.h"
#include "sdk/SdkMgr.h"
#include "platform/Clock.h"
#include "platform/Engine.h"

namespace Ostrand::Game::Testing
{

// An engine on a fake clock with the SDK facade created through the registry, as start-up does.
class SdkFixture : public ::testing::Test
{
protected:
    SdkMgr* CreateSdk(SdkMgr::SdkFactory factory)
    {
        return m_Engine.Singletons().CreateSingleton<SdkMgr>(0, std::any(std::move(factory)));
    }

    // The facade over a mock implementation that records every trackEvents call.
    SdkMgr* CreateMockedSdk()
    {
        m_Sdk = CreateSdk(
            [this](SdkMgr&)
            {
                auto owned = std::make_unique<::testing::NiceMock<MockSdk>>();
                m_Mock = owned.get();
                ON_CALL(*m_Mock, trackEvents)
                    .WillByDefault([this](const std::string& name, const SdkDict& dict)
                                   { m_Events.emplace_back(name, dict); });
                return owned;
            });
        return m_Sdk;
    }

    void Frame() { m_Engine.Tick(1.0 / 60.0); }

    // The "excel_id" of every "sdk_err" tracked so far.
    std::vector<int> SdkErrIds() const
    {
        std::vector<int> ids;
        for (const auto& [name, dict] : m_Events)
        {
            if (name == "sdk_err")
            {
                ids.push_back(dict.at("excel_id").get<int>());
            }
        }
        return ids;
    }

    Platform::FakeClock m_Clock;
    Platform::Engine m_Engine{m_Clock};
    SdkMgr* m_Sdk = nullptr;
    ::testing::NiceMock<MockSdk>* m_Mock = nullptr;
    std::vector<std::pair<std::string, SdkDict>> m_Events;
};

}  // namespace Ostrand::Game::Testing
