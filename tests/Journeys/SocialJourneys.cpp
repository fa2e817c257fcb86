#include "JourneyTest.h"

#include <QAbstractItemModel>
#include <QQuickItem>

namespace {

/// The values of the player's own row of a weekly list on screen, empty when the list has none.
QVariantMap OwnRow(const QQuickItem* panel)
{
    auto* rows = panel ? qvariant_cast<QAbstractItemModel*>(panel->property("rows")) : nullptr;
    if (!rows)
        return {};
    const QHash<int, QByteArray> roles = rows->roleNames();
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (!rows->data(rows->index(row, 0), roles.key("own")).toBool())
            continue;
        QVariantMap values;
        for (const auto& [role, name] : roles.asKeyValueRange())
            values[QString::fromUtf8(name)] = rows->data(rows->index(row, 0), role);
        return values;
    }
    return {};
}

/// The value `key` of every shown cell of the leaderboard on screen.
std::vector<QString> LeaderboardCells(const QQuickItem* popup, const char* key)
{
    auto* cells = popup ? qvariant_cast<QAbstractItemModel*>(popup->property("cellModel")) : nullptr;
    std::vector<QString> values;
    if (!cells)
        return values;
    const QHash<int, QByteArray> roles = cells->roleNames();
    for (int row = 0; row < cells->rowCount(); ++row)
        if (cells->data(cells->index(row, 0), roles.key("shown")).toBool())
            values.push_back(cells->data(cells->index(row, 0), roles.key(key)).toString());
    return values;
}

} // namespace

TEST_F(JourneyTest, TheWeeklyListsShowTheNewPlayerAmongTheChipWinnersWithHisPictureFromTheServer)
{
    SignInAsNewGuest();
    Tap("top25Button");
    ASSERT_TRUE(WaitUntil([&] { return !OwnRow(Shown("current2")).isEmpty(); }))
        << "the player's own row never showed in the chip list" << Keep("weekly");
    EXPECT_TRUE(WaitUntil([&] {
        return OwnRow(Shown("current2"))["picture"].toString().startsWith("image://remote/");
    })) << "the player's picture never came through the picture cache"
        << Keep("weekly-picture");

    Tap("tab2");
    EXPECT_TRUE(WaitUntil([&] { return Shown("rulesText") != nullptr && Shown("current2") == nullptr; }))
        << Keep("rules");
    PressBack();
    EXPECT_TRUE(WaitUntil([&] { return Shown("tab2") == nullptr && Shown("playNowButton") != nullptr; }))
        << "the back key did not close the lists" << Keep("closed");
}

TEST_F(JourneyTest, TheLeaderboardOfATableListRanksThePlayerWithHisPictureAndOffersTheRoomSection)
{
    SignInAsNewGuest();
    EnterTableList();
    Tap("leaderboardButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("roomButton") != nullptr; })) << Keep("leaderboard");
    // The popup's own item, which holds the cells' model.
    const auto root = [&]() -> const QQuickItem* {
        const QQuickItem* item = Shown("roomButton");
        while (item && !item->property("cellModel").isValid())
            item = item->parentItem();
        return item;
    };
    ASSERT_TRUE(WaitUntil([&] { return !LeaderboardCells(root(), "rank").empty(); }))
        << "the top players never came" << Keep("leaderboard-top");
    EXPECT_TRUE(WaitUntil([&] {
        const auto pictures = LeaderboardCells(root(), "picture");
        return !pictures.empty() && pictures[0].startsWith("image://remote/");
    })) << "the first player's picture never came through the picture cache"
        << Keep("leaderboard-picture");

    Tap("roomButton");
    EXPECT_TRUE(WaitUntil([&] { return Shown("roomButton")->property("selected").toBool(); }));
    PressBack();
    EXPECT_TRUE(WaitUntil([&] { return Shown("roomButton") == nullptr && Shown("createTableButton") != nullptr; }))
        << "the back key did not close the leaderboard" << Keep("leaderboard-closed");
}
