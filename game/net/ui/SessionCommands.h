/*
 * Links the window's menu to the session: commands go in through the public methods, and the
 * session's questions come back as boxes that are answered later. Startup, session and window are
 * held by reference and have to outlive the object.
 */
#pragma once

#include "common/ServerList.h"

#include <QObject>
#include <QPointer>

class QMessageBox;
class QWidget;

namespace game {

class Session;
class Startup;

/// The session's menu commands, and the questions that other players put to the local user.
class SessionCommands : public QObject {
    Q_OBJECT

public:
    SessionCommands(Startup& startup, Session& session, QWidget& window);

    void mnuMainServe_Click();
    void mnuMainStopServing_Click();
    void mnuMainConnect_Click();
    void mnuMainDisconnect_Click();
    void mnuMainSaveGame_Click();
    void mnuMainLoadGame_Click();
    void mnuMainDebug_Click();
    void mnuPlayerSpectator_Click();
    void mnuFormPlayerMode_Click();

private:
    using Answer = void (Session::*)(bool);

    void AskSealed(const QString& player, const QString& starterDecks, const QString& boosterPacks);
    void AskControl(const QString& player);
    // The callback keeps a reference to the box, so pass one of the members below, never a local.
    void Ask(QPointer<QMessageBox>& box, const QString& title, const QString& question, Answer answer);
    /// Empty when cancelled.
    QString ChooseSavedGame(bool saving);

    Startup& m_startup;
    Session& m_session;
    QWidget& m_window;
    // Lent to each connect dialog, which loads it afresh.
    ServerList m_servers;
    QPointer<QMessageBox> m_sealedQuestion;
    QPointer<QMessageBox> m_controlQuestion;
};

} // namespace game
