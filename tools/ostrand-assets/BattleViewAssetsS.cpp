/*
 * Builds JSON layouts for skill prefabs and lists the sprite paths that the shield and weapon view
 * classes give. A table, made on first use and shared afterwards, maps a file name to a view type,
 * its properties and its child parts; SkillViewLayout copies the entry into a layout and gives an
 * empty string when nothing fits. Property values are part paths relative to the root, so they
 * have to agree with the child names built beside them.
 */
#include "BattleViewAssetsS.h"

#include "battle/view/SkillViewLeader.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string_view>

namespace Ostrand::Tools
{

namespace
{

using Json = nlohmann::ordered_json;

constexpr std::string_view SkillFolder = "Assets/Res/Prefabs/Battle/Skill/";

// Leaves the "components" key out when no kinds are given. Otherwise the first push_back turns the
// new, null value into an array, and the double braces make each entry an object with one "type"
// member.
Json Part(const std::string& name, std::initializer_list<const char*> kinds = {})
{
    Json node{{"name", name}};
    for (const char* kind : kinds)
    {
        node["components"].push_back({{"type", kind}});
    }
    return node;
}

struct ViewKind
{
    const char* Kind;
    // The view's properties (paths of its parts) and the parts under the root.
    Json Properties;
    std::vector<Json> Children;
};

// By the template's file name, as the skill table names them.
const std::map<std::string, ViewKind, std::less<>>& Kinds()
{
    static const std::map<std::string, ViewKind, std::less<>> kinds = []
    {
        std::map<std::string, ViewKind, std::less<>> k;
        const Json none = Json::object();
        // Views with neither properties nor parts. The first entry spells out std::pair so that
        // the element type of the list can be deduced; the plain braces after it convert to that
        // type.
        for (auto [file, kind] : {std::pair{"SlimyPress", "SkillViewBigPress"},
                                  {"LightningStrikes", "SkillViewLightningStrikes"},
                                  {"Reaper", "SkillViewReaper"},
                                  {"BirdStrike", "SkillViewBirdStrike"},
                                  {"EggThrow", "SkillViewEggThrow"},
                                  {"MeteorSwarm", "SkillViewMeteorSwarm"},
                                  {"Pyrokinesis", "SkillViewPyrokinesis"},
                                  {"Terrify", "SkillViewTerrify"},
                                  {"GoblinTroops", "SkillViewTroops"},
                                  {"MagicCoin", "SkillViewMagicCoin"}})
        {
            k[file] = {kind, none, {}};
        }
        const char* skeleton = "SkillView.Skeleton";
        const char* animator = "SkillView.Animator";
        const char* sprite = "SkillView.Sprite";
        // The inner braces hold two plain strings, so they become a JSON array, whereas a list
        // made up of pairs that start with a string, as in the entries below, becomes an object.
        k["Battlesphere"] = {"SkillViewBattleSphere",
                             {{"Animtors", {"Sphere0", "Sphere1"}}},
                             {Part("Sphere0", {animator, sprite}), Part("Sphere1", {animator, sprite})}};
        k["SummonEvilSpirit"] = {
            "SkillViewSummonEvilSpirit", {{"Anim", "Spirit"}}, {Part("Spirit", {animator})}};
        k["Rage"] = {"SkillViewRage", none, {Part("Aura")}};
        k["Blizzard"] = {"SkillViewBlizzard", {{"Blizzard", "Blizzard"}}, {Part("Blizzard")}};
        k["LordofHell"] = {"SkillViewLordOfHell", {{"Eff", "Eff"}}, {Part("Eff")}};
        k["Explosion"] = {"SkillViewExplosion", none, {Part("Blast")}};
        k["SummonHydra"] = {"SkillViewSummonHydra", {{"Anim", "Hydra"}}, {Part("Hydra", {skeleton})}};
        k["BatBombardier"] = {"SkillViewBombardier", {{"View", "Bomber"}}, {Part("Bomber")}};
        k["DetonativeSlime"] = {"SkillViewDetonativeSlime", {{"DragonAnim", "Dragon"}}, {Part("Dragon")}};
        k["DarkClouds"] = {"SkillViewDarkClouds", {{"DarkCloud", "Cloud"}}, {Part("Cloud", {animator})}};
        k["ThunderstormClouds"] = {"SkillViewThunderstormClouds",
                                   {{"Anim", "Cloud"}, {"HitEff", "Hit"}},
                                   {Part("Cloud", {skeleton}), Part("Hit")}};
        k["DragonBreath"] = {"SkillViewDragonBreath",
                             {{"Anim", "Dragon"}, {"AtkEff", "AtkEff"}},
                             {Part("Dragon", {skeleton}), Part("AtkEff")}};
        k["MeteorShower"] = {"SkillViewMeteorShower", {{"ShowEff", "ShowEff"}}, {Part("ShowEff")}};
        k["HellSoldier"] = {"SkillViewHellSoldier", {{"ShowEff", "ShowEff"}}, {Part("ShowEff")}};
        k["BlockCounter"] = {"SkillViewBlockCounter", {{"Anim", "Block"}}, {Part("Block", {skeleton})}};
        Json weapon = Part("Effect");
        // The sprites sit one level down, so their paths run through the parent: "Effect/Weapon",
        // not "Weapon".
        weapon["children"] = {Part("Weapon", {sprite}), Part("WeaponEdge", {sprite})};
        k["Weapon"] = {
            "SkillViewWeapon",
            {{"Effect", "Effect"}, {"Weapon", "Effect/Weapon"}, {"WeaponEdge", "Effect/WeaponEdge"}},
            {weapon}};
        Json shield = Part("Effect", {animator});
        shield["children"] = {Part("Shield", {sprite}), Part("ShieldEdge", {sprite})};
        k["Shield"] = {
            "SkillViewShield",
            {{"Effect", "Effect"}, {"Shield", "Effect/Shield"}, {"ShieldEdge", "Effect/ShieldEdge"}},
            {shield}};
        return k;
    }();
    return kinds;
}

}  // namespace

std::string SkillViewLayout(const std::string& assetPath)
{
    const std::filesystem::path path(assetPath);
    if (!assetPath.starts_with(SkillFolder) || path.extension() != ".prefab")
    {
        return {};
    }
    const std::string stem = path.stem().string();
    Json layout{{"name", stem}};
    auto it = Kinds().find(stem);
    // The table goes first and needs the whole name: "MagicCoin" is found there, while
    // "MagicCoinItem" is not and so falls to the suffix test.
    if (it != Kinds().end())
    {
        // A copy, since the table is shared by later calls and must not take on the "type" member.
        // The ordered JSON keeps insertion order, so "type" is written after the properties.
        Json view = it->second.Properties;
        view["type"] = it->second.Kind;
        layout["components"] = Json::array({view});
        for (const Json& child : it->second.Children)
        {
            layout["children"].push_back(child);
        }
    }
    else if (stem.ends_with("Item"))
    {
        // A coin picture: its trail is cleared when the coin turns.
        layout["children"] = Json::array({Part("Trail", {"SkillView.Trail"})});
    }
    else
    {
        return {};
    }
    return layout.dump(2) + "\n";
}

std::vector<std::string> SkillViewSpritePaths()
{
    std::vector<std::string> paths;
    using Battle::SkillViewShield;
    using Battle::SkillViewWeapon;
    // Takes n from 0 to 9 with four paths each, 40 in all.
    for (int n = 0; n < 10; ++n)
    {
        // Elements of a braced list are const, so each is copied into path, and that copy can then
        // be moved into the vector.
        for (std::string path : {SkillViewShield::ShieldPath(n), SkillViewShield::ShieldEdgePath(n),
                                 SkillViewWeapon::WeaponPath(n), SkillViewWeapon::WeaponEdgePath(n)})
        {
            paths.push_back(std::move(path));
        }
    }
    return paths;
}

}  // namespace Ostrand::Tools
