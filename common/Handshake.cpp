#include "common/Handshake.h"

#include "common/Security.h"

Record ClientProofRecord(const Security& security, const Record& challenge, const QString& clientChallenge)
{
    const QString serverChallenge = challenge.Text("SR");
    return Record("AUTHENTICATE")
        .Add("I", 1)
        .Add("SR", serverChallenge)
        .Add("CR", clientChallenge)
        .Add("CC", security.ClientCheck(serverChallenge, clientChallenge));
}

std::optional<Record> ServerProofRecord(const Security& security, const QString& serverChallenge, const Record& proof)
{
    const QString clientChallenge = proof.Text("CR");
    if (!security.VerifyClientCheck(serverChallenge, clientChallenge, proof.Text("CC")))
        return std::nullopt;
    return Record("AUTHENTICATE")
        .Add("I", 2)
        .Add("SR", serverChallenge)
        .Add("CR", clientChallenge)
        .Add("SC", security.ServerCheck(serverChallenge, clientChallenge));
}
