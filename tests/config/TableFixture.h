#pragma once

// Design-data fixtures for tests: a few tables built from JSON sources by the table builder, every
// other table empty, loaded into a registry.
#include "config/TableBuilder.h"
#include "config/Tables.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestCfg
{

struct TableFixture
{
    Cfg::TableFiles Files;
    std::unique_ptr<Cfg::Tables> Tables;

    // Row lists by table file name ("output_tbadconfig"). A source the builder refuses throws, with
    // the builder's problems, and so fails the test.
    explicit TableFixture(const std::map<std::string, std::vector<nlohmann::json>>& rows)
    {
        Cfg::TableBuilder builder;
        for (const auto& [name, list] : rows)
            builder.AddSource(name, nlohmann::json{{"rows", nlohmann::json(list)}}.dump());
        if (!builder.Build(true))
            throw std::runtime_error(builder.ProblemText());
        Files = builder.TakeFiles();
        Tables = std::make_unique<Cfg::Tables>(Files.IndexLoader(), Files.DataLoader());
    }
};

}  // namespace TestCfg
