#pragma once

#include "platform/Component.h"

namespace Ostrand
{

// A developer check of the number parser: when enabled it logs the amount read from "81.48AD".
class Test final : public Platform::Behaviour
{
    OSTRAND_COMPONENT(Test)

public:
    void OnEnable() override;
};

}  // namespace Ostrand
