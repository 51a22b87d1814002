#pragma once

#include <QAbstractSocket>
#include <QString>

class QHostAddress;

/// Dotted IPv4 where the address has such a form.
QString AddressText(const QHostAddress& address);
/// A loopback address, or one of this machine's own, written in any of the forms that sockets report.
bool IsOwnAddress(const QString& text);

/// The system's error number and message for the socket's last error, or the toolkit's message alone for an error
/// that has no such number, such as a host that is not found.
QString SocketErrorText(const QAbstractSocket& socket);
/// The same for an error that was reported with the toolkit's `description`.
QString SocketErrorText(QAbstractSocket::SocketError error, const QString& description);

/// Makes a connected socket send at once and notice a dead link within about a minute.
void TuneConnection(QAbstractSocket& socket);
