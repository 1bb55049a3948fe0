/*
 * Loads table files from an in-memory source through the table manager and checks when the tables
 * appear, how files are told apart and how a bad one is reported. SmallTables builds a good file
 * set, the source holds it, and the manager's routine turns it into tables. The loading tests fill
 * the source before they create the manager, and destroy the manager themselves because the engine
 * holds it as a singleton.
 */
#include "config/ConfigFormatError.h"
#include "config/TableBuilder.h"
#include "config/TableMgr.h"
#include "config/global/CfgProps.h"
#include "platform/Clock.h"
#include "platform/Engine.h"

#include <gtest/gtest.h>

using namespace Cfg;
using Ostrand::Platform::Engine;
using Ostrand::Platform::FakeClock;

namespace
{

TableFiles SmallTables()
{
    TableBuilder builder;
    builder.AddSource("global_tbprops", R"({"rows": [{"Id": 1, "Type": "Gold", "Rarity": "Common", "Name": 0,
        "Desc": 0, "GetDesc": 0, "Icon": "", "Index": 0}]})");
    EXPECT_TRUE(builder.Build(true)) << builder.ProblemText();
    return builder.TakeFiles();
}

struct Fixture : testing::Test
{
    // Declared before the engine, which takes it by reference, so it is also destroyed after it.
    FakeClock clock;
    Engine engine{clock};
    std::shared_ptr<MemoryTableFileSource> source = std::make_shared<MemoryTableFileSource>();

    // Passes on whatever source points to at the time of the call, so a test can swap the source
    // first.
    TableMgr* Create()
    {
        return engine.Singletons().CreateSingleton<TableMgr>(0, std::shared_ptr<ITableFileSource>(source));
    }
};

}  // namespace

TEST_F(Fixture, LoadsEveryTaggedFileAfterTheLoadsFinish)
{
    AddTableFiles(*source, SmallTables());
    // Tagged but outside the two folders: loaded, then ignored.
    source->Add("Assets/Res/Other/global_tbprops.bytes", {"Tables"}, {std::byte{0xFF}});
    // With loads deferred, ticks alone do not finish them, so the tables stay null until
    // CompleteLoads and one more tick.
    source->SetDeferredLoads(true);
    TableMgr* mgr = Create();
    engine.Routines().Start(mgr->LoadAllTables());
    engine.Tick(0.016);
    engine.Tick(0.016);
    EXPECT_EQ(mgr->GetTables(), nullptr);
    source->CompleteLoads();
    engine.Tick(0.016);
    ASSERT_NE(mgr->GetTables(), nullptr);
    EXPECT_EQ(mgr->GetTables()->TbProps().Get(1).Type, PropsType::Gold);
    EXPECT_EQ(&mgr->GetTables()->TbProps(), Global::TbProps::Instance());
    // A data file and an index file of one name live in their own maps.
    EXPECT_NE(mgr->LoadIndexBuffer("global_tbprops").Size(), mgr->LoadDataBuffer("global_tbprops").Size());
    EXPECT_THROW(mgr->LoadDataBuffer("global_tbnothing"), ConfigFormatError);

    engine.Singletons().DestroySingleton<TableMgr>();
    EXPECT_FALSE(TableMgr::Exists());
    // The table's static instance pointer is cleared along with the manager.
    EXPECT_EQ(Global::TbProps::Instance(), nullptr);
}

TEST_F(Fixture, AMalformedOrMissingFileStopsLoadingNamingIt)
{
    struct Case
    {
        const char* path;
        // True leaves the file out of the source; false puts bytes in place of the good content.
        bool drop;
        std::vector<std::byte> bytes;
        const char* message;
    } cases[] = {
        {"Assets/Res/TableDatas/global_tbcommon",
         false,
         {std::byte{0}},
         "global_tbcommon: table mode=one, but size != 1"},
        {"Assets/Res/TableDataIndexs/gear_tbweapon",
         true,
         {},
         "gear_tbweapon: no index file gear_tbweapon in the package"},
    };
    for (const auto& c : cases)
    {
        auto files = SmallTables();
        auto fresh = std::make_shared<MemoryTableFileSource>();
        for (const auto& [name, bytes] : files.Index)
            if (!(c.drop && std::string(TableMgr::IndexFolder) + name == c.path))
                fresh->Add(std::string(TableMgr::IndexFolder) + name, {"Tables"}, bytes);
        for (const auto& [name, bytes] : files.Data)
            fresh->Add(std::string(TableMgr::DataFolder) + name, {"Tables"}, bytes);
        if (!c.drop)
            fresh->Add(c.path, {"Tables"}, c.bytes);  // replaces the good file
        source = fresh;
        TableMgr* mgr = Create();
        auto routine = mgr->LoadAllTables();
        // Without deferred loads the routine has already finished here, with no tick, and Result
        // rethrows its failure.
        ASSERT_TRUE(routine.IsDone());
        try
        {
            routine.Result();
            ADD_FAILURE() << c.path;
        }
        catch (const ConfigFormatError& e)
        {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(mgr->GetTables(), nullptr);
        // Makes room for the next round's manager, which has to be created on a new source.
        engine.Singletons().DestroySingleton<TableMgr>();
    }
}

TEST(TableMgrNames, FileNameIsBetweenTheLastSlashAndTheLastPoint)
{
    EXPECT_EQ(TableMgr::FileNameOf("Assets/Res/TableDatas/global_tbprops"), "global_tbprops");
    EXPECT_EQ(TableMgr::FileNameOf("Assets/Res/TableDatas/global_tbprops.bytes"), "global_tbprops");
    // The point in Res.v2 lies before the last slash and does not count; a.b.c loses only .c.
    EXPECT_EQ(TableMgr::FileNameOf("Assets/Res.v2/TableDatas/a.b.c"), "a.b");
    EXPECT_EQ(TableMgr::FileNameOf("plain"), "plain");
}
