#pragma once

// Announces a relic just obtained: its class name in the relic's rarity colour, its description
// and icon, with the opening animation and sound. A tap anywhere closes it. User data: [relic id].

#include "platform/render/ClipAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UINewRelicComps
{
    Platform::ClipAnimation* mAnimPanel = nullptr;
    Platform::Button* mOBtnMask = nullptr;
    Platform::Text* mTmpClassName = nullptr;
    Platform::Text* mTmpNewRelicDesc = nullptr;
    Platform::Image* mImgRelicIcon = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mAnimPanel", mAnimPanel);
        v.Field("mOBtnMask", mOBtnMask);
        v.Field("mTmpClassName", mTmpClassName);
        v.Field("mTmpNewRelicDesc", mTmpNewRelicDesc);
        v.Field("mImgRelicIcon", mImgRelicIcon);
    }
};

class UINewRelic final : public Platform::UIWindowOf<UINewRelicComps>
{
public:
    OSTRAND_WINDOW_ROW(UINewRelic)

    static constexpr const char* OpenClip = "UINewRelic_Open";

protected:
    void OnCreate() override;
    void OnOpen() override;

private:
    void Arrange();
};

}  // namespace Ostrand::UI
