/*
 * Teaches the layout loader to build the mining screen's components from JSON. Each reader adds
 * its component and takes over plain values such as tiles and cells at once. References to other
 * nodes are put off: the reader pushes a closure onto the links, which resolves the paths when it
 * is run later. Failure is reported the same way throughout, by returning false with a text in the
 * error string, while an absent key is no error and leaves the default.
 */
#include "minigames/MineLayout.h"

#include <string>
#include <vector>

#include "minigames/MineInfoUI.h"
#include "minigames/MineMgr.h"
#include "minigames/StoneCreak.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/Grid.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Tilemap.h"
#include "platform/ui/LayoutJson.h"

namespace Mine
{

using namespace Ostrand::Platform;
using Json = LayoutJson::Json;
using Link = LayoutJson::Link;

namespace
{

// The node at a path from `from`; "" is `from` itself.
GameObject* NodeAt(GameObject& from, const std::string& path)
{
    if (path.empty())
    {
        return &from;
    }
    // The lookup is relative to the given node.
    Transform* found = from.GetTransform().Find(path);
    return found ? &found->GetGameObject() : nullptr;
}

// Turns the node path under a key into a pointer of the type the field has: the node itself, its
// transform, or a component on it. The output is written just on success, except that a missing
// component sets it to null. With the path "" a component is looked for on the starting node.
template <class T>
bool Resolve(GameObject& from, const Json& json, const char* key, T*& out, std::string& error)
{
    if (!json.contains(key))
    {
        return true;
    }
    if (!json[key].is_string())
    {
        error = std::string("\"") + key + "\" must be a node path";
        return false;
    }
    const std::string path = json[key].get<std::string>();
    GameObject* node = NodeAt(from, path);
    if (node == nullptr)
    {
        error = std::string("\"") + key + "\" names no node \"" + path + "\"";
        return false;
    }
    if constexpr (std::is_same_v<T, GameObject>)
    {
        out = node;
    }
    else if constexpr (std::is_same_v<T, Transform>)
    {
        out = &node->GetTransform();
    }
    else
    {
        out = node->GetComponent<T>();
        if (out == nullptr)
        {
            error = std::string("\"") + key + "\": the node \"" + path + "\" has no such component";
            return false;
        }
    }
    return true;
}

// A missing key succeeds and leaves the output as it came in, which for the callers here is a null
// tile. The name is required, the sprite optional.
bool ReadTile(const Json& json, const char* key, TilePtr& out, std::string& error)
{
    if (!json.contains(key))
    {
        return true;
    }
    const Json& tile = json[key];
    if (!tile.is_object() || !tile.contains("name") || !tile["name"].is_string())
    {
        error = std::string("\"") + key + "\" must be a tile {\"name\", \"sprite\"}";
        return false;
    }
    out = std::make_shared<const Tile>(
        Tile{tile["name"].get<std::string>(), tile.value("sprite", std::string())});
    return true;
}

bool ReadCell(const Json& json, const char* key, Vector3Int& out, std::string& error)
{
    if (!json.contains(key))
    {
        return true;
    }
    const Json& cell = json[key];
    // Only whole numbers pass, so [1.0, 2] is refused, while [-3, 5] becomes (-3, 5, 0).
    if (!cell.is_array() || cell.size() != 2 || !cell[0].is_number_integer() || !cell[1].is_number_integer())
    {
        error = std::string("\"") + key + "\" must be a cell [x, y]";
        return false;
    }
    out = {cell[0].get<int>(), cell[1].get<int>(), 0};
    return true;
}

// The component is added before anything is checked, so after a failure the node still carries a
// partly filled one.
bool ReadMineMgr(GameObject& node, const Json& json, std::vector<Link>& links, std::string& error)
{
    auto& mgr = node.AddComponent<MineMgr>();
    for (const char* key : {"TileBaseDirt", "TileBaseStone", "TileBaseBlack"})
    {
        TilePtr tile;
        if (!ReadTile(json, key, tile, error))
        {
            return false;
        }
        (std::string(key) == "TileBaseDirt"    ? mgr.TileBaseDirt
         : std::string(key) == "TileBaseStone" ? mgr.TileBaseStone
                                               : mgr.TileBaseBlack) = tile;
    }
    if (json.contains("TileRes"))
    {
        if (!json["TileRes"].is_array())
        {
            error = "\"TileRes\" must be a list of {\"type\", \"tile\"}";
            return false;
        }
        for (const Json& entry : json["TileRes"])
        {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_number_integer())
            {
                error = "a \"TileRes\" entry needs its mine type number";
                return false;
            }
            TilePtr tile;
            if (!ReadTile(entry, "tile", tile, error))
            {
                return false;
            }
            // Entries keep the order of the list and repeated types are kept too. An entry without
            // "tile" is stored with a null tile, and the number is used directly as the enum
            // value.
            mgr.TileRes.emplace_back(static_cast<Cfg::MineType>(entry["type"].get<int>()), tile);
        }
    }
    if (!ReadCell(json, "TopL", mgr.TopL, error) || !ReadCell(json, "TopR", mgr.TopR, error) ||
        !ReadCell(json, "BottomL", mgr.BottomL, error) || !ReadCell(json, "BottomR", mgr.BottomR, error))
    {
        return false;
    }
    // Checked after the cells are read, so it also covers the component's default when the key is
    // absent; 0 itself is allowed.
    if (mgr.TopL.x > 0)
    {
        error = "\"TopL\": the board's left edge must not lie right of x = 0";
        return false;
    }
    ObjectRef<MineMgr> ref(&mgr);
    ObjectRef<GameObject> at(&node);
    // The closure outlives this call, so it holds its own copy of the JSON and object references
    // it can test, not the parameters or bare pointers.
    links.push_back([ref, at, json](std::string& linkError) {
        MineMgr* m = ref.Get();
        GameObject* n = at.Get();
        if (m == nullptr || n == nullptr)
        {
            linkError = "the mine controller went away";
            return false;
        }
        // The chain stops at the first path that fails, which keeps that path's message in the
        // error. Fields resolved before it stay set.
        return Resolve(*n, json, "Grid", m->Grid, linkError) &&
               Resolve(*n, json, "TilemapRock", m->TilemapRock, linkError) &&
               Resolve(*n, json, "TilemapSp", m->TilemapSp, linkError) &&
               Resolve(*n, json, "TilemapBlock", m->TilemapBlock, linkError) &&
               Resolve(*n, json, "SpriteMask", m->SpriteMask, linkError) &&
               Resolve(*n, json, "CrackPrefab", m->CrackPrefab, linkError) &&
               Resolve(*n, json, "m_Explosion", m->m_Explosion, linkError) &&
               Resolve(*n, json, "MineHeroAnim", m->MineHeroAnim, linkError) &&
               Resolve(*n, json, "MineHeroFlyAnim", m->MineHeroFlyAnim, linkError) &&
               Resolve(*n, json, "EffectBingKuai", m->EffectBingKuai, linkError) &&
               Resolve(*n, json, "EffectTieKuai", m->EffectTieKuai, linkError) &&
               Resolve(*n, json, "EffectBaoZha", m->EffectBaoZha, linkError) &&
               Resolve(*n, json, "EffectQiPaoXiao", m->EffectQiPaoXiao, linkError) &&
               Resolve(*n, json, "EffectZhaDanChuXian", m->EffectZhaDanChuXian, linkError);
    });
    return true;
}

}  // namespace

// Has to run before a layout that uses these kinds is loaded. Kinds with settings or node paths of
// their own get a reader; the others are registered by type alone.
void RegisterMineLayoutKinds()
{
    LayoutJson::Register("MineMgr", ReadMineMgr);
    LayoutJson::Register("Grid", [](GameObject& node, const Json& json, std::vector<Link>&, std::string& error) {
        auto& grid = node.AddComponent<Grid>();
        if (json.contains("cellSize"))
        {
            const Json& size = json["cellSize"];
            // Unlike the cells of the board, sizes may be fractions, so [0.5, 1] is accepted.
            // Without the key the component's own size stays.
            if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number())
            {
                error = "\"cellSize\" must be [x, y]";
                return false;
            }
            grid.CellSize = {size[0].get<float>(), size[1].get<float>(), 0};
        }
        return true;
    });
    LayoutJson::Register<Tilemap>("Tilemap");
    LayoutJson::Register<SpriteRenderer>("SpriteRenderer");
    LayoutJson::Register<SpriteMask>("SpriteMask");
    LayoutJson::Register<SkeletonView>("SkeletonView");
    LayoutJson::Register("StoneCreak", [](GameObject& node, const Json& json, std::vector<Link>& links, std::string&) {
        auto& creak = node.AddComponent<StoneCreak>();
        ObjectRef<StoneCreak> ref(&creak);
        ObjectRef<GameObject> at(&node);
        // Adding the component cannot fail here, so the outer error goes unused and a bad path
        // shows up when the link runs.
        links.push_back([ref, at, json](std::string& error) {
            StoneCreak* c = ref.Get();
            GameObject* n = at.Get();
            // A component that is gone by now leaves nothing to connect and counts as success,
            // whereas the mine controller's link reports an error.
            if (c == nullptr || n == nullptr)
                return true;
            return Resolve(*n, json, "Bar", c->Bar, error);
        });
        return true;
    });
    LayoutJson::Register("MineInfoUI", [](GameObject& node, const Json& json, std::vector<Link>& links, std::string&) {
        auto& info = node.AddComponent<MineInfoUI>();
        ObjectRef<MineInfoUI> ref(&info);
        ObjectRef<GameObject> at(&node);
        links.push_back([ref, at, json](std::string& error) {
            MineInfoUI* i = ref.Get();
            GameObject* n = at.Get();
            if (i == nullptr || n == nullptr)
                return true;
            // Both pages are optional here, in line with the panel's own null checks; a path that
            // is given must still name an existing node.
            return Resolve(*n, json, "node1", i->node1, error) && Resolve(*n, json, "node2", i->node2, error);
        });
        return true;
    });
}

}  // namespace Mine
