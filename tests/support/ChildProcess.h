#pragma once

#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Patience.h"

namespace Ostrand::Game::Testing
{

// A program of the build run as a child process, its standard output and error read together.
class ChildProcess
{
public:
    ChildProcess(std::string binary, std::vector<std::string> args)
    {
        args.insert(args.begin(), binary);
        int pipeFds[2];
        // Close-on-exec, so no other child of the test holds this one's output open.
        if (pipe2(pipeFds, O_CLOEXEC) != 0)
        {
            return;
        }
        m_Pid = fork();
        if (m_Pid == 0)
        {
            dup2(pipeFds[1], STDOUT_FILENO);
            dup2(pipeFds[1], STDERR_FILENO);
            close(pipeFds[0]);
            close(pipeFds[1]);
            std::vector<char*> argv;
            for (auto& a : args)
            {
                argv.push_back(a.data());
            }
            argv.push_back(nullptr);
            execv(binary.c_str(), argv.data());
            _exit(127);
        }
        close(pipeFds[1]);
        m_Out = pipeFds[0];
        fcntl(m_Out, F_SETFL, fcntl(m_Out, F_GETFL) | O_NONBLOCK);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    ~ChildProcess()
    {
        if (m_Pid > 0 && !m_Exited)
        {
            kill(m_Pid, SIGKILL);
            waitpid(m_Pid, nullptr, 0);
        }
        if (m_Out >= 0)
        {
            close(m_Out);
        }
    }

    // Everything the process wrote so far.
    const std::string& Output()
    {
        Drain(0);
        return m_Output;
    }

    // Waits until the output holds `text`; false when the process ended or the time ran out first.
    bool WaitForOutput(const std::string& text, double seconds = PatientSeconds)
    {
        const auto end = DeadlineIn(seconds);
        while (m_Output.find(text) == std::string::npos)
        {
            if (std::chrono::steady_clock::now() >= end || (!Drain(50) && HasExited()))
            {
                Drain(0);
                return m_Output.find(text) != std::string::npos;
            }
        }
        return true;
    }

    // The exit code once the process ended within the time; -1 when it did not (it is then killed)
    // and 128 + the signal when a signal ended it.
    int Wait(double seconds = PatientSeconds)
    {
        const auto end = DeadlineIn(seconds);
        while (!HasExited())
        {
            if (std::chrono::steady_clock::now() >= end)
            {
                kill(m_Pid, SIGKILL);
                waitpid(m_Pid, nullptr, 0);
                m_Exited = true;
                Drain(0);
                return -1;
            }
            Drain(50);
        }
        while (Drain(0))
        {
        }
        return WIFEXITED(m_Status) ? WEXITSTATUS(m_Status) : 128 + WTERMSIG(m_Status);
    }

    // Sends `signal`, and SIGCONT after it so a stopped process can act on it.
    void Signal(int signal)
    {
        if (!HasExited())
        {
            kill(m_Pid, signal);
            kill(m_Pid, SIGCONT);
        }
    }

    // SIGTERM, then the exit code.
    int Terminate(double seconds = PatientSeconds)
    {
        Signal(SIGTERM);
        return Wait(seconds);
    }

    bool IsRunning() { return !HasExited(); }
    pid_t Pid() const { return m_Pid; }

private:
    bool HasExited()
    {
        if (!m_Exited && m_Pid > 0 && waitpid(m_Pid, &m_Status, WNOHANG) == m_Pid)
        {
            m_Exited = true;
        }
        return m_Exited || m_Pid <= 0;
    }

    // Reads what is there, waiting up to `milliseconds` for something; false when nothing came.
    bool Drain(int milliseconds)
    {
        if (m_Out < 0)
        {
            return false;
        }
        pollfd fd{m_Out, POLLIN, 0};
        if (poll(&fd, 1, milliseconds) <= 0)
        {
            return false;
        }
        bool any = false;
        char buffer[4096];
        for (;;)
        {
            const ssize_t n = read(m_Out, buffer, sizeof buffer);
            if (n <= 0)
            {
                break;
            }
            m_Output.append(buffer, static_cast<std::size_t>(n));
            any = true;
        }
        return any;
    }

    pid_t m_Pid = -1;
    int m_Out = -1;
    int m_Status = 0;
    bool m_Exited = false;
    std::string m_Output;
};

}  // namespace Ostrand::Game::Testing
