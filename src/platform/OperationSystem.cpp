#include "platform/OperationSystem.h"

#include <exception>
#include <string>

#include "platform/Log.h"

namespace Ostrand::Platform
{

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
    catch (const std::exception& error)
    {
        Log::Exception(std::string("Operation start failed: ") + error.what());
        operation->SetStatus(EOperationStatus::Failed);
        operation->SetError(error.what());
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
        catch (const std::exception& error)
        {
            // A fault in one operation fails that operation, not the frame.
            Log::Exception(std::string("Operation update failed: ") + error.what());
            operation->SetStatus(EOperationStatus::Failed);
            operation->SetError(error.what());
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
