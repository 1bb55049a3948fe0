// The window helper over the game's registered windows: the top-window test, the return to the
// main page, the pop animation, the culling switch and the prop information router.
#include "WindowFixture.h"

#include "config/battle/CfgSkill.h"
#include "config/gear/CfgArmor.h"
#include "config/gear/CfgWeapon.h"
#include "config/global/CfgProps.h"
#include "config/pet/CfgPet.h"
#include "core/events/UIControlEvents.h"
#include "core/window/UIWindowHost.h"
#include "platform/EventBus.h"
#include "platform/render/Camera.h"
#include "ui/shell/UniWindowHelper.h"

#include <map>

namespace Ostrand::UI::Testing
{

namespace
{
// The tables below use short names, while the window stack and the helper know windows by their
// full name.
std::string Full(const std::string& shortName)
{
    return "Ostrand.UI." + shortName;
}
}  // namespace

class UniWindowHelperTest : public WindowTest
{
protected:
    // Windows that stay open without user data stand for their layers; the tooltip gets a prop.
    void OpenAll(const std::vector<std::string>& names)
    {
        // The order of the list is the opening order, which decides the top window within a layer.
        // Every window gets fresh user data, since the data is moved into the call.
        for (const std::string& name : names)
        {
            Platform::UserData data;
            if (name == "UIBoxResTip")
                data = Platform::UserData{Platform::Vector2{0, 0}, Cfg::Global::TbProps::Instance()->GetOrDefault(1)};
            // A failed ASSERT leaves only this helper, so the calling test still runs on to its
            // own checks.
            ASSERT_NE(OpenByName(Full(name), std::move(data)), nullptr) << name;
        }
    }
};

TEST_F(UniWindowHelperTest, TheTopWindowIsTheLastOfTheFirstCountedLayer)
{
    struct Case
    {
        std::vector<std::string> open;  // in opening order
        // Lists only the windows worth asking about, and may name one that is not open, for which
        // the answer must be false.
        std::map<std::string, bool> top;
    };
    // More than one window can be on top, because the answer depends on who asks. With the shop,
    // tab bar and resource bar open, the full-screen shop ignores the other two and is top, while
    // the tab bar is top among the rest.
    const Case cases[] = {
        // A full-screen window counts only full-screen windows above it.
        {{"UIShop", "UIMainTab", "UIResBar"}, {{"UIShop", true}, {"UIMainTab", true}, {"UIResBar", false}}},
        {{"UIShop", "UIBoxResTip"}, {{"UIShop", true}, {"UIBoxResTip", true}}},
        {{"UIMain", "UIMainTab", "UIBoxResTip"}, {{"UIMain", false}, {"UIMainTab", false}, {"UIBoxResTip", true}}},
        // Toasts, flying rewards, the tutorial and the log never count.
        {{"UIMainTab", "UIMail", "UITips", "UIGuide", "UISdkLog"},
         {{"UIMail", true}, {"UITips", false}, {"UIGuide", false}, {"UISdkLog", false}, {"UIMainTab", false}}},
        // The last opened of a layer is its top.
        {{"UIMainTab", "UIMenu", "UIMail"}, {{"UIMail", true}, {"UIMenu", false}}},
        {{"UIMainTab"}, {{"UIMainTab", true}, {"UIShop", false}}},
        {{"UITips"}, {{"UITips", false}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.open.front() + " .. " + c.open.back());
        OpenAll(c.open);
        for (const auto& [name, top] : c.top)
        {
            EXPECT_EQ(UniWindowHelper::CheckTopWindowName(Full(name)), top) << name;
            // Game code below the UI asks through the host, so both ways must give the same answer
            // for each name.
            EXPECT_EQ(Game::UIWindowHost::Current().CheckTopWindowName(Full(name)), top) << name;
        }
        for (Platform::UIWindow* window : Stack().Windows())
            Stack().CloseWindow(window->WindowName());
        // Lets the closing finish, so that the next case starts without windows from this one.
        Frame();
    }
}

TEST_F(UniWindowHelperTest, BackToMainClosesDownToTheTabBarAndAsksForNoTab)
{
    // Each request adds two entries, index and sub-index. Comparing the whole list therefore also
    // proves that the request was sent exactly once.
    std::vector<int> sent;
    Platform::ListenerGroup listeners;
    listeners.Add<Game::OpenMainTabUIEvent>(
        [&](Game::OpenMainTabUIEvent& e)
        {
            sent.push_back(e.Index);
            sent.push_back(e.SubIndex);
            EXPECT_FALSE(e.Obj.has_value());
        });

    UniWindowHelper::BackToMain();  // no tab bar yet: nothing
    EXPECT_TRUE(sent.empty());

    OpenAll({"UIMain", "UIMainTab", "UIResBar", "UIShop", "UIMail", "UIBoxResTip", "UITips"});
    // The mail and the tooltip must go, while the main page, the tab bar, the resource bar and the
    // toast window stay. The request carries -1 twice and no object.
    UniWindowHelper::BackToMain();
    EXPECT_EQ(sent, (std::vector<int>{-1, -1}));
    // The tab bar answers the request by closing its tab pages (the shop).
    for (const char* closed : {"UIMail", "UIBoxResTip", "UIShop"})
        EXPECT_FALSE(UniWindowHelper::HasWindow(Full(closed))) << closed;
    for (const char* kept : {"UIMain", "UIMainTab", "UIResBar", "UITips"})
        EXPECT_TRUE(UniWindowHelper::HasWindow(Full(kept))) << kept;
}

TEST_F(UniWindowHelperTest, PlayWindowAnimTwiceRestartsAndRunsOnlyTheLastCallback)
{
    // A bare node is enough, because the animation works on a transform and needs no window behind
    // it.
    Platform::GameObject& node = Platform::GameObject::CreateUI("Popup", &Stack().Desktop()->GetTransform());
    Platform::Transform& t = node.GetTransform();
    std::vector<std::string> over;
    UniWindowHelper::PlayWindowAnim(true, &t, [&] { over.push_back("first"); });
    EXPECT_FLOAT_EQ(t.LocalScale().x, 0.7f);
    Seconds(0.1);
    EXPECT_GT(t.LocalScale().x, 0.7f);
    // Starts 0.1 s into the first run. The scale jumps back to 0.7 at once and the first callback
    // is dropped, not called early.
    UniWindowHelper::PlayWindowAnim(true, &t, [&] { over.push_back("second"); });
    EXPECT_FLOAT_EQ(t.LocalScale().x, 0.7f);
    // 0.3 s have passed since the first start and 0.2 s since the second. A first run left alive
    // would have ended at 0.25 s and put "first" in the list.
    Seconds(0.2);
    EXPECT_TRUE(over.empty());  // 0.25 s from the second start
    Seconds(0.1);
    EXPECT_EQ(over, std::vector<std::string>{"second"});
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1.0f);

    // Closing runs the other way, from 1 down to 0.7. It stays at 0.7 at the end, the same scale
    // an opening starts from.
    UniWindowHelper::PlayWindowAnim(false, &t, [&] { over.push_back("closed"); });
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1.0f);
    Seconds(0.3);
    EXPECT_EQ(over.back(), "closed");
    EXPECT_FLOAT_EQ(t.LocalScale().x, 0.7f);
}

TEST_F(UniWindowHelperTest, CullingMaskSwitchesBetweenTheNormalAndTheMarketMask)
{
    Platform::GameObject& cameraObject = Platform::GameObject::Create("Camera");
    // Neither call below is handed a camera; the tag is how this one can be found.
    cameraObject.SetTag("MainCamera");
    Platform::Camera& camera = cameraObject.AddComponent<Platform::Camera>();
    // One direction goes through the host and the other through the helper, so the test also shows
    // that both act on the same camera.
    Game::UIWindowHost::Current().SwitchUICullingMask(false);
    EXPECT_EQ(camera.CullingMask, 772);
    UniWindowHelper::SwitchUICullingMask(true);
    EXPECT_EQ(camera.CullingMask, 548);
    // Removed at once, so that no later test finds a second main camera.
    Platform::GameObject::DestroyImmediate(&cameraObject);
}

TEST_F(UniWindowHelperTest, ShowResTipsOpensTheWindowThatFitsTheProp)
{
    using Cfg::PropsType;
    auto* props = Cfg::Global::TbProps::Instance();
    ASSERT_NE(props, nullptr);
    // Gives the first row of a kind in table order, or null when there is none; the loop checks
    // for that before it uses the row.
    auto first = [&](PropsType type) -> const Cfg::Global::CfgProps*
    {
        for (const Cfg::Global::CfgProps* row : props->DataList())
            if (row->Type == type)
                return row;
        return nullptr;
    };
    struct Case
    {
        PropsType type;
        std::string window;
        // Gets the user data of the opened window and the prop row that led to it, so that each
        // kind can check what was handed over.
        std::function<void(const Platform::UserData&, const Cfg::Global::CfgProps&)> check;
    };
    auto viewOnly = [](const Platform::UserData& data) { EXPECT_TRUE(data.Get<bool>(1)); };
    // A prop's Index is the key into the table of its own kind. Weapons, armour, skills and pets
    // pass the row found there plus true as the second value; the leader passes the bare Index;
    // gold passes a screen position and the prop row itself.
    const Case cases[] = {
        {PropsType::Weapon, "UIEquipmentInfo",
         [&](const Platform::UserData& d, const Cfg::Global::CfgProps& p)
         {
             EXPECT_EQ(d.Get<const Cfg::Gear::CfgWeapon*>(0), Cfg::Gear::TbWeapon::Instance()->GetOrDefault(p.Index));
             viewOnly(d);
         }},
        {PropsType::Armor, "UIEquipmentInfo",
         [&](const Platform::UserData& d, const Cfg::Global::CfgProps& p)
         {
             EXPECT_EQ(d.Get<const Cfg::Gear::CfgArmor*>(0), Cfg::Gear::TbArmor::Instance()->GetOrDefault(p.Index));
             viewOnly(d);
         }},
        {PropsType::Skill, "UISkillInfo",
         [&](const Platform::UserData& d, const Cfg::Global::CfgProps& p)
         {
             EXPECT_EQ(d.Get<const Cfg::Battle::CfgSkill*>(0), Cfg::Battle::TbSkill::Instance()->GetOrDefault(p.Index));
             viewOnly(d);
         }},
        {PropsType::Pet, "UIPetInfo",
         [&](const Platform::UserData& d, const Cfg::Global::CfgProps& p)
         {
             EXPECT_EQ(d.Get<const Cfg::Pet::CfgPet*>(0), Cfg::Pet::TbPet::Instance()->GetOrDefault(p.Index));
             viewOnly(d);
         }},
        {PropsType::Leader, "UIPassCardLeaderInfo",
         [](const Platform::UserData& d, const Cfg::Global::CfgProps& p) { EXPECT_EQ(d.Get<int>(0, -1), p.Index); }},
        {PropsType::Gold, "UIBoxResTip",
         [](const Platform::UserData& d, const Cfg::Global::CfgProps& p)
         {
             // Only the presence and the type of the position are checked, not where it lies.
             EXPECT_NE(d.GetIf<Platform::Vector2>(0), nullptr);
             EXPECT_EQ(d.Get<const Cfg::Global::CfgProps*>(1), &p);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.window);
        const Cfg::Global::CfgProps* row = first(c.type);
        ASSERT_NE(row, nullptr) << "the default data has no prop of this kind";
        // The prop is named by its Id; its Index matters only afterwards, for the lookup in the
        // other table.
        UniWindowHelper::ShowResTips(row->Id, Platform::Vector3{});
        const std::string name = Full(c.window);
        // The window may not be ready in the same frame, so this waits until it exists and is
        // prepared. The first half of the condition guards the second against null.
        ASSERT_TRUE(FramesUntil([&] { return Stack().GetWindow(name) && Stack().GetWindow(name)->IsPrepared(); }));
        // Exactly one window may be open, so a kind with its own window must not bring up the
        // tooltip too.
        EXPECT_EQ(Stack().Windows().size(), 1u);
        c.check(Stack().GetWindow(name)->UserDatas(), *row);
        Stack().CloseWindow(name);
        Frame();
    }

    // A prop the table lacks opens nothing.
    UniWindowHelper::ShowResTips(-12345, Platform::Vector3{});
    // Waits a few frames, because a window that opened late would otherwise go unnoticed.
    Frames(3);
    EXPECT_TRUE(Stack().Windows().empty());
}

}  // namespace Ostrand::UI::Testing
