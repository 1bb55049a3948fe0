#pragma once

namespace Cfg::Global
{
struct CfgProps;
}

namespace Ostrand::UI
{

// What the shop's cells share. So far the reward tooltip's opener, which the prop tooltip's drop
// cells use.
class ShopItemExt
{
public:
    // The view-only information window of a weapon, armor, skill or pet; any other prop is logged.
    static void OpenResTips(const Cfg::Global::CfgProps& cfgProps);
};

}  // namespace Ostrand::UI
