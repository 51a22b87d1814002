/*
 * Carries out the menu commands by asking for what is needed in a dialog and then calling the
 * session, and reports the outcome in the history or as an error. Questions run the other way: a
 * signal from the session opens a box through Ask, the button pressed goes back through a pointer
 * to a Session method, and a withdrawal deletes the box unanswered. Each of the two questions has
 * its own box, so both can be open at once.
 */
#include "game/net/ui/SessionCommands.h"

#include "common/ui/Prompts.h"
#include "game/foundation/LanguageMessages.h"
#include "game/foundation/Startup.h"
#include "game/foundation/ui/frmFileDialog.h"
#include "game/net/Session.h"
#include "game/net/ui/frmConnect.h"
#include "game/net/ui/frmServer.h"

#include <QDir>

namespace game {
namespace {

constexpr int kTextRemoveSeat = 8045;
constexpr int kTextGameLoaded = 9351;
constexpr int kTextGameSaved = 9352;
constexpr int kTextOnlyHostLoads = 9353;
constexpr int kTextSaveTitle = 22001;
constexpr int kTextLoadTitle = 22002;
constexpr int kTextSavedGames = 22003;
constexpr int kTextNotSaved = 22004;
constexpr int kTextNotLoaded = 22005;
constexpr int kTextSealedTitle = 22006;
constexpr int kTextSealedQuestion = 22007;
constexpr int kTextControlTitle = 22008;
constexpr int kTextControlQuestion = 22009;
constexpr int kTextDebug = 22010;

/// Of a peer's text in a question, so that the buttons stay on the screen.
constexpr qsizetype kLongestQuote = 400;

/// Counted by set, in the order of the request, so that a long request still shows every pack.
QString PackList(const QString& packs)
{
    // Splitting an empty string yields one empty entry, which would be listed as one pack without
    // a name.
    if (packs.isEmpty())
        return "-";
    QStringList sets;
    QHash<QString, int> counts;
    // For "A,B,A" the sets are A and B with counts 2 and 1, which gives "2 × A, 1 × B". The hash
    // has no order of its own, so the list keeps the order of first appearance.
    for (const QString& pack : packs.split(u',')) {
        const QString set = pack.simplified().left(kLongestQuote);
        if (counts[set]++ == 0)
            sets << set;
    }
    QStringList entries;
    // The name goes in after the count, so a %1 within a name is not taken for a placeholder.
    for (const QString& set : std::as_const(sets))
        entries << QString("%1 × %2").arg(counts[set]).arg(set);
    return entries.join(", ");
}

// Deleting resets the QPointer to null, and deleting null does nothing, so this may be called when
// no box is open.
void Withdraw(QPointer<QMessageBox>& box)
{
    // Deleted rather than closed, which would count as an answer.
    delete box;
}

} // namespace

SessionCommands::SessionCommands(Startup& startup, Session& session, QWidget& window)
    : m_startup(startup)
    , m_session(session)
    , m_window(window)
    , m_servers(startup.Folder, startup.Settings.Vault())
{
    connect(&session, &Session::SealedAsked, this, &SessionCommands::AskSealed);
    connect(&session, &Session::SealedWithdrawn, this, [this] { Withdraw(m_sealedQuestion); });
    connect(&session, &Session::ControlAsked, this, &SessionCommands::AskControl);
    connect(&session, &Session::ControlWithdrawn, this, [this] { Withdraw(m_controlQuestion); });
}

void SessionCommands::mnuMainServe_Click()
{
    frmServer dialog(m_startup, &m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Serve takes no arguments, so the dialog's values have to be in the options before it is
    // called.
    m_startup.Options.GamePassword = dialog.Password();
    m_startup.Options.LocalIP = dialog.LocalIP();
    m_startup.Options.LocalPort = dialog.LocalPort();
    m_session.Serve();
    m_startup.ReportUnkeptKeys();
}

void SessionCommands::mnuMainStopServing_Click()
{
    m_session.StopServing();
}

void SessionCommands::mnuMainConnect_Click()
{
    frmConnect dialog(m_startup, m_servers, &m_window);
    if (dialog.exec() != QDialog::Accepted) {
        // Dismissing the dialog does more than close it: the session is told through ConnectStop.
        m_session.ConnectStop();
        return;
    }
    const SavedServer server = dialog.Chosen();
    m_session.Connect(server.IpAddress, server.Port, server.Password, dialog.AsSpectator());
    m_startup.ReportUnkeptKeys();
}

void SessionCommands::mnuMainDisconnect_Click()
{
    if (!m_session.Connected())
        return;
    // Two independent bits: one picks the answer, the other skips the question. With both set, the
    // seat is removed without asking; with only kDisconnectRemovesSeat set, the box appears and
    // its answer replaces the preset Yes.
    const int setting = m_startup.Options.DisconnectSetting;
    QMessageBox::StandardButton answer = setting & kDisconnectRemovesSeat ? QMessageBox::Yes : QMessageBox::No;
    if (!(setting & kDisconnectWithoutAsking)) {
        answer = ShowMessage(&m_window, {m_startup.GetLangText(kTextRemoveSeat),
                                         {},
                                         QMessageBox::Question,
                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel});
    }
    // Yes and No both disconnect and differ only in the argument. Any other answer, such as
    // Cancel, keeps the connection.
    if (answer == QMessageBox::Yes || answer == QMessageBox::No)
        m_session.Disconnect(answer == QMessageBox::Yes);
}

void SessionCommands::mnuMainSaveGame_Click()
{
    const QString path = ChooseSavedGame(true);
    if (path.isEmpty())
        return;
    // The error names the full path, while the history line shows only the base name:
    // "evening.2.sav" appears as "evening.2".
    if (const Result saved = m_session.SaveGame(path); !saved)
        m_startup.ReportError(m_startup.GetLangText(kTextNotSaved, path), saved.Error());
    else
        m_startup.History.AddText(m_startup.GetLangText(kTextGameSaved, QFileInfo(path).completeBaseName()));
}

void SessionCommands::mnuMainLoadGame_Click()
{
    // Asked before the file dialog, so that nobody picks a file only to be refused.
    if (!m_session.CanLoadGame()) {
        m_startup.History.AddText(m_startup.GetLangText(kTextOnlyHostLoads));
        return;
    }
    const QString path = ChooseSavedGame(false);
    if (path.isEmpty())
        return;
    // LoadGame gets the path and reports a failure of any step in one result. The success message
    // is handed the session too, unlike the one after saving, which goes straight to the local
    // history.
    if (const Result loaded = m_session.LoadGame(path); !loaded)
        m_startup.ReportError(m_startup.GetLangText(kTextNotLoaded, path), loaded.Error());
    else
        SendLangMessage(m_startup, m_session, kTextGameLoaded, {QFileInfo(path).completeBaseName()});
}

void SessionCommands::mnuMainDebug_Click()
{
    m_startup.History.AddText(m_startup.GetLangText(kTextDebug, m_startup.Players.Occupied().size(),
                                                    m_startup.Spectators.Occupied().size(), m_startup.Cards.Count()));
    for (const QString& line : m_session.TrafficLines())
        m_startup.History.AddText(line);
}

void SessionCommands::mnuPlayerSpectator_Click()
{
    m_session.BecomeSpectator();
}

void SessionCommands::mnuFormPlayerMode_Click()
{
    m_session.BecomePlayer();
}

void SessionCommands::AskSealed(const QString& player, const QString& starterDecks, const QString& boosterPacks)
{
    // The name is cut before its white space is simplified, so the work is bounded as well as the
    // length: of 500 characters, at most 400 remain.
    const QString question = m_startup.GetLangText(kTextSealedQuestion, player.left(kLongestQuote).simplified(),
                                                   PackList(starterDecks), PackList(boosterPacks));
    Ask(m_sealedQuestion, m_startup.GetLangText(kTextSealedTitle), question, &Session::AnswerSealed);
}

void SessionCommands::AskControl(const QString& player)
{
    const QString question = m_startup.GetLangText(kTextControlQuestion, player.left(kLongestQuote).simplified());
    Ask(m_controlQuestion, m_startup.GetLangText(kTextControlTitle), question, &Session::AnswerControl);
}

void SessionCommands::Ask(QPointer<QMessageBox>& box, const QString& title, const QString& question, Answer answer)
{
    // A newer question replaces an open one of the same kind, and the older one gets no answer.
    Withdraw(box);
    // No is the default, since the box may pop up under the fingers of somebody who is typing.
    box = OpenMessage(&m_window,
                      {question, title, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
                      [self = QPointer(this), &box, answer](QMessageBox::StandardButton button) {
                          if (!self)
                              return;
                          // The reference to the box is a member of this object, so it may be used
                          // only after the check of self. It is cleared before the answer goes
                          // out, so that a withdrawal raised by the answer cannot delete the box
                          // that is still reporting.
                          box.clear();
                          (self->m_session.*answer)(button == QMessageBox::Yes);
                      });
}

QString SessionCommands::ChooseSavedGame(bool saving)
{
    const QString folder = m_startup.Folder.File("Saved Games");
    // Creates the folder on first use; mkpath also succeeds when it is there already.
    QDir().mkpath(folder);
    const FileChoice choice{m_startup.GetLangText(saving ? kTextSaveTitle : kTextLoadTitle),
                            m_startup.GetLangText(kTextSavedGames) + " (*.sav)", "sav", folder};
    return saving ? frmFileDialog::ShowSave(&m_window, choice) : frmFileDialog::ShowOpen(&m_window, choice);
}

} // namespace game
