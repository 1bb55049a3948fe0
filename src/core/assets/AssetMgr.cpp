/*
 * Loads assets by path, keeps their handles and lends out pooled scene objects made from them. A
 * path is marked in m_CachingAssets while it loads and enters m_CacheAssetHandles when the load
 * succeeds; objects can be created only from a cached path. GetSceneObject starts a missing load
 * and returns null, so callers have to ask again later. The float item, damage and effect methods
 * build on it with their own paths and limits. Pools are keyed by path, so an object must go back
 * under the path it was taken with.
 */
#include "core/assets/AssetMgr.h"

#include "core/assets/AssetObjects.h"
#include "core/assets/UniSoundHelper.h"
#include "core/assets/UIEffect.h"
#include "platform/AssetPackageSystem.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"

#include <algorithm>

namespace Ostrand::Game
{

using namespace Platform;
using Cfg::PropsType;

// These types share the template at FloatGearPath. A type that is in neither list and is not Gem
// or Gold has no float item.
const std::vector<PropsType> AssetMgr::commonPropsTypes = {
    PropsType::Gear,           PropsType::Weapon,     PropsType::Armor,         PropsType::Pet,
    PropsType::Skill,          PropsType::GemKey,     PropsType::GoldKey,       PropsType::OreCube,
    PropsType::Scissors,       PropsType::Chest,      PropsType::Crystal,       PropsType::AutoMergeKey,
    PropsType::RelicKey,       PropsType::RelicCoin,  PropsType::DragonCrystal, PropsType::TraitCoin,
    PropsType::TraitKey,       PropsType::MarketCoin, PropsType::MarketPoint,   PropsType::MagicGearTicket,
    PropsType::SkillTicket,    PropsType::PetTicket,  PropsType::StarAsh,       PropsType::Cash,
    PropsType::ResearchScroll,
};

const std::vector<PropsType> AssetMgr::mineProoTypes = {PropsType::Drill, PropsType::Pickaxe,
                                                        PropsType::Bomb};

namespace
{

// These limits count only when a path's pool is first made; see MakePool.
constexpr int FloatItemMax = 100;
constexpr int FloatNumMax = 20;
constexpr int FloatEquipmentMax = 20;
// Numbers float for a second or so: a quick leader and five pets hitting a wave have that many up.
constexpr int DamageMax = 40;
constexpr int UIEffectMax = 10;
// The capacity of a pool that GetSceneObject makes on first use.
constexpr int DefaultPoolCapacity = 5;

bool Contains(const std::vector<PropsType>& list, PropsType type)
{
    return std::find(list.begin(), list.end(), type) != list.end();
}

}  // namespace

AssetMgr::AssetMgr() = default;

// The stored handles are never null, because OnCacheCompleted keeps only loads that succeeded.
// Loads still running are released by their own completion callback once m_Lifetime has expired.
AssetMgr::~AssetMgr()
{
    for (auto& [path, handle] : m_CacheAssetHandles)
    {
        handle->Release();
    }
}

void AssetMgr::OnCreate(const std::any&)
{
    m_AssetParent = &GameObject::Create("AssetPool");
    // Sounds whose clip is not cached load it from the package through the cache.
    if (AudioMixer* mixer = AudioMixer::CurrentIfAny())
    {
        UniSoundHelper::InstallClipLoader(*mixer);
    }
}

// Null before OnCreate and after the parent object has been destroyed.
Transform* AssetMgr::AssetParent() const
{
    GameObject* parent = m_AssetParent.Get();
    return parent ? &parent->GetTransform() : nullptr;
}

// A path that is empty, cached or already loading still yields an operation, only with no paths.
// That operation does not wait for a load of the same path started earlier.
std::shared_ptr<AssetCacheOperation> AssetMgr::PreCacheAsset(AssetKind kind, const std::string& path)
{
    std::vector<std::string> paths;
    if (!path.empty() && !IsCached(path) && !IsCaching(path))
    {
        paths.push_back(path);
    }
    return PreCacheAsset(kind, paths);
}

std::shared_ptr<AssetCacheOperation> AssetMgr::PreCacheAsset(AssetKind kind,
                                                             const std::vector<std::string>& paths)
{
    // Filtered against the sets as they were before this call, so a path given twice is taken twice.
    std::vector<std::string> loading;
    for (const std::string& path : paths)
    {
        // An empty path names no asset: nothing to load, nothing to log.
        if (!path.empty() && !IsCached(path) && !IsCaching(path))
        {
            loading.push_back(path);
        }
    }
    // The marks are set before the operation starts, so that later requests skip these paths and
    // the completion finds them. This must also come before the next line moves the list away.
    m_CachingAssets.insert(loading.begin(), loading.end());
    auto operation = std::make_shared<AssetCacheOperation>(kind, std::move(loading), CacheRetryCount);
    // The operation can outlive this manager, so the callback tests the weak reference before it
    // touches any member. With the manager gone, it releases the loaded handles itself, as nobody
    // else would.
    std::weak_ptr<bool> alive = m_Lifetime;
    operation->AddCompleted(
        [this, alive](AsyncOperationBase& done)
        {
            if (!alive.expired())
            {
                OnCacheCompleted(static_cast<const AssetCacheOperation&>(done));
            }
            else
            {
                for (const auto& handle : static_cast<const AssetCacheOperation&>(done).AssetHandles())
                {
                    if (handle)
                    {
                        handle->Release();
                    }
                }
            }
        });
    if (AssetPackageSystem* system = AssetPackageSystem::Current())
    {
        system->StartOperation(operation);
    }
    else
    {
        Log::Error("No asset package system to load assets with");
        // No system will drive the operation, so it is completed here before it is returned.
        operation->WaitForAsyncComplete();
    }
    return operation;
}

// Keeps a succeeded handle only if its path is still marked as loading. For example, if a path is
// released and requested again while its first load runs, two loads share one mark: the first to
// finish takes it, and the second finds none and is released.
void AssetMgr::OnCacheCompleted(const AssetCacheOperation& operation)
{
    const auto& handles = operation.AssetHandles();
    const auto& paths = operation.AssetPaths();
    for (std::size_t i = 0; i < handles.size() && i < paths.size(); ++i)
    {
        const std::shared_ptr<AssetHandle>& handle = handles[i];
        const std::string& path = paths[i];
        // The erase has to be tested first, so that a failed load also clears its mark. Otherwise
        // the path would count as loading and later requests would skip it.
        if (m_CachingAssets.erase(path) > 0 && handle && handle->Status() == EOperationStatus::Succeed)
        {
            auto [it, inserted] = m_CacheAssetHandles.try_emplace(path, handle);
            if (!inserted)
            {
                // The map holds one handle per path, so the old one is released before it is
                // replaced.
                it->second->Release();
                it->second = handle;
            }
        }
        else if (handle)
        {
            // Released while it loaded, a second copy of a path, or a load that failed for good.
            handle->Release();
        }
    }
}

// For a load still running, this only removes the mark, and OnCacheCompleted then releases the
// result. The path's object pool is left alone until UnloadUnusedAssets.
void AssetMgr::ReleaseAsset(const std::string& path)
{
    m_CachingAssets.erase(path);
    if (auto it = m_CacheAssetHandles.find(path); it != m_CacheAssetHandles.end())
    {
        it->second->Release();
        m_CacheAssetHandles.erase(it);
    }
}

void AssetMgr::ReleaseAssets(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
    {
        ReleaseAsset(path);
    }
}

Transform* AssetMgr::CreateSceneObject(const std::string& path)
{
    auto it = m_CacheAssetHandles.find(path);
    if (it == m_CacheAssetHandles.end())
    {
        Log::Error("Not Cahced Assets before Create");
        return nullptr;
    }
    GameObject* created = it->second->InstantiateSync(AssetParent());
    if (created == nullptr)
    {
        return nullptr;
    }
    // A new instance starts inactive, and the pool's onTake hook switches it on when it is lent
    // out.
    created->SetActive(false);
    return &created->GetTransform();
}

// An existing pool is returned as it is, so the first caller fixes capacity and limit. If a path
// is preloaded with a max of 30, a later GetSceneObject with 40 still uses the pool made for 30.
AssetMgr::SceneObjectPool& AssetMgr::MakePool(const std::string& path, int capacity, int max)
{
    if (auto it = m_SceneObjectPools.find(path); it != m_SceneObjectPools.end())
    {
        return *it->second;
    }
    SceneObjectPool::Hooks hooks;
    hooks.create = [this, path]() -> ObjectRef<GameObject>
    {
        Transform* made = CreateSceneObject(path);
        return made ? &made->GetGameObject() : nullptr;
    };
    hooks.onTake = [](ObjectRef<GameObject>& go)
    {
        if (GameObject* object = go.Get())
        {
            object->SetActive(true);
        }
    };
    hooks.onReturn = [this](ObjectRef<GameObject>& go)
    {
        if (GameObject* object = go.Get())
        {
            object->SetActive(false);
            // Moving the instance back under the asset parent keeps it from being destroyed along
            // with the object it was lent to.
            object->GetTransform().SetParent(AssetParent(), false);
        }
    };
    hooks.onDestroy = [](ObjectRef<GameObject>& go) { GameObject::Destroy(go.Get()); };
    // Negative sizes become 0 before the cast, because -1 as an unsigned size would be a huge
    // number.
    auto pool =
        std::make_unique<SceneObjectPool>(std::move(hooks), static_cast<std::size_t>(std::max(capacity, 0)),
                                          static_cast<std::size_t>(std::max(max, 0)));
    return *m_SceneObjectPools.emplace(path, std::move(pool)).first->second;
}

const AssetMgr::SceneObjectPool* AssetMgr::FindPool(const std::string& path) const
{
    auto it = m_SceneObjectPools.find(path);
    return it == m_SceneObjectPools.end() ? nullptr : it->second.get();
}

// Drops a pool only if its path is neither cached nor loading and none of its objects are lent
// out. Dropping it earlier would leave ReturnSceneObject without a pool to return them to. The
// result is the number of pools dropped.
int AssetMgr::UnloadUnusedAssets()
{
    int dropped = 0;
    for (auto it = m_SceneObjectPools.begin(); it != m_SceneObjectPools.end();)
    {
        if (!IsCached(it->first) && !IsCaching(it->first) && it->second->CountActive() == 0)
        {
            // Moved out first: destroying an instance may reach back into the cache.
            std::unique_ptr<SceneObjectPool> pool = std::move(it->second);
            it = m_SceneObjectPools.erase(it);
            pool->Clear();
            ++dropped;
        }
        else
        {
            ++it;
        }
    }
    return dropped;
}

// Does nothing for a path that is not cached yet, so the asset must have finished loading first.
void AssetMgr::PreloadSceneObject(const std::string& path, int count, int max)
{
    if (!IsCached(path))
    {
        return;
    }
    SceneObjectPool& pool = MakePool(path, count, max);
    // All the objects are taken before any is returned. Returning each one at once would let the
    // next take receive the same instance again, leaving one object in the pool instead of count.
    m_PreloadTempList.clear();
    for (int i = 0; i < count; ++i)
    {
        if (GameObject* go = pool.Take().Get())
        {
            m_PreloadTempList.push_back(go);
        }
    }
    for (GameObject* go : m_PreloadTempList)
    {
        pool.Return(go);
    }
    m_PreloadTempList.clear();
}

// Null means that there is no object now, not that there never will be: the first request for an
// uncached path starts its load, and requests made during the load return null without starting
// another.
GameObject* AssetMgr::GetSceneObject(const std::string& path, int max)
{
    if (path.empty())
    {
        return nullptr;
    }
    if (!IsCached(path))
    {
        if (!IsCaching(path))
        {
            PreCacheAsset(AssetKind::ObjectTemplate, path);
        }
        return nullptr;
    }
    SceneObjectPool& pool = MakePool(path, DefaultPoolCapacity, max);
    // A kept instance may have been destroyed with the scene meanwhile: those are skipped.
    for (std::size_t tries = pool.CountInactive() + 1; tries > 0; --tries)
    {
        if (GameObject* go = pool.Take().Get())
        {
            return go;
        }
    }
    return nullptr;
}

// The pool is looked up before the null test, so a path without a pool is logged even when go is
// null.
void AssetMgr::ReturnSceneObject(const std::string& path, GameObject* go)
{
    auto it = m_SceneObjectPools.find(path);
    if (it == m_SceneObjectPools.end())
    {
        Log::Error("No object pool for " + path + " to return an object to");
        return;
    }
    if (go == nullptr)
    {
        return;
    }
    it->second->Return(go);
}

// An empty result means that the type has no float item, and GetSceneObject answers an empty path
// with null.
std::string AssetMgr::FloatItemPath(PropsType type)
{
    if (Contains(mineProoTypes, type))
    {
        return FloatMinePath;
    }
    if (Contains(commonPropsTypes, type))
    {
        return FloatGearPath;
    }
    if (type == PropsType::Gem)
    {
        return FloatGemPath;
    }
    if (type == PropsType::Gold)
    {
        return FloatGoldPath;
    }
    return {};
}

GameObject* AssetMgr::GetFloatItem(PropsType type)
{
    return GetSceneObject(FloatItemPath(type), FloatItemMax);
}

void AssetMgr::ReturnFloatItem(PropsType type, GameObject* go)
{
    const std::string path = FloatItemPath(type);
    // Skipping the empty path avoids the missing-pool error for types that never had a float item.
    if (!path.empty())
    {
        ReturnSceneObject(path, go);
    }
}

GameObject* AssetMgr::GetFloatNumItem()
{
    return GetSceneObject(FloatPropNumPath, FloatNumMax);
}

void AssetMgr::ReturnFloatNumItem(GameObject* go)
{
    ReturnSceneObject(FloatPropNumPath, go);
}

GameObject* AssetMgr::GetFloatEquipmentItem()
{
    return GetSceneObject(FloatEquipmentPath, FloatEquipmentMax);
}

void AssetMgr::ReturnFloatEquipmentItem(GameObject* go)
{
    ReturnSceneObject(FloatEquipmentPath, go);
}

namespace
{

// Made once: every hit takes and returns a number.
const std::string& DamagePoolPath()
{
    static const std::string path = AssetMgr::DamagePath;
    return path;
}

}  // namespace

GameObject* AssetMgr::GetDamage()
{
    return GetSceneObject(DamagePoolPath(), DamageMax);
}

void AssetMgr::ReturnDamage(GameObject* go)
{
    ReturnSceneObject(DamagePoolPath(), go);
}

// Takes an effect from the pool and hands its path and onOver to the UIEffect component. When no
// instance is available, for instance because the asset is still loading, the result is null and
// onOver is not called.
GameObject* AssetMgr::CreateUIEffect(const std::string& path, Transform* parent, Vector3 position,
                                     Vector3 scale, std::function<void()> onOver)
{
    GameObject* go = GetSceneObject(path, UIEffectMax);
    if (go == nullptr)
    {
        return nullptr;
    }
    Transform& transform = go->GetTransform();
    // The parent is set first, so that the position and scale given here are applied under the new
    // parent.
    transform.SetParent(parent, false);
    transform.SetPosition(position);
    // A zero scale stands for "not given" and becomes one, since the effect would be invisible at
    // zero.
    transform.SetLocalScale(IsZeroVector(scale) ? Vector3::One() : scale);
    if (auto* view = go->GetComponent<UIEffect>())
    {
        view->Init(path, std::move(onOver));
    }
    else
    {
        // Without its view nothing would bring the effect back: it goes back at once.
        Log::Error("The effect " + path + " has no UIEffectView");
        ReturnSceneObject(path, go);
        if (onOver)
        {
            // The caller may be waiting for the end of the effect, so it is told at once, although
            // the result is null.
            onOver();
        }
        return nullptr;
    }
    return go;
}

}  // namespace Ostrand::Game

namespace Ostrand::Game
{

// A lookup does not change the order of the list, so reading a sprite does not protect it from
// being pushed out.
Platform::SpritePtr AssetMgr::RecentSprite(const std::string& path) const
{
    for (const auto& [recent, sprite] : m_RecentSprites)
    {
        if (recent == path)
        {
            return sprite;
        }
    }
    return nullptr;
}

// Keeps the list ordered from the longest to the most recently remembered path, with each path in
// it once. A null sprite or an empty path is ignored and leaves an existing entry in place.
void AssetMgr::RememberSprite(const std::string& path, Platform::SpritePtr sprite)
{
    if (!sprite || path.empty())
    {
        return;
    }
    auto it = std::find_if(m_RecentSprites.begin(), m_RecentSprites.end(),
                           [&path](const auto& recent) { return recent.first == path; });
    if (it != m_RecentSprites.end())
    {
        // The old entry is removed so that the path moves to the end with its new sprite. The size
        // does not grow, so nothing else has to go.
        m_RecentSprites.erase(it);
    }
    else if (m_RecentSprites.size() >= RecentSpriteCount)
    {
        // The list is full and the path is new, so the front entry, remembered longest ago, makes
        // room.
        m_RecentSprites.erase(m_RecentSprites.begin());
    }
    m_RecentSprites.emplace_back(path, std::move(sprite));
}

}  // namespace Ostrand::Game
