#pragma once

#include "core/events/PropsEvents.h"
#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTriggerListener.h"
#include "platform/ui/Text.h"

namespace Mine
{
class MineMgr;
}

namespace Ostrand::UI
{

// The controls of the mining screen, in the binding order of its layout. The mine's controller
// writes the HUD through them.
struct UIMineGameComps
{
    Platform::EventTriggerListener* mEventTMineArea = nullptr;
    Platform::Canvas* mCanvasCanvasEffect = nullptr;
    Platform::RectTransform* mTransDecoDepthLeft = nullptr;
    Platform::RectTransform* mTransDecoDepthRight = nullptr;
    Platform::Text* mTmpDepthText = nullptr;
    Platform::EventTriggerListener* mEventTdrill = nullptr;
    Platform::Text* mTmpBtnDrillText = nullptr;
    Platform::EventTriggerListener* mEventTpickax = nullptr;
    Platform::Text* mTmpBtnPickMaxText = nullptr;
    Platform::EventTriggerListener* mEventTbmob = nullptr;
    Platform::Text* mTmpBtnBmobText = nullptr;
    UIButtonSuper* mBtnexit = nullptr;
    UIButtonSuper* mBtnvip = nullptr;
    Platform::RectTransform* mTransvipGray = nullptr;
    Platform::Text* mTmpvipNormal = nullptr;
    Platform::Text* mTmpBarPickaxText = nullptr;
    Platform::RectTransform* mTransiconMine = nullptr;
    Platform::Text* mTmpBarMineText = nullptr;
    Platform::Text* mTmpBarPickaxTimeText = nullptr;
    UIButtonSuper* mBtnQuest = nullptr;
    Game::RedPointComps mRedPointCompsQuest;
    Platform::RectTransform* mTransflyNode = nullptr;
    Platform::Text* mTmpflyObj = nullptr;
    Platform::RectTransform* mTranstip = nullptr;
    Platform::Text* mTmpTipStr = nullptr;
    UIButtonSuper* mBtnRule = nullptr;
    Platform::RectTransform* mTransInfo = nullptr;
    Platform::RectTransform* mTransnode1 = nullptr;
    Platform::RectTransform* mTransnode2 = nullptr;
    Platform::RectTransform* mTransDisableTouch = nullptr;
    UIButtonSuper* mBtnvipStop = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mEventTMineArea", mEventTMineArea);
        v.Field("mCanvasCanvasEffect", mCanvasCanvasEffect);
        v.Field("mTransDecoDepthLeft", mTransDecoDepthLeft);
        v.Field("mTransDecoDepthRight", mTransDecoDepthRight);
        v.Field("mTmpDepthText", mTmpDepthText);
        v.Field("mEventTdrill", mEventTdrill);
        v.Field("mTmpBtnDrillText", mTmpBtnDrillText);
        v.Field("mEventTpickax", mEventTpickax);
        v.Field("mTmpBtnPickMaxText", mTmpBtnPickMaxText);
        v.Field("mEventTbmob", mEventTbmob);
        v.Field("mTmpBtnBmobText", mTmpBtnBmobText);
        v.Field("mBtnexit", mBtnexit);
        v.Field("mBtnvip", mBtnvip);
        v.Field("mTransvipGray", mTransvipGray);
        v.Field("mTmpvipNormal", mTmpvipNormal);
        v.Field("mTmpBarPickaxText", mTmpBarPickaxText);
        v.Field("mTransiconMine", mTransiconMine);
        v.Field("mTmpBarMineText", mTmpBarMineText);
        v.Field("mTmpBarPickaxTimeText", mTmpBarPickaxTimeText);
        v.Field("mBtnQuest", mBtnQuest);
        v.Field("mRedPointCompsQuest", mRedPointCompsQuest);
        v.Field("mTransflyNode", mTransflyNode);
        v.Field("mTmpflyObj", mTmpflyObj);
        v.Field("mTranstip", mTranstip);
        v.Field("mTmpTipStr", mTmpTipStr);
        v.Field("mBtnRule", mBtnRule);
        v.Field("mTransInfo", mTransInfo);
        v.Field("mTransnode1", mTransnode1);
        v.Field("mTransnode2", mTransnode2);
        v.Field("mTransDisableTouch", mTransDisableTouch);
        v.Field("mBtnvipStop", mBtnvipStop);
    }
};

// What the mine's controller reaches of the open mining screen: its controls, its displayed tool
// and ore counters and their handler. The screen sets Inst while it exists.
class UIMineGameHud
{
public:
    virtual ~UIMineGameHud() = default;

    static UIMineGameHud* Inst() { return s_Inst; }

    virtual UIMineGameComps& HudComps() = 0;
    // The displayed counters follow a prop change that arrived (or was spent).
    virtual void OnFloatItemArriveEvent(Game::FloatItemArriveEvent& message) = 0;
    // The displayed counters read again from the props held.
    virtual void RefreshPropsNum() = 0;
    // The controller of the mine scene shown under the screen, or none when it goes.
    virtual void AttachMine(Mine::MineMgr* mineMgr) = 0;

protected:
    static void SetInst(UIMineGameHud* hud) { s_Inst = hud; }

private:
    inline static UIMineGameHud* s_Inst = nullptr;
};

}  // namespace Ostrand::UI
