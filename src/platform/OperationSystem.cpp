#include "platform/OperationSystem.h"

#include <algorithm>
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
    // The pass walks plain pointers, which spares every operation two reference count changes a
    // frame: the list keeps each alive until the pass itself takes it out, and what leaves the list
    // during the pass (finished, or dropped by ClearAll) waits in m_Released until the pass is over.
    ReusedSnapshot<AsyncOperationBase*> pass(m_PassSpare);
    for (const auto& operation : m_Operations)
    {
        pass.push_back(operation.get());
    }
    for (AsyncOperationBase* operation : pass)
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
            auto it = std::find_if(m_Operations.begin(), m_Operations.end(),
                                   [operation](const auto& listed) { return listed.get() == operation; });
            if (it != m_Operations.end())
            {
                m_Released.push_back(std::move(*it));
                m_Operations.erase(it);
            }
            operation->RunCompletion();
        }
    }
    m_Updating = false;
    m_Released.clear();
}

void OperationSystem::ClearAll()
{
    std::vector<std::shared_ptr<AsyncOperationBase>> all = std::move(m_Operations);
    m_Operations.clear();
    for (const auto& operation : all)
    {
        operation->Abort();
    }
    if (m_Updating)
    {
        for (auto& operation : all)
        {
            m_Released.push_back(std::move(operation));
        }
    }
}

}  // namespace Ostrand::Platform
