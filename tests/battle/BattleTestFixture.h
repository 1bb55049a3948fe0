/*
 * Tests take a class derived from BattleTest, which loads the tables, fills the fake record and
 * owns the clock, the engine and the random sources. SmallTables gives the rows, and LoadTables
 * writes them over a copy of the default data set. MakeBattle then passes pointers to the
 * fixture's own members to the manager, so a test can change the record or script a draw while the
 * battle runs. Cuts and m_RealTime collect call-backs, and Heard collects messages for the checks.
 */
#pragma once

// A battle over small in-code tables and a fake player record, on an engine with a fake clock. The
// battle's logic draws come from a scripted source, transitions and the leader's death calls are
// held until the test runs them.

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "../config/BattleFixture.h"
#include "../config/BuiltTables.h"
#include "config/battle/CfgBullet.h"
#include "config/battle/CfgEnemyModel.h"
#include "config/battle/CfgEnemyStats.h"
#include "config/battle/CfgGemStage.h"
#include "config/battle/CfgGoldStage.h"
#include "config/battle/CfgLeader.h"
#include "config/battle/CfgMainStage.h"
#include "config/battle/CfgRelicStage.h"
#include "config/battle/CfgScene.h"
#include "config/battle/CfgSkill.h"
#include "config/battle/CfgTraitStage.h"
#include "config/battle/CfgUnitStyle.h"
#include "config/gear/CfgArmor.h"
#include "config/gear/CfgWeapon.h"
#include "config/relic/CfgRelic.h"
#include "config/global/CfgCommon.h"
#include "battle/BattleMgr.h"
#include "battle/BattleUnitMgr.h"
#include "core/events/UIControlEvents.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Random.h"

namespace Ostrand::Battle::Testing
{

using Json = nlohmann::json;
using Platform::BigInteger;

// The player as the battle reads it: plain fields a test sets, and the calls it got.
class FakeInput final : public BattleInput
{
public:
    std::map<Cfg::StatsType, BigInteger> Stats;
    std::map<int, std::map<Cfg::StatsType, BigInteger>> PetStats;
    BigInteger TotalPetAtk;
    EquipmentLevels Equipments;
    // Loop mode, stage and wave, in this order. Tests set it before they enter a stage, and the
    // progress rule below overwrites it.
    StagePosition Position{false, 1, 0};
    int LeaderId = 1;
    // The id lists have a fixed length, with 0 in each place at the start. Five pets match the
    // five offsets of PetDeltaPos in the small tables.
    std::vector<int> PetIds = std::vector<int>(5, 0);
    std::vector<int> SkillIds = std::vector<int>(6, 0);
    std::vector<int> RelicIds = std::vector<int>(7, 0);
    int WeaponId = 0;
    int ArmorId = 0;
    // Also the index of the boss: with 2, the ordinary waves are 0 and 1 and the boss is 2. It has
    // to agree with WaveCount in the stage rows of SmallTables.
    int WaveCount = 2;  // of every main stage of the fixture
    int LastStage = 3;
    BigInteger Gold;
    // The progress and dungeon calls as text in the order they came, for example "wave 1/0 won".
    std::vector<std::string> Calls;
    std::map<std::string, int> Device;
    // What Now returns. It stands still unless a test moves it, and has no link to the engine's
    // fake clock.
    long long Clock = 1000;
    bool Guiding = true;
    int TipsPushed = 0;
    // Serves two questions: an entry gives the level and also makes the skill owned.
    std::map<int, int> SkillLevels;
    bool LeaderSkillUnlocked = true;
    std::map<int, int> RelicLevels;

    BigInteger GetFinalStatsValue(Cfg::StatsType type) const override
    {
        // Looked up with find, as operator[] would not compile in a const method; a stat that was
        // not set reads as 0.
        auto it = Stats.find(type);
        return it != Stats.end() ? it->second : BigInteger();
    }
    BigInteger GetPetStatsValue(int petId, Cfg::StatsType type) const override
    {
        auto pet = PetStats.find(petId);
        // An unknown pet and an unset stat of a known pet both give 0.
        if (pet == PetStats.end())
        {
            return {};
        }
        auto it = pet->second.find(type);
        return it != pet->second.end() ? it->second : BigInteger();
    }
    BigInteger GetTotalPetAtk() const override { return TotalPetAtk; }
    int GetSkillLevel(int skillId) const override
    {
        auto it = SkillLevels.find(skillId);
        // A skill without an entry has level 1 but still counts as not owned. The lookup adds
        // nothing, so asking for a level does not change ownership.
        return it != SkillLevels.end() ? it->second : 1;
    }
    bool IsLeaderSkillUnlocked(int leaderId) const override
    {
        (void)leaderId;
        return LeaderSkillUnlocked;
    }
    int GetRelicLevel(int relicId) const override
    {
        auto it = RelicLevels.find(relicId);
        return it != RelicLevels.end() ? it->second : 1;
    }
    bool CheckSkillIsOwned(int skillId) const override { return SkillLevels.count(skillId) != 0; }
    // Points at the live member, so the fixture's record has to outlive the battle that uses it.
    EquipmentLevels* GetAllUsingEquipments() override { return &Equipments; }
    StagePosition MainStagePosition() const override { return Position; }
    // The lists go out as pointers, not copies: a test that writes to PetIds changes what the
    // battle sees without a rebuild.
    Loadout CurrentLoadout() override { return {LeaderId, &PetIds, &SkillIds, &RelicIds, WeaponId, ArmorId}; }
    // The progress rule in short: a won wave goes on, a won boss opens the next stage, a lost boss
    // goes into loop mode, any other loss goes one stage back.
    StagePosition UpdateMainStageWave(bool inLoop, int stageId, int waveIndex, bool won) override
    {
        // Logged before the position changes, so the entry names the wave that was fought and not
        // the one that follows.
        Calls.push_back("wave " + std::to_string(stageId) + "/" + std::to_string(waveIndex) +
                        (won ? " won" : " lost"));
        if (won)
        {
            // Outside loop mode the wave equal to WaveCount is the boss. Winning 1/2 gives stage
            // 2, wave 0; at the last stage the same stage starts again.
            if (!inLoop && waveIndex == WaveCount)
            {
                Position = {false, std::min(stageId + 1, LastStage), 0};
            }
            else
            {
                Position = {inLoop, stageId, waveIndex + 1};
            }
        }
        else if (!inLoop && waveIndex == WaveCount)
        {
            // Only a lost boss switches loop mode on: losing 2/2 gives stage 2, wave 0 in the
            // loop.
            Position = {true, stageId, 0};
        }
        else
        {
            // The stage never falls below 1. Losing 2/1 gives 1/0 outside loop mode, while in the
            // loop the wave is kept and the result is 1/1.
            Position = {inLoop, std::max(stageId - 1, 1), inLoop ? waveIndex : 0};
        }
        return Position;
    }
    StagePosition RechallengeBoss(int stageId) override
    {
        Calls.push_back("rechallenge " + std::to_string(stageId));
        // Leaves loop mode and goes straight to the boss, whose index is WaveCount.
        Position = {false, stageId, WaveCount};
        return Position;
    }
    void OnContinueMainStageBoss() override { Calls.push_back("continue"); }
    DungeonResult PassedDungeonStage(Cfg::StageType stageType, int passedId, const BigInteger& totalDamage) override
    {
        // Type as its number, the stage id and the total damage, for example "dungeon 1/1 0" for a
        // gem run.
        Calls.push_back("dungeon " + std::to_string(static_cast<int>(stageType)) + "/" + std::to_string(passedId) +
                        " " + totalDamage.ToString());
        return {passedId, {}};
    }
    void AddGold(const BigInteger& gold) override { Gold += gold; }
    bool IsMainGuidingShowFailedTips() const override { return Guiding; }
    long long Now() const override { return Clock; }
    int GetDeviceInt(const std::string& key, int defaultValue) const override
    {
        auto it = Device.find(key);
        // The caller's default is returned without being stored, so a key appears in Device only
        // once something has set it.
        return it != Device.end() ? it->second : defaultValue;
    }
    void SetDeviceInt(const std::string& key, int value) override { Device[key] = value; }
    bool IsFailedTipsOpen() const override { return false; }
    void PushFailedTips() override { ++TipsPushed; }
};

// The default common settings with a few fields replaced.
inline Json CommonRow(const Json& changes)
{
    std::ifstream in(std::string(OSTRAND_TABLE_SOURCES) + "/global_tbcommon.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // `at` throws when the file has no rows, where operator[] on the const-like temporary could
    // quietly give null.
    Json row = Json::parse(text.str()).at("rows").at(0);
    // A merge patch goes into objects field by field, replaces arrays as a whole and removes a
    // field whose new value is null.
    row.merge_patch(changes);
    return row;
}

// A skill row with the fields skill tests vary; `changes` adds or replaces others.
inline Json SkillRow(int id, const char* type, float coolDown, float duration, float speed, const Json& bullets,
                     const Json& params, const Json& changes = Json::object())
{
    Json row = BattleFixture::Row("battle_tbskill", {{"Id", id},
                                                     {"Type", type},
                                                     {"EffectValue", {{"Base", 20000}}},
                                                     {"CoolDown", coolDown},
                                                     {"Duration", duration},
                                                     {"EffectSpeed", speed},
                                                     {"EffectRange", 900},
                                                     {"EffectDelay", 0.2},
                                                     {"EffectFade", 0.3},
                                                     {"EffectBullets", bullets},
                                                     {"ExtraParams", params}});
    // Merged last, so `changes` also wins over the arguments; an object such as EffectValue is
    // merged, an array such as EffectBullets is replaced.
    row.merge_patch(changes);
    return row;
}

// Small battle tables: a leader that shoots (style 1, bullet 1), one pet, enemies of model 101 on
// stats 1001 (HP 30, ATK 4, reach 90, walking left), a boss, and one row of every dungeon.
inline BattleFixture::Sources SmallTables()
{
    using BattleFixture::Row;
    BattleFixture::Sources sources;
    // The limits that tests calculate with are fixed here, so changes to the default data cannot
    // move them: 30 s for a boss, 60 s for a dungeon and a speed-up of 2.
    sources["global_tbcommon"] = {CommonRow({{"SceneWidth", 1080},
                                            {"LeaderPos", {-250, 0}},
                                            {"CutSceneSpeed", 600},
                                            {"RoadLimitHeight", 80},
                                            {"StageEnemyGapX", {{"Min", 60}, {"Max", 110}}},
                                            {"PetDeltaPos", {{-110, 70}, {-110, -70}, {-180, 0}, {-180, 140}, {-250, 70}}},
                                            {"DialogGap", {{"Min", 6}, {"Max", 12}}},
                                            {"SpeedUpRatio", 2.0},
                                            {"BossLimitTime", 30},
                                            {"DungeonLimitTime", 60},
                                            {"ContinuDungeonAddTime", 30},
                                            {"FailedTipsGap", 300}})};
    sources["battle_tbbullet"] = {Row("battle_tbbullet", {{"Id", 1}})};
    sources["battle_tbunitstyle"] = {Row("battle_tbunitstyle", {{"Id", 1}, {"Bullet", 1}}),
                                     Row("battle_tbunitstyle", {{"Id", 2}}),
                                     Row("battle_tbunitstyle", {{"Id", 11}, {"Bullet", 1}})};
    sources["battle_tbleader"] = {Row("battle_tbleader", {{"Id", 1}, {"UnitStyleId", 1}})};
    // The HP values carry worked numbers in the tests: 25 off the 100 of row 3001 leave 0.75, and
    // 150 damage goes through 3001 and takes 50 off the 200 of 3002. Json::array is written out
    // because the library may read a nested brace list as an object.
    sources["battle_tbenemystats"] = {
        Row("battle_tbenemystats", {{"Id", 1001},
                                    {"Stats", Json::array({{{"Type", "HP"}, {"Value", "30"}},
                                                           {{"Type", "ATK"}, {"Value", "4"}},
                                                           {{"Type", "ASPD"}, {"Value", "8000"}},
                                                           {{"Type", "AR"}, {"Value", "90"}},
                                                           {{"Type", "MS"}, {"Value", "-140"}}})}}),
        Row("battle_tbenemystats", {{"Id", 2001},
                                    {"IsBoss", true},
                                    {"Stats", Json::array({{{"Type", "HP"}, {"Value", "300"}},
                                                           {{"Type", "ATK"}, {"Value", "6"}},
                                                           {{"Type", "ASPD"}, {"Value", "8000"}},
                                                           {{"Type", "AR"}, {"Value", "90"}},
                                                           {{"Type", "MS"}, {"Value", "-100"}}})}}),
        Row("battle_tbenemystats", {{"Id", 3001},
                                    {"IsBoss", true},
                                    {"Stats", Json::array({{{"Type", "HP"}, {"Value", "100"}},
                                                           {{"Type", "ASPD"}, {"Value", "8000"}},
                                                           {{"Type", "AR"}, {"Value", "90"}},
                                                           {{"Type", "MS"}, {"Value", "-100"}}})}}),
        Row("battle_tbenemystats", {{"Id", 3002},
                                    {"IsBoss", true},
                                    {"Stats", Json::array({{{"Type", "HP"}, {"Value", "200"}},
                                                           {{"Type", "ASPD"}, {"Value", "8000"}},
                                                           {{"Type", "AR"}, {"Value", "90"}},
                                                           {{"Type", "MS"}, {"Value", "-100"}}})}})};
    // All three models use style 2, which names no bullet here, unlike the leader's style 1.
    sources["battle_tbenemymodel"] = {Row("battle_tbenemymodel", {{"Id", 101}, {"UnitStyle", 2}}),
                                      Row("battle_tbenemymodel", {{"Id", 102}, {"UnitStyle", 2}}),
                                      Row("battle_tbenemymodel", {{"Id", 104}, {"UnitStyle", 2}})};
    sources["battle_tbscene"] = {Row("battle_tbscene", {{"Id", 1}})};
    // The template of every main stage. WaveNum is the sum of Nnumbers, here 3, and WaveCount has
    // to agree with FakeInput's. A CoinDrop of 5 makes 15 gold for a wave of three.
    Json stage = {{"WaveNum", 3},
                  {"Nnumbers", {3}},
                  {"Enemies", Json::array({{{"List", {101}}}})},
                  {"BossModel", 104},
                  {"SceneId", 1},
                  {"EnemyBaseStats", 1001},
                  {"BossStats", 2001},
                  {"CoinDrop", "5"},
                  {"WaveCount", 2},
                  {"WaveStart", 700},
                  {"WaveGap", 650}};
    // Three stages that differ only in Id and Level, as many as FakeInput::LastStage allows.
    for (int id = 1; id <= 3; ++id)
    {
        Json row = stage;
        row["Id"] = id;
        row["Level"] = id;
        sources["battle_tbmainstage"].push_back(Row("battle_tbmainstage", row));
    }
    sources["battle_tbgemstage"] = {Row("battle_tbgemstage", {{"Id", 1},
                                                              {"SceneId", 1},
                                                              {"EnemyStyles", {2}},
                                                              {"EnemyStats", {1001, 1001}},
                                                              {"WaveStart", 700},
                                                              {"WaveGap", 300}})};
    sources["battle_tbgoldstage"] = {
        Row("battle_tbgoldstage", {{"Id", 1}, {"SceneId", 1}, {"BossStats", 3001}, {"BossStyle", 2}, {"WaveStart", 700}})};
    // One building and an EnemyCount of 2 make the three enemies a relic run starts with.
    sources["battle_tbrelicstage"] = {Row("battle_tbrelicstage", {{"LimitTime", 60},
                                                                  {"SceneIds", {1}},
                                                                  {"WaveCount", 2},
                                                                  {"WaveStart", 700},
                                                                  {"WaveGap", 400},
                                                                  {"BuildingModels", {104}},
                                                                  {"EnemyModels", {101, 102}},
                                                                  {"EnemyCount", 2},
                                                                  {"StartStatsId", 1001}})};
    // The enemy goes through the stats rows in this order: 100 HP from 3001, then 200 from 3002.
    sources["battle_tbtraitstage"] = {Row("battle_tbtraitstage", {{"LimitTime", 20},
                                                                  {"SceneId", 1},
                                                                  {"WaveStart", 700},
                                                                  {"BossStyle", 2},
                                                                  {"SleepTime", 1},
                                                                  {"TransTime", 0.5},
                                                                  {"StatsIds", {3001, 3002}}})};
    return sources;
}

// A leader with these final stats; a pet with these; every other stat 0.
inline void GiveHero(FakeInput& input)
{
    using Cfg::StatsType;
    // Replaces the whole map, so a stat added earlier is lost. The fixture calls this in its
    // constructor, and tests add theirs afterwards. A CG of 10000 is a factor of 1 for gold.
    input.Stats = {{StatsType::ATK, 10}, {StatsType::HP, 1000}, {StatsType::ASPD, 20000}, {StatsType::AR, 500},
                   {StatsType::MS, 200}, {StatsType::CG, 10000}, {StatsType::CHD, 15000}};
}

// Steps only the bullets in flight until all have landed, so nobody else acts meanwhile.
inline void LandBullets(BattleUnitMgr& units)
{
    // At most 600 steps, or 10 s of flight, so a bullet that never lands ends in a failed check
    // and not in an endless loop.
    for (int step = 0; step < 600 && !units.bullets.empty(); ++step)
    {
        // A copy, because an update may take a landed bullet out of the list while it is being
        // walked.
        const auto flying = units.bullets;
        for (auto it = flying.rbegin(); it != flying.rend(); ++it)
        {
            (*it)->Update(1.0f / 60.0f);
        }
    }
    // In a helper this leaves only the helper: the failure is recorded, but the calling test runs
    // on.
    ASSERT_TRUE(units.bullets.empty());
}

// The cut animations asked for, answered when the test says so.
struct Cuts
{
    // The listener keeps `this`, so the object must stay where it was built and not be copied or
    // moved.
    Cuts()
    {
        group.Add<Game::UIMainCutAnimEvent>(
            [this](Game::UIMainCutAnimEvent& e)
            {
                // Every event is noted, also one that ends a cut or brings no call-back, so
                // `types` can be longer than the list of calls that were waiting.
                types.push_back(static_cast<int>(e.Type));
                if (e.BeginOrEnd && e.OnOver)
                {
                    pending.push_back(e.OnOver);
                }
            });
    }
    // Runs the call-backs waiting now (not those they ask for).
    void Answer()
    {
        // The list is moved out first, since a call may ask for the next cut and push into
        // `pending` during the loop. The new request then waits for the next Answer.
        auto now = std::move(pending);
        // A moved-from vector has no guaranteed content, so it is emptied before new requests
        // arrive.
        pending.clear();
        for (auto& call : now)
        {
            call();
        }
    }
    Platform::ListenerGroup group;
    std::vector<int> types;
    std::vector<std::function<void()>> pending;
};

// Every message of a type sent while it lives.
template <class T>
struct Heard
{
    // Only messages sent after this point are seen, so it is created before the action under test.
    // Like Cuts, it must not be copied or moved, because the listener keeps `this`.
    Heard()
    {
        // Stores copies, so the messages can be checked after the sender has gone.
        group.Add<T>([this](T& message) { all.push_back(message); });
    }
    Platform::ListenerGroup group;
    std::vector<T> all;
};

// The default data set's files, built once.
inline const Cfg::TableFiles& DefaultFiles()
{
    // Built at the first call and shared by all tests of the process, as building the whole set
    // for each test would be slow. It is const; LoadTables works on a copy.
    static const Cfg::TableFiles files = []
    {
        std::map<std::string, std::string> sources;
        for (const auto& entry : std::filesystem::directory_iterator(OSTRAND_TABLE_SOURCES))
        {
            if (entry.path().extension() == ".json")
            {
                std::ifstream in(entry.path(), std::ios::binary);
                std::stringstream text;
                text << in.rdbuf();
                sources[entry.path().stem().string()] = text.str();
            }
        }
        return TestCfg::BuildFiles(sources);
    }();
    return files;
}

// Writes the rows given for one table over the default ones. T is the table class and fixes the
// record type the JSON is turned into.
template <class T>
void Replace(Cfg::TableFiles& files, const BattleFixture::Sources& sources, const std::string& name)
{
    auto it = sources.find(name);
    // A table that is not named keeps its default rows. One that is named with no rows becomes an
    // empty table.
    if (it == sources.end())
    {
        return;
    }
    std::vector<typename T::RecordType> rows;
    for (const Json& row : it->second)
    {
        rows.push_back(TestCfg::FromJson<typename T::RecordType>(row));
    }
    TestCfg::WriteTable<T>(files, rows);
}

// The default data set with the battle's tables replaced by these rows, written as they stand.
inline std::unique_ptr<TestCfg::LoadedTables> LoadTables(const BattleFixture::Sources& sources)
{
    // A copy, so the replacements of one test do not reach the next.
    Cfg::TableFiles files = DefaultFiles();
    using namespace Cfg::Battle;
    // The names are listed by hand: rows given under a name that has no line here are ignored
    // without a word.
    Replace<Cfg::Global::TbCommon>(files, sources, "global_tbcommon");
    Replace<TbBullet>(files, sources, "battle_tbbullet");
    Replace<TbUnitStyle>(files, sources, "battle_tbunitstyle");
    Replace<TbLeader>(files, sources, "battle_tbleader");
    Replace<TbEnemyStats>(files, sources, "battle_tbenemystats");
    Replace<TbEnemyModel>(files, sources, "battle_tbenemymodel");
    Replace<TbScene>(files, sources, "battle_tbscene");
    Replace<TbMainStage>(files, sources, "battle_tbmainstage");
    Replace<TbGemStage>(files, sources, "battle_tbgemstage");
    Replace<TbGoldStage>(files, sources, "battle_tbgoldstage");
    Replace<TbRelicStage>(files, sources, "battle_tbrelicstage");
    Replace<TbTraitStage>(files, sources, "battle_tbtraitstage");
    Replace<TbSkill>(files, sources, "battle_tbskill");
    Replace<Cfg::Gear::TbWeapon>(files, sources, "gear_tbweapon");
    Replace<Cfg::Gear::TbArmor>(files, sources, "gear_tbarmor");
    Replace<Cfg::Relic::TbRelic>(files, sources, "relic_tbrelic");
    // The files are moved into the loaded tables, and the caller has to keep the result for as
    // long as the battle reads them.
    return std::make_unique<TestCfg::LoadedTables>(std::move(files));
}

// The base of the battle tests. Members are built in the order they are declared and destroyed in
// reverse: the tables come first and go last, and the clock stands before the engine that refers
// to it.
class BattleTest : public testing::Test
{
protected:
    // A derived test can pass its own rows; they have to be ready here, since the tables are
    // loaded before the other members exist.
    explicit BattleTest(const BattleFixture::Sources& sources = SmallTables()) : m_Tables(LoadTables(sources))
    {
        GiveHero(m_Input);
    }

    // The battle manager over the fixture, created as the main page creates it.
    BattleMgr& MakeBattle()
    {
        // The environment is the only way in for the fakes. It is set right before the manager is
        // created and cleared right after, so nothing is left over for a later creation.
        BattleMgr::Environment environment;
        // The deleter does nothing because the record is a member of the fixture; a normal shared
        // pointer would try to delete it.
        environment.Input = std::shared_ptr<BattleInput>(&m_Input, [](BattleInput*) {});
        environment.LogicRandom = &m_Logic;
        environment.PresentationRandom = &m_Presentation;
        // Keeps the call and its delay and runs nothing, so a test decides what happens between
        // the leader's death and its consequences.
        environment.RealTimeCall = [this](double seconds, std::function<void()> call)
        { m_RealTime.emplace_back(seconds, std::move(call)); };
        // Read at creation, so a test that wants another value sets m_RoadRebaseAt before it calls
        // this.
        environment.RoadRebaseAt = m_RoadRebaseAt;
        BattleMgr::SetEnvironment(std::move(environment));
        // The pointer is given its exact type because std::any hands a value back only under the
        // type it was stored with.
        Platform::GameObject* root = &Platform::GameObject::Create("Battle");
        BattleMgr* battle = m_Engine.Singletons().CreateSingleton<BattleMgr>(0, std::any(root));
        BattleMgr::SetEnvironment({});
        return *battle;
    }
    // Runs the real-time calls waiting now, in the order they were made.
    void RunRealTimeCalls()
    {
        // Moved out first, so a call that makes another one does not disturb the loop; the new one
        // waits for the next run. The delays are ignored.
        auto now = std::move(m_RealTime);
        m_RealTime.clear();
        for (auto& [seconds, call] : now)
        {
            call();
        }
    }
    // Frames of a fixed length straight into the loop.
    static void Frames(BattleMgr& battle, int count, float frame = 1.0f / 60.0f)
    {
        // The clock and the engine stand still meanwhile, so delayed calls and components do not
        // run here.
        for (int i = 0; i < count; ++i)
        {
            battle.LogicUpdate(frame);
        }
    }

    std::unique_ptr<TestCfg::LoadedTables> m_Tables;
    FakeInput m_Input;
    Platform::ScriptedRandom m_Logic{11};
    // A source of its own for bubbles and other show, kept apart from m_Logic so that scripting
    // one does not shift the draws of the other.
    Platform::ScriptedRandom m_Presentation{12};
    Platform::FakeClock m_Clock{1'700'000'000.0, 100.0};
    Platform::Engine m_Engine{m_Clock, 7};
    // Declared after the engine, so its listener is removed and its waiting calls are dropped
    // before the engine goes.
    Cuts m_Cuts;
    std::vector<std::pair<double, std::function<void()>>> m_RealTime;
    int m_RoadRebaseAt = BattleMgr::DefaultRoadRebaseAt;
};

}  // namespace Ostrand::Battle::Testing
