// Messages from the Android host are untrusted JSON: dispatch must only ever log a refusal, never
// crash, whatever the text and whichever handler it names.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sdk/AndroidMessageReceiver.h"
#include "sdk/SdkMgr.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Ostrand;
    static Platform::FakeClock clock;
    static Platform::Engine engine{clock};
    static Game::AndroidMessageReceiver& receiver = [] () -> Game::AndroidMessageReceiver& {
        Platform::Log::SetSink([](Platform::LogType, std::string_view) {});
        auto* sdk = engine.Singletons().CreateSingleton<Game::SdkMgr>();
        // Pending answers for the handlers to call.
        sdk->tqloginSuccessCb = [](const auto&) {};
        return Platform::GameObject::Create("SdkReceiver").AddComponent<Game::AndroidMessageReceiver>();
    }();
    receiver.OnHandJson(std::string_view(reinterpret_cast<const char*>(data), size));
    engine.Tick(1.0 / 60.0);  // deferred ad events run and are dropped
    return 0;
}
