/*
 * Runs the summon result window: it draws items by weighted rarity, grants them, reveals them cell
 * by cell, and lets the player draw again or loop for gems. Opening the window or paying at a
 * button starts ShowReward, which has GenReward make the whole draw and then animates it. Items
 * are granted before the first cell moves, so stopping the animation takes none away. isComplete
 * blocks the draw and close buttons during a reveal, and isLoop keeps the auto draw going. Draws
 * share their buffers and cells, so an old routine is stopped before a new one starts.
 */
#include "ui/shop/UIShopGet.h"

#include <algorithm>

#include "config/EnumTraits.h"
#include "config/battle/CfgSkill.h"
#include "config/gear/CfgArmor.h"
#include "config/gear/CfgWeapon.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "config/output/CfgShopSummon.h"
#include "config/pet/CfgPet.h"
#include "core/data/DataMgrCore.h"
#include "core/events/ShopEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reward/WeightedDraw.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "liveops/FamilyRef.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "progression/DataMgrEquip.h"
#include "progression/DataMgrPet.h"
#include "progression/DataMgrSkill.h"
#include "sdk/SdkEventHelp.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/UIShop.h"

namespace Ostrand::UI
{

using namespace Platform;
using BuiltLayout::Nest;
using Cfg::PropsType;
using Cfg::RarityType;

namespace
{

// The text has a placeholder that Format::Composite fills with the number of draws.
// UIShop::CountTextId holds the same id.
constexpr int CountTextId = 512001;

// Per machine (0 skills, 1 pets, 2 gear); each numbering is a table of its own.
constexpr const char* AgainNames[] = {"Skill", "Pet", "Gear"};
// An auto draw is reported under these names and a single press under AgainNames, so the two stay
// apart in the statistics. Both arrays are indexed with type, which OnOpen keeps within 0 to 2.
constexpr const char* AutoNames[] = {"ShopSkill", "ShopPet", "ShopEquip"};

void Show(Component* part, bool shown)
{
    if (part != nullptr)
    {
        part->GetGameObject().SetActive(shown);
    }
}
// Reads the object's own switch, the one Show sets. A null part counts as hidden.
bool Shown(const Component* part) { return part != nullptr && part->GetGameObject().ActiveSelf(); }

// Null while the table has no instance, so callers test it before reading a price.
const Cfg::Global::CfgCommon* Common()
{
    auto* table = Cfg::Global::TbCommon::Instance();
    return table != nullptr ? &table->Data() : nullptr;
}
// Returned by value, and a default value when the configuration is absent. Callers can therefore
// keep a price across a suspension, as ShowReward does with the large one.
Cfg::ConsumeValue SmallSummon()
{
    const auto* common = Common();
    return common != nullptr ? common->ShopGetGemBtn1 : Cfg::ConsumeValue{};
}
Cfg::ConsumeValue LargeSummon()
{
    const auto* common = Common();
    return common != nullptr ? common->ShopGetGemBtn2 : Cfg::ConsumeValue{};
}

// The refs are function statics: made at the first call and reused afterwards. Without a record
// the exp reads as 0, so the draw uses the level that belongs to no exp. The default branch is
// machine 2, the gear.
int ShopExp(int machine)
{
    static Game::FamilyRef<Game::DataMgrSkill> skills;
    static Game::FamilyRef<Game::DataMgrPet> pets;
    static Game::FamilyRef<Game::DataMgrEquip> equips;
    switch (machine)
    {
    case 0:
        return skills.WithRecord() ? skills.WithRecord()->GetShopSkillExp() : 0;
    case 1:
        return pets.WithRecord() ? pets.WithRecord()->GetShopPetExp() : 0;
    default:
        return equips.WithRecord() ? equips.WithRecord()->GetEquipShopExp() : 0;
    }
}

// Does nothing when the machine's record is absent. num is the number of items drawn, not the
// number asked for: if 35 were asked and 33 found, 33 is added.
void AddShopExp(int machine, int num)
{
    static Game::FamilyRef<Game::DataMgrSkill> skills;
    static Game::FamilyRef<Game::DataMgrPet> pets;
    static Game::FamilyRef<Game::DataMgrEquip> equips;
    switch (machine)
    {
    case 0:
        if (auto* family = skills.WithRecord())
            family->AddShopSkillExp(num);
        break;
    case 1:
        if (auto* family = pets.WithRecord())
            family->AddShopPetExp(num);
        break;
    default:
        if (auto* family = equips.WithRecord())
            family->AddEquipShopExp(num);
        break;
    }
}

void SendSound(Cfg::SoundType sound)
{
    Game::SounndPlayEvent::SendEventMessage(sound, 256, false, std::function<void(bool)>{});
}

void TrackSummon(int count, const char* name, int receiveType)
{
    if (Game::SdkEventHelp* events = Game::SdkEventHelp::Instance())
    {
        events->ShopSummon(count, name, receiveType);
    }
}

// Adds one item to the candidate list if its row exists, is marked valid and is unlocked. Table is
// the item kind's own table, and index is the key in it, not the id of the props row.
template <class Table, class List>
void Collect(PropsType kind, int index, List& into, const Game::SystemUnLockMgr* unlocks)
{
    auto* table = Table::Instance();
    if (table == nullptr)
    {
        return;
    }
    const auto* row = table->GetOrDefault(index);
    if (row == nullptr || !row->Valid)
    {
        return;
    }
    // With an unlock manager its verdict counts. Without one, only rows that carry no lock at all
    // pass, so a locked item cannot be drawn just because the manager is absent.
    if (unlocks != nullptr ? !unlocks->CheckItemIsUnlocked(row->LockCfg) : row->LockCfg.LockType != Cfg::LockType::None)
    {
        return;
    }
    // The icon path is kept as a pointer into the config row, not copied, so a candidate must not
    // outlive the loaded table.
    into.push_back({row->Id, kind, row->Rarity, &row->IconPath});
}

}  // namespace

// Returns a position in weights, not a rarity. A negative result means nothing could be picked,
// and GenReward counts that as a used try.
int UIShopGet::RandomByWeight(const std::vector<Cfg::SummonPossibility>& weights)
{
    return Game::WeightedDraw::Pick(weights, [](const Cfg::SummonPossibility& s) { return s.Possibility; });
}

// Arrange has to run first: it completes the parts of each cell, which Reset then works on.
void UIShopGet::OnCreate()
{
    Arrange();
    UIShopGetComps& c = Comps;
    // The two draw buttons are cleared first so that this window's handler is their one listener;
    // a handler left in place would run on the same press.
    c.mItemShopGreenBtnGet11.mGameObject->OnClick().RemoveAllListeners();
    c.mItemShopGreenBtnGet11.mGameObject->OnClick().AddListener([this] { OnBtnGet11Clicked(); });
    c.mItemShopGreenBtnGet35.mGameObject->OnClick().RemoveAllListeners();
    c.mItemShopGreenBtnGet35.mGameObject->OnClick().AddListener([this] { OnBtnGet35Clicked(); });
    c.mBtnGet35Auto->OnClick().AddListener([this] { OnBtnGet35AutoClicked(); });
    c.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
    c.mBtnStop->OnClick().AddListener([this] { OnBtnStopClicked(); });
    c.mOBtnConfirmTips->OnClick().AddListener([this] { OnOBtnConfirmTipsClicked(); });
    c.mBtnConfirmTipsConfirm->OnClick().AddListener([this] { OnBtnConfirmTipsConfirmClicked(); });
    c.mBtnConfirmTipsClose->OnClick().AddListener([this] { OnBtnConfirmTipsCloseClicked(); });
    c.mTmpBtnGetAuto35Num->SetText(
        Format::Composite(Game::L10nHelper::GetLanguage(CountTextId), LargeSummon().Count));
    // The buffers are members and are reused by each draw. Reserved once, they take up to
    // MaxResults items without allocating again.
    drawn.reserve(MaxResults);
    grants.reserve(MaxResults);
    _oldPropIdList.reserve(64);
    for (PropShopGetComps& cell : c.mPropShopGetCompsItemList)
    {
        PropShopGetCompsExt::Reset(cell);
    }
    Show(c.mTransAutoBtn, false);
    Show(c.mTransConfirmTips, false);
}

// A layout built from the holder lays every control out flat; give it the window's tree, so that
// hiding a bar hides its buttons and the tip covers what is under it. A layout file brings its own.
void UIShopGet::Arrange()
{
    UIShopGetComps& c = Comps;
    // The cells get their parts before the flat test below, so a layout that brings its own tree
    // gets them too.
    for (PropShopGetComps& cell : c.mPropShopGetCompsItemList)
    {
        PropShopGetCompsExt::EnsureParts(cell);
    }
    // The close button stands for the whole layout: if it is not lying flat, the tree is taken as
    // it is and nothing is moved.
    if (!BuiltLayout::IsFlat(*c.mBtnClose, *c.mTransPanel))
    {
        return;
    }
    Nest(*c.mTranspiaodai, *c.mTransPanel, {0.1f, 0.86f}, {0.9f, 0.94f});
    Nest(*c.mTmpGemNum, *c.mTransPanel, {0.05f, 0.95f}, {0.3f, 0.99f});
    Nest(*c.mImgTicketImage, *c.mTransPanel, {0.35f, 0.95f}, {0.4f, 0.99f});
    Nest(*c.mTmpTicketNum, *c.mTransPanel, {0.4f, 0.95f}, {0.6f, 0.99f});
    Nest(*c.mBtnClose, *c.mTransPanel, {0.85f, 0.95f}, {0.98f, 0.99f});
    Nest(*c.mSRectScroll, *c.mTransPanel, {0.05f, 0.2f}, {0.95f, 0.85f});
    BuiltLayout::Stretch(*c.mGGroupItems, *c.mSRectScroll);
    constexpr int columns = 5;
    // An integer division, so MaxResults has to be a multiple of columns. With 37 there would be 7
    // rows, and cell 35 would get y = 1 - 8/7, below the scroll area.
    constexpr int rows = MaxResults / columns;
    for (int i = 0; i < static_cast<int>(c.mPropShopGetCompsItemList.size()); ++i)
    {
        // Cells fill from the top left, while anchors count from the bottom. Cell 7 is in column 2
        // of row 1: x = 0.4 and y = 1 - 2/rows, and with the 0.01 margin it spans 0.41 to 0.59
        // across.
        const float x = float(i % columns) / columns;
        const float y = 1 - float(i / columns + 1) / rows;
        PropShopGetComps& cell = c.mPropShopGetCompsItemList[size_t(i)];
        Nest(*cell.mTransRNode, *c.mGGroupItems, {x + 0.01f, y + 0.01f},
             {x + 1.0f / columns - 0.01f, y + 1.0f / rows - 0.01f});
    }
    Nest(*c.mTransBtns, *c.mTransPanel, {0.02f, 0.03f}, {0.98f, 0.17f});
    Nest(*c.mItemShopGreenBtnGet11.mGameObject, *c.mTransBtns, {0, 0}, {0.32f, 1});
    Nest(*c.mItemShopGreenBtnGet35.mGameObject, *c.mTransBtns, {0.34f, 0}, {0.66f, 1});
    Nest(*c.mBtnGet35Auto, *c.mTransBtns, {0.68f, 0}, {1, 1});
    Nest(*c.mTmpBtnGetAuto35Num, *c.mBtnGet35Auto, {0, 0}, {1, 0.4f});
    // The caption covers the lower part of the auto button. As a raycast target it would catch
    // presses meant for the button.
    c.mTmpBtnGetAuto35Num->SetRaycastTarget(false);
    // The same rectangle as mTransBtns: the stop bar takes the place of the draw buttons, and the
    // code shows one of the two at a time.
    Nest(*c.mTransAutoBtn, *c.mTransPanel, {0.02f, 0.03f}, {0.98f, 0.17f});
    Nest(*c.mBtnStop, *c.mTransAutoBtn, {0.3f, 0}, {0.7f, 1});
    BuiltLayout::Stretch(*c.mTransConfirmTips, *c.mTransPanel);
    BuiltLayout::Stretch(*c.mOBtnConfirmTips, *c.mTransConfirmTips);
    Nest(*c.mBtnConfirmTipsConfirm, *c.mTransConfirmTips, {0.2f, 0.4f}, {0.45f, 0.5f});
    Nest(*c.mBtnConfirmTipsClose, *c.mTransConfirmTips, {0.55f, 0.4f}, {0.8f, 0.5f});
    c.mTmpGemNum->SetRaycastTarget(false);
    c.mTmpTicketNum->SetRaycastTarget(false);
}

// Reads [machine, count] from the user data and starts the first draw. Nothing is charged here;
// payment belongs to the buttons and the auto draw.
void UIShopGet::OnOpen()
{
    // A routine left over from an earlier opening would go on writing into the same cells, so it
    // ends before the state is set anew.
    StopShowReward();
    const Platform::UserData& data = UserDatas();
    type = std::clamp(data.Get<int>(0, 0), 0, 2);
    if (type != data.Get<int>(0, 0))
    {
        Log::Error(Format::Composite("UIShopGet: no machine {0}, the skill machine draws", data.Get<int>(0, 0)));
    }
    // An absent or negative count becomes 0: the sequence still plays, but nothing is drawn.
    cnt = std::max(0, data.Get<int>(1, 0));
    isComplete = false;
    isLoop = false;
    ++opens;
    Show(Comps.mTransAutoBtn, false);
    HideTip();
    StartShowReward();
}

void UIShopGet::OnClose()
{
    // Closing ends the auto draw: no cycle may spend gems while no window shows it.
    isLoop = false;
    Show(Comps.mTransAutoBtn, false);
    for (PropShopGetComps& cell : Comps.mPropShopGetCompsItemList)
    {
        // Clears the old items, so the next opening does not begin with the previous draw on
        // screen.
        PropShopGetCompsExt::Reset(cell);
    }
    Show(Comps.mTranspiaodai, false);
    Game::UIShopGetCloseEvent::SendEventMessage(type);
    HideTip();
}

void UIShopGet::OnDestroy() { StopShowReward(); }

// Starting the routine is what makes the draw: GenReward runs inside it. The handle is kept so
// that the next draw or OnDestroy can stop it.
void UIShopGet::StartShowReward()
{
    if (Engine* engine = Engine::Current())
    {
        showRoutine = engine->Routines().Start(ShowReward());
    }
}

// The handle is cleared after the stop, so a second call, or a call with nothing running, does
// nothing.
void UIShopGet::StopShowReward()
{
    if (showRoutine.IsValid())
    {
        if (Engine* engine = Engine::Current())
        {
            engine->Routines().Stop(showRoutine);
        }
        showRoutine = {};
    }
}

// Clears the stage for a new draw. The button bar is hidden here, and ShowReward brings it back
// once the results exist, unless the auto draw is on.
void UIShopGet::ResetItems()
{
    RefBtnGetStatue();
    for (PropShopGetComps& cell : Comps.mPropShopGetCompsItemList)
    {
        PropShopGetCompsExt::Reset(cell);
    }
    Show(Comps.mTransBtns, false);
}

// Reads both prices and the gem count again. It has to follow anything that changes what the
// player holds, or the buttons keep showing the old plan.
void UIShopGet::RefBtnGetStatue()
{
    Comps.mItemShopGreenBtnGet11.PlanB(type, SmallSummon());
    Comps.mItemShopGreenBtnGet35.PlanB(type, LargeSummon());
    const Game::DataMgrCore* data = Game::DataMgrCore::Instance();
    Comps.mTmpGemNum->SetText(Format::Composite("{0}", data != nullptr ? data->UIGemNum : BigInteger()));
}

void UIShopGet::ShowTip() { Show(Comps.mTransConfirmTips, true); }
void UIShopGet::HideTip() { Show(Comps.mTransConfirmTips, false); }

// One pass of the loop is one draw: reset, draw and grant, reveal, wait. A single draw leaves
// after the first pass; the auto draw pays for another and repeats until it is stopped or the gems
// run out.
Routine UIShopGet::ShowReward()
{
    while (true)
    {
        UIShopGetComps& c = Comps;
        // Switching the object off and on activates it anew at each draw, so whatever starts on
        // activation plays again.
        Show(c.mTranspiaodai, false);
        Show(c.mTranspiaodai, true);
        SendSound(Cfg::SoundType::CommonRewardAppear);
        isComplete = false;
        ++draws;
        ResetItems();
        // A reference to the member buffer, used across the suspensions below. It holds because
        // the next GenReward comes in a later pass or after this routine has been stopped.
        const std::vector<Drawn>& results = GenReward(type, cnt);
        // During an auto draw the stop bar is up, and the normal buttons stay hidden beneath it.
        if (!Shown(c.mTransAutoBtn))
        {
            Show(c.mTransBtns, true);
        }
        // The surplus has already been granted; only its display is cut off.
        if (static_cast<int>(results.size()) > MaxResults)
        {
            Log::Error(Format::Composite("UIShopGet: {0} items drawn, the first {1} are shown", results.size(),
                                         MaxResults));
        }
        const size_t shown = std::min(results.size(), c.mPropShopGetCompsItemList.size());
        for (size_t i = 0; i < shown; ++i)
        {
            const Drawn& item = results[i];
            PropShopGetComps& cell = c.mPropShopGetCompsItemList[i];
            PropShopGetCompsExt::InitSmallEquipIcon(cell, item.Kind);
            // The list holds what was owned before this draw, and each new id joins it at once. If
            // item 7 is not owned and comes up twice, the first counts as new and the second does
            // not.
            const bool isNew = std::find(_oldPropIdList.begin(), _oldPropIdList.end(), item.Id) == _oldPropIdList.end();
            if (isNew)
            {
                _oldPropIdList.push_back(item.Id);
            }
            PropShopGetCompsExt::InitQuaily(cell, static_cast<int>(item.Rarity));
            if (Engine* engine = Engine::Current())
            {
                // Each icon loads in a routine of its own, so a slow one does not hold up the
                // reveal of the other cells.
                engine->Routines().Start(
                    PropShopGetCompsExt::InitIcon(cell, item.IconPath != nullptr ? *item.IconPath : std::string()));
            }
            // The threshold comes from the summon level's row, which GenReward has just read.
            const bool isHigh = item.Rarity >= showRarityType;
            // The delay grows with the position: cell 0 starts at once, cell 4 after four steps.
            const float delay = static_cast<float>(static_cast<double>(i) * CellDelayStep);
            if (isNew && isHigh)
            {
                SendSound(Cfg::SoundType::StoreRareItemAppear);
                Tweens::ShakePosition(c.mSRectScroll->GetTransform(), 1, {10, 10, 10}, 10, 90, true)
                    ->SetDelay(ShakeDelaySeconds);
                PropShopGetCompsExt::AnimAndHeight(cell, delay);
                // The wait sits inside the loop, so the cells after a new high item are held back
                // by it on top of their own delay.
                co_await DelayScaled(HighHoldSeconds);
            }
            else
            {
                // Also taken by high items the player already owned: they get the isHigh look, but
                // no shake and no pause.
                PropShopGetCompsExt::Anim(cell, delay, isHigh);
            }
        }
        co_await DelayScaled(EndWaitSeconds);
        // From here on the draw, auto and close buttons accept presses again.
        isComplete = true;
        if (!isLoop)
        {
            break;
        }
        const Game::DataMgrCore* data = Game::DataMgrCore::Instance();
        const Cfg::ConsumeValue large = LargeSummon();
        // The auto draw pays in gems. Starting from 250 gems with a price of 100, two more draws
        // are paid, leaving 150 and then 50; the third test finds 50 below 100 and stops.
        if (data == nullptr || data->Data() == nullptr ||
            data->GetPropsNum(PropsType::Gem, 0) < BigInteger(large.Consume))
        {
            // The same steps as a press on stop, so the normal buttons come back with fresh
            // prices.
            OnBtnStopClicked();
            break;
        }
        co_await DelayScaled(AutoPauseSeconds);
        // Stop or a close in the pause ends the loop before anything is spent.
        if (!isLoop)
        {
            break;
        }
        Game::DataMgrCore* core = Game::DataMgrCore::Instance();
        // The payment comes after the pause, and the balance may have changed since the test
        // above, so its result is checked as well.
        if (!core->HandlePropsDelta(PropsType::Gem, -BigInteger(large.Consume), 0, false,
                                    Game::PropsDeltaType::Cost_ShopSummon))
        {
            Log::Warning("UIShopGet: the auto draw's gem payment was refused, the auto draw stops");
            OnBtnStopClicked();
            break;
        }
        // The first count came from opening the window or from the button; later passes take the
        // configured one.
        cnt = large.Count;
    }
    // The routine drops its own handle when it ends, so StopShowReward does not try to stop a
    // finished one.
    showRoutine = {};
}

// Shared by both draw buttons; first selects the small summon. The order is price, ticket warning,
// affordability, payment, draw, and a failure at any step leaves without drawing.
void UIShopGet::PressAgain(bool first)
{
    if (!isComplete)
    {
        return;
    }
    // Remembered before the tip can open, so that its confirm button repeats the same choice.
    isSelectClickBtn1 = first;
    ItemShopGreenBtn& button = first ? Comps.mItemShopGreenBtnGet11 : Comps.mItemShopGreenBtnGet35;
    button.PlanB(type, first ? SmallSummon() : LargeSummon());
    // The last summon used a ticket and this one would cost gems, so the player is asked before
    // any gems are spent.
    if (ItemShopGreenBtn::IsLastUseTicket && button.SummonReceiveType() == Cfg::ReceiveType::Gem)
    {
        ShowTip();
        return;
    }
    if (!button.IsAllowConsume())
    {
        return;
    }
    // Count and payment kind are read before Consume, so they describe the plan that is being
    // paid.
    const int count = button.SummCnt();
    const int receiveType = static_cast<int>(button.SummonReceiveType());
    if (!button.Consume())
    {
        // The prices are read again because the plan on the buttons did not match what could be
        // paid.
        Log::Warning("UIShopGet: the summon's price was refused, nothing is drawn");
        RefBtnGetStatue();
        return;
    }
    cnt = count;
    StopShowReward();
    StartShowReward();
    TrackSummon(cnt, AgainNames[type], receiveType);
}

void UIShopGet::OnBtnConfirmTipsConfirmClicked()
{
    // The flag is static, shared by all these buttons. It has to be cleared before PressAgain,
    // which would otherwise open the tip again.
    ItemShopGreenBtn::IsLastUseTicket = false;
    HideTip();
    PressAgain(isSelectClickBtn1);
}

// Pays for the first large draw through the button. The following ones are paid inside ShowReward.
void UIShopGet::OnBtnGet35AutoClicked()
{
    if (!isComplete)
    {
        return;
    }
    ItemShopGreenBtn& button = Comps.mItemShopGreenBtnGet35;
    button.PlanB(type, LargeSummon());
    if (!button.IsAllowConsume())
    {
        return;
    }
    const int count = button.SummCnt();
    if (!button.Consume())
    {
        RefBtnGetStatue();
        return;
    }
    cnt = count;
    // The stop bar must be up before the routine starts: ShowReward looks at it to decide whether
    // the normal buttons return. isLoop must be set by the end of the first reveal.
    Show(Comps.mTransAutoBtn, true);
    Show(Comps.mTransBtns, false);
    TrackSummon(cnt, AutoNames[type], static_cast<int>(Cfg::ReceiveType::Gem));
    isLoop = true;
    StopShowReward();
    StartShowReward();
}

// Ends the loop, not the reveal in progress. The normal buttons appear at once, but ignore presses
// until isComplete is set.
void UIShopGet::OnBtnStopClicked()
{
    isLoop = false;
    Show(Comps.mTransAutoBtn, false);
    Show(Comps.mTransBtns, true);
    RefBtnGetStatue();
}

// Ignored during a reveal, so this button cannot cut one short.
void UIShopGet::OnBtnCloseClicked()
{
    if (!isComplete)
    {
        return;
    }
    // The shop's draw buttons priced what was held before these summons.
    if (UIShop* shop = UniWindowHelper::GetWindow<UIShop>())
    {
        shop->RefBtnGetStatue();
    }
    UniWindowHelper::CloseWindow(WindowName());
}

// Gathers what the machine may give. Despite its name, weapons also holds the skills or pets of
// machines 0 and 1; armors is filled for the gear machine alone. Both are cleared first, so an
// absent table leaves them empty and not with an older draw's items.
void UIShopGet::CollectCandidates(int machine)
{
    weapons.clear();
    armors.clear();
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    auto* props = Cfg::Global::TbProps::Instance();
    if (props == nullptr)
    {
        return;
    }
    for (const Cfg::Global::CfgProps* row : props->DataList())
    {
        switch (row->Type)
        {
        case PropsType::Skill:
            if (machine == 0)
                Collect<Cfg::Battle::TbSkill>(PropsType::Skill, row->Index, weapons, unlocks);
            break;
        case PropsType::Pet:
            if (machine == 1)
                Collect<Cfg::Pet::TbPet>(PropsType::Pet, row->Index, weapons, unlocks);
            break;
        case PropsType::Weapon:
            if (machine == 2)
                Collect<Cfg::Gear::TbWeapon>(PropsType::Weapon, row->Index, weapons, unlocks);
            break;
        case PropsType::Armor:
            if (machine == 2)
                Collect<Cfg::Gear::TbArmor>(PropsType::Armor, row->Index, armors, unlocks);
            break;
        default:
            break;
        }
    }
}

// The kept items of exactly that rarity, weapons before armors; built once a draw.
const std::vector<UIShopGet::Candidate>& UIShopGet::CandidatesOf(RarityType rarity)
{
    // The rarity is used as an array index, and a value past the end is moved to the last slot so
    // the access stays inside the array.
    const size_t slot = std::min<size_t>(static_cast<size_t>(rarity), byRarity.size() - 1);
    std::vector<Candidate>& list = byRarity[slot];
    // The flag is needed because an empty list is a valid result: without it, a rarity that has no
    // items would be searched again at each pick.
    if (!byRarityBuilt[slot])
    {
        byRarityBuilt[slot] = true;
        list.clear();
        for (const auto* source : {&weapons, &armors})
        {
            for (const Candidate& candidate : *source)
            {
                if (candidate.Rarity == rarity)
                {
                    list.push_back(candidate);
                }
            }
        }
    }
    return list;
}

// Makes one whole draw: notes what is owned, finds the summon level, picks the items, grants them,
// adds exp and saves. The returned reference is to drawn, which the next call overwrites.
const std::vector<UIShopGet::Drawn>& UIShopGet::GenReward(int machine, int num)
{
    drawn.clear();
    grants.clear();
    byRarityBuilt.fill(false);

    _oldPropIdList.clear();
    // This has to happen before the grant below; afterwards each drawn item would count as owned
    // and none would be shown as new.
    if (const Game::DataMgrCore* data = Game::DataMgrCore::Instance(); data != nullptr && data->Data() != nullptr)
    {
        const Game::AccountData& record = *data->Data();
        auto addKeys = [this](const auto& levels)
        {
            for (const auto& entry : levels)
            {
                _oldPropIdList.push_back(entry.first);
            }
        };
        if (machine == 0 && record.SkillData)
            addKeys(record.SkillData->SkillsLevel);
        else if (machine == 1 && record.PetData)
            addKeys(record.PetData->PetsLevel);
        else if (machine == 2 && record.EquipData)
        {
            addKeys(record.EquipData->ArmorsLevel);
            addKeys(record.EquipData->WeaponsLevel);
        }
    }

    // The level is the one before this draw's exp.
    auto* levels = Cfg::Output::TbShopSummon::Instance();
    const std::vector<Cfg::SummonPossibility>* weights = nullptr;
    if (levels != nullptr && !levels->DataList().empty())
    {
        std::int32_t lv = 0, currExp = 0, maxExp = 0;
        // Turns the total exp into a level and the progress within it; only the level is used
        // here.
        levels->GetExpAndLv(ShopExp(machine), lv, currExp, maxExp);
        if (const Cfg::Output::CfgShopSummon* row = levels->GetOrDefault(lv))
        {
            showRarityType = row->ShowRarity;
            weights = &row->SummonPossibilities;
        }
    }
    if (weights == nullptr)
    {
        Log::Error("UIShopGet: no summon level, nothing is drawn");
        return drawn;
    }

    CollectCandidates(machine);
    Random& random = Random::Global();
    // A rarity may have a weight but no unlocked item, and the loop would then never fill up. The
    // limit grows with num and is computed in long long so that a large count cannot overflow it.
    const long long maxTries = static_cast<long long>(num) * Game::WeightedDraw::TriesPerResult;
    long long tries = 0;
    while (static_cast<int>(drawn.size()) < num)
    {
        if (tries++ >= maxTries)
        {
            Log::Error(Format::Composite("UIShopGet: {0} of {1} items found a candidate, those are granted",
                                         drawn.size(), num));
            break;
        }
        const int pick = RandomByWeight(*weights);
        if (pick < 0)
        {
            continue;
        }
        // The rarity is drawn first, then an item within it, so items share their rarity's chance:
        // 10 percent over 4 candidates is about 2.5 percent each. An empty rarity costs a try and
        // is drawn again.
        const std::vector<Candidate>& candidates = CandidatesOf((*weights)[static_cast<size_t>(pick)].Rarity);
        if (candidates.empty())
        {
            continue;
        }
        const Candidate& chosen = candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
        drawn.push_back({chosen.Kind, chosen.Id, chosen.Rarity, chosen.IconPath});
    }

    // One entry of amount 1 per item; an item drawn twice has two entries.
    for (const Drawn& item : drawn)
    {
        grants.emplace_back(item.Kind, item.Id, BigInteger(1));
    }
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    if (core != nullptr && core->Data() != nullptr && !grants.empty())
    {
        core->HandlePropsDeltaList(grants, Game::PropsDeltaType::Drop_ShopSummon);
    }
    if (!drawn.empty())
    {
        // Added after the draw, so a level gained by these items first counts for the next one.
        AddShopExp(machine, static_cast<int>(drawn.size()));
    }
    if (core != nullptr && core->Data() != nullptr)
    {
        // Saved once, after both the grants and the exp, so the two go into the same save.
        core->SaveData(false);
    }
    return drawn;
}

}  // namespace Ostrand::UI
