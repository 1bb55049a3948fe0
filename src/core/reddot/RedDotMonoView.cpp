/*
 * Turns a node's counts into the one mark its badge shows. Refresh and HideAll both bind the parts
 * on first use, then switch marks through helpers that accept missing ones, so a badge whose
 * binding failed still follows as a whole object.
 */
#include "core/reddot/RedDotMonoView.h"

#include "platform/Log.h"
#include "platform/ui/Binding.h"

namespace Ostrand::Game
{

namespace
{

int CountOf(const RedDotMonoView::Counts& counts, RedDotType type)
{
    auto it = counts.find(type);
    return it == counts.end() ? 0 : it->second;
}

void SetShown(Platform::RectTransform* mark, bool shown)
{
    if (mark != nullptr)
    {
        mark->GetGameObject().SetActive(shown);
    }
}

bool IsShown(const Platform::RectTransform* mark)
{
    return mark != nullptr && mark->GetGameObject().ActiveSelf();
}

}  // namespace

// Tries once and remembers either outcome, so a broken badge logs one error rather than one per
// refresh. OnCloned clears both flags to allow a new try.
bool RedDotMonoView::Bind()
{
    if (m_Bound || m_BindFailed)
    {
        return m_Bound;
    }
    std::string error = Platform::BindHolder(redPointComps, GetGameObject(), GetGameObject().Name());
    if (!error.empty())
    {
        // A badge without its parts still turns on and off as a whole.
        Platform::Log::Error("RedDotMonoView: " + error);
        redPointComps = RedPointComps{};
        m_BindFailed = true;
        return false;
    }
    // Marks start hidden, as a badge's layout has them; refreshes only switch the ones they concern.
    for (Platform::RectTransform* mark :
         {redPointComps.mTransArrow, redPointComps.mTransRed, redPointComps.mTransAd,
          redPointComps.mTransShop, redPointComps.mTransIap})
    {
        SetShown(mark, false);
    }
    m_Bound = true;
    return true;
}

void RedDotMonoView::Refresh(const Counts& counts)
{
    if (GetGameObject().IsDestroying())
    {
        return;
    }
    Bind();
    // The object is turned on even when all counts are 0; the marks alone then show that nothing
    // is lit.
    GetGameObject().SetActive(true);

    const int red = CountOf(counts, RedDotType::RedDot);
    const int ad = CountOf(counts, RedDotType::Ad);
    const int pay = CountOf(counts, RedDotType::Pay);
    const int package = CountOf(counts, RedDotType::Package);
    RedPointComps& parts = redPointComps;

    if (red != 0)
    {
        Platform::RectTransform* mark = UseArrowRedDot ? parts.mTransArrow : parts.mTransRed;
        if (!IsShown(mark) && red > 0)
        {
            SetShown(mark, true);
        }
    }
    else
    {
        // Both are hidden, whichever of the two was in use.
        SetShown(parts.mTransRed, false);
        SetShown(parts.mTransArrow, false);
    }
    // Each mark needs all higher counts to be 0: with red 0, ad 2 and pay 1, only the ad mark
    // shows.
    SetShown(parts.mTransAd, ad > 0 && red == 0);
    SetShown(parts.mTransIap, pay > 0 && ad == 0 && red == 0);
    SetShown(parts.mTransShop, package > 0 && pay == 0 && ad == 0 && red == 0);
}

// Marks are cleared along with the object, so the next Refresh, which turns it on again, starts
// with none showing.
void RedDotMonoView::HideAll()
{
    Bind();
    GetGameObject().SetActive(false);
    RedPointComps& parts = redPointComps;
    SetShown(parts.mTransArrow, false);
    SetShown(parts.mTransRed, false);
    SetShown(parts.mTransAd, false);
    SetShown(parts.mTransShop, false);
    SetShown(parts.mTransIap, false);
}

}  // namespace Ostrand::Game
