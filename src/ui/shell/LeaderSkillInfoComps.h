#pragma once

// The block that shows what a leader gives: its effects, each unlocked at a leader level, and its
// skill. Several windows embed it; it reads the record and the tables and writes nothing.

#include <string>
#include <vector>

#include "config/enums/Quality.h"

#include "core/widgets/UIButtonSuper.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Ostrand::UI
{

// One effect cell; its root carries the button the block taps through.
struct SlimeEffectComps
{
    Platform::GameObject* mGameObject = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::RectTransform* mTransActiveBg = nullptr;
    Platform::Image* mImgGrayIcon = nullptr;
    Platform::Text* mTmpLevel = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTransActiveBg", mTransActiveBg);
        v.Field("mImgGrayIcon", mImgGrayIcon);
        v.Field("mTmpLevel", mTmpLevel);
    }
};

struct LeaderSkillInfoComps
{
    static constexpr int EffectCount = 6;

    Platform::GameObject* mGameObject = nullptr;
    Platform::Image* mImgSkillIcon = nullptr;
    std::vector<SlimeEffectComps> mSlimeEffectCompsEffList;
    Platform::Text* mTmpSkillDesc = nullptr;
    Platform::Text* mTmpSkillName = nullptr;
    Platform::Text* mTmpSkillTipsDesc = nullptr;
    Platform::Text* mTmpSkillTipslUnlockLevel = nullptr;
    Platform::Text* mTmpSkillUnlockLevel = nullptr;
    Platform::Text* mTmpTipsApplyAll = nullptr;
    Platform::RectTransform* mTransSkillInfo = nullptr;
    Platform::RectTransform* mTransSkillTips = nullptr;
    Platform::RectTransform* mTransSkillTipsUnlockLevel = nullptr;
    Platform::RectTransform* mTransTipsArrows = nullptr;
    Platform::RectTransform* mTransUnlockTips = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mImgSkillIcon", mImgSkillIcon);
        v.Field("mSlimeEffectCompsEffList", mSlimeEffectCompsEffList, EffectCount);
        v.Field("mTmpSkillDesc", mTmpSkillDesc);
        v.Field("mTmpSkillName", mTmpSkillName);
        v.Field("mTmpSkillTipsDesc", mTmpSkillTipsDesc);
        v.Field("mTmpSkillTipslUnlockLevel", mTmpSkillTipslUnlockLevel);
        v.Field("mTmpSkillUnlockLevel", mTmpSkillUnlockLevel);
        v.Field("mTmpTipsApplyAll", mTmpTipsApplyAll);
        v.Field("mTransSkillInfo", mTransSkillInfo);
        v.Field("mTransSkillTips", mTransSkillTips);
        v.Field("mTransSkillTipsUnlockLevel", mTransSkillTipsUnlockLevel);
        v.Field("mTransTipsArrows", mTransTipsArrows);
        v.Field("mTransUnlockTips", mTransUnlockTips);
    }

    // A block built from the holder is flat: gives it one pointer arrow per cell under the arrows
    // node, the tip's rows inside the tip, and a tap target on each cell. A layout file brings its own.
    void Arrange();

    // Fills the effect cells and the skill of a leader; cells past its effects are hidden. showUnlock: a preview, every effect shown
    // unlocked and the skill's unlock tip shown.
    void Refresh(int leaderId, bool showUnlock);
    void OnClickEffectItem(int leaderId, int index, bool showUnlock);
};

// "Assets/Res/Textures/UI/Common/icon_grade_<quality member name>.png": the grade badge of a leader.
std::string LeaderQualityPath(Cfg::Quality quality);

}  // namespace Ostrand::UI
