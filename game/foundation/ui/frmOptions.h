#pragma once

#include "game/foundation/ui/OptionControls.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLineEdit;

namespace game {

/// The options dialog. Nothing changes before Save, except through the language button and the message slider.
class frmOptions : public QDialog {
    Q_OBJECT

public:
    frmOptions(Startup& startup, QWidget* parent);

signals:
    /// The new values are in force.
    void Saved();
    /// The user has agreed to a restart, and Startup::RestartOnExit is set: the table is to close.
    void RestartRequested();
    /// The catalogue or the language table is gone, and the user has been told: the program is to end at once.
    void Failed();

private:
    QGroupBox* FoldersFrame();
    QGroupBox* SoundsFrame();
    QGroupBox* GeneralFrame();
    QLayout* TableRows();
    QGroupBox* HistoryFrame();
    QLayout* MessageLevelRow();
    QGroupBox* NetworkFrame();
    QComboBox* IntervalList();
    void NameIntervals();
    QLayout* DisconnectRows();
    QLayout* Buttons();

    void Save();
    bool ReopenCatalogue();
    void ChooseLanguage();
    int ChosenWidth() const;
    void StoreWidthAndOfferRestart();

    Startup& m_startup;
    OptionControls m_controls;
    QLineEdit* txtDatabasePath = nullptr;
    QLineEdit* txtImagePath = nullptr;
    QComboBox* cmbVRes = nullptr;
    QComboBox* cmbSIInterval = nullptr;
};

} // namespace game
