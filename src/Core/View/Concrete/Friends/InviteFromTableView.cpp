/*
 * Shows an incoming table invitation in a fixed number of slots and passes accept and close on to
 * the listener. Awake has to run first, since the popup data needs the join button that it
 * attaches. FillView clears the slots before it fills them, so one view can show one invitation
 * after another; pictures go through _pictures, which writes them into the slot of the same
 * number.
 */
#include "Core/View/Concrete/Friends/InviteFromTableView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"

#include <QQuickItem>

namespace Quadrel::Core {

void InviteFromTableView::Awake()
{
    AnimatedPopupMonoView::Awake();
    // Kept because GetAnimatedPopupData dereferences it to name the popup's right button.
    _join = &Engine::UiButton::Attach(GetNode(), Field("joinButton"));
    _join->Item()->setProperty("text", QString::fromStdString(Util::Localized("invitation_join")));
    _join->AddOnClickListener(Weak(this, [this] { PressJoin(); }));
    Engine::UiButton::Attach(GetNode(), Field("closeButton")).AddOnClickListener(Weak(this, [this] { PressClose(); }));
    Platform::SetPlainText(Field("titleText"), Util::Localized("invitation_title"));
    if (QQuickItem* caption = OptionalField("stakeCaption"))
        Platform::SetPlainText(*caption, Util::Localized("invitation_stake"));
}

AnimatedPopupData InviteFromTableView::GetAnimatedPopupData()
{
    return {
        .Content = OptionalField("contentParent"), .StartDelayTime = 0, .LeftButton = {}, .RightButton = _join->Item()};
}

// Null when the QML has no item of that name, so the callers check the result.
QQuickItem* InviteFromTableView::Slot(int index) const
{
    const std::string name = "slot" + std::to_string(index);
    return OptionalField(name.c_str());
}

// No model means an empty invitation: blank slots and an empty stake.
void InviteFromTableView::FillView(const std::optional<InviteFromTableModel>& model)
{
    for (int index = 0; index < SlotCount; ++index) {
        if (QQuickItem* slot = Slot(index)) {
            slot->setProperty("shown", false);
            slot->setProperty("name", QString());
            slot->setProperty("chips", QString());
            slot->setProperty("initial", QString());
        }
        // Each slot's picture is emptied too, or a player without an image could show the one of
        // the player before him.
        _pictures.Set(index, "");
    }
    if (!model) {
        Platform::SetPlainText(Field("stakeText"), "");
        return;
    }
    Platform::SetPlainText(Field("stakeText"), Util::ChipFormat(model->GameCost));
    // With 6 waiting players and 4 slots, 4 are shown; with 2 players, slots 2 and 3 stay cleared.
    const int shown = std::min(SlotCount, static_cast<int>(model->WaitingPlayers.size()));
    for (int index = 0; index < shown; ++index) {
        const InviteTablePlayer& player = model->WaitingPlayers[static_cast<std::size_t>(index)];
        QQuickItem* slot = Slot(index);
        if (!slot)
            continue;
        slot->setProperty("shown", true);
        // The slot's texts are plain: names come from other players.
        slot->setProperty("name", QString::fromStdString(Util::NameFormat(player.Name)));
        slot->setProperty("chips", QString::fromStdString(Util::ChipFormat(player.Chips)));
        // Uses the raw name, while the shown name is the formatted one.
        slot->setProperty("initial", QString::fromStdString(player.Name).left(1).toUpper());
        _pictures.Set(index, player.HasImage() ? player.Image : std::string());
    }
}

void InviteFromTableView::PressJoin()
{
    if (const auto listener = _listener.Lock())
        listener->OnAcceptPressed();
}

void InviteFromTableView::PressClose()
{
    if (const auto listener = _listener.Lock())
        listener->OnClosePressed();
}

std::string InviteFromTableView::Stake() const
{
    return Field("stakeText").property("text").toString().toStdString();
}

std::vector<std::string> InviteFromTableView::ShownNames() const
{
    std::vector<std::string> names;
    // Hidden or absent slots are skipped, so a position in the result need not be the slot's
    // number.
    for (int index = 0; index < SlotCount; ++index)
        if (QQuickItem* slot = Slot(index); slot && slot->property("shown").toBool())
            names.push_back(slot->property("name").toString().toStdString());
    return names;
}

} // namespace Quadrel::Core
