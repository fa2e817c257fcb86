#pragma once

#include "Runtime/Subscriptions.h"

#include <QMetaObject>

#include <cstdint>
#include <map>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

class QQuickWindow;

namespace Bench {

class CauseRecorder;

/// The frames of a measured span, counted by what made each of them due (the calls that led to the post, timer or
/// asked-for moment that came first), and of those the frames after which the window drew nothing. On while
/// QUADREL_BENCH_FRAMES is set: `Report` prints the causes, most frames first, with the calls named (four of each, or
/// as many as QUADREL_BENCH_FRAMES says).
class FrameCauses
{
public:
    static bool Asked();

    /// Counts from now on, in the loop's frames and `window`'s drawings.
    explicit FrameCauses(QQuickWindow& window);
    ~FrameCauses();

    /// Forgets what was counted so far.
    void Restart();
    void Report(const char* span);

private:
    struct Tally
    {
        int Frames = 0;
        int DrewNothing = 0;
    };

    void OnFrame();
    void CloseFrame();

    Runtime::Subscriptions _listeners;
    QQuickWindow& _window;
    QMetaObject::Connection _drawing;
    std::shared_ptr<CauseRecorder> _recorder;
    /// The calls, and the component whose update the scene asked the frame for.
    using Cause = std::pair<std::vector<void*>, const std::type_info*>;
    std::map<Cause, Tally> _byCause;
    Cause _open;
    bool _frameOpen = false;
    std::int64_t _draws = 0;
    std::int64_t _drawsAtOpen = 0;
};

} // namespace Bench
