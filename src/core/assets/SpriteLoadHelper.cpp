/*
 * Sprites reach an image by one of three routes, tried in order: an asset in the AssetMgr cache, a
 * sprite AssetMgr remembers from an earlier load, then an asynchronous load from the default
 * package. The first two are applied before the call returns; the last goes through LoadAsync,
 * which also hands its result to AssetMgr for later calls. Sprite renderers skip the first two
 * routes. A target is held by ObjectRef during a load and left alone if it is gone on completion.
 * Rarity frames are ordinary paths picked from a table and shown through LoadSprite.
 */
#include "core/assets/SpriteLoadHelper.h"

#include "core/assets/AssetMgr.h"
#include "core/assets/AssetObjects.h"
#include "core/assets/DefaultPackageLoad.h"
#include "core/l10n/ImageLocation.h"
#include "platform/AssetHandle.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

#include <functional>

namespace Ostrand::Game
{

using namespace Platform;

// Indexed by the number of the RarityType, so the entries must stay in the order of that enum.
// Numbers 0 and 1 share the common frame; number 4 gives box_item_epic.png.
const std::array<std::string, 8> SpriteLoadHelper::rarityBgPaths = {
    "Assets/Res/Textures/UI/Common/box_item_common.png",
    "Assets/Res/Textures/UI/Common/box_item_common.png",
    "Assets/Res/Textures/UI/Common/box_item_uncommon.png",
    "Assets/Res/Textures/UI/Common/box_item_rare.png",
    "Assets/Res/Textures/UI/Common/box_item_epic.png",
    "Assets/Res/Textures/UI/Common/box_item_legendary.png",
    "Assets/Res/Textures/UI/Common/box_item_mythic.png",
    "Assets/Res/Textures/UI/Common/box_item_exotic.png",
};

// Same order and length as rarityBgPaths, since ByRarity indexes both tables alike; number 4 gives
// box_item_epic_r10.png here.
const std::array<std::string, 8> SpriteLoadHelper::rarityR10BgPaths = {
    "Assets/Res/Textures/UI/Common/box_item_common_r10.png",
    "Assets/Res/Textures/UI/Common/box_item_common_r10.png",
    "Assets/Res/Textures/UI/Common/box_item_uncommon_r10.png",
    "Assets/Res/Textures/UI/Common/box_item_rare_r10.png",
    "Assets/Res/Textures/UI/Common/box_item_epic_r10.png",
    "Assets/Res/Textures/UI/Common/box_item_legendary_r10.png",
    "Assets/Res/Textures/UI/Common/box_item_mythic_r10.png",
    "Assets/Res/Textures/UI/Common/box_item_exotic_r10.png",
};

namespace
{

const std::string& ByRarity(const std::array<std::string, 8>& paths, Cfg::RarityType rarity)
{
    // The cast turns a negative number into a huge index, so the single upper-bound check covers
    // both ends. With 8 entries, 7 gives the exotic frame, while 8 and -1 log an error and fall
    // back to paths[0].
    const auto index = static_cast<std::size_t>(rarity);
    if (index >= paths.size())
    {
        Log::Error("No rarity frame for rarity " + std::to_string(static_cast<int>(rarity)));
        return paths[0];
    }
    return paths[index];
}

// Loads a sprite; `apply` gets it (none when the asset is missing or not a sprite) once the load
// completes, and the handle is let go right after.
void LoadAsync(const std::string& location, std::function<void(SpritePtr)> apply)
{
    std::shared_ptr<AssetHandle> handle = LoadFromDefaultPackage(location, AssetKind::Sprite);
    // Without a handle `apply` is not called, so the target keeps the state its caller gave it
    // before the load.
    if (!handle)
    {
        return;
    }
    handle->AddCompleted(
        [apply = std::move(apply), location](AsyncOperationBase& operation)
        {
            auto& done = static_cast<AssetHandle&>(operation);
            SpritePtr sprite = MakeSprite(done.AssetObject());
            // Remembered before `apply`, because the sprite is moved away there. The manager is
            // looked up at completion, as it may have gone since the load began.
            if (AssetMgr* assets = AssetMgr::Instance())
            {
                assets->RememberSprite(location, sprite);
            }
            apply(std::move(sprite));
            done.Release();
        });
}

void Show(Image& image, SpritePtr sprite, bool setNativeSize)
{
    image.SetSprite(std::move(sprite));
    image.SetEnabled(true);
    // The native size depends on the sprite shown, so it is applied after the sprite is set.
    if (setNativeSize)
    {
        image.SetNativeSize();
    }
}

void ShowOverride(Image& image, SpritePtr sprite, bool setNativeSize)
{
    // Same steps as Show, but through the override slot; the image's own sprite is not touched
    // here.
    image.SetOverrideSprite(std::move(sprite));
    image.SetEnabled(true);
    if (setNativeSize)
    {
        image.SetNativeSize();
    }
}

}  // namespace

const std::string& SpriteLoadHelper::RarityBgPath(Cfg::RarityType rarity)
{
    return ByRarity(rarityBgPaths, rarity);
}

const std::string& SpriteLoadHelper::RarityR10BgPath(Cfg::RarityType rarity)
{
    return ByRarity(rarityR10BgPaths, rarity);
}

void SpriteLoadHelper::LoadSprite(Image& image, const std::string& location, bool setNativeSize)
{
    // Runs before the lookups, so a cached sprite turns the image on again within this same call
    // and an empty image is hidden just for a real load.
    image.SetEnabled(image.GetSprite() != nullptr);
    if (const AssetMgr* assets = AssetMgr::Instance())
    {
        if (auto cached = assets->LoadCacheAsset<SpriteAsset>(location))
        {
            Show(image, MakeSprite(*cached), setNativeSize);
            return;
        }
        if (SpritePtr recent = assets->RecentSprite(location))
        {
            Show(image, std::move(recent), setNativeSize);
            return;
        }
    }
    // The load can outlive the image, so the callback keeps an ObjectRef and asks it again on
    // arrival instead of holding the reference.
    ObjectRef<Image> target(&image);
    LoadAsync(location,
              [target, setNativeSize](SpritePtr sprite)
              {
                  if (Image* shown = target.Get())
                  {
                      Show(*shown, std::move(sprite), setNativeSize);
                  }
              });
}

void SpriteLoadHelper::LoadOverrideSprite(Image& image, const std::string& location, bool setNativeSize)
{
    // Set before any route is tried, so a sprite applied from the cache also makes an older load
    // stale. Example: A is loading, then B is asked for and found in the cache; when A completes,
    // LocationUrl names B and A is dropped.
    if (ImageLocation* guard = image.GetGameObject().GetComponent<ImageLocation>())
    {
        guard->LocationUrl = location;
    }
    image.SetEnabled(image.OverrideSprite() != nullptr);
    if (const AssetMgr* assets = AssetMgr::Instance())
    {
        if (auto cached = assets->LoadCacheAsset<SpriteAsset>(location))
        {
            ShowOverride(image, MakeSprite(*cached), setNativeSize);
            return;
        }
        if (SpritePtr recent = assets->RecentSprite(location))
        {
            ShowOverride(image, std::move(recent), setNativeSize);
            return;
        }
    }
    ObjectRef<Image> target(&image);
    LoadAsync(location,
              [target, location, setNativeSize](SpritePtr sprite)
              {
                  Image* shown = target.Get();
                  if (shown == nullptr)
                  {
                      return;
                  }
                  const ImageLocation* guard = shown->GetGameObject().GetComponent<ImageLocation>();
                  if (guard == nullptr || guard->LocationUrl == location)
                  {
                      ShowOverride(*shown, std::move(sprite), setNativeSize);
                  }
              });
}

void SpriteLoadHelper::LoadRarityBg(Image& image, Cfg::RarityType rarity)
{
    // Native sizing is off, so the frame does not change the size of the image.
    LoadSprite(image, RarityBgPath(rarity), false);
}

void SpriteLoadHelper::LoadRarityR10Bg(Image& image, Cfg::RarityType rarity)
{
    LoadSprite(image, RarityR10BgPath(rarity), false);
}

void SpriteLoadHelper::LoadSprite(SpriteRenderer& renderer, const std::string& location, Vector3 pixelSize)
{
    renderer.SetEnabled(renderer.GetSprite() != nullptr);
    ObjectRef<SpriteRenderer> target(&renderer);
    LoadAsync(location,
              [target, pixelSize](SpritePtr sprite)
              {
                  SpriteRenderer* shown = target.Get();
                  if (shown == nullptr)
                  {
                      return;
                  }
                  // Read before the sprite is moved into the renderer; a null sprite counts as 0
                  // by 0.
                  const Vector2 size = sprite ? sprite->Size : Vector2{0, 0};
                  shown->SetSprite(std::move(sprite));
                  shown->SetEnabled(true);
                  Transform& transform = shown->GetTransform();
                  if (IsZeroVector(pixelSize))
                  {
                      transform.SetLocalScale(Vector3::One());
                  }
                  else if (size.x > 0 && size.y > 0)
                  {
                      // Wanted size over sprite size, per axis: a pixelSize of 100 by 50 with a
                      // sprite of 200 by 200 gives 0.5 and 0.25. The check above keeps a zero size
                      // out of the division.
                      transform.SetLocalScale({pixelSize.x / size.x, pixelSize.y / size.y, 0});
                  }
                  // A sprite without a pixel size cannot be fitted: the scale stays as it was.
              });
}

}  // namespace Ostrand::Game
