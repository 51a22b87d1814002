#pragma once

#include <QDialog>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace game {

class Startup;

/// The frame of the connect, serve and server options dialogs: a fixed-size form above OK and Cancel.
/// Enter presses the button that has the focus; in a field it does only what that field is connected to.
class OkCancelDialog : public QDialog {
    Q_OBJECT

protected:
    struct TextIds {
        int Title;
        int Ok;
        int Cancel;
    };

    OkCancelDialog(const QString& name, const TextIds& texts, QWidget* parent);

    static QLineEdit* PasswordBox(const QString& name);
    void AddRow(const QString& labelName, int textId, QWidget* field);
    void AddRow(QWidget* control);
    void AddNote(const QString& name, int textId);
    /// Call it once all rows are there.
    void Finish(const Startup& startup);

    void keyPressEvent(QKeyEvent* event) override;

    QPushButton* const cmdOK;
    QPushButton* const cmdCancel;

private:
    QFormLayout* const m_form;
};

} // namespace game
