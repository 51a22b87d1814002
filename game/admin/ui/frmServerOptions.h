#pragma once

#include "game/net/ui/OkCancelDialog.h"

class QCheckBox;
class QComboBox;

namespace game {

/// Edits how this copy serves. The three start options take effect at the next start, the others at once.
class frmServerOptions : public OkCancelDialog {
    Q_OBJECT

public:
    explicit frmServerOptions(Startup& startup, QWidget* parent = nullptr);

    void accept() override;

private:
    /// As stored, whatever the command line has made of it for this run.
    QCheckBox* StoredSwitch(const QString& name, int textId, const QString& key) const;
    void FillTimeSelector();

    Startup& m_startup;
    QCheckBox* const chkAllowCommands;
    QCheckBox* const chkMinimizeToTray;
    QLineEdit* const txtSvrPass;
    QComboBox* const cmbTimeSelector;
    QCheckBox* const chkStartasSpectator;
    QCheckBox* const chkStartMinimized;
    QCheckBox* const chkStartserver;
};

} // namespace game
