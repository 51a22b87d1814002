#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace chat {

class ServerDirectory;
struct modGlobals;

/// Asks for a game server to manage, offering those of the saved list.
class frmConnect : public QDialog {
    Q_OBJECT

public:
    frmConnect(modGlobals& globals, ServerDirectory& directory, QWidget* parent);

    void accept() override;

signals:
    /// Whether the channels are to hear of the user's servers at once.
    void FirstNoticeChosen(bool post);

private:
    QLayout* BuildFields();
    void OfferSavedServers();

    modGlobals& m_globals;
    ServerDirectory& m_directory;
    QComboBox* txtServerName;
    QLineEdit* txtServerPort;
    QLineEdit* txtPassword;
    QLineEdit* txtadminPassword;
    QLineEdit* txtNotes;
    QCheckBox* chkPostFirstNotice;
};

} // namespace chat
