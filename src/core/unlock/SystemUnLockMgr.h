#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/enums/SystemUnLockConditionType.h"
#include "config/enums/SystemUnLockType.h"
#include "platform/EventBus.h"
#include "platform/SingletonRegistry.h"

namespace Cfg
{
struct LockCfg;
namespace Global
{
struct CfgSystemUnLock;
}
}  // namespace Cfg

namespace Ostrand::Game
{

// Answers whether a feature is still locked and what opens it, from the unlock table and the
// player's progress; announces features as they open (SystemUnLockChange); decides whether an item
// guarded by an unlock route is open.
class SystemUnLockMgr : public Platform::ServiceSingleton<SystemUnLockMgr>
{
public:
    using ConditionType = Cfg::SystemUnLockConditionType;
    using UnLockType = Cfg::SystemUnLockType;

    static constexpr int LockTipId = 561000;
    static constexpr int StageTipId = 560001;
    static constexpr int WorkLvTipId = 560002;  // also the mine's
    static constexpr int TaskTipId = 560003;
    static constexpr int StageServerDayTipId = 560004;
    static constexpr int StageLoginDayTipId = 560005;

    void OnCreate(const std::any& createParam) override;
    void OnDestroy() override;

    // True while the feature is locked; `tip` tells what is missing, `guideIndex` is always 0.
    bool CheckSystemIsLocked(UnLockType type, std::string& tip, int& guideIndex) const;
    bool CheckSystemIsLocked(UnLockType type) const;
    bool CheckItemIsUnlocked(const Cfg::LockCfg& lockCfg) const;
    // The feature's shown name, or "未配置" when no rule names it.
    std::string GetSystemName(UnLockType type) const;
    // The rule governing the feature (the last row naming it), or null.
    const Cfg::Global::CfgSystemUnLock* GetCfg(UnLockType type) const;

    // Takes the loaded progress as already announced.
    void Init();
    // Announces the features whose condition was crossed since the last check.
    void CheckSystemNewUnlock();
    void SendChangeIconAndGuide(const std::vector<UnLockType>& types);

    // The player's progress value of a condition: main task id, highest main stage, mine depth,
    // level of the first market workbench; 0 for the others or without a record.
    static int GetConditionNum(ConditionType condition);

    Platform::ListenerGroup eventGroup;
    std::map<ConditionType, int> checkedConditions;

private:
    bool IsLocked(UnLockType type, std::string* tip) const;
    void RefreshCheckedConditionsNum();

    std::map<UnLockType, int> m_UnlockDict;
    std::map<UnLockType, int> m_SystemNameDict;
};

}  // namespace Ostrand::Game
