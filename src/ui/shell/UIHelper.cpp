/*
 * Fills a player's head and frame images from prop rows: each id above 0 is looked up in TbProps
 * and the row's icon is loaded into the matching image, while a null image is skipped without a
 * log.
 */
#include "ui/shell/UIHelper.h"

#include "config/global/CfgProps.h"
#include "core/assets/SpriteLoadHelper.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace Ostrand::UI
{

namespace
{

void ShowPropIcon(Platform::Image* image, int propId)
{
    if (image == nullptr)
    {
        return;
    }
    auto* table = Cfg::Global::TbProps::Instance();
    const Cfg::Global::CfgProps* row = table != nullptr ? table->GetOrDefault(propId) : nullptr;
    if (row == nullptr)
    {
        Platform::Log::Error(Platform::Format::Composite("UIHelper.RefreshShowHead: prop {0} is not in TbProps", propId));
        return;
    }
    Game::SpriteLoadHelper::LoadSprite(*image, row->Icon, false);
}

}  // namespace

void UIHelper::RefreshShowHead(PlayerHeadComps& comps, int headId, int headBoxId)
{
    if (headId > 0)
    {
        ShowPropIcon(comps.mImgHead, headId);
    }
    // Switched before the icon is loaded, so a frame id of 0 hides the image without clearing its
    // sprite.
    if (comps.mImgHeadBox != nullptr)
    {
        comps.mImgHeadBox->SetEnabled(headBoxId > 0);
    }
    if (headBoxId > 0)
    {
        ShowPropIcon(comps.mImgHeadBox, headBoxId);
    }
}

}  // namespace Ostrand::UI
