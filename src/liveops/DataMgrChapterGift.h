#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// Chapter gifts: one reward per milestone main stage reached, claimed once. A part of DataMgr.
class DataMgrChapterGift : public DataMgrFamily
{
public:
    void InitChapterGift();
    void SetChapterGiftData();
    bool IsRecChapterGiftData(int stageId) const;
    // The window grants the reward and records the claim here.
    void RecordChapterGiftData(int stageId);
    void CheckChapterGiftRedPoint();
};

}  // namespace Ostrand::Game
