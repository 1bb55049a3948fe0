// ostrand-server: the loopback game server (protocol over HTTP POST, accounts in SQLite) and the
// content server of the asset package. Listens on 127.0.0.1 only; stops cleanly on SIGTERM/SIGINT.
#include <malloc.h>
#include <pthread.h>
#include <execinfo.h>
#include <sys/resource.h>
#include <unistd.h>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "ContentServer.h"
#include "GameServer.h"
#include "HttpServer.h"
#include "LiveOpsHandlers.h"
#include "ShopCatalog.h"
#include "ServerLog.h"
#include "TestAdminStore.h"

#if !defined(__SANITIZE_ADDRESS__)
namespace
{

// A crash says where it happened on stderr before the default action ends the process, so a test
// that sees the server die can show why.
void ReportFatalSignal(int signal)
{
    // main installs this handler for three signals only, so what is neither SIGBUS nor SIGSEGV
    // must be SIGABRT.
    const char* name = signal == SIGBUS ? "SIGBUS" : signal == SIGSEGV ? "SIGSEGV" : "SIGABRT";
    // The message goes out through plain write calls from fixed strings, because the crash may
    // have left the heap or the streams in a broken state. The size less one leaves out the
    // closing zero.
    const char head[] = "ostrand-server: fatal signal ";
    (void)!::write(STDERR_FILENO, head, sizeof(head) - 1);
    (void)!::write(STDERR_FILENO, name, std::char_traits<char>::length(name));
    (void)!::write(STDERR_FILENO, "\n", 1);
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, count, STDERR_FILENO);
    // With the default action back in place, the raised signal ends the process as the first one
    // would have, so a parent still sees which signal it died of. With this handler left
    // installed, the signal would only come back here.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace
#endif

// Reads the options, then either stores one record and exits or sets up the game server, starts
// HTTP and sleeps until a stop signal. After parsing, exit code 2 means an option or a file named
// by one was refused, 1 that the database, the region file, the port or the storing of a record
// failed, and 0 a finished run.
int main(int argc, char** argv)
{
#if !defined(__SANITIZE_ADDRESS__)
    // Under the address sanitizer its own report says more.
    for (int fatal : {SIGBUS, SIGSEGV, SIGABRT})
    {
        std::signal(fatal, ReportFatalSignal);
    }
#endif
    CLI::App app{"Loopback game server and content server"};
    int port = 0;
    std::string dataDir;
    std::string packageDir;
    std::string state = "Opening";
    long long openTime = 0;
    int failFirst = 0;
    Ostrand::Server::HttpLimits limits;
    Ostrand::Server::GameServerSettings settings;
    // The option object is kept because the value alone cannot tell a missing --port from --port
    // 0, which is a valid request.
    auto* portOption = app.add_option("--port", port, "TCP port on 127.0.0.1; 0 picks a free one and prints it");
    app.add_option("--data-dir", dataDir, "directory of the server's database")->required();
    app.add_option("--package", packageDir, "asset package directory served under /CDN/PC/<version>/");
    app.add_option("--state", state, "server state: None, Opening, NotOpen, OldVersion or NumMax");
    app.add_option("--open-time", openTime, "opening time in unix seconds (default: the first start)");
    app.add_option("--fail-first", failFirst, "answer the first N protocol requests with HTTP 500 (tests)");
    app.add_option("--max-body", limits.MaxBody, "largest request body in bytes")->capture_default_str();
    app.add_option("--head-seconds", limits.HeadSeconds,
                   "seconds a request line and headers may take from their first byte")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    app.add_option("--max-record", settings.MaxRecordBytes, "largest player record an upload stores, in bytes")
        ->capture_default_str();
    std::string payMode = "first";
    app.add_option("--pay-mode", payMode,
                   "when orders are paid: first (at the first status check), after (after --pay-after checks), "
                   "never");
    app.add_option("--pay-after", settings.PayAfterChecks, "status checks an order stays unpaid with --pay-mode after");
    app.add_flag("--test-admin", settings.TestAdmin,
                 "answer the test admin messages, or with --record-file store a record (never for real players)");
    std::string recordFile;
    std::int32_t recordUid = 0;
    auto* recordOption = app.add_option(
        "--record-file", recordFile,
        "with --test-admin and --uid: store this record (JSON) for that account in --data-dir and exit, "
        "without serving (fixture accounts for tests)");
    app.add_option("--uid", recordUid, "the account --record-file stores a record for");
    app.add_option("--drop-reply-once", settings.DropReplyOnce,
                   "apply the first request of this message id and drop its reply (tests)");
    // The bound is 100 * 366 * 86400 = 3,162,240,000 seconds. That does not fit a 32-bit int, so
    // the product is computed as long long.
    app.add_option("--clock-shift", settings.ClockShift,
                   "seconds the server's clock runs ahead of the system clock (negative: behind), at most a "
                   "century either way; the test admin's shift adds to it")
        ->check(CLI::Range(-100LL * 366 * 86400, 100LL * 366 * 86400));
    long long rankingSeconds = 7 * 86400;
    std::string codesFile;
    std::string serverList = "1";
    app.add_option("--ranking-seconds", rankingSeconds, "length of a ranking round in seconds")
        ->capture_default_str();
    app.add_option("--codes", codesFile, "exchange-code file (JSON) read at start");
    app.add_option("--server-list", serverList, "servers the server list shows, e.g. 1,2,3:full")
        ->capture_default_str();
    std::string region = "Loopback";
    app.add_option("--region", region,
                   "the city the IP-region route /region answers (JSON {\"data\":{\"city\":...}}); empty: no route")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    // True when the option was given, whatever its value. This branch comes before the port check
    // and always returns, so storing a record needs no --port and no GameServer is made.
    if (*recordOption)
    {
        // Off the network and only on request: a player's server never rewrites records by itself.
        if (!settings.TestAdmin || recordUid <= 0)
        {
            std::cerr << "ostrand-server: --record-file needs --test-admin and an account --uid\n";
            return 2;
        }
        // Binary mode keeps the file's bytes as they are, so the size held against --max-record is
        // the size on disk.
        std::ifstream in(recordFile, std::ios::binary);
        std::ostringstream text;
        if (in.is_open())
        {
            text << in.rdbuf();
        }
        if (!in.is_open() || in.bad())
        {
            std::cerr << "ostrand-server: cannot read " << recordFile << "\n";
            return 2;
        }
        std::string error;
        if (!Ostrand::Server::StoreTestRecord(dataDir, recordUid, text.str(), settings.MaxRecordBytes, &error))
        {
            std::cerr << "ostrand-server: " << error << "\n";
            return 1;
        }
        std::cout << "ostrand-server: stored the record of account " << recordUid << std::endl;
        return 0;
    }
    // Checked by hand rather than marked as required, since the record branch above runs without a
    // port.
    if (!*portOption)
    {
        std::cerr << "ostrand-server: --port is required\n";
        return 2;
    }
    if (rankingSeconds <= 0)
    {
        std::cerr << "ostrand-server: --ranking-seconds must be above 0\n";
        return 2;
    }

    static const std::map<std::string, Ostrand::Server::PayMode> payModes = {
        {"first", Ostrand::Server::PayMode::FirstCheck},
        {"after", Ostrand::Server::PayMode::AfterChecks},
        {"never", Ostrand::Server::PayMode::Never},
    };
    // The names must match exactly, case included: "First" is refused where "first" is found.
    auto payIt = payModes.find(payMode);
    if (payIt == payModes.end() || settings.PayAfterChecks < 0)
    {
        std::cerr << "ostrand-server: unknown pay mode " << payMode << "\n";
        return 2;
    }
    settings.Pay = payIt->second;

    static const std::map<std::string, ProtoBuf::ServerState> states = {
        {"None", ProtoBuf::ServerState_None},       {"Opening", ProtoBuf::ServerState_Opening},
        {"NotOpen", ProtoBuf::ServerState_NotOpen}, {"OldVersion", ProtoBuf::ServerState_OldVersion},
        {"NumMax", ProtoBuf::ServerState_NumMax},
    };
    auto stateIt = states.find(state);
    if (stateIt == states.end())
    {
        std::cerr << "ostrand-server: unknown state " << state << "\n";
        return 2;
    }
    settings.State = stateIt->second;
    settings.OpenTime = openTime;

    // Request bodies of up to --max-body come and go: from this size on, a freed buffer goes back to
    // the system at once instead of staying in the heap after a burst of large requests.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // Room for the connection limit: every connection is a descriptor.
    rlimit files{};
    // A process may raise its soft limit up to the hard one without privileges. If either call
    // fails, the server goes on with the limit it has.
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max)
    {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    // Writing to a connection the client has closed raises SIGPIPE, whose default action would end
    // the whole server. Ignored, it leaves the write to fail with EPIPE for that connection alone.
    std::signal(SIGPIPE, SIG_IGN);

    // Signals are taken by this thread with sigwait; the HTTP threads, started after, inherit the mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    // Must come before any thread starts: a thread with these signals unblocked could receive one,
    // and the default action would end the process without a clean stop. A blocked signal stays
    // pending, so a SIGTERM during start-up is not lost but taken by sigwait later.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // The settings are handed over here, so every option that changes them has to be applied above
    // this line.
    Ostrand::Server::GameServer game(settings);
    std::string error;
    if (!game.Open(dataDir, &error))
    {
        std::cerr << "ostrand-server: " << error << "\n";
        return 1;
    }

    if (!packageDir.empty())
    {
        Ostrand::Server::ShopCatalog catalog;
        if (!catalog.Load(packageDir, &error))
        {
            // Content may still be served; orders are refused.
            std::cerr << "ostrand-server: " << error << "; orders are refused\n";
        }
        game.SetCatalog(std::move(catalog));
    }

    // Rankings need the package's common table; without one there are no boards.
    Ostrand::Server::RankingKinds rankingKinds;
    // Not fatal, like a shop table that does not load: the server still starts, and the rankings
    // are installed below with whatever kinds there are.
    if (!packageDir.empty() && !Ostrand::Server::LoadRankingKinds(packageDir, rankingKinds, &error))
    {
        std::cerr << "ostrand-server: " << error << "; no ranking boards\n";
    }
    Ostrand::Server::InstallRankings(game, std::move(rankingKinds), rankingSeconds);
    std::vector<Ostrand::Server::ExchangeCode> codes;
    // Unlike the package tables, an exchange-code file that does not load stops the start. Without
    // --codes the list stays empty and is installed as such.
    if (!codesFile.empty() && !Ostrand::Server::LoadExchangeCodes(codesFile, codes, &error))
    {
        std::cerr << "ostrand-server: " << error << "\n";
        return 2;
    }
    Ostrand::Server::InstallExchangeCodes(game, std::move(codes));
    std::vector<Ostrand::Server::ServerListEntry> servers;
    if (!Ostrand::Server::ParseServerList(serverList, servers, &error))
    {
        std::cerr << "ostrand-server: " << error << "\n";
        return 2;
    }
    Ostrand::Server::InstallServerList(game, std::move(servers));
    // The region route answers a file written once at start, so GET serves it as any content.
    const std::filesystem::path regionFile = std::filesystem::path(dataDir) / "region.json";
    // An empty region writes nothing, but a file from an earlier run may remain in the data
    // directory; the path handler below therefore tests the region again.
    if (!region.empty())
    {
        std::ofstream out(regionFile, std::ios::binary | std::ios::trunc);
        // With the default region the file holds {"data":{"city":"Loopback"}}.
        out << nlohmann::json{{"data", {{"city", region}}}}.dump();
        if (!out)
        {
            std::cerr << "ostrand-server: cannot write " << regionFile.string() << "\n";
            return 1;
        }
    }

    // Atomic because requests are answered on the HTTP threads. It is declared before the server,
    // as are the other locals the two handlers capture by reference, so all of them outlive it.
    std::atomic<int> failuresLeft{failFirst};
    Ostrand::Server::HttpServer server(
        limits,
        [&](const std::string& body) -> std::optional<std::string>
        {
            // fetch_sub returns the value before the subtraction, so exactly N requests fail even
            // when several arrive together. With N = 1, two threads may both load 1; the first
            // subtraction returns 1 and fails its request, the second returns 0 and goes on to the
            // answer. The load in front stops the counter from falling with every later request.
            if (failuresLeft.load() > 0 && failuresLeft.fetch_sub(1) > 0)
            {
                return std::nullopt;
            }
            return game.Answer(body);
        },
        [&](const std::string& path) -> std::optional<std::filesystem::path>
        {
            if (path == "/region" && !region.empty())
            {
                return regionFile;
            }
            if (packageDir.empty())
            {
                return std::nullopt;
            }
            return Ostrand::Server::ResolveContentPath(packageDir, path);
        });
    // Comes after the catalogue, the handlers and the region file are in place, since requests may
    // arrive as soon as the port is open. The result is the port in use, which matters with --port
    // 0, or a negative number on failure.
    const int bound = server.Start(port, &error);
    if (bound < 0)
    {
        std::cerr << "ostrand-server: " << error << "\n";
        return 1;
    }
    // std::endl flushes, so a parent process reading a pipe learns the port at once.
    std::cout << "ostrand-server listening on 127.0.0.1:" << bound << std::endl;

    int signal = 0;
    // Sleeps until SIGTERM or SIGINT is pending and takes it, so the shutdown runs as ordinary
    // code on this thread and not inside a signal handler.
    sigwait(&signals, &signal);
    server.Stop();
    std::cout << "ostrand-server stopped" << std::endl;
    return 0;
}
