#pragma once

// Explains the mastery trees in five rows that appear one after another, half a second apart.

#include <vector>

#include "core/widgets/UIButtonSuper.h"
#include "platform/Routine.h"
#include "platform/ui/UIWindow.h"
#include "ui/hero/HelpTipsComps.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UIMasteryHelpComps
{
    static constexpr int Rows = 5;
    std::vector<HelpTipsComps> mHelpTipsCompsTipsList;
    UIButtonSuper* mBtnClose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mHelpTipsCompsTipsList", mHelpTipsCompsTipsList, Rows);
        v.Field("mBtnClose", mBtnClose);
    }
};

class UIMasteryHelp final : public Platform::UIWindowOf<UIMasteryHelpComps>
{
public:
    OSTRAND_WINDOW_ROW(UIMasteryHelp)

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void HideRows();

    Platform::RoutineHandle revealRoutine;
};

}  // namespace Ostrand::UI
