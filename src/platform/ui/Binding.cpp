/*
 * Takes a holder's nodes from a binding list strictly by position. The constructor looks the list
 * up on the root, Next hands out one entry per call, and Finish checks that none is left over. The
 * first failure fills m_Error; from then on Next returns null, so that first error is the one
 * kept.
 */
#include "platform/ui/Binding.h"

namespace Ostrand::Platform
{

int BindingDeclaration::BindingCount() const
{
    int n = 0;
    // A list counts its whole length, a nested holder just one: UITipsComps with five stars gives
    // 1 + 1 + 1 + 5 = 8.
    for (const BindingField& f : Fields)
        n += f.Count;
    return n;
}

Binder::Binder(GameObject& root, std::string owner) : m_Owner(std::move(owner))
{
    m_Bindings = root.GetComponent<LayoutBindings>();
    if (m_Bindings == nullptr)
        m_Error = "Layout of " + m_Owner + ": node \"" + root.Name() + "\" has no binding list";
}

GameObject* Binder::Next(const char* name)
{
    if (!Ok())
        return nullptr;
    const size_t index = m_Index++;
    if (index >= m_Bindings->Nodes.size())
    {
        m_Error = "Layout of " + m_Owner + ": binding " + std::to_string(index) + " (" + name +
                  ") is missing; the layout has " + std::to_string(m_Bindings->Nodes.size());
        return nullptr;
    }
    GameObject* node = m_Bindings->Nodes[index].Get();
    if (node == nullptr)
        m_Error = "Layout of " + m_Owner + ": binding " + std::to_string(index) + " (" + name + ") is empty";
    return node;
}

void Binder::Mismatch(const char* name, const std::string& kind, const GameObject& node)
{
    if (!Ok())
        return;
    // Next has already stepped past the entry, hence m_Index - 1.
    m_Error = "Layout of " + m_Owner + ": binding " + std::to_string(m_Index - 1) + " (" + name + ") expects " +
              kind + " but node \"" + node.Name() + "\" has none";
}

void Binder::Finish()
{
    // Ok() goes first because m_Bindings is null when the root had no list.
    if (Ok() && m_Index != m_Bindings->Nodes.size())
        m_Error = "Layout of " + m_Owner + ": " + std::to_string(m_Bindings->Nodes.size()) +
                  " bindings but the holder takes " + std::to_string(m_Index);
}

}  // namespace Ostrand::Platform
