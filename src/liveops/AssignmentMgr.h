#pragma once

#include <any>
#include <string>

#include "config/enums/EquipmentType.h"
#include "config/enums/PropsType.h"
#include "config/enums/StageDegree.h"
#include "config/enums/StageType.h"
#include "config/enums/StatsType.h"
#include "liveops/DataMgrAssignment.h"
#include "liveops/FamilyRef.h"
#include "platform/EventBus.h"
#include "platform/SingletonRegistry.h"

namespace Ostrand::Game
{

// The main chain's listener: turns game events into counts of the chain (DataMgr.AddAssignment), so
// no screen needs to know about tasks; also names the parts of the task texts.
class AssignmentMgr : public Platform::ServiceSingleton<AssignmentMgr>
{
public:
    void OnCreate(const std::any& createParam) override;
    void OnDestroy() override;

    // The texts of the task labels; the empty text for any value without one.
    static std::string GetStageLanguage(Cfg::StageType stageType);
    static std::string GetStatsLanguage(Cfg::StatsType statsType);
    static std::string GetPropLanguage(Cfg::PropsType propsType);
    static std::string GetStageDegreeLanguage(Cfg::StageDegree stageDegree);
    static std::string GetEquipmentLevelLanguage(Cfg::EquipmentType equipmentType);
    static std::string GetCombineEquipmentLanguage(Cfg::EquipmentType equipmentType);

    Platform::ListenerGroup eventGroup;

private:
    void Add(Cfg::TaskActionType taskActionType, int type2, int num);

    FamilyRef<DataMgrAssignment> m_Assignment;
};

}  // namespace Ostrand::Game
