/*
 * Wires the mask and the close button when the window is created, and fills the card from the
 * profile on each opening. The profile stays in the user data at index 0 and is looked up there on
 * demand, so no copy is kept here.
 */
#include "ui/events/UIUserInfo.h"

#include <memory>

#include "Protocols.pb.h"
#include "platform/Log.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

// The returned pointer is borrowed from the user data. A stored shared pointer that is empty also
// gives null, so callers have one check for both forms.
const ProtoBuf::S2CGetUserInfo* UIUserInfo::s2cGetUserInfo() const
{
    if (const auto* info = UserDatas().GetIf<ProtoBuf::S2CGetUserInfo>(0))
    {
        return info;
    }
    if (const auto* shared = UserDatas().GetIf<std::shared_ptr<ProtoBuf::S2CGetUserInfo>>(0))
    {
        return shared->get();
    }
    return nullptr;
}

void UIUserInfo::OnCreate()
{
    // Built from the holder: the card fills the panel, the close button above it in a corner.
    if (Comps.mTransPanel != nullptr &&
        BuiltLayout::IsFlat(*Comps.mSubTabPlayInfoCompsTabPlayInfo.mGameObject, *Comps.mOBtnMask))
    {
        BuiltLayout::Nest(*Comps.mTransPanel, *Comps.mOBtnMask, {0.05f, 0.1f}, {0.95f, 0.9f});
        BuiltLayout::Nest(*Comps.mSubTabPlayInfoCompsTabPlayInfo.mGameObject, *Comps.mTransPanel, {0, 0}, {1, 0.9f});
        BuiltLayout::Nest(*Comps.mBtnClose, *Comps.mTransPanel, {0.85f, 0.9f}, {1, 1});
    }
    Comps.mOBtnMask->OnClick().AddListener([this] { UniWindowHelper::CloseWindow(WindowName()); });
    Comps.mBtnClose->OnClick().AddListener([this] { UniWindowHelper::CloseWindow(WindowName()); });
}

void UIUserInfo::OnOpen()
{
    if (const ProtoBuf::S2CGetUserInfo* info = s2cGetUserInfo())
    {
        Comps.mSubTabPlayInfoCompsTabPlayInfo.Refresh(*info);
    }
    else
    {
        // The window stays open without a refreshed card; the mask and the close button still
        // work.
        Platform::Log::Error("UIUserInfo: opened without a profile");
    }
}

}  // namespace Ostrand::UI
