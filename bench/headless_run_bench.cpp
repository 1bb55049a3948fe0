// Ten game hours of the real game against the real server, as scripts/play runs it: the real time
// of the whole run and how it divides between ticking the frames and waiting for the server, read
// from the run's own wall line. OSTRAND_BENCH_GAME_SECONDS sets another length.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "../tests/support/ChildProcess.h"
#include "../tests/support/ServerProcess.h"

namespace
{

using namespace Ostrand;

std::filesystem::path BuildDir()
{
    return OSTRAND_BINARY_DIR;
}

std::string GameSeconds()
{
    const char* value = std::getenv("OSTRAND_BENCH_GAME_SECONDS");
    return value != nullptr && *value != '\0' ? value : "36000";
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

void BM_HeadlessRun(benchmark::State& state)
{
    const std::string seconds = GameSeconds();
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
        const auto start = std::chrono::steady_clock::now();
        Game::Testing::ChildProcess game(
            (BuildDir() / "src/app/ostrand").string(),
            {"--play-mode", "2", "--cdn", server.Root(), "--server", server.Url(), "--data-dir",
             (dir / "client").string(), "--seed", "7", "--seconds", seconds});
        const int exitCode = game.Wait(1800);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(wall);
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
        state.counters["process_s"] = wall;
        state.counters["game_s"] = played;
        state.counters["game_per_wall"] = total > 0 ? played / total : 0;
        state.counters["frames_s"] = frames;
        state.counters["server_wait_s"] = serverWait;
        state.counters["exchanges"] = static_cast<double>(exchanges);
        state.counters["ms_per_exchange"] = exchanges > 0 ? serverWait / static_cast<double>(exchanges) * 1000 : 0;
        state.counters["us_per_frame"] = played > 0 ? frames / (played * 60) * 1e6 : 0;
        state.counters["kills"] = std::stod(summary.count("kills") ? summary.at("kills") : "0");
        state.counters["uploads"] = std::stod(summary.count("uploads") ? summary.at("uploads") : "0");
    }
}
BENCHMARK(BM_HeadlessRun)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
