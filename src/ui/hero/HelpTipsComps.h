#pragma once

// One illustrated tip row of the help popups; its picture and text come with the layout.

#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/Task.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Ostrand::UI
{

struct HelpTipsComps
{
    Platform::GameObject* mGameObject = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::Text* mTmpTxt = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTmpTxt", mTmpTxt);
    }

    void SetShown(bool shown) const
    {
        if (mGameObject != nullptr)
        {
            mGameObject->SetActive(shown);
        }
    }

    static constexpr double RevealStep = 0.5;

    // Shows the first `count` rows one after another, half a second apart. It runs on the engine's
    // host to its end, also when the popup closes meanwhile; the rows live as long as the popup's
    // cached instance.
    static Platform::Routine ContinueShow(std::vector<HelpTipsComps> rows, int count)
    {
        for (int i = 0; i < count && i < static_cast<int>(rows.size()); ++i)
        {
            rows[static_cast<size_t>(i)].SetShown(true);
            co_await Platform::DelayScaled(RevealStep);
        }
    }
};

}  // namespace Ostrand::UI
