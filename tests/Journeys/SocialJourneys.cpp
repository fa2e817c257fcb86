#include "JourneyTest.h"

#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Game/Seat/BasicGameProfileView.h"
#include "Platform/Scene/Scene.h"

#include <QAbstractItemModel>
#include <QQuickItem>

using Runtime::TimeSpan;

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

namespace {

/// The reason row `index` of the report section on screen.
QQuickItem* ReasonRow(const QQuickItem* section, int index)
{
    auto* rows = section ? section->property("reasonRepeater").value<QQuickItem*>() : nullptr;
    QQuickItem* row = nullptr;
    if (rows)
        QMetaObject::invokeMethod(rows, "itemAt", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
    return row && row->isVisible() ? row : nullptr;
}

} // namespace

TEST_F(JourneyTest, APlayerAtTheTableIsReportedFromHisProfileWithOneTapOnAReason)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    const auto botSeat = [] {
        for (const auto* seat : Platform::Scene::Current().FindAll<Quadrel::Core::BasicGameProfileView>())
            if (seat->UserUid() < 0 && seat->AvatarItem() && seat->AvatarItem()->isVisible())
                return seat;
        return static_cast<const Quadrel::Core::BasicGameProfileView*>(nullptr);
    };
    ASSERT_TRUE(WaitUntil([&] { return botSeat() != nullptr; })) << "no bot sits at the table" << Keep("no-bot");
    const std::int64_t reported = botSeat()->UserUid();
    TapWhenFree([&] { return botSeat() ? botSeat()->AvatarItem() : nullptr; }, "the bot's seat");

    // The bot's profile reads like a player's: its chips and the day it joined.
    ASSERT_TRUE(WaitUntil([&] { return Shown("userJoinDateLabel") != nullptr; })) << Keep("no-profile");
    EXPECT_TRUE(WaitUntil([&] {
        const QQuickItem* date = Shown("userJoinDateLabel");
        const QString text = date ? date->property("text").toString() : QString();
        return !text.isEmpty() && !text.contains("1970");
    })) << "the bot joined in 1970"
        << Keep("bot-profile");
    const QQuickItem* chips = Shown("userChipsLabel");
    ASSERT_NE(chips, nullptr);
    EXPECT_NE(chips->property("text").toString(), "0") << Keep("bot-chips");

    Tap("reportButton");
    const auto section = [&] { return Shown("reportSection"); };
    ASSERT_TRUE(WaitUntil([&] { return ReasonRow(section(), 0) != nullptr; })) << Keep("report-tab");
    // One tap, as a player gives it, ticks the reason.
    TapWhenFree([&] { return ReasonRow(section(), 0); }, "the first reason");
    EXPECT_TRUE(WaitUntil([&] { return section()->property("selectedReasons").toList() == QVariantList{0}; },
                          TimeSpan::FromSeconds(1)))
        << "the first tap on a reason did not tick it" << Keep("reason");

    TapWhenFree([&] { return section() ? section()->property("complaintField").value<QQuickItem*>() : nullptr; },
                "the complaint");
    TypeText("Insults the table");

    // A report that the server cannot take says so and keeps the form, whose send waits for a change.
    WebApi().Script("feedback/report/profile", Sandbox::HttpReply::Text("unavailable", 503));
    TapIn("reportSection", "sendButton");
    ASSERT_TRUE(WaitUntil([&] {
        const QQuickItem* message = Shown("messageLabel");
        return message &&
               message->property("text").toString().toStdString() == Quadrel::Core::Util::Localized("complaint_failed");
    })) << Keep("report-failed");
    Tap("rightButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("messageLabel") == nullptr; }));
    EXPECT_EQ(section()->property("selectedReasons").toList(), QVariantList{0});
    WebApi().ClearScripts();

    TapWhenFree([&] { return section() ? section()->property("complaintField").value<QQuickItem*>() : nullptr; },
                "the complaint");
    TypeText("Insults the table in every hand");
    const auto before = WebApi().Received().Matching("feedback/report/profile").size();
    TapIn("reportSection", "sendButton");

    ASSERT_TRUE(WaitUntil([&] { return WebApi().Received().Matching("feedback/report/profile").size() > before; }))
        << "the report never reached the server" << Keep("report-sent");
    const Sandbox::ReceivedRequest report = WebApi().Received().Matching("feedback/report/profile").back();
    const auto parameter = [&](const char* name) {
        return Sandbox::Lookup(report.Form, name).value_or(Sandbox::Lookup(report.Query, name).value_or(""));
    };
    EXPECT_EQ(parameter("userId"), std::to_string(reported));
    EXPECT_EQ(parameter("myUserId"), std::to_string(PlayerUid()));
    EXPECT_EQ(parameter("categoryId"), "0") << "the first reason of a player at a dealt hand";
    // The field takes several lines: the Return that ends the typing is a line of its own.
    EXPECT_EQ(QString::fromStdString(parameter("messageTxt")).trimmed(), "Insults the table in every hand");
    EXPECT_EQ(report.Status, 200);

    // The popup says that it went through.
    ASSERT_TRUE(WaitUntil([&] {
        const QQuickItem* message = Shown("messageLabel");
        return message && message->property("text").toString().toStdString() ==
                              Quadrel::Core::Util::Localized("complaint_success");
    })) << Keep("report-popup");
    Tap("rightButton");
    EXPECT_TRUE(WaitUntil([&] { return Shown("messageLabel") == nullptr; }));
    EXPECT_TRUE(section()->property("selectedReasons").toList().isEmpty()) << "a sent report clears its form";
}
