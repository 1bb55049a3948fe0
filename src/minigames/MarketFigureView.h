#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/UnitAnim.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Vector.h"
#include "platform/render/SkeletonComponent.h"

namespace Ostrand::Platform
{
class AssetHandle;
}

namespace Cfg::Battle
{
struct CfgUnitStyle;
}

namespace Ostrand::GameMarket
{

// What the worker and customer views share: the figure, a skeleton of the walker's unit style
// loaded from the asset package, with the animation, facing and place the walker last gave it.
class MarketFigureView : public Platform::Behaviour
{
public:
    MarketFigureView() = default;
    // A copy shows no figure yet.
    MarketFigureView(const MarketFigureView& other) : Behaviour(other), Figure(other.Figure) {}
    ~MarketFigureView() override;

    Platform::ObjectRef<Platform::SkeletonView> Figure;

    // Loops the animation on track 1 once the skeleton is there (remembered until then).
    void PlayAnim(Game::UnitAnim::AnimType animType);
    // The figure's horizontal scale keeps its size and takes the sign of the facing.
    void Face(int dir);
    // At (x, y, 0) in world space.
    void Place(Platform::Vector2 pos);
    bool HoldsLoad() const { return m_Handle != nullptr; }
    bool IsFigureLoaded() const;
    Game::UnitAnim::AnimType CurrentAnim() const { return m_Anim; }

    void OnCloned(const Platform::CloneMap& map) override { Figure = map.Remap(Figure); }

protected:
    // Clears the figure and starts loading the style's skeleton; `onLoaded` runs after the figure
    // took it (not for a load that failed or was let go).
    void LoadFigure(int styleId, std::function<void(const Cfg::Battle::CfgUnitStyle&)> onLoaded);
    // Lets the load go and clears the figure; false when no load was held.
    bool ReleaseFigure();

private:
    std::shared_ptr<Platform::AssetHandle> m_Handle;
    Game::UnitAnim::AnimType m_Anim = Game::UnitAnim::AnimType::None;
    int m_Dir = 1;
    bool m_HasPos = false;
    Platform::Vector2 m_Pos;
};

}  // namespace Ostrand::GameMarket
