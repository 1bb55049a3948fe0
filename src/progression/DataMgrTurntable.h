#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// The lucky wheel: its free spins of the day and its day list. A part of DataMgr.
class DataMgrTurntable : public DataMgrFamily
{
public:
    // Creates the wheel record and its list when missing.
    void InitTurntable();
    void SetTurntableInitialData();
    // Clears the turntable claims of the day.
    void DayTurntableReset();

    // The free spins left today: the wheel ad's views per day less today's; never below 0.
    int GetTurntableCnt();
    // The wheel keeps no per-slot claims: recording one does nothing and none is ever held.
    void AddTurntable(int index);
    bool HasTurntable(int index) const;
    // The wheel's icon is never shown.
    bool IsShowTurntableIcon() const { return false; }
};

}  // namespace Ostrand::Game
