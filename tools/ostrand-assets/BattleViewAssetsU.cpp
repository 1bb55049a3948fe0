/*
 * Turns an asset path of the unit views into the JSON text of a placeholder. UnitViewPlaceholder
 * picks a template from the path's prefix and extension, and the templates assemble nested nodes
 * with the small builders Node, Sprite and Label. Components refer to other nodes by
 * slash-separated paths, so a renamed node must be renamed in those strings too. Skeleton and
 * atlas meet in the region names, which both sides must spell alike. Nothing is kept between
 * calls, so the same path gives the same text each time.
 */
#include "BattleViewAssetsU.h"

#include "battle/view/UnitView.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>

namespace Ostrand::Tools
{

namespace
{

using Json = nlohmann::ordered_json;

constexpr const char* UnitPath = "Assets/Res/Prefabs/Battle/Unit/Unit.prefab";
constexpr const char* ShadowFolder = "Assets/Res/Prefabs/Battle/Unit/Shadow";
constexpr const char* SpineFolder = "Assets/Res/Spine/";
constexpr int IconCount = 100;

// Leaves out empty component and child lists, so a bare node is just its name. The lists are taken
// by value and moved in, which lets callers hand over finished subtrees.
Json Node(const std::string& name, Json components = Json::array(), Json children = Json::array())
{
    Json node{{"name", name}};
    if (!components.empty())
        node["components"] = std::move(components);
    if (!children.empty())
        node["children"] = std::move(children);
    return node;
}

Json Sprite(bool sliced = false)
{
    return sliced ? Json{{"type", "Battle.Sprite"}, {"sliced", true}} : Json{{"type", "Battle.Sprite"}};
}

Json Label(const std::string& name)
{
    Json node = Node(name, Json::array({{{"type", "Text"}}}));
    node["rect"] = {{"size", {5, 5}}};
    return node;
}

std::string UnitTemplate()
{
    Json bar = Node("HpBar", Json::array(),
                    Json::array({Node("Bg", Json::array({Sprite(true)})),
                                 Node("CutMask", Json::array({{{"type", "Battle.SpriteMask"}}}),
                                      Json::array({Node("Cut", Json::array({Sprite(true)}))})),
                                 Node("ValueMask", Json::array({{{"type", "Battle.SpriteMask"}}}),
                                      Json::array({Node("Value", Json::array({Sprite(true)}))})),
                                 Label("HpText")}));
    Json dialog = Node("Dialog", Json::array(),
                       Json::array({Node("Bg", Json::array({Sprite(true)})), Label("Text"),
                                    Node("PropsIcon", Json::array({Sprite()}))}));
    // Each value is a path that starts below the HUD node itself, so HpBar/CutMask/Cut walks
    // through the bar built above. The masks and the sprites under them are named separately.
    Json hud = Node("HUD",
                    Json::array({{{"type", "Battle.UnitHUD"},
                                  {"DialogGo", "Dialog"},
                                  {"DialogBg", "Dialog/Bg"},
                                  {"DialogText", "Dialog/Text"},
                                  {"DialogPropsIcon", "Dialog/PropsIcon"},
                                  {"TxtHpValue", "HpBar/HpText"},
                                  {"HpBar", "HpBar"},
                                  {"HpBg", "HpBar/Bg"},
                                  {"HpValue", "HpBar/ValueMask/Value"},
                                  {"HpCut", "HpBar/CutMask/Cut"},
                                  {"HpCutMask", "HpBar/CutMask"},
                                  {"HpValueMask", "HpBar/ValueMask"}}}),
                    Json::array({std::move(bar), std::move(dialog)}));
    Json skeleton = Node("Skeleton", Json::array({{{"type", "Battle.Skeleton"}}, {{"type", "Battle.MeshRenderer"}}}));
    Json unit = Node("Unit",
                     Json::array({{{"type", "Battle.UnitView"},
                                   {"Hud", "HUD"},
                                   {"Renderer", "Skeleton"},
                                   {"Skeleton", "Skeleton"}}}),
                     Json::array({std::move(skeleton), std::move(hud)}));
    return unit.dump() + "\n";
}

// The animator sits on the root in both forms; ShadowJump differs by holding its sprite in a
// child.
std::string ShadowTemplate(const std::string& name)
{
    Json animator{{"type", "Battle.Animator"}};
    // The jumping shadow scales its first child.
    if (name == "ShadowJump")
        return Node(name, Json::array({animator}), Json::array({Node("Shadow", Json::array({Sprite()}))})).dump() +
               "\n";
    return Node(name, Json::array({Sprite(), animator})).dump() + "\n";
}

std::string SkeletonTemplate()
{
    Json animations = Json::object();
    for (const auto& [name, seconds] : {std::pair{"idle", 1.0}, {"run", 0.8}, {"die", 0.6}, {"skill", 0.4},
                                        {"hit", 0.2}, {"appear", 0.5}, {"sleep", 1.0}, {"trans", 0.7}})
        animations[name] = seconds;
    Json slots = Json::array();
    // Keyed by slot name, then by attachment name. Each slot's starting attachment must be a key
    // here: weapon starts on "weapon", hurt3 on "0" with "1" as its alternative.
    Json skin = Json::object();
    for (const char* equipment : {"weapon", "shield"})
    {
        slots.push_back({{"name", equipment}, {"attachment", equipment}});
        skin[equipment][equipment] = {{"region", std::string(equipment) + "_1001"}, {"width", 64}, {"height", 32}};
    }
    for (int i = 1; i <= 5; ++i)
    {
        const std::string slot = "hurt" + std::to_string(i);
        slots.push_back({{"name", slot}, {"attachment", "0"}});
        skin[slot]["0"] = {{"region", slot + "_0"}, {"width", 16}, {"height", 16}};
        skin[slot]["1"] = {{"region", slot + "_1"}, {"width", 16}, {"height", 16}};
    }
    Json data{{"animations", std::move(animations)}, {"slots", std::move(slots)}, {"skins", {{"default", skin}}}};
    return data.dump() + "\n";
}

// The type is what follows the first underscore; a stem without one is used whole, because find
// then gives npos and npos + 1 wraps to 0.
std::string AtlasTemplate(const std::string& stem)
{
    // "Equip_Weapon" gives the regions of "weapon".
    std::string type = stem.substr(stem.find('_') + 1);
    for (char& c : type)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    Json regions = Json::array();
    // Counts from 1, so the names for Equip_Weapon run from weapon_1001, the region the skeleton's
    // weapon attachment asks for, to weapon_1100.
    for (int icon = 1; icon <= IconCount; ++icon)
        regions.push_back({{"name", type + "_" + std::to_string(1000 + icon)}, {"width", 64}, {"height", 32}});
    return Json{{"regions", std::move(regions)}}.dump() + "\n";
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

// The tests are case-sensitive: a spine file ending in .JSON falls through to nullopt, and
// PlaceholderBytes then tries its other sources.
std::optional<std::string> UnitViewPlaceholder(const std::string& assetPath)
{
    const std::filesystem::path path(assetPath);
    if (assetPath == UnitPath)
        return UnitTemplate();
    if (StartsWith(assetPath, ShadowFolder) && path.extension() == ".prefab")
        return ShadowTemplate(path.stem().string());
    if (StartsWith(assetPath, SpineFolder) && path.extension() == ".json")
        return SkeletonTemplate();
    if (StartsWith(assetPath, SpineFolder) && path.extension() == ".atlas")
        return AtlasTemplate(path.stem().string());
    return std::nullopt;
}

// Asks the view class for its own paths, so the tool follows a change there. The set merges equal
// paths.
std::set<std::string> UnitViewAssetPaths()
{
    return {Battle::UnitView::ShadowPath(0), Battle::UnitView::ShadowPath(1), Battle::UnitView::ShadowPath(2)};
}

}  // namespace Ostrand::Tools
