/*
 * Filters the native events of the whole application and turns a property change on the watched
 * window into a queued signal. The window's id is asked for at every such event, never stored.
 */
#include "platform/WindowProperties.h"

#include <QCoreApplication>

#include <xcb/xproto.h>

#include <utility>

WindowPropertyWatch::WindowPropertyWatch(std::function<WId()> window, QObject* parent)
    : QObject(parent)
    , m_window(std::move(window))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool WindowPropertyWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    // The cast below holds for this event type alone.
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto& event = *static_cast<const xcb_generic_event_t*>(message);
    // The highest bit marks an event that another client sent.
    if ((event.response_type & ~0x80) == XCB_PROPERTY_NOTIFY
        && static_cast<const xcb_property_notify_event_t*>(message)->window == m_window())
        QMetaObject::invokeMethod(this, &WindowPropertyWatch::Changed, Qt::QueuedConnection);
    // The toolkit still has to handle the event itself.
    return false;
}
