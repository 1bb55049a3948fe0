#pragma once

// Spends research tickets on the running research: each ticket takes a fixed number of seconds off.
// A count input with four step buttons, preset to the tickets that cover the time left (at most the
// tickets held); confirm pays and moves the start time back. Opened by the research window.

#include <cstdint>
#include <string>

#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UIReSearchTicketComps
{
    Platform::RectTransform* mTransroot = nullptr;
    Platform::Image* mImgpropRarity = nullptr;
    Platform::Image* mImgpropIcon = nullptr;
    Platform::Text* mTmppropName = nullptr;
    Platform::Text* mTmpownTicket = nullptr;
    Platform::Text* mTmptotalTime = nullptr;
    UIButtonSuper* mBtnclose = nullptr;
    UIButtonSuper* mBtnresearch = nullptr;
    Platform::InputField* mInputNum = nullptr;
    UIButtonSuper* mBtnSub1 = nullptr;
    UIButtonSuper* mBtnSub10 = nullptr;
    UIButtonSuper* mBtnAdd1 = nullptr;
    UIButtonSuper* mBtnAdd10 = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mImgpropRarity", mImgpropRarity);
        v.Field("mImgpropIcon", mImgpropIcon);
        v.Field("mTmppropName", mTmppropName);
        v.Field("mTmpownTicket", mTmpownTicket);
        v.Field("mTmptotalTime", mTmptotalTime);
        v.Field("mBtnclose", mBtnclose);
        v.Field("mBtnresearch", mBtnresearch);
        v.Field("mInputNum", mInputNum);
        v.Field("mBtnSub1", mBtnSub1);
        v.Field("mBtnSub10", mBtnSub10);
        v.Field("mBtnAdd1", mBtnAdd1);
        v.Field("mBtnAdd10", mBtnAdd10);
    }
};

class UIReSearchTicket final : public Platform::UIWindowOf<UIReSearchTicketComps>
{
public:
    OSTRAND_WINDOW_ROW(UIReSearchTicket)

    std::int32_t MaxUseTicket() const { return maxUseTicket; }
    // The count typed: 0 when empty or not a number.
    std::int32_t GetInputNum() const;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void CalMaxTicket();
    void RefUI();
    void OnInputChange(const std::string& text);
    void SetInput(std::int64_t value);
    void OnBtnresearchClicked();

    std::int32_t maxUseTicket = 0;
    Platform::ListenerGroup eventGroup;
};

}  // namespace Ostrand::UI
