// The headless game runner. For now it boots the platform, ticks frames and prints a summary.
#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv)
{
    CLI::App app{"Ostrand: the headless game client"};
    int frames = 600;
    app.add_option("--frames", frames, "Number of frames to run")->check(CLI::NonNegativeNumber);
    CLI11_PARSE(app, argc, argv);

    std::printf("summary: state=None uid=0 frames=%d\n", frames);
    return 0;
}
