/*
 * Fills and runs the profile popup: it writes the header, decides which buttons are shown and
 * usable, and passes presses on to the listener. Awake has to run first, since it attaches the
 * buttons and creates the section views that the other methods rely on. Fill then brings in a
 * profile and keeps its block and table flags, from which PressBlock later works out the gift tab
 * again without new data. A tab press marks the tab, tells the listener, and then checks the mark
 * against the section that is really shown.
 */
#include "Core/View/Concrete/Profile/UserProfileView.h"

#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Game/OwnTurnBadge.h"
#include "Core/View/Concrete/ItemParts.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Text/SignalRelay.h"
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

#include <QQuickItem>

namespace Quadrel::Core {

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

UserProfileView::~UserProfileView() = default;

// The name has two uses: Awake appends it to "profile_tab_" to find the caption, and PressTab
// hands it to the listener. ProfileTab::Missions gives "achievements" and so the key
// "profile_tab_achievements"; changing a name here changes both.
std::string UserProfileView::TabName(ProfileTab tab)
{
    switch (tab) {
    case ProfileTab::Statics: return "statistics";
    case ProfileTab::Missions: return "achievements";
    case ProfileTab::SendGift: return "send_gift";
    case ProfileTab::Report: return "report";
    case ProfileTab::Level: return "level";
    }
    return "";
}

void UserProfileView::FollowOwnTurn(std::shared_ptr<OwnTurnTime> turn)
{
    OwnTurnBadge::Attach(GetNode(), Field("turnClock"), std::move(turn));
}

void UserProfileView::Awake()
{
    AnimatedPopupMonoView::Awake();
    Platform::Node& node = GetNode();
    for (std::size_t index = 0; index < TabFields.size(); ++index) {
        const auto [tab, field] = TabFields[index];
        auto& button = Engine::UiButton::Attach(node, Field(field));
        // The captions are looked up once, here; Fill does not write them again.
        button.Item()->setProperty("text", Q(Util::Localized("profile_tab_" + TabName(tab))));
        button.AddOnClickListener(Weak(this, [this, tab] { PressTab(tab); }));
        _tabs[index] = &button;
    }
    _friend = &Engine::UiButton::Attach(node, Field("addFriendButton"));
    _friend->AddOnClickListener(Weak(this, [this] { PressAddFriend(); }));
    _block = &Engine::UiButton::Attach(node, Field("blockButton"));
    _block->AddOnClickListener(Weak(this, [this] { PressBlock(); }));
    Engine::UiButton::Attach(node, Field("closeButton")).AddOnClickListener(Weak(this, [this] { PressClose(); }));
    // The sections' lists scroll and take taps the way Qt's own items do; the sections' tabs, attached after them,
    // lie above them and take their own presses.
    for (const char* section : {"giftsSection", "achievementsSection"})
        if (QQuickItem* item = OptionalField(section))
            Platform::AddTouchTarget(node, *item).Get<Platform::ItemTouchArea>()->PassPointerToQt = true;
    // A section view is created even when its item is absent from the QML, in which case it is
    // handed a null item. GetProfileSectionView can therefore return an object for each known
    // section once Awake has run.
    _statistics = New<StatisticProfileSectionView>(OptionalField("statisticsSection"));
    _level = New<LevelProfileSectionView>(OptionalField("levelSection"), *this);
    _achievements = New<AchievementSectionView>(OptionalField("achievementsSection"), node);
    _gifts = New<GiftSectionView>(OptionalField("giftsSection"), node);
    _report = New<ReportProfileSectionView>(OptionalField("reportSection"), node);
    // The signal carries no argument, so the handler reads the card's index from the section's
    // `pressedCard` property. The QML has to set that property before it emits the signal.
    if (QQuickItem* gifts = OptionalField("giftsSection"))
        Engine::SignalRelay::Connect(*gifts, SIGNAL(cardPressed()), Weak(this, [this] {
            if (QQuickItem* section = OptionalField("giftsSection"))
                _gifts->PressCard(section->property("pressedCard").toInt());
        }));
}

AnimatedPopupData UserProfileView::GetAnimatedPopupData()
{
    return {.Content = OptionalField("contentParent"), .StartDelayTime = 0, .LeftButton = {}, .RightButton = {}};
}

Engine::UiButton* UserProfileView::Tab(ProfileTab tab) const
{
    // The enum value serves directly as the index. A value past the end gives null, and so does a
    // valid tab before Awake has filled the array.
    const auto index = static_cast<std::size_t>(tab);
    return index < _tabs.size() ? _tabs[index] : nullptr;
}

std::shared_ptr<IProfileSectionView> UserProfileView::GetProfileSectionView(ProfileSection section)
{
    switch (section) {
    case ProfileSection::Statistics: return _statistics;
    case ProfileSection::Level: return _level;
    case ProfileSection::Achievements: return _achievements;
    case ProfileSection::Gifts: return _gifts;
    case ProfileSection::Report: return _report;
    default: return nullptr;
    }
}

void UserProfileView::Fill(const ProfileViewData& data)
{
    // These flags outlive the call: PressBlock and UpdateGiftTab work from them until the next
    // Fill.
    _isBlocked = data.IsBlockedUser;
    _userBlockedMe = data.IsUserBlockedMe;
    _inTableAndNotSpectator = data.AmIInTable && !data.IsSpectator;
    _isMe = data.IsMe;
    Platform::SetPlainText(Field("userNameLabel"), Util::NameFormat(data.UserName));
    Platform::SetPlainText(Field("userChipsLabel"), data.Chips);
    Platform::SetPlainText(Field("userLevelLabel"), data.Level);
    Platform::SetPlainText(Field("userJoinDateLabel"), data.JoinDate);
    // The first letter of the name, in upper case, is given to the face: "quill" gives "Q", and an
    // empty name gives an empty initial.
    if (QQuickItem* face = OptionalField("profileImage"))
        face->setProperty("initial", Q(data.UserName).left(1).toUpper());
    // There is just one picture here, so it uses row 0; the callback given to `_picture` puts the
    // result on the face.
    _picture.Set(0, data.PpUrl);
    // The same button adds or removes a friend, so the current friendship decides which of the two
    // permissions applies.
    UpdateFriendButtonState(data.IsMyFriend,
                            data.IsMyFriend ? data.IsRemoveButtonInteractable() : data.IsAddFriendButtonInteractable());
    // A bot, whose id is negative, is nobody's friend: the button is not offered on its profile.
    _friend->Item()->setVisible(!data.IsMe && data.IsFbUser);
    _block->Item()->setProperty("text",
                                Q(Util::Localized(_isBlocked ? "profile_screen_unblock" : "profile_screen_block")));
    // The level tab belongs to the player's own profile, while block and report are offered only
    // on someone else's.
    Tab(ProfileTab::Level)->Item()->setVisible(data.IsMe);
    _block->Item()->setVisible(!data.IsMe);
    _block->SetInteractable(!data.IsMe);
    SetGiftTabUsable(data.IsSendGiftButtonInteractable());
    Tab(ProfileTab::Report)->SetInteractable(!data.IsMe);
    Tab(ProfileTab::Report)->Item()->setVisible(!data.IsMe);
}

void UserProfileView::UpdateFriendButtonState(bool isFriend, bool isInteractable)
{
    _friend->Item()->setProperty(
        "text", Q(Util::Localized(isFriend ? "profile_screen_remove_friend" : "profile_screen_add_friend")));
    _friend->SetInteractable(isInteractable);
}

// Goes through PressTab, so the listener is told about a tab chosen by code just as it is about a
// tapped one.
void UserProfileView::SetSectionActive(ProfileTab tab)
{
    PressTab(tab);
}

void UserProfileView::SelectTab(ProfileTab tab)
{
    for (std::size_t index = 0; index < _tabs.size(); ++index)
        _tabs[index]->Item()->setProperty("selected", static_cast<ProfileTab>(index) == tab);
}

void UserProfileView::PressTab(ProfileTab tab)
{
    SelectTab(tab);
    // The listener is told after the row is marked, because it may change the shown section during
    // the call and the check below has to see the outcome.
    if (const auto listener = _listener.Lock())
        listener->OnTabButtonSelected(static_cast<int>(tab), TabName(tab));
    // The listener may have fallen back to another section; the tab row follows the shown section.
    if (_statistics && _statistics->Section().IsActive())
        SelectTab(ProfileTab::Statics);
}

void UserProfileView::PressAddFriend()
{
    // The method is public and can be called without a tap, so it checks for itself that the
    // button is usable.
    if (!_friend->IsInteractable())
        return;
    if (const auto listener = _listener.Lock())
        listener->OnAddFriendPressed();
    // Usable again once the controller says so.
    _friend->SetInteractable(false);
}

void UserProfileView::UpdateGiftTab()
{
    // Blocking in either direction closes the tab. At a table, blocking a player disables it and
    // unblocking enables it again, unless that player has blocked the user too.
    SetGiftTabUsable(_inTableAndNotSpectator && !_isBlocked && !_userBlockedMe);
}

void UserProfileView::SetGiftTabUsable(bool usable)
{
    Engine::UiButton* gift = Tab(ProfileTab::SendGift);
    gift->SetInteractable(usable);
    // Away from a table, or while blocked, the tab takes no press: it is drawn faded, not like a tab that opens.
    ItemParts::SetUsableLook(gift->Item(), usable);
}

void UserProfileView::PressBlock()
{
    if (_isMe)
        return;
    // Flipped before the listener is called, so the listener receives the new state: true means
    // the player is now blocked.
    _isBlocked = !_isBlocked;
    UpdateGiftTab();
    if (const auto listener = _listener.Lock())
        listener->OnBlockUserPressed(_isBlocked);
    // The caption is chosen from the flag as it stands after the call, so it still agrees with a
    // Fill that the listener makes meanwhile.
    _block->Item()->setProperty("text",
                                Q(Util::Localized(_isBlocked ? "profile_screen_unblock" : "profile_screen_block")));
}

void UserProfileView::PressClose()
{
    if (const auto listener = _listener.Lock())
        listener->OnBackButtonPressed();
}

bool UserProfileView::IsTabPresent(ProfileTab tab) const
{
    // Qt reports effective visibility here, so a tab inside a hidden parent counts as absent.
    return Tab(tab)->Item()->isVisible();
}

bool UserProfileView::IsTabUsable(ProfileTab tab) const
{
    return Tab(tab)->IsInteractable();
}

bool UserProfileView::IsTabFaded(ProfileTab tab) const
{
    return Tab(tab)->Item()->opacity() < 1.0;
}

std::string UserProfileView::FriendButtonText() const
{
    return _friend->Item()->property("text").toString().toStdString();
}

bool UserProfileView::IsFriendButtonUsable() const
{
    return _friend->IsInteractable();
}

bool UserProfileView::IsBlockButtonPresent() const
{
    return _block->Item()->isVisible();
}

std::string UserProfileView::Header(const char* field) const
{
    // A field without a `text` property yields an empty string.
    return Field(field).property("text").toString().toStdString();
}

} // namespace Quadrel::Core
