#pragma once

#include "Platform/Quick/DesktopSession.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

class QQuickItem;

namespace Bench {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// The middle of `values` once sorted, the upper one of an even count, or nothing of none: what the benchmarks give of
/// a series of runs.
template <class T> T Median(std::vector<T> values)
{
    std::ranges::sort(values);
    return values.empty() ? T{} : values[values.size() / 2];
}

/// How long a step of the road may take, and how often the player looks at the screen meanwhile.
constexpr std::chrono::seconds StepLimit{60};
constexpr std::chrono::milliseconds PollInterval{50};

/// The variable that names the file where a benchmark run in a real window writes its figures, and whose presence
/// puts the program in the real window of `DISPLAY` instead of offscreen.
inline constexpr const char* RealWindowFiguresVariable = "QUADREL_BENCH_REAL_WINDOW_FIGURES";

/// Whether this program draws into a real window on an X display.
bool InRealWindow();

/// The one Qt application of a benchmark program, on the software renderer, as a phone without a GPU: offscreen, or
/// in a real window when `InRealWindow`.
QGuiApplication& Gui();

/// Processor time of this process so far, every thread, user and system.
Milliseconds ProcessorTime();

/// A figure of the kernel's own account of a process's memory ("VmRSS", "VmHWM"), of this process by default.
double StatusMiB(const std::string& field, const std::string& process = "self");
/// Resident memory of this process now.
double ResidentMiB();

/// Runs Qt's event loop, and with it the app's own frames, for `span` without waking in between.
void Idle(std::chrono::milliseconds span);

/// What a screen cost while nothing was asked of it.
struct Cost
{
    /// The share of one core.
    double Cpu = 0;
    double FramesPerSecond = 0;
    /// Pictures drawn into the window: a frame that changes nothing draws none.
    double DrawsPerSecond = 0;
    /// The process's resident memory at the end.
    double ResidentMiB = 0;
};

/// The program in this process on a data folder of its own, against the sandbox's servers in their process, its
/// frames running and its window shown; the game starts in it at `StartGame`.
class FreshProgram
{
public:
    FreshProgram();

    Platform::DesktopSession& Session() { return _session; }
    void StartGame();

private:
    QTemporaryDir _data;
    Platform::DesktopSession _session;
};

/// The game in this process on the real clock and the host's own frames, driven by the pointer like a player.
class Player
{
public:
    explicit Player(Platform::DesktopSession& session) : _session(session) {}

    /// The front-most visible item that a view exposes under `field`.
    QQuickItem* Shown(const char* field) const;
    /// The visible item `field` of the front-most view item `view`.
    QQuickItem* ShownIn(const char* view, const char* field) const;

    /// Runs the app's own loop until `done` holds; false after `limit`.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = StepLimit);

    /// Waits for the item, lets it come to rest and taps its middle; false when it never shows.
    bool Tap(const char* field);
    bool TapIn(const char* view, const char* field);
    void PressBack();
    /// A visit to the main screen brings the campaigns' popups one after another (a gift to claim, the day's bonus and
    /// its notice, an offer): claims, collects or closes each as a player would, until none comes for a while.
    void CloseWhatTheFirstVisitOpens();

    /// A new player's way from the terms to a table: signed in as a guest, the first visit's popups dealt with, seated
    /// by play now until the hand is dealt. Empty when seated, else where the way stopped.
    std::string SitDownAsANewGuest();

    /// Tiles drawn in the player's own rack.
    std::size_t RackTiles() const;

    /// Leaves the screen alone for `settle`, then measures it for `span`.
    Cost Measure(std::chrono::milliseconds settle, std::chrono::milliseconds span);

private:
    bool TapItem(const std::function<QQuickItem*()>& find);

    Platform::DesktopSession& _session;
};

} // namespace Bench
