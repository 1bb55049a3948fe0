#pragma once

#include "platform/BigInteger.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Vector.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Text.h"

#include <string>

namespace Ostrand::Platform
{
class GameObject;
class Transform;
}  // namespace Ostrand::Platform

namespace Ostrand::Battle
{

// Above every battle unit: the HP bar (long with its number, short, or none), the delayed "cut"
// part that trails a loss, and the speech bubble with a line or a prop's icon. The references are
// set on the template; Init resets it for the next unit.
class UnitHUD : public Platform::Behaviour
{
    OSTRAND_COMPONENT(UnitHUD)
public:
    UnitHUD() = default;
    // A copy (a template instantiated) starts without a tween of its own.
    UnitHUD(const UnitHUD& other);
    ~UnitHUD() override;

    static constexpr int LongBar = 1;
    static constexpr int NoBar = 2;
    // Seconds of the bubble's opening and closing, and of a line shown open.
    static constexpr float BubbleTween = 0.3f;
    static constexpr float LineShown = 2.5f;
    static constexpr float CutTween = 0.2f;
    // The widest line in scene units before it wraps.
    static constexpr float MaxLineWidth = 2.0f;
    static constexpr float BubbleBorder = 0.3f;
    // The headless label's metrics: the advance of one character and the height of one line.
    static constexpr float GlyphWidth = 0.12f;
    static constexpr float LineHeight = 0.3f;
    // The prop icon's size in pixels.
    static constexpr float IconPixels = 50.0f;
    // Bytes of storage the bubble's label keeps for its lines.
    static constexpr std::size_t LineRoom = 128;

    Platform::ObjectRef<Platform::GameObject> DialogGo;
    Platform::ObjectRef<Platform::SpriteRenderer> DialogBg;
    Platform::ObjectRef<Platform::Text> DialogText;
    Platform::ObjectRef<Platform::SpriteRenderer> DialogPropsIcon;
    Platform::ObjectRef<Platform::Text> TxtHpValue;
    Platform::ObjectRef<Platform::Transform> HpBar;
    Platform::ObjectRef<Platform::SpriteRenderer> HpBg;
    Platform::ObjectRef<Platform::SpriteRenderer> HpValue;
    Platform::ObjectRef<Platform::SpriteRenderer> HpCut;
    Platform::ObjectRef<Platform::SpriteMask> HpCutMask;
    Platform::ObjectRef<Platform::SpriteMask> HpValueMask;

    void Init(int hpPos, int hpType);
    void SwitchBarInvisible(bool show);
    static void SetSpriteRenderAlpha(Platform::SpriteRenderer& renderer, float alpha);
    void SetHpValue(const Platform::BigInteger& value);
    // A ratio below 0 or not finite counts as 0: the bar hides.
    void SetHpRatio(float newHpRatio, bool playAnim);
    void PlayDialog(int dialogId);
    void ShowDialogProps(int propsId);
    void OnDeInit();
    void OnDestroy() override;

    // The time scale tweens take when they are made (the battle's speed).
    float TweenTimeScale = 1.0f;

    float MaskBaseSize() const { return maskBaseSize; }
    float LastHpRatio() const { return lastHpRatio; }
    const Platform::TweenerHandle<Platform::Vector3>& HpAnim() const { return hpAnim; }
    // The text box of the bubble's line as the label lays it out.
    Platform::Vector2 DialogTextSize() const { return m_TextSize; }

    void OnCloned(const Platform::CloneMap& map) override;

    // Preferred size of a line laid out at most `width` wide (a negative width: one line).
    static Platform::Vector2 PreferredTextSize(const std::string& text, float width);

private:
    void KillDialogTweens();

    float maskBaseSize = 1.0f;
    float lastHpRatio = 1.0f;
    Platform::TweenerHandle<Platform::Vector3> hpAnim;
    Platform::Vector2 m_TextSize{5, 5};
    // Counts icon requests: an icon load that arrives after a newer request, a line or the next
    // unit shows nothing.
    unsigned m_IconLoad = 0;
    bool m_RoomMade = false;
};

}  // namespace Ostrand::Battle
