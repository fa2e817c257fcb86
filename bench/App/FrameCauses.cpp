/*
 * Tells which work made the main loop run its frames, and how many of those frames drew nothing. A
 * recorder watching the loop keeps the call stacks of posts, timers and asked-for moments, and
 * picks one as the cause when a frame starts. At each update the frame before is closed and
 * tallied under its cause, and a new one is opened. Stacks stay raw addresses until the report,
 * which looks up their names, merges causes that read the same and prints the most frequent first.
 */
#include "FrameCauses.h"

#include "Platform/Scene/Scene.h"
#include "Runtime/MainLoop.h"

#include <QProcess>
#include <QQuickWindow>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Bench {
namespace {

using Runtime::TimerId;
using Runtime::TimeSpan;

/// How many calls a recorded cause keeps, the recorder's own included.
constexpr int CauseDepth = 20;

} // namespace

/// Watches the loop: notes the calls behind the first post, each timer and the earliest asked-for moment, and at each
/// frame keeps those of the work that made it due.
class CauseRecorder final : public Runtime::MainLoop::IWatcher
{
public:
    // Only the first post is kept, as the later ones find a frame already due. The stack is taken
    // before the lock, which then covers no more than the move.
    void Posted(bool first) override
    {
        if (!first)
            return;
        std::vector<void*> calls = Calls();
        const std::scoped_lock lock(_mutex);
        _postedBy = std::move(calls);
    }

    // Scheduling the same id again replaces its moment and its calls.
    void Scheduled(TimerId id, TimeSpan due) override
    {
        std::vector<void*> calls = Calls();
        const std::scoped_lock lock(_mutex);
        _scheduledBy[id] = {due, std::move(calls)};
    }

    void Asked(TimeSpan) override
    {
        std::vector<void*> calls = Calls();
        const std::scoped_lock lock(_mutex);
        _askedBy = std::move(calls);
    }

    // Picks one cause, in the order post, timer, asked-for moment, and leaves it empty when
    // nothing was recorded. The timer's calls are copied out before the due timers are erased: at
    // a frame at 33 ms, one due at 30 goes and one due at 50 stays.
    void FrameStarts(const FrameStart& start) override
    {
        const std::scoped_lock lock(_mutex);
        _cause.clear();
        if (start.Posted) {
            _cause = std::move(_postedBy);
        } else if (start.Timer != TimerId::None) {
            if (const auto found = _scheduledBy.find(start.Timer); found != _scheduledBy.end())
                _cause = found->second.second;
        } else if (start.Asked) {
            _cause = _askedBy;
        }
        _postedBy.clear();
        // An asked-for moment that has not come yet outlives frames run for other reasons, so its
        // calls are kept until a frame reports it.
        if (start.Asked)
            _askedBy.clear();
        // Every timer due by now runs in this frame; one taken back before then is forgotten when its moment passes.
        std::erase_if(_scheduledBy, [&](const auto& timer) { return timer.second.first <= start.Now; });
    }

    std::vector<void*> Cause() const
    {
        const std::scoped_lock lock(_mutex);
        return _cause;
    }

private:
    static std::vector<void*> Calls()
    {
        std::vector<void*> calls(CauseDepth);
        // backtrace returns how many addresses it wrote, at most CauseDepth, and the unused rest
        // is cut off.
        calls.resize(static_cast<std::size_t>(backtrace(calls.data(), CauseDepth)));
        return calls;
    }

    // Mutable so that Cause() can lock it while const.
    mutable std::mutex _mutex;
    std::vector<void*> _postedBy;
    std::vector<void*> _askedBy;
    std::unordered_map<TimerId, std::pair<TimeSpan, std::vector<void*>>> _scheduledBy;
    std::vector<void*> _cause;
};

namespace {

/// The calls of a recorded cause that say nothing of it: the recording, the loop's own entry points, and the wrappers
/// that every post and continuation goes through.
bool SaysNothing(const std::string& name)
{
    for (const char* plumbing :
         {"CauseRecorder", "Runtime::MainLoop::", "std::function", "std::_Function", "?", "Runtime::Guarded",
          "Runtime::Detail::", "Runtime::TaskCompletionSource", "Runtime::Event", "Runtime::Weak", "__invoke"})
        if (name.find(plumbing) != std::string::npos)
            return true;
    return false;
}

/// The names of the functions at `calls`, found with addr2line in the modules' symbol tables.
std::unordered_map<void*, std::string> Names(const std::vector<void*>& calls)
{
    // Grouped by module because addr2line reads one module per run; each run then answers for all
    // the addresses of its group.
    std::map<std::string, std::vector<std::pair<void*, std::uintptr_t>>> byModule;
    for (void* call : calls) {
        Dl_info info{};
        // An address that belongs to no known module gets no entry in the result.
        if (dladdr(call, &info) == 0 || !info.dli_fname)
            continue;
        // A return address points after its call: one byte back lies within it.
        const auto offset = reinterpret_cast<std::uintptr_t>(call) - reinterpret_cast<std::uintptr_t>(info.dli_fbase);
        byModule[info.dli_fname].push_back({call, offset - 1});
    }
    std::unordered_map<void*, std::string> names;
    for (const auto& [module, addresses] : byModule) {
        QStringList arguments{"-f", "-C", "-e", QString::fromStdString(module)};
        for (const auto& [call, offset] : addresses)
            arguments << QString::number(offset, 16).prepend("0x");
        QProcess symbolizer;
        symbolizer.start("addr2line", arguments);
        symbolizer.waitForFinished(-1);
        const QStringList lines = QString::fromLocal8Bit(symbolizer.readAllStandardOutput()).split('\n');
        for (std::size_t index = 0; index < addresses.size() && 2 * index < static_cast<std::size_t>(lines.size());
             ++index)
            names[addresses[index].first] = lines[static_cast<qsizetype>(2 * index)].toStdString();
    }
    return names;
}

/// A name cut to its function, without its parameters.
std::string Short(std::string name)
{
    // The noise must go before the cut, since it has parentheses of its own: "Bench::(anonymous
    // namespace)::Walk(int)" would otherwise end at "Bench::" instead of "Bench::Walk".
    for (const std::string noise : {"(anonymous namespace)::", "{lambda()#1}::", "::operator()"})
        for (auto at = name.find(noise); at != std::string::npos; at = name.find(noise))
            name.erase(at, noise.size());
    const auto open = name.find('(');
    if (open != std::string::npos && open > 0)
        name.resize(open);
    return name;
}

} // namespace

bool FrameCauses::Asked()
{
    // Being set is enough, even to an empty value.
    return qEnvironmentVariableIsSet("QUADREL_BENCH_FRAMES");
}

FrameCauses::FrameCauses(QQuickWindow& window) : _window(window), _recorder(std::make_shared<CauseRecorder>())
{
    Runtime::MainLoop::Watch(_recorder);
    _listeners.Add(Runtime::MainLoop::Current().OnUpdate, [this] { OnFrame(); });
    // With the window as context, the count goes up in the window's own thread.
    _drawing = QObject::connect(&_window, &QQuickWindow::afterRendering, &_window, [this] { ++_draws; });
}

FrameCauses::~FrameCauses()
{
    // The drawing handler uses this object, so it is disconnected before the members go.
    QObject::disconnect(_drawing);
    Runtime::MainLoop::Watch(nullptr);
}

// The drawing count at the opening is the mark that CloseFrame compares with.
void FrameCauses::OnFrame()
{
    CloseFrame();
    _open = {_recorder->Cause(), Platform::Scene::Current().NextFrameAskedBy()};
    _frameOpen = true;
    _drawsAtOpen = _draws;
}

// Does nothing without an open frame, so Report can close the last one and the next update will
// not count it twice. A frame opened at 7 drawings and closed at 7 drew nothing; at 8 it drew.
void FrameCauses::CloseFrame()
{
    if (!std::exchange(_frameOpen, false))
        return;
    Tally& tally = _byCause[_open];
    ++tally.Frames;
    if (_draws == _drawsAtOpen)
        ++tally.DrewNothing;
}

// The frame now open is dropped uncounted, as it began before the new span. The drawing count runs
// on, since only differences are used.
void FrameCauses::Restart()
{
    _byCause.clear();
    _frameOpen = false;
}

void FrameCauses::Report(const char* span)
{
    CloseFrame();
    std::vector<void*> calls;
    for (const auto& [cause, tally] : _byCause)
        calls.insert(calls.end(), cause.first.begin(), cause.first.end());
    const auto names = Names(calls);
    // QUADREL_BENCH_FRAMES=N names N calls of each cause.
    const int asked = qEnvironmentVariableIntValue("QUADREL_BENCH_FRAMES");
    // A value that is no number reads as 0 and, like a negative one, gives 4.
    const int depth = asked > 0 ? asked : 4;
    // Causes whose telling calls are the same are one cause.
    std::map<std::string, Tally> told;
    for (const auto& [cause, tally] : _byCause) {
        std::string line;
        int kept = 0;
        for (void* call : cause.first) {
            const auto found = names.find(call);
            const std::string name = found == names.end() ? "?" : Short(found->second);
            if (SaysNothing(name) || kept == depth)
                continue;
            // The call that asked for a frame does not show for whom, so the type noted when the
            // frame opened is put before it. The line reads from the innermost call outwards, each
            // "<" leading to the caller.
            if (name == "Platform::Scene::AskForNextFrame" && cause.second) {
                int status = 0;
                char* type = abi::__cxa_demangle(cause.second->name(), nullptr, nullptr, &status);
                line += (kept++ ? " < " : "") + std::string("update of ") + (status == 0 ? type : cause.second->name());
                // __cxa_demangle allocates the name with malloc, so it is released with free; on
                // failure it is null, which free accepts.
                std::free(type);
            }
            line += (kept++ ? " < " : "") + name;
        }
        // Different addresses may give the same line, for instance two calls within one function,
        // and their frames are added up here.
        Tally& sum = told[cause.first.empty() ? "(unrecorded: set before the count began)" : line];
        sum.Frames += tally.Frames;
        sum.DrewNothing += tally.DrewNothing;
    }
    std::vector<std::pair<std::string, Tally>> sorted(told.begin(), told.end());
    std::ranges::sort(sorted, [](const auto& a, const auto& b) { return a.second.Frames > b.second.Frames; });
    int frames = 0;
    int nothing = 0;
    for (const auto& [line, tally] : sorted) {
        frames += tally.Frames;
        nothing += tally.DrewNothing;
    }
    std::fprintf(stderr, "%s: %d frames, %d of them drew nothing; by cause (frames, drew nothing):\n", span, frames,
                 nothing);
    for (const auto& [line, tally] : sorted)
        std::fprintf(stderr, "  %4d %4d  %s\n", tally.Frames, tally.DrewNothing, line.c_str());
}

} // namespace Bench
