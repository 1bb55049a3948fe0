#include "ui/shell/UIResBar.h"

#include "ui/shell/BuiltLayout.h"

#include "core/data/DataMgrCore.h"
#include "core/events/PropsEvents.h"
#include "core/util/BigIntegerFormatter.h"
#include "platform/GameObject.h"

namespace Ostrand::UI
{

using namespace Platform;
using BuiltLayout::Nest;
using Game::UIResBarNumUpdateEvent;

Vector3 UIResBar::GoldIconPos() const
{
    return Comps.mTransGoldIcon != nullptr ? Comps.mTransGoldIcon->Position() : Vector3{};
}

Vector3 UIResBar::GemIconPos() const
{
    return Comps.mTransGemIcon != nullptr ? Comps.mTransGemIcon->Position() : Vector3{};
}

void UIResBar::OnCreate()
{
    Arrange();
    eventGroup.Add<UIResBarNumUpdateEvent>([this](UIResBarNumUpdateEvent& m) { OnNumUpdate(m); });
}

void UIResBar::OnOpen()
{
    Refresh(true);
}

void UIResBar::OnDestroy()
{
    eventGroup.RemoveAll();
}

void UIResBar::Refresh(bool /*isInit*/)
{
    const Game::DataMgrCore* data = Game::DataMgrCore::Instance();
    if (data == nullptr)
    {
        return;
    }
    Comps.mTmpGoldNum->SetText(Game::BigIntegerFormatter::AAFormat(data->UIGoldNum));
    Comps.mTmpGemNum->SetText(data->UIGemNum.ToString());
}

void UIResBar::OnNumUpdate(UIResBarNumUpdateEvent& message)
{
    if (message.IsCoin)
    {
        Comps.mTmpGoldNum->SetText(Game::BigIntegerFormatter::AAFormat(message.NewNum));
    }
    else
    {
        Comps.mTmpGemNum->SetText(message.NewNum.ToString());
    }
}

// A layout built from the holder lays the controls out flat; put them in one strip along the top
// of the screen, gold on the left and gems on the right. A layout file brings its own tree.
void UIResBar::Arrange()
{
    UIResBarComps& c = Comps;
    if (c.mTmpGoldNum->GetTransform().Parent() != &c.mTransPanel->GetTransform() ||
        c.mTransGoldIcon->GetTransform().ChildCount() != 0)
    {
        return;
    }
    Nest(*c.mTransGoldIcon, *c.mTransPanel, {0.05f, 0.955f}, {0.1f, 0.985f});
    Nest(*c.mTmpGoldNum, *c.mTransPanel, {0.11f, 0.955f}, {0.4f, 0.985f});
    Nest(*c.mTransGemIcon, *c.mTransPanel, {0.55f, 0.955f}, {0.6f, 0.985f});
    Nest(*c.mTmpGemNum, *c.mTransPanel, {0.61f, 0.955f}, {0.9f, 0.985f});
    c.mTmpGoldNum->SetRaycastTarget(false);
    c.mTmpGemNum->SetRaycastTarget(false);
}

}  // namespace Ostrand::UI
