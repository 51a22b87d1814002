#pragma once

#include "platform/Result.h"

#include <QUrl>

#include <chrono>
#include <functional>

class QObject;

using DownloadHandler = std::function<void(const Expected<QByteArray>& body)>;

/// Fetches a web address and calls `done` later, unless `context` has died by then. An error status, an empty or
/// huge body, an HTML page and a missed time limit are failures.
void DownloadUrl(const QUrl& url, QObject* context, DownloadHandler done,
                 std::chrono::milliseconds timeLimit = std::chrono::seconds(15));
