#pragma once

#include <vector>

#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/ItemBoxPropIconNumComps.h"
#include "ui/shell/WindowTable.h"

namespace Cfg::Global
{
struct CfgProps;
}

namespace Ostrand::UI
{

// The bubble: its root is the arrows' parent.
struct BoxTipComps
{
    Platform::RectTransform* mTransroot = nullptr;
    Platform::RectTransform* mTransArrow = nullptr;   // under the bubble, pointing down
    Platform::RectTransform* mTransArrow2 = nullptr;  // above the bubble, pointing up
    Platform::Image* mImgicon = nullptr;
    Platform::Text* mTmptitle = nullptr;
    Platform::Text* mTmpContent = nullptr;
    Platform::RectTransform* mTranslayout = nullptr;  // the drop list's row
    std::vector<ItemBoxPropIconNumComps> mItemBoxPropIconNumCompsPropsList;

    static constexpr int DropCells = 3;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mTransArrow", mTransArrow);
        v.Field("mTransArrow2", mTransArrow2);
        v.Field("mImgicon", mImgicon);
        v.Field("mTmptitle", mTmptitle);
        v.Field("mTmpContent", mTmpContent);
        v.Field("mTranslayout", mTranslayout);
        v.Field("mItemBoxPropIconNumCompsPropsList", mItemBoxPropIconNumCompsPropsList, DropCells);
    }
};

struct UIBoxResTipComps
{
    Platform::Button* mOBtnClose = nullptr;  // the panel: a backdrop over the whole window
    BoxTipComps mBoxTipCompsSubBoxTip;
    Platform::RectTransform* mTransTopFlag = nullptr;  // its local height is the highest the bubble may reach

    template <class V>
    void Visit(V& v)
    {
        v.Field("mOBtnClose", mOBtnClose);
        v.Field("mBoxTipCompsSubBoxTip", mBoxTipCompsSubBoxTip);
        v.Field("mTransTopFlag", mTransTopFlag);
    }
};

// The small bubble that explains a prop above (or below) the point where its icon was tapped.
// User data: [anchor in the desktop's local space (Vector2), the props row, optional anchor height].
class UIBoxResTip final : public Platform::UIWindowOf<UIBoxResTipComps>
{
public:
    OSTRAND_WINDOW_ROW(UIBoxResTip)

    // The margin between the anchor and the bubble's top.
    static constexpr float TopMargin = 40;

protected:
    void OnCreate() override;
    void OnOpen() override;

private:
    void Arrange();
    void Fill(const Cfg::Global::CfgProps& props);
    void Place(Platform::Vector2 anchor, float anchorHeight);
    void Close();
};

}  // namespace Ostrand::UI
