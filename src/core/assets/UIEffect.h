#pragma once

#include <functional>
#include <string>

namespace Ostrand::Game
{

// What the asset cache needs of the view on a pooled UI effect: started on every reuse with its
// pool path and the call at its end, after which it returns its object to that pool.
class UIEffect
{
public:
    virtual ~UIEffect() = default;
    virtual void Init(std::string path, std::function<void()> onOver) = 0;
};

}  // namespace Ostrand::Game
