// The player card in the player-info popup: name, id, title, power, region and server lines, the
// growth stats and the five blocks of equipped things, for profiles of other players.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../WindowFixture.h"
#include "Protocols.pb.h"
#include "config/EnumTraits.h"
#include "config/battle/CfgStats.h"
#include "config/global/CfgPlayerTitle.h"
#include "config/trait/CfgTraitEntry.h"
#include "core/l10n/L10nHelper.h"
#include "platform/Format.h"
#include "ui/events/UIUserInfo.h"

namespace Ostrand::UI
{
namespace
{

using namespace Testing;

// Reads the object's own switch and ignores its parents, so a slot's state can be checked whatever
// its block shows. Null counts as inactive.
bool Active(const Platform::Component* c) { return c != nullptr && c->GetGameObject().ActiveSelf(); }
// An image without a sprite gives an empty path, which the trait check uses as its sign to keep
// waiting.
std::string SpritePath(const Platform::Image& image) { return image.GetSprite() ? image.GetSprite()->Path : ""; }

// Builds a profile with filled and empty slots side by side. It is returned by value, so each test
// can alter its own copy.
ProtoBuf::S2CGetUserInfo Profile()
{
    ProtoBuf::S2CGetUserInfo info;
    // The mutable accessor creates the sub-message inside info, so the setters below write
    // straight into the result.
    ProtoBuf::PlayerBaseData& base = *info.mutable_basedata();
    base.set_uid(777);
    base.set_nickname("Rival");
    base.set_leaderid(1);
    base.set_power("12.5K");
    base.set_region("Seoul");
    base.set_playertitle(5501);
    // Only growth stats get a value, and the value carries the stat's own number: type 4 is sent
    // as "v4". A row that showed another stat's value would be caught by its text.
    for (const Cfg::Battle::CfgStats* row : Cfg::Battle::TbStats::Instance()->DataList())
    {
        if (row->Growth)
        {
            (*info.mutable_stats())[static_cast<int>(row->StatsType)] = "v" + std::to_string(int(row->StatsType));
        }
    }
    // The order of the ids is the order of the slots: pets 1 and 2 fill cells 0 and 1, and the 0
    // leaves cell 2 empty.
    for (int id : {1, 2, 0})
    {
        info.add_petids(id);
    }
    info.add_skillids(3);
    info.add_relicids(1);
    // The gear block gets one filled and one empty slot: a weapon, and 0 for no armor.
    info.set_weaponid(2);
    info.set_armorid(0);
    // The key is the trait entry's id and the value an index into that entry's Quality list, here
    // the third step.
    ProtoBuf::PairIntInt& trait = *info.add_traitentry();
    trait.set_key(1);
    trait.set_value(2);
    (*info.mutable_traiteffecs())[0] = 1;
    return info;
}

class UserInfoCardTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Fresh login data with server 3 gives the viewer's server line a known value, as the
        // profile itself brings none.
        m_Data->LoginData = std::make_shared<ProtoBuf::LoginData>();
        m_Data->LoginData->set_serverid(3);
    }
    // The window gets a shared copy, so it does not depend on the caller's local profile. The
    // check is an EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
    // Callers therefore assert on the pointer again.
    UIUserInfo* OpenCard(const ProtoBuf::S2CGetUserInfo& info)
    {
        UIUserInfo* window = Open<UIUserInfo>({std::make_shared<ProtoBuf::S2CGetUserInfo>(info)});
        EXPECT_NE(window, nullptr);
        Frame();
        return window;
    }
};

TEST_F(UserInfoCardTest, TheCardShowsTheProfileAndTheViewersServer)
{
    struct Case
    {
        const char* what;
        std::string nickName;
        std::string region;
        int title;
        std::string shownName;
        bool regionShown;
        bool titleShown;
    };
    // The guest case expects a name made of a fixed prefix and the uid 777. The markup case
    // expects the tags unchanged in the text.
    const Case cases[] = {
        {"named, with region and title", "Rival", "Seoul", 5501, "Rival", true, true},
        {"guest without region or title", "", "", 0, "游客777", false, false},
        {"markup in the name shows as text", "<size=90>Big</size>", "Busan", 0, "<size=90>Big</size>", true, false},
    };
    // Each case starts from a new Profile() and changes three fields, so the id and power lines
    // stay the same throughout.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ProtoBuf::S2CGetUserInfo info = Profile();
        info.mutable_basedata()->set_nickname(c.nickName);
        info.mutable_basedata()->set_region(c.region);
        info.mutable_basedata()->set_playertitle(c.title);
        UIUserInfo* window = OpenCard(info);
        ASSERT_NE(window, nullptr);
        SubTabPlayInfoComps& card = window->Comps.mSubTabPlayInfoCompsTabPlayInfo;
        EXPECT_EQ(card.mTmpPlayerName->GetText(), c.shownName);
        // With rich text off, a name with a size tag is drawn as typed and cannot change the look
        // of the card.
        EXPECT_FALSE(card.mTmpPlayerName->RichText());
        EXPECT_EQ(card.mTmpPlayerId->GetText(), "ID:777");
        EXPECT_EQ(card.mTmpPower->GetText(), "12.5K");
        // The line is switched off through the component itself. Its text is compared only while
        // it is on, so what a hidden line holds is left open.
        EXPECT_EQ(card.mTmpRegion->Enabled(), c.regionShown);
        if (c.regionShown)
        {
            EXPECT_EQ(card.mTmpRegion->GetText(),
                      Platform::Format::Composite(Game::L10nHelper::GetLanguage(SubTabPlayInfoComps::RegionTextId),
                                                  c.region));
        }
        // The profile names no server: the line shows the viewer's own.
        EXPECT_EQ(card.mTmpServer->GetText(),
                  Platform::Format::Composite(Game::L10nHelper::GetLanguage(SubTabPlayInfoComps::ServerTextId), 3));
        EXPECT_EQ(card.mImgPlayerTitle->Enabled(), c.titleShown);
        // The window is closed before the next case, so the next card is opened with its own
        // profile.
        Stack().CloseWindow("Ostrand.UI.UIUserInfo");
        Frames(2);
    }
}

TEST_F(UserInfoCardTest, StatRowsFollowTheGrowthStatsInTableOrder)
{
    UIUserInfo* window = OpenCard(Profile());
    ASSERT_NE(window, nullptr);
    SubTabPlayInfoComps& card = window->Comps.mSubTabPlayInfoCompsTabPlayInfo;
    // This counts growth rows only and is the index of the cell. If rows 0 and 2 grow and row 1
    // does not, they fill cells 0 and 1 without a gap.
    std::size_t i = 0;
    for (const Cfg::Battle::CfgStats* row : Cfg::Battle::TbStats::Instance()->DataList())
    {
        if (!row->Growth)
        {
            continue;
        }
        ASSERT_LT(i, card.mInfoStatsCompsStatsList.size());
        EXPECT_EQ(card.mInfoStatsCompsStatsList[i].mTmpName->GetText(), Game::L10nHelper::GetLanguage(row->Name));
        EXPECT_EQ(card.mInfoStatsCompsStatsList[i].mTmpValue->GetText(), "v" + std::to_string(int(row->StatsType)));
        ++i;
    }
    // Without a single growth row the loop would check nothing and still pass.
    EXPECT_GT(i, 0u);
}

TEST_F(UserInfoCardTest, EquippedBlocksShowFilledSlotsAndHideEmptyOnes)
{
    UIUserInfo* window = OpenCard(Profile());
    ASSERT_NE(window, nullptr);
    auto& blocks = window->Comps.mSubTabPlayInfoCompsTabPlayInfo.mInfoSystemCompsSystemList;
    // The block constants index this list below, so its size is checked first.
    ASSERT_EQ(blocks.size(), 5u);
    struct Case
    {
        int block;
        int cell;
        bool shown;
    };
    const Case cases[] = {
        {SubTabPlayInfoComps::SkillBlock, 0, true},
        {SubTabPlayInfoComps::PetBlock, 0, true},
        {SubTabPlayInfoComps::PetBlock, 1, true},
        {SubTabPlayInfoComps::PetBlock, 2, false},  // slot 0: empty
        {SubTabPlayInfoComps::GearBlock, 0, false},  // no armor
        {SubTabPlayInfoComps::GearBlock, 1, true},   // the weapon
        {SubTabPlayInfoComps::RelicBlock, 0, true},
        {SubTabPlayInfoComps::TraitBlock, 0, true},
    };
    // Block and cell are printed on failure, because the expected value alone would not tell which
    // slot is wrong.
    for (const Case& c : cases)
    {
        EXPECT_EQ(Active(blocks[std::size_t(c.block)].mInfoEquipedCompsItemList[std::size_t(c.cell)].mGameObject),
                  c.shown)
            << "block " << c.block << " cell " << c.cell;
    }
    // Quality step 2 of the trait entry's list names the grade picture.
    const Cfg::Trait::CfgTraitEntry* entry = Cfg::Trait::TbTraitEntry::Instance()->GetOrDefault(1);
    ASSERT_NE(entry, nullptr);
    // Index 2 is read below, so the list needs at least three steps.
    ASSERT_GT(entry->Quality.size(), 2u);
    const InfoEquipedComps& trait = blocks[SubTabPlayInfoComps::TraitBlock].mInfoEquipedCompsItemList[0];
    // The picture may arrive some frames after the window. The result of the wait is not checked
    // here: after a time-out the path is still empty and the comparison below fails.
    FramesUntil([&] { return !SpritePath(*trait.mImgQuality).empty(); });
    EXPECT_EQ(SpritePath(*trait.mImgQuality), "Assets/Res/Textures/UI/Common/icon_grade_" +
                                                   Cfg::EnumToString(entry->Quality[2]) + ".png");
}

TEST_F(UserInfoCardTest, TheCloseButtonClosesAtOnceAndAnotherProfileReplacesTheLast)
{
    UIUserInfo* window = OpenCard(Profile());
    ASSERT_NE(window, nullptr);
    // The tap is followed by just two frames, so a close that waited for a longer animation would
    // fail the check.
    Tap(window->Comps.mBtnClose->GetGameObject());
    Frames(2);
    EXPECT_FALSE(Stack().HasWindow("Ostrand.UI.UIUserInfo"));
    ProtoBuf::S2CGetUserInfo other = Profile();
    other.mutable_basedata()->set_nickname("Second");
    window = OpenCard(other);
    ASSERT_NE(window, nullptr);
    // The name differs from the first profile's "Rival", so data kept from the first opening would
    // show here.
    EXPECT_EQ(window->Comps.mSubTabPlayInfoCompsTabPlayInfo.mTmpPlayerName->GetText(), "Second");
}

}  // namespace
}  // namespace Ostrand::UI
