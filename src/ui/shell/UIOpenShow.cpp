/*
 * Plays one animation when the window opens, closes the window at its end and runs the caller's
 * action on close. If the skeleton is still loading, OnUpdate retries TryPlay until it starts or
 * proves impossible. The counter m_Show ties each completion callback to the opening that started
 * it.
 */
#include "ui/shell/UIOpenShow.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/shell/SkeletonDataSource.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;

void UIOpenShow::OnOpen()
{
    m_OnOver = UserDatas().Get<std::function<void()>>(0);
    ++m_Show;
    m_WaitingData = !TryPlay();
}

void UIOpenShow::OnUpdate()
{
    if (m_WaitingData)
    {
        m_WaitingData = !TryPlay();
    }
}

bool UIOpenShow::TryPlay()
{
    SkeletonGraphic* graphic = Comps.mSpineAnim;
    const SkeletonDataSource* source = graphic->GetGameObject().GetComponent<SkeletonDataSource>();
    // A graphic without a data source has nothing to load and is tried at once.
    if (source != nullptr && source->Pending())
    {
        return false;
    }
    const int show = m_Show;
    TrackEntryHandle entry = graphic->HasAnimation(ShowAnimation)
                                 ? graphic->Tracks().SetAnimation(0, ShowAnimation, false)
                                 : nullptr;
    if (!entry)
    {
        // Nothing to wait for: the player would stay on a blank screen for ever.
        const std::string skeleton = !graphic->IsValid()                  ? std::string("no skeleton")
                                     : graphic->SkeletonDataPath().empty() ? std::string("its skeleton")
                                                                           : graphic->SkeletonDataPath();
        Log::Error("UIOpenShow: " + skeleton + " has no animation \"" + ShowAnimation + "\"; the show ends at once");
        EndShow(show);
        // True here means there is nothing left to wait for, so OnUpdate stops retrying.
        return true;
    }
    entry->OnComplete([this, show](TrackEntry&) { EndShow(show); });
    return true;
}

void UIOpenShow::EndShow(int show)
{
    // A first opening makes the counter 1; its end matches, raises it to 2 and closes. A late or
    // repeated end carrying 1 is then ignored.
    if (show == m_Show)
    {
        ++m_Show;
        UniWindowHelper::CloseWindow<UIOpenShow>();
    }
}

void UIOpenShow::OnClose()
{
    m_WaitingData = false;
    ++m_Show;
    // The copy keeps the action alive while it runs, even if it reopens this window and OnOpen
    // replaces m_OnOver. An empty action is skipped.
    if (std::function<void()> over = m_OnOver)
    {
        over();
    }
}

}  // namespace Ostrand::UI
