/*
 * Shows the leaderboard popup and passes its presses on to a listener. `Awake` wires the section
 * toggles, the close button and the cell taps, and must run before the methods that reach for a
 * toggle. `SetContext` picks the first section, which tells the listener; the rows then come in
 * through `FillView`. The cells are reused from one fill to the next, and `_cellUserIds` and
 * `_shownCells` tie a tapped cell to its player.
 */
#include "Core/View/Concrete/Leaderboard/LeaderboardView.h"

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

/// The fields of the section toggles, in the order of the section values.
constexpr std::array<const char*, 3> SectionFields{"topButton", "dailyButton", "roomButton"};
// Read with the same index as `SectionFields`, so the two must keep one order: index 1 is
// `dailyButton` with the daily text.
constexpr std::array<const char*, 3> SectionTexts{"leaderboard_section_top", "leaderboard_section_daily",
                                                  "leaderboard_section_room"};

} // namespace

void LeaderboardView::Awake()
{
    AnimatedPopupMonoView::Awake();
    for (std::size_t i = 0; i < SectionFields.size(); ++i) {
        auto& button = Engine::UiButton::Attach(GetNode(), Field(SectionFields[i]));
        button.Item()->setProperty("text", Q(Util::Localized(SectionTexts[i])));
        const auto type = static_cast<LeaderboardType>(i);
        button.AddOnClickListener(Weak(this, [this, type] {
            // The selected toggle stays as it is: a second press asks for nothing.
            if (_selected != type)
                SelectSection(type);
        }));
        _sections[i] = &button;
    }
    auto& close = Engine::UiButton::Attach(GetNode(), Field("closeButton"));
    close.AddOnClickListener(Weak(this, [this] {
        // The listener is looked up at the press, so one set after `Awake` is still reached, and a
        // press without one does nothing.
        if (const auto listener = _listener.Lock())
            listener->OnCloseButtonPressed();
    }));
    if (QQuickItem* title = OptionalField("titleText"))
        Platform::SetPlainText(*title, Util::Localized("leaderboard_title"));
    if (QQuickItem* empty = OptionalField("emptyText"))
        Platform::SetPlainText(*empty, Util::Localized("leaderboard_empty"));
    // The list scrolls and its cells take taps the way Qt's own items do.
    Platform::AddTouchTarget(GetNode(), Field("cells")).Get<Platform::ItemTouchArea>()->PassPointerToQt = true;
    if (QQuickItem* root = Root())
        Engine::SignalRelay::Connect(*root, SIGNAL(cellPressed()), Weak(this, [this] {
            // The handler takes no argument, so the tapped index is read from the root's
            // `pressedCell`.
            if (QQuickItem* item = Root())
                OnCellPressed(item->property("pressedCell").toInt());
        }));
}

AnimatedPopupData LeaderboardView::GetAnimatedPopupData()
{
    return {.Content = OptionalField("contentParent"), .StartDelayTime = 0, .LeftButton = {}, .RightButton = {}};
}

// The pointers are null until `Awake` has filled them, and the section's value serves as the
// index, so it must lie between 0 and 2.
Engine::UiButton& LeaderboardView::SectionButton(LeaderboardType type) const
{
    return *_sections[static_cast<std::size_t>(type)];
}

// Qt reports the effective visibility here, so the answer is also false while a parent of the
// toggle is hidden.
bool LeaderboardView::IsRoomSectionOffered() const
{
    return SectionButton(LeaderboardType::Room).Item()->isVisible();
}

// Ends by selecting the top section even when it is selected already, so each call reaches the
// listener. The listener therefore has to be set beforehand to hear of it.
void LeaderboardView::SetContext(bool isInRoom)
{
    SectionButton(LeaderboardType::Room).Item()->setVisible(isInRoom);
    if (QQuickItem* arrow = OptionalField("bottomArrow"))
        arrow->setProperty("offset", isInRoom ? BottomArrowLobby : BottomArrowMenu);
    SelectSection(LeaderboardType::Top25);
}

// Gives -1 when the popup has no arrow.
double LeaderboardView::ArrowOffset() const
{
    QQuickItem* arrow = OptionalField("bottomArrow");
    return arrow ? arrow->property("offset").toDouble() : -1;
}

// Makes no check for a repeated section; the toggle's click handler does that. The selection is
// stored and drawn before the listener is called, so a listener that asks for `Selected` gets the
// new section.
void LeaderboardView::SelectSection(LeaderboardType type)
{
    _selected = type;
    for (std::size_t i = 0; i < _sections.size(); ++i) {
        const bool on = static_cast<LeaderboardType>(i) == type;
        _sections[i]->Item()->setProperty("selected", on);
    }
    if (const auto listener = _listener.Lock())
        listener->OnLeaderBoardSectionPressed(type);
}

void LeaderboardView::FillView(const std::vector<LeaderboardPlayer>& players)
{
    QQuickItem* root = Root();
    if (!root)
        return;
    QObject* model = root->property("cellModel").value<QObject*>();
    if (!model)
        return;
    const int count = static_cast<int>(players.size());
    // Cells are made as needed and never removed; those beyond the list are hidden.
    while (static_cast<int>(_cellUserIds.size()) < count) {
        // One id is added for each cell, so the size of `_cellUserIds` stands for the number of
        // cells in the model.
        QMetaObject::invokeMethod(root, "appendCell", Q_ARG(QVariant, QVariant::fromValue(model)));
        _cellUserIds.push_back(0);
    }
    // Runs over all cells made so far, not just the players. With five cells and three players,
    // cells 3 and 4 are sent `shown` as false and keep their old ids, which `_shownCells` puts out
    // of reach.
    for (int i = 0; i < static_cast<int>(_cellUserIds.size()); ++i) {
        QVariantMap cell;
        cell["shown"] = i < count;
        if (i < count) {
            const LeaderboardPlayer& player = players[static_cast<std::size_t>(i)];
            // A rank below 1 counts as not given and the position takes its place: rank 0 in the
            // fifth cell shows "5.".
            const int rank = player.Rank >= 1 ? player.Rank : i + 1;
            cell["rank"] = Q(std::to_string(rank) + ".");
            cell["name"] = Q(Util::NameFormat(player.Name));
            cell["level"] = Q(Util::LocalizedFormat("leaderboard_level", player.Level));
            cell["chips"] = Q(Util::ChipFormat(player.Chips));
            cell["initial"] = player.Name.empty() ? QString() : Q(player.Name).left(1).toUpper();
            cell["secondRow"] = i % 2 == 1;
            _cellUserIds[static_cast<std::size_t>(i)] = player.Uid;
        }
        QMetaObject::invokeMethod(root, "setCell", Q_ARG(QVariant, QVariant::fromValue(model)), Q_ARG(QVariant, i),
                                  Q_ARG(QVariant, cell));
        // Hidden cells and players without an image get an empty address, so a reused cell is not
        // given its former player's picture again.
        const bool pictured = i < count && players[static_cast<std::size_t>(i)].HasImage();
        _pictures.Set(i, pictured ? players[static_cast<std::size_t>(i)].Image : std::string());
    }
    _shownCells = count;
    if (QQuickItem* empty = OptionalField("emptyText"))
        empty->setVisible(count == 0);
}

// Checks against the shown cells and not the ones that exist: after a fill with three players,
// index 3 is ignored even if a fourth cell is there. A negative index is ignored too.
void LeaderboardView::OnCellPressed(int index)
{
    if (index < 0 || index >= _shownCells)
        return;
    OnPlayerButtonPressed(_cellUserIds[static_cast<std::size_t>(index)]);
}

void LeaderboardView::OnPlayerButtonPressed(std::int64_t userId)
{
    if (const auto listener = _listener.Lock())
        listener->OnPlayerDetailButtonPressed(userId);
}

// Called by `_pictures` with the source for a cell. The root and model are fetched on each call,
// and without either the picture is dropped.
void LeaderboardView::SetCellPicture(int cell, const QString& source)
{
    QQuickItem* root = Root();
    QObject* model = root ? root->property("cellModel").value<QObject*>() : nullptr;
    if (model)
        QMetaObject::invokeMethod(root, "setCellPicture", Q_ARG(QVariant, QVariant::fromValue(model)),
                                  Q_ARG(QVariant, cell), Q_ARG(QVariant, source));
}

} // namespace Quadrel::Core
