#pragma once

#include "game/foundation/theme/ThemeValues.h"

#include <QDialog>
#include <QList>
#include <QMap>

class ColorRoleEditor;
class FontBox;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace game {

class Modthemes;
class Startup;
struct FileChoice;

/// The colour-theme editor. It edits the theme in force and is its own preview; Modthemes::Changed tells the other
/// windows when there is a new theme for them.
class frmTheme : public QDialog {
    Q_OBJECT

public:
    frmTheme(Startup& startup, QWidget* parent);

    /// Asks for a file and writes the theme to it. False when cancelled, or after a reported failure.
    bool SaveTheme();

    void accept() override;
    /// Discards the edits.
    void reject() override;

private:
    QLayout* LeftColumn();
    QLayout* RightColumn();
    QLayout* RoleRow(ThemeRole role, int labelId);
    QLayout* FontRow(const QString& name, QFont ThemeValues::*font, int labelId, int titleId);
    QLayout* BackgroundRow();
    QLayout* ButtonStyleRow();
    QLayout* Samples();
    QLayout* Buttons();

    void Reload();
    void Preview();
    void LoadFile();
    void ResetToDefault();
    FileChoice ThemeFileChoice(int titleId) const;

    Startup& m_startup;
    Modthemes& m_theme;
    /// The theme as last loaded. A file need not hold every value, so reading it again would not undo every edit.
    ThemeValues m_loaded;
    QMap<ThemeRole, ColorRoleEditor*> m_roles;
    QList<std::pair<QFont ThemeValues::*, FontBox*>> m_fonts;
    QCheckBox* chkUseThemes;
    QCheckBox* chkCustomtxt;
    QLineEdit* txtBackground;
    QComboBox* cmdButtonStyle;
};

} // namespace game
