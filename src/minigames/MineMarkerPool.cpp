/*
 * Lends out copies of one marker object and takes them back for reuse. Take() looks through the
 * kept list first and clones the template only when that list yields no live object; Return()
 * parks a marker and puts it on the list.
 */
#include "minigames/MineMarkerPool.h"

#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace Mine
{

using namespace Ostrand::Platform;

MineMarkerPool::MineMarkerPool(SpriteRenderer* marker) : m_Template(marker) {}

GameObject* MineMarkerPool::Take()
{
    GameObject* marker = nullptr;
    // A kept marker may have been destroyed meanwhile; its reference then gives null, so the entry
    // is dropped and the next one tried.
    while (!m_Kept.empty() && marker == nullptr)
    {
        marker = m_Kept.back().Get();
        m_Kept.pop_back();
    }
    if (marker == nullptr)
    {
        SpriteRenderer* original = m_Template.Get();
        if (original == nullptr)
        {
            return nullptr;
        }
        GameObject& source = original->GetGameObject();
        marker = &GameObject::Instantiate(source, source.GetTransform().Parent());
        marker->SetName(source.Name() + "_" + std::to_string(m_Made));
        marker->GetOrAddComponent<MineHeightTile>();
        ++m_Made;
    }
    marker->SetActive(true);
    marker->GetTransform().SetLocalScale(Vector3::One());
    if (auto* sprite = marker->GetComponent<SpriteRenderer>())
    {
        sprite->SetColor(Color{0, 1, 0, 1});
    }
    return marker;
}

void MineMarkerPool::Return(GameObject* marker)
{
    if (marker == nullptr)
    {
        return;
    }
    marker->GetTransform().SetPosition(ParkPosition);
    // Keeping a marker twice would let two later Take() calls hand out the same object.
    for (const auto& kept : m_Kept)
    {
        if (kept.Get() == marker)
        {
            return;
        }
    }
    m_Kept.emplace_back(marker);
}

}  // namespace Mine
