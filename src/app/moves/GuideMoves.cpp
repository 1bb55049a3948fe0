#include "GuideMoves.h"

#include <optional>

#include "../MoveHelpers.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/TypeName.h"
#include "platform/ui/TestPointer.h"
#include "platform/ui/WindowStack.h"
#include "ui/shell/UIGuide.h"

namespace Ostrand::App::Guide
{

using namespace Platform;

namespace
{

const UI::UIGuide* GuideOf(const UIWindow* window)
{
    return dynamic_cast<const UI::UIGuide*>(window);
}

// The guider's speech while the dialog shows, said once before the tap.
void Speech(const UI::UIGuide& guide, MoveTarget& target)
{
    if (Shows(guide.Comps.mTransDialog) && guide.Comps.mTmpDialogTxt != nullptr)
    {
        target.SayPrefix = "guide: ";
        target.Text = guide.Comps.mTmpDialogTxt->GetText();
        target.IsDialog = true;
    }
}

// A weak hint's target followed last: followed again only once the hints have pointed elsewhere.
ObjectRef<GameObject> LastFollowed;

}  // namespace

bool FindDialog(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIGuide* guide = GuideOf(window);
    if (guide == nullptr || !Shows(guide->Comps.mTransDialog) || !Shows(guide->Comps.mOBtnDialogMask))
    {
        return false;
    }
    target.Node = &guide->Comps.mOBtnDialogMask->GetGameObject();
    Speech(*guide, target);
    return true;
}

bool FindHole(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIGuide* guide = GuideOf(window);
    if (guide == nullptr || !Shows(guide->Comps.mTransMaskClick) || !Shows(guide->Comps.mUnmaskShowArea))
    {
        return false;
    }
    const UI::UIEventPasser* passer = guide->Comps.mUEPShowArea;
    // A showing-only mask has its pass-through off: there is nothing to tap, only to wait.
    if (passer == nullptr || !passer->Enabled() || !passer->Target || !Shows(guide->Comps.mTransHand))
    {
        return false;
    }
    target.Node = &passer->GetGameObject();
    Speech(*guide, target);
    return true;
}

bool FindDrag(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIGuide* guide = GuideOf(window);
    if (guide == nullptr || !Shows(guide->Comps.mTransMaskDrag) || guide->Comps.mUEPStartMaskDragArea == nullptr ||
        !guide->Comps.mUEPStartMaskDragArea->Target)
    {
        return false;
    }
    GameObject& start = guide->Comps.mUEPStartMaskDragArea->GetGameObject();
    const std::optional<Vector2> from = TestPointer::ScreenCenter(start);
    const std::optional<Vector2> to = TestPointer::ScreenCenter(guide->Comps.mTransTargetMaskDragArea->GetGameObject());
    if (!from || !to)
    {
        return false;
    }
    target.Node = &start;
    target.Drag = true;
    target.DragFrom = *from;
    target.DragTo = *to;
    return true;
}

bool FindWeakHand(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIGuide* guide = GuideOf(window);
    if (guide == nullptr || guide->HasMainStep())
    {
        return false;
    }
    for (const auto& [step, weak] : guide->WeakHints())
    {
        const auto* hint = dynamic_cast<const UI::UIGuidePushTask*>(weak.get());
        if (hint == nullptr)
        {
            continue;
        }
        // Hands first, the drag demonstration last: a tap hint names the very next move.
        for (int hand : {2, 1, 3, 0})
        {
            GameObject* node = hint->HandTarget(hand);
            if (node == nullptr || !node->ActiveInHierarchy() || node == LastFollowed.Get())
            {
                continue;
            }
            if (hand == 0)
            {
                GameObject* to = hint->DragTarget();
                const std::optional<Vector2> from = TestPointer::ScreenCenter(*node);
                const std::optional<Vector2> end = to != nullptr ? TestPointer::ScreenCenter(*to) : std::nullopt;
                if (!from || !end)
                {
                    continue;
                }
                target.Drag = true;
                target.DragFrom = *from;
                target.DragTo = *end;
            }
            target.Node = node;
            ObjectRef<GameObject> followed(node);
            target.OnTapped = [followed] { LastFollowed = followed; };
            return true;
        }
    }
    return false;
}

bool HoldsScreen(const WindowStack& stack)
{
    const auto* guide = dynamic_cast<const UI::UIGuide*>(stack.GetWindow(TypeName<UI::UIGuide>()));
    if (guide == nullptr || !guide->IsPrepared() || !guide->HasMainStep())
    {
        return false;
    }
    const UI::UIGuideComps& c = guide->Comps;
    // A dialog holds the screen while it waits for its own tap; one that only speaks over a step
    // whose target is still looked for leaves the screen to the player.
    return Shows(c.mTransMaskClick) || Shows(c.mTransMaskDrag) ||
           (Shows(c.mTransDialog) && Shows(c.mOBtnDialogMask));
}

}  // namespace Ostrand::App::Guide
