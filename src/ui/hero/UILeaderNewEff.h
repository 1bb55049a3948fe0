#pragma once

// Announces what a leader has just unlocked by levelling up: one of its effects, or its skill.
// Opened with [(leader id, new level) as std::pair<int, int>]; changes no data.

#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UILeaderNewEffComps
{
    Platform::TweenAnimation* mDAnimLight = nullptr;
    Platform::Image* mImgRole = nullptr;
    Platform::RectTransform* mTransTitle = nullptr;
    Platform::Text* mTmpLevelName = nullptr;
    Platform::RectTransform* mTransEffect = nullptr;
    Platform::RectTransform* mTransEffectLight = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::Text* mTmpDesc = nullptr;
    UIButtonSuper* mBtnConfirm = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mDAnimLight", mDAnimLight);
        v.Field("mImgRole", mImgRole);
        v.Field("mTransTitle", mTransTitle);
        v.Field("mTmpLevelName", mTmpLevelName);
        v.Field("mTransEffect", mTransEffect);
        v.Field("mTransEffectLight", mTransEffectLight);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTmpDesc", mTmpDesc);
        v.Field("mBtnConfirm", mBtnConfirm);
    }
};

class UILeaderNewEff final : public Platform::UIWindowOf<UILeaderNewEffComps>
{
public:
    OSTRAND_WINDOW_ROW(UILeaderNewEff)

    // The index of the effect a level unlocks: the last unlock level it reaches, 0 when none.
    static size_t EffectIndexAt(int level);

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
};

}  // namespace Ostrand::UI
