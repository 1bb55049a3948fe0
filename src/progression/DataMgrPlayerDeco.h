#pragma once

#include "config/global/CfgProps.h"
#include "core/data/DataMgrFamily.h"
#include "core/events/PropsEvents.h"

namespace Ostrand::Game
{

// Heads, head frames and titles: the ones in use, the new marks, and the head a leader brings with its
// first gain. A part of DataMgr.
class DataMgrPlayerDeco : public DataMgrFamily
{
public:
    bool IsPlayerDecoOwned(int id) const;
    // Each sends UsingHeadChangeEvent with the new id, whatever the kind.
    void ChangeUsingHead(int id);
    void ChangeUsingHeadBox(int id);
    void ChangeUsingPlayerTitle(int id);
    int GetUsingHead() const;
    int GetUsingHeadBox() const;
    int GetUsingPlayerTitle() const;
    // The decoration was looked at: its new mark goes (saved with the next save).
    void CheckPlayerDecoRedDot(const Cfg::Global::CfgProps& cfg);

    void AddPlayerDecoRedDots();
    void RefreshPlayerDecoRedDots();
    void InitPlayerDeco();
    void SetPlayerDecoInitialData();
    void OnPlayerDecoMgrHandleMessage(const PropsNumUpdateEvent& message);

private:
    PlayerDecoData& Deco() const;
};

}  // namespace Ostrand::Game
