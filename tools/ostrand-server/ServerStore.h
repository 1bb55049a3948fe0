#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace Ostrand::Server
{

struct Account
{
    std::int32_t UId = 0;
    std::string DeviceUId;
    std::int32_t ServerId = 0;
    std::string Auth;
    std::string Token;
    std::string InitialVersion;
    std::int64_t InitialLoginTime = 0;
    std::int64_t LastLoginTime = 0;
    std::int32_t LoginDays = 0;
    std::string Record;  // the player record text, unmasked
    // Envelope Guid of the login that created the account: a resend of that very request is
    // answered as the account's owner, since its reply may never have arrived.
    std::string CreateGuid;
};

struct CostRecord
{
    std::string Guid;
    std::int32_t UId = 0;
    std::int64_t Time = 0;
    std::string Event;
    std::int32_t Id = 0;
    std::string Cost;
};

// A paid-store order. State as the protocol's OrderState: 1 UnPaid, 2 Paid, 3 Finished.
struct Order
{
    std::string OrderId;
    std::int32_t UId = 0;
    std::int32_t ShopItemId = 0;
    std::string Sku;
    std::string Params;
    std::int32_t State = 1;
    std::int32_t Checks = 0;  // status requests answered so far
    std::int64_t CreateTime = 0;
};

// A server mail as posted; `Body` is its MailData without a state. Uid 0: for every account.
struct ServerMail
{
    std::string MailId;
    std::int32_t UId = 0;
    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;
    std::string Body;
};

// The outcome of a mail-state request: applied whole, refused whole (nothing changed), or a
// database error (nothing changed).
enum class MailOpResult
{
    Done,
    Refused,
    Failed,
};

// The server's accounts and spending records in one SQLite file. Every statement binds its values,
// so nothing a client sends becomes SQL. Not thread-safe: the caller serialises access.
class ServerStore
{
public:
    static constexpr const char* FileName = "server.db";
    // Upload Guids remembered per account to recognise resent uploads; a resend comes within
    // seconds, far fewer uploads than this apart.
    static constexpr int KeptUploadGuids = 64;
    // Each remembered Guid keeps the whole request it came with: beyond this many bytes of them per
    // account the oldest go (the newest always stays), so large records cannot multiply on disk.
    static constexpr std::int64_t KeptUploadBytes = 8 * 1024 * 1024;

    ~ServerStore();

    // Opens or creates "<dir>/server.db", private to the server's user (also an existing file and
    // its -wal/-shm). A damaged database is refused. False with `error` set on failure.
    bool Open(const std::filesystem::path& dir, std::string* error);

    std::optional<Account> FindByAuth(const std::string& auth, std::int32_t serverId);
    std::optional<Account> FindByDevice(const std::string& deviceUId, std::int32_t serverId);
    std::optional<Account> FindByToken(const std::string& token);
    std::optional<Account> FindByUid(std::int32_t uid);
    // Inserts a new account and fills in its UId. False on a database error.
    bool Create(Account& account);
    // Writes the login fields of an account: token, last login and login days.
    bool UpdateLogin(const Account& account);
    // Stores the record of an upload and remembers its Guid with the request's replay key (when the
    // Guid is not empty), in one transaction.
    bool StoreRecord(std::int32_t uid, const std::string& record, const std::string& uploadGuid,
                     const std::string& replayKey);
    // The replay key of the account's upload under this Guid, none when the Guid was not seen; empty
    // for an upload stored before keys were kept.
    std::optional<std::string> UploadKey(std::int32_t uid, const std::string& uploadGuid);

    // Adds the records whose Guid the account has not stored yet, in one transaction; the number
    // added, or -1 on a database error (nothing is then added).
    int AddCosts(const std::vector<CostRecord>& records);
    std::vector<CostRecord> Costs(std::int32_t uid);

    // Orders. AddOrder stores the order and the answer to its request (under the request's replay
    // key, when not empty) in one transaction; FinishOrders moves Paid orders to Finished and stores the
    // answer likewise. Replies are kept per account, the latest KeptReplies of them.
    static constexpr int KeptReplies = 64;
    bool AddOrder(const Order& order, std::int32_t msgId, const std::string& guid, const std::string& reply);
    std::optional<Order> FindOrder(const std::string& orderId);
    bool UpdateOrder(const std::string& orderId, std::int32_t state, std::int32_t checks);
    bool FinishOrders(std::int32_t uid, const std::vector<std::string>& orderIds, std::int32_t msgId,
                      const std::string& guid, const std::string& reply);
    // The account's orders in one state, oldest first; uid 0: every account's.
    std::vector<Order> OrdersInState(std::int32_t uid, std::int32_t state);
    // The stored answer to a state-changing request of the account, none when it was not seen.
    std::optional<std::string> FindReply(std::int32_t uid, std::int32_t msgId, const std::string& guid);

    // Server mails (MailStore.cpp). PostMail is false on a database error or a taken id.
    bool PostMail(const ServerMail& mail);
    bool HasMail(const std::string& mailId);
    // The mails an account sees at login: begun, not ended, not deleted; with each one's state.
    std::optional<std::vector<std::pair<ServerMail, std::int32_t>>> LiveMails(std::int32_t uid, std::int64_t now);
    // Moves the account's mails to `state` (MailState Read, Receive or Del) and stores the answer
    // under `replayKey`, in one transaction; refused whole when one mail may not take that state.
    MailOpResult OpMails(std::int32_t uid, const std::vector<std::string>& mailIds, std::int32_t state,
                         std::int64_t now, std::int32_t msgId, const std::string& replayKey,
                         const std::string& reply, std::string* refusal);

    // A persistent setting of the server itself (for example the opening time).
    std::optional<std::string> GetMeta(const std::string& key);
    bool SetMeta(const std::string& key, const std::string& value);

    // The last SQLite error text, for the log.
    std::string LastError() const;

    // Ranking scores and exchange-code uses (RankingStore.cpp).
    struct RankingRow
    {
        std::int32_t UId = 0;
        std::uint64_t Score = 0;
        std::int32_t Rank = 0;  // 1 for the best; 0 when the account has no score
    };
    // Raises the account's score of a board round (never lowers it).
    bool RaiseRankingScore(std::int32_t uid, std::int32_t kind, std::int64_t round, std::uint64_t score,
                           std::int64_t time);
    // The best rows of a board round, best first: a higher score, then the earlier to reach it.
    std::vector<RankingRow> TopRankings(std::int32_t kind, std::int64_t round, int limit);
    // The account's row of a board round; Rank 0 and Score 0 without a score.
    RankingRow OwnRanking(std::int32_t uid, std::int32_t kind, std::int64_t round);
    // The oldest round after `afterRound` and before `beforeRound` in which the account has an
    // unsettled score.
    std::optional<std::int64_t> UnsettledRound(std::int32_t uid, std::int32_t kind, std::int64_t beforeRound,
                                               std::int64_t afterRound = -1);
    // Marks a round settled and stores the answer by Guid, in one transaction; false (nothing
    // changed) when it was settled already or has no score.
    bool SettleRanking(std::int32_t uid, std::int32_t kind, std::int64_t round, std::int32_t msgId,
                       const std::string& guid, const std::string& reply);
    int CodeUses(const std::string& code);
    bool HasUsedCode(std::int32_t uid, const std::string& code);
    // Records one use of a code and stores the answer by Guid, in one transaction.
    bool UseCode(std::int32_t uid, const std::string& code, std::int64_t time, std::int32_t msgId,
                 const std::string& guid, const std::string& reply);
    // Every account made on a device, on any server, by server id.
    std::vector<Account> AccountsOfDevice(const std::string& deviceUId);

private:
    bool Exec(const char* sql);
    bool Migrate(std::string* failure);
    bool MigrateOrders(std::string* failure);
    bool MigrateMails(std::string* failure);
    bool MigrateRankings(std::string* failure);
    bool MigrateUploadKeys(std::string* failure);
    bool StoreReply(std::int32_t uid, std::int32_t msgId, const std::string& guid, const std::string& reply);
    bool Rollback();
    std::optional<Account> FindOne(const char* sql, const std::string& text, std::int32_t serverId,
                                   bool withServer);

    sqlite3* m_Db = nullptr;
    std::string m_Failure;  // an error text that a rollback would have replaced
};

}  // namespace Ostrand::Server
