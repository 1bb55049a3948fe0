/*
 * Loads a unit style's skeleton into an interface view. SetSkeleton starts an asynchronous load
 * and returns; the completion callback parses the text, and only if that succeeds and the view
 * still exists does it set data, skin, scale, pose and animation, in that order. Failures are
 * logged and end the work early.
 */
#include "config/battle/CfgUnitStyle.h"

#include "config/TableCode.h"
#include "platform/Asset.h"
#include "platform/AssetHandle.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/render/SkeletonComponent.h"

#include <cmath>
#include <memory>

namespace Cfg::Battle
{

using namespace Ostrand::Platform;

namespace
{

// The name the battle's unit animations give the idle animation.
constexpr const char* IdleAnimation = "idle";

}  // namespace

void CfgUnitStyle::SetSkeleton(SkeletonGraphic& skeleton, bool flipX, SkeletonLoaded onLoaded) const
{
    AssetPackageSystem* system = AssetPackageSystem::Current();
    AssetPackage* package = system ? system->DefaultPackage() : nullptr;
    if (!package)
    {
        Log::Error("CfgUnitStyle.SetSkeleton: no asset package to load " + ResPath + " from");
        // onLoaded does not run on this path either, so a caller can't count on being called back.
        return;
    }
    auto handle = package->LoadAssetAsync<TextAsset>(ResPath);
    // The callback may run after the view is destroyed, so it holds this reference instead of a
    // raw pointer and tests it before use.
    ObjectRef<SkeletonGraphic> view(&skeleton);
    // The row outlives every view (tables live for the whole run), but the callback keeps copies of
    // what it reads all the same.
    handle->AddCompleted(
        [view, path = ResPath, skin = Skin, scale = Scale, flipX,
         onLoaded = std::move(onLoaded)](AsyncOperationBase& operation)
        {
            auto& load = static_cast<AssetHandle&>(operation);
            auto text = load.GetAsset<TextAsset>();
            // Released ahead of the first early return, so every path through the callback gives
            // the handle back once.
            load.Release();
            if (!text)
            {
                Log::Error("CfgUnitStyle.SetSkeleton: cannot load " + path + ": " + load.Error());
                return;
            }
            std::string error;
            auto data = SkeletonData::FromAsset(text, path, &error);
            if (!data)
            {
                Log::Error("CfgUnitStyle.SetSkeleton: " + path + " is not skeleton data: " + error);
                return;
            }
            SkeletonGraphic* target = view.Get();
            if (!target)
                return;
            target->SetSkeletonData(std::move(data));
            // Fetched after SetSkeletonData, so that skin, scale and pose are applied with the new
            // data in place.
            Skeleton& posed = target->GetSkeleton();
            posed.SetSkin(skin);
            // Only x carries the mirroring. A Scale of 2 with flipX gives x -2 and y 2; a Scale of
            // -2 is mirrored already, so flipX turns x back to 2 while y stays 2.
            posed.ScaleX = flipX ? -scale : scale;
            posed.ScaleY = std::fabs(scale);
            posed.SetToSetupPose();
            target->Tracks().SetAnimation(0, IdleAnimation, true);
            // onLoaded defaults to nullptr, and calling an empty std::function throws.
            if (onLoaded)
                onLoaded(*target);
        });
}

}  // namespace Cfg::Battle

OSTRAND_CONFIG_RECORD_CODE(Cfg::Battle::CfgUnitStyle)
OSTRAND_CONFIG_TABLE_CODE(MapTable, Battle, TbUnitStyle)
