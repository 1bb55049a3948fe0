#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../platform/CapturedLog.h"
#include "PropsFixture.h"
#include "game/DataMgr.h"
#include "core/reward/CfgPropsExt.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/ui/WindowStack.h"

namespace Ostrand::Game::Testing
{

// Nothing is escaped, so the text must not contain quotes or backslashes.
inline std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// The items must already be finished JSON, since they are joined as they are: "1" and "2" give
// [1,2], and no items give [].
inline std::string List(const std::vector<std::string>& items)
{
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        text += (i == 0 ? "" : ",") + items[i];
    }
    return text + "]";
}

// The rarity is used as an index without a check, so it must lie between 0 and 7. The name comes
// back with its quotes, so callers insert it without adding their own.
inline std::string RarityName(int rarity)
{
    static const char* const names[] = {"None", "Common",    "Uncommon", "Rare",
                                        "Epic", "Legendary", "Mythic",   "Exotic"};
    return Quoted(names[rarity]);
}

inline std::string ItemPropsRow(int id, const std::string& type, int index, int rarity)
{
    return "{\"Id\":" + std::to_string(id) + ",\"Type\":\"" + type + "\",\"Rarity\":" + RarityName(rarity) +
           ",\"Name\":0,\"Desc\":0,\"GetDesc\":0,\"Icon\":\"\",\"Index\":" + std::to_string(index) + "}";
}

// Num is written as a quoted string, the other two as plain numbers: DropsJson(2, 50) gives
// {"DropsId":2,"Num":"50","Possibility":0}.
inline std::string DropsJson(int id, int num, int possibility = 0)
{
    return "{\"DropsId\":" + std::to_string(id) + ",\"Num\":\"" + std::to_string(num) +
           "\",\"Possibility\":" + std::to_string(possibility) + "}";
}

// Rarity weights: {rarity number, weight}.
inline std::string Weights(const std::vector<std::pair<int, int>>& weights)
{
    // The pair {1, 70} becomes {"Rarity":"Common","Possibility":70}. The weights are written as
    // given, with no check that they add up to a particular total.
    std::vector<std::string> items;
    for (const auto& [rarity, weight] : weights)
    {
        items.push_back("{\"Rarity\":" + RarityName(rarity) + ",\"Possibility\":" + std::to_string(weight) +
                        "}");
    }
    return List(items);
}

// A locked pet opens with ad 5, which the fixture's player never watched.
inline std::string PetRow(int id, int rarity, bool valid = true, bool locked = false)
{
    const std::string lock = locked ? "{\"FrontId\":0,\"LockType\":\"Ad\",\"LockParams\":[5]}"
                                    : "{\"FrontId\":0,\"LockType\":\"None\",\"LockParams\":[]}";
    // The brackets around the choice of true or false are needed, because + binds more tightly
    // than ?: and would otherwise pull the text before it into the condition.
    return "{\"Id\":" + std::to_string(id) + ",\"Valid\":" + (valid ? "true" : "false") +
           ",\"Rarity\":" + RarityName(rarity) + ",\"LockCfg\":" + lock + ",\"Tags\":[],"
           "\"OwnedEffect\":{\"Base\":0,\"Delta\":0,\"Grade\":1},\"AttackValue\":{\"Base\":0,\"Delta\":0,"
           "\"Grade\":1},"
           "\"Stats\":[{\"Type\":\"ASPD\",\"Value\":\"10000\"},{\"Type\":\"AR\",\"Value\":\"700\"}],"
           "\"UnitStyleId\":0,\"Name\":0,\"IconPath\":\"\"}";
}

// Prop ids of the reward fixture. Pets: props id 4700 + index, index 1..6 of rarity 1, 2, 3, 4, 5, 5.
namespace RewardProps
{
inline constexpr int Gold = 1;
inline constexpr int Gem = 2;
inline constexpr int TraitCoin = 8;
inline constexpr int IdleGold = 29;
inline constexpr int Leader = 4801;
inline constexpr int DropChest = 1501;  // activity chest 1, kind Drop
inline constexpr int CalChest = 1502;   // activity chest 2, calculated
inline constexpr int RandChest = 1503;  // activity chest 3, kind DropRand
// Turns an index within the table into a prop id, so Pet(3) is 4703. Skill and Weapon below do the
// same from their own base, which gives 4611 for Skill(11) and 4421 for Weapon(21).
inline constexpr int Pet(int index)
{
    return 4700 + index;
}
inline constexpr int Skill(int index)
{
    return 4600 + index;
}
inline constexpr int Weapon(int index)
{
    return 4400 + index;
}
// Index 6 is held at 5, so pets 5 and 6 share a rarity, and a draw of that rarity has two
// candidates instead of one.
inline constexpr int PetRarity(int index)
{
    return index <= 5 ? index : 5;
}
}  // namespace RewardProps

inline std::vector<std::string> RewardPropsRows()
{
    using namespace RewardProps;
    std::vector<std::string> rows = {
        PropsRow(Gold, "Gold", 0),
        PropsRow(Gem, "Gem", 0),
        PropsRow(TraitCoin, "TraitCoin", 0),
        PropsRow(IdleGold, "IdleGold", 0),
        PropsRow(Leader, "Leader", 3),
        PropsRow(DropChest, "ActivityChest", 1),
        PropsRow(CalChest, "ActivityChest", 2),
        PropsRow(RandChest, "ActivityChest", 3),
    };
    // Index and rarity come from the same helpers that tests can call, so an expected value and
    // the table row cannot drift apart.
    for (int i = 1; i <= 6; ++i)
    {
        rows.push_back(ItemPropsRow(Pet(i), "Pet", i, PetRarity(i)));
    }
    // Skills 11, 12 of rarities 2 and 3; weapons 21, 22 of rarities 1 and 5.
    rows.push_back(ItemPropsRow(Skill(11), "Skill", 11, 2));
    rows.push_back(ItemPropsRow(Skill(12), "Skill", 12, 3));
    rows.push_back(ItemPropsRow(Weapon(21), "Weapon", 21, 1));
    rows.push_back(ItemPropsRow(Weapon(22), "Weapon", 22, 5));
    return rows;
}

// Drops, ads, kinds and weights are inserted unchanged and must be complete JSON lists, as List
// and Weights return them. The roll type is a bare name that gets its quotes here, and both rarity
// limits must be valid for RarityName.
inline std::string ActivityChestRow(int id, const std::string& rollType, int num, const std::string& drops,
                                    const std::string& ads, const std::string& kinds, int minRarity,
                                    int maxRarity, const std::string& weights)
{
    return "{\"Id\":" + std::to_string(id) + ",\"Num\":" + std::to_string(num) + ",\"RollType\":\"" +
           rollType + "\",\"DropList\":" + drops + ",\"DropAdList\":" + ads + ",\"PropsTypes\":" + kinds +
           ",\"MinRarityType\":" + RarityName(minRarity) + ",\"MaxRarityType\":" + RarityName(maxRarity) +
           ",\"SummonPossibilities\":" + weights + "}";
}

// The window stack over a main canvas, with stand-ins of the reward windows under their names.
class RewardWindows
{
public:
    // Adds no behaviour of its own; it is only there to be opened under a reward window's name and
    // to carry the data passed to it.
    class Window final : public Platform::UIWindow
    {
    };

    // The canvas gets its Desktop and DesktopCache children before the stack is initialised with
    // it. Windows are registered last, each with a factory that makes a new Window per call.
    explicit RewardWindows(Platform::Engine& engine) : m_Stack(engine)
    {
        Platform::GameObject& canvas = Platform::GameObject::CreateUI("Canvas");
        Platform::GameObject::CreateUI("Desktop", &canvas.GetTransform());
        Platform::GameObject::CreateUI("DesktopCache", &canvas.GetTransform()).SetActive(false);
        EXPECT_TRUE(m_Stack.Initialize(canvas));
        for (const char* name :
             {CfgPropsExt::LeaderNewObtainWindow, CfgPropsExt::CommGetWindow, CfgPropsExt::PropChestWindow})
        {
            m_Stack.Register({name, 100, false, [] { return std::make_unique<Window>(); }});
        }
    }

    // The first user data of the open window, none when it is not open.
    template <class T>
    const T* Opened(const std::string& name) const
    {
        // A window that is not open gives null, so a test can check for the window and its data
        // with one pointer.
        const Platform::UIWindow* window = m_Stack.GetWindow(name);
        return window ? window->UserDatas().template GetIf<T>(0) : nullptr;
    }
    void CloseAll()
    {
        // This list has to match the names registered in the constructor; a window added only
        // there would stay open between the steps of a test.
        for (const char* name :
             {CfgPropsExt::LeaderNewObtainWindow, CfgPropsExt::CommGetWindow, CfgPropsExt::PropChestWindow})
        {
            m_Stack.CloseWindow(name);
        }
    }

private:
    Platform::WindowStack m_Stack;
};

// A logged-in new player with the reward fixture's tables on a fixed random seed, and the reward
// windows.
class RewardTest : public PropsTest
{
protected:
    void SetUp() override
    {
        PropsTest::SetUp();
        // The windows need the engine, which is there only after the base set-up; that is why the
        // member is optional and not built with the fixture.
        m_Windows.emplace(*m_Engine);
        // Seeded after the base set-up, so random numbers drawn there do not shift the sequence
        // that a test sees. Changing the seed or the number of draws before a roll can change
        // which rewards come out.
        Platform::Random::Global().Seed(20261231);
        Step();
    }
    void TearDown() override
    {
        // The windows were built on the base fixture's engine, so they have to go before the base
        // tears down.
        m_Windows.reset();
        PropsTest::TearDown();
    }

    std::map<std::string, std::string> Sources() const override
    {
        std::map<std::string, std::string> sources = {{"global_tbprops", Rows(RewardPropsRows())}};
        for (const auto& [name, text] : ExtraSources())
        {
            // Assigning by name lets a derived test replace the prop table as well: an extra
            // source called global_tbprops takes the place of the rows above.
            sources[name] = text;
        }
        return sources;
    }
    virtual std::map<std::string, std::string> ExtraSources() const { return {}; }

    // Gives the player items at level 1 by writing the record directly. The numbers are table
    // indexes, not prop ids, so pet 4703 is owned with 3. A kind other than Pet, Skill or Armor
    // counts as a weapon, and an item already owned is set back to level 1.
    void Own(const std::string& kind, std::initializer_list<int> indexes)
    {
        AccountData& record = Record();
        // The sub-records may be empty, so they are created before the loop writes to them. One
        // that exists is kept, which lets several calls add up.
        if (!record.PetData)
            record.PetData.emplace();
        if (!record.SkillData)
            record.SkillData.emplace();
        if (!record.EquipData)
            record.EquipData.emplace();
        for (int index : indexes)
        {
            if (kind == "Pet")
                record.PetData->PetsLevel[index] = 1;
            else if (kind == "Skill")
                record.SkillData->SkillsLevel[index] = 1;
            else if (kind == "Armor")
                record.EquipData->ArmorsLevel[index] = 1;
            else
                record.EquipData->WeaponsLevel[index] = 1;
        }
    }

    // The log is a member and so exists before SetUp runs, which means that messages from set-up
    // are captured too.
    Platform::Testing::CapturedLog m_Log;
    Platform::Scene m_Scene{"Main"};
    std::optional<RewardWindows> m_Windows;
};

}  // namespace Ostrand::Game::Testing
