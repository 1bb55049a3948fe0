#pragma once

// The trait probability table: the chance of each quality and, for every trait entry, its value
// at each quality, the last-listed quality first. Read only; the lines are built one entry a frame.

#include <vector>

#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct ItemCharacteristicRuleLineRatioComps
{
    Platform::Image* mImgBg = nullptr;
    Platform::Text* mTmpAddition = nullptr;
    Platform::Image* mImgGradle = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mImgBg", mImgBg);
        v.Field("mTmpAddition", mTmpAddition);
        v.Field("mImgGradle", mImgGradle);
    }
};

struct ItemCharacteristicRuleLineTitleComps
{
    Platform::Text* mTmptxt = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTmptxt", mTmptxt);
    }
};

struct UICharacteristicRuleComps
{
    Platform::RectTransform* mTransroot = nullptr;
    Platform::ScrollRect* mSRectScroll = nullptr;
    Platform::RectTransform* mTransContent = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    ItemCharacteristicRuleLineRatioComps mItemCharacteristicRuleLineRatioCompsCharacteristicRuleLineRatio_0;
    ItemCharacteristicRuleLineTitleComps mItemCharacteristicRuleLineTitleCompsCharacteristicRuleLineTitle_0;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mSRectScroll", mSRectScroll);
        v.Field("mTransContent", mTransContent);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mItemCharacteristicRuleLineRatioCompsCharacteristicRuleLineRatio_0",
                mItemCharacteristicRuleLineRatioCompsCharacteristicRuleLineRatio_0);
        v.Field("mItemCharacteristicRuleLineTitleCompsCharacteristicRuleLineTitle_0",
                mItemCharacteristicRuleLineTitleCompsCharacteristicRuleLineTitle_0);
    }
};

class UICharacteristicRule final : public Platform::UIWindowOf<UICharacteristicRuleComps>
{
public:
    OSTRAND_WINDOW_ROW(UICharacteristicRule)

    // The lines in the order built: a title line has no value line's parts.
    struct Line
    {
        bool Title = false;
        ItemCharacteristicRuleLineTitleComps TitleComps;
        ItemCharacteristicRuleLineRatioComps RatioComps;
    };
    const std::vector<Line>& Lines() const { return _lines; }
    bool Building() const { return showRoutine.IsValid(); }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    Platform::Routine ShowConfig();

    std::vector<Line> _lines;
    // Entry rows whose lines are built; a close mid-way lets the next open go on from there.
    std::size_t _builtRows = 0;
    Platform::RoutineHandle showRoutine;
};

}  // namespace Ostrand::UI
