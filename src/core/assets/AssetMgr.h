#pragma once

#include "config/enums/PropsType.h"
#include "config/enums/StageType.h"
#include "core/assets/AssetCacheOperationHandle.h"
#include "platform/Asset.h"
#include "platform/AssetHandle.h"
#include "platform/Object.h"
#include "platform/ObjectPool.h"
#include "platform/Sprite.h"
#include "platform/Routine.h"
#include "platform/SingletonRegistry.h"
#include "platform/Vector.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Ostrand::Platform
{
class GameObject;
class Transform;
}  // namespace Ostrand::Platform

namespace Ostrand::Game
{

// The asset cache: loaded assets kept by path, sets of them loaded ahead of use, and one object pool
// per template path, so frequent views (damage numbers, flying icons, effects) are reused instead of
// made and destroyed. A missing asset is a logged error and an empty result, never a fault.
class AssetMgr : public Platform::ServiceSingleton<AssetMgr>
{
public:
    using SceneObjectPool = Platform::ObjectPool<Platform::ObjectRef<Platform::GameObject>>;

    static constexpr int CacheRetryCount = 3;

    static constexpr const char* FloatGoldPath = "Assets/Res/Prefabs/UI/UIFloat/FloatGold.prefab";
    static constexpr const char* FloatGemPath = "Assets/Res/Prefabs/UI/UIFloat/FloatGem.prefab";
    static constexpr const char* FloatGearPath = "Assets/Res/Prefabs/UI/UIFloat/FloatGear.prefab";
    static constexpr const char* FloatMinePath = "Assets/Res/Prefabs/UI/UIFloat/FloatMine.prefab";
    static constexpr const char* FloatPropNumPath = "Assets/Res/Prefabs/UI/UIFloat/FloatPropNum.prefab";
    static constexpr const char* FloatEquipmentPath = "Assets/Res/Prefabs/UI/UIFloat/FloatEquipment.prefab";
    static constexpr const char* DamagePath = "Assets/Res/Prefabs/Battle/Unit/Damage.prefab";

    // The templates cached first by the loading phase: flying icons, the equipment window, UI effects.
    static const std::vector<std::string> MainUIAssetPaths;
    // The battle's own templates cached by the loading phase beside the first stage's.
    static const std::vector<std::string> BattleAssetPaths;
    static const std::vector<std::string> GameMarketAssetPaths;
    // The merge-board popups: the hammer effect of the weapon enhancement and the equipment-type
    // icons ({0}: the type number 0 to 3).
    static constexpr const char* EnhanceHammerPath = "Assets/Res/Prefabs/UIEffects/Trans_EffEnhanceHammer.prefab";
    static constexpr const char* EquipmentTypeIconPath =
        "Assets/Res/Textures/UI/Grow_Equip_weapon/icon_equipment_{0}.png";
    static std::vector<std::string> MergePopupAssetPaths();
    // The pet tab's slot frames: by the placed pet's rarity number ({0}), and of an empty or locked slot.
    static constexpr const char* PetSlotFramePath = "Assets/Res/Textures/UI/Grow_Pet/box_Pet_bottom_{0}.png";
    static constexpr const char* PetEmptySlotFramePath = "Assets/Res/Textures/UI/Grow_Pet/box_Pet_epic_Ash.png";
    static std::vector<std::string> PetSlotFramePaths();
    // The leader screens' fixed sprites: the grade badges of every quality (F to SS).
    static constexpr const char* LeaderGradeIconFormat = "Assets/Res/Textures/UI/Common/icon_grade_{0}.png";
    static std::vector<std::string> LeaderUIAssetPaths();
    // The growth screens' own effects: the mastery node upgrade.
    static constexpr const char* MasteryUpgradeEffPath = "Assets/Res/Prefabs/UIEffects/Trans_EffMasteryUdp.prefab";
    static std::vector<std::string> GrowthUIAssetPaths();
    // The UI sprites the loading phase caches before the task icons: rarity frames, equipment icons.
    static std::vector<std::string> FixedUITexturePaths();

    // Kinds whose flying icon is the gear icon, and those whose flying icon is the mine icon.
    static const std::vector<Cfg::PropsType> commonPropsTypes;
    static const std::vector<Cfg::PropsType> mineProoTypes;

    AssetMgr();
    ~AssetMgr() override;

    void OnCreate(const std::any& createParam) override;
    void OnDestroy() override {}

    // The root of all pooled and created objects, "AssetPool".
    Platform::Transform* AssetParent() const;

    // The cached asset as T (TemplateAsset, SpriteAsset, AudioClipAsset); none when the path is not
    // cached or its asset is not a T.
    template <class T>
    std::shared_ptr<T> LoadCacheAsset(const std::string& path) const
    {
        auto it = m_CacheAssetHandles.find(path);
        return it == m_CacheAssetHandles.end() ? nullptr : it->second->GetAsset<T>();
    }
    bool IsCached(const std::string& path) const { return m_CacheAssetHandles.contains(path); }

    // The sprites of the latest loads by path, a few dozen: a screen that draws a cell again with a
    // sprite it showed before takes it at once instead of reading its file again.
    static constexpr std::size_t RecentSpriteCount = 64;
    Platform::SpritePtr RecentSprite(const std::string& path) const;
    void RememberSprite(const std::string& path, Platform::SpritePtr sprite);
    bool IsCaching(const std::string& path) const { return m_CachingAssets.contains(path); }

    // Loads one path into the cache unless it is empty, cached or loading (then the operation ends at
    // its first update).
    template <class T>
    std::shared_ptr<AssetCacheOperation> PreCacheAsset(const std::string& path)
    {
        return PreCacheAsset(T::StaticKind, path);
    }
    // Loads every path that is neither cached nor loading, 3 retries each; a path given twice is
    // loaded twice and its second copy let go.
    template <class T>
    std::shared_ptr<AssetCacheOperation> PreCacheAsset(const std::vector<std::string>& paths)
    {
        return PreCacheAsset(T::StaticKind, paths);
    }
    std::shared_ptr<AssetCacheOperation> PreCacheAsset(Platform::AssetKind kind, const std::string& path);
    std::shared_ptr<AssetCacheOperation> PreCacheAsset(Platform::AssetKind kind,
                                                       const std::vector<std::string>& paths);

    // Drops the path from the loading set (a running load is let go when it arrives) and releases
    // its cached asset.
    void ReleaseAsset(const std::string& path);
    void ReleaseAssets(const std::vector<std::string>& paths);

    // A new inactive instance of the cached template under AssetParent; none, with the error
    // "Not Cahced Assets before Create", when the path is not cached.
    Platform::Transform* CreateSceneObject(const std::string& path);
    // For a cached path: makes its pool if it has none, then fills it with `count` instances.
    void PreloadSceneObject(const std::string& path, int count, int max);
    // An active pooled instance; none for an empty path, and none while the path is not cached (its
    // load is started when none runs).
    Platform::GameObject* GetSceneObject(const std::string& path, int max);
    void ReturnSceneObject(const std::string& path, Platform::GameObject* go);
    // The pool of a path, none before its first use.
    const SceneObjectPool* FindPool(const std::string& path) const;
    // Drops the pools nothing uses any more: their template is no longer cached and none of their
    // instances is out. Pools of cached templates stay warm, and a pool with an instance out stays so
    // the instance can come back. Returns how many pools went.
    int UnloadUnusedAssets();

    // The flying icon of a kind of prop, and its return; other kinds have none.
    Platform::GameObject* GetFloatItem(Cfg::PropsType type);
    void ReturnFloatItem(Cfg::PropsType type, Platform::GameObject* go);
    // The template of a kind's flying icon, empty for kinds without one.
    static std::string FloatItemPath(Cfg::PropsType type);
    Platform::GameObject* GetFloatNumItem();
    void ReturnFloatNumItem(Platform::GameObject* go);
    Platform::GameObject* GetFloatEquipmentItem();
    void ReturnFloatEquipmentItem(Platform::GameObject* go);
    Platform::GameObject* GetDamage();
    void ReturnDamage(Platform::GameObject* go);
    // A pooled effect placed under `parent` at the world `position`, scaled by `scale` (1 when zero);
    // when its time is up its effect view calls `onOver` and returns it to the pool.
    Platform::GameObject* CreateUIEffect(const std::string& path, Platform::Transform* parent,
                                         Platform::Vector3 position, Platform::Vector3 scale,
                                         std::function<void()> onOver);

    // The templates a stage needs: the hit, death and bullet effects of its enemies and boss, then the
    // items of its scene. Empty for a stage without a row.
    static std::vector<std::string> GetStageSceneAssetPaths(Cfg::StageType stageType, int stageId);
    std::shared_ptr<AssetCacheOperation> PrecacheStageSceneAssets(Cfg::StageType stageType, int stageId);
    // Lets go the templates of main stage stageId - 2 that main stage stageId does not use.
    void ReleaseLastMainStageAsset(int stageId);
    // A skill's templates (its own, its sub-effects, its bullets'); a bullet's and its hit effect.
    static std::vector<std::string> GetSkillResPaths(int skillId);
    static std::vector<std::string> GetBulletResPaths(int bulletId);
    std::shared_ptr<AssetCacheOperation> PreCacheSkill(int skillId);
    void ReleaseSkillAssets(int skillId);

    // The templates a relic's battle effect uses, by its type and parameters.
    static std::vector<std::string> GetRelicResPaths(int relicId);
    std::shared_ptr<AssetCacheOperation> PreCacheRelic(int relicId);
    void ReleaseRelicAssets(int relicId);

    // The loading phase, each step after the previous one: the main UI templates, the UI sprites, the
    // sounds kept loaded, the first battle's templates (from the player record), then the damage pool.
    Platform::Routine Init();
    static std::vector<std::string> InitUITexturePaths();
    static std::vector<std::string> InitSoundPaths();
    static std::vector<std::string> InitBattlePaths();

    // The market mini-game's templates, cached on enter and let go on exit.
    std::shared_ptr<AssetCacheOperation> PrecacheGameMarketAssets();
    void ReleaserGameMarketAssets();

private:
    SceneObjectPool& MakePool(const std::string& path, int capacity, int max);
    void OnCacheCompleted(const AssetCacheOperation& operation);

    Platform::ObjectRef<Platform::GameObject> m_AssetParent;
    std::vector<Platform::GameObject*> m_PreloadTempList;
    std::unordered_map<std::string, std::unique_ptr<SceneObjectPool>> m_SceneObjectPools;
    std::unordered_set<std::string> m_CachingAssets;
    std::unordered_map<std::string, std::shared_ptr<Platform::AssetHandle>> m_CacheAssetHandles;
    // Oldest first; a remembered path moves to the end.
    std::vector<std::pair<std::string, Platform::SpritePtr>> m_RecentSprites;
    // Batch loads may finish after the cache is gone; they check this first.
    std::shared_ptr<bool> m_Lifetime = std::make_shared<bool>(true);
};

}  // namespace Ostrand::Game
