#include "platform/OperationSystem.h"

#include <exception>
#include <string>

#include "platform/ExceptionLog.h"
#include "platform/Log.h"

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
    if (!operation || operation->started)
    {
        return;
    }
    operations.push_back(operation);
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
    if (updating)
    {
        return;
    }
    updating = true;
    std::vector<std::shared_ptr<AsyncOperationBase>> pass = operations;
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
            std::erase(operations, operation);
            operation->RunCompletion();
        }
    }
    updating = false;
}

void OperationSystem::ClearAll()
{
    std::vector<std::shared_ptr<AsyncOperationBase>> all = std::move(operations);
    operations.clear();
    for (const auto& operation : all)
    {
        operation->Abort();
    }
}

}  // namespace Ostrand::Platform
