/*
 * Chooses a small JSON layout for a battle prefab from its path alone; no file is read. One exact
 * path is tested first, then the folders for effects, bullets and scene items, and bullets are
 * sorted further by words in the file name. Each layout opens with the shared name part and ends
 * in a line break, and a path that fits nowhere gives no value.
 */
#include "BattleViewAssetsE.h"

#include <filesystem>

namespace Ostrand::Tools
{

namespace
{

// The folder is passed with its closing slash, so "Effect/" can't match a sibling such as
// "Effects/"; files in deeper subfolders do match.
bool Under(const std::string& path, const char* folder)
{
    return path.starts_with(folder) && path.ends_with(".prefab");
}

// Opens the object and leaves it open after a comma, so the caller must add at least one more
// member and the closing brace.
std::string Named(const std::string& path)
{
    return R"({"name": ")" + std::filesystem::path(path).stem().string() + R"(", )";
}

}  // namespace

std::optional<std::string> BattleViewLayoutE(const std::string& assetPath)
{
    if (assetPath == "Assets/Res/Prefabs/Battle/Unit/Damage.prefab")
    {
        return Named(assetPath) +
               R"("components": [{"type": "AnimationCallBack"}, {"type": "AnimationEventClip", "length": 1}], )"
               R"("children": [{"name": "Text", "components": [{"type": "Text"}]}]})"
               "\n";
    }
    if (Under(assetPath, "Assets/Res/Prefabs/Battle/Effect/"))
    {
        return Named(assetPath) +
               R"("components": [{"type": "EffectView", "duration": 1}, {"type": "ParticleSystem"}]})"
               "\n";
    }
    if (Under(assetPath, "Assets/Res/Prefabs/Battle/Bullet/"))
    {
        const std::string name = std::filesystem::path(assetPath).stem().string();
        // The tests are case-sensitive and the first hit wins: a name with both "Press" and
        // "Lightning" gets the press layout. The part paths in the properties, such as
        // "Item/Trail", must follow the names and nesting of the children below them.
        if (name.find("Press") != std::string::npos)
        {
            // The press carries its whole picture: it drops from above the bullet, lands, blasts and
            // falls through, each time it is shown.
            return Named(assetPath) +
                   R"("components": [{"type": "BulletView"}, )"
                   R"({"type": "SkillPressItem", "Item": "Item", "Trail": "Item/Trail", "Shadow": "Shadow", )"
                   R"("Blast": "Blast"}], )"
                   R"("children": [{"name": "Item", "components": [{"type": "SpriteRenderer"}], )"
                   R"("children": [{"name": "Trail", "components": [{"type": "TrailRenderer"}]}]}, )"
                   R"({"name": "Shadow", "components": [{"type": "SpriteRenderer"}]}, )"
                   R"({"name": "Blast", "active": false, "components": [{"type": "ParticleSystem"}]}]})"
                   "\n";
        }
        if (name.find("Lightning") != std::string::npos)
        {
            return Named(assetPath) +
                   R"("components": [{"type": "BulletLighteningView"}], )"
                   R"("children": [{"name": "Lightening", "components": [{"type": "SpriteRenderer"}]}]})"
                   "\n";
        }
        if (name.find("Troops") != std::string::npos || name.find("Soldier") != std::string::npos)
        {
            return Named(assetPath) +
                   R"("components": [{"type": "BulletViewTroops"}], )"
                   R"("children": [{"name": "Anim", "components": [{"type": "SkeletonView"}]}]})"
                   "\n";
        }
        return Named(assetPath) +
               R"("components": [{"type": "NormalBulletView"}], )"
               R"("children": [{"name": "Img", "components": [{"type": "SpriteRenderer"}, {"type": "TrailRenderer"}]}]})"
               "\n";
    }
    if (Under(assetPath, "Assets/Res/Prefabs/Battle/Scene/"))
    {
        return Named(assetPath) +
               R"("components": [{"type": "SceneObjInfo", "width": 400}, {"type": "SpriteRenderer"}]})"
               "\n";
    }
    return std::nullopt;
}

}  // namespace Ostrand::Tools
