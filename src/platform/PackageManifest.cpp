/*
 * Builds, reads, checks and writes the list of files in an asset package. AddFile measures a file
 * on disk, ToJson and FromJson turn the manifest into text and back, and Load and Save add the
 * file access around them. AddFile and FromJson both pass paths through IsSafeAssetPath before
 * accepting an entry. Read and write failures come back as false or nullopt, with a message where
 * the method takes an error string and the caller gave one.
 */
#include "platform/PackageManifest.h"

#include "platform/Crc32.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

namespace Ostrand::Platform
{

bool IsSafeAssetPath(const std::string& path)
{
    // A backslash is a separator on Windows, and the loop below splits at '/' alone, so "..\x"
    // would pass it as a single part.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos)
    {
        return false;
    }
    // Part by part between the slashes (repeated slashes make empty parts), without building a path.
    std::string_view rest(path);
    while (!rest.empty())
    {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        // Whole parts are compared, so "a/..b" is accepted while "a/../b" stops at its second
        // part.
        if (part == ".." || part == ".")
        {
            return false;
        }
        // Without a further slash, substr above took the whole remainder, and emptying rest ends
        // the loop.
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return true;
}

// The result points into Files, so adding an entry or otherwise changing the vector can invalidate
// it.
const PackageFileEntry* PackageManifest::Find(const std::string& path) const
{
    auto it = std::find_if(Files.begin(), Files.end(), [&](const auto& f) { return f.Path == path; });
    return it == Files.end() ? nullptr : &*it;
}

bool PackageManifest::AddFile(const std::filesystem::path& packageDir, const std::string& path,
                              std::vector<std::string> tags)
{
    if (!IsSafeAssetPath(path))
    {
        return false;
    }
    std::ifstream in(packageDir / path, std::ios::binary);
    if (!in)
    {
        return false;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
    {
        return false;
    }
    // Size and CRC-32 come from the same bytes in memory, so they agree with each other even if
    // the file changes meanwhile.
    PackageFileEntry entry{path, std::move(tags), bytes.size(), Crc32(bytes.data(), bytes.size())};
    auto it = std::find_if(Files.begin(), Files.end(), [&](const auto& f) { return f.Path == path; });
    if (it != Files.end())
    {
        *it = std::move(entry);
    }
    else
    {
        Files.push_back(std::move(entry));
    }
    return true;
}

std::string PackageManifest::ToJson() const
{
    // Sorting a copy keeps this method const and, with distinct paths, makes the text independent
    // of the order in which files were added. ordered_json keeps the keys in the order written
    // here.
    auto sorted = Files;
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.Path < b.Path; });
    nlohmann::ordered_json files = nlohmann::ordered_json::array();
    for (const auto& f : sorted)
    {
        files.push_back({{"Path", f.Path}, {"Tags", f.Tags}, {"Size", f.Size}, {"CRC32", f.CRC32}});
    }
    nlohmann::ordered_json root = {
        {"PackageName", PackageName}, {"PackageVersion", PackageVersion}, {"Files", std::move(files)}};
    return root.dump(1, '\t') + "\n";
}

std::optional<PackageManifest> PackageManifest::FromJson(const std::string& text, std::string* error)
{
    auto fail = [&](const std::string& why) -> std::optional<PackageManifest>
    {
        if (error)
        {
            *error = why;
        }
        return std::nullopt;
    };
    // With exceptions off, a syntax error yields a discarded value, tested next. Missing keys and
    // wrong types still throw and are caught below.
    auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
    {
        return fail("manifest is not a JSON object");
    }
    try
    {
        PackageManifest m;
        m.PackageName = root.at("PackageName").get<std::string>();
        m.PackageVersion = root.at("PackageVersion").get<std::string>();
        // One bad entry rejects the whole manifest, since m is returned after the loop. Tags may
        // be missing and become an empty list; the other three fields are required.
        for (const auto& f : root.at("Files"))
        {
            PackageFileEntry e;
            e.Path = f.at("Path").get<std::string>();
            e.Tags = f.value("Tags", std::vector<std::string>{});
            e.Size = f.at("Size").get<std::uint64_t>();
            e.CRC32 = f.at("CRC32").get<std::uint32_t>();
            if (!IsSafeAssetPath(e.Path))
            {
                return fail("unsafe asset path in manifest: " + e.Path);
            }
            m.Files.push_back(std::move(e));
        }
        return m;
    }
    catch (const nlohmann::json::exception& e)
    {
        return fail(std::string("malformed manifest: ") + e.what());
    }
}

std::optional<PackageManifest> PackageManifest::Load(const std::filesystem::path& packageDir,
                                                     std::string* error)
{
    std::ifstream in(packageDir / FileName, std::ios::binary);
    if (!in)
    {
        if (error)
        {
            *error = "cannot read " + (packageDir / FileName).string();
        }
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromJson(text, error);
}

namespace
{

bool WriteReplacing(const std::filesystem::path& target, const std::string& text, std::string* error)
{
    // The temporary sits beside the target, as in manifest.json.tmp, so the rename stays within
    // one directory.
    auto temp = target;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing before the test brings out errors of buffered writes. The block then closes the
        // stream before the rename, which Windows can refuse for an open file.
        out.flush();
        if (!out)
        {
            if (error)
            {
                *error = "cannot write " + temp.string();
            }
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec)
    {
        if (error)
        {
            *error = "cannot replace " + target.string() + ": " + ec.message();
        }
        return false;
    }
    return true;
}

}  // namespace

bool PackageManifest::Save(const std::filesystem::path& packageDir, std::string* error) const
{
    std::error_code ec;
    // ec is not examined: if the directory is missing, opening the temporary file fails and
    // WriteReplacing reports it.
    std::filesystem::create_directories(packageDir, ec);
    // The && stops after a failed manifest write, so the version file does not announce a version
    // whose manifest was not written.
    return WriteReplacing(packageDir / FileName, ToJson(), error) &&
           WriteReplacing(packageDir / VersionFileName, PackageVersion, error);
}

}  // namespace Ostrand::Platform
