#pragma once

#include "Runtime/SteppedClock.h"
#include "Screen/JourneyScreen.h"

#include <QProcess>

#include <cstdint>
#include <filesystem>
#include <string>

class JourneyTest;

/// A journey's second player: the desktop program in a process of its own, on an install of its own beside the first
/// player's, against the journey's servers and on its clock. It runs a frame whenever the journey does, and is driven
/// only by pointer and keys through its window, as the first player is.
class JourneyPeer final
{
public:
    /// Starts the process; the program itself starts at `Launch`.
    JourneyPeer(JourneyTest& journey, const std::filesystem::path& dataFolder, const std::filesystem::path& settings);
    JourneyPeer(const JourneyPeer&) = delete;
    JourneyPeer& operator=(const JourneyPeer&) = delete;
    /// Ends the process; a QML warning or a text without a translation in it fails the journey.
    ~JourneyPeer();

    void Launch();
    /// Ends the program as closing the window does; the data folder stays.
    void Quit();

    /// Shows the program's window (see `JourneyTest::ShowWindow`).
    void ShowWindow();
    /// Terms accepted, signed in as a new guest, on the main screen.
    void SignInAsNewGuest();
    /// From the main screen: the rooms of that card, the room offered first, until its table list shows.
    void EnterTableList(const char* card = "classicCard");
    /// On a room's table list: waits until the first card shows `seated` players and taps its first free seat.
    void TapAFreeSeatOnceSeated(int seated);
    /// The account that the player signed in to, once he has.
    std::int64_t Uid() const { return _uid; }

    /// Whether the item that the query names is on screen.
    bool Shows(const Journeys::ItemQuery& query);
    bool Shows(const char* field) { return Shows({.Field = field}); }
    /// The text of the named item's `label`, or of the item itself when `label` is empty; empty when it is missing.
    std::string TextOf(const Journeys::ItemQuery& query, const char* label = "");
    /// Waits until the named item is on screen and free of anything over it, and taps its middle; fails the journey
    /// when it never is.
    void Tap(const Journeys::ItemQuery& query);
    void Tap(const char* field) { Tap({.Field = field}); }
    void TapIn(const char* view, const char* field) { Tap({.View = view, .Field = field}); }
    void PressBack();
    /// Types the text into the input that has the focus in place of what it held, then presses Return.
    void TypeText(const std::string& text);
    /// Writes the screen into the folder named by JOURNEY_SHOTS, if set, for a failure's message.
    std::string Keep(const std::string& name);

private:
    friend class JourneyTest;

    /// Asks the program to run a frame at the clock's readings; `EndFrame` waits for it to have run.
    void BeginFrame(const Runtime::SteppedClock& clock);
    void EndFrame();

    struct Found
    {
        bool Shown = false;
        QPointF At;
        bool Reached = false;
    };
    Found Find(const Journeys::ItemQuery& query);
    void Send(const std::string& line);
    /// The next answer, without its mark; empty once the process has gone.
    std::string Receive();
    std::string Request(const std::string& line);
    /// One command and one frame of both programs.
    void Step(const std::string& line);

    JourneyTest& _journey;
    QProcess _process;
    bool _gone = false;
    std::int64_t _uid = 0;
};
