/*
 * Fills the friends popup's QML items, passes presses on to a listener held by handle, and reads
 * back what shows. Awake wires the buttons, toggles, lists and picture callback, so the methods
 * that use _toggles or _pictures need it to have run. Showing a list picks its panel, stores the
 * list's field name in _listInUse and hands the friends to FillList, which keeps a copy in _rows
 * so that a pressed row number can be turned back into a friend. A toggle press changes _sortType
 * and tells the listener, but leaves the rows as they are until a list is shown again.
 */
#include "Core/View/Concrete/Friends/FriendsView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Text/SignalRelay.h"
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

#include <QQuickItem>
#include <QVariantList>
#include <QVariantMap>

namespace Quadrel::Core {

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// The order is part of the contract: ShownContent returns the position in this array.
constexpr std::array<const char*, 3> Panels{"socialUserPanel", "inGameFriendsPanel", "permissionPanel"};
constexpr std::array<const char*, 2> Lists{"socialUserList", "inGameFriendsList"};
// The index is shared with _toggles and with toggleTexts in Awake, so the three have to be
// reordered together.
constexpr std::array<std::pair<FriendSortType, const char*>, 3> Toggles{{{FriendSortType::Online, "onlineToggle"},
                                                                         {FriendSortType::Level, "levelToggle"},
                                                                         {FriendSortType::Chip, "chipToggle"}}};

} // namespace

FriendsView::~FriendsView() = default;

// Has to run before SetData, because UpdateToggles dereferences the _toggles pointers that are
// filled here.
void FriendsView::Awake()
{
    AnimatedPopupMonoView::Awake();
    Platform::Node& node = GetNode();
    static constexpr std::array<const char*, 3> toggleTexts{"friends_sort_online", "friends_sort_level",
                                                            "friends_sort_chip"};
    for (std::size_t index = 0; index < Toggles.size(); ++index) {
        auto& toggle = Engine::UiButton::Attach(node, Field(Toggles[index].second));
        toggle.Item()->setProperty("text", Q(Util::Localized(toggleTexts[index])));
        toggle.AddOnClickListener(Weak(this, [this, type = Toggles[index].first] { PressToggle(type); }));
        _toggles[index] = &toggle;
    }
    // Two panels have a permission button of their own, and both report the same request.
    for (const char* field : {"permissionButton", "inGamePermissionButton"}) {
        auto& button = Engine::UiButton::Attach(node, Field(field));
        button.Item()->setProperty("text", Q(Util::Localized("friends_permission_button")));
        button.AddOnClickListener(Weak(this, [this] {
            // The handle is locked at each press, so a press after the listener has gone does
            // nothing.
            if (const auto listener = _listener.Lock())
                listener->OnFriendPermissionRequestPressed();
        }));
    }
    auto& share = Engine::UiButton::Attach(node, Field("shareButton"));
    share.Item()->setProperty("text", Q(Util::Localized("friends_share_button")));
    share.AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnShareButtonPressed();
    }));
    Engine::UiButton::Attach(node, Field("closeButton")).AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnCloseAction();
    }));
    Platform::SetPlainText(Field("titleText"), Util::Localized("friends_title"));
    Platform::SetPlainText(Field("noFriendsText"), Util::Localized("friends_no_friends"));
    Platform::SetPlainText(Field("permissionText"), Util::Localized("friends_permission_text"));
    for (const char* field : Lists) {
        QQuickItem& list = Field(field);
        list.setProperty("joinText", Q(Util::Localized("friends_join")));
        list.setProperty("collectText", Q(Util::Localized("friends_collect")));
        list.setProperty("sendText", Q(Util::Localized("friends_send")));
        list.setProperty("limitText", Q(Util::Localized("friends_send_limit")));
        // The rows scroll and their buttons take taps the way Qt's own items do.
        Platform::AddTouchTarget(node, list).Get<Platform::ItemTouchArea>()->PassPointerToQt = true;
        // The handlers keep the field name, a literal from Lists that outlives the loop, and look
        // the item up again at press time. The signals carry no argument, so the row comes from
        // the list's pressedRow.
        for (const auto& [signal, action] : {std::pair{SIGNAL(joinPressed()), "join"},
                                             {SIGNAL(collectPressed()), "collect"},
                                             {SIGNAL(sendPressed()), "send"},
                                             {SIGNAL(detailPressed()), "detail"}})
            Engine::SignalRelay::Connect(list, signal, Weak(this, [this, field, action] {
                                             if (QQuickItem* pressed = OptionalField(field))
                                                 PressRow(action, pressed->property("pressedRow").toInt());
                                         }));
    }
    // The source goes to the list in use when the callback runs, and a row at or beyond the
    // model's count is dropped.
    _pictures = std::make_unique<RowPictures>([this](int row, const QString& source) {
        QQuickItem* list = ListInUse();
        QObject* model = list ? list->property("rowModel").value<QObject*>() : nullptr;
        if (model && row < model->property("count").toInt())
            QMetaObject::invokeMethod(model, "setProperty", Q_ARG(int, row), Q_ARG(QString, "picture"),
                                      Q_ARG(QVariant, source));
    });
}

AnimatedPopupData FriendsView::GetAnimatedPopupData()
{
    return {.Content = OptionalField("popupWrapper"), .StartDelayTime = 0, .LeftButton = {}, .RightButton = {}};
}

// A call with false changes nothing, so it does not undo an earlier lobby call. PopupLobbyYPos is
// -30 and is negated below, which puts the wrapper at y 30, downwards in Qt Quick.
void FriendsView::SetContext(bool isInLobby)
{
    if (!isInLobby)
        return;
    if (QQuickItem* arrow = OptionalField("bottomArrow"))
        arrow->setX(BottomArrowLobby);
    // The position is the panel's own, not a move from where it stands: a second call leaves it there, and the panel
    // keeps its frame on the screen.
    if (QQuickItem* wrapper = OptionalField("popupWrapper"))
        wrapper->setY(-PopupLobbyYPos);
}

// Stores the reward without rewriting the texts, so it has to come before the call that shows a
// list for the new amount to appear.
void FriendsView::SetData(std::int64_t inviteChipAmount, FriendSortType sortType)
{
    _inviteReward = inviteChipAmount;
    _sortType = sortType;
    UpdateToggles();
}

// The names are compared as text, not as pointers. A name that is not in Panels would hide all of
// them.
void FriendsView::ShowOnly(const char* panel)
{
    for (const char* field : Panels)
        Field(field).setVisible(std::string_view(field) == panel);
}

void FriendsView::SetRewardText(const char* field)
{
    Platform::SetPlainText(Field(field), Util::LocalizedFormat("share_win_chips", Util::ChipFormat(_inviteReward)));
}

void FriendsView::ShowFacebookUserContent(const std::vector<FriendInfoModel>& list)
{
    ShowOnly("socialUserPanel");
    SetRewardText("socialUserRewardText");
    _listInUse = "socialUserList";
    // An empty list still goes on to FillList, which replaces the old rows with none. The toggles
    // are hidden because there is nothing to sort.
    const bool empty = list.empty();
    Field("noFriendsText").setVisible(empty);
    for (const auto& toggle : _toggles)
        toggle->Item()->setVisible(!empty);
    FillList(list);
}

void FriendsView::ShowInGameFriendsAndPermissionContent(const std::vector<FriendInfoModel>& list)
{
    ShowOnly("inGameFriendsPanel");
    SetRewardText("inGameFriendsRewardText");
    _listInUse = "inGameFriendsList";
    FillList(list);
}

// Leaves _listInUse and _rows alone, so ShownRows still reports the list that was filled before.
void FriendsView::ShowNoInGameFriendsAndPermissionContent()
{
    ShowOnly("permissionPanel");
}

// Null until one of the two list contents has been shown for the first time.
QQuickItem* FriendsView::ListInUse() const
{
    return _listInUse ? OptionalField(_listInUse) : nullptr;
}

void FriendsView::FillList(const std::vector<FriendInfoModel>& list)
{
    QQuickItem* view = ListInUse();
    QObject* model = view ? view->property("rowModel").value<QObject*>() : nullptr;
    // Leaves before _rows changes, so that _rows goes on matching the rows the model holds.
    if (!model)
        return;
    // PressRow uses the row number as an index into this copy, so its order must be that of the
    // rows built below.
    _rows = list;
    QVariantList rows;
    for (const FriendInfoModel& friendInfo : list) {
        QVariantMap row;
        row["name"] = Q(Util::NameFormat(friendInfo.Name));
        row["chips"] = Q(Util::ChipFormat(friendInfo.Chips));
        // The two status texts are tested separately, and each is left empty when its test fails.
        row["online"] = friendInfo.IsOnline() ? Q(Util::Localized("friend_online")) : QString();
        row["lastSeen"] =
            friendInfo.FriendStatus == FriendStatus::Offline ? Q(friendInfo.LastSeenTimeFormat()) : QString();
        // Taken from the raw name, not the formatted one; an empty name gives an empty initial.
        row["initial"] = Q(friendInfo.Name).left(1).toUpper();
        row["picture"] = QString();
        row["join"] = friendInfo.IsPlayerInTable();
        // Send shows a usable send button, SendDisabled the same button unusable, SendLimit just
        // the limit text and Collect just the collect button.
        const FriendGiftState state = friendInfo.FriendGiftState;
        row["collect"] = state == FriendGiftState::Collect;
        row["collectUsable"] = true;
        row["amount"] = QString();
        row["send"] = state == FriendGiftState::Send || state == FriendGiftState::SendDisabled;
        row["sendUsable"] = state == FriendGiftState::Send;
        row["limit"] = state == FriendGiftState::SendLimit;
        rows.push_back(row);
    }
    // Functions written in QML take their arguments as QVariant, so the model pointer is wrapped
    // too.
    QMetaObject::invokeMethod(view, "setRows", Q_ARG(QVariant, QVariant::fromValue(model)), Q_ARG(QVariant, rows));
    // Pictures follow the rows because the callback drops rows that the model lacks: going from 3
    // rows to 5, pictures set first would be lost for rows 3 and 4.
    _pictures->Clear();
    for (std::size_t index = 0; index < list.size(); ++index)
        _pictures->Set(static_cast<int>(index), list[index].FacebookImageUrl);
}

void FriendsView::UpdateToggles()
{
    for (std::size_t index = 0; index < Toggles.size(); ++index) {
        const bool current = Toggles[index].first == _sortType;
        // The current one is chosen and takes no press: it shows its chosen face as its disabled one, with no press
        // or hover look.
        _toggles[index]->Item()->setProperty("selected", current);
        _toggles[index]->SetInteractable(!current);
    }
}

void FriendsView::PressToggle(FriendSortType type)
{
    // Also covers direct calls, which do not pass through the toggle's own interactable state.
    if (type == _sortType)
        return;
    _sortType = type;
    // The listener is told before the toggles are redrawn. If it calls SetData in reply,
    // UpdateToggles then shows the order it set.
    if (const auto listener = _listener.Lock())
        listener->OnSortButtonToggled(type);
    UpdateToggles();
}

void FriendsView::PressRow(const char* action, int row)
{
    // The number comes from a QML property: with 3 rows, 0 to 2 pass, while -1 and 3 are ignored.
    if (row < 0 || row >= static_cast<int>(_rows.size()))
        return;
    const auto listener = _listener.Lock();
    if (!listener)
        return;
    // A copy, because the listener may show a new list during the call, and that would replace
    // _rows under a reference.
    const FriendInfoModel friendInfo = _rows[static_cast<std::size_t>(row)];
    // Compared as text; an action other than join, collect and send counts as detail.
    const std::string_view kind = action;
    if (kind == "join")
        listener->OnJoinPressed(friendInfo);
    else if (kind == "collect")
        listener->OnCollectPressed(friendInfo);
    else if (kind == "send")
        listener->OnSendPressed(friendInfo);
    else
        listener->OnDetailPressed(friendInfo);
}

// QQuickItem's isVisible also takes the parents into account, so a hidden popup gives -1 even when
// ShowOnly has chosen a panel.
int FriendsView::ShownContent() const
{
    for (std::size_t index = 0; index < Panels.size(); ++index)
        if (Field(Panels[index]).isVisible())
            return static_cast<int>(index);
    return -1;
}

// Reads the rows back from the QML model rather than from _rows, so it tells what the list was
// really given.
std::vector<FriendsView::Row> FriendsView::ShownRows() const
{
    std::vector<Row> rows;
    QQuickItem* view = ListInUse();
    QObject* model = view ? view->property("rowModel").value<QObject*>() : nullptr;
    if (!model)
        return rows;
    for (int index = 0; index < model->property("count").toInt(); ++index) {
        QVariant row;
        // If the call fails, row stays invalid and the entry gets empty texts and false flags.
        QMetaObject::invokeMethod(view, "rowAt", Q_RETURN_ARG(QVariant, row),
                                  Q_ARG(QVariant, QVariant::fromValue(model)), Q_ARG(QVariant, index));
        const QVariantMap map = row.toMap();
        rows.push_back({.Name = map["name"].toString().toStdString(),
                        .Join = map["join"].toBool(),
                        .Collect = map["collect"].toBool(),
                        .Send = map["send"].toBool(),
                        .SendUsable = map["sendUsable"].toBool(),
                        .Limit = map["limit"].toBool(),
                        .LastSeen = map["lastSeen"].toString().toStdString()});
    }
    return rows;
}

bool FriendsView::AreTogglesShown() const
{
    // ShowFacebookUserContent shows or hides the toggles together, so the first one stands for
    // all.
    return _toggles[0]->Item()->isVisible();
}

// The toggle of the current order is not usable, and a type without a toggle gives false.
bool FriendsView::IsToggleUsable(FriendSortType type) const
{
    for (std::size_t index = 0; index < Toggles.size(); ++index)
        if (Toggles[index].first == type)
            return _toggles[index]->IsInteractable();
    return false;
}

} // namespace Quadrel::Core
