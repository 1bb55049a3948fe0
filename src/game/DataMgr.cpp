/*
 * Runs the life cycle of the player data manager by calling its inherited feature families in a
 * fixed order. SetInitialData has each listed family fill in its starting values, and Init starts
 * the families and then runs the day check. The families are bases of one object, so a later step
 * can use what an earlier one has set up; keep the order when adding a family.
 */
#include "game/DataMgr.h"

#include <exception>
#include <string>

#include "platform/Log.h"

namespace Ostrand::Game
{

DataMgr::DataMgr() = default;

DataMgr::~DataMgr() = default;

void DataMgr::OnCreate(const std::any& createParam)
{
    CoreCreate(createParam);
}

void DataMgr::OnUpdate()
{
    CoreUpdate();
    OnRankingMgrUpdate();
}

void DataMgr::OnDestroy()
{
    CoreDestroy();
}

void DataMgr::Init()
{
    tqSdkCheckBill();
    InitCore();
    InitCombineStats();
    InitEquipmentEnhance();
    InitShop();
    InitStage();
    InitLeader();
    InitPet();
    InitEquip();
    InitSkill();
    InitStats();
    InitOffline();
    InitAd();
    InitMail();
    InitAssignmentDaily();
    InitPictorialBook();
    InitMine();
    InitReSearch();
    InitSetting();
    InitDaily7();
    InitAssignmentBoom();
    InitMastery();
    InitActivity();
    InitTurntable();
    InitRelic();
    InitPassCard();
    InitGameMarket();
    InitTrait();
    InitPlayerDeco();
    InitChapterGift();
    InitRankingData();
    InitFirstCharge();
    InitSecretShop();
    InitTotalRecharge();
    InitAssignmentMineDaily();
    InitUIResNum();
    // Comes after the family starts because the day change resets and saves their data and
    // refreshes their red points.
    LoginCheck();
    // Forget drops the task's result, so the catch covers what is thrown out of the call itself.
    // Such a failure is logged and Init still finishes.
    try
    {
        loginCheckIap().Forget();
    }
    catch (const std::exception& e)
    {
        Platform::Log::Error(std::string("loginCheckIap: ") + e.what());
    }
}

// The core goes first and is the one step given the uid; the families follow it.
void DataMgr::SetInitialData(int uid)
{
    SetCoreInitialData(uid);
    SetCombineInitialData();
    SetLeaderInitialData();
    SetStatsInitialData();
    SetPetInitialData();
    SetEquipInitialData();
    SetSkillInitialData();
    SetOfflineInitialData();
    SetAdInitialData();
    SetMailData();
    SetAssignmentInitialData();
    SetAssignmentDailyInitialData();
    SetPictorialBookInitialData();
    SetMineInitialData();
    SetReSearchInitialData();
    SetSettingData();
    SetShopInitialData();
    SetDaily7Data();
    SetAssignmentBoomInitialData();
    SetActivityData();
    SetTurntableInitialData();
    SetRelicInitialData();
    SetPassCardInitialData();
    SetGameMarketInitialData();
    SetTraitInitialData();
    SetPlayerDecoInitialData();
    SetChapterGiftData();
    SetRankingInitialData();
    SetFirstChrageInitialData();
    SetSecretShopInitialData();
    SetTotalRechargeInitialData();
    SetAssignmentMineDailyInitialData();
}

}  // namespace Ostrand::Game
