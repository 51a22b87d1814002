#include "platform/Download.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

namespace {

constexpr qint64 kMaxBodySize = 16 << 20;

// Some servers answer a missing file with a page and a good status.
bool IsErrorPage(const QByteArray& body)
{
    return body.startsWith('<') || body.startsWith("\n<") || body.toLower().contains("error 404");
}

Expected<QByteArray> BodyOf(QNetworkReply& reply)
{
    if (reply.error() != QNetworkReply::NoError)
        return Failure(reply.errorString());
    QByteArray body = reply.readAll();
    if (body.isEmpty() || IsErrorPage(body))
        return Failure("The server sent no usable data");
    return body;
}

} // namespace

void DownloadUrl(const QUrl& url, QObject* context, DownloadHandler done, std::chrono::milliseconds timeLimit)
{
    if (url.scheme() != "http" && url.scheme() != "https") {
        QTimer::singleShot(0, context, [done = std::move(done)] { done(Failure("Not a web address")); });
        return;
    }

    auto* network = new QNetworkAccessManager(context);
    network->setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, "Tavrune");
    QNetworkReply* reply = network->get(request);

    QTimer::singleShot(timeLimit, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
        if (received > kMaxBodySize)
            reply->abort();
    });
    // Once only: the caller goes on to its next source on a failure, and must not do so twice.
    QObject::connect(
        reply, &QNetworkReply::finished, context,
        [network, reply, done = std::move(done)] {
            network->deleteLater();
            done(BodyOf(*reply));
        },
        Qt::SingleShotConnection);
}
