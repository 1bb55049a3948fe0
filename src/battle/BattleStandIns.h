#pragma once

// Stand-ins until the camera and the relics are built: the calls the battle loop makes,
// each logging once that it is a stand-in. The camera keeps the leader's x, which the logic reads.

#include <vector>

#include "platform/StandIn.h"

namespace Ostrand::Battle
{

class BattleCameraMgr
{
public:
    float PosX = 0.0f;
    bool Enabled = true;
    float FollowSpeed = 0.0f;

    void AdpatSceneWidth(int sceneWidth) { m_SceneWidth = sceneWidth; }
    void Init()
    {
        Platform::StandIn("BattleCameraMgr", "Init");
        PosX = 0.0f;
    }
    void UpdateCameraPos(float leaderPosX, float deltaTime)
    {
        (void)deltaTime;
        PosX = leaderPosX;
    }
    void SetFollowSpeed(float speed) { FollowSpeed = speed; }
    int SceneWidth() const { return m_SceneWidth; }

private:
    int m_SceneWidth = 0;
};

class BattleRelicMgr
{
public:
    void Init(const std::vector<int>* usingRelics)
    {
        (void)usingRelics;
        Platform::StandIn("BattleRelicMgr", "Init");
    }
    void Clear() {}
    void Update(float deltaTime) { (void)deltaTime; }
};

}  // namespace Ostrand::Battle
