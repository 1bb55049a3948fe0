/*
 * Checks the save id that a daily row and a daily mine row derive from the same action and stage.
 * Each case fills both record types by hand, with no table loaded, and expects one id from both,
 * so a change to the mapping of one must be made in the other.
 */
#include "config/output/CfgAssignmentDay.h"
#include "config/output/CfgAssignmentDayMine.h"

#include <gtest/gtest.h>

using namespace Cfg;

TEST(Assignment, DailyRowsShareACounterPerActionAndPerDungeon)
{
    struct Case
    {
        TaskActionType action;
        StageType stage;
        // Among the dungeon cases the stage picks the id, from 500 for Main to 504 for Trait.
        int id;
    } cases[] = {
        {TaskActionType::Dungeon, StageType::Main, 500},  {TaskActionType::Dungeon, StageType::Gem, 501},
        {TaskActionType::Dungeon, StageType::Coin, 502},  {TaskActionType::Dungeon, StageType::Relic, 503},
        {TaskActionType::Dungeon, StageType::Trait, 504}, {TaskActionType::ShopGet, StageType::Coin, 3},
        {TaskActionType::Adverture, StageType::Gem, 0},   {TaskActionType::DungeonStart, StageType::Coin, 20},
    };
    for (const auto& c : cases)
    {
        Output::CfgAssignmentDay day;
        day.TaskActionType = c.action;
        day.StageType = c.stage;
        Output::CfgAssignmentDayMine mine;
        mine.TaskActionType = c.action;
        mine.StageType = c.stage;
        EXPECT_EQ(day.GetSaveTaskId(), c.id) << EnumToString(c.action) << " " << EnumToString(c.stage);
        EXPECT_EQ(mine.GetSaveTaskId(), c.id) << EnumToString(c.action) << " " << EnumToString(c.stage);
    }
}
