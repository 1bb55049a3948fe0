/*
 * Builds one AccountData value from fixed literals, so that tests can save it, read it back and
 * compare the result. Simple sub-records are made in place with braces; nested ones such as the
 * mails, the mine map and the market are filled as locals first and then assigned to the record.
 * No clock or random source is used, so two calls with the same scale give equal records. The
 * record tests quote pieces of the saved text, so a value changed here may need the same change
 * there.
 */
#pragma once

#include "core/record/AccountData.h"

namespace Ostrand::Game::Fixtures
{

// A record in which every sub-record exists and every member holds something other than its
// constructor value. `scale` grows the collections (mails, props, mine rows) for benchmarks.
inline AccountData MatureRecord(int scale = 1)
{
    using Platform::BigInteger;
    using Platform::OrderedMap;
    AccountData a;
    // Braced sub-records are filled by position. The three lists hold different numbers, so two of
    // them changing places would alter the saved text instead of passing unnoticed.
    a.ActivityData = ActivityData{OrderedMap<int, int>{{1, 2}}, std::vector<int>{3}, std::vector<int>{4, 5},
                                  std::vector<int>{6}, 1700000000};
    a.AdData = AdData{OrderedMap<int, int>{{101, 1}}, OrderedMap<int, int>{{101, 9}},
                      OrderedMap<int, int>{{102, 1700000300}}, 42};
    a.AssignmentData =
        AssignmentData{OrderedMap<int, std::vector<KeyValuePair<int, int>>>{{7, {{1, 2}, {3, 4}}}}, 12, 345};
    a.AssignmentBoomReceives = std::vector<int>{1, 2};
    a.AssignmentBoomScissors = std::vector<int>{3};
    a.AssignmentBoomTaskEndTime = 1700086400;
    a.AssignmentBoomTaskStartCfgId = 2;
    a.AssignmentDaily = OrderedMap<int, int>{{1, 5}, {501, 2}};
    a.AssignmentDailyReceives = std::vector<int>{1};
    a.AssignmentMineDaily = OrderedMap<int, int>{{9, 3}};
    a.AssignmentMineDailyReceives = std::vector<int>{9};
    a.ChapterGift = std::vector<int>{10, 20};
    a.DayResetTime = 1699977600;
    a.Daily7 = std::vector<int>{1699977600};
    a.EquipData = EquipData{OrderedMap<int, int>{{2001, 3}}, OrderedMap<int, int>{{3001, 2}}, 2001, 3001, 77};
    a.FirstChargeData = FirstChargeData{OrderedMap<int, int>{{1, 2}}};
    // Both ids come back further down, 1001 as LeaderId and 1002 in NewLeaders; change them
    // together or those members point at leaders the record does not have.
    a.Leaders = OrderedMap<int, KeyValuePair<int, int>>{{1001, {5, 30}}, {1002, {1, 0}}};
    CMailData mail;
    mail.Id = "m-1";
    mail.Statue = 1;
    mail.Time = 1699990000;
    mail.StartTime = 1699990000;
    mail.EndTime = 1700990000;
    // The quotes here and the line break in Content have to be escaped when saved, and the last
    // two characters of Content lie outside ASCII, so they also need an escaped form.
    mail.Title = "Title \"quoted\"";
    mail.Content = "Line\nbreak \u00e9\u4e2d";
    mail.SenderName = "GM";
    mail.SenderId = 7;
    // Thirty digits are far beyond a 64-bit integer (at most 20 digits), so the amount is parsed
    // from text and survives only if no step narrows it to a built-in number.
    mail.Rewards =
        std::vector<KeyValuePair<int, BigInteger>>{{1, BigInteger::Parse("123456789012345678901234567890")}};
    mail.RecType = 1;
    mail.MailType = 2;
    // Both lists are passed, even the empty one, so that Mails holds a list when the loop below
    // dereferences it.
    MailDatas mails{std::vector<CMailData>{}, std::vector<CMailData>{mail}};
    // Adds 5 * scale copies of the mail that differ only in Id: scale 1 gives server-0 to
    // server-4, and scale 0 adds none.
    for (int i = 0; i < 5 * scale; ++i)
    {
        CMailData m = mail;
        m.Id = "server-" + std::to_string(i);
        mails.Mails->push_back(m);
    }
    a.MailDatas = mails;
    TileMapData map;
    // The loop below runs up to Row, which keeps the stored row count equal to the number of rows
    // in DataList.
    map.Row = 2 * scale;
    map.recoveryTime = 1700000100;
    for (int r = 0; r < map.Row; ++r)
    {
        std::vector<TileData> row;
        for (int c = 0; c < 6; ++c)
        {
            // The values depend on row and column, so a cell read back into the wrong place makes
            // the records unequal. Row 1, column 3, for example, gives {3, 1, 103, 2, 1, 1}.
            row.push_back(TileData{c, r % 3, 100 + c, r + 1, c % 2, 1});
        }
        map.DataList.push_back(row);
    }
    a.MineData = MineData{map, std::vector<TileData>{TileData{1, 2, 3, 4, 5, 6}}};
    a.OfflineData =
        OfflineData{1700000000, 3, OrderedMap<int, int>{{2001, 1}}, OrderedMap<int, int>{{2002, 2}}};
    a.PassCardData = PassCardData{4,
                                  std::vector<int>{1, 2},
                                  std::vector<int>{1},
                                  OrderedMap<int, KeyValuePair<int, int>>{{501, {1700086400, 1}}},
                                  OrderedMap<int, int>{{501, 3}},
                                  1702592000,
                                  2,
                                  1};
    a.PictorialBookLevels = OrderedMap<int, int>{{1, 2}};
    TotalRankingData ranking;
    ranking.RankingScore = {{Cfg::RankActivity::ProgressMainStage, 40},
                            {Cfg::RankActivity::ChestScoreRank, 5}};
    ranking.TopRankingGotTaskIds = {{Cfg::RankActivity::ProgressMainStage, {100}}};
    ranking.TopRankingGotRoundIds = {{Cfg::RankActivity::ChestScoreRank, {0, 1}}};
    a.TotalRankingData = ranking;
    a.ReSearchData = OrderedMap<int, int>{{11, 2}};
    a.ReSearchIngId = 12;
    a.ReSearchIngStarTime = 1700000200;
    a.ReSearchVipCdTime = 1700000300;
    a.SecretShopData = SecretShopData{3, 1699977600, std::vector<int>{1}, std::vector<int>{2}, 11, 12, 13};
    a.SettingData = SettingData{0, 1, 0, 1, 23};
    a.ShopData = ShopData{OrderedMap<int, int>{{1, 1}},
                          OrderedMap<int, int>{{2, 1}},
                          OrderedMap<int, int>{{3, 1}},
                          OrderedMap<int, int>{{4, 1}},
                          OrderedMap<int, int>{{90102, 1700600000}},
                          OrderedMap<int, int>{{1, 3}},
                          OrderedMap<int, int>{{1699977600, 30}}};
    // Unlike the other times in this record, 1701000000000 does not fit in 32 bits (at most
    // 2147483647 signed), so it shows whether the member stays 64 bits wide on its way through the
    // text.
    a.TotalRechargeData = TotalRechargeData{1701000000000LL, true, std::vector<int>{1, 2}};
    a.TurntableData = TurntableData{std::vector<int>{3}};
    a.AutoCombinerDuration = 1;
    // The -1 puts a negative number inside a list, and Ring has a shorter list than Weapon, so
    // neither sign nor length can be taken for granted.
    a.CombineGridItemsDict = {{Cfg::EquipmentType::Weapon, std::vector<int>{1, 0, -1, 2}},
                              {Cfg::EquipmentType::Ring, std::vector<int>{0}}};
    a.EquipmentChestLevels = {{Cfg::EquipmentType::Weapon, {2, 15}}, {Cfg::EquipmentType::Shield, {1, 0}}};
    a.Equipments = {{Cfg::EquipmentType::Weapon, 3}, {Cfg::EquipmentType::Necklace, 1}};
    a.EquipmentIndexs = {{Cfg::EquipmentType::Weapon, 0}};
    a.UId = 123456;
    a.NickName = "Kn\u00efght \xF0\x9F\x98\x80";
    a.Power = "1.5B";
    a.Region = "Oslo";
    a.DoingGuides = {3, 4};
    a.DoneGuides = {1, 2};
    for (int i = 0; i < 20 * scale; ++i)
    {
        // Keys run from 1 to 20 * scale, and each amount is the base times its key: key 1 keeps
        // the base unchanged, which the saved-text test quotes, and key 2 holds
        // 19753086421975308642197530.
        a.PropsPackage[1 + i] = BigInteger::Parse("9876543210987654321098765") * BigInteger(i + 1);
    }
    a.LeaderId = 1001;
    a.EquipmentEnhanceLevels = {{Cfg::StatsType::ATK, 4}};
    GameMarketData market;
    market.EndTimeStamp = 1701000000;
    market.WorkbenchDatas = {{0, {2, 1}}, {1, {1, 0}}};
    GameMarket::MarketWorker worker;
    worker.Id = 1;
    worker.StyleId = 5;
    worker.Dir = -1;
    // Fractions such as 1.5, -2.25 and 1.25 are exact in binary, so the float members can be
    // compared for equality after the trip through text without a tolerance.
    worker.Pos = {1.5f, -2.25f};
    worker.State = GameMarket::MarketWorkerState::Doing;
    // Matches the Id of the consumer made below, so the worker refers to a consumer that exists in
    // the same market.
    worker.ConsumerId = 3;
    // The list takes a copy of the worker as it is now, so its fields have to be set before this
    // line. The same goes for the consumer below and for market itself.
    market.WorkerData = {worker};
    GameMarket::MarketConsumer consumer;
    consumer.Id = 3;
    consumer.StyleId = 6;
    consumer.Dir = 1;
    consumer.Pos = {0.5f, 4.0f};
    consumer.State = GameMarket::MarketConsumerState::WaitingOffer;
    consumer.Task = GameMarket::MarketTask{2, 1, BigInteger(250), GameMarket::TaskState::Doing, 1.25f, 1};
    market.ConsumerData = {consumer};
    market.Ability = {1, 2};
    market.CompletedQuestIds = {5};
    market.CurFixedShopItemIndex = 2;
    market.ShopItems = {{1, 10, 30, false}, {2, 1, 99, true}};
    market.ItemSaleNum = {{1, 7}};
    market.RefreshShopCount = 1;
    market.OfflineStartTime = 1700000400;
    market.DoubleRewardsTime = 60;
    a.GameMarketData = market;
    a.NewLeaders = {1002};
    a.MasteryLevels = OrderedMap<int, int>{{1, 1}};
    PetData pet;
    pet.UnlockedPetSiteCount = 2;
    pet.PetsLevel = {{4001, 3}};
    pet.ShopPetExp = 12;
    // Five slots, as many as a new PetData has; 4001 is also a key of PetsLevel, and the zeros are
    // the value that slots start with. The relic and skill lists below follow the same pattern
    // with seven and six slots.
    pet.UsingPetIds = {4001, 0, 0, 0, 0};
    a.PetData = pet;
    a.PlayerDecoData = PlayerDecoData{5001, 6001, 7001, {5002}};
    RelicData relic;
    relic.NextRelicIndex = 1;
    relic.RelicLevel = {{8001, 2}};
    relic.UsingRelicIds = {8001, 0, 0, 0, 0, 0, 0};
    a.RelicData = relic;
    SkillData skill;
    skill.UnlockedSkillSiteCount = 3;
    skill.SkillsLevel = {{9001, 4}};
    skill.ShopSkillExp = 8;
    skill.UsingSkillIds = {9001, 0, 0, 0, 0, 0};
    a.SkillData = skill;
    a.MaxMainStageId = 31;
    a.MainStageId = 30;
    a.MainStageWaveIndex = 2;
    a.InLoop = true;
    a.ContinueBossCount = 1;
    a.MaxGemStageId = 4;
    a.MaxCoinStageId = 5;
    a.MaxRelicStageId = 6;
    a.MaxTraitWaveIndex = 7;
    a.MaxStageId = {{Cfg::StageType::Gem, 3}, {Cfg::StageType::Trait, 7}};
    // A negative amount too large for 64 bits, so that the sign and the full digits are tested
    // together.
    a.MaxTraitDamage = BigInteger::Parse("-12345678901234567890123");
    a.StatsLevel = {{Cfg::StatsType::ATK, 10}, {Cfg::StatsType::HP, 9}};
    a.StatsStrs = {{0, "1.5B"}, {1, "20A"}};
    a.TraitData =
        TraitData{OrderedMap<int, bool>{{0, true}, {1, false}},
                  std::vector<KeyValuePair<int, int>>{{10, 2}, {11, 0}}, OrderedMap<int, int>{{0, 5}}};
    return a;
}

}  // namespace Ostrand::Game::Fixtures
