/*
 * Builds the fixed lists of asset paths that are loaded as groups: constant lists for the main UI,
 * the battle and the market, and functions that make sprite paths by walking an enum's members.
 * Nothing is loaded while a list is built; the two market methods at the end hand the same list to
 * PreCacheAsset and ReleaseAssets, so what one caches the other lets go. The number or name of an
 * enum member is part of a file name here, so changing one changes the path asked for.
 */
#include "config/enums/EquipmentType.h"
#include "config/enums/Quality.h"
#include "config/enums/RarityType.h"
#include "core/assets/AssetMgr.h"
#include "platform/Format.h"

#include <cctype>

namespace Ostrand::Game
{

// Filled during static initialisation, as are the two lists below, so static initialisers in other
// source files must not read them.
const std::vector<std::string> AssetMgr::MainUIAssetPaths = {
    FloatGoldPath,
    FloatGemPath,
    FloatGearPath,
    FloatMinePath,
    FloatPropNumPath,
    FloatEquipmentPath,
    "Assets/Res/Prefabs/UI/UIEquipment/UIEquipment.prefab",
    "Assets/Res/Prefabs/UIEffects/Trans_EffChestOpen.prefab",
    "Assets/Res/Prefabs/UIEffects/Trans_EffCombineWeapon.prefab",
    "Assets/Res/Prefabs/UIEffects/Trans_EffCombineShield.prefab",
    "Assets/Res/Prefabs/UIEffects/Trans_EffCombineNecklace.prefab",
    "Assets/Res/Prefabs/UIEffects/Trans_EffCombineRing.prefab",
};

const std::vector<std::string> AssetMgr::BattleAssetPaths = {
    "Assets/Res/Prefabs/Battle/Unit/Unit.prefab",
    DamagePath,
    "Assets/Res/Prefabs/Battle/Effect/EnemyDeath.prefab",
    "Assets/Res/Prefabs/Battle/Effect/LeaderDeath.prefab",
    "Assets/Res/Prefabs/Battle/Effect/LeaderUpgrade.prefab",
};

const std::vector<std::string> AssetMgr::GameMarketAssetPaths = {
    "Assets/Res/Prefabs/GameMarket/GameMarket.prefab",
    "Assets/Res/Prefabs/UI/UIGameMarketMain/ItemMarketAbility_Ability_0.prefab",
    "Assets/Res/Prefabs/UI/UIGameMarketMain/ItemMarketQuest_Quest_0.prefab",
    "Assets/Res/Prefabs/UI/UIGameMarketMain/UIGameMarketMain.prefab",
};

std::vector<std::string> AssetMgr::FixedUITexturePaths()
{
    std::vector<std::string> paths;
    for (Cfg::RarityType rarity : Cfg::EnumValues<Cfg::RarityType>)
    {
        if (rarity == Cfg::RarityType::None)
        {
            continue;
        }
        std::string name = Cfg::EnumToString(rarity);
        for (char& c : name)
        {
            // tolower is undefined for negative values other than EOF, which a plain char can
            // hold, hence the cast to unsigned char first.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        paths.push_back("Assets/Res/Textures/UI/Common/box_item_" + name + ".png");
    }
    // Member order, which the asset order of the loading phase follows.
    for (const auto& member : Cfg::EnumTraits<Cfg::EquipmentType>::Members)
    {
        // Weapon icons are numbered from 0 and the other types' from 1, so Weapon adds 36 paths (0
        // to 35) and another type 35.
        const int first = member.Value == Cfg::EquipmentType::Weapon ? 0 : 1;
        for (int i = first; i <= 35; ++i)
        {
            paths.push_back("Assets/Res/Textures/UI/icon_Main_Equipments_" + std::string(member.Name) + "/" +
                            std::to_string(i) + ".png");
        }
    }
    return paths;
}

std::vector<std::string> AssetMgr::MergePopupAssetPaths()
{
    std::vector<std::string> paths{EnhanceHammerPath};
    for (const auto& member : Cfg::EnumTraits<Cfg::EquipmentType>::Members)
    {
        // The member's number fills {0}: a type with value 2 gives icon_equipment_2.png.
        paths.push_back(Platform::Format::Composite(EquipmentTypeIconPath, {static_cast<int>(member.Value)}));
    }
    return paths;
}

std::vector<std::string> AssetMgr::PetSlotFramePaths()
{
    std::vector<std::string> paths{PetEmptySlotFramePath};
    for (Cfg::RarityType rarity : Cfg::EnumValues<Cfg::RarityType>)
    {
        // None gets no numbered frame; the list already starts with the frame of an empty slot.
        if (rarity != Cfg::RarityType::None)
        {
            paths.push_back(Platform::Format::Composite(PetSlotFramePath, {static_cast<int>(rarity)}));
        }
    }
    return paths;
}

std::vector<std::string> AssetMgr::LeaderUIAssetPaths()
{
    std::vector<std::string> paths;
    for (const auto& member : Cfg::EnumTraits<Cfg::Quality>::Members)
    {
        paths.push_back(Platform::Format::Composite(LeaderGradeIconFormat, std::string(member.Name)));
    }
    return paths;
}

std::vector<std::string> AssetMgr::GrowthUIAssetPaths() { return {MasteryUpgradeEffPath}; }

std::shared_ptr<AssetCacheOperation> AssetMgr::PrecacheGameMarketAssets()
{
    return PreCacheAsset<Platform::TemplateAsset>(GameMarketAssetPaths);
}

void AssetMgr::ReleaserGameMarketAssets()
{
    ReleaseAssets(GameMarketAssetPaths);
}

}  // namespace Ostrand::Game
