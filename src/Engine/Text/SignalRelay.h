#pragma once

#include <QObject>

#include <functional>

namespace Quadrel::Engine {

/// Hears a signal of a QML item, named as Qt's SIGNAL() names it, and calls `action`. It lives as long as the item.
class SignalRelay final : public QObject
{
    Q_OBJECT

public:
    /// Connects `signal` of `sender` ("2textChanged()" is what SIGNAL(textChanged()) makes).
    static SignalRelay* Connect(QObject& sender, const char* signal, std::function<void()> action);

public Q_SLOTS:
    void Relay();

private:
    SignalRelay(QObject& parent, std::function<void()> action) : QObject(&parent), _action(std::move(action)) {}

    std::function<void()> _action;
};

} // namespace Quadrel::Engine
