/*
 * Fills a popup with one relic's class name, description and icon, then restarts its panel
 * animation and sends its sound event. OnCreate prepares the layout and the closing tap once,
 * while OnOpen does the rest each time from the relic id in the user data. The config tables and
 * the data manager may each be absent, and the texts they would supply are then left empty.
 */
#include "ui/growth/UINewRelic.h"

#include <functional>
#include <string>

#include "config/relic/CfgRelic.h"
#include "config/relic/CfgRelicClass.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/data/LocalDataKeys.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "progression/DataMgrRelic.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Game::L10nHelper;

namespace
{

constexpr int OpenSoundPriority = 256;

}  // namespace

void UINewRelic::OnCreate()
{
    Arrange();
    // The lambda captures nothing, since the window to close is named by its type.
    Comps.mOBtnMask->OnClick().AddListener([] { UniWindowHelper::CloseWindow<UINewRelic>(); });
}

// A layout built from the holder: the mask covers the whole popup behind the texts, which let taps
// through to it, and the panel's animation has its opening clip.
void UINewRelic::Arrange()
{
    // A layout that is not flat is left exactly as it came, including its sibling order, raycast
    // flags and default clip.
    UINewRelicComps& c = Comps;
    if (!BuiltLayout::IsFlat(*c.mOBtnMask, *c.mAnimPanel))
    {
        return;
    }
    BuiltLayout::Stretch(*c.mOBtnMask, *c.mAnimPanel);
    c.mOBtnMask->GetTransform().SetAsFirstSibling();
    c.mTmpClassName->SetRaycastTarget(false);
    c.mTmpNewRelicDesc->SetRaycastTarget(false);
    c.mImgRelicIcon->SetRaycastTarget(false);
    // Has to be in place before OnOpen switches the panel off and on, which is what starts the
    // opening.
    c.mAnimPanel->DefaultClip = OpenClip;
}

void UINewRelic::OnOpen()
{
    UINewRelicComps& c = Comps;
    const int id = UserDatas().Get<int>(0, 0);
    auto* relics = Cfg::Relic::TbRelic::Instance();
    auto* classes = Cfg::Relic::TbRelicClass::Instance();
    const Cfg::Relic::CfgRelic* relic = relics != nullptr ? relics->GetOrDefault(id) : nullptr;
    // The class is looked up through the relic, so a missing relic also means no class. The
    // reverse is allowed: a relic whose class is missing shows an empty name but still gets its
    // description and icon.
    const Cfg::Relic::CfgRelicClass* relicClass =
        relic != nullptr && classes != nullptr ? classes->GetOrDefault(relic->Class) : nullptr;
    if (relic == nullptr)
    {
        Log::Error(Format::Composite("UINewRelic: no relic {0} in TbRelic", id));
        // Everything is blanked, because the window may still hold the relic of an earlier
        // opening.
        c.mTmpClassName->SetText("");
        c.mTmpNewRelicDesc->SetText("");
        c.mImgRelicIcon->SetSprite(nullptr);
    }
    else
    {
        c.mTmpClassName->SetText(relicClass != nullptr ? L10nHelper::GetLanguage(relicClass->Name) : std::string());
        const int rarity = static_cast<int>(relic->Rarity);
        // Rarities count from 1 and the colours from 0, so rarity 3 takes RarityColors[2]. A
        // rarity outside the table leaves the text in the colour it already had.
        if (rarity >= 1 && rarity <= static_cast<int>(Game::Constants::RarityColors.size()))
        {
            c.mTmpClassName->SetColor(Game::Constants::RarityColors[static_cast<size_t>(rarity - 1)]);
        }
        const Game::DataMgrRelic* data = dynamic_cast<const Game::DataMgrRelic*>(Game::DataMgrCore::Instance());
        c.mTmpNewRelicDesc->SetText(data != nullptr ? data->GetRelicDesc(*relic).value_or(std::string()) : std::string());
        Game::SpriteLoadHelper::LoadSprite(*c.mImgRelicIcon, relic->IconPath, false);
    }
    // Off and on again, so a second grant restarts the opening.
    GameObject& panel = c.mAnimPanel->GetGameObject();
    // Done after the texts and icon are set, so the restarted opening does not begin on the
    // previous relic's content.
    panel.SetActive(false);
    panel.SetActive(true);
    Game::SounndPlayEvent::SendEventMessage(Cfg::SoundType::CommonRewardAppear, OpenSoundPriority, false,
                                            std::function<void(bool)>{});
}

}  // namespace Ostrand::UI
