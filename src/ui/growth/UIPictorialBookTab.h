#pragma once

// The hub of the daily tasks, the collection book and the lucky wheel: one page open at a time,
// each tab behind its feature unlock. User data: [tab index] or empty for tab 0.

#include <array>
#include <string>

#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UIPictorialBookTabComps
{
    Platform::RectTransform* mTransroot = nullptr;
    Platform::Text* mTmptitle = nullptr;
    Platform::RectTransform* mTransbottom = nullptr;
    UIButtonSuper* mBtnTabTask = nullptr;
    Game::RedPointComps mRedPointCompsRedPointTask;
    UIButtonSuper* mBtnTabBook = nullptr;
    Game::RedPointComps mRedPointCompsRedPointBook;
    UIButtonSuper* mBtnTabWheel = nullptr;
    Game::RedPointComps mRedPointCompsRedPointWheel;
    UIButtonSuper* mBtnClose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mTmptitle", mTmptitle);
        v.Field("mTransbottom", mTransbottom);
        v.Field("mBtnTabTask", mBtnTabTask);
        v.Field("mRedPointCompsRedPointTask", mRedPointCompsRedPointTask);
        v.Field("mBtnTabBook", mBtnTabBook);
        v.Field("mRedPointCompsRedPointBook", mRedPointCompsRedPointBook);
        v.Field("mBtnTabWheel", mBtnTabWheel);
        v.Field("mRedPointCompsRedPointWheel", mRedPointCompsRedPointWheel);
        v.Field("mBtnClose", mBtnClose);
    }
};

class UIPictorialBookTab final : public Platform::UIWindowOf<UIPictorialBookTabComps>
{
public:
    OSTRAND_WINDOW_ROW(UIPictorialBookTab)

    // The page window of each tab, by full name.
    static constexpr std::array<const char*, 3> Pages{"Ostrand.UI.UITaskDay", "Ostrand.UI.UIPictorialBook",
                                                      "Ostrand.UI.UITurntable"};

    int LastTabUIIndex() const { return lastTabUIIndex; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void Arrange();
    void AddRed();
    void SubRed();
    void CheckSystemUnLock();
    void OpenTabUI(int index);
    void CloseTabUI(int index);
    UIButtonSuper* TabButton(int index) const;

    int lastTabUIIndex = 0;
};

}  // namespace Ostrand::UI
