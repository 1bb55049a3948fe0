/*
 * The tests put the pictures of equipped items onto a skeleton and check which region, size and
 * scale each slot ends up with. A small offline asset package is written to a temporary directory
 * and made the default one, since the atlases are loaded from it. Loading is asynchronous: the
 * equipped levels go into the record, SetSpineEquipments starts the loads, and Steps must run
 * before the slots show a change.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "ProgressionFixture.h"
#include "config/equipment/CfgEquipment.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/GameObject.h"
#include "platform/HttpClient.h"
#include "platform/PackageManifest.h"
#include "platform/Scene.h"
#include "platform/render/SkeletonComponent.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Cfg::EquipmentType;
using namespace Platform;
namespace fs = std::filesystem;

const std::string WeaponAtlas = "Assets/Res/Spine/Leader/Equip_Weapon.atlas";
const std::string ShieldAtlas = "Assets/Res/Spine/Leader/Equip_Shield.atlas";

// The leader's skeleton with a weapon, a shield and a body slot, and a package of equipment atlases
// at the default data's paths.
class CombineSpineTest : public ProgressionTest
{
protected:
    void SetUp() override
    {
        ProgressionTest::SetUp();
        auto data = SkeletonData::FromJson(R"({"slots": [{"name": "weapon", "attachment": "weapon"},
                                                         {"name": "shield", "attachment": "shield"},
                                                         {"name": "body", "attachment": "body"}],
            "skins": {"default": {"weapon": {"weapon": {"region": "weapon_base", "width": 10, "height": 4}},
                                  "shield": {"shield": {"region": "shield_base", "width": 8, "height": 8}},
                                  "body": {"body": {"region": "body", "width": 20, "height": 30}}}}})");
        // Stops the set-up here, as the lines below dereference the result.
        ASSERT_TRUE(data);
        // The game object owns the component; this pointer is only borrowed and dangles once the
        // object is destroyed.
        m_View = &GameObject::CreateUI("Leader").AddComponent<SkeletonGraphic>();
        m_View->SetSkeletonData(std::make_shared<const SkeletonData>(std::move(*data)));
    }
    // The package system was built with a reference to the HTTP client, so it goes first. The
    // files follow once nothing uses them, and the base fixture with the engine comes last.
    void TearDown() override
    {
        m_System.reset();
        m_Http.reset();
        fs::remove_all(m_Root);
        ProgressionTest::TearDown();
    }

    // Writes the given files with a manifest and brings the package up offline. It must run before
    // SetSpineEquipments. A failed assertion in here returns from this helper only, not from the
    // test.
    void Package(const std::map<std::string, std::string>& files)
    {
        fs::remove_all(m_Root);
        const fs::path dir = m_Root / "DefaultPackage";
        PackageManifest manifest{"DefaultPackage", "1", {}};
        for (const auto& [path, text] : files)
        {
            fs::create_directories((dir / path).parent_path());
            // The temporary stream closes at the end of the statement, so the text is fully on
            // disk before the manifest is given the file.
            std::ofstream(dir / path, std::ios::binary) << text;
            ASSERT_TRUE(manifest.AddFile(dir, path, {}));
        }
        ASSERT_TRUE(manifest.Save(dir));
        m_Http = std::make_unique<HttpClient>(m_Engine->Operations());
        // The cache lies below the same root, so removing m_Root clears it too.
        m_System = std::make_unique<AssetPackageSystem>(m_Engine->Operations(), *m_Http, m_Clock,
                                                        AssetSystemSettings{m_Root, m_Root, m_Root / "cache"});
        auto& package = m_System->CreatePackage("DefaultPackage");
        InitializeParameters parameters;
        parameters.Mode = PlayMode::Offline;
        auto init = package.InitializeAsync(parameters);
        // Initialization needs several frames to finish; its status is read only after that.
        Steps(5);
        ASSERT_EQ(init->Status(), EOperationStatus::Succeed) << init->Error();
        m_System->SetDefaultPackage(package);
    }

    // The slot must exist and hold an attachment, as neither pointer is checked.
    const SkeletonAttachment& Shown(const std::string& slot) const
    {
        return *m_View->GetSkeleton().FindSlot(slot)->Attachment;
    }
    // The region the default data's shield of this level is drawn from.
    static std::string ShieldRegion(int level)
    {
        const auto* row = Cfg::Equipment::TbEquipment::Instance()->GetOrDefault(EquipmentType::Shield, level);
        // The region number is the row's icon plus 1000, so an icon of 3 would give shield_1003.
        return "shield_" + std::to_string(row->Icon + 1000);
    }

    // The process id keeps test processes running side by side out of each other's files.
    fs::path m_Root = fs::path(testing::TempDir()) / ("combine_spine_" + std::to_string(::getpid()));
    std::unique_ptr<HttpClient> m_Http;
    std::unique_ptr<AssetPackageSystem> m_System;
    Scene m_Scene{"Main"};
    SkeletonGraphic* m_View = nullptr;
};

TEST_F(CombineSpineTest, DressesTheEquippedWeaponAndShieldOnceTheirAtlasesLoad)
{
    // The atlas also holds a region for level 4, so the test shows that the equipped level picks
    // the region, not its place in the list.
    Package({{WeaponAtlas, R"({"regions": [{"name": "weapon_1004"}, {"name": "weapon_1005", "width": 64, "height": 32}]})"},
             {ShieldAtlas, R"({"regions": [{"name": ")" + ShieldRegion(3) + R"(", "width": 40, "height": 48}]})"}});
    Record().Equipments[EquipmentType::Weapon] = 5;
    Record().Equipments[EquipmentType::Shield] = 3;
    // The skeleton has no ring slot and the package no ring atlas; an equipped ring must not
    // disturb the other two.
    Record().Equipments[EquipmentType::Ring] = 7;
    m_Data->SetSpineEquipments(m_View);
    EXPECT_EQ(Shown("weapon").Region, "weapon_base");  // the loads finish later
    Steps(5);

    // The size comes from the atlas region, 64 by 32, in place of the 10 by 4 of the base
    // attachment.
    EXPECT_EQ(Shown("weapon"), (SkeletonAttachment{"weapon", "weapon_1005", 64, 32, 0.01f}));
    EXPECT_EQ(Shown("shield"), (SkeletonAttachment{"shield", ShieldRegion(3), 40, 48, 0.01f}));
    EXPECT_EQ(Shown("body").Region, "body");
    EXPECT_TRUE(m_View->AllowMultipleCanvasRenderers);
}

TEST_F(CombineSpineTest, WhatCannotDressTheLeaderLeavesItsSlotAsItWas)
{
    Package({{WeaponAtlas, R"({"regions": [{"name": "weapon_1005"}]})"}, {ShieldAtlas, "not an atlas"}});
    LogCapture log;
    // No region for weapon level 6, a shield atlas that is not one; nothing to show at level 0.
    Record().Equipments[EquipmentType::Weapon] = 6;
    Record().Equipments[EquipmentType::Shield] = 2;
    m_Data->SetSpineEquipments(m_View);
    Steps(5);
    EXPECT_EQ(Shown("weapon").Region, "weapon_base");
    EXPECT_EQ(Shown("shield").Region, "shield_base");
    EXPECT_FALSE(m_View->AllowMultipleCanvasRenderers);
    // One error for each slot that could not be dressed.
    EXPECT_EQ(log.Count(LogType::Error, "SetSpineEquipments: "), 2);

    Record().Equipments[EquipmentType::Weapon] = 5;
    Record().Equipments[EquipmentType::Shield] = 0;
    m_Data->SetSpineEquipments(m_View);
    // A missing view must be accepted without a crash.
    m_Data->SetSpineEquipments(nullptr);
    Steps(5);
    // The earlier failure does not stick: a new call with a level the atlas knows dresses the
    // slot.
    EXPECT_EQ(Shown("weapon").Region, "weapon_1005");
    EXPECT_EQ(Shown("shield").Region, "shield_base");

    // A skeleton gone before its atlas arrives is left alone.
    m_Data->SetSpineEquipments(m_View);
    // Destroyed while the load is pending, so its completion finds no skeleton. m_View must not be
    // used after this.
    GameObject::DestroyImmediate(&m_View->GetGameObject());
    Steps(5);
}

}  // namespace
}  // namespace Ostrand::Game
