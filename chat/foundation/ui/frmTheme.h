#pragma once

#include "common/ThemeColors.h"

#include <QFileDialog>

class ColorRoleEditor;
class FontBox;
class QCheckBox;

namespace chat {

class CategoryEditor;
class Modthemes;
struct modGlobals;

/// The theme editor. It changes the program's theme as the user goes, and previews it on itself.
class frmTheme : public QDialog {
    Q_OBJECT

public:
    frmTheme(modGlobals& globals, QWidget* parent);

    /// Asks for a file, writes the theme to it and makes it the theme in use. False when none was written.
    bool SaveTheme();

    void accept() override;
    void reject() override;

private:
    QLayout* BuildFonts();
    QLayout* BuildColors();
    QWidget* BuildRole(ThemeRole role);
    QLayout* BuildButtons();

    /// Reads the theme anew and shows it in the controls.
    void Reload();
    void Repaint();
    void Load();
    void ResetToDefault();
    /// Empty when cancelled.
    QString ChooseFile(QFileDialog::AcceptMode mode);

    modGlobals& m_globals;
    Modthemes& m_theme;
    QList<std::pair<FontBox*, QFont Modthemes::*>> m_fontBoxes;
    QList<std::pair<ColorRoleEditor*, ThemeRole>> m_roleEditors;
    CategoryEditor* m_categories;
    QCheckBox* chkUseThemes;
    QCheckBox* chkCustomtxt;
};

} // namespace chat
