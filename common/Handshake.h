#pragma once

#include "common/Record.h"

#include <optional>

class Security;

// The "=AUTHENTICATE" records by which a client and a game server show each other that they know the same key: the
// server's challenge (I=0), the client's proof (I=1) and the server's proof (I=2).

/// The client's answer to the server's challenge.
Record ClientProofRecord(const Security& security, const Record& challenge, const QString& clientChallenge);

/// The server's answer to a client's proof; nothing when the proof is false.
std::optional<Record> ServerProofRecord(const Security& security, const QString& serverChallenge, const Record& proof);
