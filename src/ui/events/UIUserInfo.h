#pragma once

// Another player's card over a dimmed background, opened with [the profile]: a
// ProtoBuf::S2CGetUserInfo, or the std::shared_ptr to one that RequestUserInfo answers. The mask
// and the close button close it at once.

#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIWindow.h"
#include "ui/events/SubTabPlayInfoComps.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UIUserInfoComps
{
    Platform::Button* mOBtnMask = nullptr;
    Platform::RectTransform* mTransPanel = nullptr;
    SubTabPlayInfoComps mSubTabPlayInfoCompsTabPlayInfo;
    UIButtonSuper* mBtnClose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mOBtnMask", mOBtnMask);
        v.Field("mTransPanel", mTransPanel);
        v.Field("mSubTabPlayInfoCompsTabPlayInfo", mSubTabPlayInfoCompsTabPlayInfo);
        v.Field("mBtnClose", mBtnClose);
    }
};

class UIUserInfo final : public Platform::UIWindowOf<UIUserInfoComps>
{
public:
    OSTRAND_WINDOW_ROW(UIUserInfo)

    // The profile of the user data, or none.
    const ProtoBuf::S2CGetUserInfo* s2cGetUserInfo() const;

protected:
    void OnCreate() override;
    void OnOpen() override;
};

}  // namespace Ostrand::UI
