/*
 * Adds a set of table files to a package directory, creating the package if there is none. An
 * existing manifest is loaded first and extended, each file is written and then listed, and the
 * manifest is saved at the end. The first failure stops the run.
 */
#include "TablePackage.h"

#include "config/TableMgr.h"
#include "platform/PackageManifest.h"

#include <fstream>
#include <system_error>

namespace Ostrand::Tools
{

namespace
{

// Through a temporary file and a rename, so a reader never sees half a table file.
bool WriteFile(const std::filesystem::path& path, const std::vector<std::byte>& bytes, std::string& error)
{
    std::error_code ec;
    // The error code is not looked at here: if the directory is missing, opening the temporary
    // file fails and is reported below.
    std::filesystem::create_directories(path.parent_path(), ec);
    auto temp = path;
    temp += ".tmp";
    {
        // The inner scope closes the stream before the rename, so the file is complete when it
        // gets its final name.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out)
        {
            error = "cannot write " + temp.string();
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec)
    {
        error = "cannot write " + path.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace

bool WriteTablePackage(const Cfg::TableFiles& files, const std::filesystem::path& directory,
                       std::string& error)
{
    // Used as it stands only when the directory has no manifest yet.
    Platform::PackageManifest manifest{"DefaultPackage", "1.0.0", {}};
    if (std::filesystem::exists(directory / Platform::PackageManifest::FileName))
    {
        auto existing = Platform::PackageManifest::Load(directory, &error);
        if (!existing)
            return false;
        manifest = std::move(*existing);
        manifest.PackageName = "DefaultPackage";
    }
    const std::vector<std::string> tags{std::string(Cfg::TableMgr::TablesTag)};
    for (const auto* set : {&files.Index, &files.Data})
    {
        // The address tells which of the two sets the loop is on.
        const std::string folder(set == &files.Index ? Cfg::TableMgr::IndexFolder
                                                     : Cfg::TableMgr::DataFolder);
        for (const auto& [name, bytes] : *set)
        {
            const std::string path = folder + name;
            if (!WriteFile(directory / path, bytes, error))
                return false;
            if (!manifest.AddFile(directory, path, tags))
            {
                error = "cannot add " + path + " to the manifest";
                return false;
            }
        }
    }
    // Saved only after every file is in place, so the new manifest lists none that is still
    // unwritten.
    return manifest.Save(directory, &error);
}

}  // namespace Ostrand::Tools
