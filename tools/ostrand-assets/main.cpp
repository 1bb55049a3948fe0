// ostrand-assets: fills the asset package with placeholder files for every asset path that its tables
// and the game's code name, so the game loads real files where the art is not part of the package.
#include "AssetPathScan.h"
#include "PackageDirectorySource.h"
#include "PlaceholderAssets.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace
{

int Placeholders(const fs::path& packageDir)
{
    std::string error;
    try
    {
        Ostrand::Platform::SingletonRegistry singletons;
        auto* tables = Ostrand::Tools::LoadPackageTables(packageDir, singletons, &error);
        if (tables == nullptr)
        {
            std::cerr << "ostrand-assets: " << error << "\n";
            return 1;
        }
        const auto paths = Ostrand::Tools::NamedAssetPaths(*tables->GetTables());
        Ostrand::Tools::PlaceholderReport report;
        if (!Ostrand::Tools::UpdatePlaceholders(packageDir, paths, report, error))
        {
            std::cerr << "ostrand-assets: " << error << "\n";
            return 1;
        }
        for (const std::string& path : report.Refused)
            std::cerr << "ostrand-assets: refused the asset path \"" << path << "\": it leaves the package\n";
        std::cout << "ostrand-assets: " << paths.size() << " asset paths, " << report.Written
                  << " placeholders written, " << report.Kept << " kept, " << report.Removed << " removed\n";
        return report.Refused.empty() ? 0 : 1;
    }
    catch (const std::exception& e)
    {
        std::cerr << "ostrand-assets: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    CLI::App app{"ostrand-assets: placeholder assets of the asset package"};
    app.require_subcommand(1);
    auto* placeholders = app.add_subcommand(
        "placeholders",
        "Write a placeholder file for every asset path the package's tables and the game name");
    std::string packageDir;
    placeholders->add_option("--package", packageDir, "Package directory, as ostrand-tables builds it")
        ->required();
    CLI11_PARSE(app, argc, argv);
    return Placeholders(packageDir);
}
