#include "ui/shell/UIWaiting.h"

#include "platform/GameObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/WindowStack.h"

namespace Ostrand::UI
{

using namespace Platform;

namespace
{
constexpr double MaskFadeSeconds = 1;
}

void UIWaiting::OnCreate()
{
    // The mask takes every touch, seen or not: a layout built from the holder gives it no picture.
    GameObject& mask = Comps.mGroupTransparentMask->GetGameObject();
    if (mask.GetComponent<Graphic>() == nullptr)
    {
        mask.AddComponent<Image>().SetColor({0, 0, 0, 0.5f});
    }
    Comps.mGroupTransparentMask->SetAlpha(0);
}

void UIWaiting::OnOpen()
{
    // A time-out of an earlier open must not close this one: the latest open's terms hold.
    TweenEngine::Current().Kill(TweenId(WaitCloseId));
    CanvasGroup& mask = *Comps.mGroupTransparentMask;
    TweenEngine::Current().Kill(TweenId(&mask));
    const Platform::UserData& data = UserDatas();
    if (data.Empty())
    {
        mask.SetAlpha(0);
        return;
    }
    Tweens::Fade(mask, 1, MaskFadeSeconds)->SetDelay(double(data.Get<int>(0)));
    if (const int* timeout = data.GetIf<int>(1))
    {
        TweenEngine::Current()
            .DelayedCall(
                double(*timeout),
                []
                {
                    if (WindowStack* stack = WindowStack::Current())
                    {
                        stack->CloseWindow<UIWaiting>();
                    }
                },
                true)
            ->SetId(WaitCloseId);
    }
}

void UIWaiting::OnClose()
{
    TweenEngine::Current().Kill(TweenId(WaitCloseId));
    TweenEngine::Current().Kill(TweenId(Comps.mGroupTransparentMask));
    Comps.mGroupTransparentMask->SetAlpha(0);
}

}  // namespace Ostrand::UI
