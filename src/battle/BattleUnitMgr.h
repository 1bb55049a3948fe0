#pragma once

#include <array>
#include <list>
#include <memory>
#include <vector>

#include "battle/BattleInput.h"
#include "battle/Bullet.h"
#include "battle/IBattleHelper.h"
#include "battle/Unit.h"
#include "platform/EventBus.h"

namespace Cfg::Battle
{
struct CfgMainStage;
struct CfgGemStage;
struct CfgGoldStage;
struct CfgRelicStage;
struct CfgTraitStage;
struct CfgEnemyModel;
}  // namespace Cfg::Battle

namespace Ostrand::Battle
{

class IBattleLoop;

// Owns everything that fights (the leader, five pet sites, the current and the pre-spawned wave, the
// bullets) and serves units, skills and relics as their battle helper. Units are held shared: a
// bullet or a late call-back may still hold one the manager removed (its Removed flag is set).
class BattleUnitMgr : public IBattleHelper
{
public:
    using EnemyList = std::list<std::shared_ptr<Enemy>>;

    BattleUnitMgr(IBattleLoop& loop, BattleInput& input, Platform::Random& logicRandom);
    ~BattleUnitMgr() override;
    BattleUnitMgr(const BattleUnitMgr&) = delete;
    BattleUnitMgr& operator=(const BattleUnitMgr&) = delete;

    // The game's one manager while a battle scene exists.
    static BattleUnitMgr* Instance() { return instance; }

    EnemyList CurEnemies;
    EnemyList PreEnemies;
    std::vector<std::shared_ptr<Bullet>> bullets;
    std::shared_ptr<Battle::Leader> Leader;
    std::array<std::shared_ptr<Pet>, 5> Pets;

    // Called by the battle loop.
    void CreateLeader(int leaderId);
    void DeleteLeader();
    void CreatePets(const std::vector<int>* petIds);
    void SetPet(int index, int petId);
    void RefreshLeaderStats();
    void RefreshAllPetsStats();
    void Clear();
    void CreateMainStageWaveEnemies(bool isPre, const Cfg::Battle::CfgMainStage& cfg, int posIndex);
    void CreateMainStageBoss(const Cfg::Battle::CfgMainStage& cfg, const Platform::BigInteger& bossHp);
    void CreateGemWave(bool isPre, const Cfg::Battle::CfgGemStage& cfg, int posIndex);
    void CreateGoldBoss(const Cfg::Battle::CfgGoldStage& cfg);
    void CreateRelicWave(bool isPre, const Cfg::Battle::CfgRelicStage& cfg, int stageId, int waveIndex);
    void CreateTraitBoss(const Cfg::Battle::CfgTraitStage& cfg, int waveIndex);
    void ShiftStageWaveEnemies() { CurEnemies.swap(PreEnemies); }
    int RefreshTraitBoss(Enemy& enemy, const Cfg::Battle::CfgTraitStage& cfg, int waveIndex);
    void Update(float deltaTime);
    void UpdateViews(float deltaTime) { (void)deltaTime; }
    void PlayLeaderDialog() {}
    void PlayPetDialog() {}
    void PlayEnemyDialog() {}

    // IBattleHelper.
    Unit* GetLeader() override { return Leader.get(); }
    Platform::BigInteger GetTotalPetAtk() override;
    int GetScreenPos() override;
    bool NeedCutScene() override;
    const std::vector<Unit*>& SearchEnemies(SearchType searchType, Platform::Vector2 pos, SearchTargetType targetType,
                                            int param1, int param2) override;
    const std::vector<Unit*>& GetAllEnemies() override;
    DamageRoll GetDamage(Unit* attacker, Unit* sufferer, const Platform::BigInteger& damage) override;
    Bullet* CreateBullet(Unit* releaser, const Cfg::Battle::CfgBullet* cfgBullet, Platform::Vector2 start,
                         int startHeight, Unit* target, const Platform::BigInteger& damage, bool isCrit,
                         float scale) override;
    Bullet* CreateBullet(Unit* releaser, const Cfg::Battle::CfgBullet* cfgBullet, Platform::Vector2 start,
                         int startHeight, Platform::Vector2 endPos, const Platform::BigInteger& damage, bool isCrit,
                         SearchTargetType targetType, float scale) override;
    void DestroyBullet(Bullet* bullet) override;
    void CreateEffect(const std::string& path, Platform::Vector2 pos, int dir, float scale,
                      std::function<void()> onOver) override;
    void DoUnitDeltaHp(Unit* attacker, Unit* sufferer, const Platform::BigInteger& deltaHp, bool isCrit) override;
    void DoUnitDeltaPreHp(Unit* unit, const Platform::BigInteger& deltaHp) override;
    Platform::Random& LogicRandom() override { return m_Random; }
    int CutSceneSpeed() override;

    // Bullet pictures; none headless.
    void SetBulletViewSource(IBulletViewSource* source) { m_BulletViews = source; }
    static constexpr int BulletViewPoolMax = 20;

    // The value a dodged hit deals: nothing.
    static constexpr int DodgeValue = 0;
    // Enemies that died this run (not the trait boss's refills).
    int EnemiesKilled() const { return m_Kills; }

private:
    template <class E>
    std::shared_ptr<E> CreateEnemy(int statsId, int styleId, int posX, int posY);
    template <class E>
    std::shared_ptr<E> CreateModelEnemy(int statsId, int modelId, int posX, int posY);
    template <class E>
    std::shared_ptr<E> MakeEnemy(int cfgId, int statsId, int styleId, const Cfg::Battle::CfgEnemyModel* model, int posX,
                                 int posY);
    static void EmptyList(EnemyList& list);
    Bullet* AddBullet(std::shared_ptr<Bullet> bullet, float scale);
    // A kept bullet made new, or a new one.
    std::shared_ptr<Bullet> TakeBullet();
    // Landed bullets nothing steps any more let go of their units and are kept for later shots.
    void KeepLandedBullets();
    void HandleDeath(Unit& unit);
    void RemoveEnemy(Enemy& enemy);
    void RegisterEvents();

    IBattleLoop& m_Loop;
    BattleInput& m_Input;
    Platform::Random& m_Random;
    std::vector<Unit*> searchTargetsResult;
    // Landed bullets, then kept for later shots, so a shot costs no allocation.
    std::vector<std::shared_ptr<Bullet>> m_LandedBullets;
    std::vector<std::shared_ptr<Bullet>> m_SpentBullets;
    Platform::ListenerGroup eventGroup;
    int m_Kills = 0;
    IBulletViewSource* m_BulletViews = nullptr;
    // The leader whose death was handled: a second hit on the dead leader does nothing.
    const Unit* m_LeaderDeathHandled = nullptr;
    inline static BattleUnitMgr* instance = nullptr;
};

}  // namespace Ostrand::Battle
