// The mine's tools: taps and drags, the drill and bomb patterns, delayed hits, rewards, the tool
// buttons and the pickaxe countdown.
#include <algorithm>
#include <cmath>

#include "config/EnumTraits.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "config/output/CfgChest.h"
#include "core/data/DataMgrCore.h"
#include "core/events/MineEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reward/CfgChestExt.h"
#include "core/util/BigIntegerFormatter.h"
#include "core/util/TimeHelper.h"
#include "core/window/UIWindowHost.h"
#include "minigames/DataMgrMine.h"
#include "minigames/MineInfoUI.h"
#include "minigames/MineMgr.h"
#include "minigames/TileDataEx.h"
#include "minigames/UIMineGameComps.h"
#include "platform/Color.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "platform/ui/UserData.h"
#include "progression/DataMgrAd.h"
#include "sdk/AdjustEventHelp.h"
#include "sdk/SdkEventHelp.h"
#include "sdk/SdkMgr.h"

namespace Mine
{

using namespace Ostrand;
using namespace Ostrand::Platform;
using Cfg::MineType;
using Cfg::PropsType;
using Game::PropsDeltaType;

namespace
{

// Text ids for SendTip: the first two answer a pickaxe tap on a cell that cannot be dug, the third
// an ad request without a video.
constexpr int TipEmptyCell = 541001;
constexpr int TipDarkCell = 541002;
constexpr int TipNoVideo = 501101;

// Returns the first row of the kind in table order, or null without a table or match. The pointer
// refers to the table's own row, not to a copy.
const Cfg::Global::CfgProps* FirstProps(PropsType kind)
{
    if (auto* props = Cfg::Global::TbProps::Instance())
    {
        for (const auto* row : props->DataList())
        {
            if (row->Type == kind)
            {
                return row;
            }
        }
    }
    return nullptr;
}

int FirstPropsId(PropsType kind)
{
    const auto* row = FirstProps(kind);
    return row ? row->Id : -1;
}

std::string KindName(PropsType kind)
{
    return Cfg::EnumToString(kind);
}

// Null both when no data manager exists and when the current one is not of this family, so callers
// must test the result and have a fallback.
Game::DataMgrMine* MineFamily()
{
    return dynamic_cast<Game::DataMgrMine*>(Game::DataMgrCore::Instance());
}

Game::DataMgrAd* AdFamily()
{
    return dynamic_cast<Game::DataMgrAd*>(Game::DataMgrCore::Instance());
}

std::string CellText(Vector3Int cell)
{
    return Format::Composite("({0}, {1}, {2})", cell.x, cell.y, cell.z);
}

// Plays an animation of a figure once at a speed; `done` runs when it ends, at once when the figure
// has no such animation (so the rules never wait on art that is missing).
void PlayOnce(GameObject* figure, std::string_view name, float speed, std::function<void()> done)
{
    auto* skeleton = figure ? figure->GetComponent<SkeletonComponent>() : nullptr;
    if (skeleton == nullptr || !skeleton->HasAnimation(name))
    {
        if (done)
        {
            done();
        }
        return;
    }
    skeleton->SetTimeScale(speed);
    TrackEntryHandle entry = skeleton->Tracks().SetAnimation(0, name, false);
    // `done` must run on each path. When the track hands back no entry there is no completion to
    // wait for, so it runs at once.
    if (entry && done)
    {
        entry->OnComplete([done = std::move(done)](TrackEntry&) { done(); });
    }
    else if (done)
    {
        done();
    }
}

void PlayLoop(GameObject* figure, std::string_view name)
{
    auto* skeleton = figure ? figure->GetComponent<SkeletonComponent>() : nullptr;
    if (skeleton && skeleton->HasAnimation(name))
    {
        // PlayOnce leaves its speed on the skeleton, so the scale is set back to 1 before a loop
        // starts.
        skeleton->SetTimeScale(1);
        skeleton->Tracks().SetAnimation(0, name, true);
    }
}

}  // namespace

// The rows are indexed by the value of Tool and must stand in its order. The number after the name
// is the count of markers to borrow: the bomb needs 13 for its 13 hits, and the drill's 9 cover
// Rows + 2 hits as long as Rows is at most 7.
const MineMgr::ToolInfo& MineMgr::Info(Tool tool)
{
    static const ToolInfo infos[] = {
        {PropsType::Drill, "Drill", 9, Cfg::SoundType::TreasureDrillBreakIce, Cfg::AdType::MineDrill,
         Cfg::AdjustPointType::T2_getrocket_video_ad_imp, Cfg::AdjustPointType::T2_getrocket_video_ad_click, 541003,
         "Mine_DRILL"},
        {PropsType::Pickaxe, "Pickaxe", 0, Cfg::SoundType::TreasurePickaxeBreakIce, Cfg::AdType::MinePickax,
         Cfg::AdjustPointType::T2_gethammer_video_ad_imp, Cfg::AdjustPointType::T2_gethammer_video_ad_click, 541005,
         "Mine_PICKET"},
        {PropsType::Bomb, "Bomb", 13, Cfg::SoundType::TreasureBombBreakIce, Cfg::AdType::MineBmob,
         Cfg::AdjustPointType::T2_getbomb_video_ad_imp, Cfg::AdjustPointType::T2_getbomb_video_ad_click, 541004,
         "Mine_BOMB"},
    };
    return infos[static_cast<int>(tool)];
}

std::optional<MineMgr::Tool> MineMgr::ToolOf(PropsType kind)
{
    switch (kind)
    {
    case PropsType::Drill:
        return Tool::Drill;
    case PropsType::Pickaxe:
        return Tool::Pickaxe;
    case PropsType::Bomb:
        return Tool::Bomb;
    default:
        return std::nullopt;
    }
}

// Narrows a big number to int without wrapping: an amount too large becomes INT32_MAX, one too far
// below zero becomes 0. Without a data manager nothing is held.
int MineMgr::HeldInt(PropsType kind) const
{
    Game::DataMgrCore* core = Data();
    if (core == nullptr)
    {
        return 0;
    }
    const BigInteger held = core->GetPropsNum(kind, 0);
    return held.TryToInt32().value_or(held > BigInteger(0) ? INT32_MAX : 0);
}

// The configured limit less dayCnt, not below 0: limit 5 and dayCnt 2 leave 3. A missing manager,
// ad or configuration gives 0, which turns the offer off.
int MineMgr::AdsLeft(Tool tool) const
{
    Game::DataMgrAd* ads = AdFamily();
    if (ads == nullptr)
    {
        return 0;
    }
    const Cfg::Output::CfgAdConfig* cfg = nullptr;
    int dayCnt = 0;
    int totalCnt = 0;
    int nextTime = 0;
    if (!ads->GetAd(Info(tool).AdType, cfg, dayCnt, totalCnt, nextTime) || cfg == nullptr)
    {
        return 0;
    }
    return std::max(cfg->AdTimesLimit - dayCnt, 0);
}

int MineMgr::AdReward(Tool tool) const
{
    switch (tool)
    {
    case Tool::Drill:
        return AD_REWARD_DRILL;
    case Tool::Pickaxe:
        return AD_REWARD_PICKAX;
    case Tool::Bomb:
        return AD_REWARD_BMOB;
    }
    // Reached only by a value outside the enum; GrantAdReward pays nothing for an amount of 0.
    return 0;
}

// Wires the tool and exit buttons and may be called again, since old listeners are removed before
// new ones are added. Otherwise a second call would make one tap act twice.
void MineMgr::SetupToolButtons()
{
    UI::UIMineGameComps* hud = Hud();
    if (hud == nullptr)
    {
        return;
    }
    // The listeners belong to the buttons and can outlive the manager, so they hold a reference
    // that they test at each call.
    ObjectRef<MineMgr> self(this);
    const std::pair<Tool, EventTriggerListener*> buttons[] = {
        {Tool::Drill, hud->mEventTdrill}, {Tool::Pickaxe, hud->mEventTpickax}, {Tool::Bomb, hud->mEventTbmob}};
    for (const auto& [tool, button] : buttons)
    {
        if (button == nullptr)
        {
            continue;
        }
        const Tool t = tool;
        button->OnClick.RemoveAllListeners();
        button->OnBeginDragged.RemoveAllListeners();
        button->OnDragging.RemoveAllListeners();
        button->OnEndDragged.RemoveAllListeners();
        button->OnClick.AddListener([self, t](PointerEventData&) {
            if (MineMgr* mgr = self.Get())
                mgr->OnToolClick(t);
        });
        button->OnBeginDragged.AddListener([self, t](PointerEventData& data) {
            if (MineMgr* mgr = self.Get())
                mgr->OnToolBeginDrag(t, data);
        });
        button->OnDragging.AddListener([self, t](PointerEventData& data) {
            if (MineMgr* mgr = self.Get())
                mgr->OnToolDrag(t, data);
        });
        button->OnEndDragged.AddListener([self, t](PointerEventData& data) {
            if (MineMgr* mgr = self.Get())
                mgr->OnToolEndDrag(t, data);
        });
        if (Transform* icon = ToolIcon(t))
        {
            // Remembers the icon at rest; OnToolEndDrag puts it back to these values. The set-up
            // must therefore not run while an icon is being dragged.
            m_IconPositions[static_cast<std::size_t>(t)] = icon->LocalPosition();
            m_IconScales[static_cast<std::size_t>(t)] = icon->LocalScale();
        }
    }
    if (hud->mBtnexit)
    {
        // Removes just the listener added here, by its id, so that others on the exit button stay
        // in place.
        if (m_ExitListener != 0)
        {
            hud->mBtnexit->OnClick().RemoveListener(m_ExitListener);
        }
        m_ExitListener = hud->mBtnexit->OnClick().AddListener([self] {
            if (MineMgr* mgr = self.Get())
                mgr->OnExitClick();
        });
    }
    UpdateSelectMarks();
}

Transform* MineMgr::ToolButton(Tool tool) const
{
    UI::UIMineGameComps* hud = Hud();
    if (hud == nullptr)
    {
        return nullptr;
    }
    EventTriggerListener* button = tool == Tool::Drill     ? hud->mEventTdrill
                                   : tool == Tool::Pickaxe ? hud->mEventTpickax
                                                           : hud->mEventTbmob;
    return button ? &button->GetTransform() : nullptr;
}

// Falls back to the button itself when it has no "Image" child, so dragging then moves the whole
// button.
Transform* MineMgr::ToolIcon(Tool tool) const
{
    Transform* button = ToolButton(tool);
    if (button == nullptr)
    {
        return nullptr;
    }
    Transform* icon = button->Find("Image");
    return icon ? icon : button;
}

void MineMgr::UpdateSelectMarks()
{
    for (Tool tool : {Tool::Drill, Tool::Pickaxe, Tool::Bomb})
    {
        Transform* button = ToolButton(tool);
        if (Transform* mark = button ? button->Find("Select") : nullptr)
        {
            mark->GetGameObject().SetActive(tool == m_SelectIndex);
        }
    }
}

void MineMgr::SelectTool(Tool tool)
{
    m_SelectIndex = tool;
    UpdateSelectMarks();
}

// Selects the tool, and leads on to an ad when none is held and ads are left. Holding even one
// tool makes the tap a plain selection.
void MineMgr::OnToolClick(Tool tool)
{
    if (m_IsRoll)
    {
        Log::Info("正在滚动");
        return;
    }
    SelectTool(tool);
    const ToolInfo& info = Info(tool);
    if (HeldInt(info.Kind) > 0 || AdsLeft(tool) <= 0)
    {
        return;
    }
    if (auto* adjust = Game::AdjustEventHelp::Instance())
    {
        adjust->AdjustEvent(info.AdClicked);
    }
    Game::DataMgrAd* ads = AdFamily();
    if (ads && ads->CheckShopRemoveAd())
    {
        // The remove-ad privilege skips the video, as on every other ad button.
        GrantAdReward(tool);
        return;
    }
    Game::SdkMgr* sdk = Game::SdkMgr::Instance();
    auto* events = Game::SdkEventHelp::Instance();
    if (sdk && sdk->hasVideo())
    {
        if (events)
        {
            events->ad_statue_success();
        }
        // Nothing is paid here. The reward follows through OnAdRewarded, which is given the
        // position name and finds the tool by it.
        sdk->showVideo(info.AdPosition);
    }
    else
    {
        if (events)
        {
            events->ad_statue();
        }
        SendTip(TipNoVideo);
    }
}

// Matches the ad position against the three tools. Names belonging to other ads match none of them
// and are ignored.
void MineMgr::OnAdRewarded(const std::string& position)
{
    for (Tool tool : {Tool::Drill, Tool::Pickaxe, Tool::Bomb})
    {
        if (position == Info(tool).AdPosition)
        {
            GrantAdReward(tool);
            return;
        }
    }
}

// Pays the tool and counts the ad. Both happen before RefToolBtnStatus, which reads the held
// amount and the ads left to decide whether the badge stays.
void MineMgr::GrantAdReward(Tool tool)
{
    const ToolInfo& info = Info(tool);
    const int amount = AdReward(tool);
    if (Game::DataMgrCore* core = Data(); core && amount > 0)
    {
        core->HandlePropsDelta(info.Kind, BigInteger(amount), 0, false, PropsDeltaType::Drop_MineAd);
    }
    if (Game::DataMgrAd* ads = AdFamily())
    {
        ads->AddAdCount(info.AdType, false);
    }
    HandArrive(info.Kind, amount);
    RefToolBtnStatus(tool);
}

void MineMgr::OnToolBeginDrag(Tool tool, PointerEventData&)
{
    if (m_IsRoll)
    {
        Log::Info("正在滚动");
        return;
    }
    // Must be set before AllowOp, which checks the selected tool and takes no argument.
    m_SelectIndex = tool;
    if (!AllowOp())
    {
        Log::Info("道具不足");
        // This flag makes the following drag and end-drag events of the same gesture return at
        // once.
        m_DragAllowed = false;
        return;
    }
    UpdateSelectMarks();
    if (Transform* icon = ToolIcon(tool))
    {
        // Enlarges from the saved scale, not the current one, so repeated drags do not let the
        // icon grow.
        const Vector3 scale = m_IconScales[static_cast<std::size_t>(tool)];
        icon->SetLocalScale({scale.x + 0.5f, scale.y + 0.5f, scale.z});
    }
    m_IsDrag = true;
    m_DragAllowed = true;
    // Borrowed once for the whole drag; OnPress merely moves the markers while m_IsDrag is set.
    TakeMarkers(tool);
}

void MineMgr::OnToolDrag(Tool tool, PointerEventData& data)
{
    if (!m_DragAllowed || m_IsRoll)
    {
        return;
    }
    if (Transform* icon = ToolIcon(tool))
    {
        icon->SetPosition(Vector3(data.Position));
    }
    OnPress(data.Position);
}

// Puts the icon back, fixes the cells to be hit and hands over to OnUp. Outside the board no cells
// are collected, and ExplodeCell turns the drop down.
void MineMgr::OnToolEndDrag(Tool tool, PointerEventData& data)
{
    if (!m_DragAllowed || m_IsRoll)
    {
        return;
    }
    if (Transform* icon = ToolIcon(tool))
    {
        icon->SetLocalPosition(m_IconPositions[static_cast<std::size_t>(tool)]);
        icon->SetLocalScale(m_IconScales[static_cast<std::size_t>(tool)]);
    }
    if (tool != Tool::Pickaxe)
    {
        // The cells are read from the markers, so this must come before the markers go back to the
        // pool. The pickaxe borrows none and skips the step.
        if (InBoard(ScreenToCell(data.Position)))
        {
            Log::Info("<color=blue>[拖拽] 计算 道具范围</color>");
            CalPropDamage();
        }
        ReturnAllMarkers();
    }
    OnUp(data.Position);
    m_IsDrag = false;
    m_DragAllowed = false;
}

bool MineMgr::InfoPanelShown() const
{
    UI::UIMineGameComps* hud = Hud();
    if (hud && hud->mTransInfo && hud->mTransInfo->GetGameObject().ActiveInHierarchy())
    {
        return true;
    }
    return Game::UIWindowHost::Current().CheckTopWindowName("Ostrand.UI.UICommGet");
}

// Runs on a press and again for each drag event. It colours the cursor marker and moves the
// pattern to the cell under the finger; no tool is spent until OnUp.
void MineMgr::OnPress(Vector2 screen)
{
    if (InfoPanelShown())
    {
        return;
    }
    if (m_IsRoll)
    {
        Log::Info("正在滚动");
        return;
    }
    const Vector3Int cell = ScreenToCell(screen);
    if (!InBoard(cell))
    {
        return;
    }
    if (m_Explosion)
    {
        GameObject& marker = m_Explosion->GetGameObject();
        marker.SetActive(true);
        marker.GetTransform().SetPosition(CellCenter(cell));
        marker.GetTransform().SetLocalScale(Vector3::One());
        const bool ground = TilemapRock ? TilemapRock->HasTile(cell) : false;
        const bool dark = TilemapBlock ? TilemapBlock->HasTile(cell) : false;
        // Green needs a ground tile with no dark tile over it. All else is red, a missing ground
        // map included.
        m_Explosion->SetColor(ground && !dark ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
    }
    // Reset on each press, so that ExplodeCell does not take a drag for a tap and collect its
    // cells a second time.
    m_IsClick = false;
    if (!AllowOp())
    {
        return;
    }
    if (m_SelectIndex == Tool::Pickaxe)
    {
        return;
    }
    // A press without a drag has no markers yet. They are borrowed here, and m_IsClick tells
    // ExplodeCell to collect the cells and return the markers itself.
    if (!m_IsDrag)
    {
        m_IsClick = true;
        TakeMarkers(m_SelectIndex);
    }
    LayPattern(m_SelectIndex, cell);
}

void MineMgr::OnUp(Vector2 screen)
{
    if (m_Explosion)
    {
        m_Explosion->GetGameObject().SetActive(false);
    }
    ExplodeCell(ScreenToCell(screen));
}

// Does nothing while markers are held, so several presses in one gesture share a set. A pool that
// runs short gives a smaller set, and LayPattern then lays fewer cells.
void MineMgr::TakeMarkers(Tool tool)
{
    if (!m_MarkersInUse.empty() || m_Pool == nullptr)
    {
        return;
    }
    for (int i = 0; i < Info(tool).Markers; ++i)
    {
        if (GameObject* marker = m_Pool->Take())
        {
            m_MarkersInUse.push_back(marker);
        }
    }
}

void MineMgr::ReturnAllMarkers()
{
    if (m_Pool)
    {
        for (GameObject* marker : m_MarkersInUse)
        {
            m_Pool->Return(marker);
        }
    }
    m_MarkersInUse.clear();
}

// Lists the cells a tool hits around a cell, in the order they are hit, without checking the side
// or lower borders. The pickaxe gets an empty list.
std::vector<BoomTile> MineMgr::Pattern(Tool tool, Vector3Int cell) const
{
    std::vector<BoomTile> hits;
    const int x = cell.x;
    const int y = cell.y;
    if (tool == Tool::Drill)
    {
        // The drill takes the full visible column, so cell.y plays no part. With m_LastY -
        // m_genLineCount = -10 and Rows = 7 it runs from -3 down to -9, followed by the two
        // neighbours of the lowest cell.
        const int top = m_LastY - m_genLineCount + Rows;
        const int bottom = m_LastY - m_genLineCount + 1;
        for (int row = top; row >= bottom; --row)
        {
            hits.push_back({{x, row, 0}, false});
        }
        hits.push_back({{x - 1, bottom, 0}, true});
        hits.push_back({{x + 1, bottom, 0}, true});
    }
    else if (tool == Tool::Bomb)
    {
        // A block of three by three around the cell plus one tip two cells away on each side, 13
        // in all. The tips are marked as delayed, so SetPropDamage lets them burst after the
        // block.
        hits = {{{x - 2, y, 0}, true},     {{x - 1, y, 0}, false},     {{x, y, 0}, false},
                {{x + 1, y, 0}, false},    {{x + 2, y, 0}, true},      {{x - 1, y + 1, 0}, false},
                {{x, y + 1, 0}, false},    {{x + 1, y + 1, 0}, false}, {{x, y + 2, 0}, true},
                {{x - 1, y - 1, 0}, false}, {{x, y - 1, 0}, false},    {{x + 1, y - 1, 0}, false},
                {{x, y - 2, 0}, true}};
    }
    return hits;
}

// Pairs hits with markers by index and stops at the shorter list. Each marker stores its cell and
// delay, and CalPropDamage later reads them from there.
void MineMgr::LayPattern(Tool tool, Vector3Int cell)
{
    const std::vector<BoomTile> hits = Pattern(tool, cell);
    for (std::size_t i = 0; i < hits.size() && i < m_MarkersInUse.size(); ++i)
    {
        GameObject* marker = m_MarkersInUse[i];
        marker->GetTransform().SetPosition(CellCenter(hits[i].Cell));
        if (auto* tile = marker->GetComponent<MineHeightTile>())
        {
            tile->SetTilePos(hits[i].Cell);
            tile->IsDelay = hits[i].IsDelay;
        }
    }
}

// Turns the laid markers into the list of pending hits, so it needs them still in m_MarkersInUse.
// The list is built anew each time.
void MineMgr::CalPropDamage()
{
    m_DamagePos.clear();
    const int top = m_LastY - m_genLineCount + Rows;
    for (GameObject* marker : m_MarkersInUse)
    {
        auto* tile = marker->GetComponent<MineHeightTile>();
        if (tile == nullptr)
        {
            continue;
        }
        const Vector3Int cell = tile->GetTilePos();
        // Drops cells beside or above the board but keeps those below it: with m_OffsetX = -3 and
        // Width = 6, columns -3 to 2 pass. A cell below may still come into reach, and HitNow
        // leaves it pending until then.
        if (cell.x < m_OffsetX || cell.x > m_OffsetX + Width - 1 || cell.y > top)
        {
            continue;
        }
        m_DamagePos.push_back({cell, tile->IsDelay});
    }
}

// Tells whether the selected tool is held, and opens the shop window when it is not. Because of
// that window it is no plain query and should be called for a player's action.
bool MineMgr::AllowOp()
{
    const PropsType kind = Info(m_SelectIndex).Kind;
    if (HeldInt(kind) > 0)
    {
        return true;
    }
    if (const auto* row = FirstProps(kind))
    {
        Game::UIWindowHost::Current().OpenWindowAsync("Ostrand.UI.UIShopResPop", UserData{row});
    }
    return false;
}

// Carries out the selected tool on a cell. The drill and the bomb work on the collected cells
// under a touch blocker; the pickaxe works on this one cell and leaves touches open.
void MineMgr::ExplodeCell(Vector3Int cell)
{
    const Vector3 centre = CellCenter(cell);
    Log::Info("ExplodeCell=" + CellText(cell) + " " +
              Format::Composite("({0}, {1}, {2})", Format::Number(centre.x, "F2"), Format::Number(centre.y, "F2"),
                                Format::Number(centre.z, "F2")));
    if (m_IsRoll)
    {
        Log::Info("正在滚动");
        return;
    }
    const Tool tool = m_SelectIndex;
    if (tool != Tool::Pickaxe)
    {
        if (!InBoard(cell))
        {
            Log::Info("超出界限，回收 return");
            ReturnAllMarkers();
            return;
        }
        if (!AllowOp())
        {
            SendTip(Info(tool).NoneTipId);
            Log::Info("道具不足");
            return;
        }
        // A drag has already collected its cells in OnToolEndDrag; a tap does so here, before its
        // markers go back.
        if (m_IsClick)
        {
            Log::Info("<color=blue>没有拖拽 计算 道具范围</color>");
            CalPropDamage();
            ReturnAllMarkers();
        }
        // Touches stay blocked through the delayed hits. SetPropDamage lifts the block when there
        // is nothing to hit, FinishPropDamage when no hits are left.
        ShowTouchBlocker(true);
        SubProp(cell);
        if (tool == Tool::Drill)
        {
            SetPropDamage();
        }
        else
        {
            // The bomb's hits wait 0.39 seconds while its animation plays; the drill's first hit
            // comes at once.
            m_PendingActions.push_back(After(0.39, [this] { SetPropDamage(); }));
        }
        return;
    }
    if (!InBoard(cell))
    {
        Log::Info("超出界限，return");
        return;
    }
    if (!AllowOp())
    {
        Log::Info("道具不足");
        SendTip(Info(tool).NoneTipId);
        return;
    }
    TileData* target = CellAt(cell);
    // Visibility is tested before emptiness, so an unseen cell gets the dark-cell tip and does not
    // reveal whether it is empty.
    if (target == nullptr || !TileDataEx::IsSee(*target))
    {
        Log::Info("<color=blue>点击的是阴影</color>");
        SendTip(TipDarkCell);
        return;
    }
    if (TileDataEx::IsBlack(*target))
    {
        SendTip(TipEmptyCell);
        return;
    }
    if (!SubProp(cell))
    {
        // The dig already under way on this cell is the one that counts.
        return;
    }
    m_PendingActions.push_back(After(0.3, [this, cell] {
        // False means a stone that has just cracked or a cell that is gone. The tile is then left
        // standing and the board does not roll.
        if (RemoveTile(cell))
        {
            ClearCell(cell);
            RollOverCallback();
        }
    }));
}

// Spends one tool on the cell and starts its animation, sound and events. m_SubCells works as a
// lock: a second call for the same cell returns false without a charge until RemoveTile or
// SetPropDamage releases it.
bool MineMgr::SubProp(Vector3Int cell)
{
    if (std::find(m_SubCells.begin(), m_SubCells.end(), cell) != m_SubCells.end())
    {
        return false;
    }
    m_SubCells.push_back(cell);
    const Tool tool = m_SelectIndex;
    const ToolInfo& info = Info(tool);
    PlayToolAnimation(tool, cell);
    PlaySound(info.Sound);
    if (Game::DataMgrCore* core = Data())
    {
        // The store is charged first; HandArrive then shows the change on the screen.
        core->HandlePropsDelta(info.Kind, BigInteger(-1), 0, false, PropsDeltaType::Cost_Mine);
    }
    HandArrive(info.Kind, -1);
    if (auto* events = Game::SdkEventHelp::Instance())
    {
        events->MineConsume(1, FirstPropsId(info.Kind), info.KindName);
    }
    switch (tool)
    {
    case Tool::Drill:
        Game::MineDrillEvent::SendEventMessage();
        break;
    case Tool::Pickaxe:
        Game::MinePickaxeEvent::SendEventMessage();
        break;
    case Tool::Bomb:
        Game::MineBoomEvent::SendEventMessage();
        break;
    }
    return true;
}

bool MineMgr::RemoveTile(Vector3Int cell)
{
    // The lock is released before any return, so that a stone which only cracks can be struck
    // again.
    m_SubCells.erase(std::remove(m_SubCells.begin(), m_SubCells.end(), cell), m_SubCells.end());
    TileData* target = CellAt(cell);
    if (target == nullptr)
    {
        return false;
    }
    const Vector3 centre = CellCenter(cell);
    // Until IsClick holds for a stone, a blow just records damage, shows the crack and saves the
    // board. The stone and its reward stay for a later blow.
    if (TileDataEx::IsStone(*target) && !TileDataEx::IsClick(*target))
    {
        TileDataEx::AddStoneHP(*target);
        ShowCrack(cell, target->clickCnt);
        SaveTileData();
        return false;
    }
    if (TileDataEx::IsStone(*target))
    {
        RemoveCrack(cell);
        PlaySound(Cfg::SoundType::TreasureIronBreak);
        ShowBreak(EffectTieKuai, centre);
    }
    else
    {
        ShowBreak(EffectBingKuai, centre);
        PlaySound(Cfg::SoundType::TreasureIceBreak);
    }
    // The copy keeps the reward readable while ShowReward sends its events. The cell is looked up
    // again before it is cleared.
    const TileData before = *target;
    ShowReward(before.rewardType, before.rewardPropId, before.rewardPropNum, cell);
    if (TileData* after = CellAt(cell))
    {
        ClearData(*after);
    }
    // Must follow ClearData, because the newly emptied cell counts when the visible cells are
    // worked out.
    SearchSeeTile();
    return true;
}

// Makes the cell open and seen. A rewardType of -1 is what ShowReward takes for no reward, so a
// second pass over the cell pays nothing; the id and amount may stay behind.
void MineMgr::ClearData(TileData& cell)
{
    cell.cellType = static_cast<int>(MineType::Empty);
    cell.seeFlag = 1;
    cell.rewardType = -1;
}

void MineMgr::ShowBreak(GameObject* effect, Vector3 centre)
{
    ShowEffect(effect, centre);
    ShowEffect(EffectQiPaoXiao, centre);
}

// Times the collected hits and one closing call to FinishPropDamage. The tool must still be the
// one that was used, since m_SelectIndex decides the timing.
void MineMgr::SetPropDamage()
{
    if (m_DamagePos.empty())
    {
        Log::Info("使用道具， _DamagePos数量 为0，return ");
        // Nothing to wait for: the board takes touches again.
        ShowTouchBlocker(false);
        return;
    }
    // Releases the cell that SubProp locked, so it can be paid for again later.
    m_SubCells.clear();
    Log::Info(Format::Composite("使用道具， _DamagePos数量 待处理 = {0} ", static_cast<int>(m_DamagePos.size())));
    // Works on a copy because HitNow erases from m_DamagePos while this loop runs.
    const std::vector<BoomTile> hits = m_DamagePos;
    if (m_SelectIndex == Tool::Drill)
    {
        for (std::size_t i = 0; i < hits.size(); ++i)
        {
            const BoomTile hit = hits[i];
            if (i == 0)
            {
                HitNow(hit);
            }
            else
            {
                // The hits run down the column at 0.12 second steps. With 9 hits the last comes at
                // 8 * 0.12 = 0.96 seconds, ahead of the closing call at 1.2.
                m_PendingActions.push_back(After(static_cast<double>(i) * 0.12, [this, hit] { HitNow(hit); }));
            }
        }
        m_PendingActions.push_back(After(1.2, [this] { FinishPropDamage(); }));
    }
    else
    {
        for (const BoomTile& hit : hits)
        {
            if (hit.IsDelay)
            {
                // The tips burst 0.15 seconds after the block, still before the closing call at
                // 0.2.
                m_PendingActions.push_back(After(0.15, [this, hit] { HitNow(hit); }));
            }
            else
            {
                HitNow(hit);
            }
        }
        m_PendingActions.push_back(After(0.2, [this] { FinishPropDamage(); }));
    }
}

// Strikes one pending cell if it is still listed and on the board; otherwise the list stays as it
// is. The caller must pass a copy, as a reference into m_DamagePos would not survive the erase
// below.
void MineMgr::HitNow(const BoomTile& hit)
{
    auto it = std::find(m_DamagePos.begin(), m_DamagePos.end(), hit);
    if (it == m_DamagePos.end() || !InBoard(hit.Cell))
    {
        // Already cleared as its row was drawn, or still below the board.
        return;
    }
    m_DamagePos.erase(it);
    PropRemoveTile(hit.Cell);
}

// Clears a cell in one hit, stone included, unlike the pickaxe's RemoveTile. It does not refresh
// visibility; FinishPropDamage does that once for the whole pattern.
void MineMgr::PropRemoveTile(Vector3Int cell)
{
    TileData* target = CellAt(cell);
    if (target == nullptr)
    {
        return;
    }
    const Vector3 centre = CellCenter(cell);
    // An empty cell matches neither branch and shows just the blast.
    if (target->cellType == static_cast<int>(MineType::Mud))
    {
        ShowBreak(EffectBingKuai, centre);
    }
    else if (TileDataEx::IsStone(*target))
    {
        ShowBreak(EffectTieKuai, centre);
    }
    ShowEffect(EffectBaoZha, centre);
    const TileData before = *target;
    ShowReward(before.rewardType, before.rewardPropId, before.rewardPropNum, cell);
    if (TileData* after = CellAt(cell))
    {
        ClearData(*after);
    }
    ClearCell(cell);
}

// The same blast for a tile handed in directly with its position. It does not look the cell up on
// the board or call ClearCell, so the drawn tile remains the caller's concern. Here the data is
// cleared before the reward is paid from the copy.
void MineMgr::PropNowRemoveTile(TileData& cell, Vector3Int position)
{
    const Vector3 centre = CellCenter(position);
    if (cell.cellType == static_cast<int>(MineType::Mud))
    {
        ShowBreak(EffectBingKuai, centre);
    }
    else if (TileDataEx::IsStone(cell))
    {
        ShowBreak(EffectTieKuai, centre);
    }
    ShowEffect(EffectBaoZha, centre);
    const TileData before = cell;
    ClearData(cell);
    ShowReward(before.rewardType, before.rewardPropId, before.rewardPropNum, position);
}

// Closes a drill or bomb use. The blocker stays up while hits are still pending in m_DamagePos,
// and visibility is worked out before RollOverCallback runs.
void MineMgr::FinishPropDamage()
{
    ShowTouchBlocker(!m_DamagePos.empty());
    SearchSeeTile();
    RollOverCallback();
}

// Pays what a cell held and starts the matching float effects. The tile event goes out first, for
// cells without a reward too, so its listeners count dug cells and not prizes.
void MineMgr::ShowReward(int rewardType, int rewardPropId, int rewardPropNum, Vector3Int cell)
{
    Game::MineTileEvent::SendEventMessage();
    // Values from -1 up to Empty carry no prize. This rests on the order of MineType: a reward
    // kind numbered at or below Empty would be skipped here without a word.
    if (rewardType >= -1 && rewardType <= static_cast<int>(MineType::Empty))
    {
        return;
    }
    Log::Info(Format::Composite("<color=green>mineType={0} rewardPropId={1} num={2}</color>", rewardType,
                                rewardPropId, rewardPropNum));
    const Vector2 screen = CellToScreen(cell);
    Game::DataMgrCore* core = Data();
    auto* events = Game::SdkEventHelp::Instance();
    auto grant = [&](PropsType kind, int index, const BigInteger& amount) {
        if (core)
        {
            core->HandlePropsDelta(kind, amount, index, false, PropsDeltaType::Drop_MineDig);
        }
    };
    // Sends the floating number and the flying icons together. Icons follow the total but stop at
    // 12, so 3 show three and 30 show twelve; a total beyond 64 bits also counts as 12.
    auto both = [&](PropsType kind, int index, const BigInteger& amount, const BigInteger& extra,
                    const BigInteger& total) {
        Game::FloatPropNumEvent::SendEventMessage(kind, index, screen, amount, extra, true);
        const int icons = static_cast<int>(std::min<std::int64_t>(total.TryToInt64().value_or(12), 12));
        Game::FloatItemEvent::SendEventMessage(kind, index, screen, icons, total, true);
    };
    auto plain = [&](PropsType kind, const char* name) {
        const BigInteger amount(rewardPropNum);
        grant(kind, 0, amount);
        both(kind, 0, amount, BigInteger(0), amount);
        if (events)
        {
            events->MineGet(rewardPropNum, rewardPropId, name);
        }
    };
    switch (static_cast<MineType>(rewardType))
    {
    case MineType::Gem:
        plain(PropsType::Gem, "Gem");
        break;
    case MineType::CopperMine:
    case MineType::SliverMine:
    case MineType::GoldMine:
    {
        // The three ores all pay OreCube, with the bonus worked out by the mine data. If 30 became
        // 36, the store would get 36 and the floating number 30 with 6 extra.
        Game::DataMgrMine* mine = MineFamily();
        const int total = mine ? mine->GetMineAdditionOreCube(rewardPropNum) : rewardPropNum;
        grant(PropsType::OreCube, 0, BigInteger(total));
        both(PropsType::OreCube, 0, BigInteger(rewardPropNum), BigInteger(total) - BigInteger(rewardPropNum),
             BigInteger(total));
        if (events)
        {
            events->MineGet(total, rewardPropId, KindName(PropsType::OreCube));
        }
        break;
    }
    case MineType::Crystal:
    {
        const BigInteger amount(rewardPropNum);
        grant(PropsType::Crystal, 0, amount);
        // Crystals send the number but no flying icons; MineGetCrystalEvent goes out instead.
        Game::FloatPropNumEvent::SendEventMessage(PropsType::Crystal, 0, screen, amount, BigInteger(0), true);
        if (events)
        {
            events->MineGet(rewardPropNum, rewardPropId, "Crystal");
        }
        Game::MineGetCrystalEvent::SendEventMessage();
        break;
    }
    case MineType::Pickaxe:
        plain(PropsType::Pickaxe, "Pickaxe");
        break;
    case MineType::Drill:
        plain(PropsType::Drill, "Drill");
        break;
    case MineType::Bomb:
        plain(PropsType::Bomb, "Bomb");
        break;
    case MineType::MineChest:
        OpenChestReward(rewardPropId, screen);
        break;
    default:
        Log::Error(Format::Composite("未处理mineType = {0}", rewardType));
        break;
    }
}

// Opens a chest found in a cell. The id leads to a props row, and that row's Index is the key of
// the chest table; a break in this chain is logged and pays nothing.
void MineMgr::OpenChestReward(int rewardPropId, Vector2 screen)
{
    auto* events = Game::SdkEventHelp::Instance();
    if (events)
    {
        const auto* chestKind = FirstProps(PropsType::Chest);
        // Reports the chest itself; its contents are reported one by one in the loop below.
        events->MineGet(1, chestKind ? chestKind->Index : 0, "MineChest");
    }
    auto* props = Cfg::Global::TbProps::Instance();
    auto* chests = Cfg::Output::TbChest::Instance();
    const auto* row = props ? props->GetOrDefault(rewardPropId) : nullptr;
    const auto* chest = row && chests ? chests->GetOrDefault(row->Index) : nullptr;
    if (chest == nullptr)
    {
        Log::Error(Format::Composite("Mine chest cell names props {0}, which is no chest; it pays nothing",
                                     rewardPropId));
        return;
    }
    Game::DataMgrCore* core = Data();
    for (const auto& [propsId, count] : Game::CfgChestExt::OpenChest(*chest))
    {
        const auto* item = props->GetOrDefault(propsId);
        // An unknown item is skipped and the rest of the chest is still paid.
        if (item == nullptr)
        {
            Log::Error(Format::Composite("Mine chest item {0} is not a prop", propsId));
            continue;
        }
        const BigInteger amount(count);
        if (core)
        {
            core->HandlePropsDelta(item->Type, amount, item->Index, false, PropsDeltaType::Drop_MineDig);
        }
        Game::FloatPropNumEvent::SendEventMessage(item->Type, item->Index, screen, amount, BigInteger(0), true);
        Game::FloatItemEvent::SendEventMessage(item->Type, item->Index, screen, std::min(count, 12), amount, true);
        if (events)
        {
            events->MineGet(count, item->Index, KindName(item->Type));
        }
        Log::Info(Format::Composite("宝箱开出 = {0} 数量={1}", Game::L10nHelper::GetLanguage(item->Name), count));
    }
}

// Reads the three tool counts once and brings the button labels, the ad badges and the top bar in
// line with them. The badges are refreshed even without a screen, each with its own null checks.
void MineMgr::RefPropText()
{
    UI::UIMineGameComps* hud = Hud();
    const int bombs = HeldInt(PropsType::Bomb);
    const int drills = HeldInt(PropsType::Drill);
    const int picks = HeldInt(PropsType::Pickaxe);
    if (hud)
    {
        if (hud->mTmpBtnBmobText)
            hud->mTmpBtnBmobText->SetText(Format::Composite("X{0}", bombs));
        if (hud->mTmpBtnDrillText)
            hud->mTmpBtnDrillText->SetText(Format::Composite("X{0}", drills));
        if (hud->mTmpBtnPickMaxText)
            hud->mTmpBtnPickMaxText->SetText(Format::Composite("X{0}", picks));
    }
    RefDrillBtnStatus();
    RefPickBtnStatus();
    RefBombBtnStatus();
    if (hud)
    {
        if (hud->mTmpBarPickaxText)
            hud->mTmpBarPickaxText->SetText(Format::Composite("{0} / {1}", picks, MAX_PICK));
        if (hud->mTmpBarMineText && Data())
        {
            const BigInteger ore = Data()->GetPropsNum(PropsType::OreCube, 0);
            // Up to 999999 the ore is written out in full; from 1000000 on the formatter writes
            // it.
            hud->mTmpBarMineText->SetText(ore > BigInteger(999999) ? Game::BigIntegerFormatter::AAFormat(ore)
                                                                   : ore.ToString());
        }
    }
}

void MineMgr::RefToolBtnStatus(Tool tool)
{
    const ToolInfo& info = Info(tool);
    Transform* button = ToolButton(tool);
    Transform* badge = button ? button->Find("Ad") : nullptr;
    const int left = AdsLeft(tool);
    // The same condition under which OnToolClick goes on to an ad, so the badge and the tap must
    // be changed together.
    const bool offer = HeldInt(info.Kind) <= 0 && left > 0;
    if (badge == nullptr)
    {
        return;
    }
    badge->GetGameObject().SetActive(offer);
    if (!offer)
    {
        return;
    }
    if (auto* adjust = Game::AdjustEventHelp::Instance())
    {
        // Sent at each refresh while the offer stands, not just when the badge first appears.
        adjust->AdjustEvent(info.AdShown);
    }
    int limit = 0;
    if (Game::DataMgrAd* ads = AdFamily())
    {
        const Cfg::Output::CfgAdConfig* cfg = nullptr;
        int dayCnt = 0;
        int totalCnt = 0;
        int nextTime = 0;
        // Asked again because AdsLeft returns just the remainder, while the label needs the limit
        // too: a limit of 5 with 2 used reads "3 / 5".
        if (ads->GetAd(info.AdType, cfg, dayCnt, totalCnt, nextTime) && cfg)
        {
            limit = cfg->AdTimesLimit;
        }
    }
    if (Transform* count = badge->Find("count"))
    {
        if (auto* text = count->GetGameObject().GetComponent<Text>())
            text->SetText(Format::Composite("{0} / {1}", left, limit));
    }
    if (Transform* box = badge->Find("box/count"))
    {
        if (auto* text = box->GetGameObject().GetComponent<Text>())
            text->SetText(Format::Composite("X{0}", AdReward(tool)));
    }
}

void MineMgr::RefDrillBtnStatus()
{
    RefToolBtnStatus(Tool::Drill);
}

void MineMgr::RefBombBtnStatus()
{
    RefToolBtnStatus(Tool::Bomb);
}

// Refreshes the pickaxe badge and keeps the recovery countdown going. A time of 0 or less blanks
// the label and starts no timer.
void MineMgr::RefPickBtnStatus()
{
    RefToolBtnStatus(Tool::Pickaxe);
    Game::DataMgrMine* mine = MineFamily();
    const int t = mine ? mine->CheckMineRecoveryCountDownTime() : 0;
    UI::UIMineGameComps* hud = Hud();
    Text* label = hud ? hud->mTmpBarPickaxTimeText : nullptr;
    if (t <= 0)
    {
        if (label)
            label->SetText("");
        return;
    }
    TweenEngine& tweens = TweenEngine::Current();
    // This runs at many refreshes, so a countdown already under way is left alone; starting
    // another would put two timers on the same label.
    if (tweens.IsTweening(TweenId(RecoveryTimerId)))
    {
        return;
    }
    ObjectRef<Text> shown(label);
    ObjectRef<MineMgr> self(this);
    // Counts from t to 0 in t seconds at an even pace, so 90 takes 90 seconds and falls by one
    // each second. Label and manager are held by reference, as either may be gone before the end.
    tweens
        .Value(t, 0, static_cast<double>(t),
               [shown](int value) {
                   if (Text* text = shown.Get())
                       text->SetText(Game::TimeHelper::Seconds2ClockTime(value));
               })
        ->SetEase(Ease::Linear)
        .SetId(RecoveryTimerId)
        .SetLink(*this)
        .OnComplete([self] {
            if (MineMgr* mgr = self.Get())
            {
                // Tells the screen about one more pickaxe without touching the store, then asks
                // for the next countdown.
                mgr->HandArrive(PropsType::Pickaxe, 1);
                mgr->RefPickBtnStatus();
            }
        });
}

void MineMgr::StopRecveryTimer()
{
    // CurrentIfAny may give null, so the call does no harm when the tween engine is absent, for
    // instance during shutdown.
    if (TweenEngine* tweens = TweenEngine::CurrentIfAny())
    {
        tweens->Kill(TweenId(RecoveryTimerId));
    }
}

// Cuts the curve into segmentNum points. Counting from 1 leaves out the start, where the mover
// already stands, and makes the last point the end itself; 0 or less gives an empty list with no
// division.
std::vector<Vector3> MineMgr::GetBeizerList(Vector3 startPoint, Vector3 controlPoint, Vector3 endPoint,
                                            int segmentNum)
{
    std::vector<Vector3> points;
    points.reserve(static_cast<std::size_t>(std::max(segmentNum, 0)));
    for (int i = 1; i <= segmentNum; ++i)
    {
        const float t = static_cast<float>(i) / static_cast<float>(segmentNum);
        points.push_back(CalculateCubicBezierPoint(t, startPoint, controlPoint, endPoint));
    }
    return points;
}

// Despite its name this is the quadratic curve through three points. The weights u * u, 2 * u * t
// and t * t add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
Vector3 MineMgr::CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2)
{
    const float u = 1 - t;
    const float uu = u * u;
    const float tt = t * t;
    const float ut2 = 2 * u * t;
    return {uu * p0.x + ut2 * p1.x + tt * p2.x, uu * p0.y + ut2 * p1.y + tt * p2.y,
            uu * p0.z + ut2 * p1.z + tt * p2.z};
}

// Shows a copy of the template under the same parent, so several can run at once and the template
// is kept. The copy is destroyed after `lifetime`, so the returned pointer must not be held beyond
// that; a missing template gives null.
GameObject* MineMgr::ShowEffect(GameObject* effect, Vector3 position, double lifetime)
{
    if (effect == nullptr)
    {
        return nullptr;
    }
    GameObject& copy = GameObject::Instantiate(*effect, effect->GetTransform().Parent());
    copy.SetActive(true);
    copy.GetTransform().SetPosition(position);
    DestroyLater(&copy, lifetime);
    return &copy;
}

void MineMgr::PlayToolAnimation(Tool tool, Vector3Int cell)
{
    const Vector3 centre = CellCenter(cell);
    const Vector3 corner{static_cast<float>(cell.x), static_cast<float>(cell.y), 0};
    ShowEffect(EffectZhaDanChuXian, {corner.x + 1, corner.y + 0.8f, 0});
    // Without the hero there is nothing to animate, and the flyer is left out as well. The hits do
    // not depend on it, since ExplodeCell times them itself.
    if (MineHeroAnim == nullptr)
    {
        return;
    }
    const Vector3 heroScale{-0.25f, 0.25f, 1};
    if (tool == Tool::Pickaxe)
    {
        // Pickaxe digs do not block touches and can overlap, so each gets its own copy of the
        // hero. The drill and the bomb share the one figure.
        GameObject& hero = GameObject::Instantiate(*MineHeroAnim, MineHeroAnim->GetTransform().Parent());
        hero.SetActive(true);
        hero.GetTransform().SetPosition({corner.x + 1, corner.y + 0.3f, 0});
        hero.GetTransform().SetLocalScale(heroScale);
        ObjectRef<GameObject> copy(&hero);
        ObjectRef<MineMgr> self(this);
        PlayOnce(&hero, "skill_Pickaxe_skin2", 1, [copy, self] {
            GameObject* h = copy.Get();
            MineMgr* mgr = self.Get();
            if (h && mgr)
            {
                const Vector3 at = h->GetTransform().Position();
                mgr->ShowEffect(mgr->EffectZhaDanChuXian, {at.x, at.y + 0.5f, at.z});
            }
            if (h)
                mgr ? mgr->DestroyLater(h, 0.1) : GameObject::Destroy(h);
        });
        // Removes the copy even if its animation never completes. Both removals hold an ObjectRef,
        // so the later one finds nothing to do.
        DestroyLater(&hero, 3.0);
        return;
    }
    GameObject& hero = *MineHeroAnim;
    hero.GetTransform().SetLocalScale(heroScale);
    hero.SetActive(true);
    if (tool == Tool::Drill)
    {
        const float top = static_cast<float>(m_LastY - m_genLineCount + Rows);
        const float bottom = static_cast<float>(m_LastY - m_genLineCount + 1);
        hero.GetTransform().SetPosition({corner.x + 0.5f, top, 0});
        PlayLoop(&hero, "skill_drill_skin2");
        ObjectRef<GameObject> h(&hero);
        // The hero slides down the drilled column in one second, while the hits follow at their
        // own 0.12 second steps. The flyer starts at 0.8, shortly before the slide ends.
        Tweens::LocalMoveY(hero.GetTransform(), bottom, 1.0)->SetEase(Ease::Linear).SetLink(*this).OnComplete([h] {
            if (GameObject* g = h.Get())
                g->SetActive(false);
        });
        m_PendingActions.push_back(After(0.8, [this, cell] { LaunchFlyer(cell); }));
    }
    else
    {
        hero.GetTransform().SetPosition({corner.x + 0.95f, corner.y + 0.25f, 0});
        ObjectRef<GameObject> h(&hero);
        ObjectRef<MineMgr> self(this);
        PlayOnce(&hero, "skill_boom_skin1", 2.72f, [h, self] {
            GameObject* g = h.Get();
            MineMgr* mgr = self.Get();
            if (g && mgr)
            {
                const Vector3 at = g->GetTransform().Position();
                mgr->ShowEffect(mgr->EffectZhaDanChuXian, {at.x, at.y + 0.5f, at.z});
                g->SetActive(false);
            }
        });
        m_PendingActions.push_back(After(0.312, [this, centre] { ShowEffect(EffectZhaDanChuXian, centre); }));
        m_PendingActions.push_back(After(0.832, [this, cell] { LaunchFlyer(cell); }));
    }
}

// Sends a copy of the flying hero on a curve from the cell to a point below the board, where it is
// destroyed.
void MineMgr::LaunchFlyer(Vector3Int cell)
{
    if (MineHeroFlyAnim == nullptr)
    {
        return;
    }
    const Vector3 start = CellCenter(cell);
    // Picks the far side, so the flight crosses the board: a start left of x = 0 ends in column 2,
    // any other in column -3. The end lies three rows below the bottom row.
    const int farX = cell.x < 0 ? 2 : -3;
    const Vector3 end = CellCenter({farX, m_LastY - m_genLineCount + 1 - 3, 0});
    Vector3 control{(start.x + end.x) / 2, (start.y + end.y) / 2, (start.z + end.z) / 2};
    // Lifts the control point 8 to 11 units above the midpoint. Its weight halfway is 0.5, so the
    // middle of the flight rises by 4 to 5.5.
    control.y += static_cast<float>(Random::Global().Range(8, 12));
    GameObject& flyer = GameObject::Instantiate(*MineHeroFlyAnim, MineHeroFlyAnim->GetTransform().Parent());
    flyer.SetActive(true);
    flyer.GetTransform().SetPosition(start);
    PlayLoop(&flyer, "fly");
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    const float dz = end.z - start.z;
    // The time follows the straight distance, not the length of the curve: 12 units give 12 / 3 *
    // 0.5 = 2 seconds. A higher arc is therefore flown faster.
    const double duration = std::sqrt(dx * dx + dy * dy + dz * dz) / 3.0f * 0.5f;
    ObjectRef<GameObject> f(&flyer);
    Tweens::Path(flyer.GetTransform(), GetBeizerList(start, control, end, 13), duration)
        ->SetEase(Ease::Linear)
        .SetLink(flyer)
        .OnComplete([f] {
            if (GameObject* g = f.Get())
                GameObject::Destroy(g);
        });
    // The spin has no end of its own; the link to the flyer ties it to that object, which the
    // path's completion destroys.
    Tweens::LocalRotate(flyer.GetTransform(), 360, 0.25, RotateMode::Add)
        ->SetEase(Ease::Linear)
        .SetLoops(-1)
        .SetLink(flyer);
}

void MineMgr::PlaySound(Cfg::SoundType sound)
{
    Game::SounndPlayEvent::SendEventMessage(sound, 256, false, std::function<void(bool)>{});
}

void MineMgr::SendTip(int textId)
{
    Game::ShowCommonTipsEvent::SendEventMessage(textId);
}

// Calls the screen's arrival handler directly, as if a floating item had landed, so the number
// changes without a flight. The store is not touched, so callers charge or pay it themselves;
// without an open screen nothing happens.
void MineMgr::HandArrive(PropsType kind, int delta)
{
    if (UI::UIMineGameHud* screen = UI::UIMineGameHud::Inst())
    {
        Game::FloatItemArriveEvent message;
        message.Type = kind;
        message.Index = 0;
        message.DeltaNum = BigInteger(delta);
        screen->OnFloatItemArriveEvent(message);
    }
}

}  // namespace Mine

namespace Mine
{

// Destroys the object after a delay and keeps the action in m_PendingActions with the other timed
// steps. The reference is tested when the time comes, so an object destroyed earlier is passed
// over.
void MineMgr::DestroyLater(Ostrand::Platform::GameObject* object, double seconds)
{
    Ostrand::Platform::ObjectRef<Ostrand::Platform::GameObject> target(object);
    m_PendingActions.push_back(After(seconds, [target] {
        if (Ostrand::Platform::GameObject* g = target.Get())
        {
            Ostrand::Platform::GameObject::Destroy(g);
        }
    }));
}

}  // namespace Mine
