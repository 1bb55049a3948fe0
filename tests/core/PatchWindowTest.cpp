// The hot-update window: tips, progress and its quit boxes.
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "core/patch/PatchEventDefine.h"
#include "core/patch/PatchWindow.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutJson.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Ostrand::Game::Testing
{
namespace
{

using Boot::PatchEventDefine;
using Boot::PatchWindow;
using PatchState = PatchEventDefine::PatchStatesChange::PatchState;

// Builds a live patch window from its JSON layout for the tests, which send it events and read
// back its boxes, tips and slider. No test calls the window to change it; the events alone do
// that.
class PatchWindowTest : public StartupFixture
{
protected:
    // RegisterLayoutKind runs before Instantiate so that the layout can name PatchWindow as a
    // component. Googletest's ASSERT macros return from the function and can't be used in a
    // constructor, so a failed load leaves m_Window null and the tests start by asserting that it
    // isn't.
    PatchWindowTest()
    {
        PatchWindow::RegisterLayoutKind();
        std::ifstream in(m_Settings.ResourcesRoot / "PatchWindow.json");
        const std::string layout((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        m_Root = Platform::LayoutJson::Instantiate(layout, nullptr, &error);
        EXPECT_NE(m_Root, nullptr) << error;
        m_Window = m_Root ? m_Root->GetComponent<PatchWindow>() : nullptr;
    }

    // Returns the texts of the active boxes in MessageBoxes order. Hidden boxes stay in that list
    // for reuse, so its size alone doesn't tell what the player sees. Needs a non-null m_Window.
    std::vector<std::string> ShownBoxes() const
    {
        std::vector<std::string> texts;
        for (const auto& box : m_Window->MessageBoxes())
        {
            if (box->ActiveSelf())
            {
                texts.push_back(box->Content());
            }
        }
        return texts;
    }

    Platform::GameObject* m_Root = nullptr;
    PatchWindow* m_Window = nullptr;
};

TEST_F(PatchWindowTest, EveryFailureShowsItsQuitBox)
{
    ASSERT_NE(m_Window, nullptr);
    struct Case
    {
        std::function<void()> send;
        const char* text;
    };
    const Case cases[] = {
        {[] { PatchEventDefine::CheckVersionFailed::SendEventMessage(); }, "版本检测失败，请重启游戏."},
        {[] { PatchEventDefine::MustUpdateApplication::SendEventMessage(); }, "更新失败，请重启游戏."},
        {[] { PatchEventDefine::InitializeFailed::SendEventMessage("no manifest"); },
         "初始化失败，请重启游戏."},
        {[] { PatchEventDefine::PackageVersionUpdateFailed::SendEventMessage(); },
         "包版本更新失败，请重启游戏."},
        {[] { PatchEventDefine::PatchManifestUpdateFailed::SendEventMessage(); },
         "清单更新失败，请重启游戏."},
        {[] { PatchEventDefine::FoundUpdateFiles::SendEventMessage(2, 2048); }, "文件更新失败，请重启游戏."},
        {[] { PatchEventDefine::WebFileDownloadFailed::SendEventMessage("a.bytes", "HTTP 404"); },
         "下载文件失败，请重启游戏."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // The cases share one window and one application state, so a quit request left by the case
        // before would let the quit check below pass without a click.
        Platform::Application::Reset();
        c.send();
        // Fatal on purpose: the next line calls back() on the box list, which must not be empty.
        ASSERT_EQ(ShownBoxes(), std::vector<std::string>{c.text});
        Platform::Button* ok = m_Window->MessageBoxes().back()->ButtonOK();
        ASSERT_NE(ok, nullptr);
        ok->OnClick().Invoke();
        EXPECT_TRUE(Platform::Application::IsQuitRequested());
        EXPECT_EQ(Platform::Application::ExitCode(), PatchWindow::QuitExitCode);
        EXPECT_TRUE(ShownBoxes().empty()) << "the button hides its box";
    }
    // Seven failures went through one box, because the click hid it before the next event came.
    EXPECT_EQ(m_Window->MessageBoxes().size(), 1u) << "a hidden box is used again";
}

TEST_F(PatchWindowTest, TwoFailuresInARowShowTwoBoxesTheSecondOnTop)
{
    ASSERT_NE(m_Window, nullptr);
    // Nobody clicks OK here, so the first box is still active when the second failure arrives and
    // can't be reused for it.
    PatchEventDefine::CheckVersionFailed::SendEventMessage();
    PatchEventDefine::WebFileDownloadFailed::SendEventMessage("b.bytes", "time-out");
    ASSERT_EQ(m_Window->MessageBoxes().size(), 2u);
    EXPECT_EQ(ShownBoxes(),
              (std::vector<std::string>{"版本检测失败，请重启游戏.", "下载文件失败，请重启游戏."}));
    const auto& first = m_Window->MessageBoxes()[0]->Object()->GetTransform();
    const auto& second = m_Window->MessageBoxes()[1]->Object()->GetTransform();
    // Within one parent, a higher sibling index draws later and so lies on top.
    EXPECT_GT(second.GetSiblingIndex(), first.GetSiblingIndex());
}

TEST_F(PatchWindowTest, ProgressShowsCountsAndMegabytes)
{
    ASSERT_NE(m_Window, nullptr);
    // Totals and current values alternate: 10 files, 3 done, 10485760 bytes, 1572864 done. Divided
    // by 1048576 the bytes give 10.0 and 1.5 MB; the slider shows the file share, 3/10 = 0.3, not
    // the byte share of 0.15.
    PatchEventDefine::DownloadProgressUpdate::SendEventMessage(10, 3, 10485760, 1572864);
    EXPECT_EQ(m_Window->Tips()->GetText(), "3/10 1.5MB/10.0MB");
    EXPECT_FLOAT_EQ(m_Window->ProgressSlider()->Value(), 0.3f);
}

TEST_F(PatchWindowTest, EachStateChangeAddsADotAndMovesTheSliderTowardsTheEnd)
{
    ASSERT_NE(m_Window, nullptr);
    EXPECT_EQ(m_Window->Tips()->GetText(), "");
    for (int i = 0; i < 5; ++i)
    {
        PatchEventDefine::PatchStatesChange::SendEventMessage(PatchState::Init, "初始化资源包！");
    }
    // Five events leave five dots; the text sent with the event doesn't appear in the tips.
    EXPECT_EQ(m_Window->Tips()->GetText(), ".....");
    Step();
    Step();
    // After two steps the slider must be under way but not at its end, which rules out both a jump
    // to 1 and a slider that never moves.
    const float early = m_Window->ProgressSlider()->Value();
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 1.0f);
    EXPECT_TRUE(StepUntil([&] { return m_Window->ProgressSlider()->Value() > 0.999f; }, 5000));
}

}  // namespace
}  // namespace Ostrand::Game::Testing
