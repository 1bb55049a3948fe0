/*
 * Runs the trait page: a reroll pays trait coins, draws a new entry, quality and effect for each
 * changeable slot, saves the record and redraws. The change button and the auto run share
 * PayAndReroll; the auto run repeats it through a delayed call until a high quality comes up or
 * the payment fails. Slots, locks and effects live in the record reached through Traits(), while
 * _orgTraitCoin is the page's own coin count. RefProps derives the cost and _isNotAllowConsume
 * from both, so it has to follow a change of coins, locks or auto state. Closing the page cancels
 * the pending call.
 */
#include "ui/growth/UICharacteristic.h"

#include "config/EnumTraits.h"
#include "config/enums/Quality.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "config/trait/CfgTraitEffect.h"
#include "config/trait/CfgTraitEntry.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/data/PropsDeltaType.h"
#include "core/events/PropsEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/util/BigIntegerFormatter.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/LayoutBindings.h"
#include "progression/DataMgrTrait.h"
#include "sdk/SdkEventHelp.h"
#include "ui/growth/UICharacteristicGroupRule.h"
#include "ui/growth/UICharacteristicRule.h"
#include "ui/growth/UICharacteristicTip.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UIBoxResTip.h"
#include "ui/shell/UniWindowHelper.h"

#include <functional>

namespace Ostrand::UI
{

using namespace Platform;
using Game::L10nHelper;

namespace
{

constexpr int AutoTextId = 830030;
constexpr int EmptySlotTextId = 830040;
constexpr int AutoRunningTextId = 830041;
constexpr Color Red{1, 0, 0, 1};
constexpr Color White{1, 1, 1, 1};
constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};

Game::DataMgrCore* Core() { return Game::DataMgrCore::Instance(); }

// Creates the missing parts of the record, so callers can dereference EntryStatus, Entry and
// Effects directly. It needs a core whose data is already loaded.
Game::TraitData& Traits()
{
    auto& traits = Core()->Data()->TraitData;
    if (!traits)
        traits.emplace();
    if (!traits->EntryStatus)
        traits->EntryStatus.emplace();
    if (!traits->Entry)
        traits->Entry.emplace();
    if (!traits->Effects)
        traits->Effects.emplace();
    return *traits;
}

void SetShown(Component* part, bool shown)
{
    if (part != nullptr)
        part->GetGameObject().SetActive(shown);
}

const std::vector<const Cfg::Trait::CfgTraitEntry*>* EntryRows()
{
    auto* table = Cfg::Trait::TbTraitEntry::Instance();
    return table != nullptr ? &table->DataList() : nullptr;
}

const std::vector<const Cfg::Trait::CfgTraitEffect*>* EffectRows()
{
    auto* table = Cfg::Trait::TbTraitEffect::Instance();
    return table != nullptr ? &table->DataList() : nullptr;
}

// The price of one reroll, charged once more for each locked slot; 0 while the table is absent.
int TraitConsume()
{
    const auto* common = Cfg::Global::TbCommon::Instance();
    return common != nullptr ? common->Data().TraitConsume : 0;
}

// The lock background: in a layout built from the holder it is the slot's own node, so it is
// drawn or not rather than switched off with the whole slot.
void ShowLockBg(const ItemCharacteristicEntryComps& cell, bool shown)
{
    if (cell.mImgLockBg == nullptr)
        return;
    if (cell.mImgLockBg->GetGameObject().GetComponent<LayoutBindings>() != nullptr)
        cell.mImgLockBg->SetEnabled(shown);
    else
        cell.mImgLockBg->GetGameObject().SetActive(shown);
}

// A slot may be rerolled unless it is locked; while the record holds no entry for it yet, it is
// filled whatever its stored lock says, so the slots fill in slot order.
bool Changeable(const Game::TraitData& traits, int slot)
{
    // With two entries stored, slots 2 and up pass here even if their status says locked.
    // LuckyEntry's push_back relies on this: a skipped slot would shift the later ones.
    if (static_cast<int>(traits.Entry->size()) <= slot)
        return true;
    auto it = traits.EntryStatus->find(slot);
    // The stored flag is true for changeable, not for locked, and a missing one reads as
    // changeable.
    return it == traits.EntryStatus->end() || it->second;
}

}  // namespace

UICharacteristic::UICharacteristic() = default;

std::string UICharacteristic::GradePath(Cfg::Quality quality)
{
    return Format::Composite(GradeSpritePath, {Cfg::EnumToString(quality)});
}

std::string UICharacteristic::TraitValueText(const BigInteger& amount, bool isRatio)
{
    // Amounts are stored in hundredths: 1250 becomes 12.5, with a percent sign added for a ratio.
    const float value = static_cast<float>(amount.ToInt32()) / 100.0f;
    return Format::General(value) + (isRatio ? "%" : "");
}

int UICharacteristic::SynergyLevel(int effectId, int count)
{
    auto* table = Cfg::Trait::TbTraitEffect::Instance();
    const Cfg::Trait::CfgTraitEffect* effect = table != nullptr ? table->GetOrDefault(effectId) : nullptr;
    int level = 0;
    if (effect != nullptr)
    {
        for (const auto& row : effect->TraitEffectLevels)
        {
            // The last row that fits wins, so the rows must be in ascending order. With rows 2 and
            // 4, a count of 3 gives 2 and a count of 1 gives 0.
            if (row.Level <= count)
                level = row.Level;
        }
    }
    return level;
}

void UICharacteristic::OnCreate()
{
    // Comes first so that the controls are in place before they get their listeners.
    Arrange();
    UICharacteristicComps& c = Comps;
    c.mBtnLuckyRule->OnClick().AddListener([] { UniWindowHelper::OpenWindowAsync<UICharacteristicRule>(); });
    c.mBtnSynergiaRule->OnClick().AddListener([] { UniWindowHelper::OpenWindowAsync<UICharacteristicGroupRule>(); });
    c.mBtnEffectLayout->OnClick().AddListener([] { UniWindowHelper::OpenWindowAsync<UICharacteristicGroupRule>(); });
    c.mBtnProp->OnClick().AddListener([this] { OnBtnPropClicked(); });
    c.mBtnChange->OnClick().AddListener([this] { OnBtnChangeClicked(); });
    c.mBtnAuto->OnClick().AddListener([this] { OnBtnAutoClicked(); });
}

// A layout built from the holder is flat: the marks of a slot go onto its lock button, the cost
// and grey covers onto their buttons, and labels let taps through.
void UICharacteristic::Arrange()
{
    UICharacteristicComps& c = Comps;
    // A layout that is not flat already has its parts in place and must not be rearranged.
    if (!BuiltLayout::IsFlat(*c.mBtnChange, *c.mDAnimPanel))
        return;
    BuiltLayout::Nest(*c.mTmpBtnChangePropCount, *c.mBtnChange, {0, 0}, {1, 0.5f});
    BuiltLayout::Stretch(*c.mTransBtnChangeGay, *c.mBtnChange);
    BuiltLayout::Nest(*c.mTmpBtnAutoTxt, *c.mBtnAuto, {0, 0}, {1, 0.5f});
    BuiltLayout::Stretch(*c.mTransBtnAutoGay, *c.mBtnAuto);
    for (Component* part : std::initializer_list<Component*>{c.mTmpBtnChangePropCount, c.mTmpBtnAutoTxt,
                                                             c.mTmpPropCount})
    {
        if (auto* label = dynamic_cast<Text*>(part))
            label->SetRaycastTarget(false);
    }
    for (ItemCharacteristicEntryComps& slot : c.mItemCharacteristicEntryCompsCharacteristicEntryList)
    {
        slot.mTmpAddition->SetRaycastTarget(false);
    }
    TweenAnimation& anim = *c.mDAnimPanel;
    anim.AnimationKind = TweenAnimation::Kind::Scale;
    anim.To = {0.95f, 0.95f, 1};
    anim.From = true;
    anim.Duration = 0.2;
    anim.AnimationEase = Ease::OutBack;
}

void UICharacteristic::OnOpen()
{
    // Read from the record at opening; afterwards the count moves with arriving coins and
    // payments, and is read again when a payment is refused.
    _orgTraitCoin = Core()->GetPropsNum(Cfg::PropsType::TraitCoin, 0);
    // Dropping earlier handlers first keeps an arrival from being added twice if the page opens
    // again without a close.
    eventGroup.RemoveAll();
    eventGroup.Add<Game::FloatItemArriveEvent>([this](Game::FloatItemArriveEvent& m) { OnHandlerEventMsg(m); });
    // The caller may pass true to have the panel animated; without the value it simply appears.
    if (UserDatas().Get<bool>(0, false))
    {
        TweenAnimation& anim = *Comps.mDAnimPanel;
        // Full scale is restored first, so a tween cut short earlier leaves no shrunken panel
        // behind.
        anim.GetTransform().SetLocalScale({1, 1, 1});
        anim.Restart();
    }
    _isAuto = false;
    // Loads the synergy icons. RefEntry changes their colour and text but not the sprite, so this
    // has to run before it.
    SetEffectLevelNull();
    if (!Traits().Entry->empty())
    {
        // A record that lost a slot's status counts that slot changeable, as a new one does.
        for (int i = 0; i < UICharacteristicComps::Slots; ++i)
            Traits().EntryStatus->emplace(i, true);
        RefEntry();
    }
    else
        SetEntryNull();
    // Both branches have filled EntryStatus by now. With an empty map the locked test in RefProps
    // would read 0 >= 0 and block the reroll.
    RefProps();
}

void UICharacteristic::OnClose()
{
    eventGroup.RemoveAll();
    // The pending call captures this window, so it must not outlive the close.
    StopAuto();
}

// Changes state but draws nothing; callers that keep the page open follow it with RefProps to
// update the buttons.
void UICharacteristic::StopAuto()
{
    _isAuto = false;
    if (_delayedCall)
    {
        _delayedCall->Kill();
        _delayedCall.reset();
    }
}

void UICharacteristic::OnHandlerEventMsg(const Game::FloatItemArriveEvent& message)
{
    if (message.Type == Cfg::PropsType::TraitCoin)
    {
        // Coins are added as their floating icons arrive, so the number shown can differ from the
        // record for a while.
        _orgTraitCoin += message.DeltaNum;
        RefProps();
    }
}

void UICharacteristic::RefProps()
{
    UICharacteristicComps& c = Comps;
    const int consume = TraitConsume();
    // A locked slot adds the base price again: at 10 a reroll with two locked slots costs 30.
    int cost = consume;
    int locked = 0;
    const Game::TraitData& traits = Traits();
    for (const auto& [slot, changeable] : *traits.EntryStatus)
    {
        if (!changeable)
        {
            cost += consume;
            ++locked;
        }
    }
    _tempTraitConsume = cost;
    c.mTmpPropCount->SetText(Game::BigIntegerFormatter::AAFormat(_orgTraitCoin));
    // With all slots locked there is nothing to reroll, so that blocks the buttons just as too few
    // coins do.
    _isNotAllowConsume =
        locked >= static_cast<int>(traits.EntryStatus->size()) || BigInteger(cost) > _orgTraitCoin;
    c.mTmpBtnChangePropCount->SetText(std::to_string(cost));
    c.mTmpBtnChangePropCount->SetColor(_isNotAllowConsume ? Red : White);
    // The change button is also covered during an auto run, but the auto button is not, because a
    // tap on it stops the run.
    SetShown(c.mTransBtnChangeGay, _isNotAllowConsume || _isAuto);
    SetShown(c.mTransBtnAutoGay, _isNotAllowConsume);
    SetShown(c.mTransBtnAutoStop, _isAuto);
    SetShown(c.mTransBtnAutoIcon, !_isAuto);
    c.mTmpBtnAutoTxt->SetText(L10nHelper::GetLanguage(_isAuto ? AutoRunningTextId : AutoTextId));
    SetShown(c.mBtnAd, false);
    SetShown(c.mBtnChange, true);
}

// A weighted draw over the first entry row, whose Addition holds weights paired by index with
// Quality. With weights 70, 25 and 5 the roll is 1 to 100; an 80 passes 70 and stops at 95, the
// second quality.
Cfg::Quality UICharacteristic::LuckyQuality()
{
    const auto* rows = EntryRows();
    if (rows != nullptr && !rows->empty())
    {
        const Cfg::Trait::CfgTraitEntry& draw = *rows->front();
        int sum = 0;
        for (const BigInteger& weight : draw.Addition)
            sum += weight.ToInt32();
        // The upper bound is exclusive, hence the + 1 that lets the roll reach the full sum.
        const int r = Random::Global().Range(1, sum + 1);
        int total = 0;
        for (std::size_t i = 0; i < draw.Addition.size() && i < draw.Quality.size(); ++i)
        {
            total += draw.Addition[i].ToInt32();
            if (total >= r)
                return draw.Quality[i];
        }
    }
    // Reached when there are no rows or when no running total gets up to the roll; the caller then
    // goes on with quality F.
    Log::Error("抽奖错误，概率不对");
    return Cfg::Quality::F;
}

// Draws without charging, so PayAndReroll must have taken the coins before. Returns true if at
// least one slot got a quality above A.
bool UICharacteristic::LuckyEntry()
{
    if (Game::SdkEventHelp* events = Game::SdkEventHelp::Instance())
        events->trait_entry();
    const auto* entries = EntryRows();
    const auto* effects = EffectRows();
    Game::TraitData& traits = Traits();
    bool high = false;
    // Two entry rows are the minimum, because row 0 carries the quality weights and is left out of
    // the draw below.
    if (entries == nullptr || effects == nullptr || entries->size() < 2 || effects->empty())
    {
        Log::Error("UICharacteristic: the trait tables hold nothing to draw");
        return false;
    }
    for (int slot = 0; slot < UICharacteristicComps::Slots; ++slot)
    {
        if (!Changeable(traits, slot))
            continue;
        const Cfg::Quality q = LuckyQuality();
        const auto& entry =
            *(*entries)[static_cast<std::size_t>(Random::Global().Range(1, static_cast<int>(entries->size())))];
        // The effect table has no such reserved row, so its draw starts at 0.
        const auto& effect =
            *(*effects)[static_cast<std::size_t>(Random::Global().Range(0, static_cast<int>(effects->size())))];
        // The record keeps the position of the quality within the entry, not the quality itself;
        // the same position later picks the value from Addition.
        int pos = -1;
        for (std::size_t p = 0; p < entry.Quality.size(); ++p)
        {
            if (entry.Quality[p] == q)
            {
                pos = static_cast<int>(p);
                break;
            }
        }
        if (pos < 0)
        {
            // The table check keeps every drawable quality in every entry; should one lack it, the
            // entry's lowest listed quality stands in so the slot still holds a readable value.
            Log::Error(Format::Composite("UICharacteristic: trait entry {0} lacks the drawn quality {1}", entry.Id,
                                         Cfg::EnumToString(q)));
            pos = 0;
        }
        const Game::KeyValuePair<int, int> value{entry.Id, pos};
        if (static_cast<int>(traits.Entry->size()) > slot)
            (*traits.Entry)[static_cast<std::size_t>(slot)] = value;
        else
            traits.Entry->push_back(value);
        (*traits.Effects)[slot] = effect.Id;
        // Relies on the order of the Quality enum: values after A count as high and end an auto
        // run.
        high = high || q > Cfg::Quality::A;
    }
    ++s_RerollsDrawn;
    Core()->SaveData(false);
    return high;
}

// The window's own count can run ahead of the record (coins counted on arrival that the record
// already held); the record is asked just before the draw, and a refused spend draws nothing.
bool UICharacteristic::PayAndReroll(bool& high)
{
    Game::DataMgrCore* core = Core();
    // The cost last computed by RefProps, so the player pays the price shown on the button.
    const BigInteger cost(_tempTraitConsume);
    if (core->GetPropsNum(Cfg::PropsType::TraitCoin, 0) < cost ||
        !core->HandlePropsDelta(Cfg::PropsType::TraitCoin, -cost, 0, false, Game::PropsDeltaType::Cost_TraitChange))
    {
        Log::Warning("UICharacteristic: the record holds fewer trait coins than the page counted; nothing drawn");
        // The page takes over the record's count and redraws, which updates the price colour and
        // covers. The false result also ends an auto run.
        _orgTraitCoin = core->GetPropsNum(Cfg::PropsType::TraitCoin, 0);
        RefProps();
        return false;
    }
    // The spend does not come back as an arrival event, so the page lowers its own count by the
    // same amount.
    _orgTraitCoin -= cost;
    high = LuckyEntry();
    RefEntry();
    RefProps();
    // Called once the new entries are in the record, and before the save, so the addition is
    // worked out from the new draw.
    if (auto* traits = dynamic_cast<Game::DataMgrTrait*>(core))
        traits->CalTraitAddition();
    core->SaveData(false);
    return true;
}

void UICharacteristic::OnBtnChangeClicked()
{
    // A manual reroll during an auto run would pay and draw between two of its steps.
    if (_isAuto)
    {
        Log::Info("正在自动抽");
        return;
    }
    if (_isNotAllowConsume)
    {
        Log::Info("钱不够");
        return;
    }
    // A single reroll has no use for the result; the variable is there because the call needs it.
    bool high = false;
    PayAndReroll(high);
}

void UICharacteristic::OnBtnAutoClicked()
{
    if (_isNotAllowConsume)
        return;
    if (_isAuto)
    {
        StopAuto();
        RefProps();
        return;
    }
    // Nothing is paid yet: the run starts when the tip window invokes this callback, and leaving
    // the tip without doing so changes nothing.
    UniWindowHelper::OpenWindowAsync<UICharacteristicTip>({std::function<void()>([this] { AutoStep(); })});
}

// One step of the auto run: pay, draw, then either schedule itself again or stop.
void UICharacteristic::AutoStep()
{
    // The handle belongs to the call that has just fired, so it is dropped to keep StopAuto from
    // killing a finished one.
    _delayedCall.reset();
    if (!_isNotAllowConsume)
    {
        // Set before the payment because RefProps, called inside PayAndReroll, draws the running
        // state from it.
        _isAuto = true;
        bool high = false;
        if (PayAndReroll(high) && !high)
        {
            const auto* common = Cfg::Global::TbCommon::Instance();
            // The configured interval is in milliseconds: 500 gives 0.5 seconds. Without the table
            // the step is one second.
            const double interval = common != nullptr ? common->Data().TraitLuckyInterval / 1000.0 : 1.0;
            _delayedCall = TweenEngine::Current().DelayedCall(interval, [this] { AutoStep(); }, true);
            return;
        }
    }
    // Reached when the coins do not suffice, when the spend was refused, or when a high quality
    // was drawn.
    StopAuto();
    RefProps();
}

// Redraws the slots from the record and, in the same pass, counts how many share an effect; the
// synergy row is then drawn from these counts.
void UICharacteristic::RefEntry()
{
    UICharacteristicComps& c = Comps;
    Game::TraitData& traits = Traits();
    auto* entryTable = Cfg::Trait::TbTraitEntry::Instance();
    auto* effectTable = Cfg::Trait::TbTraitEffect::Instance();
    std::map<int, int> counts;
    for (int i = 0; i < UICharacteristicComps::Slots; ++i)
    {
        ItemCharacteristicEntryComps& cell = c.mItemCharacteristicEntryCompsCharacteristicEntryList[std::size_t(i)];
        const bool changeable = Changeable(traits, i);
        SetShown(cell.mTransUnLock, changeable);
        SetShown(cell.mTransLock, !changeable);
        ShowLockBg(cell, !changeable);
        // This runs after each reroll, so old listeners must go: with two attached, one tap would
        // lock the slot and unlock it again.
        cell.mBtnChangeLock->OnClick().RemoveAllListeners();
        cell.mBtnChangeLock->OnClick().AddListener([this, i] { ToggleLock(i); });

        const Cfg::Trait::CfgTraitEntry* entry = nullptr;
        const Cfg::Trait::CfgTraitEffect* effect = nullptr;
        int pos = -1;
        if (i < static_cast<int>(traits.Entry->size()))
        {
            const auto& stored = (*traits.Entry)[std::size_t(i)];
            pos = stored.Value;
            entry = entryTable != nullptr ? entryTable->GetOrDefault(stored.Key) : nullptr;
            auto effectIt = traits.Effects->find(i);
            effect = effectIt != traits.Effects->end() && effectTable != nullptr
                         ? effectTable->GetOrDefault(effectIt->second)
                         : nullptr;
            // The stored position indexes both lists below, so it has to fit Quality as well as
            // Addition.
            if (entry == nullptr || effect == nullptr || pos < 0 ||
                static_cast<std::size_t>(pos) >= entry->Quality.size() ||
                static_cast<std::size_t>(pos) >= entry->Addition.size())
            {
                Log::Error(Format::Composite("UICharacteristic: trait slot {0} (entry {1}, quality {2}) names no row "
                                             "to show; it is shown empty and kept as stored",
                                             i, stored.Key, stored.Value));
                // Clearing the entry is enough: past the next check, a non-null entry means that
                // the effect and the position are valid too.
                entry = nullptr;
            }
        }
        if (entry == nullptr)
        {
            SetShown(cell.mImgGradle, false);
            cell.mTmpAddition->SetText(L10nHelper::GetLanguage(EmptySlotTextId));
            continue;
        }
        // Slots shown empty do not get this far and so do not count towards a synergy.
        ++counts[effect->Id];
        SetShown(cell.mImgGradle, true);
        Game::SpriteLoadHelper::LoadSprite(*cell.mImgGradle, GradePath(entry->Quality[std::size_t(pos)]), false);
        Game::SpriteLoadHelper::LoadOverrideSprite(*cell.mImgIcon, effect->IconPath, false);
        cell.mTmpAddition->SetText(Format::Composite(
            L10nHelper::GetLanguage(entry->Dsc), {TraitValueText(entry->Addition[std::size_t(pos)], entry->IsRatio)}));
    }
    const auto* effects = EffectRows();
    // Synergy cells pair with effect rows by index, so rows beyond the number of cells are not
    // shown.
    for (int j = 0; j < UICharacteristicComps::Slots && effects != nullptr && j < int(effects->size()); ++j)
    {
        const Cfg::Trait::CfgTraitEffect& effect = *(*effects)[std::size_t(j)];
        auto it = counts.find(effect.Id);
        // Three slots with the same effect, whose levels are 2 and 4, show LV2; an effect in no
        // slot shows LV0 in grey.
        const int level = it != counts.end() ? SynergyLevel(effect.Id, it->second) : 0;
        ItemCharacteristicLevelComps& cell = c.mItemCharacteristicLevelCompsCharacteristicLevelList[std::size_t(j)];
        const Color color = level > 0 ? White : Grey;
        cell.mImgIcon->SetColor(color);
        cell.mTmpLv->SetColor(color);
        cell.mTmpLv->SetText(Format::Composite("LV{0}", {level}));
    }
}

void UICharacteristic::SetEffectLevelNull()
{
    const auto* effects = EffectRows();
    for (int j = 0; j < UICharacteristicComps::Slots && effects != nullptr && j < int(effects->size()); ++j)
    {
        ItemCharacteristicLevelComps& cell = Comps.mItemCharacteristicLevelCompsCharacteristicLevelList[std::size_t(j)];
        Game::SpriteLoadHelper::LoadSprite(*cell.mImgIcon, (*effects)[std::size_t(j)]->IconPath, false);
        cell.mTmpLv->SetText("LV0");
        cell.mImgIcon->SetColor(Grey);
        cell.mTmpLv->SetColor(Grey);
    }
}

// Shows the page for a record without entries: the slots are empty and unlocked.
void UICharacteristic::SetEntryNull()
{
    Game::TraitData& traits = Traits();
    for (int i = 0; i < UICharacteristicComps::Slots; ++i)
    {
        ItemCharacteristicEntryComps& cell = Comps.mItemCharacteristicEntryCompsCharacteristicEntryList[std::size_t(i)];
        SetShown(cell.mImgGradle, false);
        cell.mTmpAddition->SetText(L10nHelper::GetLanguage(EmptySlotTextId));
        SetShown(cell.mTransLock, false);
        ShowLockBg(cell, false);
        SetShown(cell.mTransUnLock, true);
        // An empty slot cannot be locked; the toggle is attached by RefEntry once a draw has
        // filled the slots.
        cell.mBtnChangeLock->OnClick().RemoveAllListeners();
        // Adds a status where none is stored and leaves an existing one as it is.
        traits.EntryStatus->emplace(i, true);
    }
    Core()->SaveData(false);
}

void UICharacteristic::ToggleLock(int slot)
{
    Game::TraitData& traits = Traits();
    auto it = traits.EntryStatus->find(slot);
    // Flips the flag, with a missing status read as changeable, so the first tap on such a slot
    // locks it.
    const bool changeable = !(it == traits.EntryStatus->end() || it->second);
    (*traits.EntryStatus)[slot] = changeable;
    ItemCharacteristicEntryComps& cell = Comps.mItemCharacteristicEntryCompsCharacteristicEntryList[std::size_t(slot)];
    SetShown(cell.mTransLock, !changeable);
    ShowLockBg(cell, !changeable);
    SetShown(cell.mTransUnLock, changeable);
    // The lock changes the price and may leave no slot to reroll, so the cost and the button
    // covers are worked out again.
    RefProps();
    Core()->SaveData(false);
}

void UICharacteristic::OnBtnPropClicked()
{
    const Cfg::Global::CfgProps* coin = nullptr;
    if (auto* props = Cfg::Global::TbProps::Instance())
    {
        for (const Cfg::Global::CfgProps* row : props->DataList())
        {
            if (row->Type == Cfg::PropsType::TraitCoin)
            {
                // The first row of the coin type is the one the tip describes.
                coin = row;
                break;
            }
        }
    }
    GameObject* panel = Panel();
    if (coin == nullptr || panel == nullptr)
    {
        Log::Error("UICharacteristic: TbProps has no trait coin row");
        return;
    }
    // The tip gets its place in the panel's local space, so the button's world position is
    // converted first.
    const Vector3 local = panel->GetTransform().InverseTransformPoint(Comps.mBtnProp->GetTransform().Position());
    const RectTransform* rect = Comps.mBtnProp->GetGameObject().GetRectTransform();
    // Passed along with the position; 0 when the button has no rectangle.
    const float height = rect != nullptr ? rect->Size().y : 0.0f;
    UniWindowHelper::OpenWindowAsync<UIBoxResTip>({Vector2{local.x, local.y}, coin, height});
}

}  // namespace Ostrand::UI
