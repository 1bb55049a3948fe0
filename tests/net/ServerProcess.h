/*
 * Starts the server binary as a child process and learns its port from the first line it prints.
 * The constructor blocks until that line or the end of the output, so requests can be sent as soon
 * as it returns with a port other than 0. A test then stalls, kills or terminates the child, and
 * the destructor removes one that is still there.
 */
#pragma once

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace Ostrand::Game::Testing
{

// Runs the real ostrand-server on a free loopback port for one test.
class ServerProcess
{
public:
    explicit ServerProcess(const std::filesystem::path& dataDir, std::vector<std::string> extraArgs = {})
    {
        const std::string binary = std::string(OSTRAND_BINARY_DIR) + "/tools/ostrand-server/ostrand-server";
        // Port 0 lets the system choose a free one, so tests running side by side do not collide.
        std::vector<std::string> args = {binary, "--port", "0", "--data-dir", dataDir.string()};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        int out[2];
        if (pipe(out) != 0)
        {
            return;
        }
        m_Pid = fork();
        if (m_Pid == 0)
        {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            std::vector<char*> argv;
            for (auto& a : args)
            {
                // These pointers lead into the strings of `args`, which must stay unchanged until
                // execv.
                argv.push_back(a.data());
            }
            argv.push_back(nullptr);
            execv(binary.c_str(), argv.data());
            // Reached when execv fails. _exit skips the exit handlers and the stdio buffers copied
            // from the parent; the parent then reads the end of the pipe and the port stays 0.
            _exit(127);
        }
        // While the parent held this end open, fgets would never see the end of the output of a
        // child that died early.
        close(out[1]);
        m_Out = fdopen(out[0], "r");
        char line[256];
        if (m_Out != nullptr && std::fgets(line, sizeof line, m_Out) != nullptr)
        {
            const std::string text(line);
            const auto colon = text.rfind(':');
            if (text.find("listening on 127.0.0.1:") != std::string::npos && colon != std::string::npos)
            {
                m_Port = std::stoi(text.substr(colon + 1));
            }
        }
    }

    ~ServerProcess()
    {
        // Once waited for, the process id may belong to another process, so it must not be
        // signalled again.
        if (m_Pid > 0 && !m_Reaped)
        {
            kill(m_Pid, SIGKILL);
            kill(m_Pid, SIGCONT);
            waitpid(m_Pid, nullptr, 0);
        }
        if (m_Out != nullptr)
        {
            std::fclose(m_Out);
        }
    }

    int Port() const { return m_Port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/game"; }

    void Stall() { kill(m_Pid, SIGSTOP); }
    void Kill() { Signal(SIGKILL); }
    // SIGTERM; the exit status of a clean stop is 0.
    int Terminate() { return Signal(SIGTERM); }

private:
    int Signal(int signal)
    {
        kill(m_Pid, signal);
        // A stopped process does not act on SIGTERM until it is continued, and waitpid would block
        // without this.
        kill(m_Pid, SIGCONT);
        int status = -1;
        waitpid(m_Pid, &status, 0);
        m_Reaped = true;
        // The raw wait status, not the exit code alone, so death by a signal is not 0 either.
        return status;
    }

    pid_t m_Pid = -1;
    FILE* m_Out = nullptr;
    int m_Port = 0;
    bool m_Reaped = false;
};

}  // namespace Ostrand::Game::Testing
