#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Packet.pb.h"
#include "ReplayKey.h"

namespace Ostrand::Server
{

class GameServer;

// The ranking kinds the package's common table lists; a kind in both lists is a loop kind. The
// seven progress kinds that neither list names are standing boards: one round, no end, no
// settlement (a listed one is the event's board).
struct RankingKinds
{
    std::vector<std::int32_t> Once;
    std::vector<std::int32_t> Loop;

    static bool IsProgress(std::int32_t kind);

    bool IsLoop(std::int32_t kind) const;
    bool IsOnce(std::int32_t kind) const;
};

// Reads the once and loop kinds of an asset package directory (or of the default package of a
// content root). False with `error` set when the common table is missing or does not read.
bool LoadRankingKinds(const std::filesystem::path& packageDir, RankingKinds& kinds, std::string* error);

// Boards of the kinds, rounds of `roundSeconds` from the server's opening time: a loop board rolls
// over into its next round, a once board has one round only. Messages 10500-10506.
void InstallRankings(GameServer& server, RankingKinds kinds, std::int64_t roundSeconds);

// One exchange code: its rewards (props id -> amount text), its window in unix seconds (0: open on
// that side) and its total uses over all accounts (0: no limit).
struct ExchangeCode
{
    std::string Code;
    std::map<std::int32_t, std::string> Rewards;
    std::int64_t Start = 0;
    std::int64_t End = 0;
    int Uses = 0;
};

// Reads a code file: {"codes": [{"Code": "...", "Rewards": {"2": "100"}, "Start": 0, "End": 0,
// "Uses": 0}, ...]}. False with `error` set on a file that does not read or a code twice.
bool LoadExchangeCodes(const std::filesystem::path& file, std::vector<ExchangeCode>& codes, std::string* error);

// Message 10901: each code once per account, inside its window and its total uses.
void InstallExchangeCodes(GameServer& server, std::vector<ExchangeCode> codes);

struct ServerListEntry
{
    std::int32_t ServerId = 0;
    bool IsFull = false;
};

// Reads "1,2,3:full": server ids, a full one marked ":full". False with `error` set otherwise.
bool ParseServerList(const std::string& text, std::vector<ServerListEntry>& servers, std::string* error);

// Message 10300: the configured servers and the asking device's accounts with their power.
void InstallServerList(GameServer& server, std::vector<ServerListEntry> servers);

}  // namespace Ostrand::Server
