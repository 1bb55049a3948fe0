/*
 * Applies the style row found for a prop kind to the widgets of one card: SetStyle looks the row
 * up, tints the light and hands the sample icons to InitIcon. Widgets that are null are skipped.
 */
#include "ui/shop/ShopGetStyleComps.h"

#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "core/assets/SpriteLoadHelper.h"
#include "platform/Color.h"

namespace Ostrand::UI
{

void ShopGetStyleComps::InitIcon(Platform::Image& image, const std::string& path)
{
    Game::SpriteLoadHelper::LoadSprite(image, path, false);
}

void ShopGetStyleComps::SetStyle(Cfg::PropsType propsType)
{
    auto* common = Cfg::Global::TbCommon::Instance();
    if (common == nullptr)
    {
        return;
    }
    const auto& styles = common->Data().ShopGetStyles;
    auto it = styles.find(propsType);
    if (it == styles.end())
    {
        return;
    }
    const Cfg::ShopGetStyle& style = it->second;
    if (mImgLight != nullptr)
    {
        if (auto color = Platform::Color::ParseHtml(style.BgColor))
        {
            mImgLight->SetColor(*color);
        }
    }
    auto* props = Cfg::Global::TbProps::Instance();
    const int icons[] = {style.Icon1, style.Icon2, style.Icon3};
    Platform::Image* images[] = {mImgequip1, mImgequip2, mImgequip3};
    // Icons and images pair up by index. An icon id without a props row, or a missing props table,
    // leaves that image's sprite as it was.
    for (int i = 0; i < 3; ++i)
    {
        const Cfg::Global::CfgProps* row = props != nullptr ? props->GetOrDefault(icons[i]) : nullptr;
        if (images[i] != nullptr && row != nullptr)
        {
            InitIcon(*images[i], row->Icon);
        }
    }
}

}  // namespace Ostrand::UI
