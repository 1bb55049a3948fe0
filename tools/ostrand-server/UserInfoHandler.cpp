/*
 * Builds what one player may see of another from the JSON record stored with the account. A
 * request is parsed, its account looked up, the record read into an AccountData and the shown
 * fields copied into a protobuf message, which travels serialized inside the reply. FillBase makes
 * the part shared by the full card and FillPlayerBaseData, so both get the same cleaning of names
 * and values. Nothing is cached: each call looks up the account and parses its record again.
 */
#include "UserInfoHandler.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "GameServer.h"
#include "ServerLog.h"
#include "core/record/AccountData.h"
#include "core/record/RecordJson.h"
#include "platform/Utf8.h"

namespace Ostrand::Server
{
namespace
{

// Longest texts of a card, in characters. The card carries what another client uploaded to every
// asker, so its texts are bounded and cleaned here rather than trusted.
constexpr std::size_t MaxNameCharacters = 32;
constexpr std::size_t MaxRegionCharacters = 64;
constexpr std::size_t MaxValueCharacters = 32;

// Rich-text tags and control characters removed, at most `limit` characters, malformed UTF-8
// replaced.
std::string CleanText(std::string_view text, std::size_t limit)
{
    // One pass that skips tags and appends code points: "<b>Ann</b>" gives "Ann", and the seven
    // bytes of the tags do not count towards the limit.
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size() && characters < limit;)
    {
        if (text[i] == '<')
        {
            const std::size_t close = text.find('>', i);
            if (close == std::string_view::npos)
            {
                // A '<' that is never closed drops the rest of the text: "Ann<b" gives "Ann".
                break;
            }
            i = close + 1;
            continue;
        }
        const Platform::Utf8::Decoded decoded = Platform::Utf8::DecodeOne(text.substr(i));
        // Moves on before the checks below, so that a malformed sequence or a dropped control
        // character is passed as well.
        i += decoded.Length;
        if (!decoded.Valid)
        {
            Platform::Utf8::Append(out, Platform::Utf8::Replacement);
        }
        else if (decoded.CodePoint < 0x20 || (decoded.CodePoint >= 0x7f && decoded.CodePoint < 0xa0))
        {
            // Covers the C0 range, DEL and the C1 range. The jump also passes over the counter, so
            // dropped characters use up none of the limit, while a replacement character does.
            continue;
        }
        else
        {
            Platform::Utf8::Append(out, decoded.CodePoint);
        }
        ++characters;
    }
    return out;
}

void FillBase(const Game::AccountData& record, std::int32_t uid, ProtoBuf::PlayerBaseData& base)
{
    base.set_uid(uid);
    base.set_nickname(CleanText(record.NickName, MaxNameCharacters));
    // The parts of a record are optional; where one is missing, its fields keep their protobuf
    // defaults and the rest is still filled.
    if (record.PlayerDecoData)
    {
        base.set_headid(record.PlayerDecoData->UsingHeadId);
        base.set_headbox(record.PlayerDecoData->UsingHeadBoxId);
        base.set_playertitle(record.PlayerDecoData->UsingPlayerTitleId);
    }
    base.set_leaderid(record.LeaderId);
    base.set_power(CleanText(record.Power, MaxValueCharacters));
    base.set_region(CleanText(record.Region, MaxRegionCharacters));
}

void Fill(const Game::AccountData& record, std::int32_t uid, ProtoBuf::S2CGetUserInfo& card)
{
    // mutable_basedata creates the nested message inside the card, so FillBase writes in place and
    // nothing is copied back.
    FillBase(record, uid, *card.mutable_basedata());
    auto& stats = *card.mutable_stats();
    for (const auto& [type, text] : record.StatsStrs)
    {
        stats[type] = CleanText(text, MaxValueCharacters);
    }
    if (record.EquipData)
    {
        card.set_weaponid(record.EquipData->UsingWeaponId);
        card.set_armorid(record.EquipData->UsingArmorId);
    }
    if (record.PetData)
    {
        card.mutable_petids()->Add(record.PetData->UsingPetIds.begin(), record.PetData->UsingPetIds.end());
    }
    if (record.SkillData)
    {
        card.mutable_skillids()->Add(record.SkillData->UsingSkillIds.begin(),
                                     record.SkillData->UsingSkillIds.end());
    }
    if (record.RelicData)
    {
        card.mutable_relicids()->Add(record.RelicData->UsingRelicIds.begin(),
                                     record.RelicData->UsingRelicIds.end());
    }
    if (record.TraitData)
    {
        if (record.TraitData->Entry)
        {
            for (const auto& entry : *record.TraitData->Entry)
            {
                // add_traitentry appends a pair owned by the card and returns it, so the entries
                // keep the record's order.
                ProtoBuf::PairIntInt& pair = *card.add_traitentry();
                pair.set_key(entry.Key);
                pair.set_value(entry.Value);
            }
        }
        if (record.TraitData->Effects)
        {
            auto& effects = *card.mutable_traiteffecs();
            for (const auto& [slot, effect] : *record.TraitData->Effects)
            {
                effects[slot] = effect;
            }
        }
    }
}

void OnGetUserInfo(GameServer& server, const ProtoBuf::C2SPacket& request, ProtoBuf::S2CPacket& reply)
{
    ProtoBuf::C2SGetUserInfo ask;
    if (!ask.ParseFromString(request.data()))
    {
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    // An id of 0 or below is refused without asking the store; it ends in the same error as an
    // unknown account.
    const std::optional<Account> asked = ask.uid() > 0 ? server.Store().FindByUid(ask.uid()) : std::nullopt;
    if (!asked || asked->Record.empty())
    {
        // No such account, or one that never uploaded: there is no card to show.
        reply.set_error(ProtoBuf::ErrorCode_Param_Error);
        return;
    }
    Game::AccountData record;
    std::string error;
    if (!Game::RecordJson::TryFromJson(asked->Record, record, &error))
    {
        // The reader's message may quote the stored text; a line of the log is enough of it.
        LogLine("player card of account " + std::to_string(asked->UId) +
                ": its record does not read: " + error.substr(0, 200));
        reply.set_error(ProtoBuf::ErrorCode_Server_Error);
        return;
    }
    ProtoBuf::S2CGetUserInfo card;
    Fill(record, asked->UId, card);
    reply.set_data(card.SerializeAsString());
}

}  // namespace

bool FillPlayerBaseData(ServerStore& store, std::int32_t uid, ProtoBuf::PlayerBaseData& base)
{
    // Set before the lookup, so that the early returns below still leave the id in the message.
    base.set_uid(uid);
    const std::optional<Account> account = uid > 0 ? store.FindByUid(uid) : std::nullopt;
    if (!account || account->Record.empty())
    {
        return false;
    }
    Game::AccountData record;
    std::string error;
    if (!Game::RecordJson::TryFromJson(account->Record, record, &error))
    {
        LogLine("player data of account " + std::to_string(uid) + ": its record does not read: " + error.substr(0, 200));
        return false;
    }
    FillBase(record, uid, base);
    return true;
}

void AddUserInfoHandler(GameServer& server)
{
    // The handler keeps a reference to the server, so it may run only while that server lives. The
    // asking account is left unnamed because the card does not depend on who asks.
    server.AddHandler(ProtoBuf::Msg_C2S_GetUserInfo,
                      [&server](const ProtoBuf::C2SPacket& request, Account*, ProtoBuf::S2CPacket& reply)
                      { OnGetUserInfo(server, request, reply); });
}

}  // namespace Ostrand::Server
