// ostrand-server: the loopback game server (protocol over HTTP POST, accounts in SQLite) and the
// content server of the asset package. Listens on 127.0.0.1 only; stops cleanly on SIGTERM/SIGINT.
#include <pthread.h>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <thread>

#include <httplib.h>
#include <CLI/CLI.hpp>

#include "ContentServer.h"
#include "GameServer.h"

int main(int argc, char** argv)
{
    CLI::App app{"Loopback game server and content server"};
    int port = 0;
    std::string dataDir;
    std::string packageDir;
    std::string state = "Opening";
    long long openTime = 0;
    int failFirst = 0;
    std::size_t maxBody = 8 * 1024 * 1024;
    app.add_option("--port", port, "TCP port on 127.0.0.1; 0 picks a free one and prints it")->required();
    app.add_option("--data-dir", dataDir, "directory of the server's database")->required();
    app.add_option("--package", packageDir, "asset package directory served under /CDN/PC/<version>/");
    app.add_option("--state", state, "server state: None, Opening, NotOpen, OldVersion or NumMax");
    app.add_option("--open-time", openTime, "opening time in unix seconds (default: the first start)");
    app.add_option("--fail-first", failFirst, "answer the first N protocol requests with HTTP 500 (tests)");
    app.add_option("--max-body", maxBody, "largest request body in bytes");
    CLI11_PARSE(app, argc, argv);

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

    // Signals are taken by one thread with sigwait, so the server stops outside a signal handler.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    Ostrand::Server::GameServer game({stateIt->second, openTime});
    std::string error;
    if (!game.Open(dataDir, &error))
    {
        std::cerr << "ostrand-server: " << error << "\n";
        return 1;
    }

    httplib::Server server;
    server.set_payload_max_length(maxBody);
    // Idle connections close soon, so a stop does not wait long for kept-alive clients.
    server.set_keep_alive_timeout(1);
    std::atomic<int> failuresLeft{failFirst};
    server.Post(".*",
                [&](const httplib::Request& request, httplib::Response& response)
                {
                    if (failuresLeft.fetch_sub(1) > 0)
                    {
                        response.status = 500;
                        return;
                    }
                    response.set_content(game.HandlePacket(request.body), "application/octet-stream");
                });
    if (!packageDir.empty())
    {
        server.Get("/CDN/PC/.*",
                   [&](const httplib::Request& request, httplib::Response& response)
                   {
                       const auto file = Ostrand::Server::ResolveContentPath(packageDir, request.path);
                       std::ifstream in;
                       if (file)
                       {
                           in.open(*file, std::ios::binary);
                       }
                       if (!in.is_open())
                       {
                           response.status = 404;
                           return;
                       }
                       std::string bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
                       response.set_content(std::move(bytes), "application/octet-stream");
                   });
    }

    const int bound = port == 0 ? server.bind_to_any_port("127.0.0.1")
                                : (server.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound < 0)
    {
        std::cerr << "ostrand-server: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    std::cout << "ostrand-server listening on 127.0.0.1:" << bound << std::endl;

    std::thread stopper(
        [&]
        {
            int signal = 0;
            sigwait(&signals, &signal);
            server.stop();
        });
    const bool ok = server.listen_after_bind();
    // When the server ended for another reason, wake the stopper so it can be joined.
    if (server.is_running() || !ok)
    {
        kill(getpid(), SIGTERM);
    }
    stopper.join();
    std::cout << "ostrand-server stopped" << std::endl;
    return ok ? 0 : 1;
}
