/*
 * Gives the rest of the game one access point to the badge tree and turns its counters into on/off
 * switches. OnCreate builds the component and the fixed edges; after that, callers can add nodes
 * of their own, often under names built by the helpers at the end. Show and hide requests first
 * read the current count, so a leaf moves between 0 and 1 per type, and the component carries each
 * change to the ancestors and their views. Apart from the name helpers, calls need OnCreate to
 * have run, because they use the component without checking it.
 */
#include "core/reddot/RedDotMgr.h"

#include <array>
#include <utility>

#include "config/global/CfgProps.h"
#include "core/reddot/RedDotMonoView.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

namespace
{

// (parent, node), in the order the tree is built.
constexpr std::array<std::pair<const char*, const char*>, 74> StaticEdges{{
    {RedDotMgr::Root, RedDotMgr::Main},
    {RedDotMgr::Main, RedDotMgr::Menu},
    {RedDotMgr::Main, RedDotMgr::EquipmentEnhance},
    {RedDotMgr::Main, RedDotMgr::Leader},
    {RedDotMgr::Main, RedDotMgr::LeaderAd},
    {RedDotMgr::Main, RedDotMgr::Pet},
    {RedDotMgr::Main, RedDotMgr::Stage},
    {RedDotMgr::Main, RedDotMgr::Shop},
    {RedDotMgr::Main, RedDotMgr::AssignmentDayTab},
    {RedDotMgr::AssignmentDayTab, RedDotMgr::AssignmentDay},
    {RedDotMgr::AssignmentDayTab, RedDotMgr::Turntable},
    {RedDotMgr::AssignmentDayTab, RedDotMgr::PictorialBook},
    {RedDotMgr::PictorialBook, RedDotMgr::PictorialBookGear},
    {RedDotMgr::PictorialBook, RedDotMgr::PictorialBookSkill},
    {RedDotMgr::PictorialBook, RedDotMgr::PictorialBookPet},
    {RedDotMgr::Main, RedDotMgr::Mine},
    {RedDotMgr::Mine, RedDotMgr::ReSearch},
    {RedDotMgr::Mine, RedDotMgr::MineGame},
    {RedDotMgr::MineGame, RedDotMgr::MineTaskDay},
    {RedDotMgr::Main, RedDotMgr::AssignmentBoom},
    {RedDotMgr::Main, RedDotMgr::PassCard},
    {RedDotMgr::PassCard, RedDotMgr::PassCardTabQuest},
    {RedDotMgr::PassCard, RedDotMgr::PassCardTabReward},
    {RedDotMgr::Main, RedDotMgr::Activity},
    {RedDotMgr::Activity, RedDotMgr::ActivityOqiGrowUp},
    {RedDotMgr::Activity, RedDotMgr::ActivityDiary7},
    {RedDotMgr::Activity, RedDotMgr::ActivityMarket},
    {RedDotMgr::Activity, RedDotMgr::ActivityTotalRecharge},
    {RedDotMgr::ActivityTotalRecharge, RedDotMgr::ActivityTotalRechargeFreeItem},
    {RedDotMgr::ActivityMarket, RedDotMgr::ActivityMarketOfflineRewards},
    {RedDotMgr::ActivityMarket, RedDotMgr::ActivityMarketAbility},
    {RedDotMgr::ActivityMarket, RedDotMgr::ActivityMarketQuest},
    {RedDotMgr::Menu, RedDotMgr::PlayerDeco},
    {RedDotMgr::Menu, RedDotMgr::Mail},
    {RedDotMgr::PlayerDeco, RedDotMgr::PlayerHead},
    {RedDotMgr::PlayerDeco, RedDotMgr::PlayerHeadBox},
    {RedDotMgr::PlayerDeco, RedDotMgr::PlayerTitle},
    {RedDotMgr::Leader, RedDotMgr::SlimeTabLeader},
    {RedDotMgr::Leader, RedDotMgr::SlimeTabSkill},
    {RedDotMgr::Leader, RedDotMgr::SlimeTabRelic},
    {RedDotMgr::Leader, RedDotMgr::SlimeTabMastery},
    {RedDotMgr::Leader, RedDotMgr::SlimeTabTrait},
    {RedDotMgr::SlimeTabLeader, RedDotMgr::LeaderChange},
    {RedDotMgr::LeaderChange, RedDotMgr::LeaderUpgrade},
    {RedDotMgr::SlimeTabLeader, RedDotMgr::SlimeWeapon},
    {RedDotMgr::SlimeTabLeader, RedDotMgr::SlimeArmor},
    {RedDotMgr::SlimeWeapon, RedDotMgr::SlimeWeaponEnhance},
    {RedDotMgr::SlimeArmor, RedDotMgr::SlimeArmorEnhance},
    {RedDotMgr::SlimeWeapon, RedDotMgr::SlimeWeaponMaxEffect},
    {RedDotMgr::SlimeArmor, RedDotMgr::SlimeArmorMaxEffect},
    {RedDotMgr::SlimeWeapon, RedDotMgr::SlimeWeaponUnlock},
    {RedDotMgr::SlimeArmor, RedDotMgr::SlimeArmorUnlock},
    {RedDotMgr::SlimeTabSkill, RedDotMgr::SlimeSkillUpgradeAll},
    {RedDotMgr::SlimeTabSkill, RedDotMgr::SkillUnlock},
    {RedDotMgr::SlimeTabRelic, RedDotMgr::RelicDraw},
    {RedDotMgr::SlimeTabRelic, RedDotMgr::RelicItem},
    {RedDotMgr::SlimeTabMastery, RedDotMgr::SlimeTabMasteryCommon},
    {RedDotMgr::SlimeTabMastery, RedDotMgr::SlimeTabMasteryPromotion},
    {RedDotMgr::Stage, RedDotMgr::StageGem},
    {RedDotMgr::Stage, RedDotMgr::StageGold},
    {RedDotMgr::Stage, RedDotMgr::StageRelic},
    {RedDotMgr::Stage, RedDotMgr::StageTrait},
    {RedDotMgr::Pet, RedDotMgr::PetUpgradeAll},
    {RedDotMgr::Pet, RedDotMgr::PetUnlock},
    {RedDotMgr::Shop, RedDotMgr::ShopDay},
    {RedDotMgr::Shop, RedDotMgr::ShopGetAd},
    {RedDotMgr::Main, RedDotMgr::ChapterGift},
    {RedDotMgr::Main, RedDotMgr::SecretShop},
    {RedDotMgr::SecretShop, RedDotMgr::SecretShopDay},
    {RedDotMgr::SecretShop, RedDotMgr::SecretShopTotal},
    {RedDotMgr::SecretShop, RedDotMgr::SecretShopCard},
    {RedDotMgr::Main, RedDotMgr::TopRanking},
    {RedDotMgr::TopRanking, RedDotMgr::TopRankingOnce},
    {RedDotMgr::TopRanking, RedDotMgr::TopRankingLoop},
}};

}  // namespace

// A new component replaces any earlier one, so nodes, counts and attached views all start afresh
// before the fixed edges go in.
void RedDotMgr::OnCreate(const std::any&)
{
    redDotComponent = std::make_unique<RedDotComponent>();
    BuildStaticTree();
}

// The emptied component is kept, so a late query after this finds no nodes and gets 0 or false
// instead of going through a null pointer.
void RedDotMgr::OnDestroy()
{
    if (redDotComponent)
    {
        redDotComponent->Dispose();
    }
}

// The table order sets the order of each parent's children. A node listed twice would keep its
// first parent, since the second edge is skipped with a warning.
void RedDotMgr::BuildStaticTree()
{
    for (const auto& [parent, node] : StaticEdges)
    {
        redDotComponent->AddRedDotNode(parent, node, false);
    }
}

void RedDotMgr::AddRedDotNode(const std::string& parent, const std::string& target, bool isNeedShowNum)
{
    redDotComponent->AddRedDotNode(parent, target, isNeedShowNum);
}

bool RedDotMgr::HasRedDotNode(const std::string& target) const
{
    return redDotComponent->HasRedDotNode(target);
}

void RedDotMgr::RemoveRedDotNode(const std::string& target, bool isRemoveView)
{
    redDotComponent->RemoveRedDotNode(target, isRemoveView);
}

// The check makes repeated calls harmless: a rule may light the same leaf on every update and it
// still counts once. With ShopDay and ShopGetAd both lit, Shop and Main each count 2; hiding
// ShopDay brings them to 1, so their badges stay on.
bool RedDotMgr::ShowRedDotNode(const std::string& target, RedDotType type)
{
    // An inner node with a lit leaf below it also stops here, without a log; an unlit one goes on
    // to the component, which logs the error.
    if (IsLogicAlreadyShow(target, type))
    {
        return false;
    }
    return redDotComponent->AddNodeRedDotNum(target, type, 1);
}

// The check keeps a leaf from going below 0, so clearing one that was never lit, or a name that
// doesn't exist, returns false quietly. A lit inner node passes it and is refused by the component
// instead.
bool RedDotMgr::HideRedDotNode(const std::string& target, RedDotType type)
{
    if (!IsLogicAlreadyShow(target, type))
    {
        return false;
    }
    return redDotComponent->CutNudeRedDotNum(target, type, 1);
}

// For an inner node this is true as soon as one leaf below it is lit with that type.
bool RedDotMgr::IsLogicAlreadyShow(const std::string& target, RedDotType type) const
{
    return redDotComponent->GetCount(target, type) > 0;
}

// Types are counted apart, so each needs its own call; those not lit are skipped. These are the
// four types that RedDotMonoView draws, and a new one would have to be added in both places.
void RedDotMgr::ResetRedDotNode(const std::string& target)
{
    HideRedDotNode(target, RedDotType::RedDot);
    HideRedDotNode(target, RedDotType::Ad);
    HideRedDotNode(target, RedDotType::Pay);
    HideRedDotNode(target, RedDotType::Package);
}

void RedDotMgr::AddRedDotNodeView(const std::string& target, Platform::GameObject* go)
{
    if (go == nullptr)
    {
        Platform::Log::Error("redDot view of " + target + " has no badge object");
        return;
    }
    // The component is fetched or made before the node name is checked, so an unknown node still
    // leaves a view on the object, though not an attached one. Attaching redraws the view at once,
    // so no separate refresh is needed.
    redDotComponent->AddRedDotView(target, &go->GetOrAddComponent<RedDotMonoView>());
}

RedDotMonoView* RedDotMgr::RemoveRedDotView(const std::string& target)
{
    return redDotComponent->RemoveRedDotView(target);
}

// The type in front keeps props with equal ids but different types on separate nodes. Only the
// name is built here; the node itself has to be added with AddRedDotNode.
std::string RedDotMgr::GetPropsRedDotName(const Cfg::Global::CfgProps& cfg)
{
    return Cfg::EnumToString(cfg.Type) + "_" + std::to_string(cfg.Id);
}

// The Coin stage maps to the node called StageGold, so the enum name can't be used as the node
// name.
std::optional<std::string> RedDotMgr::GetStageRedDotName(Cfg::StageType type)
{
    switch (type)
    {
        case Cfg::StageType::Gem:
            return StageGem;
        case Cfg::StageType::Coin:
            return StageGold;
        case Cfg::StageType::Relic:
            return StageRelic;
        case Cfg::StageType::Trait:
            return StageTrait;
        default:
            return std::nullopt;
    }
}

// Also serves as the prefix of the task and round names below, so a change here renames those
// nodes too.
std::string RedDotMgr::GetTopRankingTaskPanelRedDotName(int rankType)
{
    return "TopRankingTask_" + std::to_string(rankType);
}

// Rank type 2 and score 500 give "TopRankingTask_2_Task_500".
std::string RedDotMgr::GetTopRankingTaskRedDotName(int rankType, int score)
{
    return GetTopRankingTaskPanelRedDotName(rankType) + "_Task_" + std::to_string(score);
}

// The word in the middle keeps rounds apart from scores: for rank type 2, round 3 gives
// "TopRankingTask_2_Round_3", while score 3 gives "TopRankingTask_2_Task_3".
std::string RedDotMgr::GetTopRankingRoundTaskRedDotName(int rankType, int round)
{
    return GetTopRankingTaskPanelRedDotName(rankType) + "_Round_" + std::to_string(round);
}

// An unlit node and an unknown one both give 0; HasRedDotNode tells them apart, except for Root,
// which it reports as absent.
int RedDotMgr::GetRedDotCount(const std::string& target, RedDotType type) const
{
    return redDotComponent->GetCount(target, type);
}

}  // namespace Ostrand::Game
