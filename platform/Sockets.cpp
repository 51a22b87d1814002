#include "platform/Sockets.h"

#include <QAbstractSocket>
#include <QHash>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <system_error>

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <netinet/tcp.h>
#endif

QString AddressText(const QHostAddress& address)
{
    bool isIPv4 = false;
    const quint32 number = address.toIPv4Address(&isIPv4);
    return isIPv4 ? QHostAddress(number).toString() : address.toString();
}

bool IsOwnAddress(const QString& text)
{
    const QHostAddress address(AddressText(QHostAddress(text.trimmed())));
    if (address.isNull())
        return false;
    if (address.isLoopback())
        return true;
    const QList<QHostAddress> own = QNetworkInterface::allAddresses();
    return std::ranges::any_of(
        own, [&](const QHostAddress& mine) { return mine.isEqual(address, QHostAddress::ConvertV4MappedToIPv4); });
}

QString SocketErrorText(const QAbstractSocket& socket)
{
    return SocketErrorText(socket.error(), socket.errorString());
}

QString SocketErrorText(QAbstractSocket::SocketError error, const QString& description)
{
    // Only the errors that stand for one system error each; the toolkit's own numbers mean nothing to the user.
    static const QHash<QAbstractSocket::SocketError, int> kSystemErrors = {
        {QAbstractSocket::ConnectionRefusedError, ECONNREFUSED},
        {QAbstractSocket::SocketTimeoutError, ETIMEDOUT},
        {QAbstractSocket::SocketAccessError, EACCES},
        {QAbstractSocket::AddressInUseError, EADDRINUSE},
        {QAbstractSocket::SocketAddressNotAvailableError, EADDRNOTAVAIL},
    };
    const auto number = kSystemErrors.constFind(error);
    if (number == kSystemErrors.cend())
        return description;
    return QString::number(*number) + ": " + QString::fromStdString(std::system_category().message(*number));
}

void TuneConnection(QAbstractSocket& socket)
{
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
#ifdef Q_OS_LINUX
    // The system's own probing starts only after two hours.
    const auto set = [&socket](int option, int value) {
        setsockopt(static_cast<int>(socket.socketDescriptor()), IPPROTO_TCP, option, &value, sizeof value);
    };
    set(TCP_KEEPIDLE, 30);
    set(TCP_KEEPINTVL, 10);
    set(TCP_KEEPCNT, 3);
#endif
}
