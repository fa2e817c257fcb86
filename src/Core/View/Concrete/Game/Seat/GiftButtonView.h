#pragma once

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Utils/Constants.h"
#include "Core/View/Concrete/BaseView.h"
#include "Core/View/Concrete/Game/TablePlacement.h"
#include "Core/View/Interface/Game/IBasicGameProfileListener.h"
#include "Core/View/Interface/Game/IBasicGameProfileView.h"
#include "Core/View/Interface/Game/IGiftButtonView.h"
#include "Core/View/Interface/Game/TablePosition.h"
#include "Platform/Scene/Sorting.h"
#include "Runtime/Handle.h"

#include <QPointer>

#include <optional>

namespace Quadrel::Core {

/// The gift button of a seat: the picture of the gift that the player shows, or the button's own. It is also the
/// seat's slot for the flights of gifts, named by the seated player's uid.
class GiftButtonView final : public IGiftButtonView, public IGiftPlacement
{
public:
    GiftButtonView(QQuickItem* seat, Platform::Node* node) : _seat(seat), _node(node) {}
    void SetGiftIcon(const std::optional<Sprite>& sprite, bool isActive) override;
    /// The gift last set, absent while the button shows its own picture.
    const std::optional<Sprite>& Shown() const { return _shown; }
    bool IsActive() const;
    std::string Id;

    std::string PlacementId() const override { return Id; }
    Platform::Vector3 Position() const override;
    Platform::Vector3 ParentPosition() const override;
    void FadeOut(TimeSpan duration) override;

private:
    QPointer<QQuickItem> _seat;
    Handle<Platform::Node> _node;
    std::optional<Sprite> _shown;
};

} // namespace Quadrel::Core
