// The window fixture itself: a window built from its holder opens over the record, and a tap on
// its button goes through the raycaster to the button's handler.
#include "WindowFixture.h"

#include "platform/ui/Button.h"

namespace Ostrand::UI::Testing
{

struct FixtureProbeComps
{
    Platform::RectTransform* mTransroot = nullptr;
    Platform::Button* mOBtnClose = nullptr;
    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mOBtnClose", mOBtnClose);
    }
};

class FixtureProbe final : public Platform::UIWindowOf<FixtureProbeComps>
{
public:
    static constexpr int Layer = 10000;
    static constexpr bool FullScreen = false;
    int Opens = 0;

protected:
    void OnCreate() override
    {
        Comps.mOBtnClose->OnClick().AddListener([this] { Platform::WindowStack::Current()->CloseWindow(WindowName()); });
    }
    void OnOpen() override { ++Opens; }
};

using WindowFixtureTest = WindowTest;

TEST_F(WindowFixtureTest, AWindowOpensOverTheRecordAndATapReachesItsButton)
{
    ASSERT_NE(m_Data->Data(), nullptr);
    EXPECT_EQ(m_Data->Data()->UId, Uid);
    Stack().Register<FixtureProbe>();
    FixtureProbe* probe = Open<FixtureProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->Opens, 1);
    ASSERT_NE(probe->Comps.mOBtnClose, nullptr);
    Platform::GameObject* hit = Tap(probe->Comps.mOBtnClose->GetGameObject());
    EXPECT_EQ(hit, &probe->Comps.mOBtnClose->GetGameObject());
    Frame();
    EXPECT_FALSE(Stack().HasWindow<FixtureProbe>());
}

}  // namespace Ostrand::UI::Testing
