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
        return engine.Singletons().CreateSingleton<SdkMgr>(0, std::any(std::move(factory)));
    }

    // The facade over a mock implementation that records every trackEvents call.
    SdkMgr* CreateMockedSdk()
    {
        sdk = CreateSdk([this](SdkMgr&) {
            auto owned = std::make_unique<::testing::NiceMock<MockSdk>>();
            mock = owned.get();
            ON_CALL(*mock, trackEvents)
                .WillByDefault([this](const std::string& name, const SdkDict& dict) {
                    events.emplace_back(name, dict);
                });
            return owned;
        });
        return sdk;
    }

    void Frame() { engine.Tick(1.0 / 60.0); }

    // The "excel_id" of every "sdk_err" tracked so far.
    std::vector<int> SdkErrIds() const
    {
        std::vector<int> ids;
        for (const auto& [name, dict] : events)
        {
            if (name == "sdk_err")
            {
                ids.push_back(dict.at("excel_id").get<int>());
            }
        }
        return ids;
    }

    Platform::FakeClock clock;
    Platform::Engine engine{clock};
    SdkMgr* sdk = nullptr;
    ::testing::NiceMock<MockSdk>* mock = nullptr;
    std::vector<std::pair<std::string, SdkDict>> events;
};

}  // namespace Ostrand::Game::Testing
