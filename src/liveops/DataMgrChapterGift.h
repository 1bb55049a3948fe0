#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// Chapter gifts. A part of DataMgr.
class DataMgrChapterGift : public DataMgrFamily
{
public:
    void InitChapterGift();
    void SetChapterGiftData();
};

}  // namespace Ostrand::Game
