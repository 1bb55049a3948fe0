#include "WindowFixture.h"

#include "platform/Log.h"
#include "ui/shell/UIGuide.h"
#include "ui/shell/UIMain.h"
#include "ui/shell/UIMainTab.h"

#include <iostream>

namespace Ostrand::UI::Testing
{
namespace
{
class GuideTest : public WindowTest
{
};

std::string PathOf(Platform::Transform& t)
{
    std::string p = t.GetGameObject().Name();
    for (Platform::Transform* q = t.Parent(); q != nullptr && q->GetGameObject().Name() != "Desktop"; q = q->Parent())
    {
        p = q->GetGameObject().Name() + "/" + p;
    }
    return p;
}

TEST_F(GuideTest, Paths)
{
    UIMain* main = Open<UIMain>();
    UIMainTab* tab = Open<UIMainTab>();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(tab, nullptr);
    std::cout << PathOf(main->Comps.mBtnAssignment->GetTransform()) << "\n";
    std::cout << PathOf(tab->Comps.mMainTabTogCompsItemList[0].mBtnTab->GetTransform()) << "\n";
    std::cout << PathOf(*tab->Comps.mTransbg) << "\n";
    UIGuide* guide = Open<UIGuide>();
    ASSERT_NE(guide, nullptr);
}

}  // namespace
}  // namespace Ostrand::UI::Testing
