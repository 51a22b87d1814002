#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QWindow>

#include <functional>

/// Tells when a property of one window changes on the X server. A window manager puts a window's frame on, or
/// changes it, by such a property, and the toolkit sends no event of its own for it while the window stays where it
/// is. Elsewhere it never tells anything.
class WindowPropertyWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    /// `window` yields the window's id as it is now: the toolkit makes a new one when the window's kind changes.
    WindowPropertyWatch(std::function<WId()> window, QObject* parent);

signals:
    /// Queued, since the toolkit reads the property only after its filters have seen the event.
    void Changed();

protected:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<WId()> m_window;
};
