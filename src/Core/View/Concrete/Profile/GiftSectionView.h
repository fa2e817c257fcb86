#pragma once

#include "Core/View/Concrete/Profile/ProfileSectionItem.h"
#include "Core/View/Interface/Profile/IAchievementSectionView.h"
#include "Core/View/Interface/Profile/IGiftSectionListener.h"
#include "Core/View/Interface/Profile/IGiftSectionView.h"
#include "Core/View/Interface/Profile/ILevelProfileSectionView.h"
#include "Core/View/Interface/Profile/IReportProfileListener.h"
#include "Core/View/Interface/Profile/IReportProfileSectionView.h"
#include "Core/View/Interface/Profile/IStatisticProfileSectionView.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Handle.h"

#include <QQuickItem>

#include <vector>

namespace Platform {
class Node;
}

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The gifts section's looks: a category tab for each of the six categories and the card grid.
class GiftSectionView final : public IGiftSectionView
{
public:
    GiftSectionView(QQuickItem* item, Platform::Node& node);

    void SetSectionActive(bool active) override;
    void SetListener(Handle<IGiftSectionListener> listener) override { _listener = std::move(listener); }
    void SetData(std::map<GiftCategory, std::vector<GiftPtr>> giftsByCategory, SpriteAtlasPtr atlas,
                 SpriteAtlasPtr themeAtlas, const GiftCardState& state) override;
    void RefreshAdapters(const GiftCardState& state) override;

    /// Opens a category that has priced gifts; any other changes nothing.
    void OnTabOpened(int index);
    void PressCard(int index);
    std::optional<GiftCategory> OpenCategory() const { return _open; }
    /// Whether each shown card can be pressed.
    std::vector<bool> Selectable() const;

private:
    void Configure();

    ProfileSectionItem _item;
    Handle<IGiftSectionListener> _listener;
    std::vector<std::pair<GiftCategory, Engine::UiButton*>> _tabs;
    std::map<GiftCategory, std::vector<GiftPtr>> _gifts;
    SpriteAtlasPtr _atlas;
    SpriteAtlasPtr _themeAtlas;
    GiftCardState _state;
    std::optional<GiftCategory> _open;
};

} // namespace Quadrel::Core
