#pragma once

#include <QString>

class QAbstractSocket;
class QHostAddress;

/// Dotted IPv4 where the address has such a form.
QString AddressText(const QHostAddress& address);

/// Makes a connected socket send at once and notice a dead link within about a minute.
void TuneConnection(QAbstractSocket& socket);
