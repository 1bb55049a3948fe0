#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Ostrand::Server
{

// The store offers of the package the server serves: what an order may be made for.
class ShopCatalog
{
public:
    struct Offer
    {
        float Price = 0;
        std::string Sku;
    };

    static constexpr const char* DefaultPackageFolder = "DefaultPackage";

    // Reads the shop table of an asset package directory (or of the default package of a content
    // root). False with `error` set when its files are
    // missing or do not read; an empty catalogue stays (every order is then refused).
    bool Load(const std::filesystem::path& packageDir, std::string* error);

    // The offer of a shop row, none when the row is unknown.
    std::optional<Offer> Find(std::int32_t shopItemId) const;
    std::size_t Size() const { return m_Offers.size(); }

    void Add(std::int32_t shopItemId, Offer offer) { m_Offers[shopItemId] = std::move(offer); }

private:
    std::map<std::int32_t, Offer> m_Offers;
};

}  // namespace Ostrand::Server
