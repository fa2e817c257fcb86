/*
 * Shows gifts in a card grid, one category at a time, and reports presses on selectable cards to a
 * listener. SetData stores the gifts, atlases and card state and then tries to open the drinks;
 * OnTabOpened picks the category and Configure turns its gifts into cards. RefreshAdapters takes a
 * new state and updates only the selectable flags of the cards already there. Card position and
 * gift position in the open category are the same number, which RefreshAdapters and PressCard
 * depend on.
 */
#include "Core/View/Concrete/Profile/GiftSectionView.h"

#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Profile/ProfileCards.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Text/SignalRelay.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"

#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <array>

namespace Quadrel::Core {

namespace {

using namespace ProfileCards;

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

GiftSectionView::GiftSectionView(QQuickItem* item, Platform::Node& node) : _item(item)
{
    static constexpr std::array<std::pair<GiftCategory, const char*>, 6> tabs{
        {{GiftCategory::Drink, "drinkTab"},
         {GiftCategory::Food, "foodTab"},
         {GiftCategory::Smoking, "smokingTab"},
         {GiftCategory::Fun, "funTab"},
         {GiftCategory::Flirt, "flirtTab"},
         {GiftCategory::Permanent, "permanentTab"}}};
    // Only tabs the QML exposes get a button and an entry, so _tabs may hold fewer than six pairs.
    for (const auto& [category, field] : tabs)
        if (QQuickItem* tab = _item.Part(field)) {
            auto& button = Engine::UiButton::Attach(node, *tab);
            button.Item()->setProperty(
                "text", Q(Util::Localized("gift_category_" + std::to_string(static_cast<int>(category)))));
            button.AddOnClickListener([this, category] { OnTabOpened(static_cast<int>(category)); });
            _tabs.emplace_back(category, &button);
        }
}

void GiftSectionView::SetSectionActive(bool active)
{
    // Read before SetActive overwrites it: the listener hears about a change from hidden to shown,
    // not about repeated activation.
    const bool wasActive = _item.IsActive();
    _item.SetActive(active);
    if (active && !wasActive)
        if (const auto listener = _listener.Lock())
            listener->OnGiftSectionEnabled();
}

void GiftSectionView::SetData(std::map<GiftCategory, std::vector<GiftPtr>> giftsByCategory, SpriteAtlasPtr atlas,
                              SpriteAtlasPtr themeAtlas, const GiftCardState& state)
{
    _gifts = std::move(giftsByCategory);
    _atlas = std::move(atlas);
    _themeAtlas = std::move(themeAtlas);
    _state = state;
    // A tab is shown when its category has a key in the map, even if the list under that key is
    // empty; opening such a tab does nothing.
    for (const auto& [category, tab] : _tabs)
        tab->Item()->setVisible(_gifts.contains(category));
    OnTabOpened(static_cast<int>(GiftCategory::Drink));
}

void GiftSectionView::OnTabOpened(int index)
{
    const auto category = static_cast<GiftCategory>(index);
    if (const auto found = _gifts.find(category); found == _gifts.end() || found->second.empty())
        return;
    _open = category;
    for (const auto& [kind, tab] : _tabs)
        tab->Item()->setProperty("selected", kind == category);
    Configure();
}

void GiftSectionView::Configure()
{
    QVariantList cards;
    if (_open)
        for (const GiftPtr& gift : _gifts[*_open]) {
            // The main atlas is tried first and the theme atlas only when that gives no sprite; if
            // both fail, the picture text is empty.
            std::optional<Sprite> picture = _atlas ? _atlas->GetSprite(gift->ImageName) : std::nullopt;
            if (!picture && _themeAtlas)
                picture = _themeAtlas->GetSprite(gift->ImageName);
            QVariantMap card;
            card["title"] = Q(Util::Localized("gift_item_" + std::to_string(gift->Id) + "_title"));
            card["price"] = Q(Util::ChipFormat(gift->Price));
            card["picture"] = picture ? Q(picture->Reference) : QString();
            card["selectable"] = IsGiftSelectable(*gift, _state);
            cards.push_back(card);
        }
    SetCards(_item.Item(), cards);
}

void GiftSectionView::RefreshAdapters(const GiftCardState& state)
{
    // Stored even when nothing is open, because Configure and PressCard judge later cards by it.
    _state = state;
    QQuickItem* section = _item.Item();
    QObject* model = ModelOf(section);
    if (!_open || !model)
        return;
    const auto& gifts = _gifts[*_open];
    for (std::size_t index = 0; index < gifts.size(); ++index)
        QMetaObject::invokeMethod(section, "setSelectable", Q_ARG(QVariant, QVariant::fromValue(model)),
                                  Q_ARG(QVariant, static_cast<int>(index)),
                                  Q_ARG(QVariant, IsGiftSelectable(*gifts[index], _state)));
}

void GiftSectionView::PressCard(int index)
{
    if (!_open)
        return;
    const auto& gifts = _gifts[*_open];
    // With four gifts, 0 to 3 pass the range test, which has to come before the element access
    // that follows it.
    if (index < 0 || index >= static_cast<int>(gifts.size()) || !IsGiftSelectable(*gifts[index], _state))
        return;
    if (const auto listener = _listener.Lock())
        listener->OnGiftSelected(gifts[index]->Id);
}

std::vector<bool> GiftSectionView::Selectable() const
{
    std::vector<bool> selectable;
    for (int index = 0; index < CardCount(_item.Item()); ++index)
        selectable.push_back(CardAt(_item.Item(), index)["selectable"].toBool());
    return selectable;
}

} // namespace Quadrel::Core
