#include "ui/shop/ShopItemExt.h"

#include "config/EnumTraits.h"
#include "config/global/CfgProps.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

void ShopItemExt::OpenResTips(const Cfg::Global::CfgProps& cfgProps)
{
    if (!UniWindowHelper::OpenPropInfo(cfgProps))
    {
        Platform::Log::Error(Platform::Format::Composite("不存在的类型 = {0}", Cfg::EnumToString(cfgProps.Type)));
    }
}

}  // namespace Ostrand::UI
