// Auto-dig: the vehicle clears the bottom row, row after row, for a fixed tool cost per row.
#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "core/data/DataMgrCore.h"
#include "core/events/ShopEvents.h"
#include "minigames/MineMgr.h"
#include "minigames/UIMineGameComps.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "sdk/SdkEventHelp.h"

namespace Mine
{

using namespace Ostrand;
using namespace Ostrand::Platform;
using Cfg::PropsType;

namespace
{

// Scans the props table in its own order and stops at the first row of the kind. Gives -1 when the
// table is not loaded or holds no such row; DestroyLastLine passes the result on to the consume
// event as it is.
int FirstPropsIdOf(PropsType kind)
{
    if (auto* props = Cfg::Global::TbProps::Instance())
    {
        for (const auto* row : props->DataList())
        {
            if (row->Type == kind)
            {
                return row->Id;
            }
        }
    }
    return -1;
}

SkeletonComponent* SkeletonOf(GameObject* figure)
{
    return figure ? figure->GetComponent<SkeletonComponent>() : nullptr;
}

void SetVipStopShown(UI::UIMineGameComps* hud, bool shown)
{
    if (hud && hud->mBtnvipStop)
    {
        hud->mBtnvipStop->GetGameObject().SetActive(shown);
    }
}

}  // namespace

// Tools spent for one cleared row. The default branch serves Bomb and every kind other than
// Pickaxe and Drill, so a new kind would cost as much as a bomb until it gets its own case.
// Without the common table a row costs 0.
int MineMgr::GetMiNum(PropsType kind) const
{
    const auto* common = Cfg::Global::TbCommon::Instance();
    if (common == nullptr)
    {
        return 0;
    }
    const auto& row = common->Data();
    switch (kind)
    {
    case PropsType::Pickaxe:
        return row.MineAutoCostPickaxe;
    case PropsType::Drill:
        return row.MineAutoCostDrill;
    default:
        return row.MineAutoCostBomb;
    }
}

// Blocks touches, brings the vehicle in and starts AutoRun for `line` rows. The run begins when
// the "jeep" animation completes, or at once when there is no figure, no such animation or no
// track entry.
void MineMgr::AutoWork(int line, PropsType kind)
{
    Log::Info(Format::Composite(" line={0} PropsType={1}", line, static_cast<int>(kind)));
    ShowTouchBlocker(true);
    GameObject* wolf = m_GiantWolf.Get();
    auto start = [this, line, kind] {
        if (Engine* engine = Engine::Current())
        {
            // A run still held in m_AutoRoutine is stopped first, so that two routines cannot
            // clear rows side by side.
            if (m_AutoRoutine.IsValid())
            {
                engine->Routines().Stop(m_AutoRoutine);
            }
            m_AutoRoutine = engine->Routines().Start(AutoRun(line, kind));
        }
    };
    if (wolf)
    {
        Vector3 at = wolf->GetTransform().LocalPosition();
        at.y = m_NewGiantWolfY;
        wolf->GetTransform().SetLocalPosition(at);
        if (!wolf->ActiveSelf())
        {
            wolf->SetActive(true);
        }
    }
    SkeletonComponent* skeleton = SkeletonOf(wolf);
    if (skeleton && skeleton->HasAnimation("jeep"))
    {
        skeleton->SetTimeScale(1.3f);
        TrackEntryHandle entry = skeleton->Tracks().SetAnimation(0, "jeep", false);
        ObjectRef<MineMgr> self(this);
        ObjectRef<GameObject> figure(wolf);
        if (entry)
        {
            entry->OnComplete([self, figure, start](TrackEntry&) {
                // The `start` closure holds a plain `this`, so the manager must be proven alive
                // here before it is called.
                if (self.Get() == nullptr)
                    return;
                if (SkeletonComponent* s = SkeletonOf(figure.Get()); s && s->HasAnimation("idle"))
                {
                    s->SetTimeScale(1);
                    s->Tracks().SetAnimation(0, "idle", true);
                }
                start();
            });
            return;
        }
    }
    // Without the vehicle's art the run starts at once.
    start();
}

// Clears one row, waits rollTime, and repeats. IsAutoWork is tested before each row, so
// StopAutoWork takes effect after the wait under way and a row already begun is still finished and
// paid for.
Routine MineMgr::AutoRun(int line, PropsType kind)
{
    SetVipStopShown(Hud(), true);
    IsAutoWork = true;
    const auto* common = Cfg::Global::TbCommon::Instance();
    rollTime = common ? common->Data().MineAutoSpeedSecond : DefaultRollTime;
    for (int row = 1; row <= line && IsAutoWork; ++row)
    {
        if (SkeletonComponent* skeleton = SkeletonOf(m_GiantWolf.Get()); skeleton && skeleton->HasAnimation("jeep_1"))
        {
            // Fits the row animation to the pace. With rollTime 0.2 the speed is 0.33 / 0.2 + 0.1
            // = 1.75 and the delay is negative, so the track is replaced at once; with 0.5 the
            // speed stays 1 and the animation is queued with a delay of 0.17.
            const float speed = rollTime < 0.33f ? 0.33f / rollTime + 0.1f : 1.0f;
            const float delay = rollTime - 0.33f;
            skeleton->SetTimeScale(speed);
            TrackEntryHandle entry = delay > 0 ? skeleton->Tracks().AddAnimation(0, "jeep_1", false, delay)
                                               : skeleton->Tracks().SetAnimation(0, "jeep_1", false);
            if (entry && skeleton->HasAnimation("idle"))
            {
                skeleton->Tracks().AddAnimation(0, "idle", true, 0);
            }
        }
        DestroyLastLine(kind);
        co_await Delay(rollTime);
    }
    // Reached both when the rows run out and when the flag was dropped, so this is the common
    // clean-up. State and handle are reset before RollOverCallback, which therefore sees the auto
    // run as over.
    SetVipStopShown(Hud(), false);
    IsAutoWork = false;
    rollTime = DefaultRollTime;
    if (GameObject* wolf = m_GiantWolf.Get())
    {
        wolf->SetActive(false);
    }
    m_AutoRoutine = {};
    RollOverCallback();
}

// Drops the flag and hides the art, but leaves the routine alive: AutoRun itself hides the stop
// button and calls RollOverCallback once its current wait ends.
void MineMgr::StopAutoWork()
{
    IsAutoWork = false;
    if (GameObject* wolf = m_GiantWolf.Get())
    {
        wolf->SetActive(false);
    }
    for (auto& effect : m_AutoEffects)
    {
        if (GameObject* e = effect.Get())
        {
            e->SetActive(false);
        }
    }
}

void MineMgr::ShowAutoEffect(PropsType kind)
{
    GameObject* effect = kind == PropsType::Drill  ? m_AutoEffects[0].Get()
                         : kind == PropsType::Bomb ? m_AutoEffects[1].Get()
                                                   : m_AutoEffects[2].Get();
    if (effect == nullptr)
    {
        return;
    }
    // Switching off before moving and switching on again gives an effect still showing from the
    // previous row a fresh activation.
    effect->SetActive(false);
    // The third column of the bottom row; the same y formula gives the lowest row of the drill in
    // Pattern.
    const Vector3 left = CellCenter({m_OffsetX + 2, m_LastY - m_genLineCount + 1, 0});
    effect->GetTransform().SetPosition({left.x + 0.5f, left.y, left.z});
    effect->SetActive(true);
}

void MineMgr::DestroyLastLine(PropsType kind)
{
    TileMapData* board = Board();
    if (board == nullptr)
    {
        return;
    }
    for (int c = 0; c < Width && c < static_cast<int>(board->DataList.size()); ++c)
    {
        const Vector3Int cell = CellOf(c, Rows - 1);
        TileData* target = CellAt(cell);
        if (target == nullptr)
        {
            continue;
        }
        // The reward is paid from a copy, and the cell is looked up again afterwards instead of
        // trusting `target` across the events that ShowReward sends.
        const TileData before = *target;
        ShowReward(before.rewardType, before.rewardPropId, before.rewardPropNum, cell);
        if (TileData* after = CellAt(cell))
        {
            ClearData(*after);
        }
        ClearCell(cell);
    }
    ShowAutoEffect(kind);

    const int cost = GetMiNum(kind);
    if (Game::DataMgrCore* core = Data())
    {
        // A spend the player cannot pay is refused by the props store; the row is cleared anyway.
        core->HandlePropsDelta(kind, BigInteger(-cost), 0, false, Game::PropsDeltaType::Drop_MineAutpDig);
    }
    // HandArrive moves the number on the screen; the props store was charged separately above.
    HandArrive(kind, -cost);
    if (auto* events = Game::SdkEventHelp::Instance())
    {
        events->MineConsume(cost, FirstPropsIdOf(kind), Cfg::EnumToString(kind));
    }

    PullRow();
    RefDepthText();
    SearchSeeTile();
    MoveLine(1);
}

}  // namespace Mine
