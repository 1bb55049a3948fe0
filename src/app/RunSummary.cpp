/*
 * Builds a single line of key=value text describing a run, by reading the game's singletons and
 * the screens' field functions. Each manager may be absent, so a read from one sits behind a null
 * check with a fallback, and the line can be built before the game has started. The record's saved
 * text is hashed first, with its clock times rebased on the login, and that hash then feeds the
 * battle hash to give the digest. The helpers above the main function only shape text or hash; the
 * line itself is assembled in one pass, in a fixed field order.
 */
#include "RunSummary.h"
#include "moves/PetMoves.h"
#include "moves/SkillMoves.h"
#include "moves/HeroMoves.h"
#include "moves/ResearchMoves.h"
#include "moves/DungeonMoves.h"
#include "moves/IdleMoves.h"

#include <cinttypes>
#include <cstdio>

#include "battle/BattleMgr.h"
#include "battle/BattleStateHash.h"
#include "core/record/RecordJson.h"
#include "game/DataMgr.h"
#include "game/GameMgr.h"
#include "liveops/GoodsMgr.h"
#include "core/patch/PatchOperation.h"
#include "core/startup/Boot.h"
#include "core/startup/Milestones.h"
#include "platform/Engine.h"

#include "Protocols.pb.h"

namespace Ostrand::App
{

namespace
{

// Keeps what follows the last dot: "A.B.Main" gives "Main", and a key without a dot comes back
// whole.
std::string ShortName(const std::string& key)
{
    const auto dot = key.rfind('.');
    return dot == std::string::npos ? key : key.substr(dot + 1);
}

void AppendItem(std::string& list, const std::string& item)
{
    // The comma goes in only when something is already listed, so 3 then 5 gives "3,5" with no
    // leading or trailing comma.
    if (!list.empty())
    {
        list += ',';
    }
    list += item;
}

std::string StateName()
{
    // The game's state machine wins once it exists; the patch state is reported only until then.
    if (const Game::GameMgr* game = Game::GameMgr::Instance(); game && game->Machine())
    {
        return ShortName(game->Machine()->CurrentNode());
    }
    if (const Boot::Boot* boot = Boot::Boot::Current(); boot && boot->Patch())
    {
        return "patch/" + boot->Patch()->Machine().CurrentNode();
    }
    return "None";
}

// A record time is a unix-seconds integer within this distance of the login's server time (day
// resets, mail lifetimes, offline times are days or weeks off it).
constexpr std::int64_t ClockWindowSeconds = 400LL * 24 * 3600;

// Replaces each integer near `login` by its offset from it, so two runs that logged in at different
// real times hash alike.
void RebaseTimes(nlohmann::ordered_json& value, std::int64_t login)
{
    // Recurses through arrays and objects alike. Iterating an object yields its values, so the
    // keys are never changed.
    if (value.is_structured())
    {
        for (auto& item : value)
        {
            RebaseTimes(item, login);
        }
    }
    else if (value.is_number_integer() && !(value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX))
    {
        // Unsigned values above INT64_MAX were excluded by the condition, so this conversion can't
        // wrap to a negative number.
        const std::int64_t number = value.get<std::int64_t>();
        // The test goes by value, not by field name, and both ends are inclusive. With a login of
        // 1700000000, 1700003600 becomes 3600, while a small id or a zero is far outside the
        // window and stays.
        if (number >= login - ClockWindowSeconds && number <= login + ClockWindowSeconds)
        {
            value = number - login;
        }
    }
}

// The record's saved text, with its clock-derived times taken relative to the login's server time.
std::uint64_t RecordDigest(const Game::DataMgr& data)
{
    std::string text = Game::RecordJson::ToJson(*data.Data());
    // Without a login time there is nothing to rebase on, so the text is hashed as saved.
    if (data.LoginData && data.LoginData->servertime() > 0)
    {
        // Parsing with exceptions off yields a discarded value on bad text, which leaves the raw
        // text to be hashed. The ordered type keeps the keys in the order they were saved, so the
        // dump follows it too.
        auto json = nlohmann::ordered_json::parse(text, nullptr, false);
        if (!json.is_discarded())
        {
            RebaseTimes(json, data.LoginData->servertime());
            text = json.dump();
        }
    }
    Battle::BattleStateHash hash;
    hash.Add(text);
    return hash.Value();
}

}  // namespace

std::string RunSummary(const Platform::Engine& engine, const std::string& played)
{
    // These defaults are what the line shows when there is no record, so every field still
    // appears.
    int uid = 0;
    int uploads = 0;
    int mainTask = 0;
    std::string props;
    std::string power = "0";
    int stage = 0;
    int wave = 0;
    std::uint64_t recordDigest = 0;
    std::string board = "0/0/0/0";
    if (const Game::DataMgr* data = Game::DataMgr::Instance(); data && data->Data())
    {
        uid = data->Data()->UId;
        power = data->Data()->Power;
        stage = data->Data()->MainStageId;
        wave = data->Data()->MainStageWaveIndex;
        uploads = data->UploadsAccepted();
        mainTask = data->Data()->AssignmentData ? data->Data()->AssignmentData->Id : 0;
        recordDigest = RecordDigest(*data);
        // Drops the "0/0/0/0" default; the separator check below relies on starting from an empty
        // string.
        board.clear();
        // The order of this list is the order of the levels in the board field.
        for (Cfg::EquipmentType type : {Cfg::EquipmentType::Weapon, Cfg::EquipmentType::Shield,
                                        Cfg::EquipmentType::Necklace, Cfg::EquipmentType::Ring})
        {
            if (!board.empty())
            {
                board += '/';
            }
            board += std::to_string(data->GetUsingEquipmentLevel(static_cast<int>(type)));
        }
        for (const auto& [id, amount] : data->Data()->PropsPackage)
        {
            AppendItem(props, std::to_string(id) + ":" + amount.ToString());
        }
    }
    std::string milestones;
    for (int id : Game::Milestones::Sent())
    {
        AppendItem(milestones, std::to_string(id));
    }
    std::string bought;
    if (const Game::GoodsMgr* goods = Game::GoodsMgr::Instance())
    {
        for (const auto& [id, count] : goods->DeliveredThisRun())
        {
            AppendItem(bought, std::to_string(id) + ":" + std::to_string(count));
        }
    }
    char head[160];
    // The temporary from StateName lives until the call ends, so its pointer stays valid. Only
    // this short head uses the fixed buffer, and snprintf bounds it; the lists, which can grow,
    // are joined as strings.
    std::snprintf(head, sizeof head, "summary: state=%s uid=%d frames=%lld time=%.2f", StateName().c_str(),
                  uid, static_cast<long long>(engine.GetTime().FrameCount()),
                  engine.GetTime().UnscaledTime());
    const Battle::BattleMgr* battle = Battle::BattleMgr::Instance();
    const int kills = battle != nullptr ? battle->Kills() : 0;
    // A battle can be present without a unit manager, so the counts below check this pointer
    // separately.
    const Battle::BattleUnitMgr* units = battle != nullptr ? battle->UnitMgr() : nullptr;
    const std::string effects = units != nullptr ? std::to_string(units->EffectsShown()) + "/" +
                                                       std::to_string(units->DamagesShown())
                                                 : "0/0";
    const int unitViews = units != nullptr ? units->UnitViewsBound() : 0;
    // The record's hash is passed into the battle's, so a difference in either can show in one
    // number. With no battle the record's hash stands alone, and with no record either the digest
    // is sixteen zeros.
    const std::uint64_t digest =
        battle != nullptr ? Battle::BattleStateHash::Of(*battle, recordDigest) : recordDigest;
    char digestText[24];
    // Zero padding keeps the width at 16 digits, so 255 prints as "00000000000000ff"; with the
    // terminator that takes 17 of the 24 bytes.
    std::snprintf(digestText, sizeof digestText, "%016" PRIx64, digest);
    std::string line = std::string(head) + " props=" + props + " milestones=" + milestones +
                       " stage=" + std::to_string(stage) + " wave=" + std::to_string(wave) +
                       " kills=" + std::to_string(kills) + " power=" + power + " main_task=" +
                       std::to_string(mainTask) + " uploads=" + std::to_string(uploads) +
                       " unit_views=" + std::to_string(unitViews) + " effects=" + effects + " board=" + board;
    // The screens' own fields, one statement each.
    line += " pets=" + Pets::PlacedAndLevels();
    line += " skills=" + Skills::SkillsField();
    line += " gear=" + Skills::GearField();
    line += " leader=" + Hero::LeaderField();
    line += " research=" + Research::ResearchField();
    line += " mastery=" + Research::MasteryField();
    line += " book=" + Research::BookField();
    line += " dungeons=" + Dungeons::DungeonsField();
    line += " rerolls=" + Dungeons::RerollsField();
    line += " idle=" + Idle::ClaimedField();
    line += " guides_done=" + [] {
        std::string done;
        const Game::DataMgr* data = Game::DataMgr::Instance();
        // With no record the loop runs over an empty vector and the field has no ids. The
        // range-for keeps the conditional's temporary alive until the loop ends.
        for (int id : data != nullptr && data->Data() ? data->Data()->DoneGuides : std::vector<int>{})
        {
            AppendItem(done, std::to_string(id));
        }
        return done;
    }();
    line += " played=" + played + " bought=" + bought + " digest=" + digestText;
    line += " relics=" + std::to_string(Game::DataMgr::Instance() && Game::DataMgr::Instance()->Data()
                                            ? Game::DataMgr::Instance()->GetOwnedRelicCount(true)
                                            : 0);
    return line;
}

}  // namespace Ostrand::App
