/*
 * Runs the mail list window: it draws pooled cells from a pointer list that the mail data manager
 * hands out, and turns button presses into claims and deletions. Work that may wait is a routine
 * started through Run, which keeps a single handle and refuses new work while the old runs.
 * Rebuild fetches the list and sets the cell count; the scroll view then asks for cells through
 * its source, and FillCell draws them. An ad mail takes a longer path: OpenAdUI remembers it,
 * OnAdReward picks it up once the ad pays out, and ClaimByAd claims it.
 */
#include "ui/events/UIMail.h"

#include <functional>

#include "config/enums/AdjustPointType.h"
#include "config/global/CfgProps.h"
#include "config/output/CfgAdConfig.h"
#include "core/assets/AssetMgr.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/l10n/L10nHelper.h"
#include "core/record/MailData.h"
#include "core/util/BigIntegerFormatter.h"
#include "core/util/TimeHelper.h"
#include "liveops/DataMgrMail.h"
#include "liveops/FamilyRef.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "progression/DataMgrAd.h"
#include "sdk/AdjustEventHelp.h"
#include "sdk/SdkEventHelp.h"
#include "ui/events/UIMailDetail.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UICommAdTip.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/PooledCells.h"

namespace Ostrand::UI
{

using namespace Platform;
using Game::CMailData;

namespace
{

// Given both when a cell is taken from the pool and when its fields are bound, so the two calls
// agree on the cell.
constexpr const char* CellName = "ItemMailCell_Item_0";

// The reference is created on the first call and asked again on each later one. The result can be
// null, so callers test it before use.
Game::DataMgrMail* MailMgr()
{
    static Game::FamilyRef<Game::DataMgrMail> ref;
    return ref.WithRecord();
}

Game::DataMgrAd* Ads()
{
    static Game::FamilyRef<Game::DataMgrAd> ref;
    return ref.WithRecord();
}

void SaveNow()
{
    if (Game::DataMgrCore* core = Game::DataMgrCore::Instance())
    {
        core->SaveData(false);
    }
}

// Hides with scale 0 and shows with scale 1 while the object stays active; Show below switches the
// object itself. A null component is skipped.
void Scale(Component* c, float s)
{
    if (c != nullptr)
    {
        c->GetTransform().SetLocalScale({s, s, s});
    }
}

void ScaleTo(Component* c, Vector3 s)
{
    if (c != nullptr)
    {
        c->GetTransform().SetLocalScale(s);
    }
}

void Show(Component* c, bool shown)
{
    if (c != nullptr)
    {
        c->GetGameObject().SetActive(shown);
    }
}

// Lives as long as the program, so Mails can return a reference even before a list has been
// fetched.
const std::vector<CMailData*>& NoMails()
{
    static const std::vector<CMailData*> none;
    return none;
}

}  // namespace

// --- reward slots ---------------------------------------------------------------------------

namespace MailSlots
{

// With now 1000 and StartTime 4600 the label is made from the 3600 seconds still to wait, followed
// by StartText. At now 4600 the comparison is already false, and the label counts down to EndTime
// instead.
std::string TimeText(const CMailData& mail, std::int64_t now)
{
    if (now < mail.StartTime)
    {
        return Game::TimeHelper::Seconds2MaxUnit(std::int64_t(mail.StartTime) - now) + UIMail::StartText;
    }
    return Format::Composite(Game::L10nHelper::GetLanguage(UIMail::TimeTextId),
                             {Game::TimeHelper::Seconds2MaxUnit(std::int64_t(mail.EndTime) - now)});
}

// Relies on the child order that Build creates: icon at 0, amount at 1, claimed mark at 2. An id
// without a props row leaves the icon untouched, and its amount is formatted as a plain number.
void Fill(RectTransform& slot, int propsId, const BigInteger& num, bool claimed)
{
    Transform& tf = slot.GetTransform();
    if (tf.ChildCount() < 3)
    {
        Log::Error("mail reward slot " + slot.GetGameObject().Name() + " lacks its icon, amount and mark");
        return;
    }
    Cfg::Global::TbProps* table = Cfg::Global::TbProps::Instance();
    const Cfg::Global::CfgProps* props = table != nullptr ? table->GetOrDefault(propsId) : nullptr;
    if (Image* icon = tf.GetChild(0).GetGameObject().GetComponent<Image>(); icon != nullptr && props != nullptr)
    {
        Game::SpriteLoadHelper::LoadSprite(*icon, props->Icon, false);
    }
    if (Text* label = tf.GetChild(1).GetGameObject().GetComponent<Text>())
    {
        const bool hours = props != nullptr && props->Type == Cfg::PropsType::IdleGold;
        // An idle-gold amount of 8 reads "8" followed by the localized hours text.
        label->SetText(hours ? num.ToString() + Game::TimeHelper::GetLanguageHours()
                             : Game::BigIntegerFormatter::AAFormat(num));
    }
    tf.GetChild(2).GetGameObject().SetActive(claimed);
}

// A slot that already has three children is left alone, so a second call adds nothing. The new
// parts ignore raycasts, so they don't catch presses meant for controls behind them.
void Build(RectTransform& slot)
{
    Transform& tf = slot.GetTransform();
    if (tf.ChildCount() >= 3)
    {
        return;
    }
    GameObject& icon = GameObject::CreateUI("Icon", &tf);
    icon.AddComponent<Image>().SetRaycastTarget(false);
    icon.GetRectTransform()->StretchToParent();
    GameObject& num = GameObject::CreateUI("Num", &tf);
    num.AddComponent<Text>().SetRaycastTarget(false);
    num.GetRectTransform()->StretchToParent();
    GameObject& got = GameObject::CreateUI("Got", &tf);
    got.AddComponent<Image>().SetRaycastTarget(false);
    got.GetRectTransform()->StretchToParent();
    // The claimed mark stays hidden until Fill sets it from the mail's state.
    got.SetActive(false);
}

}  // namespace MailSlots

// --- list source ----------------------------------------------------------------------------

Transform* UIMail::TabLoopRectSource::GetObject(int)
{
    // The index is ignored because the cells are all alike when taken; ProvideData gives them
    // their content.
    return PooledCells::Take<MailCellComps>(ITEM_TAB_PATH, PoolMax, CellName, m_Window.Comps.mLVSRectMails);
}

void UIMail::TabLoopRectSource::ReturnObject(Transform& cell)
{
    PooledCells::Return(ITEM_TAB_PATH, cell);
}

void UIMail::TabLoopRectSource::ProvideData(Transform& cell, int idx)
{
    m_Window.FillCell(cell, idx);
}

// --- window ---------------------------------------------------------------------------------

UIMail::UIMail() = default;
UIMail::~UIMail() = default;

const std::vector<CMailData*>& UIMail::Mails() const
{
    return mails != nullptr ? *mails : NoMails();
}

// The handle stays set after its routine has ended, so the engine is asked whether it still runs.
// Otherwise one finished operation would block the next ones.
bool UIMail::IsBusy() const
{
    Engine* engine = Engine::Current();
    return engine != nullptr && routine.IsValid() && engine->Routines().IsRunning(routine);
}

// One object serves as both prefab and data source. The list gets raw pointers to it, so the
// window must keep it alive. Listeners are added here and not in OnOpen, so reopening the window
// doesn't stack them.
void UIMail::OnCreate()
{
    Arrange();
    source = std::make_unique<TabLoopRectSource>(*this);
    Comps.mLVSRectMails->SetPrefabSource(source.get());
    Comps.mLVSRectMails->SetDataSource(source.get());
    Comps.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
    Comps.mBtnDelRead->OnClick().AddListener([this] { OnBtnDelReadClicked(); });
    Comps.mBtnGet->OnClick().AddListener([this] { OnBtnGetClicked(); });
}

// A layout built from the holder: the list over most of the window, the buttons in a strip below
// it, the empty mark over the list.
void UIMail::Arrange()
{
    RectTransform* root = Comps.mTransroot;
    if (root == nullptr || !BuiltLayout::IsFlat(*Comps.mLVSRectMails, *root))
    {
        return;
    }
    // The pairs are opposite corners as fractions of the root. The list covers 12% to 90% of the
    // height, the two lower buttons end at 10% and the close button starts at 90%, so only the
    // empty mark overlaps the list.
    BuiltLayout::Nest(*Comps.mLVSRectMails, *root, {0, 0.12f}, {1, 0.9f});
    BuiltLayout::Nest(*Comps.mTransEmpty, *root, {0.3f, 0.45f}, {0.7f, 0.55f});
    BuiltLayout::Nest(*Comps.mBtnClose, *root, {0.85f, 0.9f}, {1, 1});
    BuiltLayout::Nest(*Comps.mBtnDelRead, *root, {0.1f, 0.02f}, {0.4f, 0.1f});
    BuiltLayout::Nest(*Comps.mBtnGet, *root, {0.6f, 0.02f}, {0.9f, 0.1f});
}

// The handle is cleared even without an engine, so IsBusy is false afterwards in either case.
void UIMail::StopRoutine()
{
    if (Engine* engine = Engine::Current(); engine != nullptr && routine.IsValid())
    {
        engine->Routines().Stop(routine);
    }
    routine = {};
}

// Returns false when the work was refused, for lack of an engine or because another routine runs.
// The busy test comes before the handle is replaced, so a running routine stays reachable for
// StopRoutine.
bool UIMail::Run(Routine work)
{
    Engine* engine = Engine::Current();
    if (engine == nullptr)
    {
        return false;
    }
    if (IsBusy())
    {
        Log::Info("UIMail: a mail operation still waits; the press is dropped");
        return false;
    }
    routine = engine->Routines().Start(std::move(work));
    return true;
}

void UIMail::OnOpen()
{
    // A routine left over from an earlier opening would make Run refuse this one.
    StopRoutine();
    // An ad reward that comes after the reopening then finds no mail, unless an ad mail is pressed
    // again.
    seeAdMailData = nullptr;
    Run(Opening());
}

// Only the cells are released. A claim that still waits goes on after closing; OnDestroy or the
// next OnOpen stops it.
void UIMail::OnClose()
{
    Comps.mLVSRectMails->ClearCells();
}

void UIMail::OnDestroy()
{
    StopRoutine();
    Comps.mLVSRectMails->ClearCells();
}

Routine UIMail::Opening()
{
    Game::AssetMgr* assets = Game::AssetMgr::Instance();
    std::shared_ptr<Game::AssetCacheOperation> caching =
        assets != nullptr ? assets->PreCacheAsset<TemplateAsset>(std::string(ITEM_TAB_PATH)) : nullptr;
    if (caching)
    {
        // The raw pointer stays valid through the wait because the shared pointer lives in this
        // routine's frame.
        Game::AssetCacheOperation* op = caching.get();
        std::function<bool()> done = [op] { return op->IsDone(); };
        co_await WaitUntil(std::move(done));
    }
    UniWindowHelper::PlayWindowAnim(true, Comps.mTransroot);
    // Awaited directly: going through Run would be refused, since this routine itself counts as
    // the running one.
    co_await Rebuild();
}

// The entry for callers outside a routine; like other work it is dropped while the window is busy.
void UIMail::InitData()
{
    Run(Rebuild());
}

Routine UIMail::Rebuild()
{
    Game::DataMgrMail* data = MailMgr();
    if (data == nullptr)
    {
        co_return;
    }
    co_await data->RemoveLimitTimeMail();
    // Fetched again because the manager may have gone during the wait.
    data = MailMgr();
    if (data == nullptr)
    {
        co_return;
    }
    // Points at the manager's own vector and copies nothing. The vector can change after the count
    // is set below, which is why FillCell checks its index against the current size.
    mails = &data->GenShowMailData();
    LoopScrollRect& list = *Comps.mLVSRectMails;
    if (!mails->empty())
    {
        Scale(Comps.mTransEmpty, 0);
        // Must be read before the new total is set, or it would be true for every non-empty list.
        // Going from 0 to 5 mails refills the list; going from 5 to 4 only refreshes it.
        const bool had = list.TotalCount() > 0;
        list.SetTotalCount(int(mails->size()));
        if (had)
        {
            list.RefreshCells();
        }
        else
        {
            list.RefillCells();
        }
    }
    else
    {
        list.ClearCells();
        list.SetTotalCount(0);
        Scale(Comps.mTransEmpty, 1);
    }
}

// Cells are reused for other mails, so parts are set for both outcomes and not merely switched on.
// Statue 0 shows the status label and an icon; 2 counts as claimed, shows the off mark and
// disables the claim buttons.
void UIMail::FillCell(Transform& transform, int idx)
{
    MailCellComps cell;
    if (mails == nullptr || idx < 0 || idx >= int(mails->size()) || !PooledCells::Bind(cell, transform, CellName))
    {
        return;
    }
    CMailData& mail = *(*mails)[size_t(idx)];
    const std::int64_t now = Game::TimeHelper::GetTimeStamp();
    const bool ad = mail.RecType == 1;
    const bool claimed = mail.Statue == 2;
    const bool hasText = mail.Content.has_value() && !mail.Content->empty();
    Scale(cell.mTmpstatue, mail.Statue == 0 ? 1.0f : 0.0f);
    cell.mTmptime->SetText(MailSlots::TimeText(mail, now));
    Show(cell.mBtnad, ad);
    Show(cell.mBtnread, hasText);
    Show(cell.mBtnreceive, !hasText);
    const std::size_t rewards = mail.Rewards ? mail.Rewards->size() : 0;
    RectTransform* slots[] = {cell.mTransReward0, cell.mTransReward1};
    // One reward fills slot 0 and hides slot 1. Of four rewards the cell shows the first two.
    for (std::size_t i = 0; i < 2; ++i)
    {
        Show(slots[i], i < rewards);
        if (i < rewards)
        {
            const auto& reward = (*mail.Rewards)[i];
            MailSlots::Fill(*slots[i], reward.Key, reward.Value, claimed);
        }
    }
    cell.mTmptitle->SetText(mail.Title.value_or(""));
    Scale(cell.mTransAdBg, ad ? 1.0f : 0.0f);
    const Vector3 iconScale = source->IconScale;
    // With Statue 0 exactly one of the two icons gets IconScale, chosen by the mail's type; with
    // other values both shrink to zero.
    ScaleTo(cell.mTransAdIcon, mail.Statue == 0 && ad ? iconScale : Vector3{0, 0, 0});
    ScaleTo(cell.mTransNomalIcon, mail.Statue == 0 && !ad ? iconScale : Vector3{0, 0, 0});
    Scale(cell.mTransMailOff, claimed ? 1.0f : 0.0f);
    // A reused cell still carries the handlers of its former mail, and without this a press would
    // act on that mail too.
    for (UIButtonSuper* button : {cell.mBtnad, cell.mBtnread, cell.mBtnreceive})
    {
        button->OnClick().RemoveAllListeners();
    }
    // The handlers keep the mail and not its index, so a press still means the mail that was drawn
    // if positions shift.
    CMailData* at = &mail;
    if (ad)
    {
        cell.mBtnad->SetInteractable(!claimed);
        cell.mBtnad->OnClick().AddListener(
            [this, at]
            {
                if (Game::AdjustEventHelp* adjust = Game::AdjustEventHelp::Instance())
                {
                    adjust->AdjustEvent(Cfg::AdjustPointType::T2_mail_video_ad_click);
                }
                OpenAdUI(*at);
            });
    }
    else if (!hasText)
    {
        cell.mBtnreceive->SetInteractable(!claimed);
        cell.mBtnreceive->OnClick().AddListener([this, at] { GetMailReward(*at); });
    }
    else
    {
        // A mail with text is claimed from its detail. The order of the arguments matters:
        // UIMailDetail::OnOpen reads the window at 0 and the mail at 1.
        cell.mBtnread->OnClick().AddListener(
            [this, at] { UniWindowHelper::OpenWindowAsync<UIMailDetail>({this, at}); });
    }
}

void UIMail::GetMailReward(CMailData& mail)
{
    Run(ClaimOne(&mail));
}

// The mail's handler runs only after a successful claim. The refresh and the save also follow a
// failed one, so the cells show whatever state the attempt left.
Routine UIMail::ClaimOne(CMailData* mail)
{
    Game::DataMgrMail* data = MailMgr();
    if (data == nullptr)
    {
        co_return;
    }
    const bool ok = co_await data->ReceiveMail(*mail);
    if (ok)
    {
        mail->Handler(&Comps.mTransroot->GetTransform());
    }
    Comps.mLVSRectMails->RefreshCells();
    SaveNow();
}

void UIMail::OpenAdUI(CMailData& mail)
{
    // Tested before the ad is offered, because the claim after the ad must pass through Run, which
    // refuses it while other work is running.
    if (IsBusy())
    {
        return;
    }
    seeAdMailData = &mail;
    Game::DataMgrAd* ads = Ads();
    const Cfg::Output::CfgAdConfig* cfg = nullptr;
    int dayCnt = 0, totalCnt = 0, nextTime = 0;
    if (ads == nullptr || !ads->GetAd(Cfg::AdType::Mail, cfg, dayCnt, totalCnt, nextTime) || cfg == nullptr)
    {
        Log::Error("UIMail: no ad configuration for the mail ad");
        return;
    }
    // The cast selects the IAdAction base, whose address can differ from that of the window
    // object.
    UniWindowHelper::OpenWindowAsync<UICommAdTip>({static_cast<IAdAction*>(this), cfg});
}

// The ad type isn't looked at; the remembered mail alone decides what is claimed.
void UIMail::OnAdReward(Cfg::AdType)
{
    if (seeAdMailData == nullptr)
    {
        return;
    }
    CMailData* mail = seeAdMailData;
    if (!Run(ClaimByAd(mail)))
    {
        Log::Error("UIMail: the mail ad paid out while another mail operation waited");
    }
}

// The event and the ad count follow whether or not the mail could be claimed.
Routine UIMail::ClaimByAd(CMailData* mail)
{
    Game::DataMgrMail* data = MailMgr();
    if (data != nullptr && co_await data->ReceiveMail(*mail))
    {
        mail->Handler(nullptr);
    }
    Game::DataMgrAd* ads = Ads();
    const bool isFree = ads != nullptr && ads->CheckShopRemoveAd();
    if (Game::SdkEventHelp* events = Game::SdkEventHelp::Instance())
    {
        events->Mail(1, isFree ? 3 : 1);
    }
    if (ads != nullptr)
    {
        ads->AddAdCount(Cfg::AdType::Mail, isFree);
    }
    // OpenAdUI is refused while this routine waits, so clearing here can't wipe a newer choice.
    seeAdMailData = nullptr;
}

void UIMail::OnBtnCloseClicked()
{
    // The window is closed from the animation's callback, not right away.
    UniWindowHelper::PlayWindowAnim(false, Comps.mTransroot, [] { UniWindowHelper::CloseWindow<UIMail>(); });
}

void UIMail::OnBtnGetClicked()
{
    Run(ClaimAll());
}

Routine UIMail::ClaimAll()
{
    Game::DataMgrMail* data = MailMgr();
    if (data == nullptr)
    {
        co_return;
    }
    // A snapshot: the claims of server mails wait for answers, and the store's list is rebuilt
    // when a mail arrives meanwhile; the walk then ends.
    const std::vector<CMailData*> walk = data->ShowMailDatas;
    int count = 0;
    for (auto it = walk.rbegin(); it != walk.rend(); ++it)
    {
        // Tested at the top of each turn, so no further mail is touched after a wait until the
        // sizes have been compared. If 6 mails become 7 during the second claim, the third turn
        // ends the walk.
        if (data->ShowMailDatas.size() != walk.size())
        {
            Log::Info("UIMail: the mails changed during claim-all; the rest waits for the next press");
            break;
        }
        CMailData* mail = *it;
        // Ad mails are claimed only through their ad.
        if (mail->RecType == 1)
        {
            continue;
        }
        if (co_await data->ReceiveMail(*mail))
        {
            ++count;
            mail->Handler(&Comps.mTransroot->GetTransform());
        }
    }
    // When nothing was claimed, there is neither a save nor a rebuild.
    if (count > 0)
    {
        SaveNow();
        co_await Rebuild();
    }
}

void UIMail::OnBtnDelReadClicked()
{
    Run(DeleteRead());
}

Routine UIMail::DeleteRead()
{
    Game::DataMgrMail* data = MailMgr();
    if (data == nullptr)
    {
        co_return;
    }
    // Detaches the window before mails are removed: until Rebuild sets the list again, FillCell
    // returns early and Mails gives the empty list.
    mails = nullptr;
    co_await data->RemoveSeeMail();
    SaveNow();
    co_await Rebuild();
}

}  // namespace Ostrand::UI
