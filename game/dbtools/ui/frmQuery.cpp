/*
 * Runs the SQL statement in the editor against the program's database and shows its outcome.
 * Execute trims the text and picks one of two paths by the first keyword: ChangeData asks for
 * confirmation and reports the number of affected rows, while ShowRows fills the result grid.
 * Choosing a table from the list inserts its name at the cursor and leaves it selected. The
 * constructor announces the querying to the table and closeEvent announces its end.
 */
#include "game/dbtools/ui/frmQuery.h"

#include "common/ui/Controls.h"
#include "common/ui/FormPosition.h"
#include "common/ui/Prompts.h"
#include "game/dbtools/DbToolTexts.h"
#include "game/dbtools/OpenTransaction.h"
#include "game/foundation/LanguageMessages.h"
#include "game/foundation/Startup.h"
#include "game/foundation/ui/FitForBox.h"
#include "game/foundation/ui/Grid.h"
#include "game/foundation/ui/Theming.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>

namespace game {
namespace {

constexpr int kTextExecute = 2035;
constexpr int kTextRows = 5045;
constexpr int kTextStatement = 20502;
constexpr int kTextTables = 20503;
constexpr int kTextResult = 20504;

constexpr QSize kWindowSize(733, 526);
constexpr int kRowCountWidth = 77;
constexpr int kTableListWidth = 225;
constexpr int kWidestColumn = 300;
const QString kPositionKey = "QueryPosition";
const QString kFirstTable = "tblCards";

const QStringList kTables =
    QString("tblAnalyses tblBookmarks tblCards tblDecks tblMyCardInfo tblMyCards tblSealedDeckSettings tblSearches "
            "tlkpAbilities tlkpArtists tlkpCardSetCycles tlkpCardSets tlkpColors tlkpConditions tlkpCreatureClasses "
            "tlkpDeckTypes tlkpLanguages tlkpOwnership tlkpPriceLists tlkpRanges tlkpRarities tlkpSpecialTypes "
            "tlkpSpellTypeGroups tlkpSpellTypes tlkpTournamentRules tlkpTournamentTypeDescriptions tlkpVersions "
            "trelAbilities_Cards trelCard_Condition_Price trelDecks_Cards")
        .split(' ');

// The three keywords are all six letters long, so the first six characters decide: "insert into
// ..." gives "INSERT". The text must already be trimmed, since a leading space would shift the
// keyword; Execute does that.
bool ChangesData(const QString& statement)
{
    const QString keyword = statement.left(6).toUpper();
    return keyword == "UPDATE" || keyword == "INSERT" || keyword == "DELETE";
}

} // namespace

frmQuery::frmQuery(Startup& startup, SessionLink& link, QWidget* owner)
    : QWidget(owner, Qt::Dialog)
    , m_startup(startup)
    , m_link(link)
{
    setObjectName("frmQuery");
    setWindowTitle("SQL Query");
    // The controls must exist before LayOut places them.
    CreateControls();
    LayOut();
    PrepareForm(*this, startup);
    // Comes after LayOut, which sets the default size, so that the stored position has the last
    // word.
    ApplyFormPosition(*this, startup.Settings.Text(kPositionKey));

    TellTable(text::kStartedQuerying, " is querying database...");
    // The opening statement is run at once. It returns a single row, so txtRows shows 1 while the
    // number of cards stands in the grid. The table name is left selected, ready to be replaced
    // from the list.
    txtQuery->insertPlainText("SELECT COUNT(*) FROM " + kFirstTable);
    SelectBeforeCursor(kFirstTable.size());
    Execute();
}

void frmQuery::CreateControls()
{
    cmdExecute = Captioned<QPushButton>("cmdExecute", kTextExecute);
    connect(cmdExecute, &QPushButton::clicked, this, &frmQuery::Execute);
    // Goes through the button's click, so F5 and the mouse take the same path.
    new QShortcut(Qt::Key_F5, this, cmdExecute, &QPushButton::click);

    txtRows = Named<QLineEdit>("txtRows");
    txtRows->setReadOnly(true);
    txtRows->setFixedWidth(kRowCountWidth);
    // Gives the field the button colour as its background, to mark it as not editable.
    QPalette readOnly = txtRows->palette();
    readOnly.setBrush(QPalette::Base, readOnly.button());
    txtRows->setPalette(readOnly);

    txtQuery = Named<QPlainTextEdit>("txtQuery");
    txtQuery->setAccessibleName(QString::number(kTextStatement));
    // Tab moves on to the next control instead of being typed into the statement.
    txtQuery->setTabChangesFocus(true);

    lstTables = Named<QListWidget>("lstTables");
    lstTables->setAccessibleName(QString::number(kTextTables));
    lstTables->setFixedWidth(kTableListWidth);
    lstTables->addItems(kTables);
    // Qt reports activation for the Enter key and, depending on the platform, for a double click
    // as well. A second insertion then does no harm: the name from the first is still selected and
    // gets replaced.
    for (const auto chosen : {&QListWidget::itemClicked, &QListWidget::itemActivated})
        connect(lstTables, chosen, this, [this](QListWidgetItem* item) { InsertTableName(item->text()); });

    gridResults = new Grid("gridResults", QStringList());
    gridResults->setAccessibleName(QString::number(kTextResult));
    // Single cells can be selected rather than whole rows, but only as one connected block, which
    // Ctrl+C then copies.
    gridResults->setSelectionBehavior(QAbstractItemView::SelectItems);
    gridResults->setSelectionMode(QAbstractItemView::ContiguousSelection);
    gridResults->BindKey(Qt::CTRL | Qt::Key_C, [this] { QApplication::clipboard()->setText(gridResults->Clip()); });
}

void frmQuery::LayOut()
{
    auto* Label1 = Captioned<QLabel>("Label1", kTextRows);
    Label1->setBuddy(txtRows);
    auto* band = new QHBoxLayout;
    band->addWidget(cmdExecute);
    band->addSpacing(fontMetrics().height());
    band->addWidget(Label1);
    band->addWidget(txtRows);
    band->addStretch();

    auto* editor = new QHBoxLayout;
    editor->addWidget(txtQuery);
    editor->addWidget(lstTables);

    auto* column = new QVBoxLayout(this);
    column->addLayout(band);
    // The editor and the results have the same stretch and so share the spare height equally.
    column->addLayout(editor, 1);
    column->addWidget(gridResults, 1);
    resize(kWindowSize);
}

void frmQuery::closeEvent(QCloseEvent* event)
{
    // A minimised window keeps the position stored earlier.
    if (!isMinimized())
        m_startup.Settings.SetText(kPositionKey, FormPositionText(*this));
    TellTable(text::kStoppedQuerying, " stopped querying database.");
    QWidget::closeEvent(event);
}

// The English text is appended directly to the name, so it must begin with a space: a player
// called Player1 gives "*Player1 is querying database...".
void frmQuery::TellTable(int textId, const QString& english)
{
    const QString name = m_startup.GetLocalName();
    SendLangMessage(m_startup, m_link, textId, {name}, '*' + name + english);
}

void frmQuery::Execute()
{
    const QString statement = txtQuery->toPlainText().trimmed();
    if (ChangesData(statement))
        ChangeData(statement);
    else
        ShowRows(statement);
}

void frmQuery::ChangeData(const QString& statement)
{
    // The statement is fitted to the message box for display only; the query below runs it in
    // full.
    const Message question{m_startup.GetLangText(text::kStatementQuestion, FitForBox(statement)),
                           {},
                           QMessageBox::Question,
                           QMessageBox::Ok | QMessageBox::Cancel};
    if (ShowMessage(this, question) != QMessageBox::Ok)
        return;
    if (const QueryResult result = m_startup.Db.Query(statement))
        ShowMessage(this, {m_startup.GetLangText(text::kStatementDone, result.Affected)});
    else
        m_startup.ReportError(m_startup.GetLangText(text::kStatementFailed), result.Error);
}

void frmQuery::ShowRows(const QString& statement)
{
    // The statement runs before anything on screen changes, so after a failure the earlier rows
    // and their count stay visible.
    const QueryResult result = m_startup.Db.Query(statement);
    if (!result)
        return m_startup.ReportError(m_startup.GetLangText(text::kQueryFailed), result.Error);
    // A statement such as BEGIN can succeed and leave a transaction open. It is undone here, and
    // its outcome is reported instead of shown as rows.
    if (UndoOpenTransaction(m_startup.Db))
        return m_startup.ReportError(m_startup.GetLangText(text::kTransactionUndone));

    txtRows->setText(QString::number(result.Rows.size()));
    gridResults->Model().Reset(result.Columns, result.Rows);
    gridResults->resizeColumnsToContents();
    // Caps the fitted widths: a column that needs 450 pixels gets 300, one that needs 80 keeps 80.
    for (int column = 0; column < result.Columns.size(); ++column)
        gridResults->setColumnWidth(column, std::min(gridResults->columnWidth(column), kWidestColumn));
}

// The name stays selected, so that the next one chosen replaces it.
void frmQuery::InsertTableName(const QString& name)
{
    txtQuery->insertPlainText(name);
    SelectBeforeCursor(name.size());
}

void frmQuery::SelectBeforeCursor(qsizetype length)
{
    // The anchor stays at the cursor while the position moves back. After the opening statement of
    // 29 characters, a length of 8 selects 21 to 29, which is "tblCards".
    QTextCursor cursor = txtQuery->textCursor();
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, static_cast<int>(length));
    txtQuery->setTextCursor(cursor);
    txtQuery->setFocus();
}

} // namespace game
