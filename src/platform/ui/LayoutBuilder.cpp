/*
 * Turns a binding declaration into a tree of UI nodes and records them in LayoutBindings. Build
 * picks a region by the layout's name, creates a stretched root and hands both to Fill, which
 * tiles the fields in that region and calls itself for nested declarations. Nodes are listed in
 * declaration order, since holders look them up by position.
 */
#include "platform/ui/LayoutBuilder.h"

#include "platform/RectTransform.h"

#include <cmath>
#include <map>

namespace Ostrand::Platform
{

namespace
{

// Layout name to its place in first-use order; UI runs on the main thread.
std::map<std::string, int>& Regions()
{
    static std::map<std::string, int> regions;
    return regions;
}

}  // namespace

void LayoutBuilder::ForgetRegions()
{
    Regions().clear();
}

int LayoutBuilder::RegionOf(const std::string& rootName)
{
    std::map<std::string, int>& regions = Regions();
    // A known name keeps its number; a new one gets the map's size before insertion. The 191st
    // name has number 190, and 190 % 190 shares region 0.
    return regions.try_emplace(rootName, int(regions.size())).first->second % (RegionColumns * RegionRows);
}

GameObject& LayoutBuilder::Build(const BindingDeclaration& declaration, std::string rootName, Transform* parent)
{
    const int region = RegionOf(rootName);
    const float w = 1.0f / RegionColumns, h = 1.0f / RegionRows;
    // Regions run from the top left while y grows upwards: region 12 is column 2, row 1, so x is
    // 0.2 and y is 1 - 2/19.
    const Rect area{w * float(region % RegionColumns), 1 - h * float(region / RegionColumns + 1), w, h};

    GameObject& root = GameObject::CreateUI(std::move(rootName), parent);
    root.GetRectTransform()->StretchToParent();
    Fill(root, declaration, area);
    return root;
}

void LayoutBuilder::Fill(GameObject& root, const BindingDeclaration& declaration, Rect area)
{
    LayoutBindings& bindings = root.AddComponent<LayoutBindings>();
    const bool rootIsFirst =
        !declaration.Fields.empty() && declaration.Fields[0].Nested == nullptr && !declaration.Fields[0].IsList;
    const int tiles = declaration.BindingCount() - (rootIsFirst ? 1 : 0);
    // Five tiles give ceil(2.24) = 3 columns and 2 rows. The minimum of one keeps a layout without
    // tiles from dividing by zero.
    const int columns = std::max(1, int(std::ceil(std::sqrt(double(tiles)))));
    const int rows = std::max(1, (tiles + columns - 1) / columns);
    int tile = 0;
    for (size_t f = 0; f < declaration.Fields.size(); ++f)
    {
        const BindingField& field = declaration.Fields[f];
        for (int k = 0; k < field.Count; ++k)
        {
            if (f == 0 && rootIsFirst)
            {
                field.Build(root);
                bindings.Nodes.emplace_back(&root);
                continue;
            }
            const std::string name = field.IsList ? field.Name + "_" + std::to_string(k) : field.Name;
            GameObject& node = GameObject::CreateUI(name, &root.GetTransform());
            RectTransform& rect = *node.GetRectTransform();
            const int column = tile % columns, row = tile / columns;
            ++tile;
            const float w = area.width / float(columns), h = area.height / float(rows);
            const float margin = 0.1f;
            rect.SetAnchorMin({area.x + w * (float(column) + margin), area.YMax() - h * (float(row + 1) - margin)});
            rect.SetAnchorMax({area.x + w * (float(column + 1) - margin), area.YMax() - h * (float(row) + margin)});
            rect.SetSizeDelta({0, 0});
            rect.SetAnchoredPosition({0, 0});
            // A nested node is a root of its own, so its children's anchors span 0 to 1 of that
            // node.
            if (field.Nested)
                Fill(node, *field.Nested, Rect{0, 0, 1, 1});
            else
                field.Build(node);
            bindings.Nodes.emplace_back(&node);
        }
    }
}

}  // namespace Ostrand::Platform
