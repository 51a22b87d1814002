/*
 * Compares the ids in the catalogue database with the lists held by Startup and shows the
 * differences by card set, with a small grid for each kind of difference. Check stores the result
 * in m_differences and fills the small grids; choosing a row there looks up the same index in
 * m_differences and fills the card grid. SaveLists does not depend on Check: it reads the
 * catalogue again, builds the card lines in steps on the event loop and ends in WriteLists. The
 * buttons stay disabled during those steps, which also keeps the window from closing.
 */
#include "game/dbtools/ui/frmCardIDs.h"

#include "common/ui/Controls.h"
#include "common/ui/Prompts.h"
#include "game/dbtools/DbToolTexts.h"
#include "game/foundation/Startup.h"
#include "game/foundation/catalogue/CatalogueTexts.h"
#include "game/foundation/catalogue/Problem.h"
#include "game/foundation/ui/Grid.h"
#include "game/foundation/ui/Theming.h"
#include "platform/Files.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace game {
namespace {

constexpr int kTextClose = 2031;
constexpr int kTextSaveLists = 2032;
constexpr int kTextCheck = 2034;
constexpr int kTextCards = 4076;
constexpr int kTextTitle = 6003;

constexpr QSize kWindowSize(760, 520);
constexpr int kGroupFrameWidth = 240;
constexpr int kNameTwips = 2000;
constexpr int kCountTwips = 900;
constexpr int kIdTwips = 1000;
constexpr int kCardsPerStep = 100;

const QString kSetListFile = "db/MySets.txt";
const QString kCardListFile = "db/MyCards.txt";

// Ties a grid to its list in IdDifferences. Name is appended to "grid" and "fra" to form object
// names such as "gridExtra" and "fraExtra"; Groups is a member pointer, so the same code can read
// whichever list it is given.
struct Category {
    QString Name;
    int TextId;
    QList<CardGroup> IdDifferences::*Groups;
};

const Category kCategories[] = {
    {"Extra", 4074, &IdDifferences::Extra},
    {"Missing", 4072, &IdDifferences::Missing},
    {"InvalidTitle", 4070, &IdDifferences::InvalidTitle},
    {"InvalidSet", 4068, &IdDifferences::InvalidSet},
};

// The layout makes the frame the parent of the grid, which is why the grids can be created without
// one.
QWidget* Framed(const QString& name, int textId, Grid* grid)
{
    auto* frame = Captioned<QGroupBox>(name, textId);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(grid);
    grid->setAccessibleName(QString::number(textId));
    return frame;
}

} // namespace

frmCardIDs::frmCardIDs(Startup& startup, QWidget* owner)
    : QWidget(owner, Qt::Dialog)
    , m_startup(startup)
    , gridCards(new Grid("gridCards", QStringList()))
{
    setObjectName("frmCardIDs");
    setWindowTitle(QString::number(kTextTitle));
    auto* row = new QHBoxLayout(this);
    row->addLayout(CreateGroupGrids());
    row->addWidget(Framed("fraCards", kTextCards, gridCards), 1);
    row->addLayout(CreateButtons());
    // Gives the card grid its two headings before a group has been chosen.
    ShowCards({}, false);
    PrepareForm(*this, startup);
    resize(kWindowSize);
    cmdStart->setFocus();
}

QLayout* frmCardIDs::CreateGroupGrids()
{
    auto* column = new QVBoxLayout;
    // The handlers below keep a reference to the category. That works because kCategories has
    // static storage; a local table would be gone by the time a row is chosen.
    for (const Category& category : kCategories) {
        auto* grid = new Grid("grid" + category.Name, QStringList{"Card Set", "Count"});
        grid->SetColumnTwips(0, kNameTwips);
        grid->SetColumnTwips(1, kCountTwips);
        const auto show = [this, grid, &category] { ShowGroupCards(category.Groups, grid->CurrentRow()); };
        connect(grid, &Grid::Activated, this, show);
        connect(grid, &Grid::SelChange, this, show);
        m_groupGrids.append({grid, category.Groups});

        QWidget* frame = Framed("fra" + category.Name, category.TextId, grid);
        frame->setFixedWidth(kGroupFrameWidth);
        column->addWidget(frame);
    }
    return column;
}

QLayout* frmCardIDs::CreateButtons()
{
    cmdStart = Captioned<QPushButton>("cmdStart", kTextCheck);
    cmdSaveList = Captioned<QPushButton>("cmdSaveList", kTextSaveLists);
    cmdClose = Captioned<QPushButton>("cmdClose", kTextClose);
    lblStatus = Named<QLabel>("lblStatus");
    lblStatus->hide(); // A theme would paint the empty label as a speck.
    connect(cmdStart, &QPushButton::clicked, this, &frmCardIDs::Check);
    connect(cmdSaveList, &QPushButton::clicked, this, &frmCardIDs::SaveLists);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    auto* column = new QVBoxLayout;
    column->addSpacing(fontMetrics().height());
    column->addWidget(cmdStart);
    column->addWidget(cmdSaveList);
    column->addStretch();
    column->addWidget(lblStatus, 0, Qt::AlignCenter);
    column->addStretch();
    column->addWidget(cmdClose);
    return column;
}

void frmCardIDs::closeEvent(QCloseEvent* event)
{
    // Close is disabled while the lists are being built, so its state doubles as the busy flag:
    // the window refuses to close until WriteLists enables the buttons again.
    event->setAccepted(cmdClose->isEnabled());
}

void frmCardIDs::EnableButtons(bool enabled)
{
    for (QPushButton* button : {cmdStart, cmdSaveList, cmdClose})
        button->setEnabled(enabled);
    lblStatus->setHidden(enabled);
}

// Empty when the catalogue could not be read. The problem has been reported by then, so callers
// just stop.
std::optional<CardIds> frmCardIDs::ReadCatalogue()
{
    const Expected<CardIds> ids = LoadCatalogueIds(m_startup.Db);
    if (ids)
        return *ids;
    ReportProblem(m_startup, {text::kIdsNotRead, {}, ids.Error()});
    return std::nullopt;
}

void frmCardIDs::Check()
{
    const auto catalogue = ReadCatalogue();
    if (!catalogue)
        return;
    // Stored before the grids are refilled, because their handlers take the cards from here and
    // not from the grid.
    m_differences = CompareIds(*catalogue, {m_startup.DbSetIds, m_startup.DbCardIds});
    for (const auto& [grid, groups] : m_groupGrids) {
        GridRows rows;
        // One grid row per group, in the same order: ShowGroupCards uses the grid's row number as
        // the index into this list.
        for (const CardGroup& group : m_differences.*groups)
            rows.append({group.SetName, QString::number(group.Rows.size())});
        grid->Model().SetRows(rows);
    }
}

void frmCardIDs::ShowGroupCards(Groups groups, int index)
{
    // The index is negative without a current row, and the lists are empty until the first check;
    // in both cases the card grid is left as it is.
    if (index >= 0 && index < (m_differences.*groups).size())
        ShowCards((m_differences.*groups)[index].Rows,
                  groups == &IdDifferences::InvalidTitle || groups == &IdDifferences::InvalidSet);
}

void frmCardIDs::ShowCards(const QList<QStringList>& rows, bool withReal)
{
    QStringList headers = {"Card ID", "Card Title"};
    if (withReal)
        headers.append("Real");
    // The widths are set after the reset, since the number of columns changes between two and
    // three.
    gridCards->Model().Reset(headers, rows);
    for (int column = 0; column < headers.size(); ++column)
        gridCards->SetColumnTwips(column, column == 0 ? kIdTwips : kNameTwips);
}

void frmCardIDs::SaveLists()
{
    const QString question = m_startup.GetLangText(text::kSaveListsQuestion, m_startup.Folder.File(kSetListFile),
                                                   m_startup.Folder.File(kCardListFile));
    if (ShowMessage(this, {question, {}, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel})
        != QMessageBox::Ok)
        return;
    // The buttons are disabled only once the catalogue has been read, so a failed read leaves the
    // window usable.
    if (const auto ids = ReadCatalogue()) {
        EnableButtons(false);
        // The smallest int as the starting point makes the first step begin at the lowest card id,
        // whatever it is.
        ListMoreCards(*ids, std::numeric_limits<int>::min(), {});
    }
}

// In steps, between which the window shows the progress and takes input.
void frmCardIDs::ListMoreCards(const CardIds& ids, int nextCardId, QStringList lines)
{
    // Shows the share done before this step: with 250 cards the steps show 0, 40 and 80 %. The
    // divisor is at least 1, so an empty catalogue does not divide by zero.
    lblStatus->setText(QString("%1 %").arg(lines.size() * 100 / std::max<qsizetype>(1, ids.Cards.size())));
    // Finds the place again by key, as no iterator is kept between steps.
    auto card = ids.Cards.lowerBound(nextCardId);
    for (int step = 0; step < kCardsPerStep && card != ids.Cards.end(); ++step, ++card)
        lines.append(CardListLine(card.key(), *card));
    // Checked straight after the loop, so exactly 100 cards need no second step, and an empty
    // catalogue goes on to WriteLists at once.
    if (card == ids.Cards.end())
        return WriteLists(ids, lines);

    // The ids are copied into the closure because the reference ends with the caller, before the
    // timer fires. card.key() is the first card not yet listed: after 100 cards it is the key of
    // the 101st.
    QTimer::singleShot(0, this, [this, ids, next = card.key(), lines = std::move(lines)]() mutable {
        ListMoreCards(ids, next, std::move(lines));
    });
}

void frmCardIDs::WriteLists(const CardIds& ids, const QStringList& cardLines)
{
    QStringList setLines;
    for (const auto& [id, name] : ids.Sets.asKeyValueRange())
        setLines.append(SetListLine(id, name));

    QStringList saved;
    // Each file is written and reported on its own, so a failure with the set list does not keep
    // the card list from being written.
    const auto write = [&](const QString& file, const QStringList& lines, int savedText) {
        const QString path = m_startup.Folder.File(file);
        if (const Result written = WriteLines(path, lines))
            saved.append(m_startup.GetLangText(savedText, path));
        else
            ReportProblem(m_startup, {text::kFileNotCreated, {path}, written.Error()});
    };
    write(kSetListFile, setLines, text::kSetListSaved);
    write(kCardListFile, cardLines, text::kCardListSaved);

    lblStatus->clear();
    EnableButtons(true);
    // With nothing saved there is nothing to announce; the failures have been reported already.
    if (!saved.isEmpty())
        ShowMessage(this, {saved.join("\r\n")});
}

} // namespace game
