/*
 * Gathers into one sorted set the asset paths written in the config tables and those that the
 * game's code names. A collector is run over each table of the compile-time table list and goes
 * down through records, optionals, lists and maps until it meets strings, keeping those that begin
 * with the asset root. After that the constants and path functions of the UI, asset and battle
 * classes are added, and the set drops whatever turns up twice.
 */
#include "AssetPathScan.h"

#include "BattleViewAssetsS.h"
#include "BattleViewAssetsU.h"

#include "config/AllTables.h"
#include "config/FieldTraits.h"
#include "core/assets/AssetMgr.h"
#include "core/assets/SpriteLoadHelper.h"
#include "game/GameStates.h"
#include "ui/events/UIServerChoose.h"
#include "ui/shell/ItemFlyChestComps.h"
#include "ui/shell/UIMain.h"
#include "ui/shell/UIMainTab.h"
#include "ui/shop/UIPassCardLeaderInfo.h"
#include "ui/shop/UIShop.h"
#include "ui/events/UIProgressRanking.h"
#include "ui/events/UITopRanking.h"
#include "ui/shop/UIChapterGift.h"
#include "ui/shop/UISecretShop.h"

#include <string_view>

namespace Ostrand::Tools
{

namespace
{

constexpr std::string_view AssetRoot = "Assets/";

// Walks a record's fields and collects the texts that name assets.
struct PathCollector
{
    std::set<std::string>& paths;

    template <class T>
    void operator()(std::string_view, T& field)
    {
        Collect(field);
    }
    // Taken for a field that refers to another table: the field's own value is collected and the
    // reference is not followed.
    template <class T, class Table, class Target>
    void operator()(std::string_view, T& field, Cfg::RefField<Table, Target>)
    {
        Collect(field);
    }

    // Picks the branch by type at compile time and calls itself for what a container holds; a
    // plain number matches no branch and ends the walk there. The const_cast only lets a const
    // record be visited, and nothing is written through it here.
    template <class T>
    void Collect(const T& value)
    {
        if constexpr (std::is_same_v<T, std::string>)
        {
            // Only a prefix counts: "Assets/Res/a.png" is kept, while a text with a path further
            // in, or an empty one, is passed over.
            if (value.starts_with(AssetRoot))
                paths.insert(value);
        }
        else if constexpr (Cfg::IsRecord<T>)
            const_cast<T&>(value).Visit(*this);
        else if constexpr (Cfg::IsOptional<T>)
        {
            if (value)
                Collect(*value);
        }
        else if constexpr (Cfg::IsList<T>)
        {
            for (const auto& item : value)
                Collect(static_cast<const typename T::value_type&>(item));
        }
        else if constexpr (Cfg::IsMap<T>)
        {
            for (auto it = value.begin(); it != value.end(); ++it)
            {
                Collect(it->first);
                Collect(it->second);
            }
        }
    }
};

template <class T>
void CollectTable(Cfg::Tables& tables, PathCollector& collector)
{
    T& table = *tables.Registry().Find<T>();
    if constexpr (T::Kind == Cfg::TableKind::OneRow)
        collector.Collect(table.Data());
    else
        for (const auto* row : table.DataList())
            collector.Collect(*row);
}

}  // namespace

std::set<std::string> NamedAssetPaths(Cfg::Tables& tables)
{
    std::set<std::string> paths;
    PathCollector collector{paths};
    // The empty list object is passed only so that the lambda can deduce the table types; the fold
    // then calls CollectTable once for each of them.
    [&]<class... T>(Cfg::TypeList<T...>) { (CollectTable<T>(tables, collector), ...); }(Cfg::AllTables{});

    using Game::AssetMgr;
    using Game::SpriteLoadHelper;
    for (const auto* list :
         {&AssetMgr::MainUIAssetPaths, &AssetMgr::BattleAssetPaths, &AssetMgr::GameMarketAssetPaths})
        paths.insert(list->begin(), list->end());
    for (const std::string& path : AssetMgr::FixedUITexturePaths())
        paths.insert(path);
    for (const std::string& path : AssetMgr::MergePopupAssetPaths())
        paths.insert(path);
    for (const std::string& path : AssetMgr::PetSlotFramePaths())
        paths.insert(path);
    for (const std::string& path : AssetMgr::LeaderUIAssetPaths())
        paths.insert(path);
    for (const std::string& path : AssetMgr::GrowthUIAssetPaths())
        paths.insert(path);
    paths.insert(SpriteLoadHelper::rarityBgPaths.begin(), SpriteLoadHelper::rarityBgPaths.end());
    paths.insert(SpriteLoadHelper::rarityR10BgPaths.begin(), SpriteLoadHelper::rarityR10BgPaths.end());
    paths.insert(Game::MixerPath);
    paths.insert(UI::ItemFlyChestComps::MarketChestIcon);
    paths.insert(UI::UIMainTab::TabIcons.begin(), UI::UIMainTab::TabIcons.end());
    paths.insert(UI::UIMainTab::MineGameLayout);
    paths.insert(UI::UIMain::SkillFramePaths.begin(), UI::UIMain::SkillFramePaths.end());
    paths.insert(UI::UIShop::GemPackIcons.begin(), UI::UIShop::GemPackIcons.end());
    paths.insert(UI::UIShop::StarAshCellPath);
    paths.insert(UI::UISecretShop::ITEM_REWARD_DAY_PATH);
    paths.insert(UI::UISecretShop::ITEM_TOTAL_DAY_PATH);
    paths.insert(UI::UIChapterGift::ITEM_TAB_PATH);
    paths.insert(UI::UIChapterGift::ITEM_REWARD_PATH);
    paths.insert(UI::UITopRanking::ITEM_PATH);
    paths.insert(UI::UIProgressRanking::ITEM_PATH);
    for (const std::string& path : UI::UIProgressRanking::TopBgPaths())
        paths.insert(path);
    paths.insert(UI::UIServerChoose::TypeCellPath);
    paths.insert(UI::UIServerChoose::InfoCellPath);
    // Asks for one path per member of the enum, so a quality added there is covered without a
    // change here.
    for (const auto& member : Cfg::EnumTraits<Cfg::Quality>::Members)
        paths.insert(UI::UIPassCardLeaderInfo::QualityPath(member.Value));
    paths.insert(Game::BattlePrefabPath);
    for (const std::string& path : SkillViewSpritePaths())
        paths.insert(path);
    // merge moves the nodes out of the returned temporary; paths already present stay behind and
    // go away with it.
    paths.merge(UnitViewAssetPaths());
    return paths;
}

}  // namespace Ostrand::Tools
