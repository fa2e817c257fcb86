/*
 * Drives the second program over its standard input and output, one line per command and one
 * marked line per answer, with tabs between the fields. An answer has to be read before the next
 * command goes out, or the two fall out of step; `BeginFrame` and `EndFrame` split such a pair so
 * that both programs can work on a frame at once. When the process fails to start or stops
 * answering, `_gone` is set, and from then on commands are dropped and answers are empty.
 */
#include "JourneyPeer.h"

#include "JourneyTest.h"
#include "Runtime/SteppedClock.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <iostream>

namespace {

// Tells an answer from whatever else the program prints on the same channel.
constexpr std::string_view AnswerMark = "@peer ";
/// Real time that one answer may take: a frame may wait for views to compile.
constexpr int AnswerLimitMs = 90'000;

// A word must hold no tab or line break, as these divide the fields and the commands: "press",
// "10", "20" becomes `press\t10\t20`.
std::string Line(std::initializer_list<QString> words)
{
    return QStringList(words).join('\t').toStdString();
}

} // namespace

JourneyPeer::JourneyPeer(JourneyTest& journey, const std::filesystem::path& dataFolder,
                         const std::filesystem::path& settings) : _journey(journey)
{
    // Only the error output is passed through; the standard output stays readable for `Receive`.
    _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    _process.start(QStringLiteral(QUADREL_JOURNEY_PEER),
                   {QString::fromStdString(dataFolder.string()), QString::fromStdString(settings.string())});
    if (!_process.waitForStarted()) {
        ADD_FAILURE() << "the second player's program did not start: " << _process.errorString().toStdString();
        _gone = true;
    }
}

JourneyPeer::~JourneyPeer()
{
    if (!_gone) {
        Send("exit");
        // "exit" may be answered by several lines, the warnings first and "ok" last. The 8 skipped
        // characters are "warning" and its tab.
        for (std::string answer = Receive(); !_gone && answer != "ok"; answer = Receive())
            if (answer.starts_with("warning\t"))
                ADD_FAILURE() << "second player: " << answer.substr(8);
    }
    if (!_process.waitForFinished(AnswerLimitMs))
        _process.kill();
}

void JourneyPeer::Send(const std::string& line)
{
    if (_gone)
        return;
    _process.write(QByteArray::fromStdString(line + "\n"));
    // QProcess only buffers a write, and no event loop runs here to send it on.
    _process.waitForBytesWritten(AnswerLimitMs);
}

std::string JourneyPeer::Receive()
{
    while (!_gone) {
        // Lines already buffered are taken before waiting, since `waitForReadyRead` reports only
        // new data and would sit out the limit on an answer that has arrived.
        while (_process.canReadLine()) {
            std::string line = _process.readLine().trimmed().toStdString();
            if (line.starts_with(AnswerMark))
                return line.substr(AnswerMark.size());
            std::cerr << "[second player] " << line << '\n';
        }
        if (!_process.waitForReadyRead(AnswerLimitMs)) {
            ADD_FAILURE() << "the second player's program stopped answering";
            _gone = true;
        }
    }
    return {};
}

std::string JourneyPeer::Request(const std::string& line)
{
    Send(line);
    return Receive();
}

void JourneyPeer::BeginFrame(const Runtime::SteppedClock& clock)
{
    // Both readings are sent because the journey can set the calendar time on its own.
    Send(Line({"frame", QString::number(clock.Elapsed().Ticks()), QString::number(clock.UtcNow().Ticks())}));
}

void JourneyPeer::EndFrame()
{
    Receive();
}

void JourneyPeer::Step(const std::string& line)
{
    // The answer is read before the frame runs, because `RunFrame` sends this process a command of
    // its own.
    Request(line);
    _journey.RunFrame();
}

void JourneyPeer::Launch()
{
    Request("launch");
    _journey.RunFrame();
}

void JourneyPeer::ShowWindow()
{
    Step("show");
}

void JourneyPeer::Quit()
{
    Request("quit");
    _journey.RunFrame();
}

void JourneyPeer::SignInAsNewGuest()
{
    // The new guest is whoever was not online before: with 7 online first and 7 and 9 later, the
    // uid is 9.
    const auto before = _journey.GameServer().OnlineUsers();
    Launch();
    Tap("acceptButton");
    Tap("guestButton");
    ASSERT_TRUE(_journey.WaitUntil([&] {
        for (const auto uid : _journey.GameServer().OnlineUsers())
            if (std::ranges::find(before, uid) == before.end())
                _uid = uid;
        return _uid != 0;
    })) << "the second guest never reached the game server"
        << Keep("peer-guest");
}

void JourneyPeer::EnterTableList(const char* card)
{
    TapIn(card, "joinButton");
    Tap("acceptButton");
    ASSERT_TRUE(_journey.WaitUntil([&] { return Shows("createTableButton"); }))
        << "the second player's table list never showed" << Keep("tables");
}

void JourneyPeer::TapAFreeSeatOnceSeated(int seated)
{
    const char* const seats[] = {"seat0", "seat1", "seat2", "seat3"};
    // A missing item reads as an empty name, so a seat not yet on screen counts as free. `seated`
    // must stay below 4 to leave a seat to tap.
    const auto taken = [&](const char* seat) { return !TextOf({.View = "card0", .Field = seat}, "nameLabel").empty(); };
    ASSERT_TRUE(_journey.WaitUntil([&] { return std::ranges::count_if(seats, taken) == seated; }))
        << "the second player's list never showed the table" << Keep("list");
    TapIn("card0", *std::ranges::find_if_not(seats, taken));
}

JourneyPeer::Found JourneyPeer::Find(const Journeys::ItemQuery& query)
{
    const QStringList answer =
        QString::fromStdString(Request(Line({"find", query.View, query.Field, query.Label, query.Text}))).split('\t');
    // A hit reads like `at\t120\t48\t1`: the position, then whether a press gets through. Anything
    // else, the empty answer of a lost process included, means not shown.
    if (answer.size() != 4 || answer[0] != "at")
        return {};
    return {.Shown = true, .At = {answer[1].toDouble(), answer[2].toDouble()}, .Reached = answer[3] == "1"};
}

bool JourneyPeer::Shows(const Journeys::ItemQuery& query)
{
    return Find(query).Shown;
}

std::string JourneyPeer::TextOf(const Journeys::ItemQuery& query, const char* label)
{
    const std::string answer = Request(Line({"text", query.View, query.Field, label}));
    return answer.starts_with("text\t") ? answer.substr(5) : std::string();
}

void JourneyPeer::Tap(const Journeys::ItemQuery& query)
{
    const std::string what =
        "second player's " + (query.View.isEmpty() ? "" : query.View + ".").toStdString() + query.Field.toStdString();
    ASSERT_TRUE(_journey.WaitUntil([&] { return Find(query).Shown; })) << what << " never showed" << Keep(what);
    // As for the first player: an opening popup comes to rest first, and whatever lies over the item goes.
    _journey.Wait(Runtime::TimeSpan::FromSeconds(1));
    Found found;
    // Looked up afresh, since the item may have moved during the second that passed.
    ASSERT_TRUE(_journey.WaitUntil([&] { return (found = Find(query)).Reached; }))
        << what << " went away or stayed covered" << Keep(what);
    const QString x = QString::number(found.At.x());
    const QString y = QString::number(found.At.y());
    Step(Line({"press", x, y}));
    Step(Line({"release", x, y}));
}

void JourneyPeer::PressBack()
{
    Step(Line({"key", "escape"}));
}

void JourneyPeer::TypeText(const std::string& text)
{
    // No frame runs between selecting and typing, so the old text is replaced within one frame.
    Request(Line({"key", "select-all"}));
    Step(Line({"type", QString::fromStdString(text)}));
    Step(Line({"key", "return"}));
}

std::string JourneyPeer::Keep(const std::string& name)
{
    const char* folder = std::getenv("JOURNEY_SHOTS");
    if (!folder || _gone)
        return {};
    // The prefix keeps this picture from overwriting the first player's of the same name.
    const auto file = std::filesystem::path(folder) / ("peer-" + name + ".png");
    Request(Line({"keep", QString::fromStdString(file.string())}));
    return " (second player's screen in " + file.string() + ")";
}
