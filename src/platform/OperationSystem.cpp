#include "platform/OperationSystem.h"

#include <exception>
#include <string>

#include "platform/ExceptionLog.h"
#include "platform/Log.h"
#include "platform/ReusedSnapshot.h"

namespace Ostrand::Platform
{

// A fault in one operation fails that operation, not the frame. Called inside a catch block.
void OperationSystem::Fail(AsyncOperationBase& operation, std::string_view what)
{
    LogCurrentException(what);
    operation.SetStatus(EOperationStatus::Failed);
    operation.SetError(CurrentExceptionText());
}

void OperationSystem::StartOperation(std::shared_ptr<AsyncOperationBase> operation)
{
    if (!operation || operation->m_Started)
    {
        return;
    }
    m_Operations.push_back(operation);
    try
    {
        operation->Start();
    }
    catch (...)
    {
        Fail(*operation, "Operation start");
    }
}

void OperationSystem::Update()
{
    if (m_Updating)
    {
        return;
    }
    m_Updating = true;
    // Shares the operations for the pass, so one finished and dropped by another's hook lives on until
    // the pass is over.
    ReusedSnapshot<std::shared_ptr<AsyncOperationBase>> pass(m_PassSpare, m_Operations);
    for (const auto& operation : pass)
    {
        try
        {
            operation->Update();
        }
        catch (...)
        {
            Fail(*operation, "Operation update");
        }
        if (operation->IsDone())
        {
            std::erase(m_Operations, operation);
            operation->RunCompletion();
        }
    }
    m_Updating = false;
}

void OperationSystem::ClearAll()
{
    std::vector<std::shared_ptr<AsyncOperationBase>> all = std::move(m_Operations);
    m_Operations.clear();
    for (const auto& operation : all)
    {
        operation->Abort();
    }
}

}  // namespace Ostrand::Platform
