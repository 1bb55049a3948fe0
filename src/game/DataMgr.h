#pragma once

#include <any>

#include "core/data/DataMgrCore.h"
#include "core/data/DataMgrFeatures.h"
#include "liveops/DataMgrActivity.h"
#include "liveops/DataMgrAssignment.h"
#include "liveops/DataMgrAssignmentBoom.h"
#include "liveops/DataMgrAssignmentDaily.h"
#include "liveops/DataMgrAssignmentMineDaily.h"
#include "liveops/DataMgrChapterGift.h"
#include "liveops/DataMgrDaily7.h"
#include "liveops/DataMgrFirstCharge.h"
#include "liveops/DataMgrIap.h"
#include "liveops/DataMgrMail.h"
#include "liveops/DataMgrPassCard.h"
#include "liveops/DataMgrRanking.h"
#include "liveops/DataMgrSecretShop.h"
#include "liveops/DataMgrShop.h"
#include "liveops/DataMgrTotalRecharge.h"
#include "minigames/DataMgrGameMarket.h"
#include "minigames/DataMgrMine.h"
#include "platform/SingletonRegistry.h"
#include "progression/DataMgrAd.h"
#include "progression/DataMgrCombine.h"
#include "progression/DataMgrEquip.h"
#include "progression/DataMgrEquipmentEnhance.h"
#include "progression/DataMgrLeader.h"
#include "progression/DataMgrMastery.h"
#include "progression/DataMgrOffline.h"
#include "progression/DataMgrPet.h"
#include "progression/DataMgrPictorialBook.h"
#include "progression/DataMgrPlayerDeco.h"
#include "progression/DataMgrReSearch.h"
#include "progression/DataMgrRelic.h"
#include "progression/DataMgrSkill.h"
#include "progression/DataMgrStage.h"
#include "progression/DataMgrStats.h"
#include "progression/DataMgrTrait.h"
#include "progression/DataMgrTurntable.h"
#include "progression/DataMgrUserInfo.h"

namespace Ostrand::Game
{

// The game's data manager: the core (record, save and upload, props, login, settings) and every
// feature family, so `DataMgr::Instance()->UpgradePetLevel(...)` reads as the rules name it. It
// starts the families on a loaded record in their fixed order and runs the day change over them.
class DataMgr final : public Platform::ServiceSingleton<DataMgr>,
                      public DataMgrCore,
                      public DataMgrFeatures,
                      public DataMgrCombine,
                      public DataMgrEquipmentEnhance,
                      public DataMgrStage,
                      public DataMgrLeader,
                      public DataMgrPet,
                      public DataMgrEquip,
                      public DataMgrSkill,
                      public DataMgrStats,
                      public DataMgrOffline,
                      public DataMgrAd,
                      public DataMgrPictorialBook,
                      public DataMgrReSearch,
                      public DataMgrMastery,
                      public DataMgrTurntable,
                      public DataMgrRelic,
                      public DataMgrTrait,
                      public DataMgrPlayerDeco,
                      public DataMgrUserInfo,
                      public DataMgrIap,
                      public DataMgrShop,
                      public DataMgrMail,
                      public DataMgrAssignment,
                      public DataMgrAssignmentDaily,
                      public DataMgrAssignmentMineDaily,
                      public DataMgrAssignmentBoom,
                      public DataMgrDaily7,
                      public DataMgrActivity,
                      public DataMgrPassCard,
                      public DataMgrChapterGift,
                      public DataMgrRanking,
                      public DataMgrFirstCharge,
                      public DataMgrSecretShop,
                      public DataMgrTotalRecharge,
                      public DataMgrMine,
                      public DataMgrGameMarket
{
public:
    DataMgr();
    ~DataMgr() override;

    // The data manager the running game made; none before it and after it.
    static DataMgr* Instance() { return ServiceSingleton<DataMgr>::Instance(); }

    void OnCreate(const std::any& createParam) override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Init() override;
    void SetInitialData(int uid) override;

    // The day change: at login and at every following day boundary of the day clock, which it arms.
    void LoginCheck();

    // The main chain's and the diary's judgement of a row, told apart by the row's type.
    using DataMgrAssignment::CheckAssigmentProgress;
    using DataMgrActivity::CheckAssigmentProgress;

    DataMgrFeatures& Features() override { return *this; }
    const DataMgrFeatures& Features() const override { return *this; }

    // The families' answers to what the core's services ask.
    int GetMineDepth() const override { return DataMgrMine::GetMineDepth(); }
    int GetUsingEquipmentLevel(int equipmentType) const override
    {
        return DataMgrCombine::GetUsingEquipmentLevel(equipmentType);
    }
    bool AssignmentBoomTaskIsOpenning() const override
    {
        return DataMgrAssignmentBoom::AssignmentBoomTaskIsOpenning();
    }
    int GetShopPurchaseHistoryCnt(int shopItemId) const override
    {
        return DataMgrShop::GetShopPurchaseHistoryCnt(shopItemId);
    }
    int GetWorkbenchLevel(int index) const override { return DataMgrGameMarket::GetWorkbenchLevel(index); }
    Platform::BigInteger GetOfflineMinuteCoin() const override { return DataMgrOffline::GetOfflineMinuteCoin(); }
    bool IsShowDaily7() const override { return DataMgrDaily7::IsShowDaily7(); }
    bool IsPopShopGiftUI() const override { return DataMgrShop::IsPopShopGiftUI(); }
    void TryPopUpAdvAutoMergeGift() override { DataMgrCombine::TryPopUpAdvAutoMergeGift(); }
    void TryPopUpFirstChargeGift() override { DataMgrFirstCharge::TryPopUpFirstChargeGift(); }
};

}  // namespace Ostrand::Game
