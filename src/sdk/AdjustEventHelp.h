#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "config/enums/AdjustPointType.h"
#include "platform/EventBus.h"
#include "platform/SingletonRegistry.h"

namespace Ostrand::Game
{

// Turns attribution point types into their configured tokens and sends them through SdkMgr, and
// sends the progress points when a passed stage raises the highest stage id to 5, 10 ... 70.
class AdjustEventHelp : public Platform::ServiceSingleton<AdjustEventHelp>
{
public:
    // The token of a point (the attribution table's Key); a point without a row fails there.
    using TokenLookup = std::function<std::string(Cfg::AdjustPointType)>;
    // Registers the stage-passed listener in the group (see ListenStagePassed).
    using StagePassedBinder = std::function<void(Platform::ListenerGroup&, AdjustEventHelp&)>;

    // The create parameter.
    struct Options
    {
        TokenLookup Token;
        StagePassedBinder BindStagePassed;
    };

    void OnCreate(const std::any& createParam) override;
    void OnDestroy() override;

    void AdjustEvent(Cfg::AdjustPointType type);
    // Listener of the stage-passed event; the event's stage type is not looked at.
    void OnStagePassed(int newMaxStageId);
    // The progress point of a new highest stage id, none for ids other than 5, 10 ... 70.
    static std::optional<Cfg::AdjustPointType> ProgressPoint(int newMaxStageId);

    // A binder for the game's stage-passed message type, read through its NewMaxStageId.
    template <class StagePassedEvent>
    static StagePassedBinder ListenStagePassed()
    {
        return [](Platform::ListenerGroup& group, AdjustEventHelp& self) {
            group.Add<StagePassedEvent>([&self](StagePassedEvent& e) { self.OnStagePassed(e.NewMaxStageId); });
        };
    }

private:
    TokenLookup m_Token;
    Platform::ListenerGroup m_EventGroup;
};

}  // namespace Ostrand::Game
