#pragma once

#include <map>

#include "core/reddot/RedDotType.h"
#include "core/reddot/RedPointComps.h"
#include "platform/Component.h"

namespace Ostrand::Game
{

// The badge view on a badge object: shows at most one mark for the counts of its node, by priority
// red dot (or arrow), ad, purchase, package.
class RedDotMonoView : public Platform::Component
{
    OSTRAND_COMPONENT(RedDotMonoView)
public:
    using Counts = std::map<RedDotType, int>;

    // Set in the layout: an arrow in place of the red dot.
    bool UseArrowRedDot = false;
    // Bound from the badge object on the first refresh.
    RedPointComps redPointComps;

    void Refresh(const Counts& counts);
    // The badge object inactive and every mark hidden.
    void HideAll();

    bool IsBound() const { return m_Bound; }
    // A copied badge binds over its own parts.
    void OnCloned(const Platform::CloneMap&) override
    {
        redPointComps = RedPointComps{};
        m_Bound = false;
        m_BindFailed = false;
    }

private:
    bool Bind();

    bool m_Bound = false;
    bool m_BindFailed = false;
};

}  // namespace Ostrand::Game
