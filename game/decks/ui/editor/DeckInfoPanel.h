#pragma once

#include <QGroupBox>
#include <QMap>

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPlainTextEdit;

namespace game {

class DeckEditor;
class Startup;

/// The selected deck's fields, edited in place, and its verdicts. Inputs are named by their DeckColumn.
class DeckInfoPanel : public QGroupBox {
    Q_OBJECT

public:
    DeckInfoPanel(Startup& startup, DeckEditor& editor, QWidget* parent = nullptr);

    /// The comments lie beside the fields instead of below them.
    void SetTwoColumns(bool twoColumns);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AddFieldRow(int column);
    QLineEdit* AddTextRow(int index, const QString& caption);
    void AddRow(int index, const QString& caption, QWidget* input);
    void ShowFields();
    void ShowVerdicts();

    Startup& m_startup;
    DeckEditor& m_editor;
    QBoxLayout* m_halves;
    QGridLayout* m_rows;
    QMap<int, QLineEdit*> txtDeck;
    QComboBox* cmbDeck = nullptr;
    QPlainTextEdit* m_comments;
};

} // namespace game
