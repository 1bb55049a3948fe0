// Ten game hours of the real game against the real server, as scripts/play runs it: the real time
// of the whole run, how it divides between ticking the frames and waiting for the server and how
// the frames divide between the engine's phases, read from the run's own wall and phases lines, and
// the game process's CPU time. It runs twice: the bare game (the player's moves off), then with the
// player's moves on, whose run reports its real time against the bare one (moves_on_vs_off). The
// bare ten-hour run with seed 7 must end where it always did (kills, stage and wave, digest), the
// one with the moves on must reach the pet unlock stage;
// OSTRAND_BENCH_GAME_SECONDS sets another length, whose ending is only reported.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "../tests/support/ChildProcess.h"
#include "../tests/support/ServerProcess.h"

namespace
{

using namespace Ostrand;

std::filesystem::path BuildDir()
{
    return OSTRAND_BINARY_DIR;
}

constexpr const char* GoldenSeconds = "36000";

std::string GameSeconds()
{
    const char* value = std::getenv("OSTRAND_BENCH_GAME_SECONDS");
    return value != nullptr && *value != '\0' ? value : GoldenSeconds;
}

// The stage the ten-hour run with the moves on reaches at least: the pet unlock.
constexpr int MovesOnLeastStage = 8;

// Where the bare ten-hour run with seed 7 ends. A frame that starts an exchange or a save's write
// lasts until it ends, so the run ends here whatever the machine's load.
const std::map<std::string, std::string> Golden = {
    {"kills", "12750"},
    {"stage", "1"},
    {"wave", "2504"},
    {"uploads", "5138"},
    {"digest", "f3b983be236a4a61"},
};
// User and system CPU seconds of the children waited for so far.
double ChildrenCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The line of `output` that starts with `head`, without it.
std::string LineAfter(const std::string& output, const std::string& head)
{
    const auto at = output.rfind(head);
    if (at == std::string::npos)
    {
        return {};
    }
    const auto from = at + head.size();
    return output.substr(from, output.find('\n', from) - from);
}

std::map<std::string, std::string> SummaryFields(const std::string& output)
{
    std::map<std::string, std::string> fields;
    std::istringstream line(LineAfter(output, "summary: "));
    std::string item;
    while (line >> item)
    {
        if (const auto equals = item.find('='); equals != std::string::npos)
        {
            fields[item.substr(0, equals)] = item.substr(equals + 1);
        }
    }
    return fields;
}

// The real time of the last bare run, for the played run's ratio.
double BareRunSeconds = 0;

void BM_HeadlessRun(benchmark::State& state)
{
    const std::string seconds = GameSeconds();
    const bool movesOn = state.range(0) != 0;
    for (auto _ : state)
    {
        const std::filesystem::path dir = BuildDir() / "bench-tmp/headless_run";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "server");
        Game::Testing::ServerProcess server(dir / "server", {"--package", (BuildDir() / "content").string()});
        if (server.Port() == 0)
        {
            state.SkipWithError("ostrand-server did not start");
            return;
        }
        const double cpuBefore = ChildrenCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::string> args = {"--play-mode", "2", "--cdn", server.Root(), "--server", server.Url(),
                                         "--data-dir", (dir / "client").string(), "--seed", "7", "--seconds",
                                         seconds};
        if (!movesOn)
        {
            args.insert(args.end(), {"--moves-off", "all"});
        }
        Game::Testing::ChildProcess game((BuildDir() / "src/app/ostrand").string(), args);
        const int exitCode = game.Wait(1800);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(wall);
        const double cpu = ChildrenCpuSeconds() - cpuBefore;
        server.Terminate();

        const std::string& output = game.Output();
        const auto summary = SummaryFields(output);
        const auto reached = summary.find("state");
        if (exitCode != 0 || reached == summary.end() || reached->second != "FsmMainPage")
        {
            state.SkipWithError("the run did not end on the main page");
            std::fprintf(stderr, "%s\n", output.c_str());
            return;
        }
        double total = 0, played = 0, frames = 0, serverWait = 0;
        unsigned long long exchanges = 0;
        const std::string line = LineAfter(output, "wall: ");
        if (std::sscanf(line.c_str(),
                        "%lf s for %lf s of game time (%*[^)]): frames %lf s, waiting for the server %lf s over "
                        "%llu exchanges",
                        &total, &played, &frames, &serverWait, &exchanges) != 5)
        {
            state.SkipWithError("the run printed no wall line");
            return;
        }
        double logic = 0, views = 0, layout = 0, other = 0, saves = 0;
        if (std::sscanf(LineAfter(output, "phases: ").c_str(),
                        "logic %lf s, views %lf s, layout %lf s, other %lf s, saves %lf s", &logic, &views, &layout,
                        &other, &saves) != 5)
        {
            state.SkipWithError("the run printed no phases line");
            return;
        }
        if (seconds == GoldenSeconds && movesOn)
        {
            // The player's merge-board moves spend the gold on equipment, so the run ends far ahead of
            // the bare one; where exactly follows the exchanges' timing. It must reach the pet unlock.
            const auto stage = summary.find("stage");
            if (stage == summary.end() || std::atoi(stage->second.c_str()) < MovesOnLeastStage)
            {
                state.SkipWithError("the run with the moves on ended before the pet unlock stage");
                std::fprintf(stderr, "%s\n", output.c_str());
                return;
            }
        }
        if (seconds == GoldenSeconds && !movesOn)
        {
            for (const auto& [field, expected] : Golden)
            {
                const auto got = summary.find(field);
                if (got == summary.end() || got->second != expected)
                {
                    const std::string error = field + ": expected " + expected + ", got " +
                                              (got == summary.end() ? std::string("nothing") : got->second);
                    state.SkipWithError(error.c_str());
                    std::fprintf(stderr, "%s\n", output.c_str());
                    return;
                }
            }
        }
        state.counters["process_s"] = wall;
        if (!movesOn)
        {
            BareRunSeconds = wall;
        }
        else if (BareRunSeconds > 0)
        {
            state.counters["moves_on_vs_off"] = wall / BareRunSeconds;
        }
        state.counters["cpu_s"] = cpu;
        state.counters["game_s"] = played;
        state.counters["game_per_wall"] = total > 0 ? played / total : 0;
        state.counters["frames_s"] = frames;
        state.counters["server_wait_s"] = serverWait;
        state.counters["exchanges"] = static_cast<double>(exchanges);
        state.counters["ms_per_exchange"] = exchanges > 0 ? serverWait / static_cast<double>(exchanges) * 1000 : 0;
        state.counters["us_per_frame"] = played > 0 ? frames / (played * 60) * 1e6 : 0;
        state.counters["logic_s"] = logic;
        state.counters["views_s"] = views;
        state.counters["layout_s"] = layout;
        state.counters["other_s"] = other;
        state.counters["saves_s"] = saves;
        state.counters["stage"] = std::stod(summary.count("stage") ? summary.at("stage") : "0");
        state.counters["wave"] = std::stod(summary.count("wave") ? summary.at("wave") : "0");
        state.counters["kills"] = std::stod(summary.count("kills") ? summary.at("kills") : "0");
        state.counters["uploads"] = std::stod(summary.count("uploads") ? summary.at("uploads") : "0");
        state.SetLabel("digest=" + (summary.count("digest") ? summary.at("digest") : std::string("none")) +
                       " played=" + (summary.count("played") ? summary.at("played") : std::string("none")));
    }
}
// Moves off first: the played run is held against it.
BENCHMARK(BM_HeadlessRun)->ArgName("moves")->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
