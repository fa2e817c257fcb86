#pragma once

#include <QByteArray>
#include <QObject>
#include <QQuickWindow>
#include <QSaveFile>
#include <QString>

#include <cstdint>
#include <ctime>

namespace Platform {

/// How a launched program tells the launch benchmark when it showed something: it writes the time, on this one clock,
/// to a file that the benchmark names in its environment. Header-only, so that a bare Qt program can write it too.

/// The variable that names the file for the time of a program's first frame.
inline constexpr char FirstFrameVariable[] = "QUADREL_FIRST_FRAME_FILE";

/// The monotonic time now, in nanoseconds: the clock of every report and of the benchmark that reads them.
inline std::int64_t MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

/// Writes the time now to the file `path` in one piece.
inline void ReportDrawnNow(const QString& path)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QByteArray::number(static_cast<qint64>(MonotonicNanoseconds())));
        file.commit();
    }
}

/// When `FirstFrameVariable` names a file, the first frame that `window` shows writes its time there.
inline void ReportTheFirstFrame(QQuickWindow& window)
{
    const QString report = qEnvironmentVariable(FirstFrameVariable);
    if (!report.isEmpty())
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window, [report] { ReportDrawnNow(report); },
            Qt::SingleShotConnection);
}

} // namespace Platform
