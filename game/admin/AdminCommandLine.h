#pragma once

#include <QStringList>

#include <optional>

class Record;

namespace game {

class FeatureS;
class Session;
class Startup;

/// Turns what the user types after a "/" into commands: for the server that we are connected to, else for this copy.
class AdminCommandLine {
public:
    AdminCommandLine(Startup& startup, Session& session, const FeatureS& features);

    void SendServerCommand(const QString& line);

private:
    void RunItem(const QStringList& item);
    void Connect(const QStringList& item);
    void RefuseUnknownWord();
    void Deliver(const Record& record);
    bool IsForServer() const;
    void Tell(int textId);

    Startup& m_startup;
    Session& m_session;
    const FeatureS& m_features;
};

} // namespace game
