#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/AsyncOperation.h"
#include "platform/OffThreadWork.h"

namespace Ostrand::Platform
{

// Starts operations and steps them once per frame until they finish.
class OperationSystem
{
public:
    OperationSystem() = default;
    OperationSystem(const OperationSystem&) = delete;
    OperationSystem& operator=(const OperationSystem&) = delete;
    ~OperationSystem() { ClearAll(); }

    // Sets Processing and runs OnStart at once; the first OnUpdate comes with the next Update.
    void StartOperation(std::shared_ptr<AsyncOperationBase> operation);
    // One OnUpdate for every operation not yet done; finishes the done ones. Operations started
    // during the pass are stepped from the next pass on.
    void Update();
    // Aborts what is still running (status Failed, OnAbort) and forgets everything unfinished.
    void ClearAll();
    std::size_t Count() const { return m_Operations.size(); }
    // The off-thread work its operations wait for; shared with the threads doing it.
    OffThreadWork& OffThread() const { return *m_OffThread; }
    std::shared_ptr<OffThreadWork> SharedOffThread() const { return m_OffThread; }
    // The device store's writes on its writer thread, counted apart from the exchanges.
    OffThreadWork& StoreWrites() const { return *m_StoreWrites; }
    std::shared_ptr<OffThreadWork> SharedStoreWrites() const { return m_StoreWrites; }

private:
    static void Fail(AsyncOperationBase& operation, std::string_view what);

    std::vector<std::shared_ptr<AsyncOperationBase>> m_Operations;
    std::vector<AsyncOperationBase*> m_PassSpare;  // the update pass's storage, kept
    std::vector<std::shared_ptr<AsyncOperationBase>> m_Released;  // out of the list during a pass
    bool m_Updating = false;
    std::shared_ptr<OffThreadWork> m_OffThread = std::make_shared<OffThreadWork>();
    std::shared_ptr<OffThreadWork> m_StoreWrites = std::make_shared<OffThreadWork>();
};

}  // namespace Ostrand::Platform
