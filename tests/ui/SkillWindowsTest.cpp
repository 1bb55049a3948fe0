// The skills page and the skill detail over a fixture record: the slot layouts, equipping into free
// slots and ready-up, the ad slot, upgrade all, the description of each skill type, browsing and the
// read-only tip, driven by taps and ticks.

#include <string>
#include <vector>

#include "WindowFixture.h"
#include "config/battle/CfgSkill.h"
#include "core/events/GrowthEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "platform/EventBus.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "progression/DataMgrSkill.h"
#include "ui/growth/UISkillInfo.h"
#include "ui/growth/UISkills.h"
#include "ui/hero/UIPropUpGradle.h"
#include "ui/shell/UICommAdTip.h"
#include "ui/shell/UICommGet.h"

namespace Ostrand::UI::Testing
{

using Cfg::PropsType;
using Cfg::SkillType;
using Cfg::Battle::CfgSkill;
using Platform::BigInteger;

namespace
{

// Key of the ad slot in AdData->SeeTotals. A count of 1 there opens the slot: one test writes it
// directly, another reads it back after the prompt has granted it.
constexpr int SkillSiteAdId = 26;

std::string Text(int id) { return Game::L10nHelper::GetLanguage(id); }
// Looks at the whole parent chain, so a button under a hidden parent counts as not shown. A null
// node also reads as not shown, which means an EXPECT_FALSE can't tell a missing node from a
// hidden one.
bool Shown(const Platform::Component* node) { return node != nullptr && node->GetGameObject().ActiveInHierarchy(); }
bool Active(const Platform::GameObject* node) { return node != nullptr && node->ActiveInHierarchy(); }
// The id must be in the table, as the row is dereferenced without a check. The reference points at
// the table's own row, so tests can compare its address with what a window returns.
const CfgSkill& Skill(int id) { return *Cfg::Battle::TbSkill::Instance()->GetOrDefault(id); }
// Keeps the table order, which the tests rely on twice: position k is grid cell k, and front and
// back are the two ends where browsing wraps.
std::vector<const CfgSkill*> Valid()
{
    std::vector<const CfgSkill*> list;
    for (const CfgSkill* row : Cfg::Battle::TbSkill::Instance()->DataList())
        if (row->Valid)
            list.push_back(row);
    return list;
}

}  // namespace

// Fixture that records what the windows send out while a test taps through them: errors, sounds,
// tips and tab requests land in the vectors below, and the tests compare those with the record and
// the visible nodes.
class SkillWindowsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_Hook = Platform::Log::AddHook(
            [this](std::string_view text, std::string_view, Platform::LogType type)
            {
                // A missing language text is matched by its message, so it counts as an error
                // whatever log type it comes with.
                if (type == Platform::LogType::Error || type == Platform::LogType::Exception ||
                    text.find("GetLanguage Cfg Failed!") != std::string_view::npos)
                    m_Errors.emplace_back(text);
            });
        m_Listeners.Add<Game::SounndPlayEvent>([this](Game::SounndPlayEvent& m) { m_Sounds.push_back(m.SoundType); });
        m_Listeners.Add<Game::ShowCommonTipsEvent>([this](Game::ShowCommonTipsEvent& m) { m_Tips.push_back(m.Tips); });
        m_Listeners.Add<Game::OpenMainTabUIEvent>(
            [this](Game::OpenMainTabUIEvent& m) { m_Tabs.emplace_back(m.Index, m.SubIndex); });
    }
    void TearDown() override
    {
        // The hook and the listeners capture this fixture, so both are removed before the base
        // tears the windows down; nothing logged or sent later reaches the vectors.
        m_Listeners.RemoveAll();
        Platform::Log::RemoveHook(m_Hook);
        WindowTest::TearDown();
    }

    Game::DataMgrSkill& Skills() { return *dynamic_cast<Game::DataMgrSkill*>(m_Data); }
    Game::SkillData& SkillRecord() { return *Record().SkillData; }
    // Adds shards through the data manager and not by writing the record, so a skill becomes owned
    // as a side effect. The shards stay available in full: Give(1, 2) later reads "2/2". A failed
    // ASSERT leaves this helper but does not end the calling test.
    void Give(int id, int shards)
    {
        ASSERT_TRUE(m_Data->HandlePropsDelta(PropsType::Skill, BigInteger(shards), id, false, Game::PropsDeltaType::None));
    }
    // Runs one frame after the tap so that the window can react before the next check. Where a tap
    // opens another window, the tests wait with FramesUntil on top.
    void Click(const Platform::Component* button)
    {
        Tap(button->GetGameObject());
        Frame();
    }
    // The grid cell of a valid skill.
    static PropComps& Cell(UISkills& w, int id)
    {
        // Pairs the k-th valid skill with the k-th cell. If the page ever sorted its grid
        // differently, this lookup would return the wrong cell.
        const auto valid = Valid();
        for (size_t k = 0; k < valid.size(); ++k)
            if (valid[k]->Id == id)
                return w.Comps.mPropCompsskillList[k];
        // A reference can't be null, so an id without a cell throws and fails the test at once.
        throw std::out_of_range("no cell");
    }
    // Each slot: Filled, Empty, Ad-locked or stage-Locked.
    static std::string Looks(UISkills& w)
    {
        // Builds one letter per slot, so a position in the string is also a slot index. The lock
        // is tested first, because an ad-locked slot shows the lock button too. A filled slot
        // shows either its down button or, during ready-up, its select button; '?' marks a look
        // that fits none of these.
        std::string looks;
        for (const UsingSkillComps& slot : w.Comps.mUsingSkillCompsSkillList)
            looks += Shown(slot.mOBtnLock) ? (Shown(slot.mTransAdLock) ? 'A' : 'L')
                     : Shown(slot.mOBtnDown) || Shown(slot.mOBtnSelect) ? 'F'
                     : Shown(slot.mTransAdd)                            ? 'E'
                                                                        : '?';
        return looks;
    }
    // Returns a copy, so a comparison sees the slots as they are at the time of the call.
    std::vector<int> Slots() { return SkillRecord().UsingSkillIds; }

    int m_Hook = 0;
    Platform::ListenerGroup m_Listeners;
    std::vector<std::string> m_Errors, m_Tips;
    std::vector<Cfg::SoundType> m_Sounds;
    std::vector<std::pair<int, int>> m_Tabs;
};

TEST_F(SkillWindowsTest, TheDefaultDataFillsTheGridAndEveryDetailReads)
{
    // Leader and gear skills are not listed: exactly the 21 active skills fill the 21 cells.
    const auto valid = Valid();
    ASSERT_EQ(valid.size(), 21u);
    for (const CfgSkill* row : valid)
        EXPECT_TRUE(row->Id >= 1 && row->Id <= 21) << row->Id;
    // No skill has been given yet, so the owned effect is "0%" and there is no best cell to point
    // at.
    auto* w = Open<UISkills>({true});
    ASSERT_NE(w, nullptr);
    for (const PropComps& cell : w->Comps.mPropCompsskillList)
        EXPECT_TRUE(cell.mGameObject->ActiveSelf());
    EXPECT_FALSE(Shown(w->Comps.mOBtnCancelUp));
    EXPECT_EQ(w->Comps.mTmpOwnedEffect->GetText(), Platform::Format::Composite(Text(420008), {"0%"}));
    EXPECT_EQ(w->GetBestSkillPropComps(), nullptr);
    for (const CfgSkill* row : valid)
    {
        auto* info = Open<UISkillInfo>({row, true});
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->Comps.mTmpName->GetText(), Text(row->Name));
        EXPECT_FALSE(info->Comps.mTmpDesc->GetText().empty()) << row->Id;
        EXPECT_TRUE(Shown(info->Comps.mImgLock));
        // Closing after each skill makes the next Open start from a fresh window, so a text left
        // from the previous row can't satisfy the checks.
        Stack().CloseWindow<UISkillInfo>();
        Frame();
    }
    // The streamed message is evaluated on failure alone, so front() is not called on an empty
    // list.
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

TEST_F(SkillWindowsTest, SlotsFollowTheOpenNormalAndAdSlots)
{
    Give(1, 1);
    Give(2, 1);
    // The ad slot sits right behind the stage-opened ones: with 2 open it is index 2, "FEALLL",
    // and with 5 open it is the last, "EFEFEA". Once the ad is watched, the sixth slot turns from
    // A to E.
    struct Case
    {
        int open;
        bool adWatched;
        std::vector<int> ids;
        std::string looks;
        bool adBadge;  // the ad slot's tips and badge: its normal slot is open
    } cases[] = {
        {0, false, {0, 0, 0, 0, 0, 0}, "ALLLLL", false},
        {2, false, {1, 0, 0, 0, 0, 0}, "FEALLL", false},
        {5, false, {0, 1, 0, 2, 0, 0}, "EFEFEA", true},
        {5, true, {0, 1, 0, 2, 0, 0}, "EFEFEE", false},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.looks);
        // The record is written before the window opens, as no update event is sent here and the
        // page has to draw from it on opening.
        SkillRecord().UnlockedSkillSiteCount = k.open;
        SkillRecord().UsingSkillIds = k.ids;
        // Nothing resets the count between rows, so a row with adWatched has to stay last; a later
        // one would find the ad slot already open.
        if (k.adWatched)
        {
            if (!Record().AdData)
                Record().AdData.emplace();
            if (!Record().AdData->SeeTotals)
                Record().AdData->SeeTotals.emplace();
            (*Record().AdData->SeeTotals)[SkillSiteAdId] = 1;
        }
        auto* w = Open<UISkills>({false});
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Looks(*w), k.looks);
        // The index of the letter A picks the slot to inspect. The watched row has no A and skips
        // the badge checks.
        const size_t adSlot = k.looks.find('A');
        if (adSlot != std::string::npos)
        {
            const UsingSkillComps& slot = w->Comps.mUsingSkillCompsSkillList[adSlot];
            EXPECT_EQ(Active(slot.mLockTipsCompsAdTips.mGameObject), k.adBadge);
            EXPECT_EQ(Active(slot.mRedPointCompsRedPoint.mGameObject), k.adBadge);
        }
        Stack().CloseWindow<UISkills>();
        Frame();
    }
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

TEST_F(SkillWindowsTest, LockedSlotsTipOrAskForTheAdThatOpensThem)
{
    SkillRecord().UnlockedSkillSiteCount = 2;
    auto* w = Open<UISkills>({false});
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(Looks(*w), "EEALLL");
    // The ad slot waits for normal slot 5: its tip, no prompt; a stage-locked slot tips its stage.
    Click(w->Comps.mUsingSkillCompsSkillList[2].mOBtnLock);
    Click(w->Comps.mUsingSkillCompsSkillList[3].mOBtnLock);
    EXPECT_EQ(m_Tips.size(), 2u);
    EXPECT_FALSE(Stack().HasWindow<UICommAdTip>());

    // From here the ad slot's condition is met: five normal slots are open, so the sixth can be
    // opened by the ad.
    SkillRecord().UnlockedSkillSiteCount = 5;
    Record().ShopData.emplace();
    Record().ShopData->ShopTimes.emplace();
    (*Record().ShopData->ShopTimes)[1030] = 1;  // no ads: the prompt grants at once
    // The record was changed behind the page's back, so the event is what makes the open window
    // redraw its slots.
    Game::SkillSiteCountUpdateEvent::SendEventMessage();
    Frame();
    ASSERT_EQ(Looks(*w), "EEEEEA");
    UsingSkillComps& adSlot = w->Comps.mUsingSkillCompsSkillList[5];
    Click(adSlot.mOBtnLock);
    ASSERT_TRUE(FramesUntil([&] { return Stack().HasWindow<UICommAdTip>(); }));
    UICommAdTip* prompt = Stack().GetWindow<UICommAdTip>();
    // The requester is held as an IAdAction, and a base can lie at a different address than the
    // whole object. The cast makes both sides the same pointer type.
    EXPECT_EQ(prompt->Requester(), static_cast<const IAdAction*>(&adSlot));
    Tap(prompt->Comps.mBtnGet->GetGameObject());
    ASSERT_TRUE(FramesUntil([&] { return !Stack().HasWindow<UICommAdTip>(); }));
    // Checks the stored count as well as the look below, so a redraw without a saved grant would
    // fail.
    EXPECT_EQ(Record().AdData->SeeTotals->at(SkillSiteAdId), 1);
    EXPECT_EQ(Looks(*w), "EEEEEE");
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

TEST_F(SkillWindowsTest, EquipFillsTheLowestOpenSlotThenReadyUpPicksOne)
{
    for (int id : {1, 2, 3, 4})
        Give(id, 1);
    SkillRecord().UnlockedSkillSiteCount = 2;
    auto* w = Open<UISkills>({false});
    ASSERT_NE(w, nullptr);
    // Skill 2 is tapped before skill 1, so {2, 1} shows that slots fill in tap order from the
    // lowest index and are not sorted by id.
    Click(Cell(*w, 2).mOBtnUp);
    Click(Cell(*w, 1).mOBtnUp);
    EXPECT_EQ(Slots(), (std::vector<int>{2, 1, 0, 0, 0, 0}));
    EXPECT_TRUE(Shown(Cell(*w, 1).mOBtnDown));
    EXPECT_FALSE(Shown(Cell(*w, 1).mOBtnUp));
    EXPECT_FALSE(Shown(Cell(*w, 5).mOBtnUp));  // not owned: neither

    // Both open slots filled: the third skill waits for a pick; cancel leaves the slots.
    Click(Cell(*w, 3).mOBtnUp);
    EXPECT_EQ(w->ReadyUpSkill(), &Skill(3));
    EXPECT_TRUE(Shown(w->Comps.mOBtnCancelUp));
    // While a skill waits, a filled slot swaps its down button for the select button, so a tap
    // there means replace and not remove.
    EXPECT_TRUE(Shown(w->Comps.mUsingSkillCompsSkillList[1].mOBtnSelect));
    EXPECT_FALSE(Shown(w->Comps.mUsingSkillCompsSkillList[1].mOBtnDown));
    Click(w->Comps.mOBtnCancelUp);
    EXPECT_EQ(w->ReadyUpSkill(), nullptr);
    EXPECT_FALSE(Shown(w->Comps.mUsingSkillCompsSkillList[1].mOBtnSelect));
    EXPECT_EQ(Slots(), (std::vector<int>{2, 1, 0, 0, 0, 0}));

    Click(Cell(*w, 3).mOBtnUp);
    // Picking slot 1 overwrites skill 1 with skill 3, turning {2, 1} into {2, 3}, and ends
    // ready-up.
    Click(w->Comps.mUsingSkillCompsSkillList[1].mOBtnSelect);
    EXPECT_EQ(Slots(), (std::vector<int>{2, 3, 0, 0, 0, 0}));
    EXPECT_EQ(w->ReadyUpSkill(), nullptr);
    EXPECT_FALSE(Shown(w->Comps.mOBtnCancelUp));

    // The slot's down button and the grid's empty the first slot holding the skill.
    Click(w->Comps.mUsingSkillCompsSkillList[0].mOBtnDown);
    EXPECT_EQ(Slots(), (std::vector<int>{0, 3, 0, 0, 0, 0}));
    Click(Cell(*w, 3).mOBtnDown);
    EXPECT_EQ(Slots(), (std::vector<int>{0, 0, 0, 0, 0, 0}));

    // From the detail: its equip button equips into the free slot and closes the detail.
    Click(Cell(*w, 4).mBtnEquip);
    ASSERT_TRUE(FramesUntil([&] { return Stack().HasWindow<UISkillInfo>(); }));
    auto* info = Stack().GetWindow<UISkillInfo>();
    EXPECT_EQ(info->Shown(), &Skill(4));
    // The second argument of the detail is its read-only flag. The fallback is true, so a missing
    // argument would fail here too.
    EXPECT_EQ(info->UserDatas().Get<bool>(1, true), false);
    Click(info->Comps.mBtnSwitchSet);
    EXPECT_FALSE(Stack().HasWindow<UISkillInfo>());
    EXPECT_EQ(Slots(), (std::vector<int>{4, 0, 0, 0, 0, 0}));

    // Ready-up left by closing the window keeps the slots.
    Click(Cell(*w, 1).mOBtnUp);
    Click(Cell(*w, 2).mOBtnUp);
    ASSERT_NE(w->ReadyUpSkill(), nullptr);
    Stack().CloseWindow<UISkills>();
    Frame();
    EXPECT_EQ(w->ReadyUpSkill(), nullptr);
    EXPECT_EQ(Slots(), (std::vector<int>{4, 1, 0, 0, 0, 0}));
    // An id the tables lack draws an empty slot with an error.
    SkillRecord().UsingSkillIds[0] = 999;
    w = Open<UISkills>({false});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Looks(*w), "EFALLL");
    ASSERT_FALSE(m_Errors.empty());
    EXPECT_NE(m_Errors.front().find("999"), std::string::npos);
}

TEST_F(SkillWindowsTest, UpgradeAllListsTheSkillsThatRoseAndTheBestCellIsTheHighestId)
{
    Give(1, 7);   // levels 2 to 4 for 6 shards
    Give(7, 1);   // too few
    Give(12, 3);  // level 2 for 2
    auto* w = Open<UISkills>({false});
    ASSERT_NE(w, nullptr);
    // Skills 1 and 12 can both rise, and the higher id wins. Skill 7 holds 1 shard against a cost
    // of 2 and is no candidate.
    EXPECT_EQ(w->GetBestSkillPropComps(), &Cell(*w, 12));
    // Drops what was recorded up to now, so the exact comparison below covers the upgrade tap
    // alone.
    m_Sounds.clear();
    Click(w->Comps.mBtnUpgradeAll);
    EXPECT_EQ(m_Sounds, std::vector<Cfg::SoundType>{Cfg::SoundType::CommonEnhanceAll});
    ASSERT_TRUE(FramesUntil([&] { return Stack().HasWindow<UIPropUpGradle>(); }));
    auto* result = Stack().GetWindow<UIPropUpGradle>();
    EXPECT_EQ(result->UserDatas().Get<PropsType>(0), PropsType::Skill);
    const auto* map = result->UserDatas().GetIf<UIPropUpGradle::LevelMap>(1);
    ASSERT_NE(map, nullptr);
    // Maps a skill id to its level before and after. Skill 1 spends 6 of 7 shards at 2 a level and
    // goes from 1 to 4, skill 12 spends 2 of 3, and skill 7 must be absent because it didn't rise.
    EXPECT_EQ(*map, (UIPropUpGradle::LevelMap{{1, {1, 4}}, {12, {1, 2}}}));
    EXPECT_EQ(Skills().GetSkillLevel(1), 4);
    EXPECT_EQ(Cell(*w, 1).mTmplv->GetText(), Text(10001) + ".4");
    Stack().CloseWindow<UIPropUpGradle>();
    Frame();

    // Nothing left to buy, also at the last priced level with shards held: no sound, no popup.
    SkillRecord().SkillsLevel[12] = 100;
    Give(12, 50);
    m_Sounds.clear();
    Click(w->Comps.mBtnUpgradeAll);
    // A popup that must not appear can't be awaited, so some frames pass before its absence is
    // checked.
    Frames(3);
    EXPECT_TRUE(m_Sounds.empty());
    EXPECT_FALSE(Stack().HasWindow<UIPropUpGradle>());
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

TEST_F(SkillWindowsTest, TheDescriptionTakesTheValuesItsTypeNames)
{
    // Each row names a type, a text and the arguments that type should fill in. Battlesphere and
    // SummonEvilSpirit share a text and the same three values in a different order, so mixing up
    // duration and speed would show.
    struct Case
    {
        SkillType type;
        int text;
        std::vector<Platform::FormatArg> args;  // the expected arguments, empty for the text unchanged
    } cases[] = {
        {SkillType::Battlesphere, 560001, {"30%", 8.0f, 1.5f}},
        {SkillType::SummonEvilSpirit, 560001, {"30%", 1.5f, 8.0f}},
        {SkillType::Reaper, 150104, {"30%"}},
        {SkillType::Rage, 155201, {"0.3", 8.0f}},
        {SkillType::MagicCoin, 155201, {12, "30%"}},
        {SkillType::IrradiatingComet, 150104, {}},
        {SkillType::HellSoldier, 150104, {}},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(Cfg::EnumToString(k.type));
        // Works on a copy, so the shared table row keeps its values for the other rows and tests.
        CfgSkill row = Skill(1);
        row.Type = k.type;
        row.Des = k.text;
        row.Duration = 8;
        row.EffectSpeed = 1.5f;
        // A base of 3000 reads as "30%" for most of the types and as "0.3" for Rage: the same
        // value, 3000 / 10000, in two formats.
        row.EffectValue.Base = 3000;
        auto* info = Open<UISkillInfo>({static_cast<const CfgSkill*>(&row), true});
        ASSERT_NE(info, nullptr);
        const std::string expected =
            k.args.empty() ? Text(k.text)
                           : Platform::Format::Composite(Text(k.text), std::span<const Platform::FormatArg>(k.args));
        EXPECT_EQ(info->Comps.mTmpDesc->GetText(), expected);
        // The window was given the address of the local row, so it is closed before the row goes
        // out of scope at the end of the loop.
        Stack().CloseWindow<UISkillInfo>();
        Frame();
    }
    // Checked before the gear case, which adds an error on purpose; the count of exactly 1 further
    // down depends on the list being empty here.
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
    // A gear type has no description: the text as it stands, and an error.
    CfgSkill row = Skill(1);
    row.Type = SkillType::Weapon;
    row.Des = 150104;
    ASSERT_NE(Open<UISkillInfo>({static_cast<const CfgSkill*>(&row), true}), nullptr);
    EXPECT_EQ(Stack().GetWindow<UISkillInfo>()->Comps.mTmpDesc->GetText(), Text(150104));
    EXPECT_EQ(m_Errors.size(), 1u);
    Stack().CloseWindow<UISkillInfo>();
    Frame();
}

TEST_F(SkillWindowsTest, TheDetailBrowsesWrapsEnhancesAndStaysReadOnlyAsATip)
{
    const auto valid = Valid();
    // Opened read-only: the browse, equip, enhance and unlock buttons must all be hidden.
    auto* info = Open<UISkillInfo>({valid.front(), true});
    ASSERT_NE(info, nullptr);
    const auto& c = info->Comps;
    for (const Platform::Component* button : std::initializer_list<const Platform::Component*>{
             c.mBtnLeft, c.mBtnRight, c.mBtnSwitchSet, c.mBtnEnhance, c.mBtnAd, c.mBtnPay, c.mBtnPackage})
        EXPECT_FALSE(Shown(button));
    Stack().CloseWindow<UISkillInfo>();
    Frame();

    Give(1, 2);
    info = Open<UISkillInfo>({valid.front(), false});
    ASSERT_NE(info, nullptr);
    // A new reference is taken because the first window was closed; c belongs to that one and is
    // not used from here on.
    const auto& d = info->Comps;
    // Not owned skills show grey equip; owned ones enhance while the shards cover the cost.
    EXPECT_EQ(d.mTmpNum->GetText(), "2/2");
    EXPECT_FLOAT_EQ(d.mRectUpdBar->SizeDelta().x, 330);
    EXPECT_FALSE(Shown(d.mTransGrayEnhance));
    EXPECT_EQ(d.mL10nSwitchSet->GetGameObject().GetComponent<Platform::Text>()->GetText(), Text(421001));
    // Level 2 costs 2 shards and 2 are held, so the tap spends them all. Level 3 costs 2 again,
    // which gives "0/2" and brings up the grey mask.
    Click(d.mBtnEnhance);
    EXPECT_EQ(Skills().GetSkillLevel(1), 2);
    EXPECT_EQ(d.mTmpLevel->GetText(), Text(10001) + ".2");
    EXPECT_EQ(d.mTmpNum->GetText(), "0/2");
    EXPECT_TRUE(Shown(d.mTransGrayEnhance));

    // Left from the first skill wraps to the last and right wraps back, so the list is a ring in
    // both directions.
    Click(d.mBtnLeft);
    EXPECT_EQ(info->Shown(), valid.back());
    Click(d.mBtnRight);
    EXPECT_EQ(info->Shown(), valid.front());
    Click(d.mBtnRight);
    EXPECT_EQ(info->Shown(), valid[1]);
    EXPECT_TRUE(Shown(d.mTransGraySwtichSet));  // not owned

    // At the last priced level the cost reads -1: an empty bar, no mask, no level from a tap.
    Click(d.mBtnLeft);
    // The level is written directly while skill 1 is on show. Paging right and back left makes the
    // detail read the record again.
    SkillRecord().SkillsLevel[1] = 100;
    Give(1, 40);
    Click(d.mBtnRight);
    Click(d.mBtnLeft);
    EXPECT_EQ(d.mTmpNum->GetText(), "40/-1");
    // The bar must be empty although 40 shards are held: a cost of -1 means there is no price to
    // fill towards, and it must not count as covered when the button is tapped.
    EXPECT_FLOAT_EQ(d.mRectUpdBar->SizeDelta().x, 0);
    EXPECT_FALSE(Shown(d.mTransGrayEnhance));
    Click(d.mBtnEnhance);
    EXPECT_EQ(Skills().GetSkillLevel(1), 100);
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

}  // namespace Ostrand::UI::Testing
