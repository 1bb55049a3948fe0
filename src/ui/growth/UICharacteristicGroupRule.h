/*
 * Binds the window's widgets through structs whose Visit methods hand each pointer to a visitor by
 * name, and keeps the built cells in the window class. ShowConfig fills _cells and RefEffectLevel
 * recolours them, while showRoutine lets OnClose end a build under way. The cells stay in the
 * window after a close for the next open to use.
 */
#pragma once

// The trait synergy table: every synergy effect with the texts of its first three levels, and
// the level that the player's trait slots reach for it highlighted. Read only; rows are built one
// a frame on the first open and refreshed on every later one.

#include <vector>

#include "core/widgets/UIButtonSuper.h"
#include "platform/Color.h"
#include "platform/RectTransform.h"
#include "platform/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

// Serves both the template and its copies. A pointer added here must also go into Visit, or the
// visitor is not given it.
struct ItemCharacteristicGroupRuleComps
{
    Platform::Image* mImgBg = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::Text* mTmpName = nullptr;
    Platform::Text* mTmpLv = nullptr;
    Platform::Text* mTmpEffect1 = nullptr;
    Platform::Text* mTmpEffect2 = nullptr;
    Platform::Text* mTmpEffect3 = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mImgBg", mImgBg);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTmpName", mTmpName);
        v.Field("mTmpLv", mTmpLv);
        v.Field("mTmpEffect1", mTmpEffect1);
        v.Field("mTmpEffect2", mTmpEffect2);
        v.Field("mTmpEffect3", mTmpEffect3);
    }
    // Takes k from 0 to 2. Any other value, even a negative one, gives the third label, so callers
    // check the range first.
    Platform::Text* Effect(int k) const { return k == 0 ? mTmpEffect1 : k == 1 ? mTmpEffect2 : mTmpEffect3; }
};

struct UICharacteristicGroupRuleComps
{
    Platform::RectTransform* mTransroot = nullptr;
    Platform::ScrollRect* mSRectScroll = nullptr;
    Platform::RectTransform* mTransContent = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    ItemCharacteristicGroupRuleComps mItemCharacteristicGroupRuleCompsCharacteristicGroupRule_0;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mSRectScroll", mSRectScroll);
        v.Field("mTransContent", mTransContent);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mItemCharacteristicGroupRuleCompsCharacteristicGroupRule_0",
                mItemCharacteristicGroupRuleCompsCharacteristicGroupRule_0);
    }
};

class UICharacteristicGroupRule final : public Platform::UIWindowOf<UICharacteristicGroupRuleComps>
{
public:
    OSTRAND_WINDOW_ROW(UICharacteristicGroupRule)

    const std::vector<ItemCharacteristicGroupRuleComps>& Cells() const { return _cells; }
    // While this is true, Cells() may hold only part of the table and the levels may not be set
    // yet.
    bool Building() const { return showRoutine.IsValid(); }

    Platform::Color NormalColor() const { return _normalColor; }
    Platform::Color ActiveColor() const { return _activeColor; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    // A coroutine that uses members again after each wait, so it must not outlive the window.
    Platform::Routine ShowConfig();
    void RefEffectLevel();

    // Entry i shows row i of the effect table, and the size tells ShowConfig where to go on.
    std::vector<ItemCharacteristicGroupRuleComps> _cells;
    Platform::Color _normalColor;
    Platform::Color _activeColor;
    Platform::RoutineHandle showRoutine;
};

}  // namespace Ostrand::UI
