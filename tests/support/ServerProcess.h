#pragma once

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "Patience.h"

namespace Ostrand::Game::Testing
{

// The real ostrand-server of the build on loopback: on a free port, or on `port` when it is not 0.
class ServerProcess
{
public:
    explicit ServerProcess(const std::filesystem::path& dataDir, std::vector<std::string> extraArgs = {},
                           int port = 0)
        : m_Process(std::string(OSTRAND_BINARY_DIR) + "/tools/ostrand-server/ostrand-server",
                    Arguments(dataDir, std::move(extraArgs), port))
    {
        // The whole line, so the port is read with all its digits. A start slowed by a busy disk
        // (the store is opened and checked first) still comes within the patient bound.
        static const std::string listening = "listening on 127.0.0.1:";
        if (m_Process.WaitForOutput(listening) && WaitUntilLineEnds(listening))
        {
            const std::string& out = m_Process.Output();
            m_Port = std::atoi(out.c_str() + out.find(listening) + listening.size());
        }
    }

    int Port() const { return m_Port; }
    pid_t Pid() const { return m_Process.Pid(); }
    // What the server wrote so far, its log included.
    const std::string& Output() { return m_Process.Output(); }
    bool IsRunning() { return m_Process.IsRunning(); }
    // The exit code once it ended (128 + the signal when a signal ended it); see ChildProcess::Wait.
    int Wait(double seconds) { return m_Process.Wait(seconds); }
    bool WaitForOutput(const std::string& text, double seconds = PatientSeconds)
    {
        return m_Process.WaitForOutput(text, seconds);
    }
    std::string Root() const { return "http://127.0.0.1:" + std::to_string(m_Port); }
    std::string Url() const { return Root() + "/game"; }

    // Stops the process without ending it: requests hang until it is killed or resumed.
    // kill() returns before the stop takes effect: wait until the process reads as stopped, so a
    // request sent next cannot be answered.
    void Stall()
    {
        kill(m_Process.Pid(), SIGSTOP);
        const std::string stat = "/proc/" + std::to_string(m_Process.Pid()) + "/stat";
        EXPECT_TRUE(WaitUntil([&] { return Stopped(stat); })) << "ostrand-server did not stop on SIGSTOP";
    }
    void Kill()
    {
        m_Process.Signal(SIGKILL);
        m_Process.Wait();
    }
    // SIGTERM; the exit code of a clean stop is 0 (-1 when it did not end within the patient bound).
    int Terminate() { return m_Process.Terminate(); }

private:
    // The output holds a line break after `text`.
    bool WaitUntilLineEnds(const std::string& text)
    {
        const auto lineEnds = [&]
        {
            const std::string& out = m_Process.Output();
            return out.find('\n', out.find(text)) != std::string::npos;
        };
        return WaitUntil(lineEnds);
    }

    static bool Stopped(const std::string& statFile)
    {
        std::ifstream in(statFile);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The state follows the command name's closing parenthesis.
        const auto close = text.rfind(')');
        return close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'T';
    }

    static std::vector<std::string> Arguments(const std::filesystem::path& dataDir,
                                              std::vector<std::string> extraArgs, int port)
    {
        std::vector<std::string> args = {"--port", std::to_string(port), "--data-dir", dataDir.string()};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        return args;
    }

    ChildProcess m_Process;
    int m_Port = 0;
};

}  // namespace Ostrand::Game::Testing
