// The window table as the game registers it: every class opens by name with its row, a stand-in
// keeps its user data and closes by its button, an unknown class opens nothing, and layout files
// from the package are bound against the holder (placeholders count as absent).
#include "WindowFixture.h"

#include "platform/Log.h"
#include "platform/StandIn.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shell/WindowTable.h"
#include "ui/shell/StandInWindow.h"

#include <set>

namespace Ostrand::UI
{

// A stand-in of the test's own: the game's windows are all real, the stand-in kind stays for
// the windows still to come.
class UITestStandIn final : public StandInWindow
{
public:
    // A window class has to state its own layer and full-screen flag, since Register and Open are
    // given nothing but the type.
    static constexpr int Layer = 2;
    static constexpr bool FullScreen = false;
};

}  // namespace Ostrand::UI

namespace Ostrand::UI::Testing
{

// The log lines written while it lives.
class LogCapture
{
public:
    // The hook holds this object's address, so a capture must stay where it was built. It sees
    // only what is logged after this point, which is why tests create it just before the step they
    // watch.
    LogCapture()
    {
        m_Hook = Platform::Log::AddHook([this](std::string_view text, std::string_view, Platform::LogType)
                                        { Lines.emplace_back(text); });
    }
    // Removed in the destructor body, which runs before Lines is destroyed, so a later log line
    // cannot reach a dead vector.
    ~LogCapture() { Platform::Log::RemoveHook(m_Hook); }
    // Matches part of a line and ignores its log type: "binding 1" is also found in a line that
    // says "binding 12".
    bool Has(std::string_view part) const
    {
        for (const std::string& line : Lines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> Lines;

private:
    int m_Hook = 0;
};

using WindowTableTest = WindowTest;

// Rows are opened one at a time and closed before the next. A failed ASSERT ends the whole test at
// that row, and the trace gives its name.
TEST_F(WindowTableTest, EveryClassOfTheTableOpensByNameWithItsRow)
{
    int opened = 0;
    for (const WindowRow& row : WindowRows)
    {
        // The table keeps short names while the stack is asked by full name, so the row
        // "UICommGet" becomes "Ostrand.UI.UICommGet".
        const std::string name = "Ostrand.UI." + std::string(row.Name);
        SCOPED_TRACE(name);
        const Platform::WindowType* type = Stack().FindType(name);
        ASSERT_NE(type, nullptr) << "not registered";
        EXPECT_EQ(type->Layer, row.Layer);
        EXPECT_EQ(type->FullScreen, row.FullScreen);
        // Read from the operation: a stand-in may close itself as soon as it opened.
        auto operation = UniWindowHelper::OpenWindowAsync(name);
        // FramesUntil gives up after 240 frames, four seconds on the fake clock, so an open that
        // never finishes fails here and does not hang the run.
        ASSERT_TRUE(FramesUntil([&] { return operation->IsDone(); }));
        ASSERT_EQ(operation->Status(), Platform::EOperationStatus::Succeed) << operation->Error();
        const Platform::UIWindow* window = operation->Window();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->WindowLayer(), row.Layer);
        EXPECT_EQ(window->FullScreen(), row.FullScreen);
        // The window may already have closed itself, so this call must put up with a name that is
        // no longer open.
        UniWindowHelper::CloseWindow(name);
        Frame();
        EXPECT_FALSE(Stack().HasWindow(name));
        ++opened;
    }
    EXPECT_EQ(opened, int(WindowRowCount));
}

TEST_F(WindowTableTest, AStandInKeepsItsUserDataAndItsCloseButtonClosesIt)
{
    Stack().Register<UITestStandIn>();
    // User data is read back by position and type: index 0 is the int, index 1 the text, built
    // here as the std::string it is read as.
    UITestStandIn* shop = Open<UITestStandIn>({11, std::string("package")});
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->UserDatas().Get<int>(0), 11);
    EXPECT_EQ(shop->UserDatas().Get<std::string>(1), "package");
    Platform::GameObject* close = Node(*shop, "mBtnClose");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(Tap(*close), close);
    // No extra frame is needed, because Tap already ticks one after the finger goes up.
    EXPECT_FALSE(Stack().HasWindow<UITestStandIn>());

    // Opened again from the cache: the same instance with the new user data.
    ASSERT_EQ(Open<UITestStandIn>({12}), shop);
    EXPECT_EQ(shop->UserDatas().Get<int>(0), 12);
}

TEST_F(WindowTableTest, AnUnknownClassByNameIsLoggedAndOpensNothing)
{
    LogCapture log;
    auto operation = UniWindowHelper::OpenWindowAsync("Ostrand.UI.UINoSuchWindow", {});
    // Even an unknown name gives back an operation, so a caller can wait on it as usual and learn
    // of the failure from its status.
    ASSERT_NE(operation, nullptr);
    FramesUntil([&] { return operation->IsDone(); });
    EXPECT_EQ(operation->Status(), Platform::EOperationStatus::Failed);
    EXPECT_TRUE(log.Has("UINoSuchWindow"));
    EXPECT_TRUE(Stack().Windows().empty());
}

// LayoutPaths is shared by the whole process, so the test checks that it starts empty and clears
// it at the end. The checks are EXPECT so that a failing one still reaches the clear.
TEST_F(WindowTableTest, TheLayoutPathRuleUsesAnOverrideElseTheShortName)
{
    EXPECT_TRUE(UniWindowHelper::LayoutPaths().empty());
    EXPECT_EQ(UniWindowHelper::LayoutPath("Ostrand.UI.UICommGet"), "Assets/Res/Prefabs/UI/UICommGet/UICommGet.prefab");
    UniWindowHelper::LayoutPaths()["Ostrand.UI.UICommGet"] = "Assets/Res/Other.prefab";
    EXPECT_EQ(UniWindowHelper::LayoutPath("Ostrand.UI.UICommGet"), "Assets/Res/Other.prefab");
    UniWindowHelper::LayoutPaths().clear();
}

// Layout files handed to the stack by path, as the asset package would.
class WindowLayoutTest : public WindowTest
{
protected:
    // Call this before the window is opened. The source takes over the map and answers nullopt for
    // a path that is not in it.
    void UseFiles(std::map<std::string, std::string> files)
    {
        Stack().SetLayoutSource(UniWindowHelper::LayoutSource(
            [files = std::move(files)](const std::string& path) -> std::optional<std::string>
            {
                auto it = files.find(path);
                return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
            }));
    }
    // This is the path the default rule gives for UITestStandIn. If the class name or the rule
    // changes, this must follow, or the files given to UseFiles are no longer found.
    static constexpr const char* ShopPath = "Assets/Res/Prefabs/UI/UITestStandIn/UITestStandIn.prefab";
};

// Bindings are matched by position: index 0, the empty path, is the panel itself, and index 1 is
// the close button. No node is called mBtnClose here, so the field can only be filled through the
// list.
TEST_F(WindowLayoutTest, ARealLayoutIsBoundAgainstTheHolder)
{
    Stack().Register<UITestStandIn>();
    UseFiles({{ShopPath, R"({"name": "UITestStandIn", "bindings": ["", "Frame/Close"], "children": [
                {"name": "Frame", "children": [
                  {"name": "Close", "components": [{"type": "Image"}, {"type": "UIButtonSuper"}]}]}]})"}});
    UITestStandIn* shop = Open<UITestStandIn>();
    ASSERT_NE(shop, nullptr);
    Platform::GameObject* close = Node(*shop, "Frame/Close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(&shop->Comps.mBtnClose->GetGameObject(), close);
    Tap(*close);
    EXPECT_FALSE(Stack().HasWindow<UITestStandIn>());
}

// The node for binding 1 exists but has only an Image where the holder wants a button, so the path
// resolves and the type does not.
TEST_F(WindowLayoutTest, ALayoutThatMismatchesTheHolderFailsTheOpenNamingWindowAndIndex)
{
    Stack().Register<UITestStandIn>();
    UseFiles({{ShopPath, R"({"name": "UITestStandIn", "bindings": ["", "Close"], "children": [
                {"name": "Close", "components": [{"type": "Image"}]}]})"}});
    LogCapture log;
    auto operation = UniWindowHelper::OpenWindowAsync<UITestStandIn>();
    FramesUntil([&] { return operation->IsDone(); });
    EXPECT_EQ(operation->Status(), Platform::EOperationStatus::Failed);
    EXPECT_NE(operation->Error().find("Ostrand.UI.UITestStandIn"), std::string::npos) << operation->Error();
    EXPECT_NE(operation->Error().find("binding 1"), std::string::npos) << operation->Error();
    EXPECT_TRUE(log.Has("binding 1"));
    EXPECT_FALSE(Stack().HasWindow<UITestStandIn>());
}

// The file has a name but neither bindings nor children. It must not be bound as an empty layout,
// which would leave the holder without its button.
TEST_F(WindowLayoutTest, APlaceholderCountsAsAbsent)
{
    Stack().Register<UITestStandIn>();
    UseFiles({{ShopPath, "{\"name\": \"UITestStandIn\"}\n"}});
    UITestStandIn* shop = Open<UITestStandIn>();
    ASSERT_NE(shop, nullptr);
    EXPECT_NE(Node(*shop, "mBtnClose"), nullptr);  // built from the holder
}

TEST_F(WindowLayoutTest, AMissingChildReadByPathIsLogged)
{
    Stack().Register<UITestStandIn>();
    UITestStandIn* shop = Open<UITestStandIn>();
    ASSERT_NE(shop, nullptr);
    // Created after the open, so it holds only what the lookups below write.
    LogCapture log;
    EXPECT_EQ(UniWindowHelper::FindChild(*shop, "Nope/Deeper"), nullptr);
    EXPECT_TRUE(log.Has("Ostrand.UI.UITestStandIn: the layout has no child \"Nope/Deeper\""));
    EXPECT_NE(UniWindowHelper::FindChild(*shop, "mBtnClose"), nullptr);
}

}  // namespace Ostrand::UI::Testing
