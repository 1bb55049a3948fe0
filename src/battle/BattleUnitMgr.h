#pragma once

#include <any>
#include <array>
#include <list>
#include <memory>
#include <vector>

#include "battle/BattleEffectSource.h"
#include "battle/BattleInput.h"
#include "battle/Bullet.h"
#include "battle/IBattleHelper.h"
#include "battle/Unit.h"
#include "platform/BlockPool.h"
#include "platform/EventBus.h"
#include "platform/Object.h"
#include "platform/Vector.h"

namespace Cfg::Battle
{
struct CfgMainStage;
struct CfgGemStage;
struct CfgGoldStage;
struct CfgRelicStage;
struct CfgTraitStage;
struct CfgEnemyModel;
}  // namespace Cfg::Battle

namespace Ostrand::Platform
{
class GameObject;
class Transform;
}  // namespace Ostrand::Platform

namespace Ostrand::Battle
{

class IBattleLoop;

// Owns everything that fights (the leader, five pet sites, the current and the pre-spawned wave, the
// bullets) and serves units, skills and relics as their battle helper. Units are held shared: a
// bullet or a late call-back may still hold one the manager removed (its Removed flag is set).
class BattleUnitMgr : public IBattleHelper
{
public:
    using EnemyList = std::list<std::shared_ptr<Enemy>, Platform::PoolAllocator<std::shared_ptr<Enemy>>>;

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
    // The road moved back by deltaPosX position units: every unit, bullet and standing effect moves along.
    void RebaseRoad(int deltaPosX);
    void UpdateViews(float deltaTime);
    // The per-step update of every bullet that has a view, in flight order.
    void UpdateBulletViews(float deltaTime);
    void PlayLeaderDialog();
    void PlayPetDialog();
    void PlayEnemyDialog();

    // Unit views. They come from the asset cache's pool of the unit template; without the cache
    // (headless) no unit has a view and nothing of the views runs.
    static constexpr const char* UnitViewPath = "Assets/Res/Prefabs/Battle/Unit/Unit.prefab";
    // Kept figures: the leader, five pets and two full waves (the one fighting and the one coming in),
    // so a new wave or battle makes none.
    static constexpr int UnitViewPoolMax = 40;
    // The stream of presentation draws (dialog picks, the start of run); views go under UnitParent.
    void SetViewContext(Platform::Random* presentationRandom);
    UnitView* CreateUnitView(Unit& unit, const std::string& path, const std::string& skin);
    void ReleaseUnitView(Unit& unit);
    void SetViewTimeScale(float timeScale);
    void PauseAnim();
    // The unit's place in the world: its view's, or (without a view) its position under the unit layer.
    Platform::Vector3 UnitWorldPoint(const Unit& unit) const;
    // Unit views handed out since creation.
    int UnitViewsBound() const { return m_ViewsBound; }
    // The prop bubble of a unit's view; nothing without one.
    void ShowViewProps(Unit& unit, int propsId);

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

    // The layers of unit views, effects and damage numbers, and of bullet views; none headless.
    Platform::ObjectRef<Platform::Transform> UnitParent;
    Platform::ObjectRef<Platform::Transform> BulletsParent;
    // Floating damage numbers on screen, in creation order.
    std::vector<Platform::ObjectRef<Platform::GameObject>> damages;

    // Effect and damage-number pictures; none headless (effects are skipped).
    void SetEffectSource(IEffectObjectSource* source) { m_Effects = source; }
    IEffectObjectSource* EffectSource() const { return m_Effects; }
    // Effects of one path kept for reuse: every hit on a unit flashes for a second, so a wave under
    // the leader and five pets has a score of them up at once and a crowded one more.
    static constexpr int EffectPoolMax = 64;
    static constexpr const char* EnemyDeathPath = "Assets/Res/Prefabs/Battle/Effect/EnemyDeath.prefab";
    static constexpr const char* LeaderDeathPath = "Assets/Res/Prefabs/Battle/Effect/LeaderDeath.prefab";
    static constexpr const char* LeaderUpgradePath = "Assets/Res/Prefabs/Battle/Effect/LeaderUpgrade.prefab";
    // Scene positions (position units / 100). A zero direction or scale keeps the template's; onOver
    // runs when the effect ends, never when there was no object to show it.
    void CreateEffect(const std::string& path, Platform::Vector3 pos, Platform::Vector3 dir, Platform::Vector3 scale,
                      Platform::Transform* parent, std::function<void()> onOver,
                      std::span<const std::any> param = {}) override;
    // The same, following `target`.
    void CreateEffect(const std::string& path, Platform::Transform& target, Platform::Vector3 dir,
                      Platform::Vector3 scale, Platform::Transform* parent, std::function<void()> onOver,
                      std::span<const std::any> param = {});
    // posX and posY in position units.
    void CreateDeathEff(bool isEnemy, float posX, float posY, const std::string& effPath);
    void CreateLeaderUpgradeEff();
    void CreateDamage(float posX, float posY, const Platform::BigInteger& deltaHp, bool isCrit);
    void OnDamageFloatOver(Platform::GameObject* go);
    // Every number still shown back to its pool, the last first.
    void ClearDamages();
    // Effects and damage numbers shown since creation.
    int EffectsShown() const { return m_EffectsShown; }
    int DamagesShown() const { return m_DamagesShown; }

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
    void EmptyList(EnemyList& list);
    Bullet* AddBullet(std::shared_ptr<Bullet> bullet, float scale);
    // A kept bullet made new, or a new one.
    std::shared_ptr<Bullet> TakeBullet();
    // Landed bullets nothing steps any more let go of their units and are kept for later shots.
    void KeepLandedBullets();
    void HandleDeath(Unit& unit);
    void RemoveEnemy(Enemy& enemy);
    void RegisterEvents();
    // The view of a new unit, from its style.
    void AttachView(Unit& unit);
    // Effects and damage numbers standing at points of the unit layer move back with the road.
    void RebaseViews(int deltaPosX);
    bool ViewsOn() const;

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
    IEffectObjectSource* m_Effects = nullptr;
    int m_EffectsShown = 0;
    int m_DamagesShown = 0;
    Platform::Random* m_ViewRandom = nullptr;
    int m_ViewsBound = 0;
    // The leader whose death was handled: a second hit on the dead leader does nothing.
    const Unit* m_LeaderDeathHandled = nullptr;
    // The leader's late death calls hold this weakly: they do nothing once this manager is gone.
    std::shared_ptr<char> m_Alive = std::make_shared<char>();
    inline static BattleUnitMgr* instance = nullptr;
};

}  // namespace Ostrand::Battle
