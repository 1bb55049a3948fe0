/*
 * Declares the detail window together with its controls, which Visit binds by name. The window
 * holds two borrowed pointers that OnOpen sets before Refresh or the claim handler uses them.
 */
#pragma once

// A mail's text with up to 15 of its rewards; its claim button claims through the mail window and
// closes the detail.

#include <vector>

#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::Game
{
struct CMailData;
}

namespace Ostrand::UI
{

class UIMail;

struct UIMailDetailComps
{
    // Handed to Visit as the size of the reward list; the drawing code loops over the list's own
    // size.
    static constexpr int RewardCount = 15;
    Platform::RectTransform* mTransroot = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    Platform::Text* mTmptime = nullptr;
    Platform::Text* mTmptitle = nullptr;
    Platform::Text* mTmpcontent = nullptr;
    std::vector<Platform::RectTransform*> mTransRewardsList;
    UIButtonSuper* mBtnreceive = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mTmptime", mTmptime);
        v.Field("mTmptitle", mTmptitle);
        v.Field("mTmpcontent", mTmpcontent);
        v.Field("mTransRewardsList", mTransRewardsList, RewardCount);
        v.Field("mBtnreceive", mBtnreceive);
    }
};

class UIMailDetail final : public Platform::UIWindowOf<UIMailDetailComps>
{
public:
    OSTRAND_WINDOW_ROW(UIMailDetail)

    const Game::CMailData* Mail() const { return mail; }

protected:
    void OnCreate() override;
    void OnOpen() override;

private:
    void Arrange();
    void Refresh();
    void OnBtnreceiveClicked();
    void OnBtnCloseClicked();

    // Neither pointer is owned, and either can be null. A claim needs both; with one missing, the
    // button merely closes the window.
    UIMail* mailWindow = nullptr;
    Game::CMailData* mail = nullptr;
};

}  // namespace Ostrand::UI
