#pragma once

#include <httplib.h>

#include <string>
#include <thread>

// A cpp-httplib server on a free loopback port, for tests that talk to a real peer. Register handlers
// on Server, then call Start().
struct LoopbackServer
{
    httplib::Server Server;
    int Port = 0;
    std::thread Thread;

    void Start()
    {
        // One request per connection: a kept-alive idle connection would hold stop() for seconds.
        Server.set_keep_alive_max_count(1);
        Port = Server.bind_to_any_port("127.0.0.1");
        Thread = std::thread([this] { Server.listen_after_bind(); });
        // stop() is ignored until the accept loop runs.
        while (!Server.is_running())
        {
            std::this_thread::yield();
        }
    }
    std::string Url(const std::string& path = "") const
    {
        return "http://127.0.0.1:" + std::to_string(Port) + path;
    }
    ~LoopbackServer()
    {
        Server.stop();
        if (Thread.joinable())
        {
            Thread.join();
        }
    }
};
