#pragma once

#include <QPointF>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class QQuickItem;

/// What a journey finds on a window's scene and where it presses. Views expose their parts to tests as QML properties
/// that hold items (`playNowButton`, a seat's `avatarButton`); the front-most view that has the property wins.
namespace Journeys {

/// Which item of the screen a journey means: the part `field` of the front-most view that has it, or of the view
/// that the window exposes under `view`; with `label`, only a view whose item `label` reads `text`.
struct ItemQuery
{
    QString View;
    QString Field;
    QString Label;
    QString Text;
};

/// The visible item that the query names, if one is on screen under `root`.
QQuickItem* FindShown(QQuickItem* root, const ItemQuery& query);
/// Every visible item that the query names, front-most first, `most` at the most.
std::vector<QQuickItem*> FindAllShown(QQuickItem* root, const ItemQuery& query, std::size_t most = SIZE_MAX);
/// The text of `label`, an item property of `item`, or of `item` itself when `label` is empty.
QString TextOf(const QQuickItem* item, const QString& label);
/// The middle of the item in window coordinates.
QPointF Middle(const QQuickItem& item);
/// Whether a press in the middle of the item reaches it, with no popup, curtain or loading overlay over it.
bool Reaches(const QQuickItem& item);

} // namespace Journeys

class QGuiApplication;

namespace Platform {
class DesktopSession;
}

namespace Journeys {

/// The process's application on the offscreen platform with the software renderer, made at the first call.
QGuiApplication& OffscreenApplication(const char* name);

/// Keeps every warning from QML or its scripts from now on, until `StopCollectingQmlWarnings` hands them over.
void StartCollectingQmlWarnings();
std::vector<std::string> StopCollectingQmlWarnings();

/// One frame of a program whose clock has been moved on already: a little real time for its sockets, then the views
/// that the frame waits for, then the frame itself when the program runs.
void RunClientFrame(Platform::DesktopSession* session);

} // namespace Journeys
