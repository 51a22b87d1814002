#pragma once

#include "chat/ui/frmMDIMain.h"
#include "tests/support/chat/TestGlobals.h"

#include <QMessageBox>

class QAbstractItemView;

namespace chat {

/// A running chat program with its main window, worked as a user would. A wait that is in vain throws.
class TestOrlisk {
public:
    explicit TestOrlisk(const QString& nick = "Ada", int extras = TestProgramFolder::DataOnly);

    /// Chooses the menu item of that name.
    void Choose(const QString& item);
    /// Waits for a message box of this program that holds `text`, and answers it.
    void Answer(const QString& text, QMessageBox::StandardButton button);

    /// Connects to the IRC server on that port of loopback, and waits until the default channel is joined.
    void EnterChat(quint16 port);
    ChannelConversation& Channel();

    /// Fills in the manage dialog, and presses OK.
    void Manage(const QString& host, int port, const QString& adminPassword, const QString& password = {});
    /// The server panel's rows as "players spectators state".
    QStringList Rows() const;
    [[nodiscard]] bool Shows(const QStringList& rows) const;
    /// Right-clicks a server, and chooses from its menu.
    void ChooseForServer(int row, const QString& item);

    TestGlobals Globals;
    frmMDIMain Window;
};

/// A click on a row, as the window system delivers it.
void ClickRow(QAbstractItemView& list, int row, Qt::MouseButton button = Qt::LeftButton);
/// Right-clicks a row, and chooses from the menu that opens.
void ChooseForRow(QAbstractItemView& list, int row, const QString& item);

} // namespace chat
