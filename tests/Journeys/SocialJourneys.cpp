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
