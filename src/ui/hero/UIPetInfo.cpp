/*
 * Shows one pet at a time and lets the player act on it. Opening reads the pet row and the
 * read-only flag from the user data; from then on cfg decides what is drawn and which pet the
 * buttons act on. Every redraw runs RefreshInfo and then SwitchButtons, in that order, because the
 * first sets button visibility from the pet's lock and the second takes it away again in read-only
 * mode. Equipping is passed on as an event, while levelling up goes straight to the pet data. An
 * ad unlock comes back through OnAdReward, and the other two unlocks are handed to the shop.
 */
#include "ui/hero/UIPetInfo.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "config/enums/RarityTypeExt.h"
#include "config/global/CfgProps.h"
#include "config/output/CfgAdConfig.h"
#include "config/pet/CfgPet.h"
#include "config/purchase/CfgShopItem.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/LocalDataKeys.h"
#include "core/data/PropsDeltaType.h"
#include "core/events/GrowthEvents.h"
#include "core/events/StatsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reward/RewardList.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/BigIntegerFormatter.h"
#include "core/util/StatsValueFormatter.h"
#include "liveops/FamilyRef.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "progression/DataMgrAd.h"
#include "progression/DataMgrPet.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UICommAdTip.h"
#include "ui/shell/UICommGet.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/ShopItemExt.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::Pet::CfgPet;
using Game::L10nHelper;

namespace
{

constexpr int LevelTextId = 10001;
// Added to the rarity's enum value to give its text id, so a rarity of 3 reads text 90003.
constexpr int RarityTextBase = 90000;
constexpr int OwnedEffectTextId = 420007;
constexpr int EquipTextId = 421001;
constexpr int UnequipTextId = 421003;
constexpr int FrontLockedTextId = 423005;
constexpr int PackageShopPage = 11;

// Callers test the result for null before using it.
Game::DataMgrPet* Pets()
{
    static Game::FamilyRef<Game::DataMgrPet> ref;
    return ref.WithRecord();
}

Game::DataMgrAd* Ads()
{
    static Game::FamilyRef<Game::DataMgrAd> ref;
    return ref.WithRecord();
}

const CfgPet* PetRow(int id)
{
    auto* table = Cfg::Pet::TbPet::Instance();
    return table != nullptr ? table->GetOrDefault(id) : nullptr;
}

// A missing unlock manager counts as locked.
bool Unlocked(const Cfg::LockCfg& lock)
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    return unlocks != nullptr && unlocks->CheckItemIsUnlocked(lock);
}

// Tells whether the pet that has to come first is unlocked. A FrontId of 0 asks for no such pet
// and passes; an id without a pet row counts as closed.
bool FrontOpen(const Cfg::LockCfg& lock)
{
    if (lock.FrontId == 0)
    {
        return true;
    }
    const CfgPet* front = PetRow(lock.FrontId);
    return front != nullptr && Unlocked(front->LockCfg);
}

void SetShown(Component* part, bool shown)
{
    if (part != nullptr)
    {
        part->GetGameObject().SetActive(shown);
    }
}

// The object a tag label sits in: its parent when the layout nests it, else the label itself.
GameObject& TagNode(Text& label, const RectTransform& tags)
{
    // A label placed directly in the tag row has the row itself as parent, and returning that
    // would switch both tags at once. The parent therefore counts only when it is itself a child
    // of the row.
    Transform* parent = label.GetTransform().Parent();
    return parent != nullptr && parent != &tags.GetTransform() && parent->Parent() == &tags.GetTransform()
               ? parent->GetGameObject()
               : label.GetGameObject();
}

// The texture is found by the enum value's name in lower case, so renaming a rarity also changes
// the file that is looked for.
std::string RarityFramePath(Cfg::RarityType rarity)
{
    std::string name = Cfg::EnumToString(rarity);
    // std::tolower takes an int that must fit an unsigned char, hence the parameter type: a
    // negative char would be undefined behaviour.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "Assets/Res/Textures/UI/Common/box_item_" + name + ".png";
}

// Goes from a pet id to its prop row by matching Type and Index, not the row's own Id; the first
// match wins. Rewards are granted by prop id, which is why OnAdReward needs this. Gives null
// without a table or a match.
const Cfg::Global::CfgProps* PetProps(int petId)
{
    auto* table = Cfg::Global::TbProps::Instance();
    if (table == nullptr)
    {
        return nullptr;
    }
    for (const Cfg::Global::CfgProps* row : table->DataList())
    {
        if (row->Type == Cfg::PropsType::Pet && row->Index == petId)
        {
            return row;
        }
    }
    return nullptr;
}

}  // namespace

void UIPetInfo::OnCreate()
{
    Arrange();
    Comps.mBtnSwitchSet->OnClick().AddListener([this] { OnBtnSwitchSetClicked(); });
    Comps.mBtnEnhance->OnClick().AddListener([this] { OnBtnEnhanceClicked(); });
    Comps.mBtnAd->OnClick().AddListener([this] { OnBtnAdClicked(); });
    Comps.mBtnPay->OnClick().AddListener([this] { OnBtnPayClicked(); });
    Comps.mBtnPackage->OnClick().AddListener([this] { OnBtnPackageClicked(); });
    Comps.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
    Comps.mBtnLeft->OnClick().AddListener([this] { Browse(-1); });
    Comps.mBtnRight->OnClick().AddListener([this] { Browse(1); });
}

// A layout built from the holder is flat: the tag labels go into the tag row, the gray covers over
// their buttons (without catching taps), the pop on the panel.
void UIPetInfo::Arrange()
{
    UIPetInfoComps& c = Comps;
    if (!BuiltLayout::IsFlat(*c.mBtnClose, *c.mTransPanel))
    {
        return;
    }
    BuiltLayout::Nest(*c.mTmpTag1, *c.mTransTags, {0, 0}, {0.5f, 1});
    BuiltLayout::Nest(*c.mTmpTag2, *c.mTransTags, {0.5f, 0}, {1, 1});
    c.mL10nSwitchSet->Text = c.mL10nSwitchSet->GetGameObject().GetComponent<Text>();
    TweenAnimation& anim = *c.mDAnimPanel;
    // With From set, To is the starting value: the panel grows from 0.7 to its own scale, and
    // OutBack carries it slightly past the end before it settles. OnBtnCloseClicked plays the same
    // tween backwards.
    anim.AnimationKind = TweenAnimation::Kind::Scale;
    anim.To = {0.7f, 0.7f, 1};
    anim.From = true;
    anim.Duration = 0.25;
    anim.AnimationEase = Ease::OutBack;
}

void UIPetInfo::OnOpen()
{
    // If the pet on show is unlocked while the window is open, its unlock button gives way to the
    // equip and level-up buttons.
    eventGroup.Add<Game::PetUnlocked>(
        [this](Game::PetUnlocked&)
        {
            RefreshInfo();
            SwitchButtons(onlyShow);
        });
    const Platform::UserData& data = UserDatas();
    // Read afresh on each opening, so a pet reached by browsing last time is not kept. A missing
    // entry falls back to null or false.
    cfg = data.Get<const CfgPet*>(0, nullptr);
    onlyShow = data.Get<bool>(1, false);
    if (cfg == nullptr)
    {
        Log::Error("UIPetInfo: opened without a pet row; nothing is shown");
    }
    RefreshInfo();
    SwitchButtons(onlyShow);
    TweenAnimation& anim = *Comps.mDAnimPanel;
    // A tween cut short can leave the panel at another scale, so each opening starts from full
    // size.
    anim.GetTransform().SetLocalScale({1, 1, 1});
    // Drops the listener a previous close left behind; otherwise the end of the opening pop would
    // close the window.
    anim.OnStepComplete().RemoveAllListeners();
    anim.Restart();
}

void UIPetInfo::OnClose()
{
    // The listener captures this window. Removing it here keeps a closed window from redrawing and
    // the next opening from adding a second one.
    eventGroup.RemoveAll();
}

// Redraws from cfg and the pet data, and changes nothing when either is null. Owned and unlocked
// are separate tests: ownership drives the lock image and the cover on the equip button, while the
// lock decides which action buttons are visible.
void UIPetInfo::RefreshInfo()
{
    const Game::DataMgrPet* pets = Pets();
    if (cfg == nullptr || pets == nullptr)
    {
        return;
    }
    UIPetInfoComps& c = Comps;
    const int id = cfg->Id;
    const bool owned = pets->CheckPetIsOwned(id);
    SetShown(c.mImgLock, !owned);
    Game::SpriteLoadHelper::LoadSprite(*c.mImgRarityBg, RarityFramePath(cfg->Rarity), false);
    Game::SpriteLoadHelper::LoadSprite(*c.mImgIcon, cfg->IconPath, false);
    c.mTmpName->SetText(L10nHelper::GetLanguage(cfg->Name));
    const int rarity = static_cast<int>(cfg->Rarity);
    c.mTmpRarityTips->SetText(L10nHelper::GetLanguage(RarityTextBase + rarity));
    // Rarities count from 1 and the colours from 0, so rarity 1 takes entry 0. A value outside the
    // table leaves the colour as it was.
    if (rarity >= 1 && size_t(rarity) <= Game::Constants::RarityColors.size())
    {
        c.mTmpRarityTips->SetColor(Game::Constants::RarityColors[size_t(rarity - 1)]);
    }
    c.mTmpLevel->SetText(Format::Composite("{0}.{1}", L10nHelper::GetLanguage(LevelTextId), pets->GetPetLevel(id)));

    const auto [shards, cost] = pets->GetPetUpgradeInfo(id);
    // No band covers the next level: the pet is at its last level.
    const bool atLast = cost <= 0;
    if (atLast)
    {
        c.mTmpNum->SetText(L10nHelper::GetLanguage(MaxLevelTextId));
        c.mRectUpdBar->SetSizeDelta(updBarSize);
    }
    else
    {
        c.mTmpNum->SetText(Format::Composite("{0}/{1}", shards, cost));
        // The cost is above zero here, so the division holds. With 5 shards of 20 the ratio is
        // 0.25 and a full width of 330 becomes 82.5; 30 of 20 is clamped to a full bar, though the
        // text still reads 30/20.
        const float ratio = std::clamp(static_cast<float>(shards) / static_cast<float>(cost), 0.0f, 1.0f);
        c.mRectUpdBar->SetSizeDelta({ratio * updBarSize.x, updBarSize.y});
    }
    c.mTmpATK->SetText(Game::StatsValueFormatter::Format(Cfg::StatsType::ATK, pets->GetPetStatsValue(id, Cfg::StatsType::ATK)));
    c.mTmpASPD->SetText(
        Game::StatsValueFormatter::Format(Cfg::StatsType::ASPD, pets->GetPetStatsValue(id, Cfg::StatsType::ASPD)));
    c.mTmpEffect->SetText(Format::Composite(L10nHelper::GetLanguage(OwnedEffectTextId),
                                            Game::BigIntegerFormatter::AAFormatPercent(pets->GetPetAtkEnlarge(id)) + "%"));

    const size_t tags = cfg->Tags.size();
    // Both nodes are set every time, because the pet shown before may have had more tags. Tags
    // after the second are not shown.
    TagNode(*c.mTmpTag1, *c.mTransTags).SetActive(tags >= 1);
    TagNode(*c.mTmpTag2, *c.mTransTags).SetActive(tags >= 2);
    if (tags >= 1)
    {
        c.mTmpTag1->SetText(L10nHelper::GetLanguage(static_cast<int>(cfg->Tags[0])));
    }
    if (tags >= 2)
    {
        c.mTmpTag2->SetText(L10nHelper::GetLanguage(static_cast<int>(cfg->Tags[1])));
    }

    SetShown(c.mTransGraySwtichSet, !owned);
    c.mL10nSwitchSet->SetText(pets->CheckPetIsUsing(id) ? UnequipTextId : EquipTextId);
    // Covered at the last level or when shards run short: 19 of 20 is covered, 20 of 20 is not.
    SetShown(c.mTransGrayEnhance, atLast || shards < cost);

    const Cfg::LockCfg& lock = cfg->LockCfg;
    const bool unlocked = Unlocked(lock);
    const bool frontOpen = FrontOpen(lock);
    // At most one of the three unlock buttons shows, since a lock has a single type. Once the lock
    // is open none of them does, and the equip and level-up buttons appear instead.
    SetShown(c.mBtnAd, !unlocked && lock.LockType == Cfg::LockType::Ad);
    SetShown(c.mTransGrayAd, !frontOpen);
    SetShown(c.mBtnPay, !unlocked && lock.LockType == Cfg::LockType::Pay);
    if (lock.LockType == Cfg::LockType::Pay && !lock.LockParams.empty())
    {
        auto* shop = Cfg::Purchase::TbShopItem::Instance();
        const auto* item = shop != nullptr ? shop->GetOrDefault(lock.LockParams[0]) : nullptr;
        if (item != nullptr)
        {
            c.mTmpPayCost->SetText(item->GetSdkPrice());
        }
        else
        {
            Log::Error(Format::Composite("UIPetInfo: pet {0} is bought with shop item {1}, which TbShopItem lacks", id,
                                         lock.LockParams[0]));
        }
    }
    SetShown(c.mTransGrayPay, !frontOpen);
    SetShown(c.mBtnPackage, !unlocked && lock.LockType == Cfg::LockType::Package);
    SetShown(c.mTransGrayPackage, !frontOpen);
    SetShown(c.mBtnSwitchSet, unlocked);
    SetShown(c.mBtnEnhance, unlocked);
}

// Only ever hides the action buttons and never shows them again, so it relies on RefreshInfo
// having just set them. The browse arrows are set both ways here.
void UIPetInfo::SwitchButtons(bool readOnly)
{
    UIPetInfoComps& c = Comps;
    SetShown(c.mBtnLeft, !readOnly);
    SetShown(c.mBtnRight, !readOnly);
    if (readOnly)
    {
        for (Component* button : {static_cast<Component*>(c.mBtnEnhance), static_cast<Component*>(c.mBtnSwitchSet),
                                  static_cast<Component*>(c.mBtnAd), static_cast<Component*>(c.mBtnPay),
                                  static_cast<Component*>(c.mBtnPackage)})
        {
            SetShown(button, false);
        }
    }
}

void UIPetInfo::OnBtnSwitchSetClicked()
{
    const Game::DataMgrPet* pets = Pets();
    if (cfg == nullptr || pets == nullptr || !pets->CheckPetIsOwned(cfg->Id))
    {
        return;
    }
    // Announces the pet and changes nothing itself. The same event serves equipping and
    // unequipping, so the receiver has to tell which is meant.
    Game::UIPetInfoEquipEvent::SendEventMessage(cfg->Id);
    UniWindowHelper::CloseWindow<UIPetInfo>();
}

void UIPetInfo::OnBtnEnhanceClicked()
{
    Game::DataMgrPet* pets = Pets();
    if (cfg == nullptr || pets == nullptr || !pets->CheckPetCanUpgrade(cfg->Id))
    {
        return;
    }
    pets->UpgradePetLevel(cfg->Id, 1);
    // This window does not listen to this event, so it redraws itself below; the new level changes
    // the stats, the shard bar and perhaps the cover.
    Game::PetStatsUpdateEvent::SendEventMessage();
    RefreshInfo();
    SwitchButtons(onlyShow);
}

void UIPetInfo::OnBtnAdClicked()
{
    if (cfg == nullptr)
    {
        return;
    }
    const Cfg::LockCfg& lock = cfg->LockCfg;
    if (!FrontOpen(lock))
    {
        Game::ShowCommonTipsEvent::SendEventMessage(FrontLockedTextId);
        return;
    }
    Game::DataMgrAd* ads = Ads();
    const Cfg::Output::CfgAdConfig* ad = nullptr;
    int dayCnt = 0, totalCnt = 0, nextTime = 0;
    // The first lock parameter is the ad's id. The counts and the time are filled because the call
    // requires them; only the ad row is used here.
    if (lock.LockParams.empty() || ads == nullptr || !ads->GetAd(lock.LockParams[0], ad, dayCnt, totalCnt, nextTime) ||
        ad == nullptr)
    {
        Log::Error(Format::Composite("UIPetInfo: pet {0} names no ad configuration", cfg->Id));
        return;
    }
    const std::string prompt = Format::Composite(L10nHelper::GetLanguage(ad->AdText),
                                                 Cfg::RarityTypeExt::GetLanguage(cfg->Rarity),
                                                 L10nHelper::GetLanguage(cfg->Name));
    // The cast stores the argument as an IAdAction pointer rather than a UIPetInfo one; the reward
    // arrives in OnAdReward.
    UniWindowHelper::OpenWindowAsync<UICommAdTip>({static_cast<IAdAction*>(this), ad, prompt});
}

void UIPetInfo::OnAdReward(Cfg::AdType)
{
    Game::DataMgrAd* ads = Ads();
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    if (cfg == nullptr || ads == nullptr || core == nullptr || cfg->LockCfg.LockParams.empty())
    {
        Log::Error("UIPetInfo: an ad paid out with no pet to unlock");
        return;
    }
    // The view is counted under the same ad id that OnBtnAdClicked looked up.
    ads->AddAdCount(cfg->LockCfg.LockParams[0], false);
    const Cfg::Global::CfgProps* props = PetProps(cfg->Id);
    if (props == nullptr)
    {
        Log::Error(Format::Composite("UIPetInfo: TbProps has no pet prop of pet {0}", cfg->Id));
        return;
    }
    core->HandlePropsDelta(props->Id, BigInteger(1), false, Game::PropsDeltaType::Drop_AdPet);
    UniWindowHelper::OpenWindowAsync<UICommGet>({Game::RewardList{{props, BigInteger(1)}}});
    UniWindowHelper::CloseWindow<UIPetInfo>();
}

void UIPetInfo::OnBtnPayClicked()
{
    if (cfg == nullptr || cfg->LockCfg.LockParams.empty())
    {
        return;
    }
    auto* shop = Cfg::Purchase::TbShopItem::Instance();
    const auto* item = shop != nullptr ? shop->GetOrDefault(cfg->LockCfg.LockParams[0]) : nullptr;
    if (item == nullptr)
    {
        Log::Error(Format::Composite("UIPetInfo: no shop item {0} to buy pet {1}", cfg->LockCfg.LockParams[0], cfg->Id));
        return;
    }
    ShopItemExt::HandlerShopItem(*item);
}

void UIPetInfo::OnBtnPackageClicked()
{
    if (cfg == nullptr)
    {
        return;
    }
    // Copied before the window closes, so the event carries its own lock data and nothing is read
    // from the window afterwards.
    const Cfg::LockCfg lock = cfg->LockCfg;
    UniWindowHelper::CloseWindow<UIPetInfo>();
    Game::OpenMainTabUIEvent::SendEventMessage(0, PackageShopPage, std::any(lock));
}

void UIPetInfo::OnBtnCloseClicked()
{
    TweenAnimation& anim = *Comps.mDAnimPanel;
    anim.GetTransform().SetLocalScale({1, 1, 1});
    // The window closes only when the backward tween completes its step. SetListener is used so
    // that a second tap does not stack another close.
    anim.OnStepComplete().SetListener([] { UniWindowHelper::CloseWindow<UIPetInfo>(); });
    anim.PlayBackwards();
    // Without a tween no step would ever complete, so the window is closed directly.
    if (!anim.GetTween())
    {
        anim.OnStepComplete().RemoveAllListeners();
        UniWindowHelper::CloseWindow<UIPetInfo>();
    }
}

// Steps through the valid pets in table order and wraps at both ends.
void UIPetInfo::Browse(int step)
{
    auto* table = Cfg::Pet::TbPet::Instance();
    if (cfg == nullptr || table == nullptr)
    {
        return;
    }
    std::vector<const CfgPet*> valid;
    for (const CfgPet* row : table->DataList())
    {
        if (row->Valid)
        {
            valid.push_back(row);
        }
    }
    if (valid.empty())
    {
        return;
    }
    auto it = std::find(valid.begin(), valid.end(), cfg);
    const int count = static_cast<int>(valid.size());
    // A shown pet that is not in the valid list counts as position 0, so a step of 1 leads to the
    // second valid pet.
    const int at = it != valid.end() ? static_cast<int>(it - valid.begin()) : 0;
    // The remainder of a negative number is negative in C++, hence the added count: with 5 pets,
    // stepping -1 from 0 gives (-1 + 5) % 5 = 4, the last pet.
    cfg = valid[size_t(((at + step) % count + count) % count)];
    RefreshInfo();
    SwitchButtons(onlyShow);
}

}  // namespace Ostrand::UI
