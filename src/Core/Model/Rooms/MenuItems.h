#pragma once

#include "Core/Model/Rooms/RoomCardBase.h"

#include <string>

namespace Quadrel::Core {

enum class MenuItemMode { Enter = 0, Locked = 1, Restricted = 2, Invalid = 3, KeyDemo = 4 };
QUADREL_ENUM(MenuItemMode, Enter, Locked, Restricted, Invalid, KeyDemo)

/// One game-mode card of the main screen as the screen fills it from a room card.
class MenuItem
{
public:
    MenuItem(MenuItemType type, std::int32_t order) : Type(type), Order(order) {}
    virtual ~MenuItem() = default;

    const MenuItemType Type;
    const std::int32_t Order;
    std::string MiddleContent;
    bool IsActive = true;
    /// The mode has a room that the player may join.
    bool IsSecondActive = false;
    MenuItemMode Mode = MenuItemMode::Enter;
    /// The level that opens the card, which the lock message names.
    std::int32_t MinLevelForEntry = 0;
    std::string LockMessage;
};

class VuredMenuItem final : public MenuItem
{
public:
    using MenuItem::MenuItem;

    bool IsTransitionAnimationTriggered = false;
    std::string Duration;
};

class VedozoMenuItem final : public MenuItem
{
public:
    using MenuItem::MenuItem;

    bool IsUserJoined = false;
    std::string Duration;
};

class WatchAndPlayMenuItem final : public MenuItem
{
public:
    using MenuItem::MenuItem;

    std::string Duration;
    /// The plays left today, which the card's middle text tells.
    std::int32_t Remaining = 0;
};

class ContinuousPlayMenuItem final : public MenuItem
{
public:
    using MenuItem::MenuItem;
};

class CrossPromoMenuItem final : public MenuItem
{
public:
    using MenuItem::MenuItem;
};

} // namespace Quadrel::Core
