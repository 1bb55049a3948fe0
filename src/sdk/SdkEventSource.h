#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/BigInteger.h"

namespace Ostrand::Game
{

// The game's values behind the common block of every gameplay event. The account credential is
// deliberately absent: it never leaves the device through analytics.
struct SdkCommonBlock
{
    int InitialLoginTime = 0;
    int LoginDays = 0;
    int ServerId = 0;
    int ServerDays = 0;
    int UId = 0;
    std::int64_t ServerTime = 0;  // the server clock now, unix seconds
    int MainStage = 0;
    int MainTask = 0;
    int MineDepth = 0;
    int AdTotalCount = 0;
    int TotalRecharge = 0;
};

// Level and experience of the equipment chest of each equipment type.
struct SdkChestLevelExp
{
    int Level = 0;
    int Exp = 0;
};

// In equipment type order: Weapon, Shield, Ring, Necklace.
using SdkChestBlock = std::array<SdkChestLevelExp, 4>;

// The power block of the main-stage events, and the two highest dungeon stages sent after it.
struct SdkStatsBlock
{
    std::string TotalAtk = "0";  // already in the letter-suffix format
    int EquipWeaponLevel = 0;
    int EquipRingLevel = 0;
    int SummonSkillLevel = 0;
    int SummonPetLevel = 0;
    int SummonEquipLevel = 0;
    int MaxResearchId = 0;  // 0 for a player without research
    Platform::BigInteger EquipmentEffAtk;
    Platform::BigInteger SkillEffAtk;
    Platform::BigInteger PetEffAtk;
    Platform::BigInteger LeaderEffAtk;
    Platform::BigInteger ResearchEffAtk;
    Platform::BigInteger RelicEffAtk;
    Platform::BigInteger TraitEffAtk;
    Platform::BigInteger BookEffAtk;
    Platform::BigInteger MasteryEffAtk;
    int MaxCoinStageId = 0;
    int MaxGemStageId = 0;
};

// Where the event blocks are read; the game wires it to its record, login data and clocks.
class SdkEventSource
{
public:
    virtual ~SdkEventSource() = default;
    virtual SdkCommonBlock CommonBlock() = 0;
    virtual SdkChestBlock ChestBlock() = 0;
    virtual SdkStatsBlock StatsBlock() = 0;
};

}  // namespace Ostrand::Game
