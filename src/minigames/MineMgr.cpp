/*
 * Keeps the mine's cell data in step with its tile layers and scrolls the view down. Start()
 * restores or generates a board, draws it, sets the row counter and spreads the light. A roll is
 * then a loop: PullRow() shifts the data, SearchSeeTile() lights and saves it, MoveLine()
 * animates, and RollOverCallback() clears the row left behind and either pulls again or unlocks
 * touch. m_genLineCount ties board indices to grid rows that move lower with each pull, so it must
 * change together with the data. Board() and Queue() hide whether that data is local or in the
 * account record.
 */
#include "minigames/MineMgr.h"

#include <algorithm>
#include <array>
#include <utility>

#include "config/enums/RankActivity.h"
#include "config/global/CfgCommon.h"
#include "core/data/DataMgrCore.h"
#include "core/events/MineEvents.h"
#include "core/events/ShopEvents.h"
#include "minigames/DataMgrMine.h"
#include "minigames/MineInfoUI.h"
#include "minigames/StoneCreak.h"
#include "minigames/TileDataEx.h"
#include "minigames/UIMineGameComps.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Grid.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "sdk/SdkMgr.h"

namespace Mine
{

using namespace Ostrand;
using namespace Ostrand::Platform;
using Game::DataMgrCore;
using Game::DataMgrMine;

namespace
{

// The view is this many units wide on every screen; its bottom edge sits this far below the board.
constexpr float ViewWidth = 8.27f;
constexpr float ViewBottomMargin = 0.52f;
// The board's cells lie at z 0, so the camera stands back from them on the z axis.
constexpr float CameraZ = -10.0f;

// Gives null both when there is no data manager and when the instance is of another type, so
// callers check the result.
DataMgrMine* MineData()
{
    return dynamic_cast<DataMgrMine*>(DataMgrCore::Instance());
}

std::string Bool(bool value)
{
    return value ? "True" : "False";
}

}  // namespace

MineMgr::MineMgr()
{
    RequestUpdates();
}

// A copy (of a scene template) keeps the settings; the board and the play state start afresh.
MineMgr::MineMgr(const MineMgr& other)
    : Behaviour(other),
      Grid(other.Grid),
      TilemapRock(other.TilemapRock),
      TilemapSp(other.TilemapSp),
      TilemapBlock(other.TilemapBlock),
      TileBaseDirt(other.TileBaseDirt),
      TileBaseStone(other.TileBaseStone),
      TileBaseBlack(other.TileBaseBlack),
      TileRes(other.TileRes),
      SpriteMask(other.SpriteMask),
      CrackPrefab(other.CrackPrefab),
      m_Explosion(other.m_Explosion),
      MineHeroAnim(other.MineHeroAnim),
      MineHeroFlyAnim(other.MineHeroFlyAnim),
      EffectBingKuai(other.EffectBingKuai),
      EffectTieKuai(other.EffectTieKuai),
      EffectBaoZha(other.EffectBaoZha),
      EffectQiPaoXiao(other.EffectQiPaoXiao),
      EffectZhaDanChuXian(other.EffectZhaDanChuXian),
      TopL(other.TopL),
      TopR(other.TopR),
      BottomL(other.BottomL),
      BottomR(other.BottomR)
{
    // The copy constructor does not pass through the default one, so the request for updates is
    // made here as well.
    RequestUpdates();
}

MineMgr::~MineMgr() = default;

// After a copy the object pointers still name the source scene's objects; each is exchanged here
// for its counterpart in the clone. Tiles are shared and stay as copied. A new pointer to a scene
// object has to be added both to the copy constructor and to this list.
void MineMgr::OnCloned(const CloneMap& map)
{
    Grid = map.Remap(Grid);
    TilemapRock = map.Remap(TilemapRock);
    TilemapSp = map.Remap(TilemapSp);
    TilemapBlock = map.Remap(TilemapBlock);
    SpriteMask = map.Remap(SpriteMask);
    CrackPrefab = map.Remap(CrackPrefab);
    m_Explosion = map.Remap(m_Explosion);
    MineHeroAnim = map.Remap(MineHeroAnim);
    MineHeroFlyAnim = map.Remap(MineHeroFlyAnim);
    EffectBingKuai = map.Remap(EffectBingKuai);
    EffectTieKuai = map.Remap(EffectTieKuai);
    EffectBaoZha = map.Remap(EffectBaoZha);
    EffectQiPaoXiao = map.Remap(EffectQiPaoXiao);
    EffectZhaDanChuXian = map.Remap(EffectZhaDanChuXian);
}

// Null while no mining screen exists; callers test it and then skip their HUD work.
UI::UIMineGameComps* MineMgr::Hud() const
{
    UI::UIMineGameHud* hud = UI::UIMineGameHud::Inst();
    return hud ? &hud->HudComps() : nullptr;
}

DataMgrCore* MineMgr::Data() const
{
    return DataMgrCore::Instance();
}

// The board lives in one of two places, chosen by m_MapInRecord: m_LocalMap until the first save,
// the account record afterwards. The result can be null, and a pointer taken before SaveTileData()
// may be stale after it, because that call can drop the local map.
TileMapData* MineMgr::Board()
{
    if (!m_MapInRecord)
    {
        return m_LocalMap ? &*m_LocalMap : nullptr;
    }
    DataMgrCore* core = Data();
    Game::AccountData* record = core ? core->Data() : nullptr;
    if (record && record->MineData && record->MineData->TileMapData)
    {
        return &*record->MineData->TileMapData;
    }
    return nullptr;
}

// Falls back to the local list when the record or its queue is absent, so the reference is valid
// in every case. SaveGenTileData() can move the queue to the record, so fetch it again after that
// call.
std::vector<TileData>& MineMgr::Queue()
{
    if (m_QueueInRecord)
    {
        DataMgrCore* core = Data();
        Game::AccountData* record = core ? core->Data() : nullptr;
        if (record && record->MineData && record->MineData->GenTileData)
        {
            return *record->MineData->GenTileData;
        }
    }
    return m_LocalQueue;
}

// Clearing the flag makes Queue() read this new list instead of the record's, until
// SaveGenTileData() stores it.
void MineMgr::AdoptQueue(std::vector<TileData> queue)
{
    m_LocalQueue = std::move(queue);
    m_QueueInRecord = false;
}

// Turns a grid position into column and index and checks both. With m_LastY 1, m_OffsetX -3 and
// m_genLineCount 7, cell (-3, 1) is column 0, index 0 and cell (2, -5) is column 5, index 6. After
// one more pulled row the valid y values are 0 to -6.
bool MineMgr::InBoard(Vector3Int cell) const
{
    const int column = cell.x - m_OffsetX;
    const int index = m_LastY + Rows - cell.y - m_genLineCount;
    return column >= 0 && column < Width && index >= 0 && index < Rows;
}

TileData* MineMgr::CellAt(Vector3Int cell)
{
    if (!InBoard(cell))
    {
        return nullptr;
    }
    TileMapData* board = Board();
    if (board == nullptr)
    {
        return nullptr;
    }
    const auto column = static_cast<std::size_t>(cell.x - m_OffsetX);
    const auto index = static_cast<std::size_t>(m_LastY + Rows - cell.y - m_genLineCount);
    // The visible range alone is not enough: a restored board may hold fewer columns or shorter
    // ones.
    if (column >= board->DataList.size() || index >= board->DataList[column].size())
    {
        return nullptr;
    }
    return &board->DataList[column][index];
}

// Inverse of the mapping in InBoard() and CellAt(); all three must use the same formula. Index 0
// is the top row, and y falls as the index grows.
Vector3Int MineMgr::CellOf(int column, int index) const
{
    return {column + m_OffsetX, m_LastY + Rows - index - m_genLineCount, 0};
}

Vector3 MineMgr::CellCenter(Vector3Int cell) const
{
    if (Grid)
    {
        return Grid->GetCellCenterWorld(cell);
    }
    return {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f, 0};
}

Vector2 MineMgr::CellToScreen(Vector3Int cell) const
{
    return WorldToScreenPoint(m_Camera.Get(), CellCenter(cell));
}

Vector3Int MineMgr::ScreenToCell(Vector2 screen) const
{
    const Camera* camera = m_Camera.Get();
    const Vector3 world = camera ? camera->ScreenToWorldPoint(Vector3(screen)) : Vector3(screen);
    if (Grid)
    {
        Vector3Int cell = Grid->WorldToCell(world);
        // Board cells carry z 0 and cells are compared as whole vectors, so a depth left over from
        // the camera would make equal cells differ.
        cell.z = 0;
        return cell;
    }
    // Floor is needed left of and below the origin: -0.5 belongs to cell -1, while a plain cast
    // would give 0.
    return {static_cast<int>(std::floor(world.x)), static_cast<int>(std::floor(world.y)), 0};
}

// An entry whose object has been destroyed counts as no crack.
bool MineMgr::HasCrack(Vector3Int cell) const
{
    auto it = m_StoneCreaks.find(Key(cell));
    return it != m_StoneCreaks.end() && it->second.Get() != nullptr;
}

// The order matters: the camera comes before CameraAuto(), the marker pool and tile table before
// the board is drawn, and the row counter before the light is spread. The screen is attached last,
// when the controller is ready to be used.
void MineMgr::Start()
{
    m_Started = true;
    m_Camera = Camera::Main();
    UI::UIMineGameComps* hud = Hud();
    if (hud && hud->mTransInfo)
    {
        auto& info = hud->mTransInfo->GetGameObject().GetOrAddComponent<MineInfoUI>();
        if (info.node1 == nullptr && hud->mTransnode1)
        {
            info.node1 = &hud->mTransnode1->GetGameObject();
        }
        if (info.node2 == nullptr && hud->mTransnode2)
        {
            info.node2 = &hud->mTransnode2->GetGameObject();
        }
        if (hud->mBtnRule)
        {
            // The listener holds a reference, not a bare pointer, because the button may outlive
            // the panel.
            ObjectRef<MineInfoUI> panel(&info);
            hud->mBtnRule->OnClick().SetListener(
                [panel]
                {
                    if (MineInfoUI* shown = panel.Get())
                    {
                        shown->Show();
                    }
                });
        }
    }

    // Makes CameraAuto() take its start heights afresh instead of keeping those of an earlier
    // scroll.
    isSetLocation = false;
    CameraAuto();

    DataMgrMine* mine = MineData();
    MAX_PICK = mine ? mine->GetMineMaxPickax() : 0;
    if (const auto* common = Cfg::Global::TbCommon::Instance())
    {
        AD_REWARD_DRILL = common->Data().MineDrillAdReward;
        AD_REWARD_PICKAX = common->Data().MinePickaxAdReward;
        AD_REWARD_BMOB = common->Data().MineBmobAdReward;
    }
    m_LocalQueue.clear();
    m_QueueInRecord = false;
    m_StoneCreaks.clear();
    m_DamagePos.clear();
    m_SubCells.clear();
    m_Pool = std::make_unique<MineMarkerPool>(m_Explosion);
    m_TileResDict.clear();
    for (const auto& [kind, tile] : TileRes)
    {
        // If a kind is listed twice in the settings, the later tile wins.
        m_TileResDict[static_cast<int>(kind)] = tile;
    }
    m_IsRoll = false;

    for (Tilemap* layer : {TilemapRock, TilemapSp, TilemapBlock})
    {
        if (layer)
        {
            layer->ClearAllTiles();
        }
    }
    // The counter stays 0 while the first board is drawn, because RenderBoard() places index j at
    // m_LastY - j - m_genLineCount: with m_LastY 1, rows 1 to -5.
    m_genLineCount = 0;
    m_LastY = TopL.y;
    m_OffsetX = TopL.x;
    Log::Info(Format::Composite("m_LastY = {0}", m_LastY));

    DataMgrCore* core = Data();
    Game::AccountData* record = core ? core->Data() : nullptr;
    const bool saved = record && record->MineData && record->MineData->TileMapData;
    Log::Info("SetTileData = " + Bool(saved));
    if (saved)
    {
        m_MapInRecord = true;
        m_LocalMap.reset();
        RenderBoard();
        GetFirstRow13();
        if (record->MineData->GenTileData)
        {
            // The saved queue already holds what was generated, tutorial rows included.
            m_LocalQueue.clear();
            m_QueueInRecord = true;
        }
        // InitConfig() runs for a saved queue that is empty, and also whenever no queue was saved,
        // even if the local one already has cells.
        if (Queue().empty() || !m_QueueInRecord)
        {
            InitConfig();
        }
    }
    else
    {
        m_MapInRecord = false;
        GenFirstMap();
        GetFirstRow13();
    }

    SetupToolButtons();
    rollTime = DefaultRollTime;

    // From here on CellOf() and InBoard() match what was drawn: index 0 gives 1 + 7 - 0 - 7 = 1,
    // the same row RenderBoard() used. SearchSeeTile() places covers through CellOf(), so it has
    // to come after this line.
    m_genLineCount = Rows;
    RefDepthText();
    SearchSeeTile();
    RefPropText();

    if (Game::SdkMgr* sdk = Game::SdkMgr::Instance())
    {
        ObjectRef<MineMgr> self(this);
        m_AdListener = sdk->AdRewarded.AddListener(
            [self](const std::string& position)
            {
                if (MineMgr* mgr = self.Get())
                {
                    mgr->OnAdRewarded(position);
                }
            });
    }
    if (UI::UIMineGameHud* screen = UI::UIMineGameHud::Inst())
    {
        screen->AttachMine(this);
    }
}

void MineMgr::OnDestroy()
{
    TweenEngine* tweens = TweenEngine::CurrentIfAny();
    if (tweens)
    {
        // The two decoration tweens turn HUD objects and are not linked to this controller, so
        // killing by id is what ends them here.
        for (const char* id :
             {RecoveryTimerId, CameraTweenId, MaskTweenId, TipTweenId, DecoLeftTweenId, DecoRightTweenId})
        {
            tweens->Kill(TweenId(id));
        }
    }
    if (m_AutoRoutine.IsValid())
    {
        if (Engine* engine = Engine::Current())
        {
            engine->Routines().Stop(m_AutoRoutine);
        }
        m_AutoRoutine = {};
    }
    if (Game::SdkMgr* sdk = Game::SdkMgr::Instance(); sdk && m_AdListener != 0)
    {
        sdk->AdRewarded.RemoveListener(m_AdListener);
        m_AdListener = 0;
    }
    // A controller that never started has attached nothing, and must not detach the one the screen
    // is using.
    if (UI::UIMineGameHud* screen = UI::UIMineGameHud::Inst(); screen && m_Started)
    {
        screen->AttachMine(nullptr);
    }
    Log::Info("MineMgr: the mine's tweens were stopped");
}

void MineMgr::RenderBoard()
{
    TileMapData* board = Board();
    if (board == nullptr)
    {
        return;
    }
    for (int c = 0; c < Width && c < static_cast<int>(board->DataList.size()); ++c)
    {
        auto& column = board->DataList[static_cast<std::size_t>(c)];
        for (int j = 0; j < static_cast<int>(column.size()); ++j)
        {
            RenderTile(column[static_cast<std::size_t>(j)], {c + m_OffsetX, m_LastY - j - m_genLineCount, 0});
        }
    }
}

void MineMgr::RenderBottomRow()
{
    TileMapData* board = Board();
    if (board == nullptr)
    {
        return;
    }
    // The new row goes just below the old bottom row: drawn before G grows.
    for (int c = 0; c < Width && c < static_cast<int>(board->DataList.size()); ++c)
    {
        auto& column = board->DataList[static_cast<std::size_t>(c)];
        if (!column.empty())
        {
            // With m_LastY 1 and m_genLineCount 7 the row lands on y -6. Once PullRow() has raised
            // the counter to 8, CellOf() gives the same place for index 6: 1 + 7 - 6 - 8 = -6.
            RenderTile(column.back(), {c + m_OffsetX, m_LastY - m_genLineCount, 0});
        }
    }
}

void MineMgr::RenderTile(TileData& cell, Vector3Int position)
{
    // A hit may still be listed for this position when its cell gets drawn. It is taken off the
    // list and settled at once, and the cell's normal tiles are not set.
    auto pending = std::find_if(m_DamagePos.begin(), m_DamagePos.end(),
                                [&](const BoomTile& hit) { return hit.Cell == position; });
    if (pending != m_DamagePos.end())
    {
        m_DamagePos.erase(pending);
        PropNowRemoveTile(cell, position);
        if (!m_DamagePos.empty())
        {
            // Other hits are still waiting, so touch stays locked.
            ShowTouchBlocker(true);
        }
        return;
    }
    if (TilemapRock)
    {
        switch (static_cast<Cfg::MineType>(cell.cellType))
        {
        case Cfg::MineType::Empty:
            TilemapRock->SetTile(position, nullptr);
            break;
        case Cfg::MineType::Rock:
            TilemapRock->SetTile(position, TileBaseStone);
            if (TileDataEx::IsShowStoneHP(cell))
            {
                ShowCrack(position, cell.clickCnt);
            }
            break;
        case Cfg::MineType::Mud:
            TilemapRock->SetTile(position, TileBaseDirt);
            break;
        default:
            Log::Error(Format::Composite("未处理类型 = {0}", cell.cellType));
            break;
        }
    }
    // A negative reward type leaves this layer untouched, while a type with no tile in the table
    // clears the position.
    if (TilemapSp && cell.rewardType >= 0)
    {
        auto it = m_TileResDict.find(cell.rewardType);
        TilemapSp->SetTile(position, it == m_TileResDict.end() ? nullptr : it->second);
    }
}

// With all set, both directions are corrected: lit cells lose their cover and dark ones gain it.
// Without it only covers of lit cells are taken away. Checking HasTile() first means SetTile() is
// called only where something changes.
void MineMgr::RedrawBlock(bool all)
{
    if (TilemapBlock == nullptr)
    {
        return;
    }
    TileMapData* board = Board();
    if (board == nullptr)
    {
        return;
    }
    for (int c = 0; c < Width && c < static_cast<int>(board->DataList.size()); ++c)
    {
        const auto& column = board->DataList[static_cast<std::size_t>(c)];
        for (int j = 0; j < Rows && j < static_cast<int>(column.size()); ++j)
        {
            const bool seen = TileDataEx::IsSee(column[static_cast<std::size_t>(j)]);
            if (!all && !seen)
            {
                continue;
            }
            const Vector3Int position = CellOf(c, j);
            const bool covered = TilemapBlock->HasTile(position);
            if (seen && covered)
            {
                TilemapBlock->SetTile(position, nullptr);
            }
            else if (!seen && !covered)
            {
                TilemapBlock->SetTile(position, TileBaseBlack);
            }
        }
    }
}

void MineMgr::SearchSeeTile()
{
    TileMapData* board = Board();
    // The loops below index all six columns directly, so a narrower board is left alone, and is
    // not saved here either.
    if (board == nullptr || board->DataList.size() < Width)
    {
        return;
    }
    auto& list = board->DataList;
    // Light spreads until no lit empty cell has a dark neighbour; that end state does not depend on
    // the order cells are visited, so one worklist pass reaches it. A cell enters the list once:
    // lit and empty at the start, or when it is lit here, so the board's size bounds the list.
    std::array<std::pair<int, int>, static_cast<std::size_t>(Width * Rows)> open;
    std::size_t count = 0;
    auto inside = [&list](int c, int j)
    {
        return c >= 0 && c < Width && j >= 0 && j < Rows &&
               j < static_cast<int>(list[static_cast<std::size_t>(c)].size());
    };
    for (int c = 0; c < Width; ++c)
    {
        const auto& column = list[static_cast<std::size_t>(c)];
        for (int j = 0; j < Rows && j < static_cast<int>(column.size()); ++j)
        {
            const TileData& cell = column[static_cast<std::size_t>(j)];
            if (TileDataEx::IsBlack(cell) && TileDataEx::IsSee(cell))
            {
                open[count++] = {c, j};
            }
        }
    }
    while (count > 0)
    {
        // Taking the last entry keeps the list a simple stack, which lets a freed slot be used
        // again.
        const auto [c, j] = open[--count];
        const int neighbours[4][2] = {{c - 1, j}, {c + 1, j}, {c, j - 1}, {c, j + 1}};
        for (const auto& [nc, nj] : neighbours)
        {
            if (!inside(nc, nj))
            {
                continue;
            }
            TileData& next = list[static_cast<std::size_t>(nc)][static_cast<std::size_t>(nj)];
            if (!TileDataEx::IsSee(next))
            {
                // Any dark neighbour is lit, but only an empty one goes on the list. Rock or mud
                // beside a lit gap therefore becomes visible and stops the light there.
                TileDataEx::See(next);
                if (TileDataEx::IsBlack(next))
                {
                    open[count++] = {nc, nj};
                }
            }
        }
    }
    // Every cover is checked: a new row comes without any.
    RedrawBlock(true);
    SaveTileData();
}

// The crack is a separate object and not a tile, so clearing the three layers would leave it
// behind.
void MineMgr::ClearCell(Vector3Int cell)
{
    for (Tilemap* layer : {TilemapRock, TilemapSp, TilemapBlock})
    {
        if (layer)
        {
            layer->SetTile(cell, nullptr);
        }
    }
    RemoveCrack(cell);
}

// Each cell has at most one crack object. It is created on the first hit and later calls only pass
// it the new hit count; if the object was destroyed elsewhere, a new one takes over its entry.
void MineMgr::ShowCrack(Vector3Int cell, int hits)
{
    GameObject* crack = nullptr;
    if (auto it = m_StoneCreaks.find(Key(cell)); it != m_StoneCreaks.end())
    {
        crack = it->second.Get();
    }
    if (crack == nullptr)
    {
        if (CrackPrefab == nullptr)
        {
            return;
        }
        crack = &GameObject::Instantiate(*CrackPrefab, CrackPrefab->GetTransform().Parent());
        crack->SetActive(true);
        crack->GetTransform().SetPosition(CellCenter(cell));
        m_StoneCreaks[Key(cell)] = crack;
    }
    if (auto* creak = crack->GetComponent<StoneCreak>())
    {
        creak->RefHP(hits);
    }
}

void MineMgr::RemoveCrack(Vector3Int cell)
{
    auto it = m_StoneCreaks.find(Key(cell));
    if (it == m_StoneCreaks.end())
    {
        return;
    }
    GameObject::Destroy(it->second.Get());
    m_StoneCreaks.erase(it);
}

// Runs when the mask tween completes. It decides whether the scroll goes on: it clears the row
// that moved out, then starts another roll or the short wait before touch is allowed. During
// auto-dig it does none of this.
void MineMgr::RollOverCallback()
{
    if (IsAutoWork)
    {
        return;
    }
    if (m_MaskTween && m_MaskTween->IsActive() && !m_MaskTween->IsComplete())
    {
        Log::Info("RollOverCallback: the mask is still scrolling");
        return;
    }
    // The row just above the board. After the first pull m_genLineCount is 8, so this is 1 - 8 + 8
    // = 1, while the top row, index 0, now sits at y 0.
    const int above = m_LastY - m_genLineCount + 8;
    for (int c = 0; c < Width; ++c)
    {
        const Vector3Int cell{c + m_OffsetX, above, 0};
        ClearCell(cell);
        for (auto it = m_MarkersInUse.begin(); it != m_MarkersInUse.end();)
        {
            auto* tile = (*it)->GetComponent<MineHeightTile>();
            if (tile && tile->GetTilePos() == cell)
            {
                m_Pool->Return(*it);
                // Erasing invalidates the iterator, so the loop continues from the one erase()
                // returns.
                it = m_MarkersInUse.erase(it);
            }
            else
            {
                ++it;
            }
        }
    }
    RefDepthText();
    TileMapData* board = Board();
    bool open = false;
    if (board)
    {
        for (const auto& column : board->DataList)
        {
            // A lit, empty cell in the bottom row means the dug passage reaches the board's lower
            // edge, so there must be a further row beneath it.
            if (column.size() == Rows && TileDataEx::IsBlack(column.back()) && TileDataEx::IsSee(column.back()))
            {
                open = true;
                break;
            }
        }
    }
    if (open)
    {
        // This leads through MoveLine() back to this callback, so rows keep coming until the
        // bottom row has no lit gap.
        GenOneRowAndRoll(1);
    }
    else
    {
        if (m_DelayAllowTouch)
        {
            // Only one unlock may be waiting, or an older timer could lift the lock too early.
            m_DelayAllowTouch->Kill();
        }
        m_DelayAllowTouch = After(0.2, [this] { DelayAllowTouch(); });
    }
}

void MineMgr::DelayAllowTouch()
{
    m_DelayAllowTouch.reset();
    // Auto-dig may have begun during the wait, in which case the lock must stay.
    if (IsAutoWork)
    {
        return;
    }
    ShowTouchBlocker(false);
    m_IsRoll = false;
}

// Moves the data down one row: each column gains the generated cell at its end and loses its
// first, so a column of 7 stays at 7. Drawing and the counter follow in that order, and the new
// depth is reported last. SearchSeeTile() has to run afterwards, as the new cells have no covers
// yet.
void MineMgr::PullRow()
{
    std::vector<std::vector<TileData>> row = GenDataRandom(1);
    TileMapData* board = Board();
    if (board == nullptr)
    {
        return;
    }
    Log::Info("末尾增加行");
    for (std::size_t c = 0; c < board->DataList.size() && c < row.size(); ++c)
    {
        auto& column = board->DataList[c];
        if (!row[c].empty())
        {
            column.push_back(row[c].front());
        }
        if (!column.empty())
        {
            column.erase(column.begin());
        }
    }
    Log::Info(Format::Composite("从首行开始删 行数= {0}", 1));
    RenderBottomRow();
    ++m_genLineCount;
    // Drawing the row can settle waiting hits through PropNowRemoveTile(), so the board is looked
    // up again and the earlier pointer is not reused.
    board = Board();
    if (board == nullptr)
    {
        return;
    }
    ++board->Row;
    // Depth is one less than Row, the same figure RefDepthText() shows. The lower bound of 0
    // matters because a negative number cast to an unsigned type would become a huge score.
    Game::RankingScoreHandleEvent::Final(Cfg::RankActivity::ProgressMineDepth,
                                         static_cast<std::uint64_t>(std::max(board->Row - 1, 0)));
}

// Light is spread before the scroll starts, so the new row already has its covers, and the board
// is saved, when it comes into view.
void MineMgr::GenOneRowAndRoll(int)
{
    PullRow();
    SearchSeeTile();
    MoveLine(1);
}

// Starts the shake, camera, mask, wolf and decoration tweens together, all lasting rollTime. Touch
// is locked here and only DelayAllowTouch() opens it again at the end of a roll, so a pending
// unlock is cancelled first.
void MineMgr::MoveLine(int)
{
    if (m_DelayAllowTouch)
    {
        m_DelayAllowTouch->Kill();
        m_DelayAllowTouch.reset();
    }
    TweenEngine& tweens = TweenEngine::Current();
    tweens.Kill(TweenId(static_cast<const void*>(&GetTransform())), true);
    Tweens::ShakePosition(GetTransform(), rollTime, {0.1f, 0.1f, 0.1f}, 10, 90, true)->SetLink(*this);
    m_IsRoll = true;
    ShowTouchBlocker(true);

    // The target is a stored height lowered by one whole row, not the camera's current position,
    // so a roll that starts during another adds no drift.
    m_NewCameraY -= 1;
    tweens.Kill(TweenId(CameraTweenId), true);
    // The camera is the mine's only while its scene shows: a roll that ends a run after the screen
    // closed leaves the main camera where the screen gave it back, and the next open fits it anew.
    if (Camera* camera = m_Camera.Get(); camera && GetGameObject().ActiveInHierarchy())
    {
        Tweens::LocalMoveY(camera->GetTransform(), m_NewCameraY, rollTime)->SetId(CameraTweenId).SetLink(*this);
    }
    m_NewMaskY -= 1;
    tweens.Kill(TweenId(MaskTweenId), true);
    ObjectRef<MineMgr> self(this);
    auto over = [self]
    {
        if (MineMgr* mgr = self.Get())
        {
            mgr->RollOverCallback();
        }
    };
    if (SpriteMask)
    {
        m_MaskTween = Tweens::LocalMoveY(SpriteMask->GetTransform(), m_NewMaskY, rollTime);
    }
    else
    {
        // Without a mask the scroll still takes its time before the roll check.
        m_MaskTween = tweens.DelayedCall(rollTime, [] {});
    }
    // This tween is the clock of the roll: its completion calls RollOverCallback(), which also
    // checks m_MaskTween to see whether scrolling is over. The handle must therefore be the newest
    // one.
    m_MaskTween->SetId(MaskTweenId).SetLink(*this).OnComplete(over);
    // Lowered on every roll, even while the wolf is hidden, so its next visible move ends at the
    // right height.
    m_NewGiantWolfY -= 1;
    if (GameObject* wolf = m_GiantWolf.Get(); wolf && wolf->ActiveInHierarchy())
    {
        tweens.Kill(TweenId(static_cast<const void*>(&wolf->GetTransform())), true);
        Tweens::LocalMoveY(wolf->GetTransform(), m_NewGiantWolfY, rollTime)->SetLink(*this);
    }
    if (UI::UIMineGameComps* hud = Hud())
    {
        tweens.Kill(TweenId(DecoLeftTweenId), true);
        tweens.Kill(TweenId(DecoRightTweenId), true);
        if (hud->mTransDecoDepthLeft)
        {
            // A full turn ends where it began, so repeated rolls do not leave the decoration
            // askew. The right one turns the opposite way.
            Tweens::LocalRotate(*hud->mTransDecoDepthLeft, -360, rollTime, RotateMode::Add)
                ->SetEase(Ease::Linear)
                .SetId(DecoLeftTweenId);
        }
        if (hud->mTransDecoDepthRight)
        {
            Tweens::LocalRotate(*hud->mTransDecoDepthRight, 360, rollTime, RotateMode::Add)
                ->SetEase(Ease::Linear)
                .SetId(DecoRightTweenId);
        }
    }
}

// Looks up the scene's figures and fits the camera to the screen. The start heights are taken only
// while isSetLocation is false; a later call keeps the scrolled heights and refreshes the size.
void MineMgr::CameraAuto()
{
    // The scene's figures sit under the controller's object, or beside it.
    Transform* parent = GetTransform().Parent();
    auto find = [this, parent](const char* name) -> GameObject*
    {
        Transform* found = GetTransform().Find(name);
        if (found == nullptr && parent)
        {
            found = parent->Find(name);
        }
        return found ? &found->GetGameObject() : nullptr;
    };
    m_GiantWolf = find("GiantWolf");
    // Stored as drill, bomb, pick, which is not the order of the Tool enum; a Tool value cannot
    // serve as the index.
    m_AutoEffects = {find("Effect_mineDrill"), find("Effect_mineBomb"), find("Effect_minePick")};
    Camera* camera = m_Camera.Get();
    // Orthographic size is half the view's height, so this fixes the width at ViewWidth. A 1080 x
    // 1920 screen gives 1.778 * 4.135 = 7.35. The bound of 1 avoids a division by zero.
    const float size = static_cast<float>(Screen::Height()) / static_cast<float>(std::max(Screen::Width(), 1)) *
                       (ViewWidth / 2.0f);
    if (!isSetLocation)
    {
        // The view's bottom edge is this height minus size, so size cancels out: on any screen it
        // starts at -8.27 - 0.52 = -8.79, and taller screens show more at the top.
        m_NewCameraY = size - ViewWidth - ViewBottomMargin;
        m_NewMaskY = SpriteMask ? SpriteMask->GetTransform().LocalPosition().y : 0.0f;
        m_NewGiantWolfY = m_GiantWolf ? m_GiantWolf->GetTransform().LocalPosition().y : 0.0f;
        isSetLocation = true;
    }
    if (camera == nullptr)
    {
        Log::Error("CameraAuto: no main camera");
        return;
    }
    camera->OrthographicSize = size;
    camera->GetTransform().SetPosition({0, m_NewCameraY, CameraZ});
    const Vector3 at = camera->GetTransform().Position();
    Log::Info(Format::Composite("CameraAuto = {0} location={1}", size,
                                "(" + Format::Number(at.x, "F2") + ", " + Format::Number(at.y, "F2") + ", " +
                                    Format::Number(at.z, "F2") + ")"));
}

void MineMgr::RefDepthText()
{
    UI::UIMineGameComps* hud = Hud();
    TileMapData* board = Board();
    if (hud && hud->mTmpDepthText && board)
    {
        // Row counts from 1 at the surface, so Row 1 reads "0m".
        hud->mTmpDepthText->SetText(Format::Composite("{0}m", board->Row - 1));
    }
}

// The board is stored before the unload event goes out, since OnDestroy() saves nothing.
void MineMgr::OnExitClick()
{
    SaveTileData();
    Log::Info("MineMgr OnExitClick");
    Game::UnloadMineSceneInvoke::SendEventMessage();
}

// Stores the board and, the first time, moves its ownership: from then on Board() reads the record
// and the local copy is dropped. Without a data manager the board simply stays local.
void MineMgr::SaveTileData()
{
    DataMgrMine* mine = MineData();
    TileMapData* board = Board();
    if (mine == nullptr || board == nullptr)
    {
        return;
    }
    mine->SaveMineData(*board);
    if (!m_MapInRecord)
    {
        m_MapInRecord = true;
        m_LocalMap.reset();
    }
}

// Same handover as SaveTileData(), but for the queue; the two flags are separate, so one can be
// saved while the other is still local.
void MineMgr::SaveGenTileData()
{
    DataMgrMine* mine = MineData();
    if (mine == nullptr)
    {
        return;
    }
    mine->SaveMineGenData(Queue());
    if (!m_QueueInRecord)
    {
        m_QueueInRecord = true;
        m_LocalQueue.clear();
    }
}

void MineMgr::ClearTileData()
{
    if (DataMgrMine* mine = MineData())
    {
        mine->ClearMineData();
    }
    // With both flags down and the local data gone, Board() gives null and Queue() an empty list.
    m_MapInRecord = false;
    m_QueueInRecord = false;
    m_LocalMap.reset();
    m_LocalQueue.clear();
    Application::Quit();
}

void MineMgr::ShowTouchBlocker(bool shown)
{
    UI::UIMineGameComps* hud = Hud();
    if (hud && hud->mTransDisableTouch)
    {
        hud->mTransDisableTouch->GetGameObject().SetActive(shown);
    }
}

// Runs the action after a delay, provided the controller still exists, so an action may capture
// this directly. The handle is only returned, not stored: a caller that may need to cancel has to
// keep it, as RollOverCallback() does with m_DelayAllowTouch.
TweenHandle MineMgr::After(double seconds, std::function<void()> action)
{
    // Finished and empty handles are dropped on each call, which keeps the list from growing over
    // a long session.
    std::erase_if(m_PendingActions, [](const TweenHandle& t) { return !t || !t->IsActive() || t->IsComplete(); });
    ObjectRef<MineMgr> self(this);
    TweenHandle call = TweenEngine::Current().DelayedCall(seconds,
                                                          [self, action = std::move(action)]
                                                          {
                                                              if (self.Get())
                                                              {
                                                                  action();
                                                              }
                                                          });
    call->SetLink(*this);
    return call;
}

}  // namespace Mine
