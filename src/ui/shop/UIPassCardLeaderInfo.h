#pragma once

// A leader reward's figure picture, quality, name and leader skills, opened with [leader id (int)]
// by every screen that offers a leader.

#include <string>

#include "config/enums/Quality.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/LeaderSkillInfoComps.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UIPassCardLeaderInfoComps
{
    Platform::RectTransform* mTransroot = nullptr;
    Platform::Image* mImgQuality = nullptr;
    Platform::Text* mTmpName = nullptr;
    Platform::Image* mImgRole = nullptr;
    LeaderSkillInfoComps mLeaderSkillInfoCompsSkillInfo;
    UIButtonSuper* mBtnClose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mImgQuality", mImgQuality);
        v.Field("mTmpName", mTmpName);
        v.Field("mImgRole", mImgRole);
        v.Field("mLeaderSkillInfoCompsSkillInfo", mLeaderSkillInfoCompsSkillInfo);
        v.Field("mBtnClose", mBtnClose);
    }
};

class UIPassCardLeaderInfo final : public Platform::UIWindowOf<UIPassCardLeaderInfoComps>
{
public:
    OSTRAND_WINDOW_ROW(UIPassCardLeaderInfo)

    // "Assets/Res/Textures/UI/Common/icon_grade_<quality member name>.png"
    static std::string QualityPath(Cfg::Quality quality);

protected:
    void OnCreate() override;
    void OnOpen() override;
};

}  // namespace Ostrand::UI
