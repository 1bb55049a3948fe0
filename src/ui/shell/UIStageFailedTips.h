#pragma once

// Hints after a lost main stage: four cells whose pictures and texts are the layout's, a title
// and a close button. The battle queues it; it chooses nothing itself.

#include <vector>

#include "core/widgets/UIButtonSuper.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct FailedTipsComps
{
    Platform::Image* mImgIcon = nullptr;
    Platform::Text* mTmpTxt = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTmpTxt", mTmpTxt);
    }
};

struct UIStageFailedTipsComps
{
    static constexpr int TipsCount = 4;
    std::vector<FailedTipsComps> mFailedTipsCompsTipsList;
    UIButtonSuper* mBtnClose = nullptr;
    Platform::Text* mTmpTitle = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mFailedTipsCompsTipsList", mFailedTipsCompsTipsList, TipsCount);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mTmpTitle", mTmpTitle);
    }
};

class UIStageFailedTips final : public Platform::UIWindowOf<UIStageFailedTipsComps>
{
public:
    OSTRAND_WINDOW_ROW(UIStageFailedTips)

protected:
    void OnCreate() override;

private:
    void Arrange();
};

}  // namespace Ostrand::UI
