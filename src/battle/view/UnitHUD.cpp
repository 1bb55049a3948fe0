/*
 * Runs the display above a unit: an HP bar with a delayed "cut" behind its value, and a bubble
 * that shows a text line or an item icon. Init sizes and resets everything for a unit and must
 * come before the ratio calls, since they scale the masks by the maskBaseSize it works out.
 * SetHpRatio moves the value mask at once and lets the cut mask follow by a tween that is kept and
 * reused. PlayDialog and ShowDialogProps share one bubble, so each kills the other's tweens, and
 * m_IconLoad makes icon loads that have been overtaken drop their result.
 */
#include "battle/view/UnitHUD.h"

#include <algorithm>
#include <cmath>

#include "config/LoadedRows.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "core/assets/AssetObjects.h"
#include "core/l10n/L10nHelper.h"
#include "core/util/BigIntegerFormatter.h"
#include "platform/AssetHandle.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace Ostrand::Battle
{

using Platform::Vector2;
using Platform::Vector3;

namespace
{

using Cfg::Global::Common;

std::size_t CodePoints(const std::string& text)
{
    std::size_t count = 0;
    for (unsigned char c : text)
    {
        // In UTF-8 each byte of the form 10xxxxxx continues a character, so only the others are
        // counted. An é is C3 A9: C3 masks to C0 and counts, A9 masks to 80 and doesn't.
        if ((c & 0xC0) != 0x80)
        {
            ++count;
        }
    }
    return count;
}

void SetRectSize(Platform::Text& text, Vector2 size)
{
    if (Platform::RectTransform* rect = text.GetGameObject().GetRectTransform())
    {
        rect->SetSizeDelta(size);
    }
}

}  // namespace

// Copies just the links to the parts. The HP tween, the last ratio and the load counter stay with
// the source; a shared tween would move the source's mask and be killed by whichever HUD goes
// first.
UnitHUD::UnitHUD(const UnitHUD& other)
    : Behaviour(other),
      DialogGo(other.DialogGo),
      DialogBg(other.DialogBg),
      DialogText(other.DialogText),
      DialogPropsIcon(other.DialogPropsIcon),
      TxtHpValue(other.TxtHpValue),
      HpBar(other.HpBar),
      HpBg(other.HpBg),
      HpValue(other.HpValue),
      HpCut(other.HpCut),
      HpCutMask(other.HpCutMask),
      HpValueMask(other.HpValueMask)
{
}

UnitHUD::~UnitHUD()
{
    // The tween is created with auto-kill off and so outlives its own end; it has to be killed
    // before the HUD goes.
    if (hpAnim)
    {
        hpAnim->Kill();
    }
}

void UnitHUD::OnCloned(const Platform::CloneMap& map)
{
    DialogGo = map.Remap(DialogGo);
    DialogBg = map.Remap(DialogBg);
    DialogText = map.Remap(DialogText);
    DialogPropsIcon = map.Remap(DialogPropsIcon);
    TxtHpValue = map.Remap(TxtHpValue);
    HpBar = map.Remap(HpBar);
    HpBg = map.Remap(HpBg);
    HpValue = map.Remap(HpValue);
    HpCut = map.Remap(HpCut);
    HpCutMask = map.Remap(HpCutMask);
    HpValueMask = map.Remap(HpValueMask);
}

// Estimates the size from the character count, with the same width for each glyph. A negative
// width means no limit. Text 10 wide in a width of 4 needs ceil(2.5) = 3 lines and gives {4, 3 *
// LineHeight}; empty text still takes one line's height.
Vector2 UnitHUD::PreferredTextSize(const std::string& text, float width)
{
    const float oneLine = static_cast<float>(CodePoints(text)) * GlyphWidth;
    if (width < 0.0f || oneLine <= width)
    {
        return {oneLine, LineHeight};
    }
    // Guards the division: a width of 0 counts as one line.
    const float lines = width > 0.0f ? std::ceil(oneLine / width) : 1.0f;
    return {width, lines * LineHeight};
}

void UnitHUD::Init(int hpPos, int hpType)
{
    if (!m_RoomMade)
    {
        // Once per HUD, so a pooled HUD's first line and tweens, however late, take no heap.
        m_RoomMade = true;
        if (Platform::Text* text = DialogText.Get())
        {
            text->ReserveText(LineRoom);
        }
        // A HUD runs three scale tweens at most: the HP cut's and the bubble's opening and closing.
        Platform::Tweens::ReserveVectorTweens(3);
    }
    Platform::Transform* bar = HpBar.Get();
    if (bar != nullptr)
    {
        bar->GetGameObject().SetActive(hpType != NoBar);
    }
    if (hpType != NoBar && bar != nullptr)
    {
        const Cfg::Global::CfgCommon* common = Common();
        Vector2 size = common == nullptr ? Vector2{} : hpType == LongBar ? common->LongHpSize : common->ShortHpSize;
        const float w = size.x / 100.0f;
        const float h = size.y / 100.0f;
        // Moves the bar left by half its scaled width, so that a bar reaching right from its
        // origin sits centred over the unit. A size of 200 at scale 1 gives w = 2 and x = -1; an
        // hpPos of 150 gives y = 1.5.
        bar->SetLocalPosition({w * bar->LocalScale().x * -0.5f, static_cast<float>(hpPos) / 100.0f, 0.0f});
        for (Platform::SpriteRenderer* sprite : {HpCut.Get(), HpValue.Get(), HpBg.Get()})
        {
            if (sprite != nullptr)
            {
                sprite->Size = {w, h};
            }
        }
        // The x scale of the masks for a full bar, which the ratio code multiplies by the ratio.
        // For w = 2 it is 1.84 * 100 / 45, about 4.09.
        maskBaseSize = (w - 0.16f) * 100.0f / 45.0f;
        if (Platform::Text* text = TxtHpValue.Get())
        {
            SetRectSize(*text, {w, h});
            // The label's active state also serves as a switch: SetHpValue formats and writes
            // nothing while it is off.
            text->GetGameObject().SetActive(hpType == LongBar);
        }
        // A long bar shows from the start. A short one stays invisible until SetHpRatio is called
        // with playAnim and a ratio above zero.
        SwitchBarInvisible(hpType == LongBar);
    }
    if (Platform::GameObject* dialog = DialogGo.Get())
    {
        const float barY = bar != nullptr ? bar->LocalPosition().y : 0.0f;
        dialog->GetTransform().SetLocalPosition({0.0f, barY + 0.2f, 0.0f});
        // The bubble is closed by a scale of zero, not by switching it off; the dialog tweens open
        // it from there.
        dialog->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    if (Platform::SpriteRenderer* icon = DialogPropsIcon.Get())
    {
        icon->GetGameObject().SetActive(false);
    }
    // An icon still loading for the HUD's previous use must not appear on this unit.
    ++m_IconLoad;
    lastHpRatio = 1.0f;
    if (Platform::SpriteMask* cut = HpCutMask.Get())
    {
        const float y = HpValueMask.Get() != nullptr ? HpValueMask->GetTransform().LocalScale().y : 1.0f;
        // The cut starts at full width, in step with the lastHpRatio of 1 set above.
        cut->GetTransform().SetLocalScale({maskBaseSize, y, 0.0f});
    }
}

void UnitHUD::SetSpriteRenderAlpha(Platform::SpriteRenderer& renderer, float alpha)
{
    renderer.SetAlpha(alpha);
}

void UnitHUD::SwitchBarInvisible(bool show)
{
    for (Platform::SpriteRenderer* sprite : {HpBg.Get(), HpValue.Get(), HpCut.Get()})
    {
        if (sprite != nullptr)
        {
            // Hides by alpha and leaves the objects active, so sizes and masks can still be set
            // while the bar can't be seen.
            SetSpriteRenderAlpha(*sprite, show ? 1.0f : 0.0f);
        }
    }
}

void UnitHUD::SetHpValue(const Platform::BigInteger& value)
{
    Platform::Text* text = TxtHpValue.Get();
    if (text != nullptr && text->GetGameObject().ActiveSelf())
    {
        text->SetText(Game::BigIntegerFormatter::AAFormat(value));
    }
}

// Needs all three bar sprites and does nothing if one is missing. Without playAnim just the value
// mask moves, while the cut mask and the bar's visibility stay as they were.
void UnitHUD::SetHpRatio(float newHpRatio, bool playAnim)
{
    if (HpBg.Get() == nullptr || HpValue.Get() == nullptr || HpCut.Get() == nullptr)
    {
        return;
    }
    // A ratio from a broken HP stat (none, negative or infinite logarithms) shows an empty bar.
    if (!std::isfinite(newHpRatio) || newHpRatio < 0.0f)
    {
        newHpRatio = 0.0f;
    }
    if (newHpRatio == 0.0f)
    {
        // At zero the whole bar disappears and the masks keep their last scale.
        SwitchBarInvisible(false);
    }
    else
    {
        Platform::SpriteMask* valueMask = HpValueMask.Get();
        const float y = valueMask != nullptr ? valueMask->GetTransform().LocalScale().y : 1.0f;
        if (valueMask != nullptr)
        {
            valueMask->GetTransform().SetLocalScale({maskBaseSize * newHpRatio, y, 0.0f});
        }
        if (playAnim)
        {
            if (hpAnim && hpAnim->IsActive())
            {
                // Reuses the one tween for each later hit. With a base of 4, a drop from 0.8 to
                // 0.5 runs the cut from 3.2 to 2. The start is the last ratio, not the mask's
                // present place, so a hit during a running tween jumps to the previous target
                // first.
                hpAnim->ChangeValues({lastHpRatio * maskBaseSize, y, 0.0f}, {newHpRatio * maskBaseSize, y, 0.0f});
                hpAnim->SetTimeScale(TweenTimeScale);
                hpAnim->Restart();
            }
            else if (Platform::SpriteMask* cutMask = HpCutMask.Get())
            {
                hpAnim = Platform::Tweens::Scale(cutMask->GetTransform(), maskBaseSize * newHpRatio, CutTween);
                hpAnim->SetEase(Platform::Ease::OutSine);
                // Keeps the finished tween active, so the next hit takes the branch above instead
                // of making a new one.
                hpAnim->SetAutoKill(false);
                hpAnim->SetTimeScale(TweenTimeScale);
            }
            SwitchBarInvisible(true);
        }
    }
    // Stored on both paths, animated or not, because the next tween starts from it.
    lastHpRatio = newHpRatio;
}

void UnitHUD::KillDialogTweens()
{
    if (Platform::GameObject* dialog = DialogGo.Get())
    {
        // Kills by target, which catches the opening and the delayed closing together. The HP
        // tween works on the cut mask's transform and is not touched.
        Platform::TweenEngine::Current().Kill(&dialog->GetTransform());
    }
}

void UnitHUD::PlayDialog(int dialogId)
{
    Platform::GameObject* dialog = DialogGo.Get();
    if (Platform::SpriteRenderer* icon = DialogPropsIcon.Get())
    {
        icon->GetGameObject().SetActive(false);
    }
    // An icon requested earlier would otherwise land in the bubble after this line has replaced
    // it.
    ++m_IconLoad;
    if (dialog == nullptr)
    {
        return;
    }
    // Must come before the new tweens: the last line's delayed closing could otherwise shut this
    // bubble early.
    KillDialogTweens();
    Platform::Transform& bubble = dialog->GetTransform();
    bubble.SetLocalScale({0.0f, 0.0f, 0.0f});
    Platform::Tweens::Scale(bubble, Vector3{1.0f, 1.0f, 1.0f}, BubbleTween)->SetTimeScale(TweenTimeScale);
    // Queued right away with a delay, so the bubble closes without a further call.
    Platform::Tweens::Scale(bubble, Vector3{0.0f, 0.0f, 0.0f}, BubbleTween)
        ->SetDelay(LineShown)
        .SetTimeScale(TweenTimeScale);
    // Looked up into storage every bubble shares, then copied into the label's own.
    thread_local std::string line = std::string(LineRoom, ' ');
    Game::L10nHelper::GetLanguageInto(dialogId, line);
    // The label is laid out in a 5 × 5 box, narrowed to the line or to the widest line allowed.
    const float width = std::min(PreferredTextSize(line, -1.0f).x, MaxLineWidth);
    // The width comes from measuring without a limit, then the height from measuring again at the
    // capped width. A short line keeps its own width and one line's height.
    m_TextSize = {width, PreferredTextSize(line, width).y};
    if (Platform::Text* text = DialogText.Get())
    {
        text->AssignText(line);
        SetRectSize(*text, m_TextSize);
    }
    if (Platform::SpriteRenderer* background = DialogBg.Get())
    {
        background->Size = {m_TextSize.x + BubbleBorder, m_TextSize.y + BubbleBorder};
    }
}

// Starts no closing tween: the icon bubble stays open until a PlayDialog or an Init resets its
// scale.
void UnitHUD::ShowDialogProps(int propsId)
{
    if (Platform::Text* text = DialogText.Get())
    {
        text->AssignText({});
    }
    Platform::SpriteRenderer* icon = DialogPropsIcon.Get();
    if (icon != nullptr)
    {
        icon->GetGameObject().SetActive(true);
    }
    if (Platform::GameObject* dialog = DialogGo.Get())
    {
        KillDialogTweens();
        dialog->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
        Platform::Tweens::Scale(dialog->GetTransform(), Vector3{1.0f, 1.0f, 1.0f}, BubbleTween)
            ->SetTimeScale(TweenTimeScale);
    }
    auto* props = Cfg::Global::TbProps::Instance();
    const Cfg::Global::CfgProps* row = props != nullptr ? props->GetOrDefault(propsId) : nullptr;
    // Taken before the checks below, so even a request that ends there cancels the icon load
    // before it.
    const unsigned load = ++m_IconLoad;
    Platform::AssetPackageSystem* system = Platform::AssetPackageSystem::Current();
    Platform::AssetPackage* package = system != nullptr ? system->DefaultPackage() : nullptr;
    if (icon == nullptr || row == nullptr || row->Icon.empty() || package == nullptr)
    {
        return;
    }
    std::shared_ptr<Platform::AssetHandle> handle = package->LoadAssetAsync<Platform::SpriteAsset>(row->Icon);
    Platform::ObjectRef<UnitHUD> self(this);
    handle->AddCompleted(
        [self, load](Platform::AsyncOperationBase& operation)
        {
            auto& done = static_cast<Platform::AssetHandle&>(operation);
            UnitHUD* hud = self.Get();
            Platform::SpriteRenderer* shown = hud != nullptr ? hud->DialogPropsIcon.Get() : nullptr;
            // Applies the icon only if the HUD still exists and no newer line, icon, init or
            // release has raised the counter since.
            if (shown != nullptr && hud->m_IconLoad == load)
            {
                Platform::SpritePtr sprite = Game::MakeSprite(done.AssetObject());
                // Keeps the division below away from a zero size. Each axis is scaled by itself to
                // IconPixels, so a sprite twice that wide gets an x scale of 0.5 whatever its
                // height.
                if (sprite && sprite->Size.x > 0 && sprite->Size.y > 0)
                {
                    shown->GetTransform().SetLocalScale(
                        {IconPixels / sprite->Size.x, IconPixels / sprite->Size.y, 0.0f});
                }
                shown->SetSprite(std::move(sprite));
                shown->SetEnabled(true);
            }
            // Reached for overtaken loads and lost HUDs as well, so no handle stays held.
            done.Release();
        });
}

void UnitHUD::OnDeInit()
{
    ++m_IconLoad;
    KillDialogTweens();
    SwitchBarInvisible(false);
}

void UnitHUD::OnDestroy()
{
    // Covers a HUD destroyed without having been released first; running the steps twice does no
    // harm.
    OnDeInit();
}

}  // namespace Ostrand::Battle
