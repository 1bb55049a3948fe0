#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/enums/AdType.h"
#include "config/enums/AdjustPointType.h"
#include "config/enums/MineType.h"
#include "config/enums/PropsType.h"
#include "config/enums/SoundType.h"
#include "core/record/MineRecords.h"
#include "minigames/MineMarkerPool.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/Vector.h"
#include "platform/render/Tilemap.h"
#include "platform/tween/Tween.h"

namespace Ostrand::Platform
{
class Camera;
class GameObject;
class Grid;
class PointerEventData;
class SpriteMask;
class SpriteRenderer;
class Transform;
}  // namespace Ostrand::Platform

namespace Ostrand::UI
{
struct UIMineGameComps;
}

namespace Ostrand::Game
{
class DataMgrCore;
}

namespace Cfg::Gameplay
{
struct CfgMine;
}

namespace Mine
{

using Ostrand::Game::TileData;
using Ostrand::Game::TileMapData;
using Ostrand::Platform::Vector2;
using Ostrand::Platform::Vector3;
using Ostrand::Platform::Vector3Int;

class MineInfoUI;

// One cell a drill or bomb hits; a delayed one is hit a moment after the others.
struct BoomTile
{
    Vector3Int Cell;
    bool IsDelay = false;
    bool operator==(const BoomTile&) const = default;
};

// The mine's board controller, a component of the mine scene: it builds or restores the board,
// draws it on three tile layers, lets light into the dark cells, pulls rows in at the bottom and
// scrolls, and plays the tools, the rewards and auto-dig. The HUD it writes belongs to the mining
// screen (UIMineGameHud::Inst()); without one it plays on and writes nothing.
class MineMgr final : public Ostrand::Platform::Behaviour
{
    OSTRAND_COMPONENT(MineMgr)
public:
    static constexpr const char* ScenePath = "Assets/Res/Prefabs/UI/UIMineGame/2d.prefab";
    static constexpr int Width = 6;
    static constexpr int Rows = 7;
    // The tutorial is queued while the board's Row is below this.
    static constexpr int TutorialEndRow = 22;
    // The queue is topped up at this many cells or fewer.
    static constexpr int QueueTopUpCells = 41;
    static constexpr float DefaultRollTime = 0.25f;
    // Tweens the controller tags, so they can be killed by id.
    static constexpr const char* RecoveryTimerId = "MineMgr.RecoveryTimer";
    static constexpr const char* CameraTweenId = "MineMgr.Camera";
    static constexpr const char* MaskTweenId = "MineMgr.Mask";
    static constexpr const char* TipTweenId = "MineMgr.Tip";
    static constexpr const char* DecoLeftTweenId = "MineMgr.DecoLeft";
    static constexpr const char* DecoRightTweenId = "MineMgr.DecoRight";

    // The tool buttons, in their order.
    enum class Tool
    {
        Drill = 0,
        Pickaxe = 1,
        Bomb = 2,
    };
    struct ToolInfo
    {
        Cfg::PropsType Kind;
        const char* KindName;
        int Markers;
        Cfg::SoundType Sound;
        Cfg::AdType AdType;
        Cfg::AdjustPointType AdShown;
        Cfg::AdjustPointType AdClicked;
        int NoneTipId;
        const char* AdPosition;
    };
    static const ToolInfo& Info(Tool tool);
    static std::optional<Tool> ToolOf(Cfg::PropsType kind);

    MineMgr();
    MineMgr(const MineMgr& other);
    ~MineMgr() override;

    // Scene settings (set in the layout).
    Ostrand::Platform::Grid* Grid = nullptr;
    Ostrand::Platform::Tilemap* TilemapRock = nullptr;
    Ostrand::Platform::Tilemap* TilemapSp = nullptr;
    Ostrand::Platform::Tilemap* TilemapBlock = nullptr;
    Ostrand::Platform::TilePtr TileBaseDirt;
    Ostrand::Platform::TilePtr TileBaseStone;
    Ostrand::Platform::TilePtr TileBaseBlack;
    std::vector<std::pair<Cfg::MineType, Ostrand::Platform::TilePtr>> TileRes;
    Ostrand::Platform::SpriteMask* SpriteMask = nullptr;
    Ostrand::Platform::GameObject* CrackPrefab = nullptr;
    Ostrand::Platform::SpriteRenderer* m_Explosion = nullptr;
    Ostrand::Platform::GameObject* MineHeroAnim = nullptr;
    Ostrand::Platform::GameObject* MineHeroFlyAnim = nullptr;
    Ostrand::Platform::GameObject* EffectBingKuai = nullptr;
    Ostrand::Platform::GameObject* EffectTieKuai = nullptr;
    Ostrand::Platform::GameObject* EffectBaoZha = nullptr;
    Ostrand::Platform::GameObject* EffectQiPaoXiao = nullptr;
    Ostrand::Platform::GameObject* EffectZhaDanChuXian = nullptr;
    Vector3Int TopL{-3, 1, 0};
    Vector3Int TopR{2, 1, 0};
    Vector3Int BottomL{-3, -5, 0};
    Vector3Int BottomR{2, -5, 0};

    // Controller state read by the screens.
    float rollTime = DefaultRollTime;
    bool isSetLocation = false;
    bool IsAutoWork = false;
    int MAX_PICK = 0;
    int AD_REWARD_DRILL = 0;
    int AD_REWARD_PICKAX = 0;
    int AD_REWARD_BMOB = 0;

    // Behaviour hooks.
    void Start() override;
    void OnDestroy() override;
    void OnCloned(const Ostrand::Platform::CloneMap& map) override;

    // Board, sight and roll.
    void RenderTile(TileData& cell, Vector3Int position);
    void SearchSeeTile();
    void RollOverCallback();
    void GenOneRowAndRoll(int rows);
    void MoveLine(int rows);
    void CameraAuto();
    void RefDepthText();
    void RefPropText();
    void OnExitClick();
    void SaveTileData();
    void SaveGenTileData();
    void ClearTileData();

    // Row generation.
    void GenFirstMap();
    void GetFirstRow13();
    void InitConfig();
    std::vector<std::vector<TileData>> GenDataRandom(int rows);
    static TileData NewTileData();
    static void SetTileCopperMine(TileData& cell, int amount);
    static void SetTilePickaxe(TileData& cell, int amount);
    static void SetTileBmob(TileData& cell, int amount);

    // Tools, hits and rewards.
    void OnPress(Vector2 screen);
    void OnUp(Vector2 screen);
    void ExplodeCell(Vector3Int cell);
    bool AllowOp();
    // Spends one unit of the selected tool on the cell; false (nothing spent) while a use on that
    // cell is still pending.
    bool SubProp(Vector3Int cell);
    void SetPropDamage();
    void ShowReward(int rewardType, int rewardPropId, int rewardPropNum, Vector3Int cell);
    void RefDrillBtnStatus();
    void RefPickBtnStatus();
    void RefBombBtnStatus();
    void StopRecveryTimer();
    // A finished rewarded video: the tool of the position's label is paid.
    void OnAdRewarded(const std::string& position);
    void SelectTool(Tool tool);
    void OnToolClick(Tool tool);
    void OnToolBeginDrag(Tool tool, Ostrand::Platform::PointerEventData& data);
    void OnToolDrag(Tool tool, Ostrand::Platform::PointerEventData& data);
    void OnToolEndDrag(Tool tool, Ostrand::Platform::PointerEventData& data);

    static std::vector<Vector3> GetBeizerList(Vector3 startPoint, Vector3 controlPoint, Vector3 endPoint,
                                              int segmentNum);
    static Vector3 CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2);

    // Auto-dig.
    void AutoWork(int line, Cfg::PropsType kind);
    void StopAutoWork();
    int GetMiNum(Cfg::PropsType kind) const;
    void DestroyLastLine(Cfg::PropsType kind);

    // What tests and the screens read.
    TileMapData* Board();
    std::vector<TileData>& Queue();
    bool QueueIsSaved() const { return m_QueueInRecord; }
    int GenLineCount() const { return m_genLineCount; }
    int LastY() const { return m_LastY; }
    int OffsetX() const { return m_OffsetX; }
    bool IsRoll() const { return m_IsRoll; }
    Tool SelectedTool() const { return m_SelectIndex; }
    const std::vector<BoomTile>& DamagePos() const { return m_DamagePos; }
    const std::vector<Vector3Int>& SubCells() const { return m_SubCells; }
    const std::vector<Ostrand::Platform::GameObject*>& MarkersInUse() const { return m_MarkersInUse; }
    std::size_t CrackCount() const { return m_StoneCreaks.size(); }
    bool HasCrack(Vector3Int cell) const;
    // Cell of the board at a grid position; none outside the visible 6 x 7 rows.
    TileData* CellAt(Vector3Int cell);
    bool InBoard(Vector3Int cell) const;
    Vector3Int CellOf(int column, int index) const;
    Vector3 CellCenter(Vector3Int cell) const;
    // The screen point of a cell's centre through the mine camera.
    Vector2 CellToScreen(Vector3Int cell) const;
    Vector3Int ScreenToCell(Vector2 screen) const;
    Ostrand::Platform::GameObject* GiantWolf() const { return m_GiantWolf.Get(); }

private:
    struct CellKey
    {
        int x;
        int y;
        bool operator<(const CellKey& o) const { return x != o.x ? x < o.x : y < o.y; }
    };
    static CellKey Key(Vector3Int cell) { return {cell.x, cell.y}; }

    Ostrand::UI::UIMineGameComps* Hud() const;
    Ostrand::Game::DataMgrCore* Data() const;
    void AdoptQueue(std::vector<TileData> queue);
    void RenderBoard();
    void RenderBottomRow();
    void PullRow();
    void RedrawBlock(bool all);
    void ClearCell(Vector3Int cell);
    void ShowCrack(Vector3Int cell, int hits);
    void RemoveCrack(Vector3Int cell);
    void DelayAllowTouch();
    void ShowTouchBlocker(bool shown);
    void SetupToolButtons();
    void RefToolBtnStatus(Tool tool);
    void UpdateSelectMarks();
    int HeldInt(Cfg::PropsType kind) const;
    int AdsLeft(Tool tool) const;
    void GrantAdReward(Tool tool);
    void TakeMarkers(Tool tool);
    void ReturnAllMarkers();
    void LayPattern(Tool tool, Vector3Int cell);
    void CalPropDamage();
    void HitNow(const BoomTile& hit);
    void PropRemoveTile(Vector3Int cell);
    void PropNowRemoveTile(TileData& cell, Vector3Int position);
    static void ClearData(TileData& cell);
    void ShowBreak(Ostrand::Platform::GameObject* effect, Vector3 centre);
    void OpenChestReward(int rewardPropId, Vector2 screen);
    std::vector<BoomTile> Pattern(Tool tool, Vector3Int cell) const;
    Ostrand::Platform::Transform* ToolButton(Tool tool) const;
    Ostrand::Platform::Transform* ToolIcon(Tool tool) const;
    int AdReward(Tool tool) const;
    void DestroyLater(Ostrand::Platform::GameObject* object, double seconds);
    const Cfg::Gameplay::CfgMine* ChooseBlock(int row);
    Ostrand::Platform::Routine AutoRun(int line, Cfg::PropsType kind);
    void ShowAutoEffect(Cfg::PropsType kind);
    void FinishPropDamage();
    bool RemoveTile(Vector3Int cell);
    void PlayToolAnimation(Tool tool, Vector3Int cell);
    void LaunchFlyer(Vector3Int cell);
    Ostrand::Platform::GameObject* ShowEffect(Ostrand::Platform::GameObject* effect, Vector3 position,
                                             double lifetime = 1.0);
    void PlaySound(Cfg::SoundType sound);
    void SendTip(int textId);
    void HandArrive(Cfg::PropsType kind, int delta);
    Ostrand::Platform::TweenHandle After(double seconds, std::function<void()> action);
    bool InfoPanelShown() const;

    bool m_MapInRecord = false;
    std::optional<TileMapData> m_LocalMap;
    bool m_QueueInRecord = false;
    std::vector<TileData> m_LocalQueue;
    int m_LastY = 0;
    int m_OffsetX = 0;
    int m_genLineCount = 0;
    bool m_IsRoll = false;
    float m_NewCameraY = 0;
    float m_NewMaskY = 0;
    float m_NewGiantWolfY = 0;
    std::map<CellKey, Ostrand::Platform::ObjectRef<Ostrand::Platform::GameObject>> m_StoneCreaks;
    std::map<int, Ostrand::Platform::TilePtr> m_TileResDict;
    Ostrand::Platform::ObjectRef<Ostrand::Platform::Camera> m_Camera;
    Ostrand::Platform::ObjectRef<Ostrand::Platform::GameObject> m_GiantWolf;
    std::array<Ostrand::Platform::ObjectRef<Ostrand::Platform::GameObject>, 3> m_AutoEffects;

    Tool m_SelectIndex = Tool::Pickaxe;
    bool m_IsDrag = false;
    bool m_DragAllowed = false;
    bool m_IsClick = false;
    std::unique_ptr<MineMarkerPool> m_Pool;
    std::vector<Ostrand::Platform::GameObject*> m_MarkersInUse;
    std::vector<BoomTile> m_DamagePos;
    std::vector<Vector3Int> m_SubCells;
    std::array<Vector3, 3> m_IconPositions{};
    std::array<Vector3, 3> m_IconScales{};

    Ostrand::Platform::TweenHandle m_DelayAllowTouch;
    Ostrand::Platform::TweenHandle m_MaskTween;
    Ostrand::Platform::RoutineHandle m_AutoRoutine;
    int m_AdListener = 0;
    int m_ExitListener = 0;
    std::vector<Ostrand::Platform::TweenHandle> m_PendingActions;
    // Scratch lists of the block generation, kept to spare allocations.
    std::vector<TileData> m_GenPlain;
    std::vector<TileData> m_GenRewards;
    std::vector<std::vector<TileData>> m_GenRewardKinds;
    bool m_Started = false;
};

}  // namespace Mine
