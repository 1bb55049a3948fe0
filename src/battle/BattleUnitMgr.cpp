/*
 * Owns the leader, pets, enemies and bullets of a battle and carries out what they ask for:
 * searches, damage rolls, shots and HP changes. Units are built from config rows, then Update
 * steps them and the bullets. A hit runs through DoUnitDeltaHp to HandleDeath, which tells the
 * loop about a dead enemy, a cleared wave or a failed stage. Waves can be built ahead in
 * PreEnemies and moved to CurEnemies when due. Spawning, searching and damage share one random
 * stream, so the number and order of draws decide how a battle goes.
 */
#include "battle/BattleUnitMgr.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleData.h"
#include "battle/IBattleLoop.h"
#include "config/LoadedRows.h"
#include "config/battle/CfgBullet.h"
#include "config/battle/CfgEnemyModel.h"
#include "config/battle/CfgEnemyStats.h"
#include "config/battle/CfgGemStage.h"
#include "config/battle/CfgGoldStage.h"
#include "config/battle/CfgLeader.h"
#include "config/battle/CfgMainStage.h"
#include "config/battle/CfgRelicStage.h"
#include "config/battle/CfgTraitStage.h"
#include "config/battle/CfgUnitStyle.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgInitial.h"
#include "config/pet/CfgPet.h"
#include "core/events/BattleEvents.h"
#include "core/events/CombineEvents.h"
#include "core/events/GrowthEvents.h"
#include "core/events/StatsEvents.h"
#include "core/events/UIControlEvents.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace Ostrand::Battle
{

using Cfg::StatsType;
using Platform::BigInteger;
using Platform::Log;

namespace
{

using Cfg::Global::Common;

// Null means that the table is not loaded or has no such row. The leader and pets are then still
// built without a style, while an enemy is left out.
const Cfg::Battle::CfgUnitStyle* StyleRow(int styleId)
{
    auto* table = Cfg::Battle::TbUnitStyle::Instance();
    return table != nullptr ? table->GetOrDefault(styleId) : nullptr;
}

const Cfg::Battle::CfgBullet* BulletOf(const Cfg::Battle::CfgUnitStyle* style)
{
    // Bullet 0 is a style without a shot, a normal case that is not logged. A nonzero id without a
    // row is a config error and is.
    if (style == nullptr || style->Bullet == 0)
    {
        return nullptr;
    }
    auto* table = Cfg::Battle::TbBullet::Instance();
    const Cfg::Battle::CfgBullet* bullet = table != nullptr ? table->GetOrDefault(style->Bullet) : nullptr;
    if (bullet == nullptr)
    {
        Log::Error(Platform::Format::Composite("TbBullet has no bullet {0} of unit style {1}", style->Bullet,
                                               style->Id));
    }
    return bullet;
}

constexpr int StatsTypeCount = Unit::StatsCount;

}  // namespace

BattleUnitMgr::BattleUnitMgr(IBattleLoop& loop, BattleInput& input, Platform::Random& logicRandom)
    : m_Loop(loop), m_Input(input), m_Random(logicRandom)
{
    // Room for a crowded wave's shots and searches, so a battle's steps do not grow them.
    searchTargetsResult.reserve(64);
    bullets.reserve(64);
    m_LandedBullets.reserve(64);
    m_SpentBullets.reserve(64);
    instance = this;
    RegisterEvents();
}

BattleUnitMgr::~BattleUnitMgr()
{
    // The handlers capture this, so they have to be gone before the object is.
    eventGroup.RemoveAll();
    // A newer manager may have taken the place already; clearing it unconditionally would lose
    // that one.
    if (instance == this)
    {
        instance = nullptr;
    }
}

void BattleUnitMgr::RegisterEvents()
{
    eventGroup.Add<Game::FightPowerChangeEvent>([this](Game::FightPowerChangeEvent&)
                                                {
                                                    RefreshLeaderStats();
                                                    RefreshAllPetsStats();
                                                });
    eventGroup.Add<Game::CombineEquipmentUpdateEvent>([this](Game::CombineEquipmentUpdateEvent& e)
                                                      {
                                                          if (Leader)
                                                          {
                                                              Leader->ReplaceEquipments(e.Type, e.Level);
                                                          }
                                                          CreateLeaderUpgradeEff();
                                                      });
    eventGroup.Add<Game::EquipmentEnhanceStatsLevelUpdateEvent>([this](Game::EquipmentEnhanceStatsLevelUpdateEvent&)
                                                                {
                                                                    RefreshLeaderStats();
                                                                    CreateLeaderUpgradeEff();
                                                                });
    eventGroup.Add<Game::UsingPetChangeEvent>(
        [this](Game::UsingPetChangeEvent& e)
        {
            BattleData* data = m_Loop.CurrentData();
            // The battle's own list of pet ids follows the change as far as the index fits. SetPet
            // checks the index again for the site itself and logs a bad one.
            if (data != nullptr && data->UsingPetIds != nullptr && e.Index >= 0 &&
                static_cast<std::size_t>(e.Index) < data->UsingPetIds->size())
            {
                (*data->UsingPetIds)[static_cast<std::size_t>(e.Index)] = e.PetId;
            }
            SetPet(e.Index, e.PetId);
        });
}

// An unknown leader id falls back to the initial leader of the config. If that has no row either,
// the method returns before it touches Leader, so whatever was there stays.
void BattleUnitMgr::CreateLeader(int leaderId)
{
    auto* leaders = Cfg::Battle::TbLeader::Instance();
    const Cfg::Battle::CfgLeader* row = leaders != nullptr ? leaders->GetOrDefault(leaderId) : nullptr;
    if (row == nullptr)
    {
        const auto* initial = Cfg::Global::TbInitial::Instance();
        const int fallback = initial != nullptr ? initial->Data().InitialLeaderId : 0;
        Log::Error(Platform::Format::Composite("TbLeader has no leader {0}: the battle fields leader {1}", leaderId,
                                               fallback));
        // The id is replaced along with the row, because Init below must get the id of the leader
        // that is really fielded.
        leaderId = fallback;
        row = leaders != nullptr ? leaders->GetOrDefault(leaderId) : nullptr;
        if (row == nullptr)
        {
            return;
        }
    }
    const Cfg::Battle::CfgUnitStyle* style = StyleRow(row->UnitStyleId);
    if (style == nullptr)
    {
        Log::Error(Platform::Format::Composite("TbUnitStyle has no style {0} of leader {1}", row->UnitStyleId,
                                               leaderId));
    }
    // A new leader is a new life, even where the allocator puts it in the place of a dead one.
    m_LeaderDeathHandled = nullptr;
    Leader = std::make_shared<Battle::Leader>();
    Leader->Init(leaderId, style, BulletOf(style), false, m_Input.GetAllUsingEquipments());
    // Works on the Leader member, so it can run only after the assignment above.
    RefreshLeaderStats();
    AttachView(*Leader);
    Leader->SetBattleHelper(this);
}

void BattleUnitMgr::DeleteLeader()
{
    if (Leader)
    {
        ReleaseUnitView(*Leader);
        // Others may still hold the leader, such as the local copy in Update. The mark makes
        // DoUnitDeltaHp ignore him from here on.
        Leader->Removed = true;
        Leader.reset();
    }
}

void BattleUnitMgr::RefreshLeaderStats()
{
    if (!Leader)
    {
        return;
    }
    for (int type = 0; type < StatsTypeCount; ++type)
    {
        const auto stat = static_cast<StatsType>(type);
        Leader->SetBaseStats(stat, m_Input.GetFinalStatsValue(stat), false);
    }
}

// Puts the listed pets on their sites. A null list changes nothing, and an entry of 0 is skipped,
// so a pet already on that site stays there.
void BattleUnitMgr::CreatePets(const std::vector<int>* petIds)
{
    if (petIds == nullptr)
    {
        return;
    }
    if (petIds->size() != Pets.size())
    {
        Log::Error(Platform::Format::Composite("The pet list has {0} entries, not {1}: the sites past it stay empty",
                                               petIds->size(), Pets.size()));
    }
    // Stops at the shorter of list and sites, so a list of the wrong size is logged but never read
    // or written past its end.
    for (std::size_t i = 0; i < petIds->size() && i < Pets.size(); ++i)
    {
        if ((*petIds)[i] != 0)
        {
            SetPet(static_cast<int>(i), (*petIds)[i]);
        }
    }
}

// Empties the site first and then fills it. Passing 0 is therefore the way to take a pet off, and
// an id without a row leaves the site empty too.
void BattleUnitMgr::SetPet(int index, int petId)
{
    if (index < 0 || static_cast<std::size_t>(index) >= Pets.size())
    {
        Log::Error(Platform::Format::Composite("No pet site {0}", index));
        return;
    }
    auto& slot = Pets[static_cast<std::size_t>(index)];
    if (slot)
    {
        ReleaseUnitView(*slot);
        slot->Removed = true;
        slot.reset();
    }
    if (petId == 0)
    {
        return;
    }
    auto* pets = Cfg::Pet::TbPet::Instance();
    const Cfg::Pet::CfgPet* row = pets != nullptr ? pets->GetOrDefault(petId) : nullptr;
    if (row == nullptr)
    {
        Log::Error(Platform::Format::Composite("TbPet has no pet {0}: pet site {1} stays empty", petId, index));
        return;
    }
    auto pet = std::make_shared<Pet>();
    const Cfg::Global::CfgCommon* common = Common();
    if (common != nullptr && static_cast<std::size_t>(index) < common->PetDeltaPos.size())
    {
        const auto& offset = common->PetDeltaPos[static_cast<std::size_t>(index)];
        // Rounds down on both sides of zero: -1.5 becomes -2, where a plain cast would give -1.
        pet->DeltaPosX = static_cast<int>(std::floor(offset.x));
        pet->DeltaPosY = static_cast<int>(std::floor(offset.y));
    }
    // The x position is kept in hundredths and y in whole units: an offset of (-150, 20) gives
    // SPosX -15000 and PosY 20.
    pet->SPosX = pet->DeltaPosX * 100;
    pet->PosY = pet->DeltaPosY;
    const Cfg::Battle::CfgUnitStyle* style = StyleRow(row->UnitStyleId);
    pet->Init(petId, style, BulletOf(style), false, nullptr);
    for (int type = 0; type < StatsTypeCount; ++type)
    {
        const auto stat = static_cast<StatsType>(type);
        pet->SetBaseStats(stat, m_Input.GetPetStatsValue(petId, stat), false);
    }
    AttachView(*pet);
    pet->SetBattleHelper(this);
    // The site is filled and the message sent last, so a hearer finds a pet that has its stats,
    // view and helper and already stands in Pets.
    slot = pet;
    BattleSetPetOverEvent::SendEventMessage(pet.get());
}

void BattleUnitMgr::RefreshAllPetsStats()
{
    for (auto& pet : Pets)
    {
        if (!pet)
        {
            continue;
        }
        for (int type = 0; type < StatsTypeCount; ++type)
        {
            const auto stat = static_cast<StatsType>(type);
            pet->SetBaseStats(stat, m_Input.GetPetStatsValue(pet->CfgId, stat), false);
        }
    }
}

// Gives back the views and marks each enemy before the list lets go of it, since a shared pointer
// elsewhere can outlive the list's own.
void BattleUnitMgr::EmptyList(EnemyList& list)
{
    for (auto& enemy : list)
    {
        ReleaseUnitView(*enemy);
        enemy->Removed = true;
    }
    list.clear();
}

// Takes the field back to empty, with the waiting wave included. The bullet lists keep their spare
// bullets, so a later battle can use them again.
void BattleUnitMgr::Clear()
{
    DeleteLeader();
    for (auto& pet : Pets)
    {
        if (pet)
        {
            ReleaseUnitView(*pet);
            pet->Removed = true;
            pet.reset();
        }
    }
    EmptyList(CurEnemies);
    EmptyList(PreEnemies);
    // DestroyBullet takes the given bullet out of the list, so every turn shortens it by one and
    // the loop ends. It also hands the bullet's view back, which a plain clear would not do.
    while (!bullets.empty())
    {
        DestroyBullet(bullets.back().get());
    }
    bullets.clear();
    ClearDamages();
    // The loop above moved the bullets to the landed list; those that nothing else holds become
    // spare here.
    KeepLandedBullets();
    m_Kills = 0;
}

// Common path of the enemies made from a stats row, with or without a model. Returns null when the
// stats or the style are missing; the callers then leave that enemy out and go on with the wave.
template <class E>
std::shared_ptr<E> BattleUnitMgr::MakeEnemy(int cfgId, int statsId, int styleId,
                                            const Cfg::Battle::CfgEnemyModel* model, int posX, int posY)
{
    auto* statsTable = Cfg::Battle::TbEnemyStats::Instance();
    const Cfg::Battle::CfgEnemyStats* stats = statsTable != nullptr ? statsTable->GetOrDefault(statsId) : nullptr;
    const Cfg::Battle::CfgUnitStyle* style = StyleRow(styleId);
    if (stats == nullptr || style == nullptr)
    {
        Log::Error(Platform::Format::Composite("No enemy of stats {0} and style {1}: left out", statsId, styleId));
        return nullptr;
    }
    // allocate_shared puts the enemy and its reference counts in one block from the pool. The
    // block goes back only when the last weak pointer is gone as well.
    auto enemy = std::allocate_shared<E>(Platform::PoolAllocator<E>());
    enemy->SPosX = posX * 100;
    enemy->PosY = posY;
    enemy->Init(cfgId, style, BulletOf(style), stats->IsBoss, nullptr);
    for (const auto& entry : stats->Stats)
    {
        // With a model each value of the stats row is scaled by it; without one the row's value is
        // used as it stands.
        enemy->SetBaseStats(entry.Type, model != nullptr ? model->ScaleStat(entry.Type, entry.Value) : entry.Value,
                            true);
    }
    AttachView(*enemy);
    enemy->SetBattleHelper(this);
    // Sent before the caller puts the enemy in a list, so a hearer has to use the pointer it gets
    // and cannot find the enemy in CurEnemies yet.
    BattleEnemyCreated::SendEventMessage(enemy.get());
    return enemy;
}

// Without a model the stats id also serves as the enemy's config id. CreateModelEnemy passes the
// model's id instead and takes the style from the model's row.
template <class E>
std::shared_ptr<E> BattleUnitMgr::CreateEnemy(int statsId, int styleId, int posX, int posY)
{
    return MakeEnemy<E>(statsId, statsId, styleId, nullptr, posX, posY);
}

template <class E>
std::shared_ptr<E> BattleUnitMgr::CreateModelEnemy(int statsId, int modelId, int posX, int posY)
{
    auto* models = Cfg::Battle::TbEnemyModel::Instance();
    const Cfg::Battle::CfgEnemyModel* model = models != nullptr ? models->GetOrDefault(modelId) : nullptr;
    if (model == nullptr)
    {
        Log::Error(Platform::Format::Composite("TbEnemyModel has no model {0}: left out", modelId));
        return nullptr;
    }
    return MakeEnemy<E>(modelId, statsId, model->UnitStyle, model, posX, posY);
}

// Builds one wave, either ahead of time into PreEnemies or straight into CurEnemies. If a wave is
// already waiting when the current one is asked for, it is shifted over and nothing is built or
// drawn.
void BattleUnitMgr::CreateMainStageWaveEnemies(bool isPre, const Cfg::Battle::CfgMainStage& cfg, int posIndex)
{
    if (!isPre && !PreEnemies.empty())
    {
        ShiftStageWaveEnemies();
        return;
    }
    EnemyList& target = isPre ? PreEnemies : CurEnemies;
    EmptyList(target);
    const Cfg::Global::CfgCommon* common = Common();
    const int road = common != nullptr ? common->RoadLimitHeight : 0;
    // These three live outside the layer loop, so the wave is one row of enemies: a later layer
    // goes on from the x where the layer before it ended.
    bool first = true;
    int x = 0;
    int y = 0;
    for (std::size_t layer = 0; layer < cfg.Nnumbers.size(); ++layer)
    {
        const int n = cfg.Nnumbers[layer];
        if (n <= 0)
        {
            continue;
        }
        // A layer with a count but no models is logged and skipped, and the other layers are still
        // built. The check also keeps the model draw below from running on an empty list.
        if (layer >= cfg.Enemies.size() || cfg.Enemies[layer].List.empty())
        {
            Log::Error(Platform::Format::Composite("Main stage {0} has no models in layer {1}", cfg.Id, layer));
            continue;
        }
        const auto& models = cfg.Enemies[layer].List;
        for (int i = 0; i < n; ++i)
        {
            if (first)
            {
                // The first enemy stands exactly on the wave's start without a draw. With
                // WaveStart 1000, WaveGap 500 and posIndex 2 that is x 2000.
                x = cfg.WaveStart + posIndex * cfg.WaveGap;
                y = 1;
                first = false;
            }
            else
            {
                const int gapMin = common != nullptr ? common->StageEnemyGapX.Min : 0;
                const int gapMax = common != nullptr ? common->StageEnemyGapX.Max : 0;
                // The upper end of Range is exclusive, so one is added to let the largest gap
                // occur: 40 to 80 is asked for as 40 to 81. At INT32_MAX the addition would
                // overflow and is left out.
                x += m_Random.Range(gapMin, gapMax == INT32_MAX ? gapMax : gapMax + 1);
                // The lane is drawn around the middle of the road: a height of 300 gives -150 to
                // 149.
                y = m_Random.Range(-road / 2, road / 2);
            }
            // Gap, lane and model are drawn before the enemy is made, so one that is left out uses
            // up the same draws and the enemies after it keep their places.
            const int model = models[static_cast<std::size_t>(m_Random.Range(0, static_cast<int>(models.size())))];
            if (auto enemy = CreateModelEnemy<Enemy>(cfg.EnemyBaseStats, model, x, y))
            {
                target.push_back(std::move(enemy));
            }
        }
    }
}

// Fields the stage boss alone. A bossHp above 0 is HP carried over from before; 0 or less leaves
// the boss as built.
void BattleUnitMgr::CreateMainStageBoss(const Cfg::Battle::CfgMainStage& cfg, const BigInteger& bossHp)
{
    EmptyList(CurEnemies);
    auto boss = CreateModelEnemy<Enemy>(cfg.BossStats, cfg.BossModel, cfg.WaveStart, 1);
    if (!boss)
    {
        return;
    }
    CurEnemies.push_back(boss);
    if (cfg.BossDrops.DropsId != 0)
    {
        ShowViewProps(*boss, cfg.BossDrops.DropsId);
    }
    if (bossHp > 0)
    {
        // A boss built with 1000 HP and a carried value of 400 gets a change of -600. This takes
        // the normal hit path with the boss as its own attacker, so the hearers and the loop are
        // told of it as of any other hit.
        DoUnitDeltaHp(boss.get(), boss.get(), bossHp - boss->CurHp, false);
    }
}

// A gem wave is a single enemy whose stats are picked by posIndex. An index outside the list
// returns before anything is emptied, so both lists stay as they were.
void BattleUnitMgr::CreateGemWave(bool isPre, const Cfg::Battle::CfgGemStage& cfg, int posIndex)
{
    if (!isPre && !PreEnemies.empty())
    {
        ShiftStageWaveEnemies();
        return;
    }
    if (posIndex < 0 || static_cast<std::size_t>(posIndex) >= cfg.EnemyStats.size())
    {
        return;
    }
    EnemyList& target = isPre ? PreEnemies : CurEnemies;
    EmptyList(target);
    if (auto enemy = CreateEnemy<Enemy>(cfg.EnemyStats[static_cast<std::size_t>(posIndex)],
                                        cfg.StyleOfWave(posIndex), cfg.WaveStart + posIndex * cfg.WaveGap, 1))
    {
        target.push_back(std::move(enemy));
    }
}

void BattleUnitMgr::CreateGoldBoss(const Cfg::Battle::CfgGoldStage& cfg)
{
    EmptyList(CurEnemies);
    if (auto boss = CreateEnemy<Enemy>(cfg.BossStats, cfg.BossStyle, cfg.WaveStart, 0))
    {
        CurEnemies.push_back(std::move(boss));
    }
}

// A relic wave is a building with escorts behind it. The stage id picks the level's stats, which
// building and escorts share, and waveIndex moves the whole group along the road. From WaveCount
// on nothing is built and the lists stay untouched.
void BattleUnitMgr::CreateRelicWave(bool isPre, const Cfg::Battle::CfgRelicStage& cfg, int stageId, int waveIndex)
{
    if (!isPre && !PreEnemies.empty())
    {
        ShiftStageWaveEnemies();
        return;
    }
    if (waveIndex >= cfg.WaveCount)
    {
        return;
    }
    EnemyList& target = isPre ? PreEnemies : CurEnemies;
    EmptyList(target);
    int x = cfg.WaveStart + waveIndex * cfg.WaveGap;
    const int statsId = cfg.StatsIdOfLevel(stageId);
    if (auto building = CreateModelEnemy<Enemy>(statsId, cfg.BuildingModelOfLevel(stageId), x, 1))
    {
        target.push_back(std::move(building));
    }
    const Cfg::Global::CfgCommon* common = Common();
    const int road = common != nullptr ? common->RoadLimitHeight : 0;
    // x grows only at the end of a turn, so the first escort stands at the building's x. With the
    // building at 1500 and a drawn gap of 60, the second escort stands at 1560. An empty model
    // list leaves the building alone.
    for (int i = 0; i < cfg.EnemyCount && !cfg.EnemyModels.empty(); ++i)
    {
        const int model =
            cfg.EnemyModels[static_cast<std::size_t>(m_Random.Range(0, static_cast<int>(cfg.EnemyModels.size())))];
        const int lane = m_Random.Range(-road / 2, road / 2);
        if (auto escort = CreateModelEnemy<Enemy>(statsId, model, x, lane))
        {
            target.push_back(std::move(escort));
        }
        const int gapMin = common != nullptr ? common->StageEnemyGapX.Min : 0;
        const int gapMax = common != nullptr ? common->StageEnemyGapX.Max : 0;
        // Drawn after the last escort as well, where x is no longer used. Dropping that draw would
        // shift every later result of the stream.
        x += m_Random.Range(gapMin, gapMax == INT32_MAX ? gapMax : gapMax + 1);
    }
}

void BattleUnitMgr::CreateTraitBoss(const Cfg::Battle::CfgTraitStage& cfg, int waveIndex)
{
    EmptyList(CurEnemies);
    if (cfg.StatsIds.empty())
    {
        Log::Error("TbTraitStage has no StatsIds: no trait boss");
        return;
    }
    // Held inside the table: with 5 rows a waveIndex of 7 uses row 4 and -1 uses row 0. The max
    // has to come before the cast, since a negative number would turn into a huge unsigned one.
    const std::size_t row = std::min(static_cast<std::size_t>(std::max(waveIndex, 0)), cfg.StatsIds.size() - 1);
    auto* statsTable = Cfg::Battle::TbEnemyStats::Instance();
    const int statsId = cfg.StatsIds[row];
    const Cfg::Battle::CfgEnemyStats* stats = statsTable != nullptr ? statsTable->GetOrDefault(statsId) : nullptr;
    const Cfg::Battle::CfgUnitStyle* style = StyleRow(cfg.BossStyle);
    if (stats == nullptr || style == nullptr)
    {
        Log::Error(Platform::Format::Composite("No trait boss of stats {0} and style {1}", statsId, cfg.BossStyle));
        return;
    }
    auto boss = std::make_shared<TraitBoss>();
    // The boss keeps the address of the config row, so the row has to outlive it.
    boss->TraitStage = &cfg;
    boss->SPosX = cfg.WaveStart * 100;
    boss->PosY = 0;
    boss->Init(statsId, style, BulletOf(style), stats->IsBoss, nullptr);
    for (const auto& entry : stats->Stats)
    {
        boss->SetBaseStats(entry.Type, entry.Value, true);
    }
    AttachView(*boss);
    boss->SetBattleHelper(this);
    BattleEnemyCreated::SendEventMessage(boss.get());
    CurEnemies.push_back(std::move(boss));
}

// Brings a beaten trait boss back instead of removing it, and returns the wave index it has
// reached. Damage beyond its HP carries over: if CurHp is -250 and the next rows have 100 and 200
// HP, the sum goes to -150 and then to 50, and the index rises by two.
int BattleUnitMgr::RefreshTraitBoss(Enemy& enemy, const Cfg::Battle::CfgTraitStage& cfg, int waveIndex)
{
    auto* statsTable = Cfg::Battle::TbEnemyStats::Instance();
    if (cfg.StatsIds.empty() || statsTable == nullptr)
    {
        return waveIndex;
    }
    auto rowOf = [&](std::size_t index) { return statsTable->GetOrDefault(cfg.StatsIds[index]); };
    auto hpOf = [](const Cfg::Battle::CfgEnemyStats* row)
    {
        BigInteger hp;
        if (row != nullptr)
        {
            for (const auto& entry : row->Stats)
            {
                if (entry.Type == StatsType::HP)
                {
                    hp = entry.Value;
                }
            }
        }
        return hp;
    };
    const std::size_t count = cfg.StatsIds.size();
    BigInteger hp = enemy.CurHp;
    // The growth past the last row, as a fraction: every further refill is (11 + d) / 10 of the one
    // before, d counting the refills past the end from 0, so it stays above 1 and finite.
    BigInteger numerator = 1;
    BigInteger denominator = 1;
    const Cfg::Battle::CfgEnemyStats* row = nullptr;
    while (hp <= 0)
    {
        ++waveIndex;
        if (static_cast<std::size_t>(waveIndex) < count)
        {
            row = rowOf(static_cast<std::size_t>(waveIndex));
            const BigInteger rowHp = hpOf(row);
            if (rowHp <= 0)
            {
                Log::Error(Platform::Format::Composite("Trait boss row {0} has no positive HP", waveIndex));
                // Ends the loop with a boss that has 1 HP left. Going on would add nothing, and on
                // the last row, which is used again and again, it would never end.
                hp = 1;
                break;
            }
            hp += rowHp;
        }
        else
        {
            row = rowOf(count - 1);
            // The tenths of the last row's HP for this refill. With 5 rows, waveIndex 5 gives 11
            // and 6 gives 12, so a row of 1000 HP refills 1100 and then 1200.
            const BigInteger n = BigInteger(11) + BigInteger(static_cast<long long>(waveIndex) -
                                                             static_cast<long long>(count));
            numerator *= n;
            denominator *= 10;
            const BigInteger grown = hpOf(row) * n / 10;
            if (grown <= 0)
            {
                Log::Error("The last trait boss row has no positive HP");
                hp = 1;
                break;
            }
            hp += grown;
        }
    }
    if (row != nullptr)
    {
        // The stats come from the last row reached, with a factor of 1 inside the table.
        // Multiplying comes before dividing because these are whole numbers: 50 * 11 / 10 is 55,
        // while 11 / 10 first would be cut to 1.
        for (const auto& entry : row->Stats)
        {
            enemy.SetBaseStats(entry.Type, entry.Value * numerator / denominator, true);
        }
    }
    // Measured from the HP stat, so it must follow the new base stats: with a stat of 200 and 50
    // left over it is -150. It goes straight to the unit and not through DoUnitDeltaHp, which
    // would show it as damage and could enter HandleDeath again.
    enemy.DoDeltaHp(hp - enemy.GetStats(StatsType::HP));
    return waveIndex;
}

// Runs one step: leader, pets, enemies, then bullets. A shot fired by a unit in this step is
// already in the list when the bullets move, so it flies in the same step.
void BattleUnitMgr::Update(float deltaTime)
{
    // The copy keeps the leader alive until his step returns, even if the step takes him off the
    // field. The pets below are held in the same way.
    if (auto leader = Leader)
    {
        leader->Update(deltaTime);
    }
    for (std::size_t i = 0; i < Pets.size(); ++i)
    {
        if (auto pet = Pets[i])
        {
            pet->Update(deltaTime);
        }
    }
    // Enemies only hit the leader, so none leaves the list while the enemies act.
    for (auto it = CurEnemies.begin(); it != CurEnemies.end();)
    {
        std::shared_ptr<Enemy> enemy = *it;
        ++it;
        enemy->Update(deltaTime);
    }
    // Last to first, checked against the count: a landing bullet removes itself, and a hit may remove
    // others. The copy keeps the one stepping alive while it does.
    for (std::size_t i = bullets.size(); i-- > 0;)
    {
        if (i < bullets.size())
        {
            std::shared_ptr<Bullet> bullet = bullets[i];
            bullet->Update(deltaTime);
        }
    }
    // Done after the loop, when the steps no longer hold the bullets that landed in them.
    if (!m_LandedBullets.empty())
    {
        KeepLandedBullets();
    }
}

// Shifts everything that has a place on the road by the same amount, the waiting wave, flying
// bullets and views included. Anything left out would change its distance to the rest, and with it
// reach and hits. A new kind of object on the road has to be added here.
void BattleUnitMgr::RebaseRoad(int deltaPosX)
{
    if (Leader)
    {
        Leader->RebaseRoad(deltaPosX);
    }
    for (auto& pet : Pets)
    {
        if (pet)
        {
            pet->RebaseRoad(deltaPosX);
        }
    }
    for (EnemyList* list : {&CurEnemies, &PreEnemies})
    {
        for (auto& enemy : *list)
        {
            enemy->RebaseRoad(deltaPosX);
        }
    }
    for (auto& bullet : bullets)
    {
        bullet->RebaseRoad(deltaPosX);
    }
    RebaseViews(deltaPosX);
}

BigInteger BattleUnitMgr::GetTotalPetAtk()
{
    return m_Input.GetTotalPetAtk();
}

int BattleUnitMgr::GetScreenPos()
{
    const Cfg::Global::CfgCommon* common = Common();
    const float leaderX = common != nullptr ? common->LeaderPos.x : 0.0f;
    // The leader's offset is rounded down before the subtraction and the cast then cuts the rest:
    // a camera at 812.7 and an offset of 150.4 give 662.
    return static_cast<int>(m_Loop.CameraPosX() - std::floor(leaderX));
}

bool BattleUnitMgr::NeedCutScene()
{
    return m_Loop.NeedCutScene();
}

int BattleUnitMgr::CutSceneSpeed()
{
    const Cfg::Global::CfgCommon* common = Common();
    return common != nullptr ? common->CutSceneSpeed : 0;
}

// Fills one shared buffer and returns a reference to it, so the next search or GetAllEnemies
// overwrites the result; a caller that needs it longer has to copy it. The pointers do not own the
// units. param1 is the reach in x. param2 is the reach in y for RangeAll, where 0 means no limit,
// and the number of picks for Random.
const std::vector<Unit*>& BattleUnitMgr::SearchEnemies(SearchType searchType, Platform::Vector2 pos,
                                                       SearchTargetType targetType, int param1, int param2)
{
    searchTargetsResult.clear();
    const float range = static_cast<float>(param1);
    if (searchType == SearchType::RangeAll)
    {
        if (targetType == SearchTargetType::Leader && Leader)
        {
            if (std::fabs(Leader->PosX() - pos.x) <= range &&
                (param2 == 0 || std::fabs(static_cast<float>(Leader->PosY) - pos.y) <= static_cast<float>(param2)))
            {
                searchTargetsResult.push_back(Leader.get());
            }
            return searchTargetsResult;
        }
        for (const auto& enemy : CurEnemies)
        {
            if (HasFlag(targetType, SearchTargetType::NoPreDeadEnemy) && enemy->IsPreDead())
            {
                continue;
            }
            // The edge belongs to the reach: from x 500 with a range of 200, an enemy at 700 is
            // found and one at 701 is not.
            if (std::fabs(enemy->PosX() - pos.x) > range)
            {
                continue;
            }
            if (param2 != 0 && std::fabs(static_cast<float>(enemy->PosY) - pos.y) > static_cast<float>(param2))
            {
                continue;
            }
            if (HasFlag(targetType, SearchTargetType::BossEnemy) && !enemy->IsBoss)
            {
                continue;
            }
            searchTargetsResult.push_back(enemy.get());
        }
        // Nearest x first, ties in list order. An insertion sort: stable like std::stable_sort (so the
        // same order) without the buffer that one takes from the heap on every search.
        for (std::size_t i = 1; i < searchTargetsResult.size(); ++i)
        {
            Unit* const unit = searchTargetsResult[i];
            const float x = unit->PosX();
            std::size_t j = i;
            for (; j > 0 && x < searchTargetsResult[j - 1]->PosX(); --j)
            {
                searchTargetsResult[j] = searchTargetsResult[j - 1];
            }
            searchTargetsResult[j] = unit;
        }
        return searchTargetsResult;
    }
    if (searchType == SearchType::Random)
    {
        if (targetType == SearchTargetType::Leader && Leader)
        {
            // The leader alone, in reach as for RangeAll, repeated to the count.
            if (std::fabs(Leader->PosX() - pos.x) <= range)
            {
                for (int i = 0; i < param2; ++i)
                {
                    searchTargetsResult.push_back(Leader.get());
                }
            }
            return searchTargetsResult;
        }
        // A negative count becomes 0 before the cast, which would otherwise make it a huge number
        // and keep the filling loop below running.
        const auto count = static_cast<std::size_t>(std::max(param2, 0));
        for (const auto& enemy : CurEnemies)
        {
            // Takes enemies in list order, not by distance, until the count is met.
            if (searchTargetsResult.size() >= count)
            {
                break;
            }
            if (enemy->PosX() <= pos.x + range)
            {
                searchTargetsResult.push_back(enemy.get());
            }
        }
        if (searchTargetsResult.empty())
        {
            return searchTargetsResult;
        }
        // Fills up with repeats when too few enemies are in reach: with 2 found and a count of 5,
        // three more are drawn from the entries so far, earlier repeats included. The empty case
        // has returned above, so there is always something to draw from.
        while (searchTargetsResult.size() < count)
        {
            const int pick = m_Random.Range(0, static_cast<int>(searchTargetsResult.size()));
            searchTargetsResult.push_back(searchTargetsResult[static_cast<std::size_t>(pick)]);
        }
        // A random order: Fisher-Yates on the logic stream.
        for (std::size_t i = searchTargetsResult.size(); i > 1; --i)
        {
            // j may equal i - 1, which leaves the entry in place; without that case the orders
            // would not be equally likely. Five entries take four draws.
            const int j = m_Random.Range(0, static_cast<int>(i));
            std::swap(searchTargetsResult[i - 1], searchTargetsResult[static_cast<std::size_t>(j)]);
        }
    }
    return searchTargetsResult;
}

// Uses the same buffer as SearchEnemies, so it replaces an earlier search result. The waiting wave
// in PreEnemies is not included.
const std::vector<Unit*>& BattleUnitMgr::GetAllEnemies()
{
    searchTargetsResult.clear();
    for (const auto& enemy : CurEnemies)
    {
        searchTargetsResult.push_back(enemy.get());
    }
    return searchTargetsResult;
}

// Rolls the dodge first and the critical hit second. Chances are in ten-thousandths: an EVA of
// 2500 dodges on 0 to 2499, one hit in four. A dodge returns after one draw and any other hit on a
// unit takes two, so swapping the rolls would change the rest of the stream.
IBattleHelper::DamageRoll BattleUnitMgr::GetDamage(Unit* attacker, Unit* sufferer, const BigInteger& damage)
{
    if (sufferer != nullptr)
    {
        const int r = m_Random.Range(0, 10000);
        if (r < sufferer->GetStats32(StatsType::EVA))
        {
            return {BigInteger(DodgeValue), false, false};
        }
    }
    const std::int32_t c = attacker != nullptr ? attacker->GetStats32(StatsType::CHC) : 0;
    const int r = m_Random.Range(0, 10000);
    if (r < c)
    {
        // The attacker cannot be null here: without one the chance is 0, and no draw is below 0.
        // CHD is in ten-thousandths too, so 15000 turns a damage of 200 into 300.
        return {damage * attacker->GetStats(StatsType::CHD) / 10000, true, false};
    }
    return {damage, false, false};
}

// Puts a bullet aimed at a unit in flight; the other overload aims at a fixed point instead. The
// list owns the bullet, so the returned pointer is good only while the bullet is held there or in
// the lists it moves to after landing.
Bullet* BattleUnitMgr::CreateBullet(Unit* releaser, const Cfg::Battle::CfgBullet* cfgBullet, Platform::Vector2 start,
                                    int startHeight, Unit* target, const BigInteger& damage, bool isCrit, float scale)
{
    std::shared_ptr<Bullet> bullet = TakeBullet();
    bullet->SetBattleHelper(this);
    bullet->Init(releaser, cfgBullet, start, startHeight, target, damage, isCrit);
    return AddBullet(std::move(bullet), scale);
}

Bullet* BattleUnitMgr::CreateBullet(Unit* releaser, const Cfg::Battle::CfgBullet* cfgBullet, Platform::Vector2 start,
                                    int startHeight, Platform::Vector2 endPos, const BigInteger& damage, bool isCrit,
                                    SearchTargetType targetType, float scale)
{
    std::shared_ptr<Bullet> bullet = TakeBullet();
    bullet->SetBattleHelper(this);
    bullet->Init(releaser, cfgBullet, start, startHeight, endPos, damage, isCrit, targetType);
    return AddBullet(std::move(bullet), scale);
}

// Uses a spare bullet before making a new one. Room for hits is reserved once, when a bullet is
// made; a used one has to go through Recycle before its next Init.
std::shared_ptr<Bullet> BattleUnitMgr::TakeBullet()
{
    if (m_SpentBullets.empty())
    {
        auto made = std::allocate_shared<Bullet>(Platform::PoolAllocator<Bullet>());
        made->ReserveHitRoom();
        return made;
    }
    std::shared_ptr<Bullet> bullet = std::move(m_SpentBullets.back());
    m_SpentBullets.pop_back();
    bullet->Recycle();
    return bullet;
}

void BattleUnitMgr::KeepLandedBullets()
{
    // A bullet lands inside its own step, while the step still holds it: it is free once only this
    // list holds it.
    for (std::size_t i = m_LandedBullets.size(); i-- > 0;)
    {
        if (m_LandedBullets[i].use_count() == 1)
        {
            std::shared_ptr<Bullet> bullet = std::move(m_LandedBullets[i]);
            // Fills the gap with the last entry instead of moving all the others up, so the order
            // of the list is not kept. Because the loop runs downwards, the entry moved in has
            // already been checked.
            m_LandedBullets[i] = std::move(m_LandedBullets.back());
            m_LandedBullets.pop_back();
            // A spare bullet may wait for long, and it should not go on referring to units of an
            // earlier fight.
            bullet->Releaser.reset();
            bullet->Target.reset();
            m_SpentBullets.push_back(std::move(bullet));
        }
    }
}

Bullet* BattleUnitMgr::AddBullet(std::shared_ptr<Bullet> bullet, float scale)
{
    // A view only when its template is cached; without one the bullet flies and hits all the same.
    if (m_BulletViews != nullptr && bullet->Cfg != nullptr)
    {
        // The pool is keyed by the resource path; DestroyBullet gives the view back under the same
        // path.
        if (BulletView* view = m_BulletViews->GetBulletView(bullet->Cfg->ResPath, BulletViewPoolMax))
        {
            view->SetScale(scale);
            bullet->View = view;
            view->Show(*bullet);
        }
    }
    bullets.push_back(std::move(bullet));
    return bullets.back().get();
}

// Takes a bullet out of flight. A pointer that is not in the list is ignored, so a second call for
// the same bullet does nothing.
void BattleUnitMgr::DestroyBullet(Bullet* bullet)
{
    auto it = std::find_if(bullets.begin(), bullets.end(), [bullet](const auto& held) { return held.get() == bullet; });
    if (it == bullets.end())
    {
        return;
    }
    // Kept until the erase is done: the bullet may be removing itself.
    std::shared_ptr<Bullet> held = *it;
    bullets.erase(it);
    if (held->View != nullptr)
    {
        if (m_BulletViews != nullptr && held->Cfg != nullptr)
        {
            m_BulletViews->ReturnBulletView(held->Cfg->ResPath, held->View);
        }
        // The bullet object will be used again, while its view may by then belong to another
        // bullet.
        held->View = nullptr;
    }
    // Goes to the landed list and not straight to the spares: the bullet may still be inside its
    // own step, and a shot fired during that step must not be given the same object.
    m_LandedBullets.push_back(std::move(held));
}

void BattleUnitMgr::CreateEffect(const std::string& path, Platform::Vector2 pos, int dir, float scale,
                                 std::function<void()> onOver)
{
    // The logic names a facing (-1, 0, 1) and a uniform scale; 0 keeps the template's.
    CreateEffect(path, Platform::Vector3{pos.x, pos.y, 0.0f}, Platform::Vector3{static_cast<float>(dir), 0.0f, 0.0f},
                 Platform::Vector3{scale, scale, scale}, nullptr, std::move(onOver));
}

// The way for hits and heals to reach a unit. Null or removed units are ignored, so a late hit on
// a dead target has no effect. The unit must stay alive for the whole call, since it is used after
// the loop has been told.
void BattleUnitMgr::DoUnitDeltaHp(Unit* attacker, Unit* sufferer, const BigInteger& deltaHp, bool isCrit)
{
    if (sufferer == nullptr || sufferer->Removed)
    {
        return;
    }
    BigInteger delta = deltaHp;
    if (delta < 0)
    {
        BattleUnitCutHpEvent message = BattleUnitCutHpEvent::SendEventMessage(attacker, sufferer, delta);
        // The amount is read back from the message, so what the hearers leave in it counts, not
        // what was asked for.
        delta = std::move(message.DeltaHp);
    }
    sufferer->DoDeltaHp(delta);
    // Checked again because the amount may have changed above: at 0 no number is shown and the
    // loop is not told.
    if (delta < 0)
    {
        const int height = sufferer->CfgUnitStyle != nullptr ? sufferer->CfgUnitStyle->Height : 0;
        // The number appears at the top of the unit: PosY 20 and a height of 150 give 170.
        CreateDamage(sufferer->PosX(), static_cast<float>(sufferer->PosY + height), delta, isCrit);
        m_Loop.OnUnitDeltaHp(attacker, sufferer, delta);
    }
    if (sufferer->CurHp <= 0)
    {
        HandleDeath(*sufferer);
    }
}

void BattleUnitMgr::DoUnitDeltaPreHp(Unit* unit, const BigInteger& deltaHp)
{
    if (unit != nullptr)
    {
        unit->DpDeltaPreHp(deltaHp);
    }
}

// Erasing may drop the last owner, so the reference can be dead when this returns; HandleDeath
// holds a copy for that reason. Enemies still waiting in PreEnemies are not searched.
void BattleUnitMgr::RemoveEnemy(Enemy& enemy)
{
    for (auto it = CurEnemies.begin(); it != CurEnemies.end(); ++it)
    {
        if (it->get() == &enemy)
        {
            ReleaseUnitView(enemy);
            enemy.Removed = true;
            CurEnemies.erase(it);
            return;
        }
    }
}

// Handles three cases. The leader's death stops the logic and fails the stage after a delay, a
// trait boss is refilled in place, and any other current enemy is counted and removed. Pets and
// enemies outside CurEnemies are left alone.
void BattleUnitMgr::HandleDeath(Unit& unit)
{
    BattleData* data = m_Loop.CurrentData();
    if (&unit == Leader.get())
    {
        if (m_LeaderDeathHandled == Leader.get())
        {
            return;  // a further hit in the same step: the death is handled once
        }
        m_LeaderDeathHandled = Leader.get();
        Game::SounndPlayEvent::SendEventMessage(Cfg::SoundType::CharacterDeath, 256, false, nullptr);
        m_Loop.SwitchLogicUpdating(false);
        // The delayed calls compare this number and do nothing once the loop has moved on to
        // another generation, so an old death cannot fail a newer battle.
        const unsigned generation = m_Loop.Generation();
        // A weak pointer does not keep the leader alive through the delay. The later comparison
        // with Leader makes sure that a new leader fielded in the meantime is not removed in his
        // place.
        std::weak_ptr<Battle::Leader> dying = Leader;
        // Expires together with the manager. It has to be tested first in the callbacks, because
        // reading m_Loop already goes through this.
        std::weak_ptr<char> alive = m_Alive;
        m_Loop.DelayedRealTimeCall(0.25, [this, alive, generation]
                                   {
                                       if (alive.expired() || m_Loop.Generation() != generation)
                                       {
                                           return;
                                       }
                                       PauseAnim();
                                   });
        // The effect reads the leader's position, so it comes before DeleteLeader. The failure is
        // reported even if that leader is already gone, as long as the generation is the same.
        m_Loop.DelayedRealTimeCall(0.7, [this, alive, generation, dying]
                                   {
                                       if (alive.expired() || m_Loop.Generation() != generation)
                                       {
                                           return;
                                       }
                                       if (auto leader = dying.lock(); leader && leader == Leader)
                                       {
                                           const auto* style = leader->CfgUnitStyle;
                                           CreateDeathEff(false, leader->PosX(),
                                                          static_cast<float>(leader->PosY + (style ? style->Height : 0)),
                                                          style ? style->DeathEffPath : std::string());
                                           DeleteLeader();
                                       }
                                       m_Loop.OnStageFailed();
                                   });
        return;
    }
    auto* enemy = dynamic_cast<Enemy*>(&unit);
    if (enemy == nullptr || data == nullptr)
    {
        return;
    }
    // An enemy that has already left the list is not counted or reported a second time.
    const bool current = std::any_of(CurEnemies.begin(), CurEnemies.end(),
                                     [enemy](const auto& held) { return held.get() == enemy; });
    if (!current)
    {
        return;
    }
    if (data->CurStageType == Cfg::StageType::Trait)
    {
        const auto* trait = Cfg::Battle::TbTraitStage::Instance();
        if (trait == nullptr)
        {
            return;
        }
        // The boss stays in CurEnemies, with no kill counted and no removal. The loop gets the
        // wave index reached, which may be several waves on after one strong hit.
        const int j = RefreshTraitBoss(*enemy, trait->Data(), data->CurStageWaveIndex);
        m_Loop.OnStageWaveClear(j);
        return;
    }
    // RemoveEnemy gives up the list's hold on the enemy, so this copy keeps it valid until the end
    // of the method.
    std::shared_ptr<Unit> keep = enemy->shared_from_this();
    ++m_Kills;
    m_Loop.OnEnemyDead(enemy);
    const auto* style = enemy->CfgUnitStyle;
    // With a named string both branches below are existing objects, so choosing between them
    // copies no text.
    static const std::string noEffect;
    // Placed at half the enemy's height, while the leader's effect is at his full height: PosY 20
    // and a height of 150 give 95.
    CreateDeathEff(true, enemy->PosX(), static_cast<float>(enemy->PosY + (style ? style->Height / 2 : 0)),
                   style ? style->DeathEffPath : noEffect);
    RemoveEnemy(*enemy);
    // Asked after the removal, so the list is empty exactly when this was the last enemy of the
    // wave.
    if (CurEnemies.empty())
    {
        m_Loop.OnStageWaveClear(0);
    }
}

}  // namespace Ostrand::Battle
