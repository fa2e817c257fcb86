#pragma once

#include "Platform/Scene/Node.h"
#include "Runtime/Exception.h"
#include "Runtime/Task.h"

#include <QQmlEngine>
#include <QQuickItem>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace Platform {

/// A packaged view is missing, does not parse, or lacks a field that its class needs.
QUADREL_EXCEPTION(ViewLoadException, Exception);

/// The QML engine of this run of the app. Views find `Theme.qml` and the widgets in the assets folder.
class QmlEngine final
{
public:
    /// The engine, made on first use, for the assets folder of `Application` (or the one given to `SetAssets`).
    static QQmlEngine& Get();
    /// Where views are read from, for a run of the app that has no `Application`.
    static void SetAssets(std::filesystem::path folder);
    static std::filesystem::path Assets();
};

/// Where a view lives: on a canvas, measured in canvas units, or in the world as an object of 100 pixels a unit.
enum class ViewSpace { Canvas, World };

/// Loads "Views/<feature>/<name>.qml" from the assets and puts it on a new node under `parent`, sized as the QML
/// root item is: with a rectangle on a canvas, centred on the node in the world. The node is active and its visual
/// awake before the task completes, which is never inside this call. A missing or broken view faults the task with a
/// `ViewLoadException` that names it.
Task<std::shared_ptr<Node>> LoadView(std::string feature, std::string name, Node* parent,
                                     ViewSpace space = ViewSpace::Canvas);

/// Views that Qt's loader thread is still reading and compiling.
std::size_t CompilingViews();
/// Handles Qt's events until no view is compiling any more, for tools and tests that step the clock themselves and
/// must not outrun the loader thread. False when `limit` of real time passed first.
bool WaitForCompiledViews(std::chrono::milliseconds limit);

/// Lays out `item` and everything inside it now, rather than before the next drawing, so that sizes that layouts
/// and text give can be read at once.
void LayOutNow(QQuickItem& item);

/// Lays out now the rows, columns, flows and grids that place `item`, innermost first. Qt moves their children only
/// before it next draws the window, and a window that draws nothing (offscreen, or between two of its frames) leaves a
/// child just shown where it was, over its neighbour: whatever asks where the item is, a press among them, asks this
/// first.
void LayOutPlacing(const QQuickItem& item);

/// The same for every row, column, flow and grid under `root` that is shown, innermost first.
void LayOutPositioners(QQuickItem& root);

/// The item that the view's QML file assigned to its property `field`. Throws `ViewLoadException` when the file
/// leaves it empty.
QQuickItem& FieldOf(const QQuickItem& view, const char* field);

/// Makes `item`, an item inside a view, catch the pointer for a new child node of `view`, which the node's
/// handlers then receive. Later such nodes are above earlier ones.
Node& AddTouchTarget(Node& view, QQuickItem& item);

} // namespace Platform
