#pragma once

#include <memory>
#include <optional>
#include <string>

#include "config/enums/StageType.h"
#include "core/reddot/RedDotComponent.h"
#include "core/reddot/RedDotType.h"
#include "platform/SingletonRegistry.h"

namespace Cfg::Global
{
struct CfgProps;
}

namespace Ostrand::Platform
{
class GameObject;
}

namespace Ostrand::Game
{

class RedDotMonoView;

// The badges of the game: a tree of named nodes under "Root". The feature rules light and clear
// leaves, every ancestor counts the lit leaves below it, and windows attach a badge view to any
// node they show, which shows the current state at once. Nothing is saved: the tree is rebuilt on
// each run. Misuse (unknown nodes, lighting inner nodes) is logged and ignored.
class RedDotMgr : public Platform::ServiceSingleton<RedDotMgr>
{
public:
    // The static nodes. The node names are data: windows and rules address nodes by them.
    static constexpr const char* Root = "Root";
    static constexpr const char* Main = "Main";
    static constexpr const char* Menu = "Menu";
    static constexpr const char* EquipmentEnhance = "EquipmentEnhance";
    static constexpr const char* Leader = "Leader";
    static constexpr const char* LeaderAd = "LeaderAd";
    static constexpr const char* Pet = "Pet";
    static constexpr const char* Stage = "Stage";
    static constexpr const char* Shop = "Shop";
    static constexpr const char* AssignmentDayTab = "AssignmentDayTab";
    static constexpr const char* AssignmentDay = "AssignmentDay";
    static constexpr const char* Turntable = "Turntable";
    static constexpr const char* PictorialBook = "PictorialBook";
    static constexpr const char* PictorialBookGear = "PictorialBookGear";
    static constexpr const char* PictorialBookSkill = "PictorialBookSkill";
    static constexpr const char* PictorialBookPet = "PictorialBookPet";
    static constexpr const char* Mine = "Mine";
    static constexpr const char* ReSearch = "ReSearch";
    static constexpr const char* MineGame = "MineGame";
    static constexpr const char* MineTaskDay = "MineTaskDay";
    static constexpr const char* AssignmentBoom = "AssignmentBoom";
    static constexpr const char* PassCard = "PassCard";
    static constexpr const char* PassCardTabQuest = "PassCardTabQuest";
    static constexpr const char* PassCardTabReward = "PassCardTabReward";
    static constexpr const char* Activity = "Activity";
    static constexpr const char* ActivityOqiGrowUp = "ActivityOqiGrowUp";
    static constexpr const char* ActivityDiary7 = "ActivityDiary7";
    static constexpr const char* ActivityMarket = "ActivityMarket";
    static constexpr const char* ActivityTotalRecharge = "ActivityTotalRecharge";
    static constexpr const char* ActivityTotalRechargeFreeItem = "ActivityTotalRechargeFreeItem";
    static constexpr const char* ActivityMarketOfflineRewards = "ActivityMarketOfflineRewards";
    static constexpr const char* ActivityMarketAbility = "ActivityMarketAbility";
    static constexpr const char* ActivityMarketQuest = "ActivityMarketQuest";
    static constexpr const char* PlayerDeco = "PlayerDeco";
    static constexpr const char* Mail = "Mail";
    static constexpr const char* PlayerHead = "PlayerHead";
    static constexpr const char* PlayerHeadBox = "PlayerHeadBox";
    static constexpr const char* PlayerTitle = "PlayerTitle";
    static constexpr const char* SlimeTabLeader = "SlimeTabLeader";
    static constexpr const char* SlimeTabSkill = "SlimeTabSkill";
    static constexpr const char* SlimeTabRelic = "SlimeTabRelic";
    static constexpr const char* SlimeTabMastery = "SlimeTabMastery";
    static constexpr const char* SlimeTabTrait = "SlimeTabTrait";
    static constexpr const char* LeaderChange = "LeaderChange";
    static constexpr const char* LeaderUpgrade = "LeaderUpgrade";
    static constexpr const char* SlimeWeapon = "SlimeWeapon";
    static constexpr const char* SlimeArmor = "SlimeArmor";
    static constexpr const char* SlimeWeaponEnhance = "SlimeWeaponEnhance";
    static constexpr const char* SlimeArmorEnhance = "SlimeArmorEnhance";
    static constexpr const char* SlimeWeaponMaxEffect = "SlimeWeaponMaxEffect";
    static constexpr const char* SlimeArmorMaxEffect = "SlimeArmorMaxEffect";
    static constexpr const char* SlimeWeaponUnlock = "SlimeWeaponLock";
    static constexpr const char* SlimeArmorUnlock = "SlimeArmorLock";
    static constexpr const char* SlimeSkillUpgradeAll = "SlimeSkillUpgradeAll";
    static constexpr const char* SkillUnlock = "SkillUnlock";
    static constexpr const char* RelicDraw = "RelicDraw";
    static constexpr const char* RelicItem = "RelicItem";
    static constexpr const char* SlimeTabMasteryCommon = "SlimeTabMasteryCommon";
    static constexpr const char* SlimeTabMasteryPromotion = "SlimeTabMasteryPromotion";
    static constexpr const char* StageGem = "StageGem";
    static constexpr const char* StageGold = "StageGold";
    static constexpr const char* StageRelic = "StageRelic";
    static constexpr const char* StageTrait = "StageTrait";
    static constexpr const char* PetUpgradeAll = "PetUpgradeAll";
    static constexpr const char* PetUnlock = "PetUnlock";
    static constexpr const char* ShopDay = "ShopDay";
    static constexpr const char* ShopGetAd = "ShopGetAd";
    static constexpr const char* ChapterGift = "ChapterGift";
    static constexpr const char* SecretShop = "SecretShop";
    static constexpr const char* SecretShopDay = "SecretShopDay";
    static constexpr const char* SecretShopTotal = "SecretShopTotal";
    static constexpr const char* SecretShopCard = "SecretShopCard";
    static constexpr const char* TopRanking = "TopRanking";
    static constexpr const char* TopRankingOnce = "TopRankingOnce";
    static constexpr const char* TopRankingLoop = "TopRankingLoop";

    void OnCreate(const std::any& createParam) override;
    void OnDestroy() override;

    // Adds an edge; skipped with a warning when the node already exists.
    void AddRedDotNode(const std::string& parent, const std::string& target, bool isNeedShowNum = false);
    bool HasRedDotNode(const std::string& target) const;
    void RemoveRedDotNode(const std::string& target, bool isRemoveView);
    // Lights a leaf with a type: false when it already counts that type, or for an inner node.
    bool ShowRedDotNode(const std::string& target, RedDotType type = RedDotType::RedDot);
    // Clears a type of a leaf: false when the node counts none of it, or for an inner node.
    bool HideRedDotNode(const std::string& target, RedDotType type = RedDotType::RedDot);
    bool IsLogicAlreadyShow(const std::string& target, RedDotType type = RedDotType::RedDot) const;
    // Clears every type of a leaf.
    void ResetRedDotNode(const std::string& target);
    // Attaches the badge view of a badge object (made on the object when it has none yet).
    void AddRedDotNodeView(const std::string& target, Platform::GameObject* go);
    // Detaches the node's view, hiding its marks first; the detached view, or null.
    RedDotMonoView* RemoveRedDotView(const std::string& target);

    static std::string GetPropsRedDotName(const Cfg::Global::CfgProps& cfg);
    // The dungeon node of a stage type; none for the main stage and unknown types.
    static std::optional<std::string> GetStageRedDotName(Cfg::StageType type);
    static std::string GetTopRankingTaskPanelRedDotName(int rankType);
    static std::string GetTopRankingTaskRedDotName(int rankType, int score);
    static std::string GetTopRankingRoundTaskRedDotName(int rankType, int round);

    // The node's count of a type (the number of lit leaves of that type below an inner node).
    int GetRedDotCount(const std::string& target, RedDotType type = RedDotType::RedDot) const;

    std::unique_ptr<RedDotComponent> redDotComponent;

private:
    void BuildStaticTree();
};

}  // namespace Ostrand::Game
