// The source checks of the ad, chest, idle, summon, task, market, shop, equipment, pet and relic
// tables, run as the builder runs them over a whole data set.
#include "config/TableCompiler.h"

#include <functional>
#include <stdexcept>
#include "config/equipment/CfgEquipment.h"
#include "config/equipment/CfgEquipmentChestCost.h"
#include "config/equipment/CfgEquipmentChestUpgrade.h"
#include "config/equipment/CfgEquipmentCombineGridUnlock.h"
#include "config/global/CfgProps.h"
#include "config/battle/CfgLeader.h"
#include "config/battle/CfgUnitStyle.h"
#include "config/market/CfgMarketAbility.h"
#include "config/market/CfgMarketBase.h"
#include "config/market/CfgMarketQuest.h"
#include "config/market/CfgMarketWorkbench.h"
#include "config/output/CfgActivityChest.h"
#include "config/output/CfgAdConfig.h"
#include "config/output/CfgAssignmentBoom.h"
#include "config/output/CfgOfflineReward.h"
#include "config/output/CfgShopSummon.h"
#include "config/battle/CfgSkill.h"
#include "config/gear/CfgWeapon.h"
#include "config/pet/CfgPet.h"
#include "config/pet/CfgShardsUpgrade.h"
#include "config/purchase/CfgFirstChargeGift.h"
#include "config/purchase/CfgPassCard.h"
#include "config/purchase/CfgShopItem.h"
#include "config/relic/CfgRelic.h"
#include "config/relic/CfgRelicClass.h"
#include "config/relic/CfgRelicEnhance.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Cfg;
using nlohmann::json;

namespace
{

using CheckedTables =
    TypeList<Global::TbProps, Pet::TbPet, Output::TbShopSummon, Output::TbAdConfig, Output::TbOfflineReward,
             Output::TbActivityChest, Output::TbAssignmentBoom, Purchase::TbShopItem, Purchase::TbPassCard,
             Purchase::TbFirstChargeGift, Equipment::TbEquipmentChestCost, Equipment::TbEquipmentChestUpgrade,
             Equipment::TbEquipmentCombineGridUnlock, Equipment::TbEquipment, Relic::TbRelicClass,
             Relic::TbRelic, Relic::TbRelicEnhance, Market::TbMarketBase, Market::TbMarketWorkbench,
             Market::TbMarketAbility, Market::TbMarketQuest, Battle::TbUnitStyle, Battle::TbLeader,
             Pet::TbShardsUpgrade, Battle::TbSkill, Gear::TbWeapon>;

// Stands for a list field without entries. It has to be an explicit array, because an empty pair
// of braces would make a JSON null.
const json none = json::array();
// The equipment types that the row builders and the rules on missing rows go through.
const char* const types[] = {"Weapon", "Shield", "Necklace", "Ring"};

// A smallest valid reward, for fields where the rules care that a drop exists but not what it
// holds. It names prop 1, the gold row of Props.
json Drop()
{
    return {{"DropsId", 1}, {"Num", "1"}, {"Possibility", 0}};
}

// The steps are the only part that varies, because the rule on this table asks for at least one of
// them.
json AdRow(json steps)
{
    return {{"Id", 1},         {"AdType", "ShopEquip"},        {"AdTime", 0},
            {"DayFreeCnt", 0}, {"AdFirstFreeTime", 0},         {"AdTimesLimit", 0},
            {"AdText", 0},     {"AdRewards", std::move(steps)}};
}

// Only the id varies. The flying chest is looked up as row 5, so a set without Chest(5) is refused
// whatever other chests it has.
json Chest(int id)
{
    return {{"Id", id},
            {"Num", 1},
            {"RollType", "Drop"},
            {"DropList", none},
            {"DropAdList", none},
            {"PropsTypes", none},
            {"MinRarityType", "Common"},
            {"MaxRarityType", "Rare"},
            {"SummonPossibilities", none}};
}

// The limit for GoldCollectTime is 60 seconds and includes 60: the good set uses 60, the failing
// case 59.
json Idle(int goldCollectTime)
{
    return {{"Id", 10},
            {"GoldCollectNum", "100"},
            {"FreeGem", 0},
            {"AdGem", 0},
            {"SummonPossibilities", none},
            {"GoldCollectTime", goldCollectTime},
            {"ItemCollectTime", 600},
            {"TimeMax", 7200},
            {"MaxTypeCount", 3},
            {"AdId", 0},
            {"AdRewardTime", 3600}};
}

// A level weighing the seven rarities in parts per million: all on Rare unless given.
json Summon(int level, int exp, std::vector<int> weights = {0, 0, 1000000, 0, 0, 0, 0})
{
    const char* rarities[] = {"Common", "Uncommon", "Rare", "Epic", "Legendary", "Mythic", "Exotic"};
    json list = json::array();
    // One entry is made for each weight, so a shorter list gives a level with rarities missing.
    // The remainder keeps the index inside the seven names if more weights are passed.
    for (size_t i = 0; i < weights.size(); ++i)
        list.push_back({{"Rarity", rarities[i % 7]}, {"Possibility", weights[i]}});
    return {{"Level", level}, {"Exp", exp}, {"SummonPossibilities", list}, {"ShowRarity", "Epic"}};
}

// Valid, Rare and without a lock, because Summon puts its whole weight on Rare by default and the
// skill summon needs an item it can draw for each rarity that has a weight. Changing any of the
// three would make the good set fail.
json SkillRow(int id)
{
    json grade = {{"Base", 1}, {"Delta", 1}, {"Grade", 1}};
    return {{"Id", id},           {"Valid", true},       {"Type", "Battlesphere"},
            {"Rarity", "Rare"},   {"LockCfg", {{"FrontId", 0}, {"LockType", "None"}, {"LockParams", none}}},
            {"OwnedEffect", grade}, {"EffectValue", grade}, {"CoolDown", 1.0},
            {"Duration", 1.0},    {"EffectSpeed", 1.0},  {"EffectRange", 1},
            {"EffectDelay", 0.0}, {"EffectFade", 0.0},   {"EffectType", 0},
            {"EffectBullets", {0}}, {"ExtraParams", {0, 0, 0}}, {"Name", 0},
            {"Des", 0},           {"IconPath", ""},      {"GrayIconPath", ""},
            {"ResPath", ""},      {"SubResPath", none}};
}

// The gear summon's counterpart of SkillRow: it too must be valid, unlocked and Rare to answer the
// default summon weights.
json WeaponRow(int id)
{
    json grade = {{"Base", 1}, {"Delta", 1}, {"Grade", 1}};
    return {{"Id", id},
            {"Valid", true},
            {"Rarity", "Rare"},
            {"LockCfg", {{"FrontId", 0}, {"LockType", "None"}, {"LockParams", none}}},
            {"OwnedEffect", grade},
            {"MaxOwnedEffect", 1},
            {"EquippedEffect", grade},
            {"SkillId", 0},
            {"Name", 0},
            {"IconPath", ""}};
}

// The three lists are sized separately, since the rule demands equal lengths. The vectors use
// parentheses to get that many copies; braces would make a list of the two numbers instead.
json Boom(int stages, int rewards, int icons)
{
    return {{"Id", 1},
            {"PropId", 0},
            {"TaskTime", 3600},
            {"TaskStageId", std::vector<int>(stages, 5)},
            {"Rewards", std::vector<json>(rewards, Drop())},
            {"IconPath", std::vector<std::string>(icons, "icon")}};
}

// A firstGoods of 0 means no goods at all. Otherwise it becomes the Index of a single goods entry,
// which for a FirstCharge offer is the id of its gift row.
json Offer(int id, const char* page, const char* buyType, const std::string& sku, json propPrice = none,
           int firstGoods = 0)
{
    json goods = firstGoods
                     ? json::array({{{"Type", "Props"}, {"Index", firstGoods}, {"Num", 1}, {"BgPath", ""}}})
                     : none;
    return {{"Id", id},
            {"Loc", 1},
            {"Page", page},
            {"SubPage", 0},
            {"ShopItems", goods},
            {"Price", 6},
            {"BuyType", buyType},
            {"ShopLimitType", "None"},
            {"PropPrice", propPrice},
            {"PurchaseLimit", 0},
            {"DiscountValue", 0},
            {"PriceDes", none},
            {"Style", 0},
            {"Name", 0},
            {"Sku", sku},
            {"FirstBuyItems", none}};
}

// A gem pack of the shop's gem page: its amount, a spare entry and the first-purchase bonus.
json GemPack(int id, const std::string& sku)
{
    json offer = Offer(id, "Purchase", "Iap", sku);
    offer["PriceDes"] = json::array({60, 0, 60});
    return offer;
}

// A row of the secret shop: sub-page, goods of prop 1 and a purchase limit.
json Secret(int id, int subPage, const char* buyType, const std::string& sku, int limit = 1)
{
    // Goods are filled in because the rules ask the free gifts and cards of these pages to hold
    // some.
    json offer = Offer(id, "SecretShop", buyType, sku, none, 1);
    offer["SubPage"] = subPage;
    offer["PurchaseLimit"] = limit;
    return offer;
}

// The secret shop's rows as its pages read them.
std::vector<json> SecretShopRows(int dayPackLimit = 1)
{
    // Order and ids both count. Sub-page 1 needs its free gift, then the seven-day pack 90102,
    // then the day packs; sub-page 2 starts with a free gift; sub-page 4 is a free gift followed
    // by the cards 90302, 90303 and 90304. The cards have limit 0, which passes because a positive
    // limit is asked only of day packs.
    return {Secret(90101, 1, "Free", ""),        Secret(90102, 1, "Iap", "seven"),
            Secret(90103, 1, "Free", "", dayPackLimit), Secret(90201, 2, "Free", ""),
            Secret(90401, 4, "Free", ""),        Secret(90302, 4, "Iap", "vip", 0),
            Secret(90303, 4, "Iap", "month", 0), Secret(90304, 4, "Iap", "week", 0)};
}

// The gift and its offer name each other: ShopItemId holds the offer's id, and the offer's first
// goods entry holds the gift's id. A test that changes one side must expect the other to complain.
json Gift(int id, int shopItemId = 0)
{
    return {{"Id", id},
            {"ShopItemId", shopItemId},
            {"SystemType", "CatBomb"},
            {"DailyRewards", none},
            {"RewardsTitle", 0}};
}

// Exp is the price of the level and must be positive. Levels have to follow row order from 1, so
// the order in which callers list these rows matters.
json PassLevel(int level)
{
    return {{"Level", level}, {"Exp", 10}, {"HighReward", Drop()}, {"NoneReward", Drop()}};
}

json ChestLevel(int level)
{
    return {{"Level", level}, {"Exp", 10}, {"Rarity", "Common"}};
}

// The shard price of the target levels min <= L < max.
json ShardBand(int id, int min, int max)
{
    // Max is exclusive, so the bands 2 to 50 and 50 to 101 meet without a gap and cover the levels
    // 2 to 100.
    return {{"Id", id}, {"LevelRange", {{"Min", min}, {"Max", max}}}, {"Cost", 2}};
}

// Has the same parameters as Piece, so that EveryType can take either of them as its row builder.
json ChestCost(const char* type, int level)
{
    return {{"Id", 0}, {"Type", type}, {"Level", level}, {"Cost", "5"}};
}

json Piece(const char* type, int level)
{
    return {{"Id", 0},   {"Type", type}, {"Level", level}, {"Stats", none}, {"Rarity", "Common"},
            {"Icon", 1}, {"Name", 0}};
}

// Makes one row for each type at the given level. Naming a type in skip leaves it out, which is
// how a case gets a table with exactly one gap; the default empty text matches no type.
std::vector<json> EveryType(json (*row)(const char*, int), int level, const char* skip = "")
{
    std::vector<json> rows;
    for (const char* type : types)
        if (std::string(type) != skip)
            rows.push_back(row(type, level));
    return rows;
}

// Every type at levels 1 and 2, and the weapon at level 3.
std::vector<json> LevelsOneAndTwoAndAWeaponAtThree(json (*row)(const char*, int))
{
    // The good set has chest levels 1 and 2, so each type needs a piece and a price at both. The
    // weapon at level 3 adds the other direction: a piece above the chest levels still needs a
    // price, because it sells for half of it.
    auto rows = EveryType(row, 1);
    for (auto& two : EveryType(row, 2))
        rows.push_back(two);
    rows.push_back(row("Weapon", 3));
    return rows;
}

// Builds positions 2 to 15 for each type, but cuts the Ring rows off after lastPos. Grid(15) is
// therefore complete, and Grid(14) lacks exactly (Ring, 15), so the case shows that the check
// reaches the last type and the last position.
std::vector<json> Grid(int lastPos)
{
    std::vector<json> rows;
    for (const char* type : types)
        for (int pos = 2; pos <= 15; ++pos)
            if (pos <= lastPos || std::string(type) != "Ring")
                rows.push_back({{"Id", 0}, {"Type", type}, {"Pos", pos}, {"Cost", pos < 4 ? "-1" : "100"}});
    return rows;
}

// The index points into the table that belongs to the type: the prop of type Pet with index 3
// needs pet row 3, and emptying the pet table is reported against that prop.
json Prop(int id, const char* type, int index)
{
    return {{"Id", id},  {"Type", type}, {"Rarity", "Rare"}, {"Name", 0},
            {"Desc", 0}, {"GetDesc", 0}, {"Icon", ""},       {"Index", index}};
}

// Valid, unlocked and Rare for the pet summon, in the same way as SkillRow and WeaponRow.
json PetRow(int id)
{
    json grade = {{"Base", 1}, {"Delta", 1}, {"Grade", 1}};
    return {{"Id", id},
            {"Valid", true},
            {"Rarity", "Rare"},
            {"LockCfg", {{"FrontId", 0}, {"LockType", "None"}, {"LockParams", none}}},
            {"Tags", none},
            {"OwnedEffect", grade},
            {"AttackValue", grade},
            {"Stats", {{{"Type", "ASPD"}, {"Value", "10000"}}, {{"Type", "AR"}, {"Value", "700"}}}},
            {"UnitStyleId", 0},
            {"Name", 0},
            {"IconPath", ""}};
}

// A class needs an enhancement row for each level from 2 up to its maximum. Cup with maximum 3
// needs levels 2 and 3, while Book with maximum 1 needs none. The ids must exist in the relic
// table, and there may be at most four.
json ClassRow(const char* relicClass, int maxLevel, std::vector<int> ids)
{
    return {{"Class", relicClass}, {"MaxLevel", maxLevel}, {"Ids", ids},
            {"Name", 0},           {"BgPath", ""},         {"IconPath", ""}};
}

// The relic's class must have a row of its own in the class table; the case with Horn breaks just
// that link.
json RelicRow(int id, const char* relicClass)
{
    json grade = {{"Base", 1}, {"Delta", 1}, {"Grade", 1}};
    return {{"Id", id},
            {"Rarity", "Rare"},
            {"Cost", "10"},
            {"LockCfg", {{"FrontId", 0}, {"LockType", "None"}, {"LockParams", none}}},
            {"OwnedEffect", grade},
            {"MaxOwnedEffect", 5},
            {"IconPath", ""},
            {"Class", relicClass},
            {"Type", "Pottery"},
            {"Name", 0},
            {"Desc", 0},
            {"Params", none},
            {"GradeParams", none}};
}

json RelicLevel(const char* relicClass, int level)
{
    return {{"Class", relicClass}, {"Level", level}, {"Cost", "9"}};
}

// Passing {none} for the fixed sets gives a list with one empty set, which is enough for the rule,
// while none alone gives no set and is refused. Two leaders are the default because the one
// Ability row raises the number of workers from 1 to 2, and each worker needs a leader.
json MarketBase(json fixedSets, json refreshCost, json leaders = {1, 1}, json styles = {1})
{
    return {{"Days", 7},
            {"BaseMarketCoinNum", 0},
            {"WorkerBaseSpeed", 0},
            {"TakeTaskTime", 0},
            {"ConsumerBaseSpeed", 0},
            {"WorkerLeaderIds", std::move(leaders)},
            {"ConsumerStyles", std::move(styles)},
            {"FixedShopItems", std::move(fixedSets)},
            {"RandomShopItems", none},
            {"OfflineRewardsDelta", 0},
            {"OfflineShowTime", 0},
            {"OfflineMaxTime", 0},
            {"AdOfflineTime", 0},
            {"GemOfflineCost", 0},
            {"FlyBoxRewardsDelta", 0},
            {"DoubleRewardsTimeCost", 0},
            {"AdDoubleRewardsTime", 0},
            {"RefreshShopCost", std::move(refreshCost)},
            {"EquipmentIcon", none}};
}

json UnitStyle(int id)
{
    // The fixed fields come from a literal and the id is set afterwards, so the literal stays the
    // same for any style.
    json row = json::parse(R"({"Name": 0, "AtkSfx": "BulletCommonHit", "Bullet": 0, "ShootPos": [0, 0], "Height": 0, "ShadowType": 0,
        "ShadowSize": [0, 0], "HpBarType": 0, "Scale": 1.0, "Skin": "default", "ResPath": "", "HittedEffPos": [0, 0],
        "HittedEffPath": "", "DeathEffPath": ""})");
    row["Id"] = id;
    return row;
}

// The style id is a parameter because the leader needs a matching UnitStyle row. In the good set
// both ids are 1.
json Leader(int id, int styleId)
{
    json row = json::parse(R"({"UnlockGem": 0, "Quality": "C", "Effects": [], "Skill": 0, "Name": 0, "IconPath": "",
        "GrayIconPath": ""})");
    row["Id"] = id;
    row["UnitStyleId"] = styleId;
    return row;
}

// Levels and sites are counted separately so that a case can make them disagree. More sites than
// levels is accepted, as with 5 for 2 in the good set; fewer is refused, as with 2 for 3. A
// negative unlockFrontLevel picks the valid default, 0 for type 0 and 1 for the others, so 0 can
// still be passed on purpose. StarLevel gets an entry even with no levels, which keeps that case
// from failing the star rule as well.
json Workbench(int type, int levels, int sites, int unlockFrontLevel = -1)
{
    return {{"Type", type},
            {"UnlockFrontLevel", unlockFrontLevel >= 0 ? unlockFrontLevel : (type == 0 ? 0 : 1)},
            {"UnlockCost", "0"},
            {"StarLevel", std::vector<int>{levels > 0 ? levels : 1}},
            {"Name", 0},
            {"SiteCount", std::vector<int>(sites, 1)},
            {"CreateTime", std::vector<int>(levels, 1)},
            {"Price", std::vector<std::string>(levels, "1")},
            {"UpgradeCost", std::vector<std::string>(levels, "1")}};
}

// A WorkerNum ability with Param 1 adds one worker, so adding a second such row to the good set
// would also call for another leader in MarketBase.
json Ability(int id)
{
    return {{"Id", id},          {"Cost", "1"}, {"Type", "WorkerNum"}, {"Param", 1},
            {"ParamList", none}, {"Name", 0},   {"Desc", 0},           {"Icon", ""}};
}

// A frontId of 0 means that no quest comes before this one; any other number must be the id of a
// quest row. For AbilityCompleted the target is an ability's id rather than an amount, which is
// why a target of 5 is refused when only ability 1 exists.
json Quest(int id, int frontId, const char* type, int target)
{
    return {{"Id", id},   {"FrontId", frontId}, {"Type", type}, {"TargetValue", target},
            {"Param", 0}, {"Rewards", Drop()},  {"Desc", 0}};
}

// Gold, a pet, and index 0 of every other kind the rules address by kind alone.
std::vector<json> Props()
{
    // The indexes 3, 5 and 6 match PetRow(3), SkillRow(5) and WeaponRow(6) in the good set, so
    // these ids must change together.
    std::vector<json> rows = {Prop(1, "Gold", 0), Prop(2, "Pet", 3), Prop(3, "Skill", 5), Prop(4, "Weapon", 6)};
    int id = 100;
    // The id is raised before use, so the kinds get the ids from 101 upwards, clear of the four
    // rows above.
    for (const char* type : {"Gem",          "OreCube",      "Crystal",         "CP",
                             "PP",           "RelicCoin",    "TraitCoin",       "StarAsh",
                             "Scissors",     "MarketCoin",   "MarketPoint",     "Pickaxe",
                             "Drill",        "Bomb",         "MagicGearTicket", "SkillTicket",
                             "PetTicket",    "AutoMergeAdv", "ResearchScroll",  "Cash",
                             "DragonCrystal"})
        rows.push_back(Prop(++id, type, 0));
    return rows;
}

// A whole, valid set of the checked tables.
std::map<std::string, std::vector<json>> GoodSet()
{
    // Rows refer to each other across tables, so a change here often needs a second one. Positions
    // matter as well, since problems are reported by row number: in the shop table offers 1 to 17
    // stand in rows 1 to 17 and the secret shop fills rows 18 to 25, so offer 5 is row 5 and the
    // day pack 90103 is row 20. Inserting an offer in the middle shifts the numbers that the
    // expected messages contain.
    return {
        {"global_tbprops", Props()},
        {"pet_tbpet", {PetRow(3)}},
        {"battle_tbskill", {SkillRow(5)}},
        {"gear_tbweapon", {WeaponRow(6)}},
        {"output_tbshopsummon", {Summon(1, 10), Summon(2, 0)}},
        {"output_tbadconfig", {AdRow({{{"Level", 1}, {"Exp", 0}, {"RewardNum", 1}}})}},
        {"output_tbofflinereward", {Idle(60)}},
        {"output_tbactivitychest", {Chest(1), Chest(5)}},
        {"output_tbassignmentboom", {Boom(3, 3, 3)}},
        {"purchase_tbshopitem",
         {GemPack(1, "gem.1"), Offer(2, "Daily", "Free", ""), Offer(3, "Daily", "Free", ""),
          Offer(4, "StarAsh", "Prop", "", {{{"Id", 1}, {"Num", "5"}}}),
          Offer(5, "FirstCharge", "Iap", "first.1", none, 80001), Offer(6, "Daily", "Free", ""),
          Offer(7, "Daily", "Free", ""), Offer(8, "Daily", "Free", ""), Offer(9, "Weekly", "Free", ""),
          Offer(10, "Weekly", "Free", ""), Offer(11, "Weekly", "Free", ""), Offer(12, "Weekly", "Free", ""),
          GemPack(13, "gem.13"), GemPack(14, "gem.14"), GemPack(15, "gem.15"), GemPack(16, "gem.16"),
          GemPack(17, "gem.17"), SecretShopRows()[0], SecretShopRows()[1], SecretShopRows()[2],
          SecretShopRows()[3], SecretShopRows()[4], SecretShopRows()[5], SecretShopRows()[6],
          SecretShopRows()[7]}},
        {"purchase_tbpasscard", {PassLevel(1), PassLevel(2), PassLevel(3)}},
        {"purchase_tbfirstchargegift", {Gift(80001, 5)}},
        {"equipment_tbequipmentchestupgrade", {ChestLevel(1), ChestLevel(2)}},
        {"equipment_tbequipmentchestcost", LevelsOneAndTwoAndAWeaponAtThree(ChestCost)},
        {"equipment_tbequipmentcombinegridunlock", Grid(15)},
        {"equipment_tbequipment", LevelsOneAndTwoAndAWeaponAtThree(Piece)},
        {"relic_tbrelicclass", {ClassRow("Cup", 3, {7}), ClassRow("Book", 1, {})}},
        {"relic_tbrelic", {RelicRow(7, "Cup")}},
        {"relic_tbrelicenhance", {RelicLevel("Cup", 2), RelicLevel("Cup", 3)}},
        {"market_tbmarketbase", {MarketBase({none}, {10, 20})}},
        {"market_tbmarketworkbench", {Workbench(0, 3, 3), Workbench(1, 2, 5), Workbench(2, 1, 1), Workbench(3, 1, 1)}},
        {"market_tbmarketability", {Ability(1)}},
        {"market_tbmarketquest", {Quest(1, 0, "AbilityCompleted", 1), Quest(2, 1, "WorkerNumOwned", 2)}},
        {"battle_tbunitstyle", {UnitStyle(1)}},
        {"battle_tbleader", {Leader(1, 1)}},
        {"pet_tbshardsupgrade", {ShardBand(1, 2, 50), ShardBand(2, 50, 101)}},
    };
}

// Turns each table into the JSON text of a source file, runs the compiler over the whole set, and
// returns the messages in the order they were reported. An empty result means the set was
// accepted. The full set is needed for a single broken table too, because many rules compare two
// tables.
std::vector<std::string> Problems(const std::map<std::string, std::vector<json>>& rows)
{
    std::map<std::string, std::string> sources;
    for (const auto& [name, list] : rows)
        sources[name] = json{{"rows", json(list)}}.dump();
    std::vector<BuildProblem> problems;
    TableFiles files;
    // The compiler adds to problems through this state, so the list must outlive the run and is
    // read only after it.
    CompileState state{sources, true, problems, files, {}, {}, {}};
    TableCompiler<CheckedTables>(state).Run();
    std::vector<std::string> texts;
    for (const auto& p : problems)
        texts.push_back(p.Text());
    return texts;
}

}  // namespace

// This is the baseline for the tests below, which break one thing at a time in the same set. If it
// fails, look here first, since their results then mix with problems of the set itself. Comparing
// with an empty list makes a failure print the messages.
TEST(SourceChecks, AWholeGoodSetPasses)
{
    EXPECT_EQ(Problems(GoodSet()), std::vector<std::string>{});
}

// Replaces one table at a time in the good set and looks for the listed messages by their full
// text. Other messages are allowed, because one broken table often upsets the tables that refer to
// it: chest levels 2 and 3 without 1 also leave level 3 without a Shield piece and a Ring price.
TEST(SourceChecks, RefuseWhatTheRulesCannotWorkWith)
{
    struct Case
    {
        const char* table;
        // The new content of the whole table, not rows to add. For the shard prices, the bands 3
        // to 50, 51 to 60 and 61 to 100 leave 2, 50, 60 and 100 uncovered, because the upper ends
        // are exclusive. In the next case 20 to 10 covers nothing, so the gap from 30 to 69 is
        // reported as one range.
        std::vector<json> rows;
        std::vector<std::string> problems;  // each must be reported
    } cases[] = {
        {"output_tbadconfig",
         {AdRow(none)},
         {"output_tbadconfig.json: row 1: field AdRewards: an ad configuration needs at least one reward "
          "step"}},
        {"output_tbactivitychest",
         {Chest(1), Chest(4)},
         {"output_tbactivitychest.json: no row 5 for the flying chest"}},
        {"output_tbofflinereward",
         {Idle(59)},
         {"output_tbofflinereward.json: row 1: field GoldCollectTime: must be at least 60 seconds, found "
          "59"}},
        {"output_tbshopsummon",
         {Summon(1, 10), Summon(2, 20)},
         {"output_tbshopsummon.json: row 2: field Exp: the last summon level must be the top level, with Exp "
          "0"}},
        {"output_tbshopsummon",
         {},
         {"output_tbshopsummon.json: the last summon level must be the top level, with Exp 0"}},
        {"output_tbshopsummon",
         {Summon(1, 0), Summon(2, 10, {0, 0, 1000000, 0, 0}), Summon(3, 0, {0, 0, 999999, 0, 0, 0, 0})},
         {"output_tbshopsummon.json: row 1: field Exp: only the last summon level may have Exp 0: the levels after "
          "it are never reached",
          "output_tbshopsummon.json: row 2: field SummonPossibilities: a level weighs the seven rarities, Common to "
          "Exotic, in order",
          "output_tbshopsummon.json: row 3: field SummonPossibilities: the weights sum to 999999, not 1000000 (parts "
          "per million)"}},
        {"output_tbshopsummon",
         {Summon(1, 0, {0, 0, 999000, 1000, 0, 0, 0})},
         {"output_tbshopsummon.json: row 1: field SummonPossibilities[3]: the skill summon has no valid, unlocked "
          "Epic item for this weight",
          "output_tbshopsummon.json: row 1: field SummonPossibilities[3]: the pet summon has no valid, unlocked Epic "
          "item for this weight",
          "output_tbshopsummon.json: row 1: field SummonPossibilities[3]: the gear summon has no valid, unlocked "
          "Epic item for this weight"}},
        {"output_tbassignmentboom",
         {Boom(3, 3, 2)},
         {"output_tbassignmentboom.json: row 1: field TaskStageId: TaskStageId, Rewards and IconPath need "
          "one entry "
          "per step, found 3, 3 and 2"}},
        {"purchase_tbshopitem",
         {Offer(1, "Purchase", "Iap", "gem.1"), Offer(2, "Purchase", "Iap", "gem.1"),
          Offer(3, "Purchase", "Iap", ""), Offer(4, "StarAsh", "Prop", ""),
          Offer(5, "FirstCharge", "Iap", "first.1", none, 80002), Offer(6, "FirstCharge", "Iap", "first.2")},
         {"purchase_tbshopitem.json: row 2: field Sku: store id \"gem.1\" is used again (first in row 1)",
          "purchase_tbshopitem.json: row 3: field Sku: a store offer needs a store id",
          "purchase_tbshopitem.json: row 4: field PropPrice: an offer paid with props needs a price",
          "purchase_tbshopitem.json: row 5: field ShopItems: a first-charge offer's first goods entry must "
          "name a row "
          "of purchase_tbfirstchargegift",
          "purchase_tbshopitem.json: row 6: field ShopItems: a first-charge offer's first goods entry must "
          "name a row "
          "of purchase_tbfirstchargegift"}},
        {"purchase_tbpasscard",
         {PassLevel(1), PassLevel(3), PassLevel(4)},
         {"purchase_tbpasscard.json: row 2: field Level: pass-card levels run from 1 without gaps in row "
          "order: "
          "expected 2, found 3"}},
        {"purchase_tbpasscard",
         {PassLevel(2), PassLevel(1)},
         {"purchase_tbpasscard.json: row 1: field Level: pass-card levels run from 1 without gaps in row "
          "order: "
          "expected 1, found 2"}},
        {"equipment_tbequipmentchestupgrade",
         {ChestLevel(2), ChestLevel(3)},
         {"equipment_tbequipmentchestupgrade.json: chest levels run from 1 without gaps; 1 is "
          "missing",
          "equipment_tbequipment.json: no row (Shield, 3): a chest of that level sells such a piece",
          "equipment_tbequipmentchestcost.json: no row (Ring, 3): a chest of that level is bought for it"}},
        {"equipment_tbequipmentchestupgrade",
         {},
         {"equipment_tbequipmentchestupgrade.json: chest levels run from 1 without gaps; 1 is "
          "missing"}},
        {"equipment_tbequipment",
         EveryType(Piece, 1, "Shield"),
         {"equipment_tbequipment.json: no row (Shield, 1): a chest of that level sells such a piece"}},
        {"equipment_tbequipmentchestcost",
         EveryType(ChestCost, 1),
         {"equipment_tbequipmentchestcost.json: no row (Necklace, 2): a chest of that level is bought for it",
          "equipment_tbequipmentchestcost.json: no row (Weapon, 3): a piece of that level sells for half of "
          "it"}},
        {"equipment_tbequipmentcombinegridunlock",
         Grid(14),
         {"equipment_tbequipmentcombinegridunlock.json: no row (Ring, 15): a new board reads it"}},
        {"pet_tbpet", {}, {"pet_tbpet.json: no pet 3 for props 2"}},
        {"relic_tbrelicclass",
         {ClassRow("Cup", 3, {7, 8})},
         {"relic_tbrelicclass.json: row 1: field Ids[1]: no row 8 in relic_tbrelic"}},
        {"relic_tbrelicclass",
         {ClassRow("Cup", 3, {7, 7, 7, 7, 7})},
         {"relic_tbrelicclass.json: row 1: field Ids: lists 5 relics; a class has at most 4"}},
        {"relic_tbrelic",
         {RelicRow(7, "Cup"), RelicRow(9, "Horn")},
         {"relic_tbrelicclass.json: no row for class Horn of relic 9"}},
        {"relic_tbrelicenhance",
         {RelicLevel("Cup", 3)},
         {"relic_tbrelicenhance.json: no row (Cup, 2): the class rises to level 3"}},
        {"market_tbmarketbase",
         {MarketBase(none, none)},
         {"market_tbmarketbase.json: row 1: field FixedShopItems: the market shop needs at least one offer "
          "set",
          "market_tbmarketbase.json: row 1: field RefreshShopCost: needs at least one price"}},
        {"market_tbmarketbase",
         {MarketBase({none}, {10}, {1}, none)},
         {"market_tbmarketbase.json: row 1: field ConsumerStyles: customers need at least one style",
          "market_tbmarketbase.json: row 1: field WorkerLeaderIds: names 1 leaders for up to 2 workers (1 and the "
          "WorkerNum abilities)"}},
        {"market_tbmarketworkbench",
         {Workbench(0, 3, 2), Workbench(2, 0, 0, 0), Workbench(5, 1, 1)},
         {"market_tbmarketworkbench.json: row 1: field SiteCount: has 2 entries for 3 levels",
          "market_tbmarketworkbench.json: row 2: field UpgradeCost: a workbench needs at least one level",
          "market_tbmarketworkbench.json: row 2: field UnlockFrontLevel: must be 1 or more, so workbenches unlock "
          "in type order",
          "market_tbmarketworkbench.json: the market needs the workbench types 0 to 3; 1 is missing",
          "market_tbmarketworkbench.json: the market needs the workbench types 0 to 3; 3 is missing",
          "market_tbmarketworkbench.json: the market has the workbench types 0 to 3 only, not 5"}},
        {"market_tbmarketworkbench",
         {Workbench(0, 1, 1, 1), Workbench(1, 1, 1), Workbench(2, 1, 1), Workbench(3, 1, 1)},
         {"market_tbmarketworkbench.json: row 1: field UnlockFrontLevel: the first workbench cannot wait for a "
          "level of the one before it"}},
        {"pet_tbshardsupgrade",
         {ShardBand(1, 3, 50), ShardBand(2, 51, 60), ShardBand(3, 61, 100)},
         {"pet_tbshardsupgrade.json: no row prices level 2: weapons and armors rise by shards to level 100",
          "pet_tbshardsupgrade.json: no row prices level 50: weapons and armors rise by shards to level 100",
          "pet_tbshardsupgrade.json: no row prices level 60: weapons and armors rise by shards to level 100",
          "pet_tbshardsupgrade.json: no row prices level 100: weapons and armors rise by shards to level 100"}},
        {"pet_tbshardsupgrade",
         {ShardBand(1, 2, 30), ShardBand(2, 20, 10), ShardBand(3, 70, 101)},
         {"pet_tbshardsupgrade.json: no row prices levels 30 to 69: weapons and armors rise by shards to level "
          "100"}},
        {"pet_tbshardsupgrade",
         {},
         {"pet_tbshardsupgrade.json: no row prices levels 2 to 100: weapons and armors rise by shards to level "
          "100"}},
        {"market_tbmarketworkbench",
         {Workbench(0, 1, 1), Workbench(1, 1, 1), Workbench(2, 1, 1), [] {
              // Workbench fills StarLevel whatever its arguments are, so the list is emptied here
              // on a row that is valid otherwise.
              json row = Workbench(3, 1, 1);
              row["StarLevel"] = none;
              return row;
          }()},
         {"market_tbmarketworkbench.json: row 4: field StarLevel: needs at least one star level"}},
        {"market_tbmarketquest",
         {Quest(1, 0, "WorkbenchLevel", 0), Quest(2, 1, "ItemsSaleNum", -3), Quest(3, 2, "AbilityCompleted", 1)},
         {"market_tbmarketquest.json: row 1: field TargetValue: must be 1 or more",
          "market_tbmarketquest.json: row 2: field TargetValue: must be 1 or more"}},
        {"market_tbmarketquest",
         {Quest(1, 4, "WorkbenchLevel", 2), Quest(2, 0, "AbilityCompleted", 5)},
         {"market_tbmarketquest.json: row 1: field FrontId: no quest 4",
          "market_tbmarketquest.json: row 2: field TargetValue: no ability 5 in market_tbmarketability"}},
    };
    for (const auto& c : cases)
    {
        // Starts again from the good set, so that one case cannot hide or cause a problem in the
        // next.
        auto rows = GoodSet();
        rows[c.table] = c.rows;
        const auto problems = Problems(rows);
        // Collected only for the failure text, where a message with slightly different wording is
        // easy to spot among the rest.
        std::string all;
        for (const auto& p : problems)
            all += p + "\n";
        for (const auto& expected : c.problems)
            EXPECT_NE(std::find(problems.begin(), problems.end(), expected), problems.end())
                << c.table << ": expected \"" << expected << "\" among:\n"
                << all;
    }
}

// Edits single cells of the good set instead of replacing a table, because these rules depend on
// how the rows of a page stand together. Moving a row to sub-page 3 takes it off its page without
// deleting it, so the row numbers in the messages stay the same.
TEST(SourceChecks, TheSecretShopAndFirstChargePagesKeepTheirShapes)
{
    using Rows = std::map<std::string, std::vector<json>>;
    // Returns a reference into the set, so that assigning through it changes the table itself. It
    // is good only until the table's rows are added to or removed. An unknown id throws, so a
    // mistyped case stops the test instead of quietly changing nothing.
    auto shopRow = [](Rows& rows, int id) -> json&
    {
        for (json& row : rows["purchase_tbshopitem"])
            if (row["Id"] == id)
                return row;
        throw std::runtime_error("no offer " + std::to_string(id));
    };
    const struct
    {
        const char* name;
        // Works on the case's own copy of the good set. The stored functions refer to shopRow,
        // which is declared first and so outlives them.
        std::function<void(Rows&)> change;
        const char* problem;
    } cases[] = {
        {"a day pack without a limit", [&](Rows& r) { shopRow(r, 90103)["PurchaseLimit"] = 0; },
         "purchase_tbshopitem.json: row 20: field PurchaseLimit: a day pack needs a positive purchase limit"},
        {"no seven-day pack second", [&](Rows& r) { shopRow(r, 90102)["SubPage"] = 3; },
         "purchase_tbshopitem.json: the secret shop's sub-page 1 needs its free gift, then the seven-day pack "
         "90102, then its day packs"},
        {"a card missing", [&](Rows& r) { shopRow(r, 90303)["SubPage"] = 3; },
         "purchase_tbshopitem.json: the secret shop's sub-page 4 is the free gift, then the VIP, month and week "
         "cards 90302, 90303 and 90304, each with goods"},
        {"no free gift on the paying-days page", [&](Rows& r) { shopRow(r, 90201)["SubPage"] = 3; },
         "purchase_tbshopitem.json: the secret shop's sub-page 2 starts with a free gift that holds goods"},
        {"a gift row for another offer", [](Rows& r) { r["purchase_tbfirstchargegift"][0]["ShopItemId"] = 4; },
         "purchase_tbshopitem.json: row 5: field ShopItems: first-charge tier 0 must sell the gift of row 1 of "
         "purchase_tbfirstchargegift"},
        {"a gift of four days",
         [](Rows& r)
         {
             // Four days that are all empty: the limit of three counts the days in the list, not
             // the rewards in them.
             r["purchase_tbfirstchargegift"][0]["DailyRewards"] =
                 json::array({json::array(), json::array(), json::array(), json::array()});
         },
         "purchase_tbshopitem.json: row 5: field ShopItems: first-charge gift 80001 pays more than 3 days"},
        {"a gift row without an offer",
         [](Rows& r) { r["purchase_tbfirstchargegift"].push_back(Gift(80002)); },
         "purchase_tbshopitem.json: the FirstCharge offers and the rows of purchase_tbfirstchargegift differ in "
         "number"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Rows rows = GoodSet();
        c.change(rows);
        const auto problems = Problems(rows);
        std::string all;
        for (const auto& p : problems)
            all += p + "\n";
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end()) << "among:\n" << all;
    }
}

// Covers the pass levels and the offers that sell the pass. The offers are added behind the good
// set, which has none on the Pass page, and a last check confirms that a correct offer is
// accepted.
TEST(SourceChecks, ThePassKeepsItsShape)
{
    using Rows = std::map<std::string, std::vector<json>>;
    // Builds a pass offer that is valid with up to three perks and with goods. Each argument can
    // break one rule by itself: too many perk lines, or no goods entry to hold the pass.
    auto passOffer = [](int perks, bool goods)
    {
        json row = Offer(4001, "Pass", "Iap", "pass.1", none, goods ? 1 : 0);
        row["PriceDes"] = json::array();
        for (int i = 0; i < perks; ++i)
            row["PriceDes"].push_back(162611 + i);
        return row;
    };
    const struct
    {
        const char* name;
        std::function<void(Rows&)> change;
        std::string problem;
    } cases[] = {
        {"a free level", [](Rows& r) { r["purchase_tbpasscard"][1]["Exp"] = 0; },
         "purchase_tbpasscard.json: row 2: field Exp: a pass level or extra chest needs a positive price"},
        {"a pass offer without its pass", [&](Rows& r) { r["purchase_tbshopitem"].push_back(passOffer(1, false)); },
         "purchase_tbshopitem.json: row 26: field ShopItems: a pass offer holds its pass and at most five items"},
        {"four perks on the High pass", [&](Rows& r) { r["purchase_tbshopitem"].push_back(passOffer(4, true)); },
         "purchase_tbshopitem.json: row 26: field PriceDes: a pass offer shows at most three perk lines"},
    };
    // The messages below name row 26, the place of an added offer. This stops the test with a
    // clear reason if the good set grows or shrinks, where the message checks would fail in a
    // confusing way.
    ASSERT_EQ(GoodSet()["purchase_tbshopitem"].size(), 25u);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Rows rows = GoodSet();
        c.change(rows);
        const auto problems = Problems(rows);
        std::string all;
        for (const auto& p : problems)
            all += p + "\n";
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end()) << "among:\n" << all;
    }
    // The limit of three perk lines includes three: the same offer that fails with four passes
    // here, and without any other problem.
    Rows rows = GoodSet();
    rows["purchase_tbshopitem"].push_back(passOffer(3, true));
    EXPECT_EQ(Problems(rows), std::vector<std::string>{});
}
