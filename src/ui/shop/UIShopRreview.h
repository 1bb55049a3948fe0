/*
 * Pairs a holder of layout pointers with the window class that drives them. Visit hands the
 * pointers to a visitor by name, and the window reaches its controls through the bound holder. The
 * class itself keeps just the leader id, which OnOpen sets and the information button passes on.
 */
#pragma once

// The first-buy reward's leader with an information button and a claim button that pays the
// reward once it can be claimed. Opened with [leader id (int)].

#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

// The pointers are null until a visitor assigns them. The first two are roots that OnOpen switches
// off and on again.
struct UIShopRreviewComps
{
    Platform::RectTransform* mTransFirstCharge = nullptr;
    Platform::RectTransform* mTransuiroot = nullptr;
    Platform::SkeletonGraphic* mSpineLeader = nullptr;
    Platform::Image* mImgQuality = nullptr;
    Platform::Text* mTmpName = nullptr;
    UIButtonSuper* mBtnInfo = nullptr;
    Platform::Text* mTmptip = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    UIButtonSuper* mBtnHight = nullptr;
    Platform::RectTransform* mTransbtnGray = nullptr;
    Platform::RectTransform* mTransbtnLockIcon = nullptr;
    Platform::Text* mTmphighBtnTxt = nullptr;

    // A new member needs its own line here; without one the visitor never sees it and it stays
    // null.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransFirstCharge", mTransFirstCharge);
        v.Field("mTransuiroot", mTransuiroot);
        v.Field("mSpineLeader", mSpineLeader);
        v.Field("mImgQuality", mImgQuality);
        v.Field("mTmpName", mTmpName);
        v.Field("mBtnInfo", mBtnInfo);
        v.Field("mTmptip", mTmptip);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mBtnHight", mBtnHight);
        v.Field("mTransbtnGray", mTransbtnGray);
        v.Field("mTransbtnLockIcon", mTransbtnLockIcon);
        v.Field("mTmphighBtnTxt", mTmphighBtnTxt);
    }
};

class UIShopRreview final : public Platform::UIWindowOf<UIShopRreviewComps>
{
public:
    OSTRAND_WINDOW_ROW(UIShopRreview)

    int LeaderId() const { return _leaderId; }
    // The buttons as the goods manager's first-buy answers set them.
    void RefBtnStatus();
    // Applies the two given answers without asking the goods manager; the overload without
    // arguments ends up here.
    void RefBtnStatus(bool owned, bool claimable);

protected:
    void OnCreate() override;
    void OnOpen() override;

private:
    void OnBtnInfoClicked();
    void OnBtnCloseClicked();
    void OnBtnHightClicked();

    // Stays 0 when the window is opened without an id.
    int _leaderId = 0;
};

}  // namespace Ostrand::UI
