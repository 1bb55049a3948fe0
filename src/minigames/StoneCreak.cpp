/*
 * Scales a crack bar along x by the hits left, from a width measured once per object so that
 * repeated updates do not compound.
 */
#include "minigames/StoneCreak.h"

#include "platform/Transform.h"

namespace Mine
{

using namespace Ostrand::Platform;

Transform& StoneCreak::BarTransform() const
{
    return Bar ? *Bar : GetTransform();
}

void StoneCreak::Awake()
{
    if (!m_Remembered)
    {
        m_ScaleX = BarTransform().LocalScale().x;
        m_Remembered = true;
    }
}

void StoneCreak::OnCloned(const CloneMap& map)
{
    Bar = map.Remap(Bar);
    // A copy measures its own bar when it wakes.
    m_Remembered = false;
}

void StoneCreak::RefHP(int hits)
{
    // RefHP may run before the engine wakes the object; the width must be measured before it is
    // changed.
    Awake();
    Transform& bar = BarTransform();
    Vector3 scale = bar.LocalScale();
    scale.x = static_cast<float>(TOTAL_CNT - hits) * 0.5f * m_ScaleX;
    bar.SetLocalScale(scale);
}

}  // namespace Mine
