/*
 * Runs the built game and server as child processes and turns a finished run into values a test
 * can compare. RunGame starts the game on a data folder, waits for it to end and parses its
 * summary line into a GameResult. State passes between runs through that folder and the server's
 * own, so a test calls FreshDir once and then reuses the paths.
 */
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/RefusedPort.h"
#include "../support/ServerProcess.h"

namespace Ostrand::EndToEnd
{

inline std::filesystem::path BuildPath(const std::string& relative)
{
    return std::filesystem::path(OSTRAND_BINARY_DIR) / relative;
}

inline std::filesystem::path FreshDir(const std::string& name)
{
    const std::filesystem::path dir = BuildPath("test-tmp/e2e") / name;
    // Leftovers of an earlier test run would otherwise be loaded as a stored account. Two tests
    // sharing a name would wipe each other's files.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

using Game::Testing::ChildProcess;

// The real ostrand-server on loopback serving `content` as the content server.
class Server
{
public:
    Server(const std::filesystem::path& dataDir, const std::filesystem::path& content, int port = 0)
        : m_Process(dataDir, {"--package", content.string()}, port)
    {
    }

    // Tests compare this with 0 before they use GameUrl(); 0 means the server did not start.
    int Port() const { return m_Process.Port(); }
    std::string Root() const { return m_Process.Root(); }
    std::string GameUrl() const { return m_Process.Url(); }
    bool IsRunning() { return m_Process.IsRunning(); }
    int Wait(double seconds) { return m_Process.Wait(seconds); }
    const std::string& Output() { return m_Process.Output(); }

private:
    Game::Testing::ServerProcess m_Process;
};

struct GameResult
{
    // Stays -1 in a result no run has filled, so a check for exit code 0 fails on it.
    int ExitCode = -1;
    std::string Output;
    std::map<std::string, std::string> Summary;

    // An absent field reads as an empty string, on which std::stoi throws.
    std::string operator[](const std::string& key) const
    {
        auto it = Summary.find(key);
        return it == Summary.end() ? std::string() : it->second;
    }
    bool Says(const std::string& text) const { return Output.find(text) != std::string::npos; }
};

// The fields of the "summary: key=value ..." line.
inline std::map<std::string, std::string> ParseSummary(const std::string& output)
{
    std::map<std::string, std::string> fields;
    const auto at = output.rfind("summary: ");
    if (at == std::string::npos)
    {
        return fields;
    }
    // Skips the 9 characters of "summary: ". Without a closing newline the count wraps to a huge
    // number and substr stops at the end of the output.
    std::istringstream line(output.substr(at + 9, output.find('\n', at) - at - 9));
    std::string item;
    while (line >> item)
    {
        // Splits at the first '=', so "a=b=c" gives a the value "b=c"; values cannot hold spaces.
        const auto equals = item.find('=');
        if (equals != std::string::npos)
        {
            fields[item.substr(0, equals)] = item.substr(equals + 1);
        }
    }
    return fields;
}

inline std::vector<std::string> GameArgs(const std::filesystem::path& dataDir, std::vector<std::string> more)
{
    std::vector<std::string> args = {"--data-dir", dataDir.string(), "--seed", "7"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

inline std::unique_ptr<ChildProcess> StartGame(const std::filesystem::path& dataDir,
                                               std::vector<std::string> more)
{
    return std::make_unique<ChildProcess>(BuildPath("src/app/ostrand").string(),
                                          GameArgs(dataDir, std::move(more)));
}

// The wall-clock wait covers an hour-long game session under the sanitizers.
inline GameResult Finish(ChildProcess& game, double seconds = 900)
{
    GameResult result;
    // Waiting comes first so that the output read next includes the summary.
    result.ExitCode = game.Wait(seconds);
    result.Output = game.Output();
    result.Summary = ParseSummary(result.Output);
    return result;
}

inline GameResult RunGame(const std::filesystem::path& dataDir, std::vector<std::string> more)
{
    auto game = StartGame(dataDir, std::move(more));
    return Finish(*game);
}

// A copy of the build's content folder (the shipped package beside the newest application version).
inline std::filesystem::path CopyContent(const std::filesystem::path& into)
{
    std::filesystem::create_directories(into.parent_path());
    // Creates the last folder itself; throws if a file to be copied is already there.
    std::filesystem::copy(BuildPath("content"), into, std::filesystem::copy_options::recursive);
    return into;
}

}  // namespace Ostrand::EndToEnd
