// ostrand-assets: fills the asset package with placeholder files for every asset path that its tables
// and the game's code name, so the game loads real files where the art is not part of the package.
#include "AssetPathScan.h"
#include "PackageDirectorySource.h"
#include "PlaceholderAssets.h"
#include "platform/PackageManifest.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace
{

// Copies the files under `assetsDir` into the package at the same relative paths and lists them as
// real assets, which the placeholders then leave alone.
bool AddRealAssets(const fs::path& packageDir, const fs::path& assetsDir, int& added, std::string& error)
{
    auto loaded = Ostrand::Platform::PackageManifest::Load(packageDir, &error);
    if (!loaded)
        return false;
    std::error_code ec;
    // An assetsDir that cannot be opened makes the loop run zero times and leaves the reason in
    // ec, which is read after the loop. Errors while walking on are thrown and caught in
    // Placeholders.
    for (const auto& entry : fs::recursive_directory_iterator(assetsDir, ec))
    {
        if (!entry.is_regular_file())
            continue;
        // Forward slashes on every platform, as the asset paths in this tool are written: a file
        // at assetsDir/Assets/Res/a.png becomes Assets/Res/a.png.
        const std::string path = fs::relative(entry.path(), assetsDir).generic_string();
        if (!Ostrand::Platform::IsSafeAssetPath(path))
        {
            error = "refused the asset path \"" + path + "\": it leaves the package";
            return false;
        }
        // This error code is overwritten by copy_file, which fails in turn if the folder is
        // missing, so one test covers both.
        fs::create_directories((packageDir / path).parent_path(), ec);
        fs::copy_file(entry.path(), packageDir / path, fs::copy_options::overwrite_existing, ec);
        if (ec || !loaded->AddFile(packageDir, path, {}))
        {
            error = "cannot add the asset " + path;
            return false;
        }
        ++added;
    }
    if (ec)
    {
        error = "cannot read " + assetsDir.string() + ": " + ec.message();
        return false;
    }
    return loaded->Save(packageDir, &error);
}

// Returns the process exit code. Real assets go in first and are saved to the manifest, because
// UpdatePlaceholders loads it again from disk and must find them listed without the tag.
int Placeholders(const fs::path& packageDir, const fs::path& assetsDir)
{
    std::string error;
    try
    {
        if (!assetsDir.empty())
        {
            int added = 0;
            if (!AddRealAssets(packageDir, assetsDir, added, error))
            {
                std::cerr << "ostrand-assets: " << error << "\n";
                return 1;
            }
            std::cout << "ostrand-assets: " << added << " assets added from " << assetsDir.string() << "\n";
        }
        // Declared here so that it outlives the uses of tables, a plain pointer that this function
        // does not delete.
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
        // Refused paths do not stop the rest from being written, but they still turn the exit code
        // into 1.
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
    // Exactly one subcommand is needed, so a bare call ends in a parse error.
    app.require_subcommand(1);
    auto* placeholders = app.add_subcommand(
        "placeholders",
        "Write a placeholder file for every asset path the package's tables and the game name");
    std::string packageDir;
    placeholders->add_option("--package", packageDir, "Package directory, as ostrand-tables builds it")
        ->required();
    // Stays empty without --assets, which Placeholders takes to mean that there is nothing to
    // copy.
    std::string assetsDir;
    placeholders->add_option("--assets", assetsDir, "Folder of real assets copied into the package first");
    // The macro returns from main on a parse error or a help request, so the next line runs with
    // --package given.
    CLI11_PARSE(app, argc, argv);
    return Placeholders(packageDir, assetsDir);
}
