/*
 * Loads and shows the skeleton figure of a market walker. LoadFigure drops the previous load,
 * starts an asynchronous one and finishes in a completion callback, which builds the skeleton,
 * applies skin and scale, then replays the animation and facing last asked for. PlayAnim and Face
 * can therefore be called before the skeleton is there, as they record the request first. m_Handle
 * marks the current load, and a callback whose handle is no longer m_Handle does nothing.
 */
#include "minigames/MarketFigureView.h"

#include <cmath>

#include "config/battle/CfgUnitStyle.h"
#include "platform/Asset.h"
#include "platform/AssetHandle.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/render/SkeletonData.h"

namespace Ostrand::GameMarket
{

using namespace Platform;

namespace
{

constexpr const char* WeaponSlot = "weapon";
constexpr int AnimTrack = 1;

}  // namespace

MarketFigureView::~MarketFigureView()
{
    if (m_Handle)
    {
        m_Handle->Release();
    }
}

bool MarketFigureView::IsFigureLoaded() const
{
    const SkeletonView* figure = Figure.Get();
    return figure && figure->IsValid();
}

void MarketFigureView::PlayAnim(Game::UnitAnim::AnimType animType)
{
    // Stored before the validity check, so a request made during a load is replayed by the
    // callback.
    m_Anim = animType;
    SkeletonView* figure = Figure.Get();
    if (figure == nullptr || !figure->IsValid())
    {
        return;
    }
    auto name = Game::UnitAnim::AnimTyp2String.find(animType);
    // An animation missing from the table or from the skeleton leaves the track as it is.
    if (name != Game::UnitAnim::AnimTyp2String.end() && figure->HasAnimation(name->second))
    {
        figure->Tracks().SetAnimation(AnimTrack, name->second, true);
    }
}

void MarketFigureView::Face(int dir)
{
    m_Dir = dir;
    if (SkeletonView* figure = Figure.Get())
    {
        Skeleton& skeleton = figure->GetSkeleton();
        // fabs drops the old sign first, so repeated calls do not flip the figure back: -0.8 with
        // dir 1 gives 0.8, with dir -1 it stays -0.8. A dir of 0 counts as negative.
        skeleton.ScaleX = dir > 0 ? std::fabs(skeleton.ScaleX) : -std::fabs(skeleton.ScaleX);
    }
}

void MarketFigureView::Place(Vector2 pos)
{
    // Walkers that stand still do not move their views again.
    if (m_HasPos && pos == m_Pos)
    {
        return;
    }
    m_HasPos = true;
    m_Pos = pos;
    GetTransform().SetPosition({pos.x, pos.y, 0});
}

void MarketFigureView::LoadFigure(int styleId, std::function<void(const Cfg::Battle::CfgUnitStyle&)> onLoaded)
{
    ReleaseFigure();
    // Makes the next Place write the transform even if the position is unchanged.
    m_HasPos = false;
    if (SkeletonView* figure = Figure.Get())
    {
        figure->Clear();
        figure->Initialize();
    }
    Cfg::Battle::TbUnitStyle* styles = Cfg::Battle::TbUnitStyle::Instance();
    const Cfg::Battle::CfgUnitStyle* style = styles ? styles->GetOrDefault(styleId) : nullptr;
    AssetPackageSystem* system = AssetPackageSystem::Current();
    AssetPackage* package = system ? system->DefaultPackage() : nullptr;
    if (style == nullptr || package == nullptr)
    {
        Log::Warning("Market figure: no unit style " + std::to_string(styleId) + " or no asset package to load it");
        return;
    }
    m_Handle = package->LoadAssetAsync<TextAsset>(style->ResPath);
    ObjectRef<MarketFigureView> self(this);
    // The raw pointer identifies this load; the callback dereferences it only after finding it
    // equal to the view's m_Handle, which keeps the handle alive.
    AssetHandle* handle = m_Handle.get();
    m_Handle->AddCompleted(
        [self, handle, style, onLoaded = std::move(onLoaded)](AsyncOperationBase&)
        {
            MarketFigureView* view = self.Get();
            // A view disposed or given another walker meanwhile ignores this load.
            if (view == nullptr || view->m_Handle.get() != handle || !handle->IsValid())
            {
                return;
            }
            auto text = handle->GetAsset<TextAsset>();
            std::string error;
            auto data = SkeletonData::FromAsset(text, style->ResPath, &error);
            SkeletonView* figure = view->Figure.Get();
            if (!data || figure == nullptr)
            {
                Log::Error("Market figure: cannot show " + style->ResPath + (error.empty() ? "" : ": " + error));
                return;
            }
            figure->SetSkeletonData(std::move(data));
            Skeleton& skeleton = figure->GetSkeleton();
            skeleton.SetSkin(style->Skin);
            // A style scale of -0.8 gives ScaleX -0.8 and ScaleY 0.8; Face below then sets the
            // sign of ScaleX from m_Dir alone.
            skeleton.ScaleX = style->Scale;
            skeleton.ScaleY = std::fabs(style->Scale);
            skeleton.SetToSetupPose();
            skeleton.SetAttachment(WeaponSlot, std::string_view{});
            view->PlayAnim(view->m_Anim);
            view->Face(view->m_Dir);
            if (onLoaded)
            {
                onLoaded(*style);
            }
        });
}

bool MarketFigureView::ReleaseFigure()
{
    if (!m_Handle)
    {
        return false;
    }
    m_Handle->Release();
    // With m_Handle empty, a callback still pending fails its handle comparison and leaves the
    // figure alone.
    m_Handle.reset();
    if (SkeletonView* figure = Figure.Get())
    {
        figure->Clear();
        figure->Initialize();
    }
    return true;
}

}  // namespace Ostrand::GameMarket
