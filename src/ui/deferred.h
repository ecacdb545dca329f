// Deferred requests: an action queued on a window runs from the event loop after the current
// handler has returned, in the order the requests were made. A request whose window has been
// destroyed meanwhile is dropped.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <functional>
#include <utility>

namespace rxf::ui {

inline void Defer(QObject* receiver, std::function<void()> action) {
  QMetaObject::invokeMethod(receiver, std::move(action), Qt::QueuedConnection);
}

}  // namespace rxf::ui
