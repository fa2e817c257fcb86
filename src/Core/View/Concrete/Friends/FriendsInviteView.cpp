/*
 * Fills the popup's friend list and reports presses on its rows and buttons to the listener.
 * `RetrieveDataAndUpdate` keeps the models in `_rows` and hands QML one map for each, in the same
 * order, so a row number means the same friend on both sides. A press comes back as a signal, and
 * `PressRow` uses the number to find the model. Pictures take a separate path through `_pictures`,
 * which writes them into the QML model row by row. `Awake` must run first, as it creates
 * `_pictures` and finds the send-and-collect button.
 */
#include "Core/View/Concrete/Friends/FriendsInviteView.h"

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

} // namespace

FriendsInviteView::~FriendsInviteView() = default;

void FriendsInviteView::Awake()
{
    AnimatedPopupMonoView::Awake();
    Platform::Node& node = GetNode();
    _sendAndCollect = &Engine::UiButton::Attach(node, Field("sendAndCollectButton"));
    _sendAndCollect->Item()->setProperty("text", Q(Util::Localized("friends_send_and_collect")));
    _sendAndCollect->AddOnClickListener(Weak(this, [this] { PressSendAndCollect(); }));
    Engine::UiButton::Attach(node, Field("closeButton")).AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnClosePopupButtonPressed();
    }));
    Platform::SetPlainText(Field("titleText"), Util::Localized("friends_send_and_collect_title"));
    QQuickItem& list = Field("friendList");
    list.setProperty("collectText", Q(Util::Localized("friends_collect")));
    list.setProperty("sendText", Q(Util::Localized("friends_send")));
    list.setProperty("limitText", Q(Util::Localized("friends_send_limit")));
    // Presses on the rows are handled in QML and come back as signals, so the touch area has to
    // pass the pointer on to Qt.
    Platform::AddTouchTarget(node, list).Get<Platform::ItemTouchArea>()->PassPointerToQt = true;
    // The signals carry no arguments: QML has to set `pressedRow` before it emits, because the
    // handler reads it from the list. `action` points to a string literal, so capturing the bare
    // pointer is enough.
    for (const auto& [signal, action] :
         {std::pair{SIGNAL(collectPressed()), "collect"}, std::pair{SIGNAL(sendPressed()), "send"}})
        Engine::SignalRelay::Connect(list, signal, Weak(this, [this, action] {
                                         PressRow(action, Field("friendList").property("pressedRow").toInt());
                                     }));
    _pictures = std::make_unique<RowPictures>([this](int row, const QString& source) {
        QObject* model = Field("friendList").property("rowModel").value<QObject*>();
        // The list may have become shorter since the picture was requested, so a row past the end
        // is dropped.
        if (model && row < model->property("count").toInt())
            QMetaObject::invokeMethod(model, "setProperty", Q_ARG(int, row), Q_ARG(QString, "picture"),
                                      Q_ARG(QVariant, source));
    });
}

AnimatedPopupData FriendsInviteView::GetAnimatedPopupData()
{
    // The button is used without a null test, so this may only be called after `Awake`.
    return {.Content = OptionalField("contentParent"),
            .StartDelayTime = 0,
            .LeftButton = {},
            .RightButton = _sendAndCollect->Item()};
}

void FriendsInviteView::SetVipData(VipGradeType grade, const VipLevel& level)
{
    // The grade's number is its enum value plus one, so value 0 reads as 1.
    Platform::SetPlainText(Field("gradeText"),
                           Util::LocalizedFormat("vip_friends_invite_grade_x", static_cast<int>(grade) + 1,
                                                 VipGradeExtension::GetLocalizedString(grade)));
    Platform::SetPlainText(Field("descriptionText"), Util::LocalizedFormat("vip_friends_invite_description",
                                                                           level.FriendChipCollectGiftPercentage));
    Platform::SetPlainText(Field("percentageText"), Util::Percent(level.FriendChipCollectGiftPercentage, true));
}

// The limited and disabled states give the same text as the usable ones; what can be pressed is
// told by the row's flags. `None` gives an empty text.
std::string FriendsInviteView::AmountText(const FriendInfoModel& friendInfo)
{
    switch (friendInfo.FriendGiftState) {
    case FriendGiftState::Send:
    case FriendGiftState::SendLimit:
    case FriendGiftState::SendDisabled:
        return Util::LocalizedFormat("chip_send", Util::ChipFormat(friendInfo.ChipAmountForSend, false, true));
    case FriendGiftState::Collect:
    case FriendGiftState::CollectLimit:
        return Util::LocalizedFormat("chip_collect", Util::ChipFormat(friendInfo.ChipAmountForCollect, false, true));
    case FriendGiftState::None: break;
    }
    return "";
}

void FriendsInviteView::RetrieveDataAndUpdate(const std::vector<FriendInfoModel>& list)
{
    QQuickItem& view = Field("friendList");
    QObject* model = view.property("rowModel").value<QObject*>();
    // Returns before `_rows` changes, so the kept models still match the rows QML has.
    if (!model)
        return;
    _rows = list;
    QVariantList rows;
    for (const FriendInfoModel& friendInfo : list) {
        const FriendGiftState state = friendInfo.FriendGiftState;
        QVariantMap row;
        row["name"] = Q(Util::NameFormat(friendInfo.Name));
        // This popup has no data for `chips`, `online`, `lastSeen` and `join`, so they stay empty
        // or false.
        row["chips"] = QString();
        row["online"] = QString();
        row["lastSeen"] = QString();
        row["amount"] = Q(AmountText(friendInfo));
        row["initial"] = Q(friendInfo.Name).left(1).toUpper();
        row["picture"] = QString();
        row["join"] = false;
        // Each button has one flag for being there and one for being usable. `CollectLimit` gives
        // `collect` true and `collectUsable` false, and `SendDisabled` does the same for sending.
        // `SendLimit` sets only `limit`, and `None` leaves all five false.
        row["collect"] = state == FriendGiftState::Collect || state == FriendGiftState::CollectLimit;
        row["collectUsable"] = state == FriendGiftState::Collect;
        row["send"] = state == FriendGiftState::Send || state == FriendGiftState::SendDisabled;
        row["sendUsable"] = state == FriendGiftState::Send;
        row["limit"] = state == FriendGiftState::SendLimit;
        rows.push_back(row);
    }
    QMetaObject::invokeMethod(&view, "setRows", Q_ARG(QVariant, QVariant::fromValue(model)), Q_ARG(QVariant, rows));
    // Pictures follow the rows because the callback drops any picture whose row is not yet in the
    // model. Clearing comes first, so the slots of the former list are not mixed with the new
    // ones.
    _pictures->Clear();
    for (std::size_t index = 0; index < list.size(); ++index)
        _pictures->Set(static_cast<int>(index), list[index].FacebookImageUrl);
}

// Worked out again from `_rows`, not read from QML.
std::vector<std::string> FriendsInviteView::Amounts() const
{
    std::vector<std::string> amounts;
    for (const FriendInfoModel& friendInfo : _rows)
        amounts.push_back(AmountText(friendInfo));
    return amounts;
}

void FriendsInviteView::PressRow(const char* action, int row)
{
    // `pressedRow` comes from QML and may be negative or past the end; such a press is ignored.
    if (row < 0 || row >= static_cast<int>(_rows.size()))
        return;
    const auto listener = _listener.Lock();
    if (!listener)
        return;
    // Copied, because the listener may call `RetrieveDataAndUpdate` during the call, which
    // replaces `_rows` and would leave a reference dangling.
    const FriendInfoModel friendInfo = _rows[static_cast<std::size_t>(row)];
    // The view compares the characters, not the pointers. Any action other than "collect" counts
    // as a send.
    if (std::string_view(action) == "collect")
        listener->OnCollectPressed(friendInfo);
    else
        listener->OnSendPressed(friendInfo);
}

void FriendsInviteView::PressSendAndCollect()
{
    if (const auto listener = _listener.Lock())
        listener->OnSendAndCollectButtonPressed();
}

} // namespace Quadrel::Core
