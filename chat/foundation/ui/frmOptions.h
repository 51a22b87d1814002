#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace chat {

class IgnoreEditor;
class ListEditor;
class ShortcutEditor;
struct ChatSettings;
struct modGlobals;

/// The options dialog. Nothing leaves it before Apply or OK.
class frmOptions : public QDialog {
    Q_OBJECT

public:
    frmOptions(modGlobals& globals, QWidget* parent);

signals:
    void ThemeRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* BuildIrcPage();
    QLayout* BuildServerFields();
    QLayout* BuildAutoJoins();
    QWidget* BuildOrliskPage();
    QWidget* BuildTavrunePage();
    QWidget* BuildMiscPage();
    QWidget* BuildTabs();
    QWidget* BuildButtons();
    QCheckBox* Switch(const QString& name, const QString& caption, bool ChatSettings::*setting);
    QPushButton* EditorButton(const QString& name, const QString& caption, ListEditor* editor);

    void AddJoin();
    void Apply();
    void ApplySettings();
    void ApplyLists();

    modGlobals& m_globals;
    QList<std::pair<QCheckBox*, bool ChatSettings::*>> m_switches;
    QStackedWidget* picOptions;
    /// The pages, or an editor in their place.
    QStackedWidget* m_pageArea;
    QWidget* m_buttons = nullptr;
    QComboBox* cmbServers;
    QLineEdit* txtPort;
    QComboBox* cmbBanMask;
    QListWidget* lstJoins;
    QLineEdit* txtAdInterval;
    QLineEdit* Text1;
    IgnoreEditor* picIgnore;
    ShortcutEditor* PicCmdSC;
};

} // namespace chat
