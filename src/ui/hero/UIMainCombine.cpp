/*
 * Runs the merge board: the grid of one equipment type at a time, the four equipment slots, the
 * chest, automatic merging and the stats strip. Taps, drags and timers send events or call the
 * data manager; the update events that come back redraw cells, slots and prices. m_Cells holds
 * what each screen position shows, and taps and drags read it. autoCombineMovingIndexes and
 * draggingIndexes hold the items in motion and are shared by the finger's drag and the automatic
 * flights. OnCreate arranges and hooks the controls; OnOpen fetches the managers and the camera
 * before its full refresh; OnUpdate then drives the timers.
 */
#include "ui/hero/UIMainCombine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/EnumTraits.h"
#include "config/battle/CfgStats.h"
#include "config/equipment/CfgEquipment.h"
#include "config/equipment/CfgEquipmentChestCost.h"
#include "config/equipment/CfgEquipmentCombineGridUnlock.h"
#include "config/global/CfgCommon.h"
#include "core/assets/AssetMgr.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/events/CombineEvents.h"
#include "core/events/GuideTaskEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/StatsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/record/AccountData.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/BigIntegerFormatter.h"
#include "core/util/StatsValueFormatter.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ICamera.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/WindowStack.h"
#include "progression/DataMgrCombine.h"
#include "progression/DataMgrStats.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/SkeletonDataSource.h"
#include "ui/shell/UIEffectView.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using BuiltLayout::Nest;
using BuiltLayout::Stretch;
using Cfg::EquipmentType;
using Cfg::SoundType;
using Cfg::SystemUnLockType;
using UpdateType = Game::CombineGridUpdateEvent::UpdateType;

namespace
{

constexpr int NotEnoughGoldTips = 402001;
constexpr int GridFullTips = 406004;
constexpr int ChestLevelText = 10001;
constexpr float FlyInSeconds = 0.1f;
constexpr double HighlightMoveSeconds = 0.3;
constexpr double BarSeconds = 0.4;
constexpr float HoldGapStart = 0.15f;
constexpr float HoldGapPerSecond = 0.02f;
constexpr float HoldGapMin = 0.085f;
const Color Red{1, 0, 0, 1};
const Color White{1, 1, 1, 1};

// The order in which the slots are refreshed. A slot's place in the component list comes from its
// enum value, not from its position here.
constexpr std::array<EquipmentType, 4> SlotOrder = {EquipmentType::Weapon, EquipmentType::Shield, EquipmentType::Ring,
                                                     EquipmentType::Necklace};

// Built once, on first use, and indexed by the enum value, so the values of EquipmentType have to
// stay within 0 to 3.
const std::array<std::string, 4>& CombineEffects()
{
    static const std::array<std::string, 4> paths = [] {
        std::array<std::string, 4> out;
        for (EquipmentType type : Cfg::EnumValues<EquipmentType>)
        {
            out[size_t(type)] = Format::Composite(UIMainCombine::CombineEffectFormat, Cfg::EnumToString(type));
        }
        return out;
    }();
    return paths;
}

void PlaySound(SoundType sound)
{
    Game::SounndPlayEvent message;
    message.SoundType = sound;
    message.Priority = UIMainCombine::SoundPriority;
    EventBus::Current().Send(message);
}

// Without an unlock manager nothing counts as locked; TipIfLocked takes the same view.
bool IsLocked(SystemUnLockType type)
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    return unlocks != nullptr && unlocks->CheckSystemIsLocked(type);
}

// The unlock condition as a tip; false when the feature is open.
bool TipIfLocked(SystemUnLockType type)
{
    const Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    std::string tip;
    int guide = 0;
    if (unlocks != nullptr && unlocks->CheckSystemIsLocked(type, tip, guide))
    {
        Game::ShowCommonTipsEvent::SendEventMessage(tip);
        return true;
    }
    return false;
}

// Null for level 0 or below, so the value of an empty cell (0) or a locked one (-1) never reaches
// the table.
const Cfg::Equipment::CfgEquipment* EquipmentRow(EquipmentType type, int level)
{
    auto* table = Cfg::Equipment::TbEquipment::Instance();
    return table != nullptr && level > 0 ? table->GetOrDefault(type, level) : nullptr;
}

// Null when the table or the row is missing. OpenBox then buys nothing, and the price label keeps
// what it last showed.
const BigInteger* ChestCost(EquipmentType type, int level)
{
    auto* table = Cfg::Equipment::TbEquipmentChestCost::Instance();
    const auto* row = table != nullptr ? table->GetOrDefault(type, level) : nullptr;
    return row != nullptr ? &row->Cost : nullptr;
}

// Grid indexes start at 0 and the table's keys at 1: index 5 reads the row with key 6.
const BigInteger* UnlockCost(EquipmentType type, int index)
{
    auto* table = Cfg::Equipment::TbEquipmentCombineGridUnlock::Instance();
    const auto* row = table != nullptr ? table->GetOrDefault(type, index + 1) : nullptr;
    return row != nullptr ? &row->Cost : nullptr;
}

// A reference to the live amount, so compare with it at once instead of keeping it. Without a data
// manager it is a default BigInteger.
const BigInteger& GoldShown()
{
    static const BigInteger none;
    const Game::DataMgrCore* data = Game::DataMgrCore::Instance();
    return data != nullptr ? data->UIGoldNum : none;
}

// May be null. The callers then fall back to white for the merge colour and to 0 for counts, gaps
// and flight time.
const Cfg::Global::CfgCommon* Common()
{
    const auto* common = Cfg::Global::TbCommon::Instance();
    return common != nullptr ? &common->Data() : nullptr;
}

// Compares with the node's own flag, not with its visibility in the hierarchy, so a node under a
// hidden parent still gets the right state. Null is accepted, and a repeated refresh does not set
// the flag again.
void SetShown(Component* node, bool shown)
{
    if (node != nullptr && node->GetGameObject().ActiveSelf() != shown)
    {
        node->GetGameObject().SetActive(shown);
    }
}

void SetScale(Component& node, float scale)
{
    node.GetTransform().SetLocalScale({scale, scale, scale});
}

// The camera the canvas of `node` is seen through; none for an overlay canvas (world is screen).
const ICamera* UiCamera(const GameObject* node)
{
    for (const Transform* t = node != nullptr ? &node->GetTransform() : nullptr; t != nullptr; t = t->Parent())
    {
        // The nearest enabled canvas decides, starting with the node itself and going up through
        // its parents.
        if (const Canvas* canvas = t->GetGameObject().GetComponent<Canvas>(); canvas && canvas->Enabled())
        {
            return canvas->EventCamera();
        }
    }
    return nullptr;
}

Vector3 ScreenToWorld(const ICamera* camera, Vector2 screen)
{
    const Vector3 point{screen.x, screen.y, 0};
    return camera != nullptr ? camera->ScreenToWorldPoint(point) : point;
}

// A rectangle that is hidden, itself or through a parent, is never hit, although its area still
// exists on the screen.
bool Contains(const RectTransform* rect, Vector2 screen, const ICamera* camera)
{
    return rect != nullptr && rect->GetGameObject().ActiveInHierarchy() && rect->ContainsScreenPoint(screen, camera);
}

// With `complete` the tween jumps to its end before it goes; without it, the target stays wherever
// the tween had brought it.
void KillTweens(const void* target, bool complete = false)
{
    TweenEngine::Current().Kill(TweenId(target), complete);
}

// Lets touches pass through a purely visual graphic to the control that lies under it.
void RaycastOff(Graphic* graphic)
{
    if (graphic != nullptr)
    {
        graphic->SetRaycastTarget(false);
    }
}

}  // namespace

UIMainCombine::UIMainCombine() : combineTimer(Timer::Duration(MergeSoundWindow))
{
    // A flight adds two indexes to this list. Room for two per cell is taken up front so that
    // starting flights does not have to grow it.
    autoCombineMovingIndexes.reserve(2 * UIMainCombineComps::GridCount);
}

// Takes a board index, which CellPosition turns into a place in the component list. A wrong index
// is logged and clamped so that the caller still gets a real cell: -1 gives the cell of index 0.
CombineGridComps& UIMainCombine::GetIndexGridItem(int index)
{
    if (index < 0 || index >= UIMainCombineComps::GridCount)
    {
        Log::Error("UIMainCombine.GetIndexGridItem: no grid index " + std::to_string(index));
        index = std::clamp(index, 0, UIMainCombineComps::GridCount - 1);
    }
    return Comps.mCombineGridCompsGridList[size_t(CellPosition(index))];
}

Transform& UIMainCombine::Highlight()
{
    return Comps.mTransSelectedStatsBg->GetTransform();
}

bool UIMainCombine::PlaneShown() const
{
    return Comps.mTransPlaneCombine != nullptr && Comps.mTransPlaneCombine->GetGameObject().ActiveSelf();
}

// Null when there is no account record, and also, with a log entry, when the board of this type is
// missing or has the wrong size. Callers draw nothing then. The pointer leads into the live
// record, so use it at once and do not store it.
const std::vector<int>* UIMainCombine::Grid(EquipmentType type) const
{
    const Game::DataMgrCore* data = Game::DataMgrCore::Instance();
    const Game::AccountData* record = data != nullptr ? data->Data() : nullptr;
    if (record == nullptr)
    {
        return nullptr;
    }
    auto it = record->CombineGridItemsDict.find(type);
    if (it == record->CombineGridItemsDict.end() || int(it->second.size()) != UIMainCombineComps::GridCount)
    {
        Log::Error(Format::Composite("UIMainCombine: the {0} board is not {1} cells; not drawn", Cfg::EnumToString(type),
                                     UIMainCombineComps::GridCount));
        return nullptr;
    }
    return &it->second;
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void UIMainCombine::OnCreate()
{
    Arrange();
    draggingIndexes.clear();
    const Cfg::Global::CfgCommon* common = Common();
    const int flights = common != nullptr ? std::max(common->CombineCount, common->CombineCountAdv) : 0;
    // One busy flag per possible flight, enough for the larger of the normal and advanced counts.
    // At least one is needed even with both counts 0, because the finger's drag uses entry 0.
    draggingIndexes.assign(size_t(std::max(flights, 1)), false);

    for (int p = 0; p < UIMainCombineComps::GridCount; ++p)
    {
        HookCell(p);
    }
    for (CombineGridComps& cell : Comps.mCombineGridCompsDraggingList)
    {
        SetShown(cell.mEventTBg, false);
    }
    for (size_t i = 0; i < Comps.mEquipmentGridCompsEquipmentsList.size(); ++i)
    {
        // The slot list is in enum order, so the list index is the type. RefreshEquipment relies
        // on the same order.
        const auto type = EquipmentType(i);
        Comps.mEquipmentGridCompsEquipmentsList[i].mBtnBg->OnClick().AddListener([this, type] { OnSwitchSelectingType(type); });
    }
    Comps.mBtnOpen->OnClick().AddListener([this] { OpenBox(true); });
    Comps.mBtnOpen->onPress.AddListener(
        [this]
        {
            // A hold that ran out of gold or cells waits for the next press.
            if (!m_HoldStopped && !OpenBox(true))
            {
                m_HoldStopped = true;
            }
        });
    // Releasing the button arms the hold again. Without this, one hold that ran out of gold would
    // keep all later holds from repeating.
    Comps.mBtnOpen->onUp.AddListener([this] { m_HoldStopped = false; });
    Comps.mBtnStatsInfo->OnClick().AddListener([this] { OnBtnStatsInfoClicked(); });
    Comps.mOBtnAllStatsMask->OnClick().AddListener([this] { OnOBtnAllStatsMaskClicked(); });
    Comps.mBtnAuto->OnClick().AddListener(
        [this]
        {
            if (!TipIfLocked(SystemUnLockType::AutoMerge))
            {
                SwitchAutoCombine();
            }
        });
    Comps.mBtnEnhance->OnClick().AddListener([this] { OnBtnEnhanceClicked(); });
    SetShown(Comps.mTransAllStatsMask, false);
}

// The listeners know the screen position only. What lies there, with its board index and type, is
// read from m_Cells when the event comes, so the hooks stay valid when the board switches type.
// The drag listener needs no position, since only one drag runs at a time.
void UIMainCombine::HookCell(int position)
{
    EventTriggerListener& listener = *Comps.mCombineGridCompsGridList[size_t(position)].mEventTBg;
    listener.OnClick.AddListener([this, position](PointerEventData&) { OnCellClick(position); });
    listener.OnBeginDragged.AddListener([this, position](PointerEventData&) { OnCellBeginDrag(position); });
    listener.OnDragging.AddListener([this](PointerEventData& data) { OnCellDrag(data); });
    listener.OnEndDragged.AddListener([this, position](PointerEventData& data) { OnCellEndDrag(position, data); });
}

void UIMainCombine::OnOpen()
{
    // Both managers are views of the one data manager instance. A cast gives null when the
    // instance is not of that type, and the methods below check for this before they use it.
    m_Combine = dynamic_cast<Game::DataMgrCombine*>(Game::DataMgrCore::Instance());
    m_Stats = dynamic_cast<Game::DataMgrStats*>(Game::DataMgrCore::Instance());
    // Kept for the whole opening, as each drag step and drop needs it to relate the finger's
    // screen point to the board.
    m_Camera = UiCamera(Panel());
    // Clearing first keeps a second opening from registering every listener twice.
    eventGroup.RemoveAll();
    // Only a flag is set here. Several stat changes in one frame then cost a single pass over the
    // stats, made in OnUpdate.
    eventGroup.Add<Game::CombineStatsUpdateEvent>([this](Game::CombineStatsUpdateEvent&) { needRefreshStatsInfo = true; });
    eventGroup.Add<Game::FightPowerChangeEvent>(
        [this](Game::FightPowerChangeEvent&)
        {
            RefreshFightPower();
            needRefreshStatsInfo = true;
        });
    eventGroup.Add<Game::CombineGridUpdateEvent>([this](Game::CombineGridUpdateEvent& m) { OnCombineGridUpdate(m); });
    eventGroup.Add<Game::CombineChestExpUpdateEvent>(
        [this](Game::CombineChestExpUpdateEvent&) { RefreshEquipmentChestInfo(SelectingType, true); });
    eventGroup.Add<Game::CombineEquipmentUpdateEvent>(
        [this](Game::CombineEquipmentUpdateEvent& m) { OnCombineEquipmentUpdate(m); });
    eventGroup.Add<Game::UIResBarNumUpdateEvent>(
        [this](Game::UIResBarNumUpdateEvent& m)
        {
            // Gold changes leave the prices as they are and only decide between red and white, so
            // no more than the two price labels is refreshed.
            if (m.IsCoin)
            {
                RefreshNextLockedGirdCostColor();
                RefreshChestCost();
            }
        });
    eventGroup.Add<Game::PropsNumUpdateEvent>([this](Game::PropsNumUpdateEvent& m) { OnPropsNumUpdate(m); });
    eventGroup.Add<Game::SystemUnLockChange>(
        [this](Game::SystemUnLockChange&)
        {
            RefreshAutoCombineInfo();
            RefreshEnhanceBtn();
        });
    eventGroup.Add<UIWindowOpened>([this](UIWindowOpened&) { RefreshStatsButtons(); });
    eventGroup.Add<UIWindowClosed>([this](UIWindowClosed&) { RefreshStatsButtons(); });
    Refresh(true);
}

void UIMainCombine::OnUpdate()
{
    const float dt = float(Time::DeltaTime());
    combineTimer.Update(dt);
    // When no merge has come within the window, the next merge starts again with the first sound
    // of the series.
    if (combineTimer.IsOver())
    {
        combineSfxIndex = 0;
    }
    AutoCombineUpdate(dt);
    if (needRefreshStatsInfo)
    {
        RefreshStatsInfos(false);
    }
}

void UIMainCombine::OnClose()
{
    // Changes that happen while the board is closed are not followed; the full Refresh in OnOpen
    // catches up with them.
    eventGroup.RemoveAll();
}

// `isInit` makes RefreshStatsInfos load the stat icons and names and write every value, changed or
// not.
void UIMainCombine::Refresh(bool isInit)
{
    RefreshFightPower();
    RefreshStatsInfos(isInit);
    RefreshCombinePanel(SelectingType);
    RefreshEquipmentChestInfo(SelectingType, false);
    RefreshEquipments();
    RefreshAutoCombineInfo();
    CheckStartAutoCombine();
    RefreshEnhanceBtn();
}

// ---------------------------------------------------------------------------------------------
// Grid cells

void UIMainCombine::RefreshCombinePanel(EquipmentType type)
{
    const std::vector<int>* grid = Grid(type);
    if (grid == nullptr)
    {
        return;
    }
    for (int i = 0; i < UIMainCombineComps::GridCount; ++i)
    {
        RefreshCombinePanelGrid(type, i, (*grid)[size_t(i)], int(UpdateType::Refresh));
    }
}

// When the table has no row, the icon is emptied and the level is still written, while the rarity
// frame keeps its last picture.
void UIMainCombine::DrawCellItem(CombineGridComps& cell, EquipmentType type, int level)
{
    const Cfg::Equipment::CfgEquipment* row = EquipmentRow(type, level);
    if (row == nullptr)
    {
        Log::Error(Format::Composite("UIMainCombine: TbEquipment has no ({0}, {1})", Cfg::EnumToString(type), level));
        cell.mImgIcon->SetSprite(nullptr);
    }
    else
    {
        Game::SpriteLoadHelper::LoadRarityBg(*cell.mImgRarity, row->Rarity);
        Game::SpriteLoadHelper::LoadSprite(*cell.mImgIcon, row->GetIconPath(), false);
    }
    cell.mTmpLevel->SetText(std::to_string(level));
}

// `value` is -1 for a locked cell, 0 for an empty one and the item's level from 1 up. Besides
// drawing, this records the cell in m_Cells, which taps and drags rely on, so a change of a cell's
// content has to go through here. `updType` picks the animation: a merge flashes, a purchase flies
// in, a plain refresh does neither.
void UIMainCombine::RefreshCombinePanelGrid(EquipmentType type, int index, int value, int updType)
{
    if (index < 0 || index >= UIMainCombineComps::GridCount)
    {
        Log::Error("UIMainCombine: a cell update for grid index " + std::to_string(index) + " is ignored");
        return;
    }
    const int position = CellPosition(index);
    CombineGridComps& cell = Comps.mCombineGridCompsGridList[size_t(position)];
    CellState& state = m_Cells[size_t(position)];
    const bool isUsing = m_Combine != nullptr && m_Combine->IsUsingEquipmentGrid(type, index);
    if (value == -1)
    {
        // Of the locked cells, the one that is next to be unlocked shows its price; the others
        // show the lock.
        const int next = m_Combine != nullptr ? m_Combine->GetGridsNextLockGrid(type) : -1;
        const bool isNext = index == next;
        SetShown(cell.mImgLock, !isNext);
        SetShown(cell.mTransCost, isNext);
        SetShown(cell.mImgRarity, false);
        SetShown(cell.mImgIcon, false);
        SetShown(cell.mTmpLevel, false);
        SetShown(cell.mTransUsing, false);
        const BigInteger* cost = UnlockCost(type, index);
        if (cost != nullptr)
        {
            // The price text only when the cell's look changed; its colour follows the gold shown.
            if (state.Value != -1 || state.Type != type || state.IsNext != isNext || state.Index != index)
            {
                cell.mTmpCost->SetText(Game::BigIntegerFormatter::AAFormat(*cost));
            }
            // Gold equal to the price is enough: 500 against a price of 500 is white, 499 is red.
            cell.mTmpCost->SetColor(GoldShown() < *cost ? Red : White);
        }
        // Written after the comparison above, which needs the previous state. Stored earlier, the
        // state would always match and the price text would not be set.
        state = {index, value, false, isNext, type};
        return;
    }
    state = {index, value, isUsing, false, type};
    SetShown(cell.mImgLock, false);
    SetShown(cell.mTransCost, false);
    if (value == 0)
    {
        SetShown(cell.mImgRarity, false);
        SetShown(cell.mImgIcon, false);
        SetShown(cell.mTmpLevel, false);
        SetShown(cell.mTransUsing, false);
        return;
    }
    SetShown(cell.mImgRarity, true);
    SetShown(cell.mImgIcon, true);
    SetShown(cell.mTmpLevel, true);
    SetShown(cell.mTransUsing, isUsing);
    DrawCellItem(cell, type, value);
    const Cfg::Equipment::CfgEquipment* row = EquipmentRow(type, value);
    // The flash takes its colour from the row's rarity, so a level without a row merges without
    // one.
    if (updType == int(UpdateType::Combine) && row != nullptr)
    {
        PlayCombineEffect(cell, row->Rarity);
    }
    else if (updType == int(UpdateType::Buy))
    {
        Transform& frame = cell.mImgRarity->GetTransform();
        // Finish a fly-in that is still running before reading the resting place. Otherwise a
        // second purchase in this cell within 0.1 seconds would take a point on the way for home,
        // and the frame would stay there.
        KillTweens(&frame, true);
        const Vector3 home = frame.Position();
        frame.SetPosition({0, -4, 0});
        Tweens::Move(frame, home, FlyInSeconds)->SetEase(Ease::Linear);
    }
}

// Redraws the first locked cell of the board, which renews its price colour. Whether that cell
// shows a price at all is still decided in RefreshCombinePanelGrid. With no locked cell left,
// nothing happens.
void UIMainCombine::RefreshNextLockedGirdCostColor()
{
    const std::vector<int>* grid = Grid(SelectingType);
    if (grid == nullptr)
    {
        return;
    }
    const auto it = std::find(grid->begin(), grid->end(), -1);
    if (it != grid->end())
    {
        RefreshCombinePanelGrid(SelectingType, int(it - grid->begin()), -1, int(UpdateType::Refresh));
    }
}

void UIMainCombine::PlayCombineEffect(CombineGridComps& cell, Cfg::RarityType rarity)
{
    Color color = White;
    if (const Cfg::Global::CfgCommon* common = Common())
    {
        // A rarity without an entry in the colour table keeps white.
        if (auto it = common->RariyColors.find(rarity); it != common->RariyColors.end())
        {
            color = {it->second.x, it->second.y, it->second.z, 1};
        }
    }
    combineTimer.Reset();
    // Merges in quick succession climb through eight sounds, steps 0 to 7, and the ninth and later
    // ones repeat the last. The eight enum values from EquipmentMerge1 on therefore have to be
    // consecutive.
    const int step = combineSfxIndex < 0 ? 0 : std::min(combineSfxIndex, 7);
    PlaySound(SoundType(int(SoundType::EquipmentMerge1) + step));
    ++combineSfxIndex;

    const Vector3 at = cell.mEventTBg->GetTransform().Position();
    if (Game::AssetMgr* assets = Game::AssetMgr::Instance())
    {
        // The effect is created under the chest's effect node but placed at the merged cell.
        if (GameObject* effect = assets->CreateUIEffect(CombineEffects()[size_t(SelectingType)],
                                                        &Comps.mTransOpenEffPos->GetTransform(), at, {}, {}))
        {
            if (UIEffectView* view = effect->GetComponent<UIEffectView>())
            {
                view->SetColor(color);
            }
        }
    }

    Image& blink = *cell.mImgEffBlink;
    Image& edge = *cell.mImgEffEdgeLight;
    Image& flare = *cell.mImgEffFlare;
    // The flare counts twice: its fade runs on the image, its turn and shrink on the transform.
    // They are stopped without completing, because colours, scale and angle are all set afresh
    // below.
    for (const void* target : {static_cast<const void*>(&blink), static_cast<const void*>(&edge),
                               static_cast<const void*>(&flare), static_cast<const void*>(&flare.GetTransform())})
    {
        KillTweens(target);
    }
    blink.SetColor({color.r, color.g, color.b, 0.7f});
    SetScale(blink, 1);
    SetShown(&blink, true);
    // The edge light and the flare start with the blink's fade. Their tweens are made here, on the
    // landing frame, and only shown when the fade starts, so that frame allocates nothing.
    edge.SetColor(color);
    flare.SetColor(color);
    // The last flash shrank the flare to 0 and turned it to -60 degrees. Without these resets the
    // next flare would be invisible.
    SetScale(flare, 1);
    flare.GetTransform().SetLocalEulerAngles({0, 0, 0});
    auto fade = Tweens::Fade(blink, 0, 0.1);
    fade->SetEase(Ease::Linear);
    fade->OnComplete([&blink] { SetShown(&blink, false); });
    fade->OnStart(
        [&edge, &flare]
        {
            SetShown(&edge, true);
            SetShown(&flare, true);
        });
    auto light = Tweens::Fade(edge, 0.5f, 0.15);
    // Three passes of 0.15 seconds take the edge light's alpha from 1 to 0.5, back to 1 and to 0.5
    // again; after 0.45 seconds it is hidden.
    light->SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo);
    light->OnComplete([&edge] { SetShown(&edge, false); });
    Tweens::LocalRotate(flare.GetTransform(), -60, 0.4)->SetEase(Ease::Linear);
    // Fade and shrink wait 0.15 seconds and last 0.3, so the flare is gone after 0.45 seconds,
    // just after its 0.4-second turn has ended.
    Tweens::Fade(flare, 0, 0.3)->SetDelay(0.15).SetEase(Ease::Linear);
    auto shrink = Tweens::Scale(flare.GetTransform(), 0.0f, 0.3);
    shrink->SetDelay(0.15).SetEase(Ease::Linear);
    shrink->OnComplete([&flare] { SetShown(&flare, false); });
}

void UIMainCombine::OnCombineGridUpdate(Game::CombineGridUpdateEvent& message)
{
    // Boards of other types are not on show; OnSwitchSelectingType redraws the whole grid when
    // their turn comes.
    if (message.Type != SelectingType)
    {
        return;
    }
    const auto [index1, level1, kind1] = message.Grid1;
    RefreshCombinePanelGrid(message.Type, index1, level1, int(kind1));
    const auto [index2, level2, kind2] = message.Grid2;
    // A message carries one or two cells; an index of -1 means there is no second one.
    if (index2 != -1)
    {
        RefreshCombinePanelGrid(message.Type, index2, level2, int(kind2));
    }
}

void UIMainCombine::OnCellClick(int position)
{
    // A copy, not a reference: handling the events sent below may redraw this cell and overwrite
    // its entry in m_Cells.
    const CellState state = m_Cells[size_t(position)];
    const EquipmentType type = state.Type;
    if (state.Value == -1)
    {
        if (!state.IsNext)
        {
            return;
        }
        const BigInteger* cost = UnlockCost(type, state.Index);
        if (cost == nullptr)
        {
            return;
        }
        // Checked against the gold on display, so that the player gets a tip at once. The
        // unlocking itself is left to whoever receives the event.
        if (GoldShown() < *cost)
        {
            PlaySound(SoundType::CommonTouch);
            Game::ShowCommonTipsEvent::SendEventMessage(NotEnoughGoldTips);
            return;
        }
        PlaySound(SoundType::CommonEquip);
        Game::CombineUnlockGridEvent::SendEventMessage(type, state.Index);
        return;
    }
    // An empty cell (0) ignores the tap.
    if (state.Value >= 1)
    {
        PlaySound(SoundType::CommonTouch);
        UniWindowHelper::OpenWindowAsync(InfoWindow, Platform::UserData{type, state.Value});
    }
}

// ---------------------------------------------------------------------------------------------
// Dragging

void UIMainCombine::OnCellBeginDrag(int position)
{
    const CellState& state = m_Cells[size_t(position)];
    // Only a cell with an item can be lifted, and a second finger cannot start another drag while
    // one is running.
    if (state.Value < 1 || m_DragPosition != -1)
    {
        return;
    }
    // Has to come before the item is hidden: it lands all automatic flights, which frees drag cell
    // 0 for the finger and gives the source cells their scale back.
    ResetAutoCombine();
    CombineGridComps& cell = Comps.mCombineGridCompsGridList[size_t(position)];
    // Hidden by scale, not by the active flag. RefreshCombinePanelGrid sets the active flag
    // freely, so a redraw during the drag would otherwise bring the item back into its cell.
    SetScale(*cell.mImgRarity, 0);
    SetScale(*cell.mTransUsing, 0);
    // Marks the cell as in motion for TryAutoCombine. A single entry does not count as a flight
    // there, because the list's size is halved with rounding down.
    autoCombineMovingIndexes.push_back(state.Index);
    draggingIndexes[0] = true;
    m_DragPosition = position;
    CombineGridComps& drag = Comps.mCombineGridCompsDraggingList[0];
    drag.mImgRarity->SetSprite(cell.mImgRarity->GetSprite());
    drag.mImgIcon->SetSprite(cell.mImgIcon->GetSprite());
    drag.mTmpLevel->SetText(cell.mTmpLevel->GetText());
    SetShown(drag.mTransUsing, state.Using);
    drag.mEventTBg->GetTransform().SetPosition(cell.mEventTBg->GetTransform().Position());
    SetShown(drag.mEventTBg, true);
}

void UIMainCombine::OnCellDrag(PointerEventData& eventData)
{
    // The listener also reports drags that OnCellBeginDrag refused, such as those on an empty
    // cell.
    if (m_DragPosition == -1)
    {
        return;
    }
    Comps.mCombineGridCompsDraggingList[0].mEventTBg->GetTransform().SetPosition(ScreenToWorld(m_Camera, eventData.Position));
}

void UIMainCombine::OnCellEndDrag(int position, PointerEventData& eventData)
{
    // The end of a drag that was refused or belongs to another cell must not finish the current
    // one.
    if (m_DragPosition != position)
    {
        return;
    }
    m_DragPosition = -1;
    CombineGridComps& cell = Comps.mCombineGridCompsGridList[size_t(position)];
    SetScale(*cell.mImgRarity, 1);
    SetScale(*cell.mTransUsing, 1);
    SetShown(Comps.mCombineGridCompsDraggingList[0].mEventTBg, false);
    draggingIndexes[0] = false;

    const EquipmentType type = SelectingType;
    const int dragged = m_Cells[size_t(position)].Index;
    const Vector2 screen = eventData.Position;
    // Grid cells are tried before the equipment slot, by board index, since the drop event speaks
    // in board indexes. Letting go over the item's own cell is sent too, with both indexes equal.
    // The last argument is true for the finger and false for an automatic flight.
    for (int i = 0; i < UIMainCombineComps::GridCount; ++i)
    {
        if (Contains(GetIndexGridItem(i).mRectBg, screen, m_Camera))
        {
            Game::CombineDropEvent::SendEventMessage(type, dragged, i, true);
            return;
        }
    }
    if (Contains(Comps.mEquipmentGridCompsEquipmentsList[size_t(type)].mRectBg, screen, m_Camera))
    {
        Game::CombineDrop2EquipmentEvent::SendEventMessage(type, dragged);
        return;
    }
    // Released over nothing: no event is sent, so the cell is taken off the moving list right here
    // and can be merged automatically again.
    std::erase(autoCombineMovingIndexes, dragged);
}

// Lands every flight at once without merging. The list is emptied first: completing a tween runs
// EndFlight, which no longer finds its index and so sends no drop, yet still restores the source
// cell and frees the drag cell.
void UIMainCombine::ResetAutoCombine()
{
    autoCombineMovingIndexes.clear();
    for (CombineGridComps& drag : Comps.mCombineGridCompsDraggingList)
    {
        KillTweens(&drag.mEventTBg->GetTransform(), true);
    }
}

// ---------------------------------------------------------------------------------------------
// Equipment slots and the type switch

void UIMainCombine::RefreshEquipments()
{
    for (EquipmentType type : SlotOrder)
    {
        RefreshEquipment(type);
    }
}

void UIMainCombine::RefreshEquipment(EquipmentType type)
{
    const size_t slotIndex = size_t(type);
    if (slotIndex >= Comps.mEquipmentGridCompsEquipmentsList.size())
    {
        return;
    }
    EquipmentGridComps& slot = Comps.mEquipmentGridCompsEquipmentsList[slotIndex];
    // A level of 0 means that nothing of this type is equipped.
    const int used = m_Combine != nullptr ? m_Combine->GetUsingEquipmentLevel(int(type)) : 0;
    bool locked = false;
    // Ring and necklace slots can be locked; the other types are always open.
    if (type == EquipmentType::Ring)
    {
        locked = IsLocked(SystemUnLockType::EquipmentRing);
    }
    else if (type == EquipmentType::Necklace)
    {
        locked = IsLocked(SystemUnLockType::EquipmentNecklace);
    }
    SetShown(slot.mTransSelecting, type == SelectingType && PlaneShown());
    SetShown(slot.mTransUnSelecting, !locked && used != 0);
    SetShown(slot.mTransLock, locked);
    SetShown(slot.mImgWeapon, !locked);
    if (!locked)
    {
        SetShown(slot.mImgType, used == 0);
        SetShown(slot.mImgRarity, used != 0);
        SetShown(slot.mTmpLevel, used != 0);
        // Pictures and level text are renewed only when the equipped level differs from the one
        // drawn last.
        if (used != 0 && used != m_SlotLevels[slotIndex])
        {
            if (const Cfg::Equipment::CfgEquipment* row = EquipmentRow(type, used))
            {
                Game::SpriteLoadHelper::LoadRarityBg(*slot.mImgRarity, row->Rarity);
                Game::SpriteLoadHelper::LoadSprite(*slot.mImgWeapon, row->GetIconPath(), false);
            }
            slot.mTmpLevel->SetText(std::to_string(used));
        }
    }
    m_SlotLevels[slotIndex] = used;
    // A locked slot takes no taps, so OnSwitchSelectingType cannot select its type from here.
    slot.mBtnBg->SetEnabled(!locked);
}

void UIMainCombine::OnSwitchSelectingType(EquipmentType newType)
{
    // A tap on the slot already selected does not switch: it opens the info window of the equipped
    // item, or does nothing when the slot is empty. While the grid panel is hidden, the same tap
    // counts as a switch.
    if (newType == SelectingType && PlaneShown())
    {
        const int used = m_Combine != nullptr ? m_Combine->GetUsingEquipmentLevel(int(newType)) : 0;
        if (used > 0)
        {
            UniWindowHelper::OpenWindowAsync(InfoWindow, Platform::UserData{newType, used});
        }
        return;
    }
    // Set before the refreshes, which read it for the selected frame and the prices. Flights of
    // the old type that ResetAutoCombine lands below also fail EndFlight's type check and merge
    // nothing.
    SelectingType = newType;
    RefreshCombinePanel(newType);
    if (size_t(SelectingType) < Comps.mStatsValueCompsStatsList.size())
    {
        // The stats strip is indexed by the equipment type here. RefreshStatsInfos leaves the
        // highlight alone while this move runs.
        Tweens::Move(Highlight(), Comps.mStatsValueCompsStatsList[size_t(SelectingType)].mImgIcon->GetTransform().Position(),
                     HighlightMoveSeconds);
    }
    RefreshEquipments();
    RefreshEquipmentChestInfo(SelectingType, false);
    ResetAutoCombine();
    // The flash images belong to the cell, not to the type, so a running flash would play on over
    // the new board. Stopping a tween without completing it skips the callback that hides the
    // image, which is why each image is hidden here.
    for (CombineGridComps& cell : Comps.mCombineGridCompsGridList)
    {
        for (Image* image : {cell.mImgEffBlink, cell.mImgEffEdgeLight, cell.mImgEffFlare})
        {
            KillTweens(image);
            KillTweens(&image->GetTransform());
            SetShown(image, false);
        }
    }
    Game::CombineCurEquipmentChangeEvent::SendEventMessage(SelectingType);
}

void UIMainCombine::OnCombineEquipmentUpdate(Game::CombineEquipmentUpdateEvent& message)
{
    // An item dropped on the slot stays on the moving list from OnCellBeginDrag until this answer
    // arrives.
    if (auto it = std::find(autoCombineMovingIndexes.begin(), autoCombineMovingIndexes.end(), message.Index);
        it != autoCombineMovingIndexes.end())
    {
        autoCombineMovingIndexes.erase(it);
    }
    RefreshEquipment(message.Type);
    RefreshEnhanceBtn();
}

// ---------------------------------------------------------------------------------------------
// Chest and auto-merge

bool UIMainCombine::OpenBox(bool showTips)
{
    // OpenBox returns true only when a purchase was sent; the hold on the button stops at the
    // first false. Automatic opening passes false for `showTips`, so that its regular attempts
    // stay silent.
    const Game::DataMgrCombine::ChestLevelExp chest =
        m_Combine != nullptr ? m_Combine->GetEuipmentChestLevelExp(SelectingType) : Game::DataMgrCombine::ChestLevelExp{};
    const BigInteger* cost = ChestCost(SelectingType, chest.Level);
    if (cost == nullptr || m_Combine == nullptr)
    {
        return false;
    }
    if (GoldShown() < *cost)
    {
        if (showTips)
        {
            Game::ShowCommonTipsEvent::SendEventMessage(NotEnoughGoldTips);
        }
        return false;
    }
    // No empty cell is left. The tip shows only when there is no pair to merge either, since with
    // a pair the player can still make room.
    if (m_Combine->GetGridsEmptyIndex(SelectingType) == -1)
    {
        if (m_Combine->GetCoupleGridIndexs(SelectingType, nullptr, true).empty() && showTips)
        {
            Game::ShowCommonTipsEvent::SendEventMessage(GridFullTips);
        }
        return false;
    }
    if (Comps.mBtnOpen->IsPress())
    {
        // The longer the hold, the faster the purchases: the gap is 0.15 at the start, 0.13 at a
        // press time of 1 and 0.11 at 2. From 3.25 on it stays at the lower limit of 0.085.
        Comps.mBtnOpen->m_LongPressIntervalTime =
            std::max(HoldGapStart - HoldGapPerSecond * Comps.mBtnOpen->PressTime(), HoldGapMin);
    }
    PlaySound(SoundType::EquipmentSummon);
    Game::CombineBuyEquipmentEvent::SendEventMessage(SelectingType, !AutoCombineEnable);
    if (Game::AssetMgr* assets = Game::AssetMgr::Instance())
    {
        Transform& at = Comps.mTransOpenEffPos->GetTransform();
        assets->CreateUIEffect(ChestOpenEffect, &at, at.Position(), {}, {});
    }
    SkeletonGraphic& spine = *Comps.mSpineChest;
    if (spine.IsValid() && spine.HasAnimation("idle") && spine.HasAnimation("open"))
    {
        // Track 0 plays "open" once, and the queued "idle" takes over when it ends, so nothing has
        // to watch for the end. Both names are checked before they are used.
        spine.Tracks().SetAnimation(0, "idle", true);
        spine.Tracks().SetAnimation(0, "open", false);
        spine.Tracks().AddAnimation(0, "idle", true, 0);
    }
    return true;
}

void UIMainCombine::RefreshEquipmentChestInfo(EquipmentType type, bool doSliderAnim)
{
    if (m_Combine == nullptr)
    {
        return;
    }
    const Game::DataMgrCombine::ChestLevelExp chest = m_Combine->GetEuipmentChestLevelExp(type);
    Comps.mTmpChestLv->SetText(
        Format::Composite("{0} {1}", Game::L10nHelper::GetLanguage(ChestLevelText), chest.Level));
    // Experience of 30 out of 120 fills the bar to 0.25; more than is needed is held at 1.
    Comps.mTmpChestExp->SetText(Format::Composite("{0}/{1}", chest.Exp, chest.NeedExp));
    // The top chest level may need no experience: its bar shows full.
    const float fill = chest.NeedExp > 0 ? std::clamp(float(chest.Exp) / float(chest.NeedExp), 0.0f, 1.0f) : 1.0f;
    Slider& bar = *Comps.mSliderLevelExp;
    if (doSliderAnim)
    {
        // A second gain within 0.4 seconds replaces the running bar and light tweens, so that two
        // of them do not pull at the same value.
        KillTweens(&bar);
        Tweens::Value(bar, fill, BarSeconds);
        RoundRawImage* light = Comps.mRImgExpLight;
        KillTweens(light);
        // Linked to the light: a board dropped from the cache mid-sweep takes the image with it,
        // and the sweep must not step on into it.
        TweenEngine::Current()
            .Value(1.0f, -1.0f, BarSeconds,
                   [light](float x)
                   {
                       // Only the horizontal offset changes; the rest of the rectangle is read
                       // back and kept.
                       Rect uv = light->UvRect();
                       uv.x = x;
                       light->SetUvRect(uv);
                   })
            ->SetTarget(light)
            .SetLink(*light);
    }
    else
    {
        bar.SetValue(fill);
    }
    if (const BigInteger* cost = ChestCost(type, chest.Level))
    {
        Comps.mTmpChestCost->SetText(Game::BigIntegerFormatter::AAFormat(*cost));
        Comps.mTmpChestCost->SetColor(GoldShown() < *cost ? Red : White);
    }
    SkeletonGraphic& spine = *Comps.mSpineChest;
    if (spine.IsValid())
    {
        Skeleton& skeleton = spine.GetSkeleton();
        // The skins are named by the rarity's number, so rarity 3 wears skin "3". The skin is set
        // before the logo because attachments are looked up through it. A type without a logo
        // attachment leaves the logo as it is.
        skeleton.SetSkin(std::to_string(int(chest.Rarity)));
        const std::string logo = Cfg::EnumToString(type);
        if (skeleton.GetAttachment("logo", logo) != nullptr)
        {
            skeleton.SetAttachment("logo", logo);
        }
    }
}

// Colour only. The price itself depends on type and chest level and is written by
// RefreshEquipmentChestInfo.
void UIMainCombine::RefreshChestCost()
{
    if (m_Combine == nullptr)
    {
        return;
    }
    const BigInteger* cost = ChestCost(SelectingType, m_Combine->GetEuipmentChestLevelExp(SelectingType).Level);
    if (cost != nullptr)
    {
        Comps.mTmpChestCost->SetColor(GoldShown() < *cost ? Red : White);
    }
}

void UIMainCombine::CheckStartAutoCombine()
{
    const Game::DataMgrCore* data = Game::DataMgrCore::Instance();
    // The account record decides whether automatic merging is on; this flag is a copy, renewed on
    // each call.
    AutoCombineEnable = data != nullptr && data->Data() != nullptr && data->Data()->AutoCombinerDuration > 0;
    if (!AutoCombineEnable)
    {
        autoCombineTimer.reset();
        autoCombineTimer2.reset();
    }
    else
    {
        const bool adv = m_Combine != nullptr && m_Combine->HasHighAutoMergeAdv();
        const Cfg::Global::CfgCommon* common = Common();
        const float openGap = common == nullptr ? 0 : adv ? common->AutoOpenGapAdv : common->AutoOpenGap;
        const float mergeGap = common == nullptr ? 0 : adv ? common->AutoCombineGapAdv : common->AutoCombineGap;
        // Both timers are rebuilt on every call, so a running gap starts over. A gap of 0 or less
        // leaves its timer empty, and AutoCombineUpdate then skips that half: purchases and merges
        // run independently of each other.
        autoCombineTimer.reset();
        autoCombineTimer2.reset();
        if (openGap > 0)
        {
            autoCombineTimer = Timer::Repeating(0, openGap);
        }
        if (mergeGap > 0)
        {
            autoCombineTimer2 = Timer::Repeating(AutoCombineDelay, mergeGap);
        }
    }
    RefreshAutoCombineInfo();
}

// Reads AutoCombineEnable for the knob: KnobX to the right of the middle when on, the same
// distance to the left when off. CheckStartAutoCombine therefore calls this again after renewing
// the flag.
void UIMainCombine::RefreshAutoCombineInfo()
{
    if (IsLocked(SystemUnLockType::AutoMerge))
    {
        SetShown(Comps.mTransAutoLock, true);
        SetShown(Comps.mTransAutoBar, false);
        return;
    }
    SetShown(Comps.mTransAutoLock, false);
    SetShown(Comps.mTransAutoBar, true);
    const bool adv = m_Combine != nullptr && m_Combine->HasHighAutoMergeAdv();
    SetShown(Comps.mTransAdvAuto, adv);
    SetShown(Comps.mTransAutoBarHandAdv, adv);
    SetShown(Comps.mTransAutoText, !adv);
    Comps.mRectAutoBarHand->SetAnchoredPosition({AutoCombineEnable ? KnobX : -KnobX, 0});
}

void UIMainCombine::SwitchAutoCombine()
{
    if (m_Combine != nullptr)
    {
        // The manager is asked to flip the setting, and the result is read back from the record
        // below. If the record does not change, neither do the switch and the timers.
        m_Combine->SwitchAutoCombine(!AutoCombineEnable);
    }
    CheckStartAutoCombine();
}

void UIMainCombine::OnPropsNumUpdate(Game::PropsNumUpdateEvent& message)
{
    // Gaps and flight counts depend on HasHighAutoMergeAdv, so a change in this kind of item
    // rebuilds the timers too.
    if (message.Cfg != nullptr && message.Cfg->Type == Cfg::PropsType::AutoMergeAdv)
    {
        RefreshAutoCombineInfo();
        CheckStartAutoCombine();
    }
}

void UIMainCombine::AutoCombineUpdate(float deltaTime)
{
    if (autoCombineTimer && autoCombineTimer->Update(deltaTime))
    {
        // The result does not matter here: without gold or space, the next beat simply tries
        // again.
        OpenBox(false);
    }
    if (autoCombineTimer2 && autoCombineTimer2->Update(deltaTime))
    {
        TryAutoCombine();
    }
}

void UIMainCombine::TryAutoCombine()
{
    if (!AutoCombineEnable || m_Combine == nullptr)
    {
        return;
    }
    const Cfg::Global::CfgCommon* common = Common();
    const bool adv = m_Combine->HasHighAutoMergeAdv();
    // Without configuration the limit is 0, so no flight starts.
    const int most = common == nullptr ? 0 : adv ? common->CombineCountAdv : common->CombineCount;
    const int cells = int(Comps.mCombineGridCompsDraggingList.size());
    // Each flight holds two entries of the list. With a limit of 2, four entries are full; three,
    // a flight and the finger's item, count as one flight. It is asked again before each start
    // because StartFlight adds to the list.
    auto full = [&] {
        const int flying = int(autoCombineMovingIndexes.size()) / 2;
        return flying >= most || flying >= cells;
    };
    if (full())
    {
        return;
    }
    const EquipmentType combineType = SelectingType;
    // The pairs are held in a list of their own, so the loop is not disturbed when StartFlight
    // extends the moving list that was passed in.
    const auto pairs = m_Combine->GetCoupleGridIndexs(combineType, &autoCombineMovingIndexes, !adv);
    for (const auto& [index1, index2] : pairs)
    {
        if (full())
        {
            return;
        }
        // Take the lowest free entry. Its number names both the busy flag and the drag cell, so it
        // has to exist in both lists.
        int dragging = -1;
        for (int k = 0; k < int(draggingIndexes.size()) && k < cells; ++k)
        {
            if (!draggingIndexes[size_t(k)])
            {
                dragging = k;
                break;
            }
        }
        if (dragging == -1)
        {
            return;
        }
        StartFlight(dragging, index1, index2, combineType);
    }
}

// Sends a copy of the item at `index1` to the cell of `index2`. The source is hidden by scale as
// in OnCellBeginDrag, while the target stays visible until the merge redraws it.
void UIMainCombine::StartFlight(int dragging, int index1, int index2, EquipmentType combineType)
{
    draggingIndexes[size_t(dragging)] = true;
    CombineGridComps& from = GetIndexGridItem(index1);
    const CombineGridComps& to = GetIndexGridItem(index2);
    CombineGridComps& drag = Comps.mCombineGridCompsDraggingList[size_t(dragging)];
    drag.mImgRarity->SetSprite(from.mImgRarity->GetSprite());
    drag.mImgIcon->SetSprite(from.mImgIcon->GetSprite());
    drag.mTmpLevel->SetText(from.mTmpLevel->GetText());
    SetShown(drag.mTransUsing, from.mTransUsing->GetGameObject().ActiveSelf());
    SetScale(*from.mImgRarity, 0);
    SetScale(*from.mTransUsing, 0);
    SetShown(drag.mEventTBg, true);

    Transform& flyer = drag.mEventTBg->GetTransform();
    const Vector3 p1 = from.mEventTBg->GetTransform().Position();
    const Vector3 p2 = to.mEventTBg->GetTransform().Position();
    flyer.SetPosition(p1);
    // The vector at right angles to the path, later brought to length 1. From (0, 0) to (4, 0) it
    // is (0, -4), then (0, -1), and is turned to (0, 1) so that the path never bows downward.
    Vector3 normal{p2.y - p1.y, -(p2.x - p1.x), 0};
    const float length = std::sqrt(normal.x * normal.x + normal.y * normal.y);
    // Two cells at the same point would mean dividing by zero; the path then stays straight.
    normal = length <= 1e-5f ? Vector3{} : normal / length;
    if (normal.y < 0)
    {
        normal = normal * -1.0f;
    }
    // The middle of the path, moved half a unit sideways: for the example above (2, 0.5).
    const Vector3 middle = (p1 + p2) / 2.0f + normal / 2.0f;
    // Both ends are marked, so that the next beat knows that both cells are taken and full()
    // counts this as one flight.
    autoCombineMovingIndexes.push_back(index1);
    autoCombineMovingIndexes.push_back(index2);
    const Cfg::Global::CfgCommon* common = Common();
    auto path = Tweens::Path(flyer, {p1, middle, p2}, common != nullptr ? common->CombineTime : 0, PathType::CatmullRom, 10);
    // Indexes and type are captured as they are now, because the player may switch to another type
    // before the item lands.
    path->OnComplete([this, dragging, index1, index2, combineType] { EndFlight(dragging, index1, index2, combineType); });
}

// Runs on arrival and also when ResetAutoCombine lands the flight early. The clean-up happens in
// both cases, the merge only after a real arrival.
void UIMainCombine::EndFlight(int dragging, int index1, int index2, EquipmentType combineType)
{
    CombineGridComps& drag = Comps.mCombineGridCompsDraggingList[size_t(dragging)];
    SetShown(drag.mEventTBg, false);
    CombineGridComps& from = GetIndexGridItem(index1);
    SetScale(*from.mImgRarity, 1);
    SetScale(*from.mTransUsing, 1);
    // Decided before the indexes are erased below, since a missing `index1` is the sign that the
    // flight was cancelled. A flight that began on another type's board does not merge either.
    const bool merge = std::find(autoCombineMovingIndexes.begin(), autoCombineMovingIndexes.end(), index1) !=
                           autoCombineMovingIndexes.end() &&
                       SelectingType == combineType;
    draggingIndexes[size_t(dragging)] = false;
    std::erase(autoCombineMovingIndexes, index1);
    std::erase(autoCombineMovingIndexes, index2);
    if (merge)
    {
        // Sent last, so that handlers of the event find the cells and the drag cell free again.
        Game::CombineDropEvent::SendEventMessage(SelectingType, index1, index2, false);
    }
}

// ---------------------------------------------------------------------------------------------
// Fight power, stats strip and panel, enhance entry

void UIMainCombine::RefreshFightPower()
{
    if (m_Stats == nullptr)
    {
        return;
    }
    // m_Value is a scratch value that RefreshStatsInfos overwrites as well; what has to last is
    // copied to m_Power.
    m_Stats->GetFightPower(m_Value);
    // m_PowerShown forces the first drawing, even if the power happens to equal the initial
    // m_Power.
    if (!m_PowerShown || m_Value != m_Power)
    {
        m_Power = m_Value;
        m_PowerShown = true;
        Comps.mTmpPower->SetText(Game::BigIntegerFormatter::AAFormat(m_Power));
    }
}

void UIMainCombine::RefreshStatsInfos(bool isInit)
{
    // Cleared before the early return, so that missing data does not cause a new attempt on every
    // frame.
    needRefreshStatsInfo = false;
    auto* table = Cfg::Battle::TbStats::Instance();
    if (table == nullptr || m_Stats == nullptr)
    {
        return;
    }
    size_t row = 0;
    size_t strip = 0;
    // `row` counts the lines of the full panel and `strip` the cells of the short strip; only
    // growth stats advance them. Growth stats beyond the last panel line are left out.
    for (const Cfg::Battle::CfgStats* stat : table->DataList())
    {
        if (!stat->Growth)
        {
            continue;
        }
        if (row >= Comps.mAllStatsItemCompsStatsList.size())
        {
            break;
        }
        const int kind = int(stat->StatsType);
        StatsValueComps* cell = nullptr;
        // The strip takes the kinds up to CHD except CHC. Its counter moves on even if the value
        // has not changed, so a stat keeps the same cell in every pass.
        if (kind <= int(Cfg::StatsType::CHD) && stat->StatsType != Cfg::StatsType::CHC &&
            strip < Comps.mStatsValueCompsStatsList.size())
        {
            cell = &Comps.mStatsValueCompsStatsList[strip++];
        }
        AllStatsItemComps& item = Comps.mAllStatsItemCompsStatsList[row];
        if (isInit)
        {
            if (cell != nullptr)
            {
                Game::SpriteLoadHelper::LoadSprite(*cell->mImgIcon, stat->Icon, false);
            }
            Game::SpriteLoadHelper::LoadSprite(*item.mImgIcon, stat->Icon, false);
            item.mTmpName->SetText(Game::L10nHelper::GetLanguage(stat->Name));
        }
        m_Stats->GetFinalStatsValue(stat->StatsType, m_Value);
        if (isInit || !m_StatShown[row] || m_Value != m_StatValues[row])
        {
            m_StatValues[row] = m_Value;
            m_StatShown[row] = true;
            std::string text = Game::StatsValueFormatter::Format(stat->StatsType, m_Value);
            if (cell != nullptr)
            {
                cell->mTmpValue->SetText(text);
            }
            item.mTmpValue->SetText(std::move(text));
        }
        ++row;
    }
    // Put the highlight on the selected type's icon, but not while OnSwitchSelectingType is moving
    // it there, or it would jump.
    if (size_t(SelectingType) < Comps.mStatsValueCompsStatsList.size() && !TweenEngine::Current().IsTweening(&Highlight()))
    {
        Highlight().SetPosition(Comps.mStatsValueCompsStatsList[size_t(SelectingType)].mImgIcon->GetTransform().Position());
    }
}

void UIMainCombine::OnBtnStatsInfoClicked()
{
    TweenAnimation& panel = *Comps.mDAnimAllStatsPanel;
    // As Arrange sets it up, the animation runs from a smaller scale to the current one. An
    // interrupted run could leave a smaller scale behind, which would then become the end size.
    panel.GetTransform().SetLocalScale({1, 1, 1});
    // Removes the listener left by the last closing; otherwise the end of the opening animation
    // would hide the panel again.
    panel.OnStepComplete().RemoveAllListeners();
    panel.Restart();
    SetShown(Comps.mTransAllStatsMask, true);
}

void UIMainCombine::OnOBtnAllStatsMaskClicked()
{
    TweenAnimation& panel = *Comps.mDAnimAllStatsPanel;
    panel.GetTransform().SetLocalScale({1, 1, 1});
    panel.PlayBackwards();
    // The mask holds the panel, so it is hidden only after the backward run has ended.
    panel.OnStepComplete().SetListener([this] { SetShown(Comps.mTransAllStatsMask, false); });
    // A panel with nothing to animate never reports an end.
    if (!panel.GetTween())
    {
        panel.OnStepComplete().RemoveAllListeners();
        SetShown(Comps.mTransAllStatsMask, false);
    }
}

void UIMainCombine::RefreshStatsButtons()
{
    // Called for every window that opens or closes, but only the enhance window hides the stats
    // button and the highlight.
    const bool shown = !UniWindowHelper::HasWindow(EnhanceWindow);
    SetShown(Comps.mBtnStatsInfo, shown);
    SetShown(Comps.mTransSelectedStatsBg, shown);
}

void UIMainCombine::RefreshEnhanceBtn()
{
    const bool locked = IsLocked(SystemUnLockType::EquipmentEnhance);
    SetShown(Comps.mTransEnhanceBg, !locked);
    SetShown(Comps.mTransEnhanceBgGray, locked);
    SetShown(Comps.mTransEnhanceLock, locked);
    if (locked)
    {
        Comps.mDAnimWeaponIcon->Pause();
    }
    else
    {
        Comps.mDAnimWeaponIcon->Restart();
    }
    // Without an equipped weapon there is no row to draw: the icon stays empty.
    const int level = m_Combine != nullptr ? m_Combine->GetUsingEquipmentLevel(int(EquipmentType::Weapon)) : 0;
    // The picture is loaded again only for a new level. Lock marks and pulse above are handled on
    // every call, since they follow the unlock state.
    if (level == m_EnhanceIconLevel)
    {
        return;
    }
    m_EnhanceIconLevel = level;
    const Cfg::Equipment::CfgEquipment* row = EquipmentRow(EquipmentType::Weapon, level);
    if (row != nullptr)
    {
        Game::SpriteLoadHelper::LoadSprite(*Comps.mImgWeaponIcon, row->GetIconPath(), false);
    }
    else
    {
        Comps.mImgWeaponIcon->SetSprite(nullptr);
    }
}

void UIMainCombine::OnBtnEnhanceClicked()
{
    if (TipIfLocked(SystemUnLockType::EquipmentEnhance))
    {
        return;
    }
    UniWindowHelper::OpenWindowAsync(EnhanceWindow);
}

// ---------------------------------------------------------------------------------------------
// The built layout

// A layout built from the holder lays every control out flat in a small tile of the screen, with
// the first field as the panel and each cell's first field as the cell. Give the board its place
// over the lower half of the screen above the tab bar: the stats strip, the slots, the 5 x 3 grid
// (list position 0 top left), the chest and the auto switch; nest what shows and hides together,
// let only the controls that take touches take them, and give the nodes that are a panel or a cell
// in the built tree a node of their own where they show and hide by themselves.
void UIMainCombine::Arrange()
{
    GameObject& panel = *Panel();
    UIMainCombineComps& c = Comps;
    // Only a built layout is arranged: there the highlight field is the panel itself and the
    // controls lie flat. Any other layout is left as it is.
    if (&c.mTransSelectedStatsBg->GetGameObject() != &panel || !BuiltLayout::IsFlat(*c.mTmpPower, *c.mTransSelectedStatsBg))
    {
        return;
    }
    RectTransform& root = *panel.GetRectTransform();
    {
        // In a built layout this field is the panel itself, and RefreshStatsButtons, by hiding it,
        // would hide the whole board. The highlight gets a node of its own, which can also be
        // moved freely.
        GameObject& highlight = GameObject::CreateUI("TransSelectedStatsBg", &panel.GetTransform());
        highlight.AddComponent<Image>().SetRaycastTarget(false);
        Nest(*highlight.GetRectTransform(), root, {0.24f, 0.455f}, {0.36f, 0.495f});
        c.mTransSelectedStatsBg = highlight.GetRectTransform();
    }
    Nest(*c.mTmpPower, root, {0.02f, 0.46f}, {0.22f, 0.49f});
    RaycastOff(c.mTmpPower);
    for (size_t k = 0; k < c.mStatsValueCompsStatsList.size(); ++k)
    {
        StatsValueComps& cell = c.mStatsValueCompsStatsList[k];
        // Cells start at 0.24, 0.38, 0.52 and 0.66. The fourth ends at 0.78, just before the stats
        // button at 0.80.
        const float x = 0.24f + 0.14f * float(k);
        Nest(*cell.mImgIcon, root, {x, 0.46f}, {x + 0.12f, 0.49f});
        Nest(*cell.mTmpValue, *cell.mImgIcon, {0.4f, 0}, {1, 1});
        RaycastOff(cell.mImgIcon);
        RaycastOff(cell.mTmpValue);
    }
    Nest(*c.mBtnStatsInfo, root, {0.80f, 0.46f}, {0.87f, 0.49f});
    Nest(*c.mBtnEnhance, root, {0.89f, 0.455f}, {0.98f, 0.495f});
    Stretch(*c.mTransEnhanceBg, *c.mBtnEnhance);
    Stretch(*c.mTransEnhanceBgGray, *c.mBtnEnhance);
    Stretch(*c.mDAnimWeaponIcon, *c.mBtnEnhance);
    Stretch(*c.mImgWeaponIcon, *c.mDAnimWeaponIcon);
    RaycastOff(c.mImgWeaponIcon);
    Nest(*c.mTransEnhanceLock, *c.mBtnEnhance, {0.6f, 0}, {1, 0.4f});
    // An endless pulse between normal size and 1.1; RefreshEnhanceBtn pauses it while the feature
    // is locked.
    c.mDAnimWeaponIcon->AnimationKind = TweenAnimation::Kind::Scale;
    c.mDAnimWeaponIcon->To = {1.1f, 1.1f, 1};
    c.mDAnimWeaponIcon->Duration = 0.6;
    c.mDAnimWeaponIcon->Loops = Tween::Endless;
    c.mDAnimWeaponIcon->Loop = LoopType::Yoyo;
    c.mDAnimWeaponIcon->AnimationEase = Ease::OutSine;

    for (size_t k = 0; k < c.mEquipmentGridCompsEquipmentsList.size(); ++k)
    {
        EquipmentGridComps& slot = c.mEquipmentGridCompsEquipmentsList[k];
        const float x = 0.05f + 0.23f * float(k);
        RectTransform& node = *slot.mTransUnSelecting;
        Nest(node, root, {x, 0.40f}, {x + 0.2f, 0.45f});
        // The occupied frame shows and hides on its own, not with the slot.
        GameObject& frame = GameObject::CreateUI("TransUnSelecting", &node.GetTransform());
        Stretch(*frame.GetRectTransform(), node);
        slot.mTransUnSelecting = frame.GetRectTransform();
        Stretch(*slot.mImgBg, node);
        Stretch(*slot.mTransSelecting, node);
        Stretch(*slot.mImgType, node);
        Stretch(*slot.mImgRarity, node);
        // Under the rarity frame, so an empty slot hides picture and level together with the frame
        // and shows the type image instead.
        Stretch(*slot.mImgWeapon, *slot.mImgRarity);
        Nest(*slot.mTmpLevel, *slot.mImgRarity, {0, 0}, {1, 0.3f});
        Stretch(*slot.mRectBg, node);
        Stretch(*slot.mTransLock, node);
        Stretch(*slot.mBtnBg, node);
        for (Graphic* g : {static_cast<Graphic*>(slot.mImgBg), static_cast<Graphic*>(slot.mImgRarity),
                           static_cast<Graphic*>(slot.mImgWeapon), static_cast<Graphic*>(slot.mTmpLevel),
                           static_cast<Graphic*>(slot.mImgType)})
        {
            RaycastOff(g);
        }
        if (Image* image = slot.mBtnBg->GetGameObject().GetComponent<Image>())
        {
            // Transparent but kept, because the image still has to receive the slot's touches.
            image->SetColor({1, 1, 1, 0});
        }
    }

    Nest(*c.mTransPlaneCombine, root, {0.05f, 0.20f}, {0.95f, 0.39f});
    // Shared by the grid cells and the drag cells, so that a lifted item looks the same as in its
    // cell.
    auto arrangeCell = [](CombineGridComps& cell)
    {
        Component& node = *cell.mEventTBg;
        Stretch(*cell.mRectBg, node);
        Stretch(*cell.mGroupBg, node);
        Stretch(*cell.mImgEffEdgeLight, node);
        Stretch(*cell.mImgRarity, node);
        // The item (icon and level) hides with its rarity frame.
        Stretch(*cell.mImgIcon, *cell.mImgRarity);
        Nest(*cell.mTmpLevel, *cell.mImgRarity, {0, 0}, {1, 0.3f});
        Nest(*cell.mTransUsing, node, {0, 0.7f}, {0.3f, 1});
        Stretch(*cell.mImgLock, node);
        Nest(*cell.mTransCost, node, {0, 0}, {1, 0.5f});
        Stretch(*cell.mTmpCost, *cell.mTransCost);
        Stretch(*cell.mImgEffFlare, node);
        Stretch(*cell.mImgEffBlink, node);
        for (Graphic* g : {static_cast<Graphic*>(cell.mImgEffEdgeLight), static_cast<Graphic*>(cell.mImgRarity),
                           static_cast<Graphic*>(cell.mImgIcon), static_cast<Graphic*>(cell.mTmpLevel),
                           static_cast<Graphic*>(cell.mImgLock), static_cast<Graphic*>(cell.mTmpCost),
                           static_cast<Graphic*>(cell.mImgEffFlare), static_cast<Graphic*>(cell.mImgEffBlink)})
        {
            RaycastOff(g);
        }
        for (Image* image : {cell.mImgEffEdgeLight, cell.mImgEffFlare, cell.mImgEffBlink})
        {
            SetShown(image, false);
        }
    };
    for (int p = 0; p < UIMainCombineComps::GridCount; ++p)
    {
        CombineGridComps& cell = c.mCombineGridCompsGridList[size_t(p)];
        // Position 7 is column 2 of row 1, counted from the top left: it spans 0.41 to 0.59 across
        // and about 0.353 to 0.647 up the panel, margins included.
        const float col = float(p % 5), row = float(p / 5);
        Nest(*cell.mEventTBg, *c.mTransPlaneCombine, {col / 5 + 0.01f, 1 - (row + 1) / 3 + 0.02f},
             {(col + 1) / 5 - 0.01f, 1 - row / 3 - 0.02f});
        arrangeCell(cell);
    }

    Nest(*c.mSliderLevelExp, root, {0.05f, 0.13f}, {0.33f, 0.16f});
    Stretch(*c.mRImgExpLight, *c.mSliderLevelExp);
    Stretch(*c.mTmpChestExp, *c.mSliderLevelExp);
    Nest(*c.mTmpChestLv, root, {0.05f, 0.16f}, {0.33f, 0.19f});
    for (Graphic* g : {static_cast<Graphic*>(c.mRImgExpLight), static_cast<Graphic*>(c.mTmpChestExp),
                       static_cast<Graphic*>(c.mTmpChestLv)})
    {
        RaycastOff(g);
    }
    Nest(*c.mBtnOpen, root, {0.38f, 0.11f}, {0.62f, 0.19f});
    Stretch(*c.mSpineChest, *c.mBtnOpen);
    Nest(*c.mTmpChestCost, *c.mBtnOpen, {0, 0}, {1, 0.3f});
    RaycastOff(c.mTmpChestCost);
    Nest(*c.mTransOpenEffPos, *c.mBtnOpen, {0.3f, 0.3f}, {0.7f, 0.7f});
    c.mBtnOpen->m_CanLongPress = true;
    c.mBtnOpen->m_LongPressDurationTime = 0.3f;
    // The starting gap only; OpenBox shortens it while the button is held.
    c.mBtnOpen->m_LongPressIntervalTime = HoldGapStart;
    c.mSpineChest->GetGameObject().GetOrAddComponent<SkeletonDataSource>().Load(ChestSkeleton);

    Nest(*c.mBtnAuto, root, {0.70f, 0.12f}, {0.95f, 0.18f});
    Stretch(*c.mTransAutoLock, *c.mBtnAuto);
    Nest(*c.mTransAutoBar, *c.mBtnAuto, {0.2f, 0.3f}, {0.8f, 0.7f});
    Nest(*c.mTransAutoText, *c.mBtnAuto, {0, 0.7f}, {1, 1});
    Nest(*c.mTransAdvAuto, *c.mBtnAuto, {0, 0.7f}, {1, 1});
    for (RectTransform* knob : {c.mRectAutoBarHand, c.mTransAutoBarHandAdv})
    {
        // Anchored to the middle of the bar, so that RefreshAutoCombineInfo can place the knob at
        // plus or minus KnobX from there.
        Nest(*knob, *c.mTransAutoBar, {0.5f, 0.5f}, {0.5f, 0.5f});
        knob->SetSizeDelta({30, 30});
    }
    // The advanced knob sits inside the normal one, so moving the normal knob carries both.
    Nest(*c.mTransAutoBarHandAdv, *c.mRectAutoBarHand, {0, 0}, {1, 1});

    // Flights and the finger's item above everything else of the board; they take no touches.
    for (CombineGridComps& drag : c.mCombineGridCompsDraggingList)
    {
        Nest(*drag.mEventTBg, root, {0.5f, 0.5f}, {0.5f, 0.5f});
        drag.mEventTBg->GetGameObject().GetRectTransform()->SetSizeDelta({180, 120});
        arrangeCell(drag);
        // A drag cell lies under the finger; if it took touches, it would cover the cells and
        // controls below it.
        drag.mEventTBg->SetEnabled(false);
        if (Image* image = drag.mEventTBg->GetGameObject().GetComponent<Image>())
        {
            image->SetRaycastTarget(false);
        }
        drag.mEventTBg->GetTransform().SetAsLastSibling();
    }

    // The all-stats panel over the whole screen, closed on its mask.
    Stretch(*c.mTransAllStatsMask, root);
    Stretch(*c.mOBtnAllStatsMask, *c.mTransAllStatsMask);
    if (Image* backdrop = c.mOBtnAllStatsMask->GetGameObject().GetComponent<Image>())
    {
        backdrop->SetColor({0, 0, 0, 0.5f});
    }
    TweenAnimation& anim = *c.mDAnimAllStatsPanel;
    Nest(anim, *c.mTransAllStatsMask, {0.15f, 0.3f}, {0.85f, 0.7f});
    anim.AnimationKind = TweenAnimation::Kind::Scale;
    anim.To = {0.7f, 0.7f, 1};
    // Makes `To` the starting scale: the panel grows from 0.7 to its normal size, and shrinks
    // again when played backwards.
    anim.From = true;
    anim.Duration = 0.2;
    anim.AnimationEase = Ease::OutBack;
    for (size_t k = 0; k < c.mAllStatsItemCompsStatsList.size(); ++k)
    {
        AllStatsItemComps& item = c.mAllStatsItemCompsStatsList[k];
        const float top = 1 - float(k) / float(c.mAllStatsItemCompsStatsList.size());
        const float bottom = 1 - float(k + 1) / float(c.mAllStatsItemCompsStatsList.size());
        Nest(*item.mImgIcon, anim, {0.05f, bottom}, {0.2f, top});
        Nest(*item.mTmpName, anim, {0.25f, bottom}, {0.6f, top});
        Nest(*item.mTmpValue, anim, {0.6f, bottom}, {0.95f, top});
        RaycastOff(item.mImgIcon);
        RaycastOff(item.mTmpName);
        RaycastOff(item.mTmpValue);
    }
    // After the drag cells were moved to the front, so that the open stats panel covers flights as
    // well.
    c.mTransAllStatsMask->GetTransform().SetAsLastSibling();

    // Bound for the layout, not shown by this board.
    for (Component* unused : std::initializer_list<Component*>{
             c.mTmpOwnedEffect, c.mRectSell, c.mSliderRecoverBar, c.mTmpChestNum, c.mTransEffChestUpgrade,
             c.mTransEquipmentBtns, c.mTransChestUpgrade, c.mGroupChestUpgrade, c.mTmpUpgradeTypeTxt, c.mTmpChestOldLv,
             c.mTmpChestNewLv, c.mTmpChestUpgradeTips})
    {
        SetShown(unused, false);
    }
}

}  // namespace Ostrand::UI
