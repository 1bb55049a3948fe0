// The main of every benchmark program: Google Benchmark's own, except for the exit status. The
// library's main exits 0 after a benchmark called SkipWithError (a failed check, a moved golden, a
// service that did not start) and when the filter matched nothing; here both exit 1, so a CTest
// smoke run of a broken benchmark fails.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace
{

// The display reporter the flags ask for (console or JSON; the deprecated CSV one is not offered),
// noting every run that ended in an error.
template <class Base>
class ErrorNoting final : public Base
{
public:
    using Base::Base;

    void ReportRuns(const std::vector<benchmark::BenchmarkReporter::Run>& runs) override
    {
        for (const auto& run : runs)
        {
            if (run.error_occurred)
            {
                ++errors;
            }
        }
        Base::ReportRuns(runs);
    }

    int errors = 0;
};

// The last value of a flag given as --name=value; empty when absent.
std::string_view Flag(int argc, char** argv, std::string_view name)
{
    std::string_view value;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        if (arg.size() > name.size() + 3 && arg.substr(0, 2) == "--" && arg.substr(2, name.size()) == name &&
            arg[2 + name.size()] == '=')
        {
            value = arg.substr(3 + name.size());
        }
    }
    return value;
}

template <class Reporter>
int Run(Reporter& reporter)
{
    const std::size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (ran == 0)
    {
        std::fprintf(stderr, "no benchmark matched the filter\n");
        return 1;
    }
    if (reporter.errors > 0)
    {
        std::fprintf(stderr, "%d benchmark run(s) ended in an error\n", reporter.errors);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Read before the library takes its flags out of argv.
    const std::string format(Flag(argc, argv, "benchmark_format"));
    const std::string color(Flag(argc, argv, "benchmark_color"));
    const std::string tabular(Flag(argc, argv, "benchmark_counters_tabular"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
    {
        return 1;
    }
    if (format == "json")
    {
        ErrorNoting<benchmark::JSONReporter> reporter;
        return Run(reporter);
    }
    const bool colored =
        color == "true" || color == "yes" || ((color.empty() || color == "auto") && isatty(1));
    const bool table = tabular == "true" || tabular == "yes" || tabular == "1";
    int options = benchmark::ConsoleReporter::OO_None;
    options |= colored ? benchmark::ConsoleReporter::OO_Color : 0;
    options |= table ? benchmark::ConsoleReporter::OO_Tabular : 0;
    ErrorNoting<benchmark::ConsoleReporter> reporter(
        static_cast<benchmark::ConsoleReporter::OutputOptions>(options));
    return Run(reporter);
}
