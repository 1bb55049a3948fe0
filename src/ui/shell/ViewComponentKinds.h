#pragma once

namespace Ostrand::UI
{

// Makes the shell's view components known to the layout reader: "UIEventPasser", "UITouchPass",
// "CanvasAdapter", "CanvasScalerEx", "RawImageScroller", "RotateAround", "RoundRawImage",
// "TrailAutoClear", "UISkeletalAnimSwitcher", "UILineRenderer", "UILinePoints" and "WXInputs".
// Idempotent.
void RegisterViewComponentKinds();

}  // namespace Ostrand::UI
