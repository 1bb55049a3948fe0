// The settings window over a fixture record: switches by the knob rule, renames (free first, gems
// later, refused inputs, markup), copying the id, the tab kept across openings, the hidden language
// button and the language windows.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../WindowFixture.h"
#include "Protocols.pb.h"
#include "config/global/CfgCommon.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "ui/events/UISetting.h"
#include "ui/events/UISettingLanguage.h"
#include "ui/events/UISettingLanguageTip.h"

namespace Ostrand::UI
{
namespace
{

using namespace Testing;
using Platform::BigInteger;

// Looks at the parents too, so a button in a hidden tab or panel counts as hidden even if its own
// flag is on. Null counts as hidden.
bool Shown(const Platform::Component* c) { return c != nullptr && c->GetGameObject().ActiveInHierarchy(); }
std::string Text(int id) { return Game::L10nHelper::GetLanguage(id); }

// Runs the windows on the base fixture's record, which the tests change directly, and keeps the
// tips, questions and power events raised along the way.
class SettingWindowsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The clipboard and the application state are static and outlive a test. Without the
        // resets, a copied id or a quit request from an earlier test would show up here.
        Platform::Clipboard::Reset();
        Platform::Application::Reset();
        m_Listeners.Add<Game::ShowCommonTipsEvent>([this](Game::ShowCommonTipsEvent& e) { m_Tips.push_back(e.Tips); });
        m_Listeners.Add<Game::ShowComfirmTipsEvent>([this](Game::ShowComfirmTipsEvent& e) { m_Confirms.push_back(e); });
        m_Listeners.Add<Game::PowerModeEvent>([this](Game::PowerModeEvent& e) { m_PowerEvents.push_back(e.IsOpen); });
    }
    void TearDown() override
    {
        m_Listeners.RemoveAll();
        // Takes back a quit request or a version set by the test before the next one starts.
        Platform::Application::Reset();
        WindowTest::TearDown();
    }

    UISetting* OpenSettings()
    {
        UISetting* window = Open<UISetting>();
        EXPECT_NE(window, nullptr);
        Frame();
        return window;
    }
    // A button tap: its click fires on the frame after the tap.
    void Press(Platform::Component& button)
    {
        // This ASSERT leaves only Press, not the test, so the checks after a press on a hidden
        // button still run and may fail as well.
        ASSERT_TRUE(Shown(&button)) << button.GetGameObject().Name();
        Platform::GameObject* hit = Tap(button.GetGameObject());
        // The message names what was hit instead, which tells a covered button from one that
        // cannot be reached at all.
        EXPECT_EQ(hit, &button.GetGameObject()) << (hit ? hit->Name() : "nothing") << " instead of " << button.GetGameObject().Name();
        Frame();
    }
    BigInteger Gems() { return m_Data->GetPropsNum(Cfg::PropsType::Gem, 0); }
    // Read from the config table, so the tests follow the configured price.
    int NameGem() { return Cfg::Global::TbCommon::Instance()->Data().ChangeNameGem; }

    Platform::ListenerGroup m_Listeners;
    std::vector<std::string> m_Tips;
    std::vector<Game::ShowComfirmTipsEvent> m_Confirms;
    std::vector<bool> m_PowerEvents;
};

TEST_F(SettingWindowsTest, ASwitchIsOnExactlyWhenItsKnobIsRightOfNinety)
{
    // The rule needs only a position, so a bare object stands in for the knob and no window is
    // opened.
    Platform::GameObject& knob = Platform::GameObject::CreateUI("Knob");
    ItemToggleComps toggle;
    toggle.mTransSelect = knob.GetRectTransform();
    // The boundary itself is off: 90.0 gives false and 90.5 gives true.
    for (auto [x, on] : {std::pair{24.0f, false}, std::pair{89.9f, false}, std::pair{90.0f, false},
                         std::pair{90.5f, true}, std::pair{99.0f, true}})
    {
        toggle.mTransSelect->SetAnchoredPosition({x, 0});
        EXPECT_EQ(toggle.IsSelect(), on) << x;
    }
    // With false as the second argument the knob is placed at once, so its position can be read
    // without running frames.
    toggle.SetSelect(false, false);
    EXPECT_FLOAT_EQ(toggle.mTransSelect->AnchoredPosition().x, ItemToggleComps::OffX);
    toggle.SetSelect(true, false);
    EXPECT_FLOAT_EQ(toggle.mTransSelect->AnchoredPosition().x, ItemToggleComps::OnX);
    Platform::GameObject::DestroyImmediate(&knob);
}

TEST_F(SettingWindowsTest, EachSwitchShowsTheRecordAndATapFlipsTheSetting)
{
    // The member pointers tie a switch in the window to its field in the record and to the getter
    // the game reads, so one loop covers all the switches.
    struct Case
    {
        const char* name;
        ItemToggleComps SubTabSetComps::*toggle;
        int Game::SettingData::*field;
        bool (Game::DataMgrCore::*read)() const;
    };
    const Case cases[] = {
        {"music", &SubTabSetComps::mItemToggleCompsMusic, &Game::SettingData::Music, &Game::DataMgrCore::IsPlayMusic},
        {"sound", &SubTabSetComps::mItemToggleCompsSound, &Game::SettingData::Sound, &Game::DataMgrCore::IsPlaySound},
        {"shake", &SubTabSetComps::mItemToggleCompsShake, &Game::SettingData::Shake, &Game::DataMgrCore::IsShake},
        {"power", &SubTabSetComps::mItemToggleCompsPower, &Game::SettingData::Power, &Game::DataMgrCore::IsPower},
    };
    UISetting* window = OpenSettings();
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each switch is tried in both directions, from on to off and from off to on.
        for (int stored : {1, 0})
        {
            (*Record().SettingData).*c.field = stored;
            // Tab 1 refreshes the switches from the record.
            Press(*window->Comps.mBtntab0);
            // After the first pass the window is already on tab 1, so it goes by way of tab 0 to
            // make this a real change of tab.
            Press(*window->Comps.mBtntab1);
            ItemToggleComps& toggle = window->Comps.mSubTabSetCompsTabSet.*c.toggle;
            EXPECT_EQ(toggle.IsSelect(), stored == 1);
            // Drops earlier events, so that the check below sees just the one from the tap.
            m_PowerEvents.clear();
            Press(*toggle.mGameObject);
            // The setting changes with the tap, but the knob takes time to travel. The record is
            // therefore checked before the wait and the knob after it.
            EXPECT_EQ((m_Data->*c.read)(), stored == 0);
            Seconds(0.3);
            EXPECT_EQ(toggle.IsSelect(), stored == 0);
            if (c.field == &Game::SettingData::Power)
            {
                // The event carries the new state: a stored 1 is tapped off and gives a single
                // false.
                EXPECT_EQ(m_PowerEvents, std::vector<bool>{stored == 0});
            }
        }
    }
}

TEST_F(SettingWindowsTest, ATapWhileTheKnobMovesChangesTheSettingNotTheKnob)
{
    Record().SettingData->Shake = 1;
    UISetting* window = OpenSettings();
    ASSERT_NE(window, nullptr);
    Press(*window->Comps.mBtntab1);
    ItemToggleComps& shake = window->Comps.mSubTabSetCompsTabSet.mItemToggleCompsShake;
    ASSERT_TRUE(shake.IsSelect());
    // Taps directly, without the extra frame of Press, so that the knob is caught on its way.
    Tap(shake.mGameObject->GetGameObject());
    EXPECT_FALSE(m_Data->IsShake());
    ASSERT_TRUE(shake.IsMoving());
    // Still on the right half: the second tap asks for off again, the knob goes on moving.
    Tap(shake.mGameObject->GetGameObject());
    // A tap takes its target from the side the knob is on, not from the record. With the knob
    // still right of 90 it asks for off a second time, so the setting stays off instead of
    // flipping back to on.
    EXPECT_FALSE(m_Data->IsShake());
    Seconds(0.3);
    EXPECT_FALSE(shake.IsSelect());
    // The next refresh puts the knob where the record is.
    Press(*window->Comps.mBtntab0);
    Press(*window->Comps.mBtntab1);
    EXPECT_EQ(shake.IsSelect(), m_Data->IsShake());
}

TEST_F(SettingWindowsTest, CleanNickNameTrimsStripsMarkupAndCaps)
{
    struct Case
    {
        const char* typed;
        int limit;
        const char* stored;
    };
    // Spaces are trimmed after the tags are gone too: " <size=80> Big </size> " leaves spaces
    // around "Big" that only show once the tags are out. An unclosed "<" drops the rest of the
    // name. The cap counts characters, not bytes, so 14 Chinese characters are cut to 12, which is
    // 36 bytes in UTF-8. A byte that is not valid UTF-8 becomes the replacement character, and a
    // limit of 0 means no cap. The literal "A\xff" "B" is split because the B would otherwise be
    // read as part of the hex escape.
    const Case cases[] = {
        {"Hero", 12, "Hero"},
        {"  Hero \t", 12, "Hero"},
        {"<color=red>Bob</color>", 12, "Bob"},
        {" <size=80> Big </size> ", 12, "Big"},
        {"<b></b>", 12, ""},
        {"   ", 12, ""},
        {"ABCDEFGHIJKLMNOP", 12, "ABCDEFGHIJKL"},
        {"勇者勇者勇者勇者勇者勇者勇者", 12, "勇者勇者勇者勇者勇者勇者"},
        {"Ann<broken", 12, "Ann"},
        {"A\xff" "B", 12, "A\xEF\xBF\xBD" "B"},
        {"NoLimitAtAllHere", 0, "NoLimitAtAllHere"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(UISetting::CleanNickName(c.typed, c.limit), c.stored) << c.typed;
    }
}

// Each row sets up the record, renames through the panel, and then checks the name, the gems, the
// tips and whether the panel closed.
TEST_F(SettingWindowsTest, RenamesAreFreeOnceThenCostGemsAndBadInputsChangeNothing)
{
    struct Case
    {
        const char* what;
        const char* before;  // the record's nickname
        int gems;
        const char* typed;
        const char* after;  // the record's nickname afterwards
        int spent;
        bool renamedTip;
        bool gemTip;
    };
    const int cost = NameGem();
    // At a price of zero the paid rows could not be told from the free one, and the row with one
    // gem too few would start from a negative amount.
    ASSERT_GT(cost, 0);
    // The paid rows sit on both sides of the boundary: exactly `cost` gems are enough and leave 0,
    // while one fewer changes nothing. Input that is empty once cleaned is refused without using
    // up the free rename.
    const Case cases[] = {
        {"first rename is free", "", 0, "Hero", "Hero", 0, true, false},
        {"later rename costs", "Hero", cost, "Knight", "Knight", cost, true, false},
        {"too few gems", "Hero", cost - 1, "Knight", "Hero", 0, false, true},
        {"empty input", "Hero", cost, "", "Hero", 0, false, false},
        {"markup only", "", 0, "<b> </b>", "", 0, false, false},
        {"markup removed", "", 0, " <b>Red</b> ", "Red", 0, true, false},
        {"capped at the field", "", 0, "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKL", 0, true, false},
    };
    UISetting* window = OpenSettings();
    ASSERT_NE(window, nullptr);
    SubTabPlayInfoComps& card = window->Comps.mSubTabPlayInfoCompsTabPlayInfo;
    // The field and the rename share one limit, which is why the last row expects the first 12 of
    // its 20 letters.
    ASSERT_EQ(window->Comps.mInputNewName->CharacterLimit(), UISetting::NameCharacterLimit);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Record().NickName = c.before;
        Record().PropsPackage[*m_Data->FindPropsId(Cfg::PropsType::Gem, 0)] = BigInteger(c.gems);
        // The package was written directly, past the data manager, so this runs before the window
        // or the checks read the gems.
        m_Data->InitUIResNum();
        m_Tips.clear();
        Press(*card.mBtnPlayerName);
        ASSERT_TRUE(Shown(window->Comps.mTransChangeNamePanel));
        // An empty nickname is what makes a rename free. The panel shows either the free note or
        // the price, not both.
        EXPECT_EQ(Shown(window->Comps.mTransChangeNameFirstFree), std::string(c.before).empty());
        EXPECT_EQ(Shown(window->Comps.mTransChangeNameCost), !std::string(c.before).empty());
        EXPECT_EQ(window->Comps.mTmpChangeNameCost->GetText(), std::to_string(cost));
        // The text typed for the previous row must be gone when the panel opens again.
        EXPECT_EQ(window->Comps.mInputNewName->GetText(), "");
        // The field's own limit applies while typing; a pasted text is cut by the rename.
        window->Comps.mInputNewName->SetText(c.typed);
        Press(*window->Comps.mBtnChangeName);
        EXPECT_EQ(Record().NickName, c.after);
        EXPECT_EQ(Gems(), BigInteger(c.gems - c.spent));
        const bool renamed = std::find(m_Tips.begin(), m_Tips.end(), Text(UISetting::RenamedTextId)) != m_Tips.end();
        EXPECT_EQ(renamed, c.renamedTip);
        // A successful rename closes the panel, while a refused one leaves it open for another
        // try.
        EXPECT_EQ(Shown(window->Comps.mTransChangeNamePanel), !c.renamedTip);
        // The gem tip is recognised as a tip other than the renamed one, so the rows with empty
        // input also prove that they raise no tip at all.
        EXPECT_EQ(!m_Tips.empty() && !renamed, c.gemTip);
        if (c.renamedTip)
        {
            EXPECT_EQ(card.mTmpPlayerName->GetText(), c.after);
        }
        // A refused row leaves the panel up, and the next row starts by pressing a button on the
        // card behind it, so the panel is closed here.
        if (Shown(window->Comps.mTransChangeNamePanel))
        {
            Press(*window->Comps.mBtnChangeNameClose);
            EXPECT_FALSE(Shown(window->Comps.mTransChangeNamePanel));
        }
    }
}

TEST_F(SettingWindowsTest, TheIdGoesToTheClipboardAndTheCardShowsTheGuestName)
{
    // Without a nickname the card falls back to the guest prefix followed by the user id.
    Record().NickName = "";
    UISetting* window = OpenSettings();
    ASSERT_NE(window, nullptr);
    SubTabPlayInfoComps& card = window->Comps.mSubTabPlayInfoCompsTabPlayInfo;
    EXPECT_EQ(card.mTmpPlayerName->GetText(), "游客" + std::to_string(Uid));
    EXPECT_EQ(card.mTmpPlayerId->GetText(), "ID:" + std::to_string(Uid));
    Press(*card.mBtnPlayerId);
    // Only the bare number is copied, without the "ID:" that the card puts in front.
    EXPECT_EQ(Platform::Clipboard::Text(), std::to_string(Uid));
    EXPECT_EQ(m_Tips, std::vector<std::string>{Text(UISetting::CopiedTextId)});
}

TEST_F(SettingWindowsTest, TheTabLeftOpenIsShownAtTheNextOpeningAndTheLanguageButtonNever)
{
    // The line break at the end of the version must not reach the label.
    Platform::Application::SetVersion("1.2.3\n");
    UISetting* window = OpenSettings();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Comps.mTmpVersion->GetText(), "1.2.3");
    // The first opening lands on tab 0, and the menu title repeats that tab's label.
    EXPECT_EQ(window->Comps.mTmpMenuName->GetText(), window->Comps.mTmptab0->GetText());
    EXPECT_FALSE(Shown(window->Comps.mSubTabSetCompsTabSet.mBtnLanguage));
    EXPECT_FALSE(Shown(window->Comps.mTransChangeNamePanel));
    EXPECT_FALSE(Shown(window->Comps.mTransCodeRewardsPanel));
    Press(*window->Comps.mBtntab1);
    EXPECT_EQ(window->TabIndex(), 1);
    EXPECT_TRUE(Shown(window->Comps.mSubTabSetCompsTabSet.mGameObject));
    EXPECT_FALSE(Shown(window->Comps.mSubTabPlayInfoCompsTabPlayInfo.mGameObject));
    Press(*window->Comps.mBtnClose);
    // Closing takes some frames, and the window has to be gone before the next opening can prove
    // anything.
    Frames(30);
    ASSERT_FALSE(Stack().HasWindow("Ostrand.UI.UISetting"));
    // Changed while no window exists, so the switch can only be off below if the new window reads
    // the record when it opens.
    Record().SettingData->Music = 0;
    window = OpenSettings();
    ASSERT_NE(window, nullptr);
    // This is a new opening, so the tab must have been remembered outside the closed one. Tab 1
    // also has to be filled without a tap on it.
    EXPECT_EQ(window->TabIndex(), 1);
    EXPECT_TRUE(Shown(window->Comps.mSubTabSetCompsTabSet.mGameObject));
    EXPECT_FALSE(window->Comps.mSubTabSetCompsTabSet.mItemToggleCompsMusic.IsSelect());
    // Checked again with tab 1 showing. In the first opening the button was also hidden by its
    // tab, so this check is the one that tells.
    EXPECT_FALSE(Shown(window->Comps.mSubTabSetCompsTabSet.mBtnLanguage));
    // The exchange-code panel opens empty and its close button only hides it.
    Press(*window->Comps.mSubTabSetCompsTabSet.mBtnCodeRewards);
    EXPECT_TRUE(Shown(window->Comps.mTransCodeRewardsPanel));
    EXPECT_EQ(window->Comps.mInputCode->GetText(), "");
    Press(*window->Comps.mBtnCodeRewardsClose);
    EXPECT_FALSE(Shown(window->Comps.mTransCodeRewardsPanel));
}

TEST_F(SettingWindowsTest, LogoutAsksFirstAndQuitsOnlyWhenTheSdkAgrees)
{
    UISetting* window = OpenSettings();
    ASSERT_NE(window, nullptr);
    Press(*window->Comps.mBtntab1);
    Press(*window->Comps.mSubTabSetCompsTabSet.mBtnLogout);
    // The tap on logout raises only the question. It is left unanswered here, and no quit is
    // requested while it stands.
    ASSERT_EQ(m_Confirms.size(), 1u);
    EXPECT_EQ(m_Confirms[0].Title, Text(UISetting::LogoutTitleId));
    EXPECT_EQ(m_Confirms[0].Tips, Text(UISetting::LogoutTipsId));
    EXPECT_FALSE(m_Confirms[0].MaskIsConfirm);
    EXPECT_TRUE(m_Confirms[0].ShowClose);
    EXPECT_FALSE(Platform::Application::IsQuitRequested());
}

TEST_F(SettingWindowsTest, TheLanguageListGreysTheCurrentOneAndOkStoresTheChoiceAndQuits)
{
    UISettingLanguage* list = Open<UISettingLanguage>();
    ASSERT_NE(list, nullptr);
    Frame();
    const auto& entries = list->Comps.mItemLanguageCompsItemList;
    // The language is English at this point, so entry 0 is the grey one; entry 2 is Korean.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].mTmpTitle->GetText(), "English");
    EXPECT_EQ(entries[1].mTmpTitle->GetText(), "简体中文");
    EXPECT_TRUE(Shown(entries[0].mTransGray));
    EXPECT_FALSE(Shown(entries[2].mTransGray));
    // The current language: nothing opens.
    Tap(entries[0].mGameObject->GetGameObject());
    Frames(5);
    EXPECT_FALSE(Stack().HasWindow("Ostrand.UI.UISettingLanguageTip"));
    Tap(entries[2].mGameObject->GetGameObject());
    Frames(5);
    auto* tip = Stack().GetWindow<UISettingLanguageTip>();
    ASSERT_NE(tip, nullptr);
    // The tip is written twice, in the current language and then in the chosen one, so that a
    // reader of either can follow it.
    EXPECT_EQ(tip->Comps.mTmptip->GetText(),
              Text(UISettingLanguageTip::TipTextId) + "\n" +
                  Game::L10nHelper::GetLanguage(Game::SystemLanguage::Korean, UISettingLanguageTip::TipTextId));
    // Choosing an entry stores nothing yet; the language changes only with the OK button.
    EXPECT_EQ(Game::L10nHelper::Language(), Game::SystemLanguage::English);
    Press(*tip->Comps.mBtnOk);
    EXPECT_EQ(Game::L10nHelper::Language(), Game::SystemLanguage::Korean);
    EXPECT_TRUE(Platform::Application::IsQuitRequested());
    // The language is static and TearDown does not restore it, so later tests would otherwise read
    // Korean texts.
    Game::L10nHelper::SetLanguage(Game::SystemLanguage::English);
}

}  // namespace
}  // namespace Ostrand::UI
