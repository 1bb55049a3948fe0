/*
 * Makes placeholder files for wanted asset paths and keeps a package directory and its manifest in
 * step with them. PlaceholderBytes asks the view-specific layouts first and falls back on the file
 * extension, where small PNG and WAVE writers serve pictures and sounds. UpdatePlaceholders loads
 * the manifest, drops tagged entries whose paths are no longer wanted, writes what is new or
 * changed, and saves the manifest last. The bytes for a path must come out the same on each run,
 * because a comparison with the file on disk decides whether a placeholder is rewritten.
 */
#include "PlaceholderAssets.h"

#include "BattleViewAssetsE.h"
#include "BattleViewAssetsS.h"
#include "BattleViewAssetsU.h"
#include "MarketSceneLayout.h"

#include "platform/Crc32.h"
#include "platform/PackageManifest.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Ostrand::Tools
{

namespace fs = std::filesystem;
using Platform::PackageFileEntry;
using Platform::PackageManifest;

namespace
{

void PutBigEndian32(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>(value >> shift & 0xFF);
}

// Lowest byte first: 2000 in 4 bytes becomes D0 07 00 00. The count may be at most 4, as the shift
// must stay below 32.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
}

// The length counts the data alone, while the checksum covers the type as well, so the two are
// joined before Crc32 runs. The type needs four characters.
void PutChunk(std::string& out, const char* type, const std::string& data)
{
    PutBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    PutBigEndian32(out, Platform::Crc32(typed.data(), typed.size()));
}

// A fully transparent RGBA picture, its pixels in one stored (uncompressed) deflate block.
std::string Png(std::uint32_t width, std::uint32_t height)
{
    std::string header;
    PutBigEndian32(header, width);
    PutBigEndian32(header, height);
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace

    // Each row is one filter byte plus four bytes a pixel: 16 x 16 gives 16 * 65 = 1040 bytes. A
    // single stored block has a 16-bit length, so the total must not pass 65535.
    const std::string raw(static_cast<std::size_t>(height) * (1 + 4 * width), '\0');
    // Adler-32 of the raw rows. With zero bytes a stays 1 and b gains 1 per byte, so 1040 bytes
    // end in 04 10 00 01.
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw)
    {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    std::string zlib("\x78\x01\x01", 3);
    const auto length = static_cast<std::uint32_t>(raw.size());
    PutLittleEndian(zlib, length, 2);
    // A stored block repeats its length with the bits flipped: 1040 is 10 04 and its complement EF
    // FB.
    PutLittleEndian(zlib, ~length & 0xFFFF, 2);
    zlib += raw;
    PutBigEndian32(zlib, b << 16 | a);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", zlib);
    PutChunk(png, "IEND", "");
    return png;
}

// Silence in 8-bit mono PCM.
std::string Wave(std::uint32_t sampleRate, std::uint32_t samples)
{
    std::string wave = "RIFF";
    // The size field leaves out the first 8 bytes of the file: the 44-byte header less 8 is 36, so
    // 2000 samples give 2036.
    PutLittleEndian(wave, 36 + samples, 4);
    wave += "WAVEfmt ";
    PutLittleEndian(wave, 16, 4);
    PutLittleEndian(wave, 1, 2);  // PCM
    PutLittleEndian(wave, 1, 2);  // mono
    PutLittleEndian(wave, sampleRate, 4);
    PutLittleEndian(wave, sampleRate, 4);  // bytes per second
    PutLittleEndian(wave, 1, 2);
    PutLittleEndian(wave, 8, 2);
    wave += "data";
    PutLittleEndian(wave, samples, 4);
    // Unsigned 8-bit samples rest at 128, not at 0.
    wave += std::string(samples, '\x80');
    return wave;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsPlaceholder(const PackageFileEntry& entry)
{
    return std::find(entry.Tags.begin(), entry.Tags.end(), PlaceholderTag) != entry.Tags.end();
}

// A file that does not open reads as an empty string. That differs from the non-empty bytes of a
// placeholder, so a listed placeholder missing from disk is written again.
std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteFile(const fs::path& file, const std::string& bytes, std::string& error)
{
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Closing first flushes the buffer, so a write that fails at that point still shows in the
    // stream's state below.
    out.close();
    if (ec || !out)
    {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace

std::string PlaceholderBytes(const std::string& assetPath)
{
    const fs::path path(assetPath);
    const std::string extension = Lower(path.extension().string());
    // The specific layouts come before the extension tests because their paths can end in .prefab
    // too and would otherwise get the one-node layout.
    if (auto unitView = UnitViewPlaceholder(assetPath))
        return *unitView;
    if (assetPath == MarketScenePath)
        return MarketSceneLayout();
    if (auto battleView = BattleViewLayoutE(assetPath))
        return *battleView;
    if (std::string layout = SkillViewLayout(assetPath); !layout.empty())
        return layout;
    if (extension == ".prefab")
    {
        std::string layout = R"({"name": ")" + path.stem().string() + R"(")";
        if (assetPath.find("/UIEffects/") != std::string::npos)
            layout += R"(, "components": [{"type": "UIEffectView", "duration": 1}])";
        return layout + "}\n";
    }
    if (extension == ".png" || extension == ".jpg")
        return Png(16, 16);
    if (extension == ".wav" || extension == ".mp3" || extension == ".ogg")
        return Wave(8000, 2000);
    return "{}\n";
}

bool UpdatePlaceholders(const fs::path& packageDir, const std::set<std::string>& paths,
                        PlaceholderReport& report, std::string& error)
{
    auto loaded = PackageManifest::Load(packageDir, &error);
    if (!loaded)
        return false;
    PackageManifest manifest = std::move(*loaded);

    std::vector<PackageFileEntry> kept;
    for (PackageFileEntry& entry : manifest.Files)
    {
        // Real assets stay listed even when no path names them, because they lack the tag.
        if (IsPlaceholder(entry) && !paths.contains(entry.Path))
        {
            std::error_code ec;
            fs::remove(packageDir / entry.Path, ec);
            ++report.Removed;
            continue;
        }
        kept.push_back(std::move(entry));
    }
    manifest.Files = std::move(kept);

    for (const std::string& path : paths)
    {
        if (!Platform::IsSafeAssetPath(path))
        {
            report.Refused.push_back(path);
            continue;
        }
        const PackageFileEntry* existing = manifest.Find(path);
        const std::string bytes = PlaceholderBytes(path);
        // A real asset is never replaced; a placeholder only when the placeholder of its kind changed.
        if (existing && (!IsPlaceholder(*existing) || ReadFile(packageDir / path) == bytes))
        {
            ++report.Kept;
            continue;
        }
        if (!WriteFile(packageDir / path, bytes, error) ||
            !manifest.AddFile(packageDir, path, {PlaceholderTag}))
        {
            if (error.empty())
                error = "cannot list " + path + " in the manifest";
            return false;
        }
        ++report.Written;
    }
    // An early return above skips this save, although files may already have been written or
    // removed by then.
    return manifest.Save(packageDir, &error);
}

}  // namespace Ostrand::Tools
