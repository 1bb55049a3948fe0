#pragma once

#include "platform/Component.h"
#include "platform/render/MaterialPropertyBlock.h"

#include <string>

namespace Ostrand::Platform
{

// What every drawing component keeps: whether it is enabled (Behaviour), its place in the
// drawing order and its material overrides.
class Renderer : public Behaviour
{
public:
    std::string SortingLayerName = "Default";
    int SortingOrder = 0;

    // The renderer keeps a copy, as the engine does: change the block, then set it again.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_Properties = block; }
    MaterialPropertyBlock GetPropertyBlock() const { return m_Properties; }
    const MaterialPropertyBlock& PropertyBlock() const { return m_Properties; }

private:
    MaterialPropertyBlock m_Properties;
};

// The renderer of a mesh, such as the one a skeleton in the scene draws through.
class MeshRenderer final : public Renderer
{
    OSTRAND_COMPONENT(MeshRenderer)
};

}  // namespace Ostrand::Platform
