#pragma once

#include "platform/Component.h"

namespace Ostrand::Platform
{
class Transform;
}

namespace Mine
{

// The crack bar on a rock that took a pickaxe hit: the bar shrinks with the hits taken, from its
// length when the crack was made.
class StoneCreak final : public Ostrand::Platform::Behaviour
{
    OSTRAND_COMPONENT(StoneCreak)
public:
    static constexpr int TOTAL_CNT = 2;

    // The bar that shrinks (set in the layout); the crack's own object when none is set.
    Ostrand::Platform::Transform* Bar = nullptr;

    void Awake() override;
    void OnCloned(const Ostrand::Platform::CloneMap& map) override;
    // Shows the bar for n hits taken: (2 - n) halves of its full length.
    void RefHP(int hits);
    float FullScaleX() const { return m_ScaleX; }

private:
    Ostrand::Platform::Transform& BarTransform() const;

    float m_ScaleX = 1;
    bool m_Remembered = false;
};

}  // namespace Mine
