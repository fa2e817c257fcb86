#include "Platform/Quick/DesktopSession.h"
#include "Platform/Quick/QuickTest.h"
#include "Tools/Screenshots/Shots/Shots.h"

#include <QPointer>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

void Collect(QQuickItem& item, std::vector<QPointer<QQuickItem>>& items)
{
    for (QQuickItem* child : item.childItems()) {
        items.emplace_back(child);
        Collect(*child, items);
    }
}

// The screenshot tool lays out one shot after another in one process, with no event loop: what a shot's screen made
// must go with its stage, as the game's window deletes it between frames, or every shot adds its screen to the next.
TEST(ShotStage, WhatTheScreenMadeGoesWithTheStage)
{
    GuiApplication();
    const std::vector<Quadrel::Tools::Shot> shots = Quadrel::Tools::Shots();
    const auto shot = std::ranges::find(shots, "login-first-run", &Quadrel::Tools::Shot::Name);
    ASSERT_NE(shot, shots.end());
    std::vector<QPointer<QQuickItem>> items;
    {
        Quadrel::Tools::ShotStage stage(*shot);
        ASSERT_EQ(stage.Failure(), "");
        Collect(*stage.Session().Window().Window().contentItem(), items);
        ASSERT_FALSE(items.empty());
    }
    const auto left = std::ranges::count_if(items, [](const QPointer<QQuickItem>& item) { return !item.isNull(); });
    EXPECT_EQ(left, 0) << "of " << items.size() << " items";
}

} // namespace
