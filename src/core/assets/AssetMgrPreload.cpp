/*
 * Turns ids from the config tables into the template paths that a stage, skill, bullet or relic
 * needs, then caches or releases them. Small helpers follow table rows and append to a shared
 * list: a stage leads to enemy models, these to unit styles, and these to bullets. Init drives the
 * loading phase and uses the same lists for the first battle. A missing row adds no paths, and a
 * path used twice is listed twice.
 */
#include "config/battle/CfgBullet.h"
#include "config/battle/CfgEnemyModel.h"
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
#include "config/global/CfgAssignmentIcon.h"
#include "config/global/CfgSound.h"
#include "config/relic/CfgRelic.h"
#include "core/assets/AssetMgr.h"
#include "core/data/DataMgrCore.h"
#include "platform/Log.h"

#include <algorithm>

namespace Ostrand::Game
{

using namespace Platform;
using Paths = std::vector<std::string>;

namespace
{

// Gives null both when the table has no instance and when GetOrDefault finds nothing, so callers
// need one check for either case.
template <class Table, class Key>
const auto* Row(const Key& key)
{
    Table* table = Table::Instance();
    return table ? table->GetOrDefault(key) : nullptr;
}

void AddIfAny(Paths& paths, const std::string& path)
{
    if (!path.empty())
    {
        paths.push_back(path);
    }
}

void Append(Paths& paths, const Paths& more)
{
    paths.insert(paths.end(), more.begin(), more.end());
}

void AddBullet(Paths& paths, int bulletId)
{
    if (const auto* bullet = Row<Cfg::Battle::TbBullet>(bulletId))
    {
        paths.push_back(bullet->ResPath);
        AddIfAny(paths, bullet->HitEffectPath);
    }
}

void AddUnitStyle(Paths& paths, int styleId)
{
    const auto* style = Row<Cfg::Battle::TbUnitStyle>(styleId);
    if (style == nullptr)
    {
        return;
    }
    AddIfAny(paths, style->HittedEffPath);
    AddIfAny(paths, style->DeathEffPath);
    if (style->Bullet != 0)
    {
        AddBullet(paths, style->Bullet);
    }
}

void AddEnemyModel(Paths& paths, int modelId)
{
    if (const auto* model = Row<Cfg::Battle::TbEnemyModel>(modelId))
    {
        AddUnitStyle(paths, model->UnitStyle);
    }
}

void AddScene(Paths& paths, int sceneId)
{
    if (const auto* scene = Row<Cfg::Battle::TbScene>(sceneId))
    {
        for (const auto& layer : scene->Layers)
        {
            Append(paths, layer.Items);
        }
    }
}

// Picks an entry by an id that may run past the list or be negative, wrapping round. With 3
// entries, id 7 gives index 1, and id -1 gives ((-1 % 3) + 3) % 3 = 2. The size is made signed
// first, because an unsigned one would turn a negative id into a huge number. The result points
// into the list, so it is valid only while the list is unchanged.
template <class T>
const T* AtModulo(const std::vector<T>& list, int id)
{
    if (list.empty())
    {
        return nullptr;
    }
    const auto n = static_cast<long long>(list.size());
    return &list[static_cast<std::size_t>(((id % n) + n) % n)];
}

}  // namespace

// The id means something different per stage type: a table row for Main, Gem and Coin, an index
// that wraps for Relic, and nothing for Trait. Other types give an empty list.
Paths AssetMgr::GetStageSceneAssetPaths(Cfg::StageType stageType, int stageId)
{
    Paths paths;
    switch (stageType)
    {
        case Cfg::StageType::Main:
            if (const auto* stage = Row<Cfg::Battle::TbMainStage>(stageId))
            {
                // Enemy models are read only from a stage with two or more layers; with fewer, the
                // boss and the scene alone supply paths.
                if (stage->Enemies.size() >= 2)
                {
                    for (const auto& layer : stage->Enemies)
                    {
                        for (int model : layer.List)
                        {
                            AddEnemyModel(paths, model);
                        }
                    }
                }
                AddEnemyModel(paths, stage->BossModel);
                AddScene(paths, stage->SceneId);
            }
            break;
        case Cfg::StageType::Gem:
            if (const auto* stage = Row<Cfg::Battle::TbGemStage>(stageId))
            {
                for (int style : stage->EnemyStyles)
                {
                    AddUnitStyle(paths, style);
                }
                AddScene(paths, stage->SceneId);
            }
            break;
        case Cfg::StageType::Coin:
            if (const auto* stage = Row<Cfg::Battle::TbGoldStage>(stageId))
            {
                AddUnitStyle(paths, stage->BossStyle);
                AddScene(paths, stage->SceneId);
            }
            break;
        case Cfg::StageType::Relic:
            if (const auto* table = Cfg::Battle::TbRelicStage::Instance())
            {
                const auto& stage = table->Data();
                // One relic record serves every stage id: with 4 building models and 3 scenes,
                // stage 5 takes building 5 % 4 = 1 and scene 5 % 3 = 2, counted from 0. The enemy
                // models do not depend on the id.
                if (const int* building = AtModulo(stage.BuildingModels, stageId))
                {
                    AddEnemyModel(paths, *building);
                }
                for (int model : stage.EnemyModels)
                {
                    AddEnemyModel(paths, model);
                }
                if (const int* scene = AtModulo(stage.SceneIds, stageId))
                {
                    AddScene(paths, *scene);
                }
            }
            break;
        case Cfg::StageType::Trait:
            if (const auto* table = Cfg::Battle::TbTraitStage::Instance())
            {
                AddUnitStyle(paths, table->Data().BossStyle);
                AddScene(paths, table->Data().SceneId);
            }
            break;
        default:
            break;
    }
    return paths;
}

std::shared_ptr<AssetCacheOperation> AssetMgr::PrecacheStageSceneAssets(Cfg::StageType stageType, int stageId)
{
    return PreCacheAsset<TemplateAsset>(GetStageSceneAssetPaths(stageType, stageId));
}

void AssetMgr::ReleaseLastMainStageAsset(int stageId)
{
    // For stage 7 this compares the paths of stage 5 with those of stage 7 and releases the ones
    // stage 7 lacks. When stageId - 2 has no row, the first list is empty and nothing is released.
    const Paths last = GetStageSceneAssetPaths(Cfg::StageType::Main, stageId - 2);
    const Paths now = GetStageSceneAssetPaths(Cfg::StageType::Main, stageId);
    for (const std::string& path : last)
    {
        if (std::find(now.begin(), now.end(), path) == now.end())
        {
            ReleaseAsset(path);
        }
    }
}

Paths AssetMgr::GetBulletResPaths(int bulletId)
{
    Paths paths;
    AddBullet(paths, bulletId);
    return paths;
}

Paths AssetMgr::GetSkillResPaths(int skillId)
{
    Paths paths;
    if (const auto* skill = Row<Cfg::Battle::TbSkill>(skillId))
    {
        paths.push_back(skill->ResPath);
        for (const std::string& sub : skill->SubResPath)
        {
            AddIfAny(paths, sub);
        }
        for (int bullet : skill->EffectBullets)
        {
            AddBullet(paths, bullet);
        }
    }
    return paths;
}

std::shared_ptr<AssetCacheOperation> AssetMgr::PreCacheSkill(int skillId)
{
    return PreCacheAsset<TemplateAsset>(GetSkillResPaths(skillId));
}

void AssetMgr::ReleaseSkillAssets(int skillId)
{
    // The list is worked out again from the config, not remembered from PreCacheSkill, so both
    // calls see the same paths as long as the tables do not change in between.
    ReleaseAssets(GetSkillResPaths(skillId));
}

Paths AssetMgr::GetRelicResPaths(int relicId)
{
    Paths paths;
    const auto* relic = Row<Cfg::Relic::TbRelic>(relicId);
    if (relic == nullptr)
    {
        Log::Error("No relic row " + std::to_string(relicId) + " to load the assets of");
        return paths;
    }
    // A parameter the row does not have reads as 0, so a short list is never indexed out of range.
    auto param = [&](std::size_t i) { return i < relic->Params.size() ? relic->Params[i] : 0; };
    // The type decides which parameter holds the id and what it points to. With Params {5, 12,
    // 301}, Topaz takes skill 5, CatFigurine bullet 12 and SparrowFigurine skill 301.
    switch (relic->Type)
    {
        case Cfg::RelicType::MessageInABottle:
        case Cfg::RelicType::AncientCoins:
        case Cfg::RelicType::Topaz:
        case Cfg::RelicType::FriendshipNecklace:
            return GetSkillResPaths(param(0));
        case Cfg::RelicType::SparrowFigurine:
            return GetSkillResPaths(param(2));
        case Cfg::RelicType::CatFigurine:
            return GetBulletResPaths(param(1));
        case Cfg::RelicType::ArtOfWar:
            if (auto* skills = Cfg::Battle::TbSkill::Instance())
            {
                // Here the first parameter is a rarity number, not an id: the templates of every
                // skill of that rarity are gathered.
                for (const auto* skill : skills->DataList())
                {
                    if (static_cast<int>(skill->Rarity) == param(0))
                    {
                        Append(paths, GetSkillResPaths(skill->Id));
                    }
                }
            }
            return paths;
        default:
            return paths;
    }
}

std::shared_ptr<AssetCacheOperation> AssetMgr::PreCacheRelic(int relicId)
{
    return PreCacheAsset<TemplateAsset>(GetRelicResPaths(relicId));
}

void AssetMgr::ReleaseRelicAssets(int relicId)
{
    ReleaseAssets(GetRelicResPaths(relicId));
}

Paths AssetMgr::InitUITexturePaths()
{
    Paths paths = FixedUITexturePaths();
    if (auto* icons = Cfg::Global::TbAssignmentIcon::Instance())
    {
        for (const auto* icon : icons->DataList())
        {
            paths.push_back(icon->IconPath);
        }
    }
    return paths;
}

Paths AssetMgr::InitSoundPaths()
{
    Paths paths;
    if (auto* sounds = Cfg::Global::TbSound::Instance())
    {
        for (const auto* sound : sounds->DataList())
        {
            if (sound->IsConstant)
            {
                paths.push_back(sound->Path);
            }
        }
    }
    return paths;
}

Paths AssetMgr::InitBattlePaths()
{
    const DataMgrCore* data = DataMgrCore::Instance();
    const AccountData* record = data ? data->Data() : nullptr;
    if (record == nullptr)
    {
        return BattleAssetPaths;
    }
    Paths paths = GetStageSceneAssetPaths(Cfg::StageType::Main, record->MainStageId);
    Append(paths, BattleAssetPaths);
    if (const auto* leader = Row<Cfg::Battle::TbLeader>(record->LeaderId))
    {
        if (const auto* style = Row<Cfg::Battle::TbUnitStyle>(leader->UnitStyleId);
            style && style->Bullet != 0)
        {
            AddBullet(paths, style->Bullet);
        }
    }
    if (record->SkillData)
    {
        for (int skill : record->SkillData->UsingSkillIds)
        {
            // 0 marks a slot to skip, as it does for relics below, where the check also keeps
            // GetRelicResPaths from logging a missing row.
            if (skill != 0)
            {
                Append(paths, GetSkillResPaths(skill));
            }
        }
    }
    if (record->EquipData)
    {
        if (const auto* weapon = Row<Cfg::Gear::TbWeapon>(record->EquipData->UsingWeaponId))
        {
            Append(paths, GetSkillResPaths(weapon->SkillId));
        }
        if (const auto* armor = Row<Cfg::Gear::TbArmor>(record->EquipData->UsingArmorId))
        {
            Append(paths, GetSkillResPaths(armor->SkillId));
        }
    }
    if (record->RelicData)
    {
        for (int relic : record->RelicData->UsingRelicIds)
        {
            if (relic != 0)
            {
                Append(paths, GetRelicResPaths(relic));
            }
        }
    }
    return paths;
}

Routine AssetMgr::Init()
{
    // Each load ends before the next list is built, so the player record is read only once the
    // first three have finished. The returned shared pointer is a temporary that lives until the
    // end of the full expression, so it keeps the operation alive while the routine waits.
    co_await *PreCacheAsset<TemplateAsset>(MainUIAssetPaths);
    co_await *PreCacheAsset<SpriteAsset>(InitUITexturePaths());
    co_await *PreCacheAsset<AudioClipAsset>(InitSoundPaths());
    co_await *PreCacheAsset<TemplateAsset>(InitBattlePaths());
    // Must come last: a pool is filled only for a cached path, and DamagePath is in
    // BattleAssetPaths, which InitBattlePaths includes with or without a player record. It asks
    // for 20 instances, with 100 as the pool's maximum.
    PreloadSceneObject(DamagePath, 20, 100);
}

}  // namespace Ostrand::Game
