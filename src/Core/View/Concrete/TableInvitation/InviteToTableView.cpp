/*
 * Shows a popup list of players to invite to a table, with one tab for the room and one for
 * friends. Choosing a tab marks it and tells the listener; FillView writes the players it is given
 * into the QML model. _cells mirrors the model's rows with the uid and invited state, and
 * _shownCells says how many of them are in use. Presses arrive as QML signals with a row number,
 * are checked against that count and go out to the listener as a uid.
 */
#include "Core/View/Concrete/TableInvitation/InviteToTableView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Text/SignalRelay.h"
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

#include <QQuickItem>
#include <QVariantMap>

namespace Quadrel::Core {

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

void InviteToTableView::Awake()
{
    AnimatedPopupMonoView::Awake();
    static constexpr std::array<std::pair<const char*, const char*>, 2> tabs{
        {{"roomTab", "invite_tab_room"}, {"friendsTab", "invite_tab_friends"}}};
    // The loop index becomes the InviteTableType here and again in SelectTab, so the order of the
    // tabs must follow the enum's values.
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        auto& tab = Engine::UiButton::Attach(GetNode(), Field(tabs[i].first));
        tab.Item()->setProperty("text", Q(Util::Localized(tabs[i].second)));
        tab.AddOnClickListener(Weak(this, [this, type = static_cast<InviteTableType>(i)] { PressTab(type); }));
        _tabs[i] = &tab;
    }
    auto& close = Engine::UiButton::Attach(GetNode(), Field("closeButton"));
    close.AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnClosePressed();
    }));
    Platform::SetPlainText(Field("titleText"), Util::Localized("invite_title"));
    Platform::SetPlainText(Field("emptyText"), Util::Localized("invite_empty"));
    if (QQuickItem* root = Root()) {
        root->setProperty("inviteText", Q(Util::Localized("invite_button")));
        root->setProperty("invitedText", Q(Util::Localized("invite_invited")));
    }
    // The list scrolls and its buttons take taps the way Qt's own items do.
    Platform::AddTouchTarget(GetNode(), Field("cells")).Get<Platform::ItemTouchArea>()->PassPointerToQt = true;
    if (QQuickItem* root = Root()) {
        // The signals carry no row: the QML has to set pressedCell before it emits, and the
        // handler reads it from the root.
        Engine::SignalRelay::Connect(*root, SIGNAL(invitePressed()), Weak(this, [this] {
            if (QQuickItem* item = Root())
                PressInvite(item->property("pressedCell").toInt());
        }));
        Engine::SignalRelay::Connect(*root, SIGNAL(removePressed()), Weak(this, [this] {
            if (QQuickItem* item = Root())
                PressRemove(item->property("pressedCell").toInt());
        }));
    }
}

AnimatedPopupData InviteToTableView::GetAnimatedPopupData()
{
    return {.Content = OptionalField("contentParent"), .StartDelayTime = 0, .LeftButton = {}, .RightButton = {}};
}

void InviteToTableView::Initialize()
{
    SelectTab(InviteTableType::Room);
    if (const auto listener = _listener.Lock())
        listener->OnTabChanged(InviteTableType::Room);
}

void InviteToTableView::PressTab(InviteTableType type)
{
    // Selected before the listener is told, because FillView reads _tab: players filled in during
    // that call get the remove buttons of the new tab.
    SelectTab(type);
    if (const auto listener = _listener.Lock())
        listener->OnTabChanged(type);
}

// Needs Awake to have run, since _tabs holds null pointers until then.
void InviteToTableView::SelectTab(InviteTableType type)
{
    _tab = type;
    for (std::size_t i = 0; i < _tabs.size(); ++i)
        _tabs[i]->Item()->setProperty("selected", static_cast<InviteTableType>(i) == type);
}

void InviteToTableView::FillView(const std::vector<InviteTablePlayer>& players, bool isTableFull)
{
    QQuickItem* root = Root();
    QObject* model = root ? root->property("cellModel").value<QObject*>() : nullptr;
    if (!model)
        return;
    const int count = static_cast<int>(players.size());
    // Rows are only added. After a fill of 5 players, a fill of 3 appends nothing, hides rows 3
    // and 4 and sets _shownCells to 3. _cells grows by one with each appendCell so that both share
    // the same row numbers.
    while (static_cast<int>(_cells.size()) < count) {
        QMetaObject::invokeMethod(root, "appendCell", Q_ARG(QVariant, QVariant::fromValue(model)));
        _cells.emplace_back();
    }
    for (int i = 0; i < static_cast<int>(_cells.size()); ++i) {
        QVariantMap cell;
        cell["shown"] = i < count;
        if (i < count) {
            const InviteTablePlayer& player = players[static_cast<std::size_t>(i)];
            cell["name"] = Q(Util::NameFormat(player.Name));
            cell["chips"] = Q(Util::ChipFormat(player.Chips));
            cell["level"] = Q(Util::LocalizedFormat("invite_level", player.Level));
            // Cut after the conversion to QString, so a letter of several UTF-8 bytes stays whole:
            // "ömer" gives "Ö".
            cell["initial"] = player.Name.empty() ? QString() : Q(player.Name).left(1).toUpper();
            cell["secondRow"] = i % 2 == 1;
            cell["invitable"] = !isTableFull && !player.IsInvited;
            cell["invited"] = player.IsInvited;
            cell["removable"] = _tab == InviteTableType::Friends && !player.IsFacebookFriend;
            _cells[static_cast<std::size_t>(i)] = {.Uid = player.Uid, .IsInvited = player.IsInvited};
        }
        QMetaObject::invokeMethod(root, "setCell", Q_ARG(QVariant, QVariant::fromValue(model)), Q_ARG(QVariant, i),
                                  Q_ARG(QVariant, cell));
        // Rows are reused, so each is given its picture or an empty string; skipping the empty
        // ones could leave an earlier player's picture. The test of i comes first because players
        // has no entry for hidden rows.
        const bool pictured = i < count && players[static_cast<std::size_t>(i)].HasImage();
        _pictures.Set(i, pictured ? players[static_cast<std::size_t>(i)].Image : std::string());
    }
    _shownCells = count;
    Field("emptyText").setVisible(count == 0);
}

void InviteToTableView::SetCellInvitable(int row, bool invitable)
{
    QQuickItem* root = Root();
    QObject* model = root ? root->property("cellModel").value<QObject*>() : nullptr;
    if (!model)
        return;
    QMetaObject::invokeMethod(root, "setCellInvitable", Q_ARG(QVariant, QVariant::fromValue(model)),
                              Q_ARG(QVariant, row), Q_ARG(QVariant, invitable));
}

// Turning the buttons on leaves out those already invited: with row 0 invited and row 1 not, true
// keeps 0 off and turns 1 on.
void InviteToTableView::SetInviteButtonsActive(bool active)
{
    for (int i = 0; i < _shownCells; ++i)
        SetCellInvitable(i, active && !_cells[static_cast<std::size_t>(i)].IsInvited);
}

void InviteToTableView::PressInvite(int row)
{
    if (row < 0 || row >= _shownCells)
        return;
    Cell& cell = _cells[static_cast<std::size_t>(row)];
    if (cell.IsInvited)
        return;
    // The button turns itself off: an invitation goes once.
    cell.IsInvited = true;
    SetCellInvitable(row, false);
    // The row is marked before the listener is told, so a SetInviteButtonsActive(true) called from
    // there leaves it off. The uid goes by value, so a refill during the call cannot change it.
    OnInvitePressed(cell.Uid);
}

// Only reports the press; the row stays in the list until a later FillView leaves it out.
void InviteToTableView::PressRemove(int row)
{
    if (row >= 0 && row < _shownCells)
        OnRemovePressed(_cells[static_cast<std::size_t>(row)].Uid);
}

void InviteToTableView::OnInvitePressed(std::int64_t uid)
{
    if (const auto listener = _listener.Lock())
        listener->OnInvitePressed(uid);
}

void InviteToTableView::OnRemovePressed(std::int64_t uid)
{
    if (const auto listener = _listener.Lock())
        listener->OnRemovePressed(uid);
}

// Reads the rows back from the QML model and not from _cells, so it gives the texts and flags as
// the list holds them. Without a model the result is empty.
std::vector<InviteToTableView::Row> InviteToTableView::ShownRows() const
{
    std::vector<Row> rows;
    QQuickItem* root = Root();
    QObject* model = root ? root->property("cellModel").value<QObject*>() : nullptr;
    if (!model)
        return rows;
    for (int i = 0; i < _shownCells; ++i) {
        QVariant cell;
        QMetaObject::invokeMethod(root, "cellAt", Q_RETURN_ARG(QVariant, cell),
                                  Q_ARG(QVariant, QVariant::fromValue(model)), Q_ARG(QVariant, i));
        const QVariantMap map = cell.toMap();
        rows.push_back({.Name = map["name"].toString().toStdString(),
                        .Chips = map["chips"].toString().toStdString(),
                        .Level = map["level"].toString().toStdString(),
                        .CanInvite = map["invitable"].toBool(),
                        .CanRemove = map["removable"].toBool()});
    }
    return rows;
}

void InviteToTableView::SetCellPicture(int cell, const QString& source)
{
    QQuickItem* root = Root();
    QObject* model = root ? root->property("cellModel").value<QObject*>() : nullptr;
    if (model)
        QMetaObject::invokeMethod(root, "setCellPicture", Q_ARG(QVariant, QVariant::fromValue(model)),
                                  Q_ARG(QVariant, cell), Q_ARG(QVariant, source));
}

} // namespace Quadrel::Core
