#pragma once

#include "common/ServerList.h"
#include "game/net/ui/OkCancelDialog.h"

class QCheckBox;
class QComboBox;

namespace game {

/// Asks which server to join, offering the saved ones. It starts out with the last one joined, and OK saves the entry.
class frmConnect : public OkCancelDialog {
    Q_OBJECT

public:
    frmConnect(Startup& startup, ServerList& servers, QWidget* parent = nullptr);

    /// The fields as they stand.
    SavedServer Chosen() const;
    bool AsSpectator() const;

    void accept() override;

private:
    void ShowLastServer();
    /// Fills the fields when host and port name a saved server.
    void SelectServerEntry();
    void ShowEntry(int index);

    Startup& m_startup;
    ServerList& m_servers;
    QComboBox* const txtServerName;
    QLineEdit* const txtServerPort;
    QLineEdit* const txtPassword;
    QLineEdit* const txtNotes;
    QCheckBox* const chkSpectator;
};

} // namespace game
