/*
 * Runs the pop-up queue from three triggers: a push, the end of a guide and the closing of a
 * window. They lead to the same attempt to open the head, which returns early while an earlier
 * window is still opening or showing, so extra calls change nothing. The head leaves only when its
 * window closes or fails to open, and its removal starts the next attempt.
 */
#include "core/popup/WindowPopupMgr.h"

#include "config/global/CfgCommon.h"
#include "core/data/DataMgrCore.h"
#include "core/data/DataMgrFeatures.h"
#include "core/events/GuideTaskEvents.h"
#include "core/guide/GuideMgr.h"
#include "core/window/UIWindowHost.h"
#include "platform/Log.h"
#include "platform/ui/WindowStack.h"

namespace Ostrand::Game
{

WindowPopupMgr::WindowPopupMgr() = default;

WindowPopupMgr::~WindowPopupMgr() = default;

void WindowPopupMgr::OnCreate(const std::any& createParam)
{
    // The pointer form of any_cast gives null for an empty or differently typed parameter instead
    // of throwing; the host is then looked up on use.
    const auto* setup = std::any_cast<Setup>(&createParam);
    m_Windows = setup ? setup->Windows : nullptr;
    eventGroup.Add<Platform::UIWindowClosed>([this](Platform::UIWindowClosed& e)
                                             { OnWindowClosed(e.WindowName); });
    eventGroup.Add<GuideOverEvent>([this](GuideOverEvent&) { TryPopupWinddow(); });
}

void WindowPopupMgr::OnDestroy()
{
    eventGroup.RemoveAll();
    // Expires the token held by pending open callbacks, so one that completes later returns before
    // it reads a member.
    m_Alive.reset();
}

void WindowPopupMgr::PushWindow(std::string windowName, Platform::UserData userDatas)
{
    windowQueue.push_back({std::move(windowName), std::move(userDatas)});
    TryPopupWinddow();
}

void WindowPopupMgr::TryPopupWinddow()
{
    const GuideMgr* guides = GuideMgr::Instance();
    // With the guides switched off a queued guide never starts, so it holds nothing back.
    const auto* common = Cfg::Global::TbCommon::Instance();
    const bool guidesOff = common == nullptr || !common->Data().GuideEnable;
    const bool guidesOver = guides == nullptr || guidesOff || guides->IsMainGuidesOver();
    if (!guidesOver || curWindowOperation || windowQueue.empty())
    {
        return;
    }
    const QueuedWindow& head = windowQueue.front();
    curWindowOperation = Windows().OpenWindowAsync(head.WindowName, head.UserDatas);
    // A window that cannot be made never closes: it is dropped so the ones behind it still show.
    std::weak_ptr<int> token = m_Alive;
    // Held weakly because the operation keeps this callback: a shared pointer here would make the
    // operation own itself.
    std::weak_ptr<Platform::AsyncOperationBase> opening = curWindowOperation;
    curWindowOperation->AddCompleted(
        [this, token, opening](Platform::AsyncOperationBase& operation)
        {
            // The token is tested first, since the last test reads a member of this object. That
            // last test ignores an operation that is no longer the current one, whose failure
            // would otherwise remove a different head.
            if (token.expired() || operation.Status() != Platform::EOperationStatus::Failed ||
                curWindowOperation != opening.lock())
            {
                return;
            }
            Platform::Log::Error("Pop-up window " + windowQueue.front().WindowName +
                                 " did not open: " + operation.Error());
            PopHead();
        });
}

void WindowPopupMgr::OnWindowClosed(const std::string& windowName)
{
    // Only the showing head leaves: a closed window of the same type opened elsewhere is not it.
    if (curWindowOperation && !windowQueue.empty() && windowQueue.front().WindowName == windowName)
    {
        PopHead();
    }
}

void WindowPopupMgr::PopHead()
{
    windowQueue.pop_front();
    // Must be cleared before the next attempt, which would otherwise return at once and leave the
    // queue waiting.
    curWindowOperation.reset();
    TryPopupWinddow();
}

void WindowPopupMgr::TryPushPopupWindows()
{
    DataMgrCore* data = DataMgrCore::Instance();
    if (data == nullptr || data->Data() == nullptr)
    {
        return;
    }
    if (data->Features().IsShowDaily7())
    {
        PushWindow(UIDailyName);
    }
    if (data->Features().IsPopShopGiftUI())
    {
        PushWindow(UIShopPopGiftName);
    }
    data->Features().TryPopUpAdvAutoMergeGift();
    data->Features().TryPopUpFirstChargeGift();
}

UIWindowHost& WindowPopupMgr::Windows() const
{
    return m_Windows != nullptr ? *m_Windows : UIWindowHost::Current();
}

}  // namespace Ostrand::Game
