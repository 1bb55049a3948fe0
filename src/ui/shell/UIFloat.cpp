/*
 * Turns four bus events into animations on pooled scene objects. An item event is split into
 * shares, each carried by an IconFlight whose completion calls Landed, which announces the share
 * through OnItemArrived; the window hears that announcement itself and moves the displayed
 * counters. A share that cannot be shown as an icon goes straight to OnItemArrived, so the amount
 * still reaches the counters. Rising numbers and equipment run on tweens targeted at the window,
 * which is how OnDestroy finds and finishes them. OnDestroy has to land the flights before it
 * removes the listeners.
 */
#include "ui/shell/UIFloat.h"

#include <cmath>
#include <numbers>

#include "battle/BattleMgr.h"
#include "battle/BattleUnitMgr.h"
#include "battle/view/UnitView.h"
#include "config/battle/CfgSkill.h"
#include "config/equipment/CfgEquipment.h"
#include "config/gear/CfgArmor.h"
#include "config/gear/CfgWeapon.h"
#include "config/global/CfgProps.h"
#include "config/pet/CfgPet.h"
#include "core/assets/AssetMgr.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/events/PropsEvents.h"
#include "core/events/UIControlEvents.h"
#include "minigames/UIMineGameComps.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WindowStack.h"
#include "ui/shell/UIMain.h"
#include "ui/shell/UIResBar.h"
#include "ui/shop/UIPassCard.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::PropsType;
using Game::FloatEquipmentEvent;
using Game::FloatItemArriveEvent;
using Game::FloatItemEvent;
using Game::FloatPropNumEvent;

namespace
{

// These three limits go with each request to AssetMgr::GetSceneObject. When a request yields no
// object, an icon's share arrives at once, a number is skipped, and an equipment reports that it
// is over.
constexpr int FloatItemMax = 100;
constexpr int FloatNumMax = 20;
constexpr int FloatEquipmentMax = 20;
// Length of one half of the punch. Growing and shrinking back take 0.1 s together, which Launch
// adds to the flight time.
constexpr double PunchSeconds = 0.05;
// Added to each axis of the icon scale, not multiplied: an icon at scale 1 peaks at 1.2, one at
// 0.5 peaks at 0.7.
constexpr float PunchGrowth = 0.2f;
constexpr float NumberRise = 100;
constexpr double NumberRiseSeconds = 1;
constexpr double NumberFadeSeconds = 0.3;
constexpr double EquipmentSeconds = 0.5;
constexpr float EquipmentBend = 5;
constexpr int ArriveSoundPriority = 256;

// Made once: the pools are keyed by these paths, and a path made per icon would allocate.
const std::string& GoldPath()
{
    // The static lives until the program ends, so a flight may keep the returned address in its
    // Path.
    static const std::string path = Game::AssetMgr::FloatGoldPath;
    return path;
}
const std::string& GemPath()
{
    static const std::string path = Game::AssetMgr::FloatGemPath;
    return path;
}
const std::string& GearPath()
{
    static const std::string path = Game::AssetMgr::FloatGearPath;
    return path;
}
const std::string& MinePath()
{
    static const std::string path = Game::AssetMgr::FloatMinePath;
    return path;
}
const std::string& NumPath()
{
    static const std::string path = Game::AssetMgr::FloatPropNumPath;
    return path;
}
const std::string& EquipmentPath()
{
    static const std::string path = Game::AssetMgr::FloatEquipmentPath;
    return path;
}

// The icon template of a kind; none for kinds that arrive without flying.
const std::string* IconTemplate(PropsType type)
{
    // Several kinds share one template, and IconImage then picks the picture for it. A null result
    // makes DoItemMove report the arrival at once.
    switch (type)
    {
        case PropsType::Gold:
            return &GoldPath();
        case PropsType::Gem:
            return &GemPath();
        case PropsType::Drill:
        case PropsType::Pickaxe:
        case PropsType::Bomb:
            return &MinePath();
        case PropsType::Gear:
        case PropsType::Weapon:
        case PropsType::Armor:
        case PropsType::Pet:
        case PropsType::Skill:
        case PropsType::GemKey:
        case PropsType::GoldKey:
        case PropsType::OreCube:
        case PropsType::Scissors:
        case PropsType::Chest:
        case PropsType::Crystal:
        case PropsType::AutoMergeKey:
        case PropsType::RelicKey:
        case PropsType::RelicCoin:
        case PropsType::DragonCrystal:
        case PropsType::TraitCoin:
        case PropsType::TraitKey:
        case PropsType::MarketCoin:
        case PropsType::MarketPoint:
        case PropsType::MagicGearTicket:
        case PropsType::SkillTicket:
        case PropsType::PetTicket:
        case PropsType::StarAsh:
        case PropsType::Cash:
        case PropsType::ResearchScroll:
            return &GearPath();
        default:
            return nullptr;
    }
}

// Scans the rows in table order and returns the icon of the first one with this type, so later
// rows of the same type have no effect. The result points into the table row and is null when the
// table or a matching row is absent.
const std::string* FirstPropsIcon(PropsType type)
{
    if (auto* table = Cfg::Global::TbProps::Instance())
    {
        for (const Cfg::Global::CfgProps* row : table->DataList())
        {
            if (row->Type == type)
            {
                return &row->Icon;
            }
        }
    }
    return nullptr;
}

// Works for any table with a static Instance, a GetOrDefault taking one int, and rows that have an
// IconPath. A missing table or row gives null, which callers take as "leave the picture alone".
template <class Table>
const std::string* RowIcon(int index)
{
    auto* table = Table::Instance();
    auto* row = table != nullptr ? table->GetOrDefault(index) : nullptr;
    return row != nullptr ? &row->IconPath : nullptr;
}

// The picture an icon of the kind shows; none keeps the template's (gold, gems, gear).
const std::string* IconImage(PropsType type, int index)
{
    switch (type)
    {
        case PropsType::Gold:
        case PropsType::Gem:
        case PropsType::Gear:
            return nullptr;
        case PropsType::Weapon:
            return RowIcon<Cfg::Gear::TbWeapon>(index);
        case PropsType::Armor:
            return RowIcon<Cfg::Gear::TbArmor>(index);
        case PropsType::Pet:
            return RowIcon<Cfg::Pet::TbPet>(index);
        case PropsType::Skill:
            return RowIcon<Cfg::Battle::TbSkill>(index);
        default:
            // The index plays no part here: kinds without a table of their own are found by type
            // alone.
            return FirstPropsIcon(type);
    }
}

// Relies on the prefab layout: the picture must sit on the first child, because a flight moves and
// scales that child separately from the root. Null when there is no child or it has no Image.
Image* FirstChildImage(GameObject& go)
{
    Transform& root = go.GetTransform();
    return root.ChildCount() > 0 ? root.GetChild(0).GetGameObject().GetComponent<Image>() : nullptr;
}

// Does not clamp t; callers keep it within 0 to 1.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }

}  // namespace

// One icon's whole flight on one replayable tween: the move to the destination (in-sine, T), the
// burst of its image out and back (linear B, then in-sine T - B), the punch of its image at the end
// (out-sine up and down, 0.05 s each), then the landing.
class IconFlight final : public Tween
{
public:
    explicit IconFlight(UIFloat& owner) : Tween(1), m_Owner(owner)
    {
        // Keeps the tween alive after it completes, so DoItemMove can restart it for another icon.
        SetAutoKill(false);
        // Registered once and used by every replay. Landed reads the flight's current fields, so
        // it reports the latest launch.
        OnComplete([this] { m_Owner.Landed(*this); });
    }

    // Sets everything Render needs for one icon. The duration covers the flight plus both punch
    // halves, so a flight of 1.0 s completes, and therefore lands, at 1.1 s.
    void Launch(GameObject* go, const std::string* path, Vector2 start, Vector2 end, Vector3 scale, double flight,
                double burst, Vector3 burstPoint)
    {
        m_Alive = ObjectRef<GameObject>(go);
        Path = path;
        m_Rect = go != nullptr ? go->GetRectTransform() : nullptr;
        Image* image = go != nullptr ? FirstChildImage(*go) : nullptr;
        m_Image = image != nullptr ? &image->GetTransform() : nullptr;
        m_Start = start;
        m_End = end;
        m_Scale = scale;
        m_Flight = flight;
        m_Burst = burst;
        m_BurstPoint = burstPoint;
        SetDuration(flight + 2 * PunchSeconds);
    }
    GameObject* Alive() const { return m_Alive.Get(); }
    // Forgets its objects, so a replay shows nothing on an instance that went back to its pool.
    void Clear()
    {
        // Path, Type, Index and Share are left alone on purpose: Landed still reads them after
        // this call.
        m_Alive = ObjectRef<GameObject>();
        m_Rect = nullptr;
        m_Image = nullptr;
    }

    // Borrowed, not owned. It names the pool the instance came from, and Landed needs the same
    // path to give the instance back.
    const std::string* Path = nullptr;
    PropsType Type{};
    int Index = 0;
    // The part of the event's amount that this icon announces on landing.
    BigInteger Share;
    // True from launch until landing. Landed does nothing when it is false, so a share is
    // announced once per launch.
    bool InAir = false;

protected:
    // Computes the whole pose from t, in seconds since launch, and keeps nothing between calls. A
    // skipped frame or a jump to the end therefore still gives the right pose.
    void Render(int, double t, bool) override
    {
        // An icon destroyed with its scene while in the air is no longer drawn.
        if (m_Rect == nullptr || m_Alive.Get() == nullptr)
        {
            return;
        }
        // Held at the flight time during the punch, so the icon rests on its destination while the
        // image still pulses.
        const double flight = std::min(t, m_Flight);
        const float move = float(EaseValue(Ease::InSine, m_Flight > 0 ? flight / m_Flight : 1));
        // Moves the root only. The burst below is a local offset of the child image, so the two
        // motions add up without knowing about each other.
        m_Rect->SetAnchoredPosition({Lerp(m_Start.x, m_End.x, move), Lerp(m_Start.y, m_End.y, move)});
        if (m_Image == nullptr)
        {
            return;
        }
        // With a flight of 1.0 s and a burst of 0.3 s, t = 0.15 puts the image halfway out to the
        // burst point. A burst of zero never enters this branch, so the division has a positive
        // divisor.
        if (flight < m_Burst)
        {
            m_Image->SetLocalPosition(Lerp({}, m_BurstPoint, float(flight / m_Burst)));
        }
        else
        {
            // The rest of the flight brings the image back to the icon's centre. With the same
            // numbers, t = 0.65 is halfway through the 0.7 s return; in-sine of 0.5 is about 0.29,
            // so the image has covered 29% of the way back.
            const double back = m_Flight - m_Burst;
            const float k = float(EaseValue(Ease::InSine, back > 0 ? (flight - m_Burst) / back : 1));
            m_Image->SetLocalPosition(Lerp(m_BurstPoint, {}, k));
        }
        const Vector3 big = m_Scale + Vector3{PunchGrowth, PunchGrowth, PunchGrowth};
        const double punch = t - m_Flight;
        if (punch <= 0)
        {
            // Written on every frame of the flight, which also clears any scale the pooled image
            // still had from earlier use.
            m_Image->SetLocalScale(m_Scale);
        }
        else if (punch < PunchSeconds)
        {
            m_Image->SetLocalScale(Lerp(m_Scale, big, float(EaseValue(Ease::OutSine, punch / PunchSeconds))));
        }
        else
        {
            // Limited to 1 so a late frame cannot shrink the image below its normal scale. At
            // 0.075 s into the punch this is 0.5, out-sine gives about 0.71, and an image of scale
            // 1 stands near 1.06.
            const double down = std::min(1.0, (punch - PunchSeconds) / PunchSeconds);
            m_Image->SetLocalScale(Lerp(big, m_Scale, float(EaseValue(Ease::OutSine, down))));
        }
    }

private:
    UIFloat& m_Owner;
    // Checked before the two raw pointers below are used, because they dangle once the object is
    // destroyed.
    ObjectRef<GameObject> m_Alive;
    RectTransform* m_Rect = nullptr;
    Transform* m_Image = nullptr;
    Vector2 m_Start;
    Vector2 m_End;
    Vector3 m_Scale;
    double m_Flight = 1;
    double m_Burst = 0.3;
    Vector3 m_BurstPoint;
};

UIFloat::UIFloat() = default;
UIFloat::~UIFloat() = default;

UIFloat::DestinationType UIFloat::DestinationOf(PropsType type)
{
    // Only chooses where a kind belongs. DestinationPoint finds the actual position, and for
    // several of these values it settles for the centre.
    switch (type)
    {
        case PropsType::Gold:
            return DestinationType::GoldBar;
        case PropsType::Gem:
            return DestinationType::GemBar;
        case PropsType::Crystal:
        case PropsType::RelicCoin:
        case PropsType::Gear:
        case PropsType::Weapon:
        case PropsType::Armor:
        case PropsType::Skill:
            return DestinationType::Slime;
        case PropsType::GemKey:
        case PropsType::GoldKey:
        case PropsType::RelicKey:
        case PropsType::TraitKey:
            return DestinationType::Stage;
        case PropsType::StarAsh:
        case PropsType::MagicGearTicket:
        case PropsType::SkillTicket:
        case PropsType::PetTicket:
        case PropsType::Cash:
            return DestinationType::Shop;
        case PropsType::Pet:
            return DestinationType::Pet;
        case PropsType::Drill:
            return DestinationType::MineDrill;
        case PropsType::Pickaxe:
            return DestinationType::MinePickaxe;
        case PropsType::Bomb:
            return DestinationType::MineBomb;
        case PropsType::OreCube:
        case PropsType::ResearchScroll:
            return DestinationType::MineOre;
        case PropsType::Scissors:
            return DestinationType::Scissors;
        case PropsType::Chest:
            return DestinationType::Chest;
        case PropsType::AutoMergeKey:
            return DestinationType::AutoMergeKey;
        case PropsType::DragonCrystal:
            return DestinationType::DragonCrystal;
        case PropsType::TraitCoin:
            return DestinationType::TraitCoin;
        case PropsType::MarketCoin:
            return DestinationType::MarketCoinBar;
        case PropsType::MarketPoint:
            return DestinationType::MarketPointBar;
        default:
            return DestinationType::None;
    }
}

void UIFloat::OnCreate()
{
    // The containers are put in place first, and rectTransform is set before the listeners are
    // added, since the handlers convert screen points through it.
    Arrange();
    rectTransform = Comps.mTransPanel;
    eventGroup.Add<FloatItemEvent>([this](FloatItemEvent& m) { OnFloatItem(m); });
    eventGroup.Add<FloatItemArriveEvent>([this](FloatItemArriveEvent& m) { OnFloatItemArrive(m); });
    eventGroup.Add<FloatPropNumEvent>([this](FloatPropNumEvent& m) { OnFloatPropNum(m); });
    eventGroup.Add<FloatEquipmentEvent>([this](FloatEquipmentEvent& m) { OnFloatEquipment(m); });
}

void UIFloat::OnDestroy()
{
    // Icons still in the air land now, while the arrivals are still heard, so the displayed
    // counters do not stay behind; numbers and equipments end (their instances go back, OnOver runs).
    for (const std::shared_ptr<IconFlight>& flight : flights)
    {
        if (flight->InAir)
        {
            // Completing runs Landed, which sends the arrival and appends to idleFlights, not to
            // the vector this loop walks. Idle flights skip this step and are only killed.
            flight->Complete();
        }
        flight->Kill();
    }
    flights.clear();
    // These are raw pointers to objects owned by flights, so both lists have to be emptied
    // together.
    idleFlights.clear();
    if (TweenEngine* engine = TweenEngine::CurrentIfAny())
    {
        // Matches the SetTarget(this) calls on the number and equipment tweens. Icon flights set
        // no target, which is why they are handled separately above.
        engine->Kill(TweenId(static_cast<const void*>(this)), true);
    }
    eventGroup.RemoveAll();
}

// A layout built from the holder lays the containers out flat; stretch them over the overlay,
// the top container inside its canvas. A layout file brings its own tree.
void UIFloat::Arrange()
{
    UIFloatComps& c = Comps;
    // Only a flat layout has the top container directly under the panel. After one run its parent
    // is the canvas, so a second call returns here and changes nothing.
    if (c.mTransTop->GetTransform().Parent() != &c.mTransPanel->GetTransform())
    {
        return;
    }
    RectTransform* canvas = c.mCanvasTop->GetGameObject().GetRectTransform();
    for (RectTransform* node : {c.mTransMiddle, canvas, c.mTransFloatText})
    {
        node->SetParent(c.mTransPanel, false);
        node->StretchToParent();
    }
    c.mTransTop->SetParent(canvas, false);
    c.mTransTop->StretchToParent();
    // Within a canvas later siblings are drawn over earlier ones, so the number layer goes last
    // among the panel's children.
    c.mTransFloatText->GetTransform().SetAsLastSibling();
}

Vector2 UIFloat::ScreenToLocal(Vector2 screen, const Camera* camera) const
{
    // Falls back to the zero point both before OnCreate has set the panel and when the screen
    // point cannot be projected onto it.
    if (rectTransform == nullptr)
    {
        return {};
    }
    return rectTransform->ScreenPointToLocalPoint(screen, camera).value_or(Vector2{});
}

Vector2 UIFloat::DestinationPoint(DestinationType destination, const Camera* camera, Vector3& scale) const
{
    // The output is set before any lookup, so every path out of the method leaves a usable scale.
    scale = Vector3::One();
    WindowStack* stack = WindowStack::Current();
    const Transform* target = nullptr;
    switch (destination)
    {
        case DestinationType::GoldBar:
        case DestinationType::GemBar:
            if (const UIResBar* bar = stack != nullptr ? stack->GetWindow<UIResBar>() : nullptr)
            {
                target = destination == DestinationType::GoldBar ? bar->Comps.mTransGoldIcon : bar->Comps.mTransGemIcon;
                if (const GameObject* panel = bar->Panel())
                {
                    // Icons flying to the resource bar take on its panel's scale, so they match
                    // the bar when they land.
                    scale = panel->GetTransform().LocalScale();
                }
            }
            break;
        case DestinationType::MineDrill:
        case DestinationType::MinePickaxe:
        case DestinationType::MineBomb:
        case DestinationType::MineOre:
            if (UIMineGameHud* hud = UIMineGameHud::Inst())
            {
                UIMineGameComps& c = hud->HudComps();
                // The cast to the common base gives the conditional chain one type, since the
                // nodes it chooses between need not share a pointer type.
                const Component* node = destination == DestinationType::MineDrill     ? c.mEventTdrill
                                        : destination == DestinationType::MinePickaxe ? c.mEventTpickax
                                        : destination == DestinationType::MineBomb    ? static_cast<const Component*>(c.mEventTbmob)
                                                                                      : c.mTransiconMine;
                target = node != nullptr ? &node->GetTransform() : nullptr;
            }
            // Without the mining screen the icon aims at the mine tab, which the tab bar does not
            // show yet: the centre.
            break;
        case DestinationType::DragonCrystal:
            if (const UIPassCard* pass = stack != nullptr ? stack->GetWindow<UIPassCard>() : nullptr)
            {
                target = &pass->Comps.mSliderLv->GetTransform();
            }
            break;
        default:
            // The tab bar's cells, the main screen's bomb-task button, the merge board's buttons,
            // the trait window's coin and the market's icons are not shown
            // by their windows yet; the icon lands at the centre and still arrives.
            break;
    }
    if (target == nullptr)
    {
        return {};
    }
    // The target sits in another window, so its local coordinates mean nothing here. Its world
    // position goes to the screen and then into this overlay's panel, using the same camera for
    // both steps.
    return ScreenToLocal(WorldToScreenPoint(camera, target->Position()), camera);
}

void UIFloat::OnFloatItem(FloatItemEvent& message)
{
    const int count = message.ImgCount;
    if (count <= 0)
    {
        // A gain sent without icons would never reach the displayed counter: it arrives as one.
        if (message.DropNum.Sign() > 0)
        {
            OnItemArrived(message.Type, message.Index, message.DropNum);
        }
        return;
    }
    // The top layer shows icons whatever else is open. The middle layer belongs with the main
    // screen: if that is closed or hidden, the whole amount arrives as a single event without
    // icons.
    RectTransform* parent = message.TopShow ? Comps.mTransTop : Comps.mTransMiddle;
    if (!message.TopShow)
    {
        WindowStack* stack = WindowStack::Current();
        const UIMain* main = stack != nullptr ? stack->GetWindow<UIMain>() : nullptr;
        if (main == nullptr || !main->Visible())
        {
            OnItemArrived(message.Type, message.Index, message.DropNum);
            return;
        }
    }
    // Looked up once per event: finding the camera walks the scene.
    const Camera* camera = Camera::Main();
    const Vector2 start = ScreenToLocal(message.ScreenPos, camera);
    Vector3 scale;
    const Vector2 end = DestinationPoint(DestinationOf(message.Type), camera, scale);
    // Integer division drops the remainder, and the last icon makes up for it. A gain of 10 on 3
    // icons gives 3, 3 and 4; a gain of 2 on 5 icons gives four shares of 0 and a last one of 2.
    BigInteger share = message.DropNum / count;
    BigInteger given;
    for (int i = 0; i < count; ++i)
    {
        if (i == count - 1)
        {
            // What is left rather than another equal share, so the shares add up to DropNum
            // exactly.
            share = message.DropNum - given;
        }
        else
        {
            given += share;
        }
        DoItemMove(message.Type, message.Index, start, end, scale, *parent, share);
    }
}

// Launches one icon, or announces its share at once when the kind has no template, there is no
// asset manager or no instance is available. Each call therefore leads to one arrival, now or on
// landing.
void UIFloat::DoItemMove(PropsType type, int index, Vector2 start, Vector2 end, Vector3 scale, RectTransform& parent,
                         const BigInteger& share)
{
    const std::string* path = IconTemplate(type);
    Game::AssetMgr* assets = Game::AssetMgr::Instance();
    GameObject* go = path != nullptr && assets != nullptr ? assets->GetSceneObject(*path, FloatItemMax) : nullptr;
    if (go == nullptr)
    {
        OnItemArrived(type, index, share);
        return;
    }
    go->GetTransform().SetParent(&parent, false);
    if (const std::string* icon = IconImage(type, index))
    {
        if (Image* image = FirstChildImage(*go))
        {
            Game::SpriteLoadHelper::LoadSprite(*image, *icon, false);
        }
    }
    go->GetTransform().SetLocalScale(scale);
    if (RectTransform* rect = go->GetRectTransform())
    {
        // Puts the icon at its start already here, so it does not depend on the tween having
        // rendered first.
        rect->SetAnchoredPosition(start);
    }

    Random& random = Random::Global();
    // Drawn anew for each icon, so icons of one event scatter in different directions and land at
    // different moments. An angle of a quarter turn with radius 50 gives a burst point of about
    // (0, 50).
    const float angle = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
    const int radius = random.Range(30, 80);
    const float flightTime = random.Range(0.8f, 1.2f);
    // At most 0.4 s, while a flight lasts at least 0.8 s, so the image always has time left to
    // return.
    const float burstTime = random.Range(0.2f, 0.4f);
    const Vector3 burst{float(radius) * std::cos(angle), float(radius) * std::sin(angle), 0};

    IconFlight* flight = nullptr;
    // Takes the most recently landed flight. Entries whose tween is no longer active cannot be
    // restarted; they are dropped from the idle list until a usable one turns up or the list is
    // empty.
    while (!idleFlights.empty() && flight == nullptr)
    {
        IconFlight* idle = idleFlights.back();
        idleFlights.pop_back();
        if (idle->IsActive())
        {
            flight = idle;
        }
    }
    const bool fresh = flight == nullptr;
    if (fresh)
    {
        flights.push_back(std::make_shared<IconFlight>(*this));
        flight = flights.back().get();
    }
    else
    {
        flight->Clear();
        // Rewinds the tween while it holds no objects. Launch then gives it the new instance and
        // duration.
        flight->Restart();
    }
    // Landed reports these values, so they have to be complete before the tween can finish.
    flight->Type = type;
    flight->Index = index;
    flight->Share = share;
    flight->InAir = true;
    // The image starts where the template has it: at the icon's centre, at the icon scale.
    flight->Launch(go, path, start, end, scale, flightTime, burstTime, burst);
    if (fresh)
    {
        // A new flight joins the engine only now, with its duration and fields already set. A
        // reused one is still registered because it is not killed on completion.
        TweenEngine::Current().Add(flights.back());
    }
    ++flying;
}

// Ends one flight: announces its share, returns its instance and makes the flight available again.
// The InAir check makes a repeated call harmless to the flying count and the counters.
void UIFloat::Landed(IconFlight& flight)
{
    if (!flight.InAir)
    {
        return;
    }
    flight.InAir = false;
    --flying;
    // Must be read before Clear, which empties the reference. It is null if the object was
    // destroyed during the flight; the share is still announced, and there is just nothing to
    // return.
    GameObject* go = flight.Alive();
    flight.Clear();
    OnItemArrived(flight.Type, flight.Index, flight.Share);
    if (Game::AssetMgr* assets = Game::AssetMgr::Instance(); assets != nullptr && go != nullptr)
    {
        assets->ReturnSceneObject(*flight.Path, go);
    }
    // Done last because the arrival event runs other code while Share is still passed by
    // reference. If a listener launches new icons at that point, this flight is not yet in the
    // idle list and cannot be overwritten.
    idleFlights.push_back(&flight);
}

// The common end of every gain, flown or not: first the sound, then the event with the amount.
// Market coins share the gold sound and market points the gem sound; the rest use the general one.
void UIFloat::OnItemArrived(PropsType type, int index, const BigInteger& delta)
{
    Cfg::SoundType sound = Cfg::SoundType::CommonResourceReach;
    if (type == PropsType::Gold || type == PropsType::MarketCoin)
    {
        sound = Cfg::SoundType::CommonGetGold;
    }
    else if (type == PropsType::Gem || type == PropsType::MarketPoint)
    {
        sound = Cfg::SoundType::CommonGetGem;
    }
    Game::SounndPlayEvent sounds;
    sounds.SoundType = sound;
    sounds.Priority = ArriveSoundPriority;
    EventBus::Current().Send(sounds);
    FloatItemArriveEvent arrived;
    arrived.Type = type;
    arrived.Index = index;
    arrived.DeltaNum = delta;
    EventBus::Current().Send(arrived);
}

// Reacts to the event sent by OnItemArrived, and to the same event from any other sender. Only
// four kinds have a displayed counter here; the flag passed on is true for gold and market coins,
// false for gems and market points.
void UIFloat::OnFloatItemArrive(FloatItemArriveEvent& message)
{
    Game::DataMgrCore* data = Game::DataMgrCore::Instance();
    if (data == nullptr)
    {
        return;
    }
    switch (message.Type)
    {
        case PropsType::Gold:
            data->SetUIResNum(true, message.DeltaNum);
            break;
        case PropsType::Gem:
            data->SetUIResNum(false, message.DeltaNum);
            break;
        case PropsType::MarketCoin:
            data->SetMarketUIResNum(true, message.DeltaNum);
            break;
        case PropsType::MarketPoint:
            data->SetMarketUIResNum(false, message.DeltaNum);
            break;
        default:
            break;
    }
}

// Display only: it announces no arrival and changes no counter, so without an instance it can
// simply return.
void UIFloat::OnFloatPropNum(FloatPropNumEvent& message)
{
    Game::AssetMgr* assets = Game::AssetMgr::Instance();
    GameObject* go = assets != nullptr ? assets->GetSceneObject(NumPath(), FloatNumMax) : nullptr;
    if (go == nullptr)
    {
        return;
    }
    Transform& root = go->GetTransform();
    root.SetParent(message.TopShow ? Comps.mTransFloatText : Comps.mTransMiddle, false);
    root.SetLocalScale(Vector3::One());
    CanvasGroup* group = go->GetComponent<CanvasGroup>();
    if (group != nullptr)
    {
        // The previous use of this pooled instance ended with a fade to 0, so without this reset
        // the number would stay invisible.
        group->SetAlpha(1);
    }
    Text* text = root.ChildCount() > 0 ? root.GetChild(0).GetGameObject().GetComponent<Text>() : nullptr;
    if (text != nullptr)
    {
        if (message.AdditionNum.Sign() > 0)
        {
            // An addition of 5 on a drop of 20 shows a coloured "+5" with "+20" on the line below.
            // Without a positive addition only the "+20" line appears.
            text->SetText(Format::Composite("<size=30><color=#FFE000>+{0}</color></size><br>+{1}",
                                            {message.AdditionNum, message.DropNum}));
        }
        else
        {
            text->SetText(Format::Composite("+{0}", {message.DropNum}));
        }
        Transform& textNode = text->GetTransform();
        // The expected nesting is root, then text as its first child, then icon as the text's
        // first child.
        Image* icon = textNode.ChildCount() > 0 ? textNode.GetChild(0).GetGameObject().GetComponent<Image>() : nullptr;
        // Only weapons and armor are looked up by index. Unlike in IconImage, pets and skills use
        // the first props row of their type here.
        const std::string* path = message.Type == PropsType::Weapon ? RowIcon<Cfg::Gear::TbWeapon>(message.Index)
                                  : message.Type == PropsType::Armor
                                      ? RowIcon<Cfg::Gear::TbArmor>(message.Index)
                                      : FirstPropsIcon(message.Type);
        if (icon != nullptr && path != nullptr)
        {
            Game::SpriteLoadHelper::LoadSprite(*icon, *path, false);
        }
    }
    RectTransform* rect = go->GetRectTransform();
    const Vector2 start = ScreenToLocal(message.ScreenPos, Camera::Main());
    if (rect != nullptr)
    {
        // Has to come before the tween is built, because the end height is worked out from the
        // local position at that moment.
        rect->SetAnchoredPosition(start);
    }
    // The tween may outlive the object, so the callback holds a checked reference instead of the
    // bare pointer.
    ObjectRef<GameObject> ref(go);
    SequenceHandle sequence = TweenEngine::Current().NewSequence();
    // From a local y of 40 this rises to 140 in one second. The fade is appended, so it starts
    // only afterwards and the number lasts 1.3 s; without a CanvasGroup the sequence ends with the
    // rise.
    sequence->Append(Tweens::LocalMoveY(root, root.LocalPosition().y + NumberRise, NumberRiseSeconds)
                         ->SetEase(Ease::Linear));
    if (group != nullptr)
    {
        sequence->Append(Tweens::Fade(*group, 0, NumberFadeSeconds)->SetEase(Ease::Linear));
    }
    sequence->SetTarget(this);
    sequence->OnComplete(
        [ref]
        {
            // The manager is looked up again on completion, since it may be gone by then, for
            // instance when the overlay is being torn down.
            if (Game::AssetMgr* pool = Game::AssetMgr::Instance(); pool != nullptr && ref.Get() != nullptr)
            {
                pool->ReturnSceneObject(NumPath(), ref.Get());
            }
        });
}

void UIFloat::OnFloatEquipment(FloatEquipmentEvent& message)
{
    Game::AssetMgr* assets = Game::AssetMgr::Instance();
    GameObject* go = assets != nullptr ? assets->GetSceneObject(EquipmentPath(), FloatEquipmentMax) : nullptr;
    // Copied because the completion callback runs long after the message reference has stopped
    // being valid.
    std::function<void()> onOver = message.OnOver;
    if (go == nullptr)
    {
        // Without an instance nothing is shown; the caller still hears that it is over.
        if (onOver)
        {
            onOver();
        }
        return;
    }
    auto* table = Cfg::Equipment::TbEquipment::Instance();
    // The row is keyed by type and level together. If there is none, the pictures are not set, but
    // the flight and its callback go ahead.
    const Cfg::Equipment::CfgEquipment* row = table != nullptr ? table->GetOrDefault(message.Type, message.Level) : nullptr;
    if (row != nullptr)
    {
        if (Image* background = go->GetComponent<Image>())
        {
            Game::SpriteLoadHelper::LoadRarityBg(*background, row->Rarity);
        }
        if (Image* icon = FirstChildImage(*go))
        {
            Game::SpriteLoadHelper::LoadSprite(*icon, row->GetIconPath(), false);
        }
    }
    Transform& root = go->GetTransform();
    root.SetParent(Comps.mTransTop, false);
    // The last flight shrank this instance to nothing, so its scale is restored before it is shown
    // again.
    root.SetLocalScale(Vector3::One());
    const Vector3 start = message.StartPos;
    root.SetPosition(start);
    ObjectRef<GameObject> ref(go);
    // Drives a progress value and recomputes the end point at each step, so the equipment follows
    // a hero who moves during the flight.
    auto tween = TweenEngine::Current().Value(
        0.0f, 1.0f, EquipmentSeconds,
        [ref, start](float value)
        {
            GameObject* object = ref.Get();
            if (object == nullptr)
            {
                return;
            }
            Battle::BattleMgr* battle = Battle::BattleMgr::Instance();
            Battle::BattleUnitMgr* units = battle != nullptr ? battle->UnitMgr() : nullptr;
            Battle::Unit* leader = units != nullptr ? units->Leader.get() : nullptr;
            if (leader == nullptr || leader->View == nullptr)
            {
                // With no hero to fly to, the object is hidden but the tween keeps running. It
                // reappears if a hero turns up in time, and OnOver still comes at the end.
                object->SetActive(false);
                return;
            }
            object->SetActive(true);
            // The hero lives in the battle camera's world, so its position goes through the screen
            // into the main camera's world. If either camera is missing, that conversion is
            // skipped and the value is used as it is.
            const Vector3 screen = battle->Camera().Camera.Get() != nullptr
                                       ? battle->Camera().Camera->WorldToScreenPoint(leader->View->GetTransform().Position())
                                       : leader->View->GetTransform().Position();
            const Camera* main = Camera::Main();
            const Vector3 end = main != nullptr ? main->ScreenToWorldPoint(screen) : screen;
            const Vector3 half = (end - start) / 2.0f;
            Vector3 normal{half.y, -half.x, 0};
            const float length = std::sqrt(normal.x * normal.x + normal.y * normal.y);
            // Start and end at nearly the same x and y give a length close to zero; the zero
            // vector avoids dividing by it.
            normal = length <= 0.00001f ? Vector3{} : normal / length;
            const Vector3 control = half + normal * EquipmentBend;
            const float t = std::clamp(value, 0.0f, 1.0f);
            const float u = 1 - t;
            // Weights of a quadratic Bezier curve, which always add up to 1. At t = 0.5 they are
            // 0.25, 0.5 and 0.25; at 0 and 1 the object is exactly at the start and the end.
            object->GetTransform().SetPosition(start * (u * u) + control * (2 * t * u) + end * (t * t));
            const float size = 1 - t;
            object->GetTransform().SetLocalScale({size, size, size});
        });
    tween->SetEase(Ease::Default).SetTarget(this);
    tween->OnComplete(
        [ref, onOver]
        {
            if (Game::AssetMgr* pool = Game::AssetMgr::Instance(); pool != nullptr && ref.Get() != nullptr)
            {
                // Undoes the hiding above, so an instance whose hero vanished does not go back to
                // the pool inactive.
                ref->SetActive(true);
                pool->ReturnSceneObject(EquipmentPath(), ref.Get());
            }
            // Outside the pool check, so the caller is told even when the instance or the manager
            // no longer exists.
            if (onOver)
            {
                onOver();
            }
        });
}

}  // namespace Ostrand::UI
