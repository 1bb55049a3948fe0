#include "platform/ui/LayoutBuilder.h"

#include "platform/RectTransform.h"

#include <cmath>

namespace Ostrand::Platform
{

GameObject& LayoutBuilder::Build(const BindingDeclaration& declaration, std::string rootName, Transform* parent)
{
    GameObject& root = GameObject::CreateUI(std::move(rootName), parent);
    root.GetRectTransform()->StretchToParent();
    Fill(root, declaration);
    return root;
}

void LayoutBuilder::Fill(GameObject& root, const BindingDeclaration& declaration)
{
    LayoutBindings& bindings = root.AddComponent<LayoutBindings>();
    const bool rootIsFirst =
        !declaration.Fields.empty() && declaration.Fields[0].Nested == nullptr && !declaration.Fields[0].IsList;
    const int tiles = declaration.BindingCount() - (rootIsFirst ? 1 : 0);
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
            const float w = 1.0f / float(columns), h = 1.0f / float(rows);
            const float margin = 0.1f;
            rect.SetAnchorMin({w * (float(column) + margin), 1 - h * (float(row + 1) - margin)});
            rect.SetAnchorMax({w * (float(column + 1) - margin), 1 - h * (float(row) + margin)});
            rect.SetSizeDelta({0, 0});
            rect.SetAnchoredPosition({0, 0});
            if (field.Nested)
                Fill(node, *field.Nested);
            else
                field.Build(node);
            bindings.Nodes.emplace_back(&node);
        }
    }
}

}  // namespace Ostrand::Platform
