#pragma once

#include "chat/irc/commands/ChannelOptions.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QComboBox;
class QLayout;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace chat {

struct IrcSession;

/// Edits a channel's topic, bans and modes. OK sends what differs from the state at opening; the channel itself
/// changes only when the server reports back.
class frmChannelOptions : public QDialog {
    Q_OBJECT

public:
    frmChannelOptions(IrcSession& session, const ChannelConversation& channel, QWidget* parent);

private:
    QLayout* LayOutBans();
    QLayout* LayOutModes();
    QLayout* LayOutButtons();
    void Fill(const ChannelConversation& channel);
    void EnableBanButtons();
    ChannelOptions Edited() const;

    void cmdEdit_Click();
    void cmdRemove_Click();
    void cmdOK_Click();

    IrcSession& m_session;
    QString m_channel;
    ChannelOptions m_before;

    QComboBox* cmbTopics;
    QTreeWidget* lstItems;
    QPushButton* cmdEdit;
    QPushButton* cmdRemove;
    QLineEdit* txtLimit;
    QLineEdit* txtKey;
    QLineEdit* txtCustom;
    QHash<QChar, QCheckBox*> m_boxes;
};

} // namespace chat
