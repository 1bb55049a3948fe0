// ostrand-tables: builds the design-data tables of the asset package from their JSON sources, and
// prints a table of a package the way the game reads it.
#include "PackageDirectorySource.h"
#include "TableDump.h"
#include "TablePackage.h"

#include "config/ConfigFormatError.h"
#include "config/TableBuilder.h"
#include "config/TableMgr.h"
#include "platform/SingletonRegistry.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace
{

// Returns the process exit code. Every source is read and compiled before WriteTablePackage is
// called, so an unreadable or invalid source ends the run before that call.
int Build(const fs::path& sourceDir, const fs::path& outDir)
{
    Cfg::TableBuilder builder;
    std::error_code ec;
    // The error_code overloads report a listing failure through ec instead of throwing. A failure
    // ends the loop just as reaching the end does, so ec has to be checked again afterwards, or a
    // partial listing would be built as if complete.
    for (fs::directory_iterator it(sourceDir, ec), end; !ec && it != end; it.increment(ec))
    {
        // Subdirectories are not entered, and the extension match is case-sensitive: a.json is
        // taken, a.JSON is skipped.
        if (!it->is_regular_file() || it->path().extension() != ".json")
            continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Tests in rather than text: a failed open sets the fail state on in, while an empty file
        // sets it only on text and goes on as an empty source.
        if (!in)
        {
            std::cerr << "ostrand-tables: cannot read " << it->path().string() << "\n";
            return 1;
        }
        // stem() drops only the last extension, so global_tbprops.json is added as global_tbprops.
        builder.AddSource(it->path().stem().string(), text.str());
    }
    if (ec)
    {
        std::cerr << "ostrand-tables: cannot list " << sourceDir.string() << ": " << ec.message() << "\n";
        return 1;
    }
    if (!builder.Build())
    {
        for (const auto& problem : builder.Problems())
            std::cerr << "ostrand-tables: " << problem.Text() << "\n";
        return 1;
    }
    std::string error;
    if (!Ostrand::Tools::WriteTablePackage(builder.Files(), outDir, error))
    {
        std::cerr << "ostrand-tables: " << error << "\n";
        return 1;
    }
    return 0;
}

int Dump(const fs::path& packageDir, const std::string& name)
{
    std::string error;
    try
    {
        // Declared before mgr and kept in scope until the dump is printed, since mgr is a raw
        // pointer obtained through this registry.
        Ostrand::Platform::SingletonRegistry singletons;
        auto* mgr = Ostrand::Tools::LoadPackageTables(packageDir, singletons, &error);
        if (mgr == nullptr)
        {
            std::cerr << "ostrand-tables: " << error << "\n";
            return 1;
        }
        auto text = Ostrand::Tools::DumpTable(*mgr->GetTables(), name);
        if (!text)
        {
            std::cerr << "ostrand-tables: no table named " << name << "\n";
            return 1;
        }
        std::cout << *text;
        return 0;
    }
    catch (const std::exception& e)
    {
        // Loading can fail by returning null with error filled in or by throwing; both end in exit
        // code 1.
        std::cerr << "ostrand-tables: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    CLI::App app{"ostrand-tables: the design-data tables of the asset package"};
    // Exactly one subcommand must be given, which is why main can treat "not build" as dump.
    app.require_subcommand(1);

    auto* build =
        app.add_subcommand("build", "Compile data/tables/<name>.json into the package's table files");
    std::string sourceDir, outDir;
    build->add_option("--source", sourceDir, "Directory of the JSON sources")->required();
    build->add_option("--out", outDir, "Package directory to write")->required();

    auto* dump = app.add_subcommand("dump", "Print a table of a package, one row per line");
    std::string packageDir, name;
    dump->add_option("--package", packageDir, "Package directory")->required();
    dump->add_option("name", name, "Table file name, such as global_tbprops")->required();

    // On a parse error or --help this macro returns from main, so the strings bound above are
    // filled in once control passes it.
    CLI11_PARSE(app, argc, argv);
    if (*build)
        return Build(sourceDir, outDir);
    return Dump(packageDir, name);
}
