#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/events/PropsEvents.h"
#include "platform/EventBus.h"
#include "platform/SingletonRegistry.h"
#include "platform/Task.h"
#include "platform/Timer.h"

namespace Ostrand::Game
{

// Reports every cost of props to the game server: keeps the cost records of the prop changes in
// the account scope of the device store (so none is lost across runs) and every 2 s sends all
// pending ones in one request (11001). A record leaves the list only once a request that carried it
// was accepted; the server recognises repeats by the GUID.
class PropsDeltaRecordMgr : public Platform::ServiceSingleton<PropsDeltaRecordMgr>
{
public:
    static constexpr float UploadInterval = 2.0f;

    void OnCreate(const std::any& createParam) override;
    void OnUpdate() override;
    void OnDestroy() override {}

    // At login: the pending records of the previous run replace the list (when any are stored).
    void Init();
    void OnHandleEventMessage(const PropsDeltaRecordEvent& message);
    void SaveRecord2Local();
    Platform::Task<void> UpdateRecordDatas();

    // The amount as sent: always its full decimal text ("-500").
    static std::string CostText(const Platform::BigInteger& deltaNum);

    Platform::ListenerGroup eventGroup;
    std::string costRecordsKey = "CostRecords";
    std::vector<PropsDeltaRecordEvent> DeltaRecordEvents;
    // GUIDs sent and not yet accepted, each once.
    std::vector<std::string> updatingReacordGuids;
    Platform::Timer updateTimer = Platform::Timer::Repeating(0.0f, UploadInterval);
};

}  // namespace Ostrand::Game
