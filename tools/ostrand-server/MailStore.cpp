// The server-mail part of ServerStore: the mails, each account's state of them, and the
// mail-state requests applied in one transaction with their stored answer.
#include <sqlite3.h>

#include "ServerStore.h"
#include "SqlStatement.h"

namespace Ostrand::Server
{
namespace
{

// MailState numbers of the protocol.
constexpr std::int32_t StateNone = 0;
constexpr std::int32_t StateRead = 1;
constexpr std::int32_t StateReceive = 2;
// LiveMails writes this number as a literal 3 in its SQL, so the two have to change together.
// OpMails also relies on the numbers rising from read to receive to deleted.
constexpr std::int32_t StateDel = 3;

}  // namespace

// Tables, index and version number go into one transaction: user_version lives in the database
// file and rolls back with the tables, so a half-made schema never carries version 3. IF NOT
// EXISTS lets the step run again on a file that already has the tables.
bool ServerStore::MigrateMails(std::string* failure)
{
    // user_version 3 adds the server mails and each account's state of them (no row: new).
    if (!Exec("BEGIN IMMEDIATE"))
    {
        return false;
    }
    const bool ok =
        Exec("CREATE TABLE IF NOT EXISTS mails (mail_id BLOB NOT NULL UNIQUE, uid INTEGER NOT NULL, "
             "start_time INTEGER NOT NULL, end_time INTEGER NOT NULL, body BLOB NOT NULL)") &&
        Exec("CREATE INDEX IF NOT EXISTS mails_uid ON mails(uid)") &&
        Exec("CREATE TABLE IF NOT EXISTS mail_states (uid INTEGER NOT NULL, mail_id BLOB NOT NULL, "
             "state INTEGER NOT NULL, UNIQUE(uid, mail_id))") &&
        Exec("PRAGMA user_version = 3");
    if (!ok)
    {
        *failure = sqlite3_errmsg(m_Db);
        // The message has to be copied before this call, since the next statement on the
        // connection replaces what sqlite3_errmsg returns.
        Exec("ROLLBACK");
        return false;
    }
    return Exec("COMMIT");
}

bool ServerStore::HasMail(const std::string& mailId)
{
    Statement s(m_Db, "SELECT 1 FROM mails WHERE mail_id = ?1");
    s.Bind(1, mailId);
    return s.Step() == SQLITE_ROW;
}

// The UNIQUE mail_id makes a second post of the same id fail and return false, leaving the first
// mail as it was. A uid of 0 addresses every account, as the queries of LiveMails and OpMails read
// it.
bool ServerStore::PostMail(const ServerMail& mail)
{
    Statement s(m_Db, "INSERT INTO mails (mail_id, uid, start_time, end_time, body) VALUES (?1, ?2, ?3, ?4, ?5)");
    s.Bind(1, mail.MailId)
        .Bind(2, static_cast<std::int64_t>(mail.UId))
        .Bind(3, mail.StartTime)
        .Bind(4, mail.EndTime)
        .Bind(5, mail.Body);
    return s.Step() == SQLITE_DONE;
}

std::optional<std::vector<std::pair<ServerMail, std::int32_t>>> ServerStore::LiveMails(std::int32_t uid,
                                                                                       std::int64_t now)
{
    // The account is matched in the join's ON clause, so a mail without a state row stays in the
    // result and COALESCE reads it as 0, new. In a WHERE clause the same test would drop every
    // unread mail. The window includes its start and excludes its end: a mail from 100 to 200 is
    // listed at 100 and at 199, but not at 200.
    Statement s(m_Db,
            "SELECT m.mail_id, m.uid, m.start_time, m.end_time, m.body, COALESCE(st.state, 0) FROM mails m "
            "LEFT JOIN mail_states st ON st.mail_id = m.mail_id AND st.uid = ?1 "
            "WHERE (m.uid = ?1 OR m.uid = 0) AND m.start_time <= ?2 AND m.end_time > ?2 "
            "AND COALESCE(st.state, 0) != 3 ORDER BY m.rowid");
    s.Bind(1, static_cast<std::int64_t>(uid)).Bind(2, now);
    std::vector<std::pair<ServerMail, std::int32_t>> out;
    int rc = SQLITE_ROW;
    while ((rc = s.Step()) == SQLITE_ROW)
    {
        ServerMail mail{s.Text(0), static_cast<std::int32_t>(s.Int(1)), s.Int(2), s.Int(3), s.Text(4)};
        out.emplace_back(std::move(mail), static_cast<std::int32_t>(s.Int(5)));
    }
    if (rc != SQLITE_DONE)
    {
        // A read that breaks off halfway drops the rows gathered so far, so a caller can tell a
        // failure from an account with no live mail, which gives an empty vector.
        return std::nullopt;
    }
    return out;
}

MailOpResult ServerStore::OpMails(std::int32_t uid, const std::vector<std::string>& mailIds, std::int32_t state,
                                  std::int64_t now, std::int32_t msgId, const std::string& replayKey,
                                  const std::string& reply, std::string* refusal)
{
    // IMMEDIATE takes the write lock before the first read, so no other connection can change a
    // state between the checks and the writes below.
    if (!Exec("BEGIN IMMEDIATE"))
    {
        return MailOpResult::Failed;
    }
    Statement find(m_Db,
               "SELECT m.start_time, m.end_time, COALESCE(st.state, 0) FROM mails m "
               "LEFT JOIN mail_states st ON st.mail_id = m.mail_id AND st.uid = ?2 "
               "WHERE m.mail_id = ?1 AND (m.uid = ?2 OR m.uid = 0)");
    Statement write(m_Db, "INSERT OR REPLACE INTO mail_states (uid, mail_id, state) VALUES (?1, ?2, ?3)");
    // Ends the transaction with nothing written and names the mail at fault. Only this path fills
    // *refusal; a database error returns Failed without it.
    auto refuse = [&](const std::string& id, const char* why)
    {
        *refusal = "mail " + id + " " + why;
        Exec("ROLLBACK");
        return MailOpResult::Refused;
    };
    // Every mail is checked before any is written: one that may not change refuses the request.
    std::vector<const std::string*> changed;
    for (const std::string& id : mailIds)
    {
        // SQLite does not accept new bindings on a statement that has been stepped and not reset,
        // so the reset comes first on each pass.
        find.Reset();
        find.Bind(1, id).Bind(2, static_cast<std::int64_t>(uid));
        const int rc = find.Step();
        // No row means the id is unknown or belongs to another account; both get the same refusal.
        if (rc == SQLITE_DONE)
        {
            return refuse(id, "is not the account's");
        }
        if (rc != SQLITE_ROW)
        {
            Rollback();
            return MailOpResult::Failed;
        }
        const std::int64_t start = find.Int(0);
        const std::int64_t end = find.Int(1);
        const auto current = static_cast<std::int32_t>(find.Int(2));
        if (current == StateDel)
        {
            // Deleting twice changes nothing; nothing else happens to a deleted mail.
            if (state != StateDel)
            {
                return refuse(id, "is deleted");
            }
            continue;
        }
        // Only taking a mail looks at the window; a mail outside it can still be marked read or
        // deleted.
        if (state == StateReceive)
        {
            if (current >= StateReceive)
            {
                return refuse(id, "was taken already");
            }
            if (!(start < now && now < end))
            {
                return refuse(id, "is outside its window");
            }
        }
        // A read mark never takes a taken mail back.
        if (state == StateRead && current != StateNone)
        {
            continue;
        }
        // Pointers into mailIds are enough, as the list outlives this call. A delete gets here
        // from any state other than deleted, so a mail can be deleted without having been read or
        // taken.
        changed.push_back(&id);
    }
    for (const std::string* id : changed)
    {
        write.Reset();
        write.Bind(1, static_cast<std::int64_t>(uid)).Bind(2, *id).Bind(3, static_cast<std::int64_t>(state));
        if (write.Step() != SQLITE_DONE)
        {
            Rollback();
            return MailOpResult::Failed;
        }
    }
    // The answer commits together with the states, so a resend finds the stored answer exactly
    // when the change took effect. It is stored even if changed is empty, as when every mail was
    // deleted before.
    if (!StoreReply(uid, msgId, replayKey, reply))
    {
        Rollback();
        return MailOpResult::Failed;
    }
    return Exec("COMMIT") ? MailOpResult::Done : MailOpResult::Failed;
}

}  // namespace Ostrand::Server
