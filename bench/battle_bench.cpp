// The headless battle: what one logic step costs, what a whole wave, stage and crowded wave cost, and
// what one kill and one power change cost against the real player data of a new account.
//
// Every battle case but one runs views off, with no scene items, a fixed seed, its own in-code battle tables
// and a fixed loadout read through the battle's input; transitions answer after a fixed number of
// frames and the leader's death calls run on a virtual unscaled clock advanced by the frames. Each
// repetition starts from reset counters and reseeded draw sources, so every repetition runs the same
// battle: each one must end in the same state, and that state's digest must equal the case's golden
// value, or the program stops with a failure (a faster step that changed the battle is no speed-up).
// The regular wave runs once more with views on, bound as the game binds them over a package of
// placeholders, stepped by engine frames: its logic digest must equal the views-off one.
//
// Figures per case: logic steps per second and ns per step (mean over the timed repetitions),
// ns per step at the 99th percentile (a separate pass timing batches of 16 frames, so the clock read
// is not inside every step), simulated seconds per wall second, heap allocations per step after the
// first repetition (operator new and GMP alike) and how many frames in 1000 allocate at all.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <any>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "AllocationCounter.h"
#include "AssetPathScan.h"
#include "GameFixture.h"
#include "PlaceholderAssets.h"
#include "battle/BattleMgr.h"
#include "battle/BattleStateHash.h"
#include "battle/BattleUnitMgr.h"
#include "battle/SkillCoin.h"
#include "battle/view/AssetBattleViews.h"
#include "battle/view/SkillViewSource.h"
#include "battle/view/UnitViewLayout.h"
#include "core/assets/AssetMgr.h"
#include "core/events/BattleEvents.h"
#include "core/events/StatsEvents.h"
#include "core/events/UIControlEvents.h"
#include "game/BattleInputAdapter.h"
#include "game/DataMgr.h"
#include "liveops/AssignmentDailyMgr.h"
#include "liveops/AssignmentMgr.h"
#include "liveops/PassCardMgr.h"
#include "net/TimeMgr.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/BigInteger.h"
#include "platform/GameObject.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/PackageManifest.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneLoop.h"
#include "platform/ui/LayoutJson.h"

namespace
{

using namespace Ostrand;
using Battle::BattleMgr;
using Json = nlohmann::json;
using Platform::BigInteger;
using Stat = ::Cfg::StatsType;

constexpr float Frame = 1.0f / 60.0f;
constexpr std::uint64_t LogicSeed = 20270101;
constexpr std::uint64_t PresentationSeed = 20270102;
// Frames a transition takes before it calls back.
constexpr int CutFrames = 30;
// The p99 pass times frames in batches of this many.
constexpr int Batch = 16;

// The skills, bullets, pets and relics the cases fight with, written out here so the figures and
// digests do not move when the game's rows of them change. Only fields no battle reads (names, icons,
// unlock rules) still come from the game's tables, and the stat rows the relics name.
const char* const RelicRows = R"([
{"Id":1,"Rarity":"Rare","Class":"Stone","Type":"SlimeMask","Params":[1],"GradeParams":[{"Base":300,"Delta":100,"Grade":1}]},
{"Id":2,"Rarity":"Rare","Class":"Book","Type":"KitsuneMask","Params":[2],"GradeParams":[{"Base":300,"Delta":100,"Grade":1}]},
{"Id":3,"Rarity":"Epic","Class":"MagicLamp","Type":"TomeOfDisorder","Params":[],"GradeParams":[{"Base":500,"Delta":150,"Grade":1}]},
{"Id":4,"Rarity":"Epic","Class":"Horn","Type":"SlimeFigurine","Params":[],"GradeParams":[{"Base":500,"Delta":150,"Grade":1}]},
{"Id":5,"Rarity":"Epic","Class":"Banner","Type":"SacredNecklace","Params":[11000],"GradeParams":[{"Base":800,"Delta":200,"Grade":1}]},
{"Id":6,"Rarity":"Legendary","Class":"Reel","Type":"SnailFigurine","Params":[134002],"GradeParams":[{"Base":1000,"Delta":200,"Grade":1}]},
{"Id":7,"Rarity":"Legendary","Class":"Cup","Type":"HotSeat","Params":[5],"GradeParams":[{"Base":2000,"Delta":300,"Grade":1}]},
{"Id":8,"Rarity":"Rare","Class":"Stone","Type":"SlimeMucin","Params":[134002,1,1],"GradeParams":[{"Base":-500,"Delta":-50,"Grade":1}]},
{"Id":9,"Rarity":"Rare","Class":"Book","Type":"MessageInABottle","Params":[1,1],"GradeParams":[{"Base":20000,"Delta":2000,"Grade":1}]},
{"Id":10,"Rarity":"Rare","Class":"MagicLamp","Type":"Pottery","Params":[134003,1,4],"GradeParams":[{"Base":80000,"Delta":-2000,"Grade":1}]},
{"Id":11,"Rarity":"Rare","Class":"Horn","Type":"AncientCoins","Params":[5,100000],"GradeParams":[]},
{"Id":12,"Rarity":"Epic","Class":"Banner","Type":"Topaz","Params":[4],"GradeParams":[]},
{"Id":13,"Rarity":"Epic","Class":"Reel","Type":"Ruby","Params":[101],"GradeParams":[{"Base":1000,"Delta":100,"Grade":1}]},
{"Id":14,"Rarity":"Epic","Class":"Cup","Type":"Onyx","Params":[3000],"GradeParams":[]},
{"Id":15,"Rarity":"Epic","Class":"Stone","Type":"Opal","Params":[1],"GradeParams":[{"Base":10000,"Delta":5000,"Grade":1}]},
{"Id":16,"Rarity":"Epic","Class":"Book","Type":"SparrowFigurine","Params":[134002,10,4],"GradeParams":[]},
{"Id":17,"Rarity":"Epic","Class":"MagicLamp","Type":"CatFigurine","Params":[134004,2],"GradeParams":[]},
{"Id":18,"Rarity":"Epic","Class":"Horn","Type":"PileOfCoins","Params":[2],"GradeParams":[{"Base":100,"Delta":50,"Grade":1},{"Base":1,"Delta":0,"Grade":1}]},
{"Id":19,"Rarity":"Legendary","Class":"Banner","Type":"ChickenCushion","Params":[134003,12000],"GradeParams":[{"Base":1000,"Delta":100,"Grade":1}]},
{"Id":20,"Rarity":"Legendary","Class":"Reel","Type":"RegalPillow","Params":[1000],"GradeParams":[]},
{"Id":21,"Rarity":"Legendary","Class":"Cup","Type":"RubyNecklace","Params":[5,2],"GradeParams":[]},
{"Id":22,"Rarity":"Legendary","Class":"Stone","Type":"FriendshipNecklace","Params":[6],"GradeParams":[]},
{"Id":23,"Rarity":"Legendary","Class":"Book","Type":"PearlNecklace","Params":[4,100],"GradeParams":[{"Base":10000,"Delta":1000,"Grade":1}]},
{"Id":24,"Rarity":"Legendary","Class":"MagicLamp","Type":"BirdyMask","Params":[134002,2,2],"GradeParams":[{"Base":1000,"Delta":100,"Grade":1}]},
{"Id":25,"Rarity":"Legendary","Class":"Horn","Type":"FolksyMask","Params":[2,-500],"GradeParams":[]},
{"Id":26,"Rarity":"Mythic","Class":"Banner","Type":"BasicSensesOfScripture","Params":[],"GradeParams":[]},
{"Id":27,"Rarity":"Mythic","Class":"Reel","Type":"ArtOfWar","Params":[3],"GradeParams":[{"Base":300000,"Delta":-10000,"Grade":1}]},
{"Id":28,"Rarity":"Mythic","Class":"Cup","Type":"TrainingManual","Params":[],"GradeParams":[]}
])";
const char* const SkillRows = R"([
{"Id":1,"Type":"Battlesphere","CoolDown":20.0,"Duration":8.0,"EffectSpeed":1.0,"EffectRange":900,"EffectDelay":0.2,"EffectFade":0.3,"EffectType":0,"EffectBullets":[4],"ExtraParams":[-60,160,20000],"EffectValue":{"Base":3000,"Delta":150,"Grade":1}},
{"Id":2,"Type":"MagicCoin","CoolDown":18.0,"Duration":6.0,"EffectSpeed":1.0,"EffectRange":900,"EffectDelay":0.2,"EffectFade":0.3,"EffectType":0,"EffectBullets":[],"ExtraParams":[0,120,0,150,300,900],"EffectValue":{"Base":4000,"Delta":200,"Grade":1}},
{"Id":3,"Type":"SlimyPress","CoolDown":15.0,"Duration":0.0,"EffectSpeed":1.0,"EffectRange":900,"EffectDelay":0.2,"EffectFade":0.3,"EffectType":0,"EffectBullets":[5],"ExtraParams":[600],"EffectValue":{"Base":30000,"Delta":1500,"Grade":1}},
{"Id":4,"Type":"EggThrow","CoolDown":12.0,"Duration":0.0,"EffectSpeed":1.0,"EffectRange":900,"EffectDelay":0.2,"EffectFade":0.3,"EffectType":0,"EffectBullets":[6],"ExtraParams":[],"EffectValue":{"Base":25000,"Delta":1250,"Grade":1}},
{"Id":5,"Type":"LightningStrikes","CoolDown":16.0,"Duration":0.0,"EffectSpeed":1.0,"EffectRange":900,"EffectDelay":0.2,"EffectFade":0.3,"EffectType":0,"EffectBullets":[7],"ExtraParams":[],"EffectValue":{"Base":35000,"Delta":1750,"Grade":1}},
{"Id":6,"Type":"MeteorSwarm","CoolDown":25.0,"Duration":5.0,"EffectSpeed":1.0,"EffectRange":900,"EffectDelay":0.2,"EffectFade":0.3,"EffectType":0,"EffectBullets":[8,9],"ExtraParams":[200,800],"EffectValue":{"Base":12000,"Delta":600,"Grade":1}},
{"Id":101,"Valid":false,"Type":"Rage","CoolDown":30.0,"Duration":10.0,"EffectSpeed":1.0,"EffectRange":900,"EffectDelay":0.2,"EffectFade":0.3,"EffectType":0,"EffectBullets":[],"ExtraParams":[],"EffectValue":{"Base":5000,"Delta":250,"Grade":1}},
{"Id":102,"Type":"Blizzard","CoolDown":30.0,"Duration":6.0,"EffectSpeed":1.0,"EffectRange":900,"EffectDelay":0.2,"EffectFade":0.3,"EffectType":0,"EffectBullets":[],"ExtraParams":[],"EffectValue":{"Base":3000,"Delta":150,"Grade":1}},
{"Id":103,"Valid":false,"Type":"Explosion","CoolDown":30.0,"Duration":0.0,"EffectSpeed":1.0,"EffectRange":900,"EffectDelay":0.2,"EffectFade":0.3,"EffectType":0,"EffectBullets":[],"ExtraParams":[],"EffectValue":{"Base":40000,"Delta":2000,"Grade":1}},
{"Id":7,"Type":"Reaper","CoolDown":14.0,"Duration":0.0,"EffectSpeed":1.0,"EffectRange":900,"EffectDelay":0.2,"EffectFade":0.3,"EffectType":0,"EffectBullets":[10],"ExtraParams":[200],"EffectValue":{"Base":3000,"Delta":150,"Grade":1}},
{"Id":8,"Type":"SummonHydra","CoolDown":22.0,"Duration":6.0,"EffectSpeed":1.0,"EffectRange":900,"EffectDelay":0.2,"EffectFade":0.3,"EffectType":0,"EffectBullets":[11],"ExtraParams":[-80,0,120,700],"EffectValue":{"Base":3000,"Delta":150,"Grade":1}},
{"Id":9,"Type":"GoblinTroops","CoolDown":15.0,"Duration":0.0,"EffectSpeed":1.0,"EffectRange":900,"EffectDelay":0.2,"EffectFade":0.3,"EffectType":0,"EffectBullets":[12],"ExtraParams":[],"EffectValue":{"Base":3000,"Delta":150,"Grade":1}},
{"Id":10,"Type":"BatBombardier","CoolDown":20.0,"Duration":6.0,"EffectSpeed":2.0,"EffectRange":900,"EffectDelay":0.2,"EffectFade":0.3,"EffectType":0,"EffectBullets":[13],"ExtraParams":[300,400,60],"EffectValue":{"Base":3000,"Delta":150,"Grade":1}},
{"Id":11,"Type":"DetonativeSlime","CoolDown":16.0,"Duration":0.0,"EffectSpeed":1.0,"EffectRange":900,"EffectDelay":0.2,"EffectFade":0.3,"EffectType":0,"EffectBullets":[14],"ExtraParams":[400,0],"EffectValue":{"Base":3000,"Delta":150,"Grade":1}},
{"Id":12,"Type":"Pyrokinesis","CoolDown":14.0,"Duration":0.0,"EffectSpeed":1.0,"EffectRange":900,"EffectDelay":0.2,"EffectFade":0.3,"EffectType":0,"EffectBullets":[15],"ExtraParams":[],"EffectValue":{"Base":3000,"Delta":150,"Grade":1}},
{"Id":13,"Type":"SummonEvilSpirit","CoolDown":18.0,"Duration":6.0,"EffectSpeed":1.0,"EffectRange":900,"EffectDelay":0.2,"EffectFade":0.3,"EffectType":0,"EffectBullets":[],"ExtraParams":[0,120,0,150,300,900],"EffectValue":{"Base":3000,"Delta":150,"Grade":1}},
{"Id":14,"Type":"Terrify","CoolDown":18.0,"Duration":0.0,"EffectSpeed":1.0,"EffectRange":900,"EffectDelay":0.2,"EffectFade":0.3,"EffectType":0,"EffectBullets":[16],"ExtraParams":[500],"EffectValue":{"Base":3000,"Delta":150,"Grade":1}},
{"Id":15,"Type":"BirdStrike","CoolDown":12.0,"Duration":0.0,"EffectSpeed":1.0,"EffectRange":900,"EffectDelay":0.2,"EffectFade":0.3,"EffectType":0,"EffectBullets":[17],"ExtraParams":[300,400],"EffectValue":{"Base":3000,"Delta":150,"Grade":1}},
{"Id":16,"Type":"DarkClouds","CoolDown":22.0,"Duration":6.0,"EffectSpeed":1.5,"EffectRange":900,"EffectDelay":0.2,"EffectFade":0.3,"EffectType":0,"EffectBullets":[18],"ExtraParams":[300,200,80],"EffectValue":{"Base":3000,"Delta":150,"Grade":1}},
{"Id":17,"Type":"LordofHell","CoolDown":25.0,"Duration":0.0,"EffectSpeed":1.0,"EffectRange":900,"EffectDelay":0.2,"EffectFade":0.3,"EffectType":0,"EffectBullets":[19],"ExtraParams":[600],"EffectValue":{"Base":3000,"Delta":150,"Grade":1}},
{"Id":18,"Type":"ThunderstormClouds","CoolDown":25.0,"Duration":8.0,"EffectSpeed":1.0,"EffectRange":900,"EffectDelay":0.2,"EffectFade":0.3,"EffectType":0,"EffectBullets":[],"ExtraParams":[5],"EffectValue":{"Base":3000,"Delta":150,"Grade":1}},
{"Id":19,"Type":"DragonBreath","CoolDown":20.0,"Duration":0.0,"EffectSpeed":1.0,"EffectRange":900,"EffectDelay":0.2,"EffectFade":0.3,"EffectType":0,"EffectBullets":[20],"ExtraParams":[],"EffectValue":{"Base":3000,"Delta":150,"Grade":1}},
{"Id":20,"Type":"MeteorShower","CoolDown":24.0,"Duration":0.0,"EffectSpeed":1.0,"EffectRange":900,"EffectDelay":0.2,"EffectFade":0.3,"EffectType":0,"EffectBullets":[21],"ExtraParams":[700],"EffectValue":{"Base":3000,"Delta":150,"Grade":1}},
{"Id":21,"Type":"HellSoldier","CoolDown":22.0,"Duration":0.0,"EffectSpeed":1.0,"EffectRange":900,"EffectDelay":0.2,"EffectFade":0.3,"EffectType":0,"EffectBullets":[22],"ExtraParams":[-40,30,-80,-30,-120,10,-160,-10],"EffectValue":{"Base":3000,"Delta":150,"Grade":1}},
{"Id":201,"Valid":false,"Type":"Weapon","CoolDown":15.0,"Duration":0.5,"EffectSpeed":0.0,"EffectRange":700,"EffectDelay":0.2,"EffectFade":0.3,"EffectType":0,"EffectBullets":[],"ExtraParams":[300,700,0,0],"EffectValue":{"Base":5000,"Delta":150,"Grade":1}},
{"Id":202,"Valid":false,"Type":"Shield","CoolDown":30.0,"Duration":8.0,"EffectSpeed":0.0,"EffectRange":900,"EffectDelay":0.2,"EffectFade":0.3,"EffectType":0,"EffectBullets":[],"ExtraParams":[0,10000,5000],"EffectValue":{"Base":2000,"Delta":150,"Grade":1}},
{"Id":203,"Valid":false,"Type":"BlockCounter","CoolDown":30.0,"Duration":10.0,"EffectSpeed":0.0,"EffectRange":900,"EffectDelay":0.2,"EffectFade":0.3,"EffectType":0,"EffectBullets":[23],"ExtraParams":[1500],"EffectValue":{"Base":3000,"Delta":150,"Grade":1}}
])";
const char* const BulletRows = R"([
{"Id":1,"FlyType":0,"DeltaHeight":0,"MainAxisY":false,"ArrivedHit":true,"Speed":1600,"HitRange":0,"DelayMove":0,"DelayHide":0,"HitShake":false,"HitNoRotatation":false},
{"Id":2,"FlyType":1,"DeltaHeight":60,"MainAxisY":false,"ArrivedHit":true,"Speed":1200,"HitRange":0,"DelayMove":0,"DelayHide":0,"HitShake":false,"HitNoRotatation":false},
{"Id":3,"FlyType":0,"DeltaHeight":0,"MainAxisY":false,"ArrivedHit":true,"Speed":1000,"HitRange":0,"DelayMove":0,"DelayHide":0,"HitShake":false,"HitNoRotatation":false},
{"Id":4,"FlyType":0,"DeltaHeight":0,"MainAxisY":false,"ArrivedHit":true,"Speed":1800,"HitRange":0,"DelayMove":0,"DelayHide":0,"HitShake":false,"HitNoRotatation":false},
{"Id":5,"FlyType":2,"DeltaHeight":0,"MainAxisY":true,"ArrivedHit":true,"Speed":1400,"HitRange":160,"DelayMove":0,"DelayHide":200,"HitShake":true,"HitNoRotatation":true},
{"Id":6,"FlyType":1,"DeltaHeight":120,"MainAxisY":false,"ArrivedHit":true,"Speed":1100,"HitRange":120,"DelayMove":0,"DelayHide":0,"HitShake":false,"HitNoRotatation":false},
{"Id":7,"FlyType":2,"DeltaHeight":0,"MainAxisY":true,"ArrivedHit":true,"Speed":3000,"HitRange":120,"DelayMove":0,"DelayHide":300,"HitShake":true,"HitNoRotatation":true},
{"Id":8,"FlyType":2,"DeltaHeight":0,"MainAxisY":false,"ArrivedHit":true,"Speed":1300,"HitRange":100,"DelayMove":0,"DelayHide":200,"HitShake":true,"HitNoRotatation":true},
{"Id":9,"FlyType":2,"DeltaHeight":0,"MainAxisY":false,"ArrivedHit":true,"Speed":1100,"HitRange":160,"DelayMove":0,"DelayHide":200,"HitShake":true,"HitNoRotatation":true},
{"Id":10,"FlyType":0,"DeltaHeight":0,"MainAxisY":false,"ArrivedHit":true,"Speed":1500,"HitRange":0,"DelayMove":0,"DelayHide":0,"HitShake":false,"HitNoRotatation":false},
{"Id":11,"FlyType":0,"DeltaHeight":0,"MainAxisY":false,"ArrivedHit":true,"Speed":1200,"HitRange":60,"DelayMove":0,"DelayHide":0,"HitShake":false,"HitNoRotatation":false},
{"Id":12,"FlyType":0,"DeltaHeight":0,"MainAxisY":false,"ArrivedHit":true,"Speed":900,"HitRange":0,"DelayMove":0,"DelayHide":0,"HitShake":false,"HitNoRotatation":false},
{"Id":13,"FlyType":2,"DeltaHeight":0,"MainAxisY":false,"ArrivedHit":true,"Speed":1000,"HitRange":120,"DelayMove":0,"DelayHide":200,"HitShake":true,"HitNoRotatation":true},
{"Id":14,"FlyType":0,"DeltaHeight":0,"MainAxisY":false,"ArrivedHit":true,"Speed":1300,"HitRange":140,"DelayMove":0,"DelayHide":200,"HitShake":true,"HitNoRotatation":false},
{"Id":15,"FlyType":2,"DeltaHeight":0,"MainAxisY":true,"ArrivedHit":true,"Speed":2000,"HitRange":110,"DelayMove":0,"DelayHide":200,"HitShake":false,"HitNoRotatation":true},
{"Id":16,"FlyType":2,"DeltaHeight":0,"MainAxisY":false,"ArrivedHit":true,"Speed":1600,"HitRange":150,"DelayMove":0,"DelayHide":200,"HitShake":true,"HitNoRotatation":true},
{"Id":17,"FlyType":1,"DeltaHeight":80,"MainAxisY":false,"ArrivedHit":true,"Speed":1500,"HitRange":0,"DelayMove":0,"DelayHide":0,"HitShake":false,"HitNoRotatation":false},
{"Id":18,"FlyType":2,"DeltaHeight":0,"MainAxisY":true,"ArrivedHit":true,"Speed":2500,"HitRange":100,"DelayMove":0,"DelayHide":300,"HitShake":false,"HitNoRotatation":true},
{"Id":19,"FlyType":2,"DeltaHeight":0,"MainAxisY":false,"ArrivedHit":true,"Speed":1400,"HitRange":170,"DelayMove":0,"DelayHide":200,"HitShake":true,"HitNoRotatation":true},
{"Id":20,"FlyType":0,"DeltaHeight":0,"MainAxisY":false,"ArrivedHit":true,"Speed":2000,"HitRange":0,"DelayMove":0,"DelayHide":0,"HitShake":false,"HitNoRotatation":false},
{"Id":21,"FlyType":2,"DeltaHeight":0,"MainAxisY":false,"ArrivedHit":true,"Speed":1200,"HitRange":180,"DelayMove":0,"DelayHide":200,"HitShake":true,"HitNoRotatation":true},
{"Id":22,"FlyType":0,"DeltaHeight":0,"MainAxisY":false,"ArrivedHit":true,"Speed":1400,"HitRange":0,"DelayMove":0,"DelayHide":0,"HitShake":false,"HitNoRotatation":false},
{"Id":23,"FlyType":0,"DeltaHeight":0,"MainAxisY":false,"ArrivedHit":true,"Speed":1800,"HitRange":0,"DelayMove":0,"DelayHide":0,"HitShake":false,"HitNoRotatation":false}
])";
const char* const PetRows = R"([
{"Id":1,"Tags":["Slime"],"AttackValue":{"Base":3000,"Delta":200,"Grade":1},"Stats":[{"Type":"ASPD","Value":"9000"},{"Type":"AR","Value":"700"}],"UnitStyleId":11},
{"Id":2,"Tags":["Dryad"],"AttackValue":{"Base":4000,"Delta":200,"Grade":1},"Stats":[{"Type":"ASPD","Value":"10000"},{"Type":"AR","Value":"700"}],"UnitStyleId":12},
{"Id":3,"Tags":["Golem"],"AttackValue":{"Base":5000,"Delta":200,"Grade":1},"Stats":[{"Type":"ASPD","Value":"11000"},{"Type":"AR","Value":"700"}],"UnitStyleId":13},
{"Id":4,"Tags":["Bat"],"AttackValue":{"Base":6000,"Delta":200,"Grade":1},"Stats":[{"Type":"ASPD","Value":"12000"},{"Type":"AR","Value":"700"}],"UnitStyleId":14},
{"Id":5,"Tags":["Dragon","DragonEgg"],"AttackValue":{"Base":7000,"Delta":200,"Grade":1},"Stats":[{"Type":"ASPD","Value":"13000"},{"Type":"AR","Value":"700"}],"UnitStyleId":15}
])";

// A row of a table: the first row of the game's table as a template for the fields no case cares
// about (asset paths emptied), with the given fields on top.
Json Template(const std::string& table)
{
    const Json all = Json::parse(Bench::ReadText(std::filesystem::path(OSTRAND_SOURCE_DIR) / "data" / "tables" /
                                                 (table + ".json")));
    Json row = all.at("rows").at(0);
    for (auto& [key, value] : row.items())
    {
        if (value.is_string() && key.find("Path") != std::string::npos)
        {
            value = "";
        }
    }
    return row;
}

Json Rows(const std::string& table, const Json& changes)
{
    const Json base = Template(table);
    Json rows = Json::array();
    for (const Json& change : changes)
    {
        Json row = base;
        row.merge_patch(change);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string Text(const Json& rows)
{
    return Json{{"rows", rows}}.dump();
}

// The game's rows of a table with these rows in place of those of the same id (others appended): the
// game's other tables keep the rows they refer to.
// With keepPaths a replaced row keeps the game's asset paths of its id, so views have pictures to load.
void Put(Bench::Sources& sources, const std::string& table, const Json& changes, bool keepPaths)
{
    Json rows = Json::parse(sources.at(table)).at("rows");
    for (Json row : Rows(table, changes))
    {
        auto same = std::find_if(rows.begin(), rows.end(), [&row](const Json& r) { return r.at("Id") == row.at("Id"); });
        if (same != rows.end())
        {
            for (const auto& [key, value] : same->items())
            {
                if (keepPaths && value.is_string() && key.find("Path") != std::string::npos)
                {
                    row[key] = value;
                }
            }
            *same = std::move(row);
        }
        else
        {
            rows.push_back(row);
        }
    }
    sources[table] = Text(rows);
}

struct StageShape
{
    int id;
    std::vector<int> layers;  // enemies per layer
    int enemyStats;
    int bossStats;
};

// The game's tables with the battle's own replaced: a leader that shoots, five pets, enemies of three
// models on a plain scene, main stages of four waves and a boss, and the skill, bullet and relic rows.
Bench::Sources BattleSources(const std::vector<StageShape>& stages, bool keepPaths)
{
    Bench::Sources sources = Bench::DefaultSources();
    auto put = [&sources, keepPaths](const std::string& table, const Json& changes)
    { Put(sources, table, changes, keepPaths); };
    Json common = Json::parse(sources.at("global_tbcommon")).at("rows").at(0);
    common.merge_patch(Json{{"SceneWidth", 1080},
                            {"WeaponSkillEnable", true},
                            {"LeaderPos", {-250, 0}},
                            {"CutSceneSpeed", 600},
                            {"RoadLimitHeight", 80},
                            {"StageEnemyGapX", {{"Min", 60}, {"Max", 110}}},
                            {"PetDeltaPos", {{-110, 70}, {-110, -70}, {-180, 0}, {-180, 140}, {-250, 70}}},
                            {"DialogGap", {{"Min", 6}, {"Max", 12}}},
                            {"SpeedUpRatio", 2.0},
                            {"BossLimitTime", 30},
                            {"FailedTipsGap", 300}});
    sources["global_tbcommon"] = Text(Json::array({common}));
    put("battle_tbbullet", Json::parse(BulletRows));
    put("battle_tbskill", Json::parse(SkillRows));
    // The crowded case's coin swarm: nine coins a second for six seconds, past the cap of 50.
    put("battle_tbskill", Json::array({{{"Id", 50}, {"Type", "MagicCoin"}, {"CoolDown", 8.0}, {"Duration", 6.0},
                                                 {"EffectSpeed", 9.0}, {"EffectRange", 900},
                                                 {"ExtraParams", {0, 120, 0, 150, 300, 900}},
                                                 {"EffectValue", {{"Base", 4000}, {"Delta", 200}, {"Grade", 1}}}}}));
    // Skills the bench's leaders no longer carry, and its own coin skill, are owned as a player owns
    // a skill: through a props entry of kind Skill.
    put("global_tbprops", Json::array({{{"Id", 49050}, {"Type", "Skill"}, {"Index", 50}},
                                       {{"Id", 49102}, {"Type", "Skill"}, {"Index", 102}},
                                       {{"Id", 49103}, {"Type", "Skill"}, {"Index", 103}}}));
    put("relic_tbrelic", Json::parse(RelicRows));
    put("pet_tbpet", Json::parse(PetRows));
    put("battle_tbunitstyle", Json::array({
        {{"Id", 1}, {"Bullet", 1}, {"ShootPos", {40, 80}}, {"Height", 140}},
        {{"Id", 2}, {"Bullet", 1}, {"ShootPos", {40, 80}}, {"Height", 140}},
        {{"Id", 3}, {"Bullet", 1}, {"ShootPos", {40, 80}}, {"Height", 140}},
        {{"Id", 11}, {"Bullet", 2}, {"ShootPos", {40, 80}}, {"Height", 80}},
        {{"Id", 12}, {"Bullet", 2}, {"ShootPos", {40, 80}}, {"Height", 80}},
        {{"Id", 13}, {"Bullet", 2}, {"ShootPos", {40, 80}}, {"Height", 80}},
        {{"Id", 14}, {"Bullet", 2}, {"ShootPos", {40, 80}}, {"Height", 80}},
        {{"Id", 15}, {"Bullet", 2}, {"ShootPos", {40, 80}}, {"Height", 80}},
        {{"Id", 101}, {"Bullet", 0}, {"ShootPos", {-40, 80}}, {"Height", 110}},
        {{"Id", 102}, {"Bullet", 0}, {"ShootPos", {-40, 80}}, {"Height", 110}},
        {{"Id", 103}, {"Bullet", 3}, {"ShootPos", {-40, 80}}, {"Height", 110}},
        {{"Id", 104}, {"Bullet", 3}, {"ShootPos", {-40, 80}}, {"Height", 200}},
    }));
    put("battle_tbleader", Json::array({
        {{"Id", 1}, {"UnlockGem", 0}, {"Skill", 0}, {"UnitStyleId", 1}},
        {{"Id", 2}, {"UnlockGem", 100}, {"Skill", 0}, {"UnitStyleId", 2}},
        {{"Id", 3}, {"UnlockGem", 200}, {"Skill", 0}, {"UnitStyleId", 3}},
    }));
    put("battle_tbenemymodel", Json::array({
        {{"Id", 101}, {"UnitStyle", 101}, {"StatsRatio", Json::array()}},
        {{"Id", 102}, {"UnitStyle", 102}, {"StatsRatio", Json::array()}},
        {{"Id", 103}, {"UnitStyle", 103}, {"StatsRatio", Json::array()}},
        {{"Id", 104}, {"UnitStyle", 104}, {"StatsRatio", Json::array()}},
    }));
    auto stats = [](int id, bool boss, const char* hp, const char* atk, const char* ms)
    {
        return Json{{"Id", id},
                    {"IsBoss", boss},
                    {"Stats", Json::array({{{"Type", "HP"}, {"Value", hp}},
                                           {{"Type", "ATK"}, {"Value", atk}},
                                           {{"Type", "ASPD"}, {"Value", "8000"}},
                                           {{"Type", "AR"}, {"Value", "90"}},
                                           {{"Type", "MS"}, {"Value", ms}}})}};
    };
    put("battle_tbenemystats", Json::array({
        stats(1001, false, "60000", "40", "-140"),
        stats(1002, false, "400000", "40", "-140"),
        stats(2001, true, "900000", "60", "-100"),
    }));
    put("battle_tbscene", Json::array({
        {{"Id", 1}, {"Layers", Json::array()}},
    }));
    Json mainStages = Json::array();
    for (const StageShape& shape : stages)
    {
        mainStages.push_back({{"Id", shape.id},
                              {"Level", shape.id},
                              {"WaveNum", std::accumulate(shape.layers.begin(), shape.layers.end(), 0)},
                              {"Nnumbers", shape.layers},
                              {"Enemies", Json::array({{{"List", {101, 102}}}, {{"List", {102}}}, {{"List", {103}}}})},
                              {"BossModel", 104},
                              {"SceneId", 1},
                              {"EnemyBaseStats", shape.enemyStats},
                              {"BossStats", shape.bossStats},
                              {"CoinDrop", "5"},
                              {"WaveCount", 4},
                              {"WaveStart", 700},
                              {"WaveGap", 650}});
    }
    put("battle_tbmainstage", mainStages);
    put("gear_tbweapon", Json::array({{{"Id", 1}, {"SkillId", 201}}}));
    put("gear_tbarmor", Json::array({{{"Id", 1}, {"SkillId", 101}}}));
    // The bench's skills and pets take the game's ids without their rarities: the summon levels
    // draw only the one rarity left (all of a million), so that the table set still passes its checks.
    Json levels = Json::parse(sources.at("output_tbshopsummon")).at("rows");
    for (Json& level : levels)
    {
        for (Json& weight : level.at("SummonPossibilities"))
        {
            weight["Possibility"] = weight.at("Rarity") == "Common" ? 1000000 : 0;
        }
    }
    sources["output_tbshopsummon"] = Text(levels);
    return sources;
}

// The fixed player: final stats, five pets and the loadout, the progress rule in short (a won wave
// goes on, a won boss opens the next stage, the last stage wraps round) and a gold sink that counts.
class BenchInput final : public Battle::BattleInput
{
public:
    std::array<BigInteger, 26> Stats{};
    std::array<std::array<BigInteger, 26>, 6> PetStats{};
    BigInteger TotalPetAtk = 5000;
    EquipmentLevels Equipments;
    StagePosition Position{false, 1, 0};
    std::vector<int> PetIds = {1, 2, 3, 4, 5};
    std::vector<int> SkillIds = std::vector<int>(6, 0);
    std::vector<int> RelicIds = std::vector<int>(7, 0);
    int LastStage = 1;
    BigInteger Gold;
    long long GoldCalls = 0;

    BigInteger GetFinalStatsValue(Stat type) const override { return Stats[static_cast<std::size_t>(type)]; }
    BigInteger GetPetStatsValue(int petId, Stat type) const override
    {
        if (petId < 0 || petId >= static_cast<int>(PetStats.size()))
        {
            return {};
        }
        return PetStats[static_cast<std::size_t>(petId)][static_cast<std::size_t>(type)];
    }
    BigInteger GetTotalPetAtk() const override { return TotalPetAtk; }
    int GetSkillLevel(int) const override { return 5; }
    bool IsLeaderSkillUnlocked(int) const override { return true; }
    int GetRelicLevel(int) const override { return 3; }
    bool CheckSkillIsOwned(int) const override { return true; }
    EquipmentLevels* GetAllUsingEquipments() override { return &Equipments; }
    StagePosition MainStagePosition() const override { return Position; }
    Loadout CurrentLoadout() override { return {1, &PetIds, &SkillIds, &RelicIds, 1, 1}; }
    StagePosition UpdateMainStageWave(bool inLoop, int stageId, int waveIndex, bool won) override
    {
        constexpr int waveCount = 4;
        if (won && !inLoop && waveIndex == waveCount)
        {
            Position = {false, stageId % LastStage + 1, 0};
        }
        else if (won)
        {
            Position = {inLoop, stageId, waveIndex + 1};
        }
        else
        {
            Position = {true, stageId, 0};
        }
        return Position;
    }
    StagePosition RechallengeBoss(int stageId) override
    {
        Position = {false, stageId, 4};
        return Position;
    }
    void OnContinueMainStageBoss() override {}
    DungeonResult PassedDungeonStage(::Cfg::StageType, int passedId, const BigInteger&) override
    {
        return {passedId, {}};
    }
    void AddGold(const BigInteger& gold) override
    {
        Gold += gold;
        ++GoldCalls;
    }
    bool IsMainGuidingShowFailedTips() const override { return false; }
    long long Now() const override { return 1'700'000'000; }
    int GetDeviceInt(const std::string&, int defaultValue) const override { return defaultValue; }
    void SetDeviceInt(const std::string&, int) override {}
    bool IsFailedTipsOpen() const override { return false; }
    void PushFailedTips() override {}

    void Set(Stat type, long long value) { Stats[static_cast<std::size_t>(type)] = value; }
};

struct Loadout
{
    std::vector<int> skills;
    std::vector<int> relics;
    long long ds;
    long long ts;
    long long aspd;
};

// A strike, the sphere, a coin swarm, the shield, the block counter and the explosion; the weapon
// strike and a rage on the armor.
const std::vector<int> AutoSkills = {3, 1, 2, 202, 203, 103};
// Seven relics over the three families: stat (leader, enemy, timed), casting (timed, cool-down reset)
// and modifying (duration, value).
const std::vector<int> MixedRelics = {1, 13, 7, 11, 14, 15, 18};
// The heaviest: every pet shot and every cast hear them, two recompute the leader's stats.
const std::vector<int> HeavyRelics = {20, 16, 26, 28, 27, 10, 17};

void GiveHero(BenchInput& input, const Loadout& loadout)
{
    input.Set(Stat::ATK, 3000);
    input.Set(Stat::HP, 50'000'000);
    input.Set(Stat::HPR, 300);
    input.Set(Stat::ASPD, loadout.aspd);
    input.Set(Stat::AR, 800);
    input.Set(Stat::MS, 200);
    input.Set(Stat::CHC, 2000);
    input.Set(Stat::CHD, 15000);
    input.Set(Stat::DS, loadout.ds);
    input.Set(Stat::TS, loadout.ts);
    input.Set(Stat::SD, 10000);
    input.Set(Stat::CG, 10000);
    input.Set(Stat::SkillTime, 10000);
    for (std::size_t pet = 1; pet <= 5; ++pet)
    {
        input.PetStats[pet][static_cast<std::size_t>(Stat::ATK)] = 800 + 100 * static_cast<int>(pet);
        input.PetStats[pet][static_cast<std::size_t>(Stat::ASPD)] = loadout.aspd / 2;
        input.PetStats[pet][static_cast<std::size_t>(Stat::AR)] = 700;
    }
    input.SkillIds = loadout.skills;
    input.RelicIds = loadout.relics;
}

// The battle's pictures as the game has them: a package of placeholders for every asset path the
// tables and the code name, the asset cache over it with the unit template cached, and the layout
// kinds of unit, bullet, effect and skill views. It goes after the battle (the rig destroys the
// singletons first).
struct ViewAssets
{
    explicit ViewAssets(Bench::GameFixture& fixture)
        : dir(std::filesystem::path(OSTRAND_BINARY_DIR) / "bench-tmp" / "battle-views"), http(fixture.Engine().Operations()),
          loop(fixture.Engine(), Platform::Scene::Current())
    {
        Battle::RegisterUnitViewLayoutKinds();
        Battle::AssetBattleViews::RegisterLayoutKinds();
        Battle::SkillViewSource::RegisterLayoutKinds();
        std::filesystem::remove_all(dir);
        const std::filesystem::path packageDir = dir / "builtin" / "DefaultPackage";
        std::filesystem::create_directories(packageDir);
        Tools::PlaceholderReport report;
        std::string error;
        paths = Tools::NamedAssetPaths(fixture.Tables());
        const bool made = Platform::PackageManifest{"DefaultPackage", "1", {}}.Save(packageDir, &error) &&
                          Tools::UpdatePlaceholders(packageDir, paths, report, error);
        system = std::make_unique<Platform::AssetPackageSystem>(
            fixture.Engine().Operations(), http, fixture.Clock(),
            Platform::AssetSystemSettings{dir / "builtin", dir / "resources", dir / "cache"});
        system->SetInstantiateHook([](const Platform::TemplateAsset& asset, Platform::Transform* parent)
                                   { return Platform::LayoutJson::Instantiate(asset.Bytes(), parent); });
        Platform::AssetPackage& package = system->CreatePackage("DefaultPackage");
        if (!made || !package.Initialize({}, &error))
        {
            std::fprintf(stderr, "the view package: %s\n", error.c_str());
            std::exit(1);
        }
        system->SetDefaultPackage(package);
        Game::AssetMgr& assets = *fixture.Engine().Singletons().CreateSingleton<Game::AssetMgr>();
        assets.PreCacheAsset<Platform::TemplateAsset>(Battle::BattleUnitMgr::UnitViewPath);
        for (int i = 0; i < 60 && !assets.IsCached(Battle::BattleUnitMgr::UnitViewPath); ++i)
        {
            fixture.Clock().Advance(Frame);
            fixture.Engine().Tick(Frame);
        }
        if (!assets.IsCached(Battle::BattleUnitMgr::UnitViewPath))
        {
            std::fprintf(stderr, "the unit view template did not load\n");
            std::exit(1);
        }
    }
    ~ViewAssets()
    {
        system.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Pooled pictures made so far (in use and kept), over every pool, and the pools that made any.
    std::pair<std::size_t, int> PicturesMade() const
    {
        std::pair<std::size_t, int> made{0, 0};
        for (const std::string& path : paths)
        {
            if (const auto* pool = Game::AssetMgr::Instance()->FindPool(path))
            {
                const std::size_t all = pool->CountActive() + pool->CountInactive();
                made.first += all;
                made.second += all > 0 ? 1 : 0;
            }
        }
        return made;
    }

    std::filesystem::path dir;
    std::set<std::string> paths;
    Platform::HttpClient http;
    // Behaviours' per-frame hooks run as in the game: effects and numbers end on their frame time.
    Platform::SceneLoop loop;
    std::unique_ptr<Platform::AssetPackageSystem> system;
};

// The game fixture with a battle over the bench input, a virtual unscaled clock for the death calls
// and transitions that answer after CutFrames frames.
class BattleRig : public Bench::GameFixture
{
public:
    BattleRig(const std::vector<StageShape>& stages, const Loadout& loadout, bool views = false)
        : GameFixture(views ? "battle-views" : "battle", BattleSources(stages, views))
    {
        Platform::Log::SetFilter(Platform::LogType::Warning);
        if (views)
        {
            m_Views = std::make_unique<ViewAssets>(*this);
        }
        m_Input.LastStage = static_cast<int>(stages.size());
        GiveHero(m_Input, loadout);
        m_Cuts.Add<Game::UIMainCutAnimEvent>(
            [this](Game::UIMainCutAnimEvent& e)
            {
                if (e.BeginOrEnd && e.OnOver)
                {
                    m_Pending.push_back({m_Frames + CutFrames, e.OnOver});
                }
            });
        m_Cuts.Add<Battle::StageWaveClearEvent>([this](Battle::StageWaveClearEvent&) { ++WavesCleared; });
        m_Cuts.Add<Battle::StageStartEvent>([this](Battle::StageStartEvent&) { ++StagesStarted; });

        NewBattle();
        Battle::SkillAutoSwtichEvent::SendEventMessage(true);
    }
    ~BattleRig() { DestroySingletons(); }

    // A repetition's start: a battle made afresh (its step and kill counts, loop clocks and skill
    // index with it), the coin count that outlives battles reset, both draw sources reseeded, the
    // record's position back at stage 1, wave 0 and its gold at none, and the stage entered.
    void Restart(float ratio)
    {
        NewBattle();
        Battle::SkillAutoSwtichEvent::SendEventMessage(true);
        m_Battle->Skills().ResetCounters();
        m_Input.Gold = 0;
        m_Input.GoldCalls = 0;
        m_Logic.Seed(LogicSeed);
        m_Presentation.Seed(PresentationSeed);
        m_Pending.clear();
        m_Input.Position = {false, 1, 0};
        m_Battle->LogicTimeScale = ratio;
        WavesCleared = 0;
        StagesStarted = 0;
        m_Battle->EnterCurrentMainStage();
    }

    // One exact frame, then the transitions and real-time calls that fall due.
    void Step()
    {
        if (m_Views)
        {
            // An engine frame, as the game runs: the battle's loop, loads, tweens and skeletons.
            Clock().Advance(Frame);
            Engine().Tick(Frame);
        }
        else
        {
            m_Battle->LogicUpdate(Frame);
        }
        MostCoins = std::max(MostCoins, Battle::SkillMagicCoin::TotalCount);
        ++m_Frames;
        if (!m_Pending.empty())
        {
            RunDue();
        }
    }

    std::uint64_t Digest() const { return Battle::BattleStateHash::Of(*m_Battle, ExtraDigest()); }
    // The skills' clocks, the coin count and the input's gold and position.
    std::uint64_t ExtraDigest() const
    {
        Battle::BattleStateHash extra;
        for (const auto& skill : m_Battle->Skills().UsingSkills)
        {
            if (skill)
            {
                extra.Add(skill->DurationTimer);
                extra.Add(skill->CDTimer);
                extra.Add(static_cast<std::int32_t>(skill->FireCounter()));
            }
        }
        extra.Add(static_cast<std::int32_t>(Battle::SkillMagicCoin::TotalCount));
        extra.Add(m_Input.Gold);
        extra.Add(static_cast<std::int32_t>(m_Input.GoldCalls));
        extra.Add(static_cast<std::int32_t>(m_Input.Position.StageId));
        extra.Add(static_cast<std::int32_t>(m_Input.Position.WaveIndex));
        return extra.Value();
    }

    // The logic alone, without the dialog timers (they run on the presentation's stream, which views
    // draw from): what views must leave as it is.
    std::uint64_t LogicDigest() const
    {
        Battle::BattleStateHash logic;
        logic.Add(ExtraDigest());
        logic.Add(m_Battle->LogicTickPassTime());
        logic.Add(m_Battle->NextLogicTickTime());
        logic.Add(static_cast<std::uint64_t>(m_Battle->StepsRun()));
        logic.Add(static_cast<std::int32_t>(m_Battle->Kills()));
        logic.Add(m_Battle->TotalDamage());
        Platform::Random stream = m_Battle->LogicRandom();
        logic.Add(stream.NextUInt64());
        const Battle::BattleUnitMgr& units = *m_Battle->UnitMgr();
        auto unit = [&logic](const auto& u)
        {
            logic.Add(u != nullptr);
            if (u)
            {
                logic.AddUnit(*u);
            }
        };
        unit(units.Leader);
        std::for_each(units.Pets.begin(), units.Pets.end(), unit);
        for (const auto* list : {&units.CurEnemies, &units.PreEnemies})
        {
            logic.Add(static_cast<std::uint64_t>(list->size()));
            std::for_each(list->begin(), list->end(), unit);
        }
        for (const auto& bullet : units.bullets)
        {
            logic.Add(bullet->Damage);
            logic.Add(bullet->EndPos.x);
            logic.Add(bullet->EndPos.y);
        }
        return logic.Value();
    }

    BattleMgr& Battle() { return *m_Battle; }
    const ViewAssets* Views() const { return m_Views.get(); }
    BenchInput& Input() { return m_Input; }
    void SetRelics(const std::vector<int>& relics) { m_Input.RelicIds = relics; }

    int WavesCleared = 0;
    int StagesStarted = 0;
    // The most coins alive at once since the rig was made.
    int MostCoins = 0;

private:
    void NewBattle()
    {
        if (m_Battle != nullptr)
        {
            Engine().Singletons().DestroySingleton<BattleMgr>();
            m_Battle = nullptr;
        }
        m_Logic.Seed(LogicSeed);
        m_Presentation.Seed(PresentationSeed);
        BattleMgr::Environment environment;
        environment.Input = std::shared_ptr<Battle::BattleInput>(&m_Input, [](Battle::BattleInput*) {});
        environment.LogicRandom = &m_Logic;
        environment.PresentationRandom = &m_Presentation;
        environment.RealTimeCall = [this](double seconds, std::function<void()> call)
        { m_Pending.push_back({m_Frames + static_cast<long long>(seconds * 60.0 + 0.5), std::move(call)}); };
        BattleMgr::SetEnvironment(std::move(environment));
        if (m_Root == nullptr)
        {
            m_Root = &Platform::GameObject::Create("Battle");
        }
        m_Battle = Engine().Singletons().CreateSingleton<BattleMgr>(0, std::any(m_Root));
        BattleMgr::SetEnvironment({});
        if (m_Views)
        {
            Battle::AssetBattleViews::Bind(*m_Battle);
            Battle::SkillViewSource::Install(*m_Battle);
        }
    }

    struct Due
    {
        long long frame;
        std::function<void()> call;
    };
    void RunDue()
    {
        // Calls may schedule further calls: take the due ones out first.
        std::vector<Due> now;
        for (auto it = m_Pending.begin(); it != m_Pending.end();)
        {
            if (it->frame <= m_Frames)
            {
                now.push_back(std::move(*it));
                it = m_Pending.erase(it);
            }
            else
            {
                ++it;
            }
        }
        for (Due& due : now)
        {
            due.call();
        }
    }

    BenchInput m_Input;
    Platform::Random m_Logic{LogicSeed};
    Platform::Random m_Presentation{PresentationSeed};
    Platform::ListenerGroup m_Cuts;
    std::vector<Due> m_Pending;
    long long m_Frames = 0;
    Platform::GameObject* m_Root = nullptr;
    BattleMgr* m_Battle = nullptr;
    std::unique_ptr<ViewAssets> m_Views;
};

// Runs one repetition to its end and says how many frames it took; a run that never ends is a fault.
template <class Done>
long long RunToEnd(BattleRig& rig, Done done)
{
    constexpr long long limit = 60LL * 60 * 30;
    long long frames = 0;
    while (!done())
    {
        rig.Step();
        if (++frames > limit)
        {
            std::fprintf(stderr, "the repetition did not end within %lld frames\n", limit);
            std::exit(1);
        }
    }
    return frames;
}

void CheckDigest(const char* name, std::uint64_t digest, std::uint64_t golden)
{
    if (digest != golden)
    {
        std::fprintf(stderr, "%s: end-state digest %llu, golden %llu: the battle changed\n", name,
                     static_cast<unsigned long long>(digest), static_cast<unsigned long long>(golden));
        std::exit(1);
    }
}

using Clock = std::chrono::steady_clock;

struct BattleCase
{
    const char* name;
    std::vector<StageShape> stages;
    Loadout loadout;
    float ratio;
    // Relic sets the repetitions cycle through (one set: every repetition the same).
    std::vector<std::vector<int>> relicCycle;
    // True: a repetition ends at the first cleared wave; false: at the next stage's start.
    bool oneWave;
    std::uint64_t golden;
    // The case measures nothing unless its coin swarms reach this many coins at once.
    int coinsToReach = 0;
    // Views on every unit, bullet, effect and skill, stepped by engine frames; the golden value is
    // then the logic digest of the same case with views off.
    bool views = false;
};

// Repetitions from Restart to the case's end. The first is the warm-up: its allocations and time are
// left out. Each later one must end in the warm-up's digest (same battle), and the digest over a
// whole relic cycle must equal the golden value.
// Returns the mean ns per step.
double RunCase(benchmark::State& state, const BattleCase& bc)
{
    BattleRig rig(bc.stages, bc.loadout, bc.views);
    auto digestOf = [&rig, &bc] { return bc.views ? rig.LogicDigest() : rig.Digest(); };
    const std::size_t cycle = bc.relicCycle.size();
    auto repetition = [&rig, &bc](std::size_t index) -> long long
    {
        rig.SetRelics(bc.relicCycle[index % bc.relicCycle.size()]);
        rig.Restart(bc.ratio);
        const long long before = rig.Battle().StepsRun();
        if (bc.oneWave)
        {
            RunToEnd(rig, [&rig] { return rig.WavesCleared > 0; });
        }
        else
        {
            // The entry itself is the first start; the stage ends at the next one.
            RunToEnd(rig, [&rig] { return rig.StagesStarted > 1; });
        }
        return rig.Battle().StepsRun() - before;
    };
    // Warm-up over one whole cycle, gathering the digests.
    std::vector<std::uint64_t> digests;
    Battle::BattleStateHash cycleHash;
    for (std::size_t i = 0; i < cycle; ++i)
    {
        repetition(i);
        digests.push_back(digestOf());
        cycleHash.Add(digests.back());
    }
    CheckDigest(bc.name, cycleHash.Value(), bc.golden);
    if (rig.MostCoins < bc.coinsToReach)
    {
        std::fprintf(stderr, "%s: at most %d coins at once, not %d\n", bc.name, rig.MostCoins, bc.coinsToReach);
        std::exit(1);
    }

    long long steps = 0;
    long long allocations = 0;
    double wallNs = 0.0;
    // Frames in which anything was allocated: casts, spawns and a fresh battle's first shots.
    long long frames = 0;
    long long allocatingFrames = 0;
    std::size_t index = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        const std::size_t which = index++ % cycle;
        rig.SetRelics(bc.relicCycle[which]);
        rig.Restart(bc.ratio);
        const long long before = rig.Battle().StepsRun();
        const auto allocationsBefore = Bench::Allocations();
        state.ResumeTiming();
        const auto start = Clock::now();
        auto frame = [&rig, &frames, &allocatingFrames]
        {
            const auto atStart = Bench::Allocations();
            rig.Step();
            ++frames;
            allocatingFrames += Bench::Allocations() != atStart ? 1 : 0;
        };
        if (bc.oneWave)
        {
            while (rig.WavesCleared == 0)
            {
                frame();
            }
        }
        else
        {
            while (rig.StagesStarted <= 1)
            {
                frame();
            }
        }
        const auto end = Clock::now();
        state.PauseTiming();
        wallNs += std::chrono::duration<double, std::nano>(end - start).count();
        allocations += Bench::Allocations() - allocationsBefore;
        steps += rig.Battle().StepsRun() - before;
        if (digestOf() != digests[which])
        {
            std::fprintf(stderr, "%s: a repetition ended in another state than the first\n", bc.name);
            std::exit(1);
        }
        state.ResumeTiming();
    }

    // The p99 pass: one more cycle timed in batches of Batch frames, per step.
    std::vector<double> perStep;
    for (std::size_t i = 0; i < cycle; ++i)
    {
        rig.SetRelics(bc.relicCycle[i]);
        rig.Restart(bc.ratio);
        auto ended = [&rig, &bc] { return bc.oneWave ? rig.WavesCleared > 0 : rig.StagesStarted > 1; };
        while (!ended())
        {
            const long long before = rig.Battle().StepsRun();
            const auto start = Clock::now();
            for (int f = 0; f < Batch && !ended(); ++f)
            {
                rig.Step();
            }
            const auto ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
            const long long ran = rig.Battle().StepsRun() - before;
            if (ran > 0)
            {
                perStep.push_back(ns / static_cast<double>(ran));
            }
        }
    }
    std::sort(perStep.begin(), perStep.end());
    const double p99 = perStep.empty() ? 0.0 : perStep[std::min(perStep.size() - 1, perStep.size() * 99 / 100)];

    const double stepCount = static_cast<double>(std::max<long long>(steps, 1));
    const double wallS = std::max(wallNs, 1.0) / 1e9;
    state.counters["steps_per_s"] = stepCount / wallS;
    state.counters["ns_per_step"] = wallNs / stepCount;
    state.counters["p99_ns_per_step"] = p99;
    state.counters["sim_s_per_wall_s"] = stepCount / 60.0 / wallS;
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / stepCount;
    state.counters["allocating_frames_per_1000"] =
        1000.0 * static_cast<double>(allocatingFrames) / static_cast<double>(std::max<long long>(frames, 1));
    state.counters["most_coins"] = rig.MostCoins;
    state.counters["steps_per_rep"] = stepCount / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    if (const ViewAssets* views = rig.Views())
    {
        const auto [made, pools] = views->PicturesMade();
        state.counters["pictures_pooled"] = static_cast<double>(made);
        state.counters["picture_pools"] = pools;
        state.counters["unit_views_bound"] = rig.Battle().UnitMgr()->UnitViewsBound();
    }
    return wallNs / stepCount;
}

// Regular main stages: four waves of 12 enemies in three layers (the third layer shoots back), a boss.
const std::vector<StageShape> RegularStages = {{1, {5, 4, 3}, 1001, 2001}, {2, {5, 4, 3}, 1001, 2001}};
// A crowded stage: 60 enemies of heavy HP per wave, so the coin cap and the relics are reached.
const std::vector<StageShape> StressStages = {{1, {24, 20, 16}, 1002, 2001}};

const Loadout RegularLoadout{AutoSkills, MixedRelics, 3000, 3000, 20000};
// The same skills with the coin swarm that reaches the cap.
const Loadout StressLoadout{{3, 1, 50, 202, 203, 103}, HeavyRelics, 10000, 10000, 100000};

// The 28 relic types seven at a time.
std::vector<std::vector<int>> AllRelicTypes()
{
    std::vector<std::vector<int>> sets;
    for (int first = 1; first <= 28; first += 7)
    {
        sets.push_back({first, first + 1, first + 2, first + 3, first + 4, first + 5, first + 6});
    }
    return sets;
}

// A wave allocates nothing once warm, views on or off: a step that goes to the heap fails the run.
void RequireNoAllocations(benchmark::State& state, const char* name)
{
    const double perStep = state.counters["allocs_per_step"];
    if (perStep > 0)
    {
        std::fprintf(stderr, "%s: %g heap allocations a step after warm-up, not 0\n", name, perStep);
        std::exit(1);
    }
}

void BM_RegularWave(benchmark::State& state)
{
    RunCase(state, {"regular wave", RegularStages, RegularLoadout, 1.0f, {MixedRelics}, true, 17871836436526818874ull});
    RequireNoAllocations(state, "regular wave");
}
BENCHMARK(BM_RegularWave)->Unit(benchmark::kMillisecond)->Iterations(200);

double RegularStepNs();

// The logic digest the regular wave ends in with views off.
std::uint64_t RegularLogicDigest()
{
    BattleRig rig(RegularStages, RegularLoadout);
    rig.SetRelics(MixedRelics);
    rig.Restart(1.0f);
    RunToEnd(rig, [&rig] { return rig.WavesCleared > 0; });
    Battle::BattleStateHash cycleHash;
    cycleHash.Add(rig.LogicDigest());
    return cycleHash.Value();
}

// The regular wave as the game shows it: every unit, bullet, effect and skill with its view, engine
// frames stepping the battle, tweens and skeletons. Its logic must end as with views off, and its
// step cost is given as a ratio to the views-off step measured in this run.
void BM_RegularWaveViews(benchmark::State& state)
{
    const double offNs = RegularStepNs();
    const std::uint64_t logic = RegularLogicDigest();
    const double onNs =
        RunCase(state, {"regular wave, views on", RegularStages, RegularLoadout, 1.0f, {MixedRelics}, true, logic, 0, true});
    state.counters["views_off_ns_per_step"] = offNs;
    state.counters["views_on_ratio"] = onNs / offNs;
    RequireNoAllocations(state, "regular wave, views on");
    if (state.counters["unit_views_bound"] <= 0 || state.counters["picture_pools"] < 2)
    {
        std::fprintf(stderr, "regular wave, views on: %g unit views bound, %g pools used\n",
                     static_cast<double>(state.counters["unit_views_bound"]),
                     static_cast<double>(state.counters["picture_pools"]));
        std::exit(1);
    }
}
BENCHMARK(BM_RegularWaveViews)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_FullStage(benchmark::State& state)
{
    const float ratio = static_cast<float>(state.range(0));
    RunCase(state, {ratio == 1.0f ? "full stage x1" : "full stage x2", RegularStages, RegularLoadout, ratio,
                    {MixedRelics}, false, ratio == 1.0f ? 710195307186576941ull : 7955417473575072724ull});
}
BENCHMARK(BM_FullStage)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_StressWave(benchmark::State& state)
{
    RunCase(state, {"stress wave", StressStages, StressLoadout, 1.0f, {HeavyRelics}, true, 15559810052272912330ull,
                    Battle::SkillMagicCoin::MaxCoins});
}
BENCHMARK(BM_StressWave)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_StressWaveAllRelicTypes(benchmark::State& state)
{
    RunCase(state, {"stress wave, 28 relic types", StressStages, StressLoadout, 1.0f, AllRelicTypes(), true, 14797514381456380726ull,
                    Battle::SkillMagicCoin::MaxCoins});
}
BENCHMARK(BM_StressWaveAllRelicTypes)->Unit(benchmark::kMillisecond)->Iterations(20);

// One regular-wave step in ns, measured once for the ratios below.
double RegularStepNs()
{
    static const double ns = []
    {
        BattleRig rig(RegularStages, RegularLoadout);
        double wall = 0.0;
        long long steps = 0;
        for (int i = 0; i < 6; ++i)
        {
            rig.Restart(1.0f);
            const long long before = rig.Battle().StepsRun();
            const auto start = Clock::now();
            while (rig.WavesCleared == 0)
            {
                rig.Step();
            }
            if (i > 0)
            {
                wall += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
                steps += rig.Battle().StepsRun() - before;
            }
        }
        return wall / static_cast<double>(std::max<long long>(steps, 1));
    }();
    return ns;
}

// A new account on the game's own data with every family and the kill hearers (the task, daily-task
// and pass-card listeners) running, and the battle over the real input in its first main stage with
// five pets placed.
class RecordGame : public Bench::GameFixture
{
public:
    RecordGame() : GameFixture("battle-record", Bench::DefaultSources())
    {
        Platform::Log::SetFilter(Platform::LogType::Warning);
        data = CreateDataMgr();
        auto& singletons = Engine().Singletons();
        singletons.CreateSingleton<Game::TimeMgr>();
        data->Login(1001, "");
        singletons.CreateSingleton<Game::AssignmentMgr>();
        singletons.CreateSingleton<Game::AssignmentDailyMgr>();
        singletons.CreateSingleton<Game::PassCardMgr>();
        Game::PetData& pets = *data->Data()->PetData;
        pets.UnlockedPetSiteCount = 5;
        for (int id = 1; id <= 5; ++id)
        {
            pets.PetsLevel[id] = 1;
            pets.UsingPetIds[static_cast<std::size_t>(id - 1)] = id;
        }

        BattleMgr::Environment environment;
        environment.Input = std::make_shared<Game::BattleInputAdapter>();
        environment.LogicRandom = &m_Logic;
        environment.PresentationRandom = &m_Presentation;
        environment.RealTimeCall = [](double, std::function<void()>) {};
        BattleMgr::SetEnvironment(std::move(environment));
        Platform::GameObject* root = &Platform::GameObject::Create("Battle");
        battle = singletons.CreateSingleton<BattleMgr>(0, std::any(root));
        BattleMgr::SetEnvironment({});
        battle->EnterCurrentMainStage();
    }
    ~RecordGame() { DestroySingletons(); }

    Game::DataMgr* data = nullptr;
    BattleMgr* battle = nullptr;

private:
    Platform::Random m_Logic{LogicSeed};
    Platform::Random m_Presentation{PresentationSeed};
};

// Before the record game exists: one battle manager at a time.
void ReportCall(benchmark::State& state, double ns, std::int64_t allocations, double stepNs)
{
    const double calls = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["ns_per_call"] = ns / calls;
    state.counters["allocs_per_call"] = static_cast<double>(allocations) / calls;
    state.counters["regular_steps"] = ns / calls / stepNs;
}

// One main-stage kill as the battle reports it: StageEnemyDead to its hearers, the gold of the kill
// from CG, HandlePropsDelta(Gold) with its PropsNumUpdateEvent fan-out and the save it asks for, and
// the FloatItemEvent.
void BM_KillWithRecord(benchmark::State& state)
{
    const double stepNs = RegularStepNs();
    RecordGame game;
    const BigInteger goldBefore = game.data->GetPropsNum(::Cfg::PropsType::Gold, 0);
    for (int i = 0; i < 16; ++i)
    {
        game.battle->OnEnemyDead(nullptr);
    }
    double ns = 0.0;
    const auto before = Bench::Allocations();
    for (auto _ : state)
    {
        const auto start = Clock::now();
        game.battle->OnEnemyDead(nullptr);
        ns += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    }
    const auto allocations = Bench::Allocations() - before;
    if (game.data->GetPropsNum(::Cfg::PropsType::Gold, 0) <= goldBefore)
    {
        state.SkipWithError("the kills brought no gold");
    }
    ReportCall(state, ns, allocations, stepNs);
}
BENCHMARK(BM_KillWithRecord);

// One fight-power change end to end: a pet stat event, the power recomputed and its texts, then
// FightPowerChangeEvent refreshing the leader's and the five pets' stats in the battle.
void BM_FightPowerChange(benchmark::State& state)
{
    const double stepNs = RegularStepNs();
    RecordGame game;
    long heard = 0;
    Platform::ListenerGroup listeners;
    listeners.Add<Game::FightPowerChangeEvent>([&heard](Game::FightPowerChangeEvent&) { ++heard; });
    int placed = 0;
    for (const auto& pet : game.battle->UnitMgr()->Pets)
    {
        placed += pet ? 1 : 0;
    }
    const std::array<BigInteger, 2> ratios = {BigInteger(10000), BigInteger(60000)};
    std::size_t turn = 0;
    for (int i = 0; i < 4; ++i)
    {
        game.data->PetAtkStats = ratios[++turn % 2];
        Game::PetStatsUpdateEvent::SendEventMessage();
    }
    heard = 0;
    double ns = 0.0;
    const auto before = Bench::Allocations();
    for (auto _ : state)
    {
        const auto start = Clock::now();
        game.data->PetAtkStats = ratios[++turn % 2];
        Game::PetStatsUpdateEvent::SendEventMessage();
        ns += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    }
    const auto allocations = Bench::Allocations() - before;
    if (heard < static_cast<long>(state.iterations()) || placed != 5)
    {
        std::fprintf(stderr, "heard %ld of %lld, %d pets placed\n", heard, static_cast<long long>(state.iterations()), placed);
        state.SkipWithError("the power did not change on every event, or the five pets are not placed");
    }
    ReportCall(state, ns, allocations, stepNs);
}
BENCHMARK(BM_FightPowerChange);

}  // namespace
