/*
 * Holds the node pointers of the window that presents a new leader, together with the window class
 * itself. The pointers have to be filled through Visit before OnCreate, which uses them without a
 * null test.
 */
#pragma once

// Announces a leader just obtained: its figure, name, grade, every effect and its skill. Opened
// with [the leader id (int)]; changes no data.

#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/LeaderSkillInfoComps.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

// The pointers start as null, and the holder deletes none of the nodes they point to.
struct UILeaderNewObtainComps
{
    Platform::TweenAnimation* mDAnimMask = nullptr;
    Platform::RectTransform* mTranspiaodai = nullptr;
    Platform::RectTransform* mTransLight = nullptr;
    Platform::SkeletonGraphic* mSpineLeader = nullptr;
    Platform::RectTransform* mTransBlink = nullptr;
    Platform::CanvasGroup* mGroupGroup = nullptr;
    Platform::Image* mImgQuality = nullptr;
    Platform::Text* mTmpname = nullptr;
    // Held by value, so it exists along with the holder. OnCreate arranges it once, and each
    // OnOpen refreshes it with the leader's id.
    LeaderSkillInfoComps mLeaderSkillInfoCompsSkillInfo;
    UIButtonSuper* mBtnConfirm = nullptr;

    // Pairs each member with its name for the visitor. A member added above needs a line here too,
    // or the visit won't reach it.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mDAnimMask", mDAnimMask);
        v.Field("mTranspiaodai", mTranspiaodai);
        v.Field("mTransLight", mTransLight);
        v.Field("mSpineLeader", mSpineLeader);
        v.Field("mTransBlink", mTransBlink);
        v.Field("mGroupGroup", mGroupGroup);
        v.Field("mImgQuality", mImgQuality);
        v.Field("mTmpname", mTmpname);
        v.Field("mLeaderSkillInfoCompsSkillInfo", mLeaderSkillInfoCompsSkillInfo);
        v.Field("mBtnConfirm", mBtnConfirm);
    }
};

class UILeaderNewObtain final : public Platform::UIWindowOf<UILeaderNewObtainComps>
{
public:
    OSTRAND_WINDOW_ROW(UILeaderNewObtain)

    static constexpr int OpenSoundPriority = 256;
    // Time for the confirm button to grow from scale 0 to 1 in a flat layout. In other layouts
    // OnOpen leaves the button at 0 and starts no growth.
    static constexpr float ConfirmGrowSeconds = 0.3f;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
};

}  // namespace Ostrand::UI
