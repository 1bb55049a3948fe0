/*
 * Drives the shop window: three draw machines with an experience bar, plus gift, gem and special
 * pages picked by tab. Opening repaints the machine cards and locks, then presses a tab at the end
 * of the frame, and that press fills the chosen page. A draw hands its machine and count to a
 * result window; when that window closes, an event animates the bar from the experience last shown
 * to the current one. Countdowns, animations and cell building outlive a close and end in the
 * destroy hook, so everything they capture must last until then.
 */
#include "ui/shop/UIShop.h"

#include <algorithm>

#include "config/EnumTraits.h"
#include "config/enums/RarityTypeExt.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "config/output/CfgAdConfig.h"
#include "config/output/CfgShopSummon.h"
#include "config/purchase/CfgShopItem.h"
#include "core/assets/DefaultPackageLoad.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/events/PropsEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reddot/RedDotMgr.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "core/util/BigIntegerFormatter.h"
#include "core/util/TimeHelper.h"
#include "liveops/DataMgrShop.h"
#include "liveops/GoodsMgr.h"
#include "liveops/FamilyRef.h"
#include "platform/Asset.h"
#include "platform/AssetHandle.h"
#include "platform/Color.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Binding.h"
#include "platform/ui/LayoutBuilder.h"
#include "platform/ui/LayoutJson.h"
#include "progression/DataMgrAd.h"
#include "progression/DataMgrEquip.h"
#include "progression/DataMgrPet.h"
#include "progression/DataMgrSkill.h"
#include "sdk/AdjustEventHelp.h"
#include "sdk/SdkEventHelp.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/ShopItemExt.h"
#include "ui/shop/UISecretShop.h"
#include "ui/shop/UIShopRreview.h"
#include "ui/shop/UIShopRule.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::Purchase::CfgShopItem;

namespace
{

constexpr std::array<Cfg::AdjustPointType, 3> ReadyPoints = {Cfg::AdjustPointType::T2_callgear_video_ad_imp,
                                                             Cfg::AdjustPointType::T2_callskill_video_ad_imp,
                                                             Cfg::AdjustPointType::T2_callfriend_video_ad_imp};
// Indexed by machine number; OnPaidDraw reports this name after a price was taken.
constexpr std::array<const char*, 3> KindNames = {"Skill", "Pet", "Gear"};
// Shared by the label and bar tweens of ExpAnim. The bar's completion writes the final label text,
// so a longer label tween would overwrite it.
constexpr double ExpAnimSeconds = 0.3;
constexpr int NewLevelTextId = 514002;
constexpr int NewRarityTextId = 514003;

// A null target is skipped, here and in the two helpers below, so a holder field that is not set
// leaves the rest of a refresh running.
void Show(GameObject* go, bool shown)
{
    if (go != nullptr)
    {
        go->SetActive(shown);
    }
}

void Show(Component* c, bool shown)
{
    if (c != nullptr)
    {
        c->GetGameObject().SetActive(shown);
    }
}

void SetText(Text* text, const std::string& value)
{
    if (text != nullptr)
    {
        text->SetText(value);
    }
}

// Scans the whole table and keeps its order, which the pages rely on when they match offers to
// cells by position. The result holds pointers to table rows, not copies, and is empty when the
// table is absent.
std::vector<const CfgShopItem*> OffersOf(Cfg::ShopItemPage page)
{
    std::vector<const CfgShopItem*> offers;
    if (auto* table = Cfg::Purchase::TbShopItem::Instance())
    {
        for (const CfgShopItem* row : table->DataList())
        {
            if (row->Page == page)
            {
                offers.push_back(row);
            }
        }
    }
    return offers;
}

// May return null, and the callers pick a default: AllowBuy refuses, Title counts 0 purchases, and
// the ad buttons act as if no week card was bought.
Game::DataMgrShop* Shop()
{
    static Game::FamilyRef<Game::DataMgrShop> ref;
    return ref.WithRecord();
}

bool AllowBuy(const CfgShopItem& cfg)
{
    Game::DataMgrShop* shop = Shop();
    return shop != nullptr && shop->ShopAllowBuy(cfg);
}

std::string Title(const CfgShopItem& cfg)
{
    Game::DataMgrShop* shop = Shop();
    // The localized name is itself the format string: {0} takes the number bought and {1} the
    // purchase limit.
    return Format::Composite(Game::L10nHelper::GetLanguage(cfg.Name), shop != nullptr ? shop->GetShopBuyCnt(cfg) : 0,
                             cfg.PurchaseLimit);
}

// The offer must be a table row and not a local, because the listener keeps its address until the
// next wiring.
void WireBuy(UIButtonSuper* button, const CfgShopItem& cfg)
{
    if (button == nullptr)
    {
        return;
    }
    // Pages are refilled on each tab press and after purchases. Without this, listeners would pile
    // up and one press would start several purchases.
    button->OnClick().RemoveAllListeners();
    const CfgShopItem* offer = &cfg;
    button->OnClick().AddListener([offer] { ShopItemExt::HandlerShopItem(*offer); });
}

const Cfg::Global::CfgCommon* Common()
{
    auto* table = Cfg::Global::TbCommon::Instance();
    return table != nullptr ? &table->Data() : nullptr;
}

std::string LvProgress(bool isMax, int value, int maxExp)
{
    return isMax ? Game::L10nHelper::GetLanguage(ShopGetCompsExt::MaxTextId) : Format::Composite("{0}/{1}", value, maxExp);
}

}  // namespace

// --- card -------------------------------------------------------------------------------------

void ShopGetStyleComps::InitIcon(Image& image, const std::string& path)
{
    Game::SpriteLoadHelper::LoadSprite(image, path, false);
}

// Each missing piece leaves the card as it is: no config or no style for the type changes nothing,
// a colour that does not parse keeps the light's colour, and an icon without a props row keeps
// that one image.
void ShopGetStyleComps::SetStyle(Cfg::PropsType propsType)
{
    const Cfg::Global::CfgCommon* common = Common();
    if (common == nullptr)
    {
        return;
    }
    const auto found = common->ShopGetStyles.find(propsType);
    if (found == common->ShopGetStyles.end())
    {
        return;
    }
    const Cfg::ShopGetStyle& style = found->second;
    if (const std::optional<Color> color = Color::ParseHtml(style.BgColor); color && mImgLight != nullptr)
    {
        mImgLight->SetColor(*color);
    }
    auto* props = Cfg::Global::TbProps::Instance();
    const std::array<std::pair<Image*, int>, 3> icons = {
        std::pair{mImgequip1, style.Icon1}, std::pair{mImgequip2, style.Icon2}, std::pair{mImgequip3, style.Icon3}};
    for (const auto& [image, id] : icons)
    {
        const Cfg::Global::CfgProps* row = props != nullptr ? props->GetOrDefault(id) : nullptr;
        if (image != nullptr && row != nullptr)
        {
            InitIcon(*image, row->Icon);
        }
    }
}

// Fills the banner's texts, then slides it in, pulses its labels and slides it out. The completion
// callback is what lets ExpAnim hide the banner and write the new level, so it also has to run
// when there is no banner object.
void ShopGetLvUpgradleTipComps::UpGradle(int orgLv, int newLv, std::function<void()> complete)
{
    SetText(mTmpOrgLv, std::to_string(orgLv));
    SetText(mTmpNewLv, Format::Composite(Game::L10nHelper::GetLanguage(NewLevelTextId), newLv));
    auto* levels = Cfg::Output::TbShopSummon::Instance();
    const Cfg::Output::CfgShopSummon* row = levels != nullptr ? levels->GetOrDefault(newLv) : nullptr;
    if (row != nullptr && !row->SummonPossibilities.empty())
    {
        const auto& list = row->SummonPossibilities;
        // With possibilities 60, 40, 0, 0 the first zero is at index 2, so the rarity at index 1
        // is named. Only the first zero counts; entries after it are not looked at.
        auto zero = std::find_if(list.begin(), list.end(), [](const auto& p) { return p.Possibility == 0; });
        // No zero entry, or a zero first entry: the last reachable one is named.
        const auto& named = zero == list.begin() ? list.front() : zero == list.end() ? list.back() : *(zero - 1);
        SetText(mTmptip, Format::Composite(Game::L10nHelper::GetLanguage(NewRarityTextId),
                                           Cfg::RarityTypeExt::GetLanguage(named.Rarity)));
    }
    if (mGameObject == nullptr)
    {
        // Nothing to animate, so the caller's follow-up runs at once; otherwise the card would
        // keep the old level.
        if (complete)
        {
            complete();
        }
        return;
    }
    TweenEngine& tweens = TweenEngine::Current();
    // The object's address is the id, and KillExpAnim builds the same one to stop the banner. The
    // kill below keeps two runs from moving one banner.
    const TweenId id(static_cast<const void*>(mGameObject));
    tweens.Kill(id);
    // The last run ended at x = -700, so the start position has to be set again before each slide.
    mGameObject->SetLocalPosition({707, 71, 0});
    SequenceHandle sequence = tweens.NewSequence();
    sequence->Append(Tweens::LocalMoveX(*mGameObject, 0, 0.5)->SetDelay(0.2).SetEase(Ease::Linear));
    // Yoyo loops go out and back in turn. The counts must stay even, or a label would be left at
    // 1.5 times its size: 2 is one pulse, 4 is two.
    const std::array<std::pair<Text*, int>, 3> pulses = {std::pair{mTmpOrgLv, 2}, std::pair{mTmpNewLv, 2},
                                                         std::pair{mTmptip, 4}};
    for (const auto& [label, loops] : pulses)
    {
        if (label != nullptr)
        {
            sequence->Append(Tweens::Scale(label->GetTransform(), Vector3{1.5f, 1.5f, 0}, 0.3)
                                 ->SetDelay(0.2)
                                 .SetEase(Ease::Linear)
                                 .SetLoops(loops, LoopType::Yoyo));
        }
    }
    sequence->Append(Tweens::LocalMoveX(*mGameObject, -700, 0.3)->SetDelay(0.1).SetEase(Ease::Linear));
    sequence->AppendCallback(std::move(complete));
    sequence->SetId(id);
}

// Writes the card's level, text and bar at once, without a tween. It serves the first paint of a
// card and the last step of ExpAnim, so both end in the same look.
void ShopGetCompsExt::SetLvExp(ShopGetComps& card, bool isMax, int lv, int minExp, int maxExp)
{
    SetText(card.mTmpLv, Format::Composite("{0}{1}", Game::L10nHelper::GetLanguage(LevelTextId), lv));
    SetText(card.mTmpLvProgress, LvProgress(isMax, minExp, maxExp));
    if (card.mRectlvbar != nullptr)
    {
        // The bar is full at the top level and also when maxExp is 0 or less, which avoids a
        // division by zero. The division is done in double: 25 of 100 gives a quarter of BarWidth,
        // where integers would give 0.
        const float width = isMax || maxExp <= 0 ? ShopGetComps::BarWidth
                                                 : float(double(minExp) / double(maxExp) * ShopGetComps::BarWidth);
        card.mRectlvbar->SetSizeDelta({width, ShopGetComps::BarHeight});
    }
}

// Takes two total experience values and has the table split each into a level and the progress
// within it. Label and bar then run side by side, and the bar's completion decides whether the
// level banner plays before the final numbers are written.
void ShopGetCompsExt::ExpAnim(ShopGetComps& card, int orgExp, int newExp)
{
    auto* levels = Cfg::Output::TbShopSummon::Instance();
    if (levels == nullptr || levels->DataList().empty() || card.mRectlvbar == nullptr || card.mTmpLvProgress == nullptr)
    {
        return;
    }
    int lv = 0, cur = 0, maxExp = 0, newLv = 0, newCur = 0, newMax = 0;
    const bool isMax = levels->GetExpAndLv(orgExp, lv, cur, maxExp);
    const bool isNewMax = levels->GetExpAndLv(newExp, newLv, newCur, newMax);
    TweenEngine& tweens = TweenEngine::Current();
    const TweenId labelId(static_cast<const void*>(card.mTmpLvProgress));
    const TweenId barId(static_cast<const void*>(card.mRectlvbar));
    // A second change can arrive while the first still runs; both tweens are stopped so that old
    // and new do not write the same label and bar.
    tweens.Kill(labelId);
    tweens.Kill(barId);
    Text* label = card.mTmpLvProgress;
    RectTransform* bar = card.mRectlvbar;
    ShopGetComps* target = &card;
    const bool levelUp = newLv > lv;
    // On a level-up the old level is filled first. Say level 1 stands at 8 of 10 and the new state
    // is level 2 at 3 of 20: the label runs from 8 to 10, the bar fills up, the banner plays 1 to
    // 2, and only then does the card read 3/20.
    const int labelEnd = levelUp ? maxExp : newCur;
    tweens.Value(cur, labelEnd, ExpAnimSeconds, [label, isMax, maxExp](int v) { label->SetText(LvProgress(isMax, v, maxExp)); })
        ->SetEase(Ease::Linear)
        .SetId(labelId);
    // Starts from the width now on screen, so a bar stopped halfway goes on from there without a
    // jump.
    const float from = bar->SizeDelta().x;
    const float to = levelUp || isMax || newMax <= 0 ? ShopGetComps::BarWidth
                                                     : float(double(newCur) / double(newMax) * ShopGetComps::BarWidth);
    // The lambda copies the computed numbers, as the locals are gone by the time it runs. The card
    // is held by address, so KillExpAnim must run before the holder dies.
    auto done = [target, levelUp, lv, newLv, isNewMax, newCur, newMax]
    {
        if (!levelUp)
        {
            SetLvExp(*target, isNewMax, newLv, newCur, newMax);
            return;
        }
        ShopGetLvUpgradleTipComps& banner = target->mShopGetLvUpgradleTipCompsSubShopGetLvUpgradleTip;
        Show(banner.mGameObject, true);
        // The banner's callback hides it and only then writes the new level, so the card shows the
        // old level while the banner plays.
        banner.UpGradle(lv, newLv,
                        [target, isNewMax, newLv, newCur, newMax]
                        {
                            Show(target->mShopGetLvUpgradleTipCompsSubShopGetLvUpgradleTip.mGameObject, false);
                            SetLvExp(*target, isNewMax, newLv, newCur, newMax);
                        });
    };
    tweens.Value(from, to, ExpAnimSeconds, [bar](float w) { bar->SetSizeDelta({w, ShopGetComps::BarHeight}); })
        ->SetEase(Ease::Linear)
        .SetId(barId)
        .OnComplete(done);
}

// The ids are the addresses that ExpAnim and UpGradle used for the label, the bar and the banner.
// A new tween on the card needs its id added here, or it would outlive the card. Null entries are
// skipped because no tween was started under them.
void ShopGetCompsExt::KillExpAnim(TweenEngine& tweens, const ShopGetComps& card)
{
    for (const void* id : {static_cast<const void*>(card.mTmpLvProgress), static_cast<const void*>(card.mRectlvbar),
                           static_cast<const void*>(card.mShopGetLvUpgradleTipCompsSubShopGetLvUpgradleTip.mGameObject)})
    {
        if (id != nullptr)
        {
            tweens.Kill(TweenId(id));
        }
    }
}

// --- window ---------------------------------------------------------------------------------

void UIShop::OnCreate()
{
    Arrange();
    // One event names one changed item, so just that counter is rewritten; types without a counter
    // fall out in RefCounter.
    eventGroup.Add<Game::PropsNumUpdateEvent>(
        [this](Game::PropsNumUpdateEvent& m)
        {
            if (m.Cfg != nullptr)
            {
                RefCounter(m.Cfg->Type);
            }
        });
    // The bar moves when the result window closes, not when the draw is paid.
    eventGroup.Add<Game::UIShopGetCloseEvent>([this](Game::UIShopGetCloseEvent& m) { OnExpChange(m.Type()); });
    // A purchase can be the week card, which changes what the ad buttons show, so all machines are
    // repainted before the visible page. RefPage follows _selectIndex and does nothing on the
    // machine tab.
    auto afterPurchase = [this]
    {
        for (int i = 0; i < UIShopComps::MachineCount; ++i)
        {
            RefAdBtn(i);
        }
        Log::Info("OnShopItemBuySuccess RefPage");
        RefPage();
    };
    eventGroup.Add<Game::ShopItemBuySuccessEvent>([afterPurchase](Game::ShopItemBuySuccessEvent&) { afterPurchase(); });
    eventGroup.Add<Game::ShopFirstBuyRecEvent>([afterPurchase](Game::ShopFirstBuyRecEvent&) { afterPurchase(); });
    _selectIndex = 0;
    // OnOpen does not read the counters again; after this the props event alone keeps them
    // current. The listeners stay until OnDestroy, so that also holds while the window is closed.
    RefCounters();
    Comps.mBtnClose->OnClick().AddListener([this] { UniWindowHelper::CloseWindow(WindowName()); });
    for (int tab = 0; tab < 4; ++tab)
    {
        Comps.Tab(tab)->OnClick().AddListener([this, tab] { OnTab(tab); });
    }
}

// A layout built from the holder shows every page at once in its tile; the pages are hidden by
// the tabs, so nothing to move. The banner starts hidden.
void UIShop::Arrange()
{
    for (ShopGetComps& card : Comps.mShopGetCompsItemList)
    {
        Show(card.mShopGetLvUpgradleTipCompsSubShopGetLvUpgradleTip.mGameObject, false);
    }
}

// Runs on each opening, unlike OnCreate. The machine cards are painted at once, while the tab
// pages wait for the press at the end of the frame.
void UIShop::OnOpen()
{
    if (Game::RedDotMgr* dots = Game::RedDotMgr::Instance())
    {
        dots->AddRedDotNodeView(Game::RedDotMgr::ShopGetAd, Comps.mRedPointCompstabGetadRedPoint.mGameObject);
        dots->AddRedDotNodeView(Game::RedDotMgr::ShopDay, Comps.mRedPointCompstabDayRedPoint.mGameObject);
    }
    RefMachineCards();
    RefLocks();
    // Shows the caption of the tab chosen last until that press picks one.
    if (const Text* label = Comps.Tab(_selectIndex)->GetGameObject().GetComponentInChildren<Text>())
    {
        Comps.mTmpTabSelect->SetText(label->GetText());
    }
    // The first user value, when it is an int, asks for a tab; without one, -1 is passed and tab 0
    // opens.
    const int* code = UserDatas().GetIf<int>(0);
    if (Engine* engine = Engine::Current())
    {
        // Opening again before the frame ends would leave two presses pending, and the older one
        // could choose the wrong tab.
        if (_tabRoutine.IsValid())
        {
            engine->Routines().Stop(_tabRoutine);
        }
        _tabRoutine = engine->Routines().Start(PressTabAtFrameEnd(code != nullptr ? *code : -1));
    }
}

Routine UIShop::PressTabAtFrameEnd(int code)
{
    co_await EndOfFrame();
    // The wait is over, so the handle is dropped before the press; OnClose must not stop a routine
    // that has already passed its wait.
    _tabRoutine = {};
    // Codes from 10 to 13 mean tabs 0 to 3, so 12 opens tab 2. A code above 13 presses nothing and
    // leaves the tab as it was, and one below 10 opens tab 0.
    if (code >= 10)
    {
        if (code - 10 <= 3)
        {
            OnTab(code - 10);
        }
    }
    else
    {
        OnTab(0);
    }
}

// Undoes only what OnOpen set up: the pending tab press and the two red dot views. Countdowns,
// experience animations and the special page's build go on until OnDestroy.
void UIShop::OnClose()
{
    if (Engine* engine = Engine::Current(); engine && _tabRoutine.IsValid())
    {
        engine->Routines().Stop(_tabRoutine);
        _tabRoutine = {};
    }
    if (Game::RedDotMgr* dots = Game::RedDotMgr::Instance())
    {
        dots->RemoveRedDotView(Game::RedDotMgr::ShopGetAd);
        dots->RemoveRedDotView(Game::RedDotMgr::ShopDay);
    }
}

// The tweens and routines stopped here hold this window or its labels by raw pointer, so one left
// running would write to destroyed objects.
void UIShop::OnDestroy()
{
    TweenEngine& tweens = TweenEngine::Current();
    for (int i = 0; i < UIShopComps::MachineCount; ++i)
    {
        // Must be spelled exactly as in RefAdBtn, since the text is the only link to the running
        // ad countdown.
        tweens.Kill(TweenId(Format::Composite("UIShop_{0}", i)));
    }
    tweens.Kill(TweenId(static_cast<const void*>(Comps.mUISubShopGiftCompsShopPageGift.mTmpDayTime)));
    tweens.Kill(TweenId(static_cast<const void*>(Comps.mUISubShopGiftCompsShopPageGift.mTmpWeekTime)));
    // The exp animations run on while the shop is closed; they end with it here.
    for (const ShopGetComps& card : Comps.mShopGetCompsItemList)
    {
        ShopGetCompsExt::KillExpAnim(tweens, card);
    }
    if (Engine* engine = Engine::Current())
    {
        // The build routine may still be waiting for a cell to load and would go on to use the
        // destroyed grid.
        for (RoutineHandle* routine : {&_tabRoutine, &_buildRoutine})
        {
            if (routine->IsValid())
            {
                engine->Routines().Stop(*routine);
                *routine = {};
            }
        }
    }
    eventGroup.RemoveAll();
}

void UIShop::OnTab(int index)
{
    UIButtonSuper* tab = Comps.Tab(index);
    // An unknown index returns before anything changes, so highlight, caption and page stay in
    // step.
    if (tab == nullptr)
    {
        return;
    }
    Comps.mTransTabSelect->SetLocalPosition(tab->GetTransform().LocalPosition());
    if (const Text* label = tab->GetGameObject().GetComponentInChildren<Text>())
    {
        Comps.mTmpTabSelect->SetText(label->GetText());
    }
    // Has to be set before RefPage, which reads it to choose the page to fill.
    _selectIndex = index;
    // Index 0 hides all three pages, which leaves the machine cards in view. The click event goes
    // out last, when the page is already filled.
    Show(Comps.mUISubShopGiftCompsShopPageGift.mGameObject, index == 1);
    Show(Comps.mUISubShopPageDayWeekCompsShopPageDayWeek.mGameObject, index == 2);
    Show(Comps.mUISubShopSpecialCompsShopPageSpecial.mGameObject, index == 3);
    RefPage();
    Game::UIShopTabClickEvent::SendEventMessage(index);
}

void UIShop::RefPage()
{
    switch (_selectIndex)
    {
        case 1: RefGiftPage(); break;
        case 2: RefGemPage(); break;
        case 3: RefSpecialPage(); break;
        default: break;
    }
}

// The skill, pet and gear parts are reached by a cast from the one core data object. A missing
// record, a failed cast and an unknown index all give 0, so the callers need no check of their
// own.
int UIShop::MachineExp(int i) const
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    if (core == nullptr || core->Data() == nullptr)
    {
        return 0;
    }
    switch (i)
    {
        case ShopGetItem_Skill:
            if (auto* f = dynamic_cast<const Game::DataMgrSkill*>(core)) return f->GetShopSkillExp();
            break;
        case ShopGetItem_Pet:
            if (auto* f = dynamic_cast<const Game::DataMgrPet*>(core)) return f->GetShopPetExp();
            break;
        case ShopGetItem_Equip:
            if (auto* f = dynamic_cast<const Game::DataMgrEquip*>(core)) return f->GetEquipShopExp();
            break;
        default: break;
    }
    return 0;
}

void UIShop::RefMachineCards()
{
    auto* levels = Cfg::Output::TbShopSummon::Instance();
    for (int i = 0; i < UIShopComps::MachineCount; ++i)
    {
        ShopGetComps& card = Comps.mShopGetCompsItemList[size_t(i)];
        // Remembers the experience the card now shows; OnExpChange later animates from this value.
        _orgExps[size_t(i)] = MachineExp(i);
        if (levels != nullptr && !levels->DataList().empty())
        {
            int lv = 0, cur = 0, maxExp = 0;
            const bool isMax = levels->GetExpAndLv(_orgExps[size_t(i)], lv, cur, maxExp);
            ShopGetCompsExt::SetLvExp(card, isMax, lv, cur, maxExp);
        }
        card.mShopGetStyleCompsSubShopGetStyle.SetStyle(PropsTypes[size_t(i)]);
        RefAdBtn(i);
        // The cards are wired on each opening, so old listeners go first; otherwise a second
        // opening would make one press draw twice.
        card.mBtnrule->OnClick().RemoveAllListeners();
        card.mBtnrule->OnClick().AddListener([this, i] { OnRule(i); });
        card.mBtnAdGet11->OnClick().RemoveAllListeners();
        card.mBtnAdGet11->OnClick().AddListener([this, i] { OnAdDraw(i); });
        card.mItemShopGreenBtnGet11.mGameObject->OnClick().RemoveAllListeners();
        card.mItemShopGreenBtnGet11.mGameObject->OnClick().AddListener([this, i] { OnPaidDraw(i, false); });
        card.mItemShopGreenBtnGet35.mGameObject->OnClick().RemoveAllListeners();
        card.mItemShopGreenBtnGet35.mGameObject->OnClick().AddListener([this, i] { OnPaidDraw(i, true); });
    }
    // Prices come last, in one pass over all the machines.
    RefBtnGetStatue();
}

// Prices both paid buttons of each machine. It runs again after a paid draw, as spending for one
// machine can change what the others' buttons can be paid with.
void UIShop::RefBtnGetStatue()
{
    const Cfg::Global::CfgCommon* common = Common();
    if (common == nullptr)
    {
        return;
    }
    for (int i = 0; i < UIShopComps::MachineCount; ++i)
    {
        ShopGetComps& card = Comps.mShopGetCompsItemList[size_t(i)];
        card.mItemShopGreenBtnGet11.PlanB(i, common->ShopGetGemBtn1);
        card.mItemShopGreenBtnGet35.PlanB(i, common->ShopGetGemBtn2);
    }
}

void UIShop::RefLocks()
{
    Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    for (int i = 0; i < UIShopComps::MachineCount; ++i)
    {
        ShopGetComps& card = Comps.mShopGetCompsItemList[size_t(i)];
        std::string tip;
        int guide = 0;
        // Without an unlock manager the machines count as open. The call fills the tip, which is
        // shown only on a locked card.
        const bool locked = unlocks != nullptr && unlocks->CheckSystemIsLocked(UnlockTypes[size_t(i)], tip, guide);
        Show(card.mImglock, locked);
        if (locked)
        {
            SetText(card.mTmpUnlockTitle, tip);
        }
    }
}

void UIShop::RefCounters()
{
    for (Cfg::PropsType type : {Cfg::PropsType::MagicGearTicket, Cfg::PropsType::PetTicket,
                                Cfg::PropsType::SkillTicket, Cfg::PropsType::StarAsh})
    {
        RefCounter(type);
    }
}

// The star ash label sits on the special page, the three ticket labels on the window itself.
// Missing data leaves the old text in place.
void UIShop::RefCounter(Cfg::PropsType type)
{
    Text* label = nullptr;
    switch (type)
    {
        case Cfg::PropsType::MagicGearTicket: label = Comps.mTmpResEquipNum; break;
        case Cfg::PropsType::PetTicket: label = Comps.mTmpResPetNum; break;
        case Cfg::PropsType::SkillTicket: label = Comps.mTmpResSkillNum; break;
        case Cfg::PropsType::StarAsh: label = Comps.mUISubShopSpecialCompsShopPageSpecial.mTmpResStarAshNum; break;
        default: return;
    }
    const Game::DataMgrCore* data = Game::DataMgrCore::Instance();
    if (label != nullptr && data != nullptr && data->Data() != nullptr)
    {
        label->SetText(Game::BigIntegerFormatter::AAFormat(data->GetPropsNum(type, 0)));
    }
}

// Paints the ad button in one of four states, tested in this order: no week card, day's limit
// reached, ready, or cooling down. Without ad data the button is left as it is.
void UIShop::RefAdBtn(int i)
{
    Game::FamilyRef<Game::DataMgrAd> adRef;
    Game::DataMgrAd* ads = adRef.WithRecord();
    const Cfg::Output::CfgAdConfig* cfg = nullptr;
    int dayCnt = 0, totalCnt = 0, nextTime = 0;
    if (ads == nullptr || !ads->GetAd(AdTypes[size_t(i)], cfg, dayCnt, totalCnt, nextTime) || cfg == nullptr)
    {
        return;
    }
    ShopGetComps& card = Comps.mShopGetCompsItemList[size_t(i)];
    // A row with a single reward reads it for every draw of the day.
    const size_t rewardIndex = std::min<size_t>(dayCnt == 0 ? 0 : 1, cfg->AdRewards.empty() ? 0 : cfg->AdRewards.size() - 1);
    const int reward = cfg->AdRewards.empty() ? 0 : cfg->AdRewards[rewardIndex].RewardNum;
    // Everything is switched off first, and each state below then turns on only its own parts; a
    // part missing here would stay visible from the state before.
    card.mRedPointCompsAdFree.Hide();
    SetText(card.mTmpAdGetNum, Format::Composite(Game::L10nHelper::GetLanguage(CountTextId), reward));
    card.mBtnAdGet11->SetInteractable(true);
    Show(card.mTransAdGray, false);
    Show(card.mTransAdNormal, false);
    Show(card.mTmpAdTime, false);
    Show(card.mTmpAdGetFree, false);
    Game::DataMgrShop* shop = Shop();
    // The button looks grey but stays pressable, because a press then leads through OnAdDraw to
    // the secret shop.
    if (shop == nullptr || !shop->IsBuyWeekCard())
    {
        Show(card.mTransAdGray, true);
        Show(card.mTransAdNormal, true);
        return;
    }
    if (dayCnt >= cfg->AdTimesLimit)
    {
        Show(card.mTransAdNormal, true);
        card.mBtnAdGet11->SetInteractable(false);
        SetText(card.mTmpAdGetNum, "次数耗尽");
        return;
    }
    const bool ready = nextTime <= 0;
    Show(card.mTransAdNormal, ready);
    Show(card.mTmpAdGetFree, ready);
    Show(card.mTmpAdTime, !ready);
    if (ready)
    {
        card.mRedPointCompsAdFree.Show(Game::RedDotType::RedDot, false);
        if (Game::AdjustEventHelp* adjust = Game::AdjustEventHelp::Instance())
        {
            adjust->AdjustEvent(ReadyPoints[size_t(i)]);
        }
        return;
    }
    SetText(card.mTmpAdTime, Game::TimeHelper::Seconds2ClockTime(nextTime));
    TweenEngine& tweens = TweenEngine::Current();
    const TweenId id(Format::Composite("UIShop_{0}", i));
    // A repaint during the cooldown would otherwise leave two countdowns writing one label.
    tweens.Kill(id);
    // Runs on while the shop is closed; the window's destroy hook stops it.
    Text* label = card.mTmpAdTime;
    // Runs from nextTime to 0 in as many seconds, linearly, so the clock drops one each second: 90
    // takes 90 seconds.
    tweens.Value(nextTime, 0, double(nextTime), [label](int v) { label->SetText(Game::TimeHelper::Seconds2ClockTime(v)); })
        ->SetEase(Ease::Linear)
        .SetId(id)
        .OnComplete(
            [this, i]
            {
                Game::AdResetEvent::SendEventMessage();
                // Reads the ad data again rather than assuming the draw is ready, so a limit
                // reached meanwhile is shown too.
                RefAdBtn(i);
            });
}

// Checks limit and cooldown again from fresh data, since the button may have been painted earlier.
// Week card owners get their draw at once; others are sent to the secret shop, or see the unlock
// tip while it is locked.
void UIShop::OnAdDraw(int i)
{
    Game::FamilyRef<Game::DataMgrAd> adRef;
    Game::DataMgrAd* ads = adRef.WithRecord();
    const Cfg::Output::CfgAdConfig* cfg = nullptr;
    int dayCnt = 0, totalCnt = 0, nextTime = 0;
    if (ads == nullptr || !ads->GetAd(AdTypes[size_t(i)], cfg, dayCnt, totalCnt, nextTime) || cfg == nullptr ||
        dayCnt >= cfg->AdTimesLimit || nextTime > 0)
    {
        return;
    }
    Game::DataMgrShop* shop = Shop();
    if (shop != nullptr && shop->IsBuyWeekCard())
    {
        // dayCnt was read before this draw is counted, so the day's first draw still sees 0 and
        // takes entry 0.
        const size_t rewardIndex =
            std::min<size_t>(dayCnt == 0 ? 0 : 1, cfg->AdRewards.empty() ? 0 : cfg->AdRewards.size() - 1);
        const int reward = cfg->AdRewards.empty() ? 0 : cfg->AdRewards[rewardIndex].RewardNum;
        // The draw is counted before the repaint, so the button shows the state after it.
        ads->AddAdCount(AdTypes[size_t(i)], true);
        Game::AdRewardEvent::SendEventMessage(AdTypes[size_t(i)]);
        RefAdBtn(i);
        UniWindowHelper::OpenWindowAsync(UIShopGetName, Platform::UserData{i, reward});
        return;
    }
    std::string tip;
    int guide = 0;
    Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    if (unlocks != nullptr && unlocks->CheckSystemIsLocked(Cfg::SystemUnLockType::SecretShop, tip, guide))
    {
        Game::ShowCommonTipsEvent::SendEventMessage(tip);
        return;
    }
    UniWindowHelper::OpenWindowAsync<UISecretShop>(Platform::UserData{2});
}

// Handles both paid buttons; the flag picks the button and its matching price config. Nothing is
// reported or opened until Consume has accepted the price.
void UIShop::OnPaidDraw(int i, bool larger)
{
    const Cfg::Global::CfgCommon* common = Common();
    if (common == nullptr)
    {
        return;
    }
    ShopGetComps& card = Comps.mShopGetCompsItemList[size_t(i)];
    ItemShopGreenBtn& button = larger ? card.mItemShopGreenBtnGet35 : card.mItemShopGreenBtnGet11;
    // Priced again right before the press: what is held may have changed since the last pricing.
    button.PlanB(i, larger ? common->ShopGetGemBtn2 : common->ShopGetGemBtn1);
    if (!button.IsAllowConsume())
    {
        return;
    }
    // Copied before RefBtnGetStatue prices the button anew, so the report and the result window
    // carry the count that was paid for.
    const int count = button.SummCnt();
    const Cfg::ReceiveType receive = button.SummonReceiveType();
    // Consume can still refuse after the check above; the buttons are then priced again and no
    // window opens.
    if (!button.Consume())
    {
        Log::Warning(Format::Composite("UIShop: the price of machine {0} was refused; nothing drawn", i));
        RefBtnGetStatue();
        return;
    }
    if (Game::SdkEventHelp* events = Game::SdkEventHelp::Instance())
    {
        events->ShopSummon(count, KindNames[size_t(i)], int(receive));
    }
    RefBtnGetStatue();
    UniWindowHelper::OpenWindowAsync(UIShopGetName, Platform::UserData{i, count});
}

void UIShop::OnRule(int i)
{
    if (i < 0 || i >= UIShopComps::MachineCount)
    {
        Log::Error(Format::Composite("错误type = {0}", i));
        return;
    }
    auto* levels = Cfg::Output::TbShopSummon::Instance();
    if (levels == nullptr || levels->DataList().empty())
    {
        return;
    }
    int lv = 0, cur = 0, maxExp = 0;
    // Uses the current experience and not the remembered one, so the rules open with the level
    // reached even if the bar has yet to show it.
    levels->GetExpAndLv(MachineExp(i), lv, cur, maxExp);
    UniWindowHelper::OpenWindowAsync<UIShopRule>(Platform::UserData{lv});
}

// The event's type is used as the machine index, hence the range check before both arrays are
// read.
void UIShop::OnExpChange(int type)
{
    if (type < 0 || type >= UIShopComps::MachineCount)
    {
        return;
    }
    const int exp = MachineExp(type);
    ShopGetCompsExt::ExpAnim(Comps.mShopGetCompsItemList[size_t(type)], _orgExps[size_t(type)], exp);
    // Stored as soon as the animation starts, so the next change is measured from here and no gain
    // is animated twice.
    _orgExps[size_t(type)] = exp;
}

// --- pages ----------------------------------------------------------------------------------

void UIShop::RefFirstBuyButton(UIButtonSuper* button)
{
    // Shared by the gift, gem and special pages, each passing its own button.
    if (button == nullptr)
    {
        return;
    }
    const Game::GoodsMgr* goods = Game::GoodsMgr::Instance();
    // Without the goods manager the offer counts as owned, so the button is hidden rather than
    // left without a working offer.
    const bool owned = goods == nullptr || goods->IsFirstBuyOwned();
    Show(button, !owned);
    button->OnClick().RemoveAllListeners();
    if (!owned)
    {
        // Captures nothing and looks up the reward at the press; when config or row is missing,
        // the press does nothing.
        button->OnClick().AddListener(
            []
            {
                const Cfg::Global::CfgCommon* common = Common();
                auto* props = Cfg::Global::TbProps::Instance();
                const Cfg::Global::CfgProps* row =
                    common != nullptr && props != nullptr ? props->GetOrDefault(common->FirstBuyReward.DropsId) : nullptr;
                if (row != nullptr)
                {
                    UniWindowHelper::OpenWindowAsync<UIShopRreview>(Platform::UserData{row->Index});
                }
            });
    }
}

// Starts the day and week clocks from fresh intervals. It runs on each gift page refresh and again
// whenever the day clock ends, so it must replace running clocks and not add to them.
void UIShop::StartGiftCountdowns()
{
    UISubShopGiftComps& page = Comps.mUISubShopGiftCompsShopPageGift;
    TweenEngine& tweens = TweenEngine::Current();
    const std::array<std::pair<Text*, int>, 2> clocks = {std::pair{page.mTmpDayTime, Game::TimeHelper::GetDayInterval()},
                                                         std::pair{page.mTmpWeekTime, Game::TimeHelper::GetWeekEndInterval()}};
    for (const auto& [label, seconds] : clocks)
    {
        // OnDestroy kills both clocks by the same label addresses.
        const TweenId id(static_cast<const void*>(label));
        tweens.Kill(id);
        label->SetText(Game::TimeHelper::Seconds2MaxUnit(seconds));
        Text* shown = label;
        // The duration is held at 0 or above, in case an interval comes back negative.
        auto handle = tweens.Value(seconds, 0, double(std::max(seconds, 0)),
                                   [shown](int v) { shown->SetText(Game::TimeHelper::Seconds2MaxUnit(v)); });
        handle->SetEase(Ease::Linear).SetId(id);
        // Only the day clock carries the restart. It reads both intervals again, so the week clock
        // is corrected along with it.
        if (label == page.mTmpDayTime)
        {
            // Each boundary starts both anew, also while the shop is closed.
            handle->OnComplete([this] { StartGiftCountdowns(); });
        }
    }
}

void UIShop::RefGiftPage()
{
    UISubShopGiftComps& page = Comps.mUISubShopGiftCompsShopPageGift;
    // The first daily offer belongs to the free cell and the rest fill the pack cells, so the
    // table's order decides which offer is shown as free.
    const std::vector<const CfgShopItem*> days = OffersOf(Cfg::ShopItemPage::Daily);
    const std::vector<const CfgShopItem*> weeks = OffersOf(Cfg::ShopItemPage::Weekly);
    RefFirstBuyButton(page.mTransShopFirstBuyBtn);
    StartGiftCountdowns();

    ItemShopDayFreeComps& free = page.mItemShopDayFreeCompsDayFree;
    Show(free.mGameObject, !days.empty());
    if (!days.empty())
    {
        const CfgShopItem& offer = *days[0];
        SetText(free.mTmpTitle, Title(offer));
        SetText(free.mTmpNum, offer.ShopItems.empty() ? std::string() : offer.ShopItems[0].GetNumStr());
        const bool allowed = AllowBuy(offer);
        Show(free.mTransBuyGray, !allowed);
        if (allowed)
        {
            free.mRedPointCompsItemRedPoint.Show(Game::RedDotType::RedDot, false);
        }
        else
        {
            free.mRedPointCompsItemRedPoint.Hide();
        }
        // Wired even when the offer is greyed out, so a press still goes to the shared purchase
        // handler.
        WireBuy(free.mBtnBuy, offer);
    }
    // Daily and weekly packs share this filler; a null offer means the cell has nothing to show.
    auto fillPack = [this](ItemShopDayPackageComps& cell, const CfgShopItem* offer)
    {
        // Cells beyond the offers the data gives stay hidden.
        Show(cell.mGameObject, offer != nullptr);
        if (offer == nullptr)
        {
            return;
        }
        // An offer bought with props shows its first price; other buy types, or an empty prop
        // price, fall back to the store price.
        SetText(cell.mTmpBuyTxt, offer->BuyType == Cfg::ShopBuyType::Prop && !offer->PropPrice.empty()
                                     ? offer->PropPrice[0].Num.ToString()
                                     : offer->GetSdkPrice());
        SetText(cell.mTmpDisCount,
                Format::Composite(Game::L10nHelper::GetLanguage(ShopItemExt::DiscountTextId), offer->DiscountValue));
        SetText(cell.mTmpTitle, Title(*offer));
        Show(cell.mTransBuyGray, !AllowBuy(*offer));
        WireBuy(cell.mBtnBuy, *offer);
        for (size_t j = 0; j < cell.mItemShopQualityPropCompsItemList.size(); ++j)
        {
            ItemShopQualityPropComps& slot = cell.mItemShopQualityPropCompsItemList[j];
            const bool shown = j < offer->ShopItems.size();
            Show(slot.mGameObject, shown);
            if (shown)
            {
                ShopItemExt::SetItemShopQualityPropCompsData(slot, offer->ShopItems[j], &Comps.mTransPanel->GetTransform());
            }
        }
    };
    for (size_t i = 0; i < page.mItemShopDayPackageCompsDayItemList.size(); ++i)
    {
        // With four daily offers the free cell takes offer 0, cells 0 to 2 take offers 1 to 3, and
        // later cells get null. The comparison adds to i and does not subtract from the size, so
        // an empty list cannot wrap round.
        fillPack(page.mItemShopDayPackageCompsDayItemList[i], i + 1 < days.size() ? days[i + 1] : nullptr);
    }
    for (size_t i = 0; i < page.mItemShopWeekPackageCompsWeekItemList.size(); ++i)
    {
        // Weekly offers have no free one, so cell and offer share the same index.
        fillPack(page.mItemShopWeekPackageCompsWeekItemList[i], i < weeks.size() ? weeks[i] : nullptr);
    }
}

void UIShop::RefGemPage()
{
    UISubShopPageDayWeekComps& page = Comps.mUISubShopPageDayWeekCompsShopPageDayWeek;
    RefFirstBuyButton(page.mTransShopFirstBuyBtn);
    const std::vector<const CfgShopItem*> packs = OffersOf(Cfg::ShopItemPage::Purchase);
    Game::DataMgrShop* shop = Shop();
    for (size_t i = 0; i < page.mItemShopWeekGemPackageCompsGemItemList.size(); ++i)
    {
        ItemShopWeekGemPackageComps& cell = page.mItemShopWeekGemPackageCompsGemItemList[i];
        const CfgShopItem* offer = i < packs.size() ? packs[i] : nullptr;
        Show(cell.mGameObject, offer != nullptr);
        if (offer == nullptr)
        {
            continue;
        }
        SetText(cell.mTmpBuyTxt, offer->GetSdkPrice());
        SetText(cell.mTmpTitle, Game::L10nHelper::GetLanguage(offer->Name));
        // Counts earlier purchases of this pack. While it is 0, the tag and the extra amount are
        // shown; the first purchase hides both.
        const int bought = shop != nullptr ? shop->GetShopPurchaseHistoryCnt(offer->Id) : 0;
        Show(cell.mTransDisCountBg, bought <= 0);
        if (cell.mImgIcon != nullptr)
        {
            // Chosen by cell position and not by offer, so the icon list needs an entry for each
            // cell that gets one.
            Game::SpriteLoadHelper::LoadSprite(*cell.mImgIcon, GemPackIcons[i], false);
        }
        // Missing entries read as 0. A list of 100, 50, 30 shows x100 and +30; entry 1 is not
        // used, as its label is hidden.
        const auto des = [offer](size_t k) { return k < offer->PriceDes.size() ? offer->PriceDes[k] : 0; };
        SetText(cell.mTmpNum1, Format::Composite("x{0}", des(0)));
        Show(cell.mTmpNum2, false);
        Show(cell.mTmpNum3, bought <= 0);
        SetText(cell.mTmpNum3, Format::Composite("+{0}", des(2)));
        WireBuy(cell.mBtnBuy, *offer);
    }
}

// Cells are built once and reused. The state is 0 before the build, 1 while it runs and 100 when
// it is done.
void UIShop::RefSpecialPage()
{
    UISubShopSpecialComps& page = Comps.mUISubShopSpecialCompsShopPageSpecial;
    RefFirstBuyButton(page.mTransShopFirstBuyBtn);
    const std::vector<const CfgShopItem*> offers = OffersOf(Cfg::ShopItemPage::StarAsh);
    if (page.mTransGrid->ChildCount() == offers.size() && _createStarAshStatue == 100)
    {
        for (size_t i = 0; i < _starAshCompsList.size(); ++i)
        {
            ItemShopSpecialStarAshComps& cell = _starAshCompsList[i];
            const bool shown = i < offers.size() && AllowBuy(*offers[i]);
            // A sold-out cell is hidden and not destroyed, which keeps the grid's child count,
            // tested above, unchanged.
            Show(cell.mGameObject, shown);
            if (shown)
            {
                ShopItemExt::SetPackageData(cell, *offers[i], &Comps.mTransPanel->GetTransform());
            }
        }
        return;
    }
    // A build already running or finished must not start again, or the grid would get its cells
    // twice.
    if (_createStarAshStatue != 0)
    {
        return;
    }
    if (Engine* engine = Engine::Current())
    {
        _buildRoutine = engine->Routines().Start(BuildStarAsh());
    }
}

// One cell a load; a layout file brings the cell's own tree, a placeholder gets one built from the
// holder.
Routine UIShop::BuildStarAsh()
{
    // Set before the first wait, so a tab press during loading finds the build under way.
    _createStarAshStatue = 1;
    const std::vector<const CfgShopItem*> offers = OffersOf(Cfg::ShopItemPage::StarAsh);
    for (const CfgShopItem* offer : offers)
    {
        if (!AllowBuy(*offer))
        {
            continue;
        }
        std::shared_ptr<AssetHandle> handle = Game::LoadFromDefaultPackage(StarAshCellPath, AssetKind::ObjectTemplate);
        // Without a handle there is nothing to wait for, and the cell is built from the holder
        // below.
        if (handle)
        {
            // The condition is made before the await: a capturing temporary inside the await
            // expression is not safe across the suspension with this compiler.
            AssetHandle* loading = handle.get();
            std::function<bool()> loaded = [loading] { return loading->IsDone(); };
            co_await WaitUntil(std::move(loaded));
        }
        Transform& grid = Comps.mUISubShopSpecialCompsShopPageSpecial.mTransGrid->GetTransform();
        GameObject* node = nullptr;
        const std::shared_ptr<TemplateAsset> asset = handle ? handle->GetAsset<TemplateAsset>() : nullptr;
        if (asset && !UniWindowHelper::IsPlaceholderLayout(asset->Bytes()))
        {
            node = LayoutJson::Instantiate(asset->Bytes(), &grid);
        }
        if (handle)
        {
            // Released only after the layout bytes have been turned into a node.
            handle->Release();
        }
        if (node == nullptr)
        {
            node = &LayoutBuilder::Build<ItemShopSpecialStarAshComps>("ItemShopSpecialStarAsh_Item_0", &grid);
        }
        ItemShopSpecialStarAshComps cell;
        // Fills the cell's pointers from the node's tree; a text that is not empty means this
        // failed.
        const std::string error = BindHolder(cell, *node, "ItemShopSpecialStarAsh_Item_0");
        if (!error.empty())
        {
            Log::Error(error);
            // A node that failed to bind would otherwise stay in the grid as an unfilled child and
            // be counted by RefSpecialPage.
            GameObject::DestroyImmediate(node);
            continue;
        }
        ShopItemExt::SetPackageData(cell, *offer, &Comps.mTransPanel->GetTransform());
        _starAshCompsList.push_back(cell);
    }
    // Set after the loop, so RefSpecialPage does not walk a list that is still growing.
    _createStarAshStatue = 100;
    // Drops the handle of the finished routine, so OnDestroy has nothing to stop.
    _buildRoutine = {};
}

}  // namespace Ostrand::UI
