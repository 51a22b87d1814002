#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace game {

class Grid;
class SessionLink;
class Startup;

/// The SQL console. It runs whatever the user types, and tells the table while it is open.
class frmQuery : public QWidget {
    Q_OBJECT

public:
    frmQuery(Startup& startup, SessionLink& link, QWidget* owner = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void LayOut();
    void TellTable(int textId, const QString& english);
    void Execute();
    void ChangeData(const QString& statement);
    void ShowRows(const QString& statement);
    void InsertTableName(const QString& name);
    void SelectBeforeCursor(qsizetype length);

    Startup& m_startup;
    SessionLink& m_link;
    QPushButton* cmdExecute = nullptr;
    QLineEdit* txtRows = nullptr;
    QPlainTextEdit* txtQuery = nullptr;
    QListWidget* lstTables = nullptr;
    Grid* gridResults = nullptr;
};

} // namespace game
