// The ServerStore tables of ranking scores and exchange-code uses.
#include "ServerStore.h"
#include "SqlStatement.h"

#include <sqlite3.h>

namespace Ostrand::Server
{
namespace
{

// SQLite integers are signed: a score above the signed range is kept at its top.
std::int64_t StoredScore(std::uint64_t score)
{
    // For example 9223372036854775808, one above the range, is stored as 9223372036854775807; a
    // plain cast would make it negative and sort it last.
    return score > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(score);
}

}  // namespace

bool ServerStore::MigrateRankings(std::string* failure)
{
    // user_version 4 adds the ranking scores per account, kind and round, and the code uses.
    if (!Exec("BEGIN IMMEDIATE"))
    {
        return false;
    }
    // The primary key is what the upsert in RaiseRankingScore conflicts on, and it allows an
    // account one score per board and round. The index starts with kind and round, the columns a
    // board is selected by.
    const bool ok =
        Exec("CREATE TABLE IF NOT EXISTS ranking_scores (uid INTEGER NOT NULL, kind INTEGER NOT NULL, "
             "round INTEGER NOT NULL, score INTEGER NOT NULL, time INTEGER NOT NULL, "
             "settled INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(uid, kind, round))") &&
        Exec("CREATE INDEX IF NOT EXISTS ranking_scores_board ON ranking_scores(kind, round, score)") &&
        Exec("CREATE TABLE IF NOT EXISTS code_uses (code BLOB NOT NULL, uid INTEGER NOT NULL, "
             "time INTEGER NOT NULL, PRIMARY KEY(code, uid))") &&
        Exec("PRAGMA user_version = 4");
    if (!ok)
    {
        *failure = sqlite3_errmsg(m_Db);
        Exec("ROLLBACK");
        return false;
    }
    return Exec("COMMIT");
}

// Inserts the first score of a round and afterwards only raises it. With 500 stored, 400 or
// another 500 changes nothing and 600 replaces both score and time. The skipped update also ends
// in SQLITE_DONE, so true means no database error, not that the score rose.
bool ServerStore::RaiseRankingScore(std::int32_t uid, std::int32_t kind, std::int64_t round, std::uint64_t score,
                                    std::int64_t time)
{
    // The time is when the score was reached: it only moves when the score rises.
    Statement q(m_Db,
            "INSERT INTO ranking_scores (uid, kind, round, score, time) VALUES (?1, ?2, ?3, ?4, ?5) "
            "ON CONFLICT(uid, kind, round) DO UPDATE SET score = excluded.score, time = excluded.time "
            "WHERE excluded.score > ranking_scores.score");
    q.Bind(1, static_cast<std::int64_t>(uid))
        .Bind(2, static_cast<std::int64_t>(kind))
        .Bind(3, round)
        .Bind(4, StoredScore(score))
        .Bind(5, time);
    return q.Step() == SQLITE_DONE;
}

// Equal scores are ordered by who reached them first, then by the lower uid, so the order is total
// and no two rows share a rank. OwnRanking counts by the same rule; a change to one needs the same
// change in the other.
std::vector<ServerStore::RankingRow> ServerStore::TopRankings(std::int32_t kind, std::int64_t round, int limit)
{
    std::vector<RankingRow> rows;
    Statement q(m_Db,
            "SELECT uid, score FROM ranking_scores WHERE kind = ?1 AND round = ?2 "
            "ORDER BY score DESC, time ASC, uid ASC LIMIT ?3");
    q.Bind(1, static_cast<std::int64_t>(kind)).Bind(2, round).Bind(3, static_cast<std::int64_t>(limit));
    while (q.Step() == SQLITE_ROW)
    {
        // The rank is the position in the list: the size before the push plus one, so the first
        // row gets 1.
        rows.push_back({static_cast<std::int32_t>(q.Int(0)), static_cast<std::uint64_t>(q.Int(1)),
                        static_cast<std::int32_t>(rows.size() + 1)});
    }
    return rows;
}

ServerStore::RankingRow ServerStore::OwnRanking(std::int32_t uid, std::int32_t kind, std::int64_t round)
{
    RankingRow row;
    row.UId = uid;
    Statement own(m_Db, "SELECT score, time FROM ranking_scores WHERE uid = ?1 AND kind = ?2 AND round = ?3");
    own.Bind(1, static_cast<std::int64_t>(uid)).Bind(2, static_cast<std::int64_t>(kind)).Bind(3, round);
    // An account without a score in this round gets a row with only its uid filled in.
    if (own.Step() != SQLITE_ROW)
    {
        return row;
    }
    const std::int64_t score = own.Int(0);
    const std::int64_t time = own.Int(1);
    // Counts the rows that sort before this one in TopRankings. With two higher scores and one
    // equal score reached earlier, three are ahead and the rank is 4.
    Statement ahead(m_Db,
                "SELECT COUNT(*) FROM ranking_scores WHERE kind = ?1 AND round = ?2 AND "
                "(score > ?3 OR (score = ?3 AND (time < ?4 OR (time = ?4 AND uid < ?5))))");
    ahead.Bind(1, static_cast<std::int64_t>(kind))
        .Bind(2, round)
        .Bind(3, score)
        .Bind(4, time)
        .Bind(5, static_cast<std::int64_t>(uid));
    row.Score = static_cast<std::uint64_t>(score);
    row.Rank = ahead.Step() == SQLITE_ROW ? static_cast<std::int32_t>(ahead.Int(0) + 1) : 0;
    return row;
}

// Both bounds are exclusive: before 5 and after 2 leaves rounds 3 and 4, of which the lower
// unsettled one is returned. Only rounds with a score row are found, so a round the account never
// scored in needs no settlement.
std::optional<std::int64_t> ServerStore::UnsettledRound(std::int32_t uid, std::int32_t kind, std::int64_t beforeRound,
                                                        std::int64_t afterRound)
{
    Statement q(m_Db,
            "SELECT round FROM ranking_scores WHERE uid = ?1 AND kind = ?2 AND round < ?3 AND round > ?4 "
            "AND settled = 0 ORDER BY round LIMIT 1");
    q.Bind(1, static_cast<std::int64_t>(uid))
        .Bind(2, static_cast<std::int64_t>(kind))
        .Bind(3, beforeRound)
        .Bind(4, afterRound);
    if (q.Step() != SQLITE_ROW)
    {
        return std::nullopt;
    }
    return q.Int(0);
}

// Marks the round settled and stores the answer in one transaction, so neither exists without the
// other.
bool ServerStore::SettleRanking(std::int32_t uid, std::int32_t kind, std::int64_t round, std::int32_t msgId,
                                const std::string& guid, const std::string& reply)
{
    if (!Exec("BEGIN IMMEDIATE"))
    {
        return false;
    }
    Statement settle(m_Db, "UPDATE ranking_scores SET settled = 1 WHERE uid = ?1 AND kind = ?2 AND round = ?3 AND settled = 0");
    settle.Bind(1, static_cast<std::int64_t>(uid)).Bind(2, static_cast<std::int64_t>(kind)).Bind(3, round);
    if (settle.Step() != SQLITE_DONE)
    {
        return Rollback();
    }
    // An UPDATE that matches no row still ends in SQLITE_DONE, so only the count shows that the
    // round was settled before or has no score. It has to be read before StoreReply, as a later
    // write on the connection would replace it.
    if (sqlite3_changes(m_Db) != 1)
    {
        Exec("ROLLBACK");
        // SQLite has no error to report here, so the reason is set by hand.
        m_Failure = "the round is settled already";
        return false;
    }
    if (!StoreReply(uid, msgId, guid, reply))
    {
        return Rollback();
    }
    return Exec("COMMIT");
}

int ServerStore::CodeUses(const std::string& code)
{
    // The primary key allows one row per code and account, so this is the number of accounts that
    // have used the code.
    Statement q(m_Db, "SELECT COUNT(*) FROM code_uses WHERE code = ?1");
    q.Bind(1, code);
    return q.Step() == SQLITE_ROW ? static_cast<int>(q.Int(0)) : 0;
}

bool ServerStore::HasUsedCode(std::int32_t uid, const std::string& code)
{
    Statement q(m_Db, "SELECT 1 FROM code_uses WHERE code = ?1 AND uid = ?2");
    q.Bind(1, code).Bind(2, static_cast<std::int64_t>(uid));
    return q.Step() == SQLITE_ROW;
}

// Records the use and the answer together. A second use by the same account breaks the primary
// key, so the insert fails and all is rolled back. A limit on the total number of uses is not
// checked here.
bool ServerStore::UseCode(std::int32_t uid, const std::string& code, std::int64_t time, std::int32_t msgId,
                          const std::string& guid, const std::string& reply)
{
    if (!Exec("BEGIN IMMEDIATE"))
    {
        return false;
    }
    Statement use(m_Db, "INSERT INTO code_uses (code, uid, time) VALUES (?1, ?2, ?3)");
    use.Bind(1, code).Bind(2, static_cast<std::int64_t>(uid)).Bind(3, time);
    if (use.Step() != SQLITE_DONE || !StoreReply(uid, msgId, guid, reply))
    {
        return Rollback();
    }
    return Exec("COMMIT");
}

// A device may hold several accounts; they come back grouped by server, lowest uid first.
std::vector<Account> ServerStore::AccountsOfDevice(const std::string& deviceUId)
{
    std::vector<Account> accounts;
    Statement q(m_Db, "SELECT uid, server_id, record FROM accounts WHERE device_uid = ?1 ORDER BY server_id, uid");
    q.Bind(1, deviceUId);
    while (q.Step() == SQLITE_ROW)
    {
        Account account;
        account.UId = static_cast<std::int32_t>(q.Int(0));
        account.DeviceUId = deviceUId;
        account.ServerId = static_cast<std::int32_t>(q.Int(1));
        account.Record = q.Text(2);
        accounts.push_back(std::move(account));
    }
    return accounts;
}

}  // namespace Ostrand::Server
