#pragma once

#include <functional>

#include "config/global/CfgProps.h"
#include "core/reddot/RedPointComps.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Ostrand::UI
{

// A reward cell: rarity frame, glow, icon, amount, badge, lock and received marks. The cell's root
// is its button.
struct RewardPropComps
{
    Platform::Button* mOBtnroot = nullptr;
    Platform::Image* mImgRarity = nullptr;
    Platform::RectTransform* mTranslightSp = nullptr;  // glow
    Platform::Image* mImgicon = nullptr;
    Platform::Text* mTmpNum = nullptr;
    Game::RedPointComps mRedPointCompsRedPoint;
    Platform::RectTransform* mTranslock = nullptr;
    Platform::RectTransform* mTransRec = nullptr;  // received

    // Amount (for IdleGold the amount of hours with the hours word), rarity frame and icon.
    void SetProp(const Cfg::Global::CfgProps& cfgProp, int num, bool isReset);
    // The same from the prop's TbProps row, always with the plain number; a prop the table lacks is
    // logged and leaves the cell as it was.
    void SetProp(int propid, int num, bool isReset);
    // Badge, lock, received mark and glow hidden.
    void ResetPoint();
    // Glow and badge when claimable, the received mark otherwise.
    void SetRec(bool isAllow);
    // The root button's one listener.
    void SetClick(std::function<void()> action);

    template <class V>
    void Visit(V& v)
    {
        v.Field("mOBtnroot", mOBtnroot);
        v.Field("mImgRarity", mImgRarity);
        v.Field("mTranslightSp", mTranslightSp);
        v.Field("mImgicon", mImgicon);
        v.Field("mTmpNum", mTmpNum);
        v.Field("mRedPointCompsRedPoint", mRedPointCompsRedPoint);
        v.Field("mTranslock", mTranslock);
        v.Field("mTransRec", mTransRec);
    }

private:
    void Show(const Cfg::Global::CfgProps& cfgProp, int num, bool hours, bool isReset);
};

}  // namespace Ostrand::UI
