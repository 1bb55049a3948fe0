#pragma once

namespace Ostrand::UI
{

// A window paid by the simulated rewarded video: told when its receive button is pressed.
class IAdSimulateAction
{
public:
    virtual ~IAdSimulateAction() = default;
    virtual void OnAdSimulateComplete() = 0;
};

}  // namespace Ostrand::UI
