/*
 * Drives a two-tab settings window: OnCreate arranges the layout and wires the taps, OnOpen
 * refreshes the tab named by _tabIndex, and the tab handlers swap the two panels and refresh the
 * one they reveal. Values come from the shared data managers at each refresh; the window's own
 * state is _tabIndex, which panels are shown and where the knobs stand. Taps write back to those
 * managers, a switch through WireToggle and a rename through OnBtnChangeNameClicked. Work that can
 * outlast the window, such as fetching the server list or closing after the animation, captures no
 * pointer to it.
 */
#include "ui/events/UISetting.h"

#include <memory>
#include <utility>

#include "Protocols.pb.h"
#include "config/global/CfgCommon.h"
#include "core/assets/AssetMgr.h"
#include "core/data/DataMgrCore.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "liveops/DataMgrRanking.h"
#include "liveops/FamilyRef.h"
#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Task.h"
#include "platform/Utf8.h"
#include "platform/tween/TweenEngine.h"
#include "progression/DataMgrUserInfo.h"
#include "sdk/SdkMgr.h"
#include "ui/events/UIServerChoose.h"
#include "ui/events/UISettingLanguage.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Game::DataMgrCore;

namespace
{

// A null control is skipped, so callers can pass optional layout parts without a check.
void Show(Component* c, bool shown)
{
    if (c != nullptr)
    {
        c->GetGameObject().SetActive(shown);
    }
}

// Reads the object's own active flag, and a null control counts as hidden. The tab handlers rely
// on this to tell which panel is open.
bool Shown(const Component* c)
{
    return c != nullptr && c->GetGameObject().ActiveSelf();
}

// The shown price and the charged price both come from here, so they agree. Without a config table
// the result is 0.
int ChangeNameGem()
{
    auto* common = Cfg::Global::TbCommon::Instance();
    return common != nullptr ? common->Data().ChangeNameGem : 0;
}

// All six blanks are ASCII, so testing single bytes from either end never cuts into a multi-byte
// UTF-8 character.
bool IsBlank(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Waits for both cell layouts and the server list, then opens the list on a good answer. Holds
// nothing of the window: it may close meanwhile.
Task<void> OpenServerChoose()
{
    // The two layouts are cached one after the other; the second request starts only when the
    // first has finished.
    for (const char* path : {UISetting::ServerTypeCellPath, UISetting::ServerInfoCellPath})
    {
        Game::AssetMgr* assets = Game::AssetMgr::Instance();
        std::shared_ptr<Game::AssetCacheOperation> caching =
            assets != nullptr ? assets->PreCacheAsset<TemplateAsset>(std::string(path)) : nullptr;
        if (caching)
        {
            // The lambda holds a raw pointer; the shared_ptr `caching` lives in the coroutine
            // frame across the wait and keeps the operation alive.
            Game::AssetCacheOperation* op = caching.get();
            co_await WaitUntil([op] { return op->IsDone(); });
        }
    }
    static Game::FamilyRef<Game::DataMgrRanking> ref;
    Game::DataMgrRanking* ranking = ref.WithRecord();
    if (ranking == nullptr)
    {
        co_return;
    }
    Game::DataMgrRanking::ServerDatasReply reply = co_await ranking->RequestServerDatas();
    // Both parts must be good: an error code or a missing payload ends here with a log line, and
    // no window opens.
    if (reply.first != ProtoBuf::ErrorCode_None || reply.second == nullptr)
    {
        Log::Warning(Format::Composite("UISetting: the server list was refused ({0})", int(reply.first)));
        co_return;
    }
    UniWindowHelper::OpenWindowAsync<UIServerChoose>({reply.second});
}

}  // namespace

// --- switch ---------------------------------------------------------------------------------

bool ItemToggleComps::IsSelect() const
{
    // The state is read from the knob itself, so it changes while a tween runs: on the way from 24
    // to 99 the switch still reads as off at 60 and as on only past 90.
    return mTransSelect != nullptr && mTransSelect->AnchoredPosition().x > Middle;
}

bool ItemToggleComps::IsMoving() const
{
    // CurrentIfAny may give null, which counts as nothing moving. The id must be built from the
    // same knob as in SetSelect, or a running move would not be found.
    TweenEngine* tweens = TweenEngine::CurrentIfAny();
    return tweens != nullptr && mTransSelect != nullptr && tweens->IsTweening(TweenId(mTransSelect));
}

void ItemToggleComps::SetSelect(bool select, bool isAnim)
{
    // Asking for the state already shown, or asking during a move, leaves the knob alone, so two
    // tweens never run on one knob from here.
    if (mTransSelect == nullptr || IsSelect() == select || IsMoving())
    {
        return;
    }
    const float x = select ? OnX : OffX;
    RectTransform* knob = mTransSelect;
    if (!isAnim)
    {
        // Only x changes; y is read back so that the knob keeps its height on the track.
        knob->SetAnchoredPosition({x, knob->AnchoredPosition().y});
        return;
    }
    // The tween starts from wherever the knob is now and reads y again at each step. The lambdas
    // capture the knob rather than the switch holder.
    TweenEngine::Current()
        .To<float>([knob] { return knob->AnchoredPosition().x; },
                   [knob](float v) { knob->SetAnchoredPosition({v, knob->AnchoredPosition().y}); }, x, MoveSeconds)
        ->SetId(TweenId(knob))
        .SetTarget(knob);
}

// --- window ---------------------------------------------------------------------------------

std::string UISetting::CleanNickName(std::string_view text, int limit)
{
    // First pass: trim by moving two indices inward. Text of blanks only ends with begin equal to
    // end, which gives an empty view.
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(static_cast<unsigned char>(text[begin])))
    {
        ++begin;
    }
    while (end > begin && IsBlank(static_cast<unsigned char>(text[end - 1])))
    {
        --end;
    }
    text = text.substr(begin, end - begin);
    std::string out;
    int characters = 0;
    // The limit counts decoded characters, not bytes, and tags cost nothing. With limit 3,
    // "<b>Anna</b>" gives "Ann": the tag is skipped, three letters are taken and the loop stops
    // before the last one.
    for (std::size_t i = 0; i < text.size() && (limit <= 0 || characters < limit);)
    {
        if (text[i] == '<')
        {
            // A tag is dropped whole; an unclosed one takes the rest with it.
            const std::size_t close = text.find('>', i);
            if (close == std::string_view::npos)
            {
                // What was collected before the open bracket is kept: "Ann<b" gives "Ann".
                break;
            }
            i = close + 1;
            continue;
        }
        // Malformed bytes become one replacement character and count towards the limit like any
        // other. The index moves by decoded.Length in both cases, so the loop needs that to be at
        // least 1.
        const Utf8::Decoded decoded = Utf8::DecodeOne(text.substr(i));
        if (decoded.Valid)
        {
            out.append(text.substr(i, decoded.Length));
        }
        else
        {
            Utf8::Append(out, Utf8::Replacement);
        }
        i += decoded.Length;
        ++characters;
    }
    // Blanks that stood between tags and the edge.
    while (!out.empty() && IsBlank(static_cast<unsigned char>(out.back())))
    {
        out.pop_back();
    }
    // The blanks trimmed here have already counted towards the limit: "<b> Ann</b>" with limit 3
    // collects " An" and returns "An".
    std::size_t lead = 0;
    while (lead < out.size() && IsBlank(static_cast<unsigned char>(out[lead])))
    {
        ++lead;
    }
    return out.substr(lead);
}

// Listeners are added here and not in OnOpen, so opening the window again does not make one tap
// act twice. The buttons are used without a null check, so the layout has to supply each of them.
void UISetting::OnCreate()
{
    Arrange();
    SubTabSetComps& set = Comps.mSubTabSetCompsTabSet;
    set.mBtnServeChoose->OnClick().AddListener([this] { OnBtnServerChooseClicked(); });
    set.mBtnLogout->OnClick().AddListener([this] { OnBtnLogout(); });
    set.mBtnLanguage->OnClick().AddListener([this] { OnBtnSettingLanguageClicked(); });
    // The language choice stays wired but is not offered.
    Show(set.mBtnLanguage, false);
    set.mBtnCodeRewards->OnClick().AddListener([this] { OnBtnCodeRewardsClicked(); });
    // These lambdas capture nothing because WireToggle takes a plain function pointer. They use
    // the manager unchecked; WireToggle tests it before calling them.
    WireToggle(set.mItemToggleCompsMusic, [](bool on) { DataMgrCore::Instance()->SetPlayMusic(on); });
    WireToggle(set.mItemToggleCompsSound, [](bool on) { DataMgrCore::Instance()->SetPlaySound(on); });
    WireToggle(set.mItemToggleCompsShake, [](bool on) { DataMgrCore::Instance()->SetShake(on); });
    // Power is the one switch that also sends an event, after the value has been stored.
    WireToggle(set.mItemToggleCompsPower,
               [](bool on)
               {
                   DataMgrCore::Instance()->SetPower(on);
                   Game::PowerModeEvent::SendEventMessage(on);
               });
    _tabIndex = 0;
    SubTabPlayInfoComps& card = Comps.mSubTabPlayInfoCompsTabPlayInfo;
    card.mBtnPlayerName->OnClick().AddListener([this] { OnOBtnPlayerNameClicked(); });
    card.mBtnPlayerId->OnClick().AddListener([this] { OnOBtnPlayerIdClicked(); });
    Comps.mBtnCopyOpenId->OnClick().AddListener([this] { OnBtnCopyOpenIdClicked(); });
    Comps.mBtnPrivacypolicy->OnClick().AddListener([this] { OnBtnPrivacypolicyClicked(); });
    Comps.mBtnServicepolicy->OnClick().AddListener([this] { OnBtnServicepolicyClicked(); });
    Comps.mBtntab0->OnClick().AddListener([this] { OnBtntab0Clicked(); });
    Comps.mBtntab1->OnClick().AddListener([this] { OnBtntab1Clicked(); });
    Comps.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
    Comps.mBtnChangeName->OnClick().AddListener([this] { OnBtnChangeNameClicked(); });
    Comps.mBtnChangeNameClose->OnClick().AddListener([this] { OnBtnChangeNameCloseClicked(); });
    Comps.mBtnSendCodeRewards->OnClick().AddListener([this] { OnBtnSendCodeRewardsClicked(); });
    Comps.mBtnCodeRewardsClose->OnClick().AddListener([this] { OnBtnCodeRewardsCloseClicked(); });
    // A positive limit from the layout wins; otherwise the default is set on the field, where
    // OnBtnChangeNameClicked reads it again for CleanNickName.
    if (Comps.mInputNewName->CharacterLimit() <= 0)
    {
        Comps.mInputNewName->SetCharacterLimit(NameCharacterLimit);
    }
}

// A layout built from the holder lays every control out flat: the two side panels get their
// controls inside them and start hidden over the lower screen, the settings tab starts hidden,
// and the switch knobs sit on a track of their own. A layout file brings its own tree.
void UISetting::Arrange()
{
    RectTransform* root = Comps.mTransroot;
    // The rename panel stands for the whole layout: if it is not flat under the root, nothing
    // below is touched.
    if (root == nullptr || !BuiltLayout::IsFlat(*Comps.mTransChangeNamePanel, *root))
    {
        return;
    }
    // The pairs are lower-left and upper-right corners as fractions of the parent. The rename
    // panel takes heights 0 to 0.3 and the code panel 0.3 to 0.45, so the two do not overlap when
    // both are open.
    BuiltLayout::Nest(*Comps.mTransChangeNamePanel, *root, {0, 0}, {1, 0.3f});
    RectTransform& rename = *Comps.mTransChangeNamePanel;
    // The upper half of the panel is split at 0.6 and 0.85 into field, confirm and close; the
    // lower half holds the free note on the left and the price on the right.
    BuiltLayout::Nest(*Comps.mInputNewName, rename, {0, 0.5f}, {0.6f, 1});
    BuiltLayout::Nest(*Comps.mBtnChangeName, rename, {0.6f, 0.5f}, {0.85f, 1});
    BuiltLayout::Nest(*Comps.mBtnChangeNameClose, rename, {0.85f, 0.5f}, {1, 1});
    BuiltLayout::Nest(*Comps.mTransChangeNameFirstFree, rename, {0, 0}, {0.5f, 0.5f});
    BuiltLayout::Nest(*Comps.mTransChangeNameCost, rename, {0.5f, 0}, {1, 0.5f});
    BuiltLayout::Nest(*Comps.mTmpChangeNameCost, *Comps.mTransChangeNameCost, {0, 0}, {1, 1});
    BuiltLayout::Nest(*Comps.mTransCodeRewardsPanel, *root, {0, 0.3f}, {1, 0.45f});
    RectTransform& code = *Comps.mTransCodeRewardsPanel;
    BuiltLayout::Nest(*Comps.mInputCode, code, {0, 0}, {0.6f, 1});
    BuiltLayout::Nest(*Comps.mBtnSendCodeRewards, code, {0.6f, 0}, {0.85f, 1});
    BuiltLayout::Nest(*Comps.mBtnCodeRewardsClose, code, {0.85f, 0}, {1, 1});
    BuiltLayout::Nest(*Comps.mTmpTabSelect, *Comps.mTransTabSelect, {0, 0}, {1, 1});
    // The marker lies over the chosen tab; taps go through it to the tab.
    Comps.mTmpTabSelect->SetRaycastTarget(false);
    for (Graphic* g : Comps.mTransTabSelect->GetGameObject().GetComponents<Graphic>())
    {
        g->SetRaycastTarget(false);
    }
    Show(Comps.mTransChangeNamePanel, false);
    Show(Comps.mTransCodeRewardsPanel, false);
    // The player-info panel is left visible, which matches the starting _tabIndex of 0.
    Show(Comps.mSubTabSetCompsTabSet.mGameObject, false);
    SubTabSetComps& set = Comps.mSubTabSetCompsTabSet;
    for (ItemToggleComps* toggle : {&set.mItemToggleCompsMusic, &set.mItemToggleCompsSound,
                                    &set.mItemToggleCompsShake, &set.mItemToggleCompsPower})
    {
        if (toggle->mTransSelect != nullptr)
        {
            // A small knob at the left end of the track: off until the record says otherwise.
            toggle->mTransSelect->SetAnchorMin({0, 0.5f});
            toggle->mTransSelect->SetAnchorMax({0, 0.5f});
            toggle->mTransSelect->SetSizeDelta({20, 20});
            // Set directly, not through SetSelect: a knob at x = 0 already reads as off, so
            // SetSelect(false) would leave it at 0 and not at 24.
            toggle->mTransSelect->SetAnchoredPosition({ItemToggleComps::OffX, 0});
        }
    }
}

// The listener keeps the address of the switch holder inside Comps, so that holder must stay in
// place while the button can be tapped. RefSet moves knobs without going through this listener, so
// showing stored values never writes them back.
void UISetting::WireToggle(ItemToggleComps& toggle, void (*apply)(bool))
{
    ItemToggleComps* t = &toggle;
    toggle.mGameObject->OnClick().AddListener(
        [t, apply]
        {
            // The setting follows the tap even when the knob is still moving and stays put.
            const bool on = !t->IsSelect();
            t->SetSelect(on, true);
            if (DataMgrCore::Instance() != nullptr)
            {
                apply(on);
            }
        });
}

// Only the contents are refreshed here. Which panel is visible was settled by the last tab tap,
// and _tabIndex is kept in step with it.
void UISetting::OnOpen()
{
    UniWindowHelper::PlayWindowAnim(true, Comps.mTransroot);
    if (_tabIndex != 0)
    {
        RefSet();
    }
    else
    {
        RefPlayInfo();
    }
    Show(Comps.mTranswechat, false);
}

void UISetting::MoveTabMarker(const UIButtonSuper& tab, const Text& label)
{
    // This is enough when the layout brings its own tree; the flat case below also copies the
    // tab's anchors and size, so that the marker covers the tab exactly.
    Comps.mTransTabSelect->SetLocalPosition(tab.GetTransform().LocalPosition());
    if (const RectTransform* from = tab.GetGameObject().GetRectTransform())
    {
        // The built marker is a sibling tile of its own: it takes the tab's place as well.
        if (BuiltLayout::IsFlat(*Comps.mTransTabSelect, *Comps.mTransroot))
        {
            Comps.mTransTabSelect->SetAnchorMin(from->AnchorMin());
            Comps.mTransTabSelect->SetAnchorMax(from->AnchorMax());
            Comps.mTransTabSelect->SetAnchoredPosition(from->AnchoredPosition());
            Comps.mTransTabSelect->SetSizeDelta(from->SizeDelta());
        }
    }
    // The chosen tab's label serves twice, on the marker and as the window's title.
    Comps.mTmpTabSelect->SetText(label.GetText());
    Comps.mTmpMenuName->SetText(label.GetText());
}

void UISetting::RefPlayInfo()
{
    MoveTabMarker(*Comps.mBtntab0, *Comps.mTmptab0);
    std::string version = Application::Version();
    // Trailing blanks, such as a line break at the end of the version string, are cut before it is
    // shown.
    while (!version.empty() && IsBlank(static_cast<unsigned char>(version.back())))
    {
        version.pop_back();
    }
    Comps.mTmpVersion->SetText(version);
    static Game::FamilyRef<Game::DataMgrUserInfo> ref;
    // Without a record the card keeps what it showed before.
    if (Game::DataMgrUserInfo* users = ref.WithRecord())
    {
        Comps.mSubTabPlayInfoCompsTabPlayInfo.Refresh(users->GetUserInfo());
    }
}

// Knobs jump without animation, since this shows stored values and not a tap. The marker is moved
// first, so it is right even when there is no data manager.
void UISetting::RefSet()
{
    MoveTabMarker(*Comps.mBtntab1, *Comps.mTmptab1);
    const DataMgrCore* data = DataMgrCore::Instance();
    if (data == nullptr)
    {
        return;
    }
    SubTabSetComps& set = Comps.mSubTabSetCompsTabSet;
    set.mItemToggleCompsMusic.SetSelect(data->IsPlayMusic(), false);
    set.mItemToggleCompsSound.SetSelect(data->IsPlaySound(), false);
    set.mItemToggleCompsShake.SetSelect(data->IsShake(), false);
    set.mItemToggleCompsPower.SetSelect(data->IsPower(), false);
}

void UISetting::RefreshNickName()
{
    const DataMgrCore* data = DataMgrCore::Instance();
    if (data == nullptr || data->Data() == nullptr)
    {
        return;
    }
    // Takes the name from DataMgrCore, where a rename is stored, so the card changes at once
    // without a new Refresh from the user info.
    Comps.mSubTabPlayInfoCompsTabPlayInfo.mTmpPlayerName->SetText(
        SubTabPlayInfoComps::ShownName(data->Data()->NickName, data->Data()->UId));
}

void UISetting::OnBtntab0Clicked()
{
    // Tapping the tab that is already open refreshes nothing; index and contents change only when
    // the panel was hidden.
    if (!Shown(Comps.mSubTabPlayInfoCompsTabPlayInfo.mGameObject))
    {
        Show(Comps.mSubTabPlayInfoCompsTabPlayInfo.mGameObject, true);
        _tabIndex = 0;
        RefPlayInfo();
    }
    if (Shown(Comps.mSubTabSetCompsTabSet.mGameObject))
    {
        Show(Comps.mSubTabSetCompsTabSet.mGameObject, false);
    }
}

void UISetting::OnBtntab1Clicked()
{
    // The panel of the other tab is hidden before this one appears, so the two are not shown
    // together.
    if (Shown(Comps.mSubTabPlayInfoCompsTabPlayInfo.mGameObject))
    {
        Show(Comps.mSubTabPlayInfoCompsTabPlayInfo.mGameObject, false);
    }
    if (!Shown(Comps.mSubTabSetCompsTabSet.mGameObject))
    {
        Show(Comps.mSubTabSetCompsTabSet.mGameObject, true);
        _tabIndex = 1;
        RefSet();
    }
}

void UISetting::OnBtnCloseClicked()
{
    // The name is copied into the callback because that runs after the closing animation and
    // should not need the window object.
    const std::string name = WindowName();
    UniWindowHelper::PlayWindowAnim(false, Comps.mTransroot, [name] { UniWindowHelper::CloseWindow(name); });
}

void UISetting::OnOBtnPlayerNameClicked()
{
    const DataMgrCore* data = DataMgrCore::Instance();
    // An empty stored name marks the first, free rename. Without player data the price is shown
    // instead.
    const bool firstFree = data != nullptr && data->Data() != nullptr && data->Data()->NickName.empty();
    Comps.mInputNewName->SetText("");
    Show(Comps.mTransChangeNamePanel, true);
    Show(Comps.mTransChangeNameFirstFree, firstFree);
    Show(Comps.mTransChangeNameCost, !firstFree);
    Comps.mTmpChangeNameCost->SetText(std::to_string(ChangeNameGem()));
}

// Checks come first, then payment, then storing. Each early return leaves the panel open, and a
// name that cleans to nothing, such as "<b> </b>", is turned away before any gems are touched.
void UISetting::OnBtnChangeNameClicked()
{
    DataMgrCore* data = DataMgrCore::Instance();
    const std::string& typed = Comps.mInputNewName->GetText();
    if (typed.empty() || data == nullptr || data->Data() == nullptr)
    {
        return;
    }
    // Other players see the name: it is stored plain, within the field's limit, and never empty.
    const std::string name = CleanNickName(typed, Comps.mInputNewName->CharacterLimit());
    if (name.empty())
    {
        Log::Info("UISetting: a name of blanks and markup only is not taken");
        return;
    }
    // Decided from the old name, so it has to be read before SetCustomName stores the new one.
    const bool later = !data->Data()->NickName.empty();
    const int cost = ChangeNameGem();
    if (later)
    {
        // True when it showed the not-enough tip.
        if (Game::ShowCommonTipsEvent::CheckPropsNumThenSendTips(Cfg::PropsType::Gem, 0, BigInteger(cost)))
        {
            return;
        }
        // Spending is a negative change. The name is stored only if this succeeds, so a failed
        // payment leaves the old name in place.
        if (!data->HandlePropsDelta(Cfg::PropsType::Gem, BigInteger(-cost), 0, false,
                                    Game::PropsDeltaType::Cost_ChangeName))
        {
            Log::Error("UISetting: the rename's gems could not be taken");
            return;
        }
    }
    data->SetCustomName(name);
    RefreshNickName();
    Show(Comps.mTransChangeNamePanel, false);
    Game::ShowCommonTipsEvent::SendEventMessage(RenamedTextId);
}

void UISetting::OnBtnChangeNameCloseClicked()
{
    Show(Comps.mTransChangeNamePanel, false);
}

void UISetting::OnOBtnPlayerIdClicked()
{
    const DataMgrCore* data = DataMgrCore::Instance();
    if (data == nullptr || data->Data() == nullptr)
    {
        return;
    }
    Clipboard::SetText(std::to_string(data->Data()->UId));
    Game::ShowCommonTipsEvent::SendEventMessage(CopiedTextId);
}

void UISetting::OnBtnServerChooseClicked()
{
    // The click handler cannot wait, so the task is let go and ends by itself.
    OpenServerChoose().Forget();
}

void UISetting::OnBtnSettingLanguageClicked()
{
    UniWindowHelper::OpenWindowAsync<UISettingLanguage>();
}

void UISetting::OnBtnCodeRewardsClicked()
{
    // The field is emptied at each opening, so an earlier code does not come back.
    Comps.mInputCode->SetText("");
    Show(Comps.mTransCodeRewardsPanel, true);
}

void UISetting::OnBtnSendCodeRewardsClicked()
{
    const std::string& code = Comps.mInputCode->GetText();
    if (code.empty())
    {
        return;
    }
    static Game::FamilyRef<Game::DataMgrRanking> ref;
    if (Game::DataMgrRanking* ranking = ref.WithRecord())
    {
        // The data store reports the outcome itself (rewards or a tip).
        ranking->RequestCodeRewards(code).Forget();
    }
}

void UISetting::OnBtnCodeRewardsCloseClicked()
{
    Show(Comps.mTransCodeRewardsPanel, false);
}

void UISetting::OnBtnLogout()
{
    // Nothing happens until the player confirms. The callbacks capture nothing, so they do not
    // depend on this window, and the game quits only when the SDK reports a successful logout.
    Game::ShowComfirmTipsEvent::SendEventMessage(
        LogoutTitleId, LogoutTipsId,
        []
        {
            Game::SdkMgr* sdk = Game::SdkMgr::Instance();
            if (sdk == nullptr)
            {
                return;
            }
            sdk->tqSdkLogout(
                [](bool ok)
                {
                    if (ok)
                    {
                        Application::Quit();
                    }
                });
        },
        false, true);
}

void UISetting::OnBtnCopyOpenIdClicked()
{
    Log::Info("OnBtnCopyOpenIdClicked");
}

void UISetting::OnBtnPrivacypolicyClicked()
{
    Log::Info("OnBtnPrivacypolicyClicked");
}

void UISetting::OnBtnServicepolicyClicked()
{
    Log::Info("OnBtnServicepolicyClicked");
}

}  // namespace Ostrand::UI
