/*
 * Fills the three kinds of market cell from design rows and the player's market record, then wires
 * their buttons. Each Init reads the state through Market() and Owned(), writes texts, colours and
 * badges from it, and replaces the button listeners last. A press goes to the market data manager;
 * for quests and shop offers the listener then sends a FloatItemEvent that starts at the cell's
 * icon. The look, and the flags a quest listener captures, are those of the moment of the fill, so
 * a change of state needs another Init.
 */
#include "ui/market/MarketCells.h"

#include <algorithm>

#include "config/enums/MarketAbility.h"
#include "config/enums/MarketQuest.h"
#include "config/enums/PropsType.h"
#include "config/global/CfgProps.h"
#include "config/market/CfgMarketAbility.h"
#include "config/market/CfgMarketQuest.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/data/DataMgrFeatures.h"
#include "core/events/PropsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reddot/RedDotType.h"
#include "core/util/BigIntegerFormatter.h"
#include "core/util/TimeHelper.h"
#include "liveops/FamilyRef.h"
#include "minigames/DataMgrGameMarket.h"
#include "platform/Format.h"
#include "platform/ICamera.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "ui/market/UIGameMarketMain.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using Platform::BigInteger;
using Platform::Color;

namespace
{

// A yellow given as fractions of 255: 235 / 255 = 0.92156863 and 4 / 255 = 0.015686275.
constexpr Color CompletedTitle{1.0f, 0.92156863f, 0.015686275f};

Game::DataMgrGameMarket* Market()
{
    // Built on the first call and shared by later ones. The result can be null, so callers test it
    // before use.
    static Game::FamilyRef<Game::DataMgrGameMarket> ref;
    return ref.WithRecord();
}

// Gives zero while the manager or its account data is missing, so a price above zero then shows
// red instead of the call touching null data.
BigInteger Owned(Cfg::PropsType type)
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr && core->Data() != nullptr ? core->GetPropsNum(type, 0) : BigInteger(0);
}

Color CostColor(bool enough) { return enough ? Color::White() : Color{1, 0, 0}; }

void Show(Platform::RectTransform* node, bool shown)
{
    if (node != nullptr)
    {
        node->GetGameObject().SetActive(shown);
    }
}

void Show(Platform::Component* part, bool shown)
{
    if (part != nullptr)
    {
        part->GetGameObject().SetActive(shown);
    }
}

void Badge(Game::RedPointComps& badge, bool lit)
{
    // A cell whose badge was not bound is skipped here, so callers need no test of their own.
    if (badge.mGameObject == nullptr)
    {
        return;
    }
    if (lit)
    {
        badge.Show(Game::RedDotType::RedDot, false);
    }
    else
    {
        badge.Hide();
    }
}

// A missing part gives the screen origin, so an image flight still has a start point.
Platform::Vector2 ScreenOf(const Platform::Component* part)
{
    return part != nullptr ? Platform::WorldToScreenPoint(Platform::Camera::Main(), part->GetTransform().Position())
                           : Platform::Vector2{0, 0};
}

// Rounds up by adding by - 1 before the integer division: 95 by 30 is 124 / 30 = 4, while 90 by 30
// is 119 / 30 = 3. It needs an amount of zero or more and a positive divisor, which is why callers
// clamp negative amounts first.
int CeilDiv(std::int64_t amount, std::int64_t by) { return static_cast<int>((amount + by - 1) / by); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Abilities.

void MarketAbilityComps::Init(const Cfg::Market::CfgMarketAbility& cfg)
{
    if (mImgIcon != nullptr)
    {
        Game::SpriteLoadHelper::LoadSprite(*mImgIcon, cfg.Icon, false);
    }
    mTmpName->SetText(Game::L10nHelper::GetLanguage(cfg.Name));
    mTmpDesc->SetText(GetDesc(cfg));
    mTmpCost->SetText(Game::BigIntegerFormatter::AAFormat(cfg.Cost));
    const bool affordable = Owned(Cfg::PropsType::MarketCoin) >= cfg.Cost;
    mTmpCost->SetColor(CostColor(affordable));
    // One flag drives the price colour, the gray cover and the badge, so the three cannot
    // disagree. It affects the look only; a press is passed on whatever its value.
    Show(mTransUpgradeGray, !affordable);
    Badge(mRedPointCompsItemRedPoint, affordable);
    // The listener outlives this holder, which the list builds on the stack for each fill, so it
    // captures the table row's address and not this.
    const Cfg::Market::CfgMarketAbility* row = &cfg;
    mBtnUpgrade->OnClick().RemoveAllListeners();
    mBtnUpgrade->OnClick().AddListener(
        [row]
        {
            if (Game::DataMgrGameMarket* market = Market())
            {
                market->UpgradeMarketAbility(*row);
            }
        });
}

// For PriceRatio the parameter is divided by 100 and gets a percent sign before it goes into the
// description: a Param of 1500 becomes "15%", which replaces {0}. Other types return the text
// unformatted.
std::string MarketAbilityComps::GetDesc(const Cfg::Market::CfgMarketAbility& cfg)
{
    const std::string desc = Game::L10nHelper::GetLanguage(cfg.Desc);
    if (cfg.Type == Cfg::MarketAbility::PriceRatio)
    {
        return Platform::Format::Composite(desc, {Platform::Format::Composite("{0}%", {cfg.Param / 100})});
    }
    return desc;
}

// ---------------------------------------------------------------------------------------------
// Quests.

void MarketQuestComps::Init(const Cfg::Market::CfgMarketQuest& cfg)
{
    Game::DataMgrGameMarket* market = Market();
    // A FrontId of 0 means no quest comes before this one. Otherwise the earlier quest must have
    // had its rewards claimed; completing it is not enough.
    const bool unlocked = cfg.FrontId == 0 || (market != nullptr && market->HasGotMarketQuestRewards(cfg.FrontId));
    const auto [current, target] = market != nullptr ? market->GetMarketQuestProgress(cfg) : std::pair<int, int>{0, 0};
    if (target <= 0)
    {
        // A target of nothing is reached at once; the bar shows full instead of dividing by zero.
        Platform::Log::Warning(Platform::Format::Composite("MarketQuestComps: quest {0} has the target {1}; shown complete",
                                                           {cfg.Id, target}));
    }
    // Compared without a special case for a target of zero or less, which any current value of
    // zero or more reaches.
    const bool completed = current >= target;
    const bool got = market != nullptr && market->HasGotMarketQuestRewards(cfg.Id);

    Show(mTransRecBg, got || !unlocked);
    mTmpflag->SetText(completed ? "!" : "?");
    mTmptitle->SetText(GetDesc(cfg, current, target));
    mTmptitle->SetColor(completed ? CompletedTitle : Color::White());
    Show(mImglight, unlocked && completed && !got);
    mTmpcount->SetText(cfg.Rewards.Num.ToString());
    Show(mTmpreceiveTxt, unlocked);
    Show(mTransreceiveLock, !unlocked);
    Show(mTransbtnReceiveGray, !unlocked || !completed || got);
    Badge(mRedPointCompsRedPoint, unlocked && completed && !got);
    // The cast to float comes before the division, as whole numbers would give 0 until the quest
    // is complete. Progress of 3 of 4 gives 0.75 and a bar of 0.75 * 404 = 303; 7 of 5 is held at
    // 1, so the bar never outgrows its frame.
    const float ratio = target > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(target), 0.0f, 1.0f)
                                   : 1.0f;
    if (mRectbar1 != nullptr)
    {
        mRectbar1->SetSizeWithCurrentAnchors(0, ratio * BarWidth);
    }
    Show(mRectbarUpgradle, completed);
    Show(mTransMask, got);
    Show(mTransMaskComplete, got);

    const Cfg::Market::CfgMarketQuest* row = &cfg;
    // Like the row, the icon is captured by its own pointer, because the holder with these fields
    // may be gone when the button is pressed.
    Platform::Image* icon = mImgicon;
    mBtnreceive->OnClick().RemoveAllListeners();
    mBtnreceive->OnClick().AddListener(
        [row, icon, unlocked, completed, got]
        {
            // A locked quest answers with a tip, while one that is claimed or incomplete ignores
            // the press silently.
            if (!unlocked)
            {
                Game::ShowCommonTipsEvent::SendEventMessage(LockedTipTextId);
                return;
            }
            Game::DataMgrGameMarket* data = Market();
            if (got || !completed || data == nullptr)
            {
                return;
            }
            const BigInteger num = row->Rewards.Num;
            const Cfg::Global::CfgProps* props = Cfg::Global::TbProps::Instance()->GetOrDefault(row->Rewards.DropsId);
            // The claim comes before the test of props, so a reward without a TbProps row is still
            // claimed and only the image flight is left out.
            data->GetMarketQuestRewards(*row);
            if (props == nullptr)
            {
                Platform::Log::Warning(Platform::Format::Composite("MarketQuestComps: quest {0} pays prop {1} that TbProps lacks",
                                                                   {row->Id, row->Rewards.DropsId}));
                return;
            }
            // A number too large for 64 bits counts as 450, which makes 450 / 30 = 15 images.
            // Otherwise one image stands for up to 30 units: 95 gives 4, and zero or less still
            // gives 1. The event carries the full number beside the image count.
            const std::int64_t amount = num.TryToInt64().value_or(30LL * 15);
            Game::FloatItemEvent::SendEventMessage(props->Type, props->Index, ScreenOf(icon),
                                                   std::max(1, CeilDiv(std::max<std::int64_t>(amount, 0), 30)), num,
                                                   true);
        });
}

// The description's placeholders are filled by position: {0} is the progress and {1} the target. A
// type not listed here returns its text as it is, placeholders included.
std::string MarketQuestComps::GetDesc(const Cfg::Market::CfgMarketQuest& cfg, int current, int target)
{
    const std::string desc = Game::L10nHelper::GetLanguage(cfg.Desc);
    switch (cfg.Type)
    {
        case Cfg::MarketQuest::WorkbenchLevel:
        case Cfg::MarketQuest::WorkerNumOwned:
        case Cfg::MarketQuest::ItemsSaleNum:
            return Platform::Format::Composite(desc, {current, target});
        case Cfg::MarketQuest::AbilityCompleted:
        {
            // For this type TargetValue is the id of an ability row, whose name fills {2}; an
            // unknown id leaves that place empty.
            const Cfg::Market::CfgMarketAbility* ability =
                Cfg::Market::TbMarketAbility::Instance()->GetOrDefault(cfg.TargetValue);
            return Platform::Format::Composite(
                desc, {current, target, ability != nullptr ? Game::L10nHelper::GetLanguage(ability->Name) : std::string()});
        }
        default:
            return desc;
    }
}

// ---------------------------------------------------------------------------------------------
// Shop offers.

bool MarketProductComps::Init(int offerIndex, const Offer& offer)
{
    index = offerIndex;
    const auto& [propsId, amount, price, bought] = offer;
    // Looked up before any widget is touched, so an offer that fails leaves the cell's old content
    // in place and the caller has to hide it.
    const Cfg::Global::CfgProps* props = Cfg::Global::TbProps::Instance()->GetOrDefault(propsId);
    if (props == nullptr)
    {
        Platform::Log::Warning(Platform::Format::Composite("MarketProductComps: offer {0} sells prop {1} that TbProps lacks; hidden",
                                                           {offerIndex, propsId}));
        return false;
    }
    Game::SpriteLoadHelper::LoadRarityR10Bg(*mImgRarityBg, props->Rarity);
    Game::SpriteLoadHelper::LoadSprite(*mImgIcon, props->Icon, false);
    // The amount of an IdleGold offer is a number of hours, so it is shown with the hour unit
    // instead of an "x".
    if (props->Type == Cfg::PropsType::IdleGold)
    {
        mTmpNum->SetText(Platform::Format::Composite("{0}{1}", {amount, Game::TimeHelper::GetLanguageHours()}));
    }
    else
    {
        mTmpNum->SetText(Platform::Format::Composite("x{0}", {amount}));
    }
    mTmpPrice->SetText(std::to_string(price));
    mTmpPrice->SetColor(CostColor(Owned(Cfg::PropsType::MarketPoint) >= BigInteger(price)));
    // Stays -1 for types without a flag image, which matches no position and so hides them all.
    // The numbers must follow the order of mImgFlagList.
    int flag = -1;
    switch (props->Type)
    {
        case Cfg::PropsType::Weapon: flag = 0; break;
        case Cfg::PropsType::Armor: flag = 1; break;
        case Cfg::PropsType::Pet: flag = 2; break;
        case Cfg::PropsType::Skill: flag = 3; break;
        default: break;
    }
    for (int i = 0; i < static_cast<int>(mImgFlagList.size()); ++i)
    {
        Show(mImgFlagList[static_cast<std::size_t>(i)], i == flag);
    }
    SwitchSoldOut(bought);

    const int at = offerIndex;
    // Copied out because offer may be a temporary of the caller that is gone by the time of a
    // press; capturing the binding would leave a dangling reference.
    const int count = amount;
    Platform::Image* icon = mImgIcon;
    mBtnPrice->OnClick().RemoveAllListeners();
    mBtnPrice->OnClick().AddListener(
        [props, at, count, icon]
        {
            Game::DataMgrGameMarket* market = Market();
            // A refused purchase ends here, so images fly only for goods that were bought.
            if (market == nullptr || !market->BuyMarketShopItem(at))
            {
                return;
            }
            const Platform::Vector2 from = ScreenOf(icon);
            if (props->Type == Cfg::PropsType::IdleGold)
            {
                Game::DataMgrCore* core = Game::DataMgrCore::Instance();
                const BigInteger perMinute = core != nullptr ? core->Features().GetOfflineMinuteCoin() : BigInteger(0);
                // Hours become coins through the offline rate: 2 hours at 500 a minute is 2 * 60 *
                // 500 = 60000. The product is made in BigInteger because the rate can be larger
                // than an int holds.
                Game::FloatItemEvent::SendEventMessage(Cfg::PropsType::Gold, 0, from, IdleGoldImages,
                                                       BigInteger(count) * BigInteger(60) * perMinute, true);
                return;
            }
            // One image stands for up to three units, with a ceiling: 10 units give 4 images, and
            // 100 would give 34 but are cut to 15.
            Game::FloatItemEvent::SendEventMessage(props->Type, props->Index, from,
                                                   std::min(CeilDiv(std::max(count, 0), 3), MaxImages),
                                                   BigInteger(count), true);
        });
    mBtnRarityBg->OnClick().RemoveAllListeners();
    mBtnRarityBg->OnClick().AddListener([props, icon] { UIGameMarketMain::OpenProductInfo(*props, icon); });
    return true;
}

// Kept apart from Init so that a purchase can dim the cell without filling it again; passing false
// restores it.
void MarketProductComps::SwitchSoldOut(bool bought)
{
    if (mGroupRarityBg != nullptr)
    {
        mGroupRarityBg->SetAlpha(bought ? 0.5f : 1.0f);
    }
    Show(mTransBought, bought);
}

}  // namespace Ostrand::UI
