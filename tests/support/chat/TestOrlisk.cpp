/*
 * Works the chat program through its real main window: finds menu items and fields by their object
 * names, triggers or fills them, and then waits for the effect on the event loop. Most steps that
 * wait do so through Await, which turns a timeout into an exception, while Shows reports a failure
 * and returns false. Results are read from the shared state or from the server panel's model, not
 * from pixels.
 */
#include "tests/support/chat/TestOrlisk.h"

#include "tests/support/Testing.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

namespace chat {
namespace {

// Throwing ends the test at the step that got stuck, with the name of what was missing, so callers
// need no check of their own.
void Await(const QString& what, const std::function<bool()>& condition)
{
    if (!WaitUntil(condition))
        throw std::runtime_error("Waited in vain for " + what.toStdString());
}

} // namespace

TestOrlisk::TestOrlisk(const QString& nick, int extras)
    : Globals(extras)
    , Window(*Globals)
{
    Globals->Settings.PlayerName = nick;
    Window.show();
}

void TestOrlisk::Choose(const QString& item)
{
    Find<QAction>(Window, item).trigger();
}

void TestOrlisk::Answer(const QString& text, QMessageBox::StandardButton button)
{
    QMessageBox* asked = nullptr;
    // The boxes are gathered anew at each try, as the question may open only later. One that is
    // both a child and a top-level window is listed twice, which changes nothing, since just the
    // last match is kept.
    Await(text, [&] {
        // Some questions are windows of their own.
        QList<QMessageBox*> boxes = Window.findChildren<QMessageBox*>();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(window))
                boxes << box;
        }
        for (QMessageBox* box : boxes) {
            if (box->isVisible() && box->text().contains(text))
                asked = box;
        }
        return asked != nullptr;
    });
    asked->button(button)->click();
}

void TestOrlisk::EnterChat(quint16 port)
{
    Globals->Settings.Port = QString::number(port);
    Choose("FileConnect");
    Await("the channel",
          [this] { return Globals->JoinedChannels.value(Globals->DefaultChannel) == JoinState::Joined; });
}

ChannelConversation& TestOrlisk::Channel()
{
    return Window.Client().Session().Windows.Channel(Globals->DefaultChannel);
}

void TestOrlisk::Manage(const QString& host, int port, const QString& adminPassword, const QString& password)
{
    Choose("mnuServerManage");
    // The pointer turns null when the dialog is destroyed. The wait at the end relies on that: it
    // is for the deletion, not merely for the dialog to be hidden.
    const QPointer dialog = &Find<QDialog>(Window, "frmConnect");
    Find<QComboBox>(*dialog, "txtServerName").setEditText(host);
    Find<QLineEdit>(*dialog, "txtServerPort").setText(QString::number(port));
    Find<QLineEdit>(*dialog, "txtPassword").setText(password);
    Find<QLineEdit>(*dialog, "txtadminPassword").setText(adminPassword);
    QTest::keyClick(&Find<QComboBox>(*dialog, "txtServerName"), Qt::Key_Return);
    Await("the manage dialog to close", [&] { return !dialog; });
}

QStringList TestOrlisk::Rows() const
{
    // Counting goes on from 2, so the columns read are 2, 3 and 4. Two players and one spectator
    // give "2 1 " followed by the state.
    enum Column { Players = 2, Spectators, State };
    const QAbstractItemModel& model = *Find<QTreeView>(Window, "lvServers").model();
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto cell = [&](int column) { return model.index(row, column).data().toString(); };
        rows << cell(Players) + u' ' + cell(Spectators) + u' ' + cell(State);
    }
    return rows;
}

bool TestOrlisk::Shows(const QStringList& rows) const
{
    // The whole list is compared, so the order and the number of rows matter too. On a timeout the
    // failure shows what the panel holds by then.
    if (WaitUntil([&] { return Rows() == rows; }))
        return true;
    ADD_FAILURE() << "The panel shows: " << Rows().join(", ");
    return false;
}

void TestOrlisk::ChooseForServer(int row, const QString& item)
{
    ChooseForRow(Find<QTreeView>(Window, "lvServers"), row, item);
}

void ClickRow(QAbstractItemView& list, int row, Qt::MouseButton button)
{
    // A change of focus that is still pending would close the menu that the click opens.
    QCoreApplication::processEvents();
    // The click goes to the native window rather than to the widget, so the row's centre is
    // carried from viewport to window coordinates. The row has to be scrolled into view, or the
    // point lies outside the list.
    const QPoint inside = list.visualRect(list.model()->index(row, 0)).center();
    QTest::mouseClick(list.window()->windowHandle(), button, {}, list.viewport()->mapTo(list.window(), inside));
}

void ChooseForRow(QAbstractItemView& list, int row, const QString& item)
{
    ClickRow(list, row, Qt::RightButton);
    // The menu is looked for as soon as the click returns, so it has to open without blocking.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        throw std::runtime_error("No menu opened for " + item.toStdString());
    auto& action = Find<QAction>(*menu, item);
    // A hidden or disabled item fails the test but does not stop it here.
    EXPECT_TRUE(action.isVisible() && action.isEnabled()) << item;
    // The popup is closed first, so that it does not hold the input while the action runs, for
    // instance when that opens a dialog.
    menu->hide();
    action.trigger();
}

} // namespace chat
