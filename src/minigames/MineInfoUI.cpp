/*
 * Runs a two-page panel: a tap on page one turns to page two, and a tap there hides the panel with
 * page two still on, which is why Show resets both pages.
 */
#include "minigames/MineInfoUI.h"

#include "platform/GameObject.h"

namespace Mine
{

using namespace Ostrand::Platform;

void MineInfoUI::OnCloned(const CloneMap& map)
{
    node1 = map.Remap(node1);
    node2 = map.Remap(node2);
}

void MineInfoUI::Show()
{
    GetGameObject().SetActive(true);
    if (node1)
    {
        node1->SetActive(true);
    }
    if (node2)
    {
        node2->SetActive(false);
    }
}

void MineInfoUI::OnPage1Click()
{
    if (node1)
    {
        node1->SetActive(false);
    }
    if (node2)
    {
        node2->SetActive(true);
    }
}

void MineInfoUI::OnPage2Click()
{
    GetGameObject().SetActive(false);
}

bool MineInfoUI::IsShown() const
{
    // Also false while a parent is hidden.
    return GetGameObject().ActiveInHierarchy();
}

}  // namespace Mine
