/*
 * Lays out the card search form and wires its buttons to signals, so that whoever listens runs the
 * search or handles the file. The constructor builds the blocks from top to bottom, and their
 * input controls are registered in m_fields, which later reads and fills them as one
 * SearchCriteria. The frames are sorted into a basic and an advanced group, of which adv_Click
 * shows one at a time; the keyword block and the file buttons belong to neither and stay visible.
 * Hidden controls keep their values and still count in Criteria.
 */
#include "game/decks/ui/search/SearchPanel.h"

#include "game/decks/ui/Compact.h"
#include "game/decks/ui/search/ColorSwitch.h"
#include "game/foundation/Startup.h"

#include <QBitmap>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

namespace game {
namespace {

using enum SearchTag;

// Scaled by Screen.VirtualToScreen before use, as is kListHeight; kCostPictureSize is used as it
// stands.
constexpr int kSwitchSize = 30;
constexpr int kCostPictureSize = 20;
constexpr int kListHeight = 64;
constexpr int kWidenedListShare = 3;

constexpr struct {
    SearchTag Tag;
    int Caption;
    int ToolTip;
} kFieldSwitches[] = {
    {Name, 3120, 3121}, {Text, 3124, 3125}, {Creature, 3122, 3123}, {Flavor, 3126, 3127}, {Oracle, 3128, 3129},
};

// Name goes to the switch and Picture into the file name. They differ in one row: Multicolor loads
// images/ColorMulti.bmp.
constexpr struct {
    SearchTag Tag;
    const char* Name;
    const char* Picture;
} kColorSwitches[] = {
    {IsRed, "Red", "Red"},       {IsGreen, "Green", "Green"},
    {IsBlue, "Blue", "Blue"},    {IsWhite, "White", "White"},
    {IsBlack, "Black", "Black"}, {IsMulti, "Multicolor", "Multi"},
    {IsLand, "Land", "Land"},    {IsColorless, "Colorless", "Colorless"},
};

// The rows are the lists from left to right. ListItems reads the columns by position, so each
// query must give the name first and the id second; ORDER BY 1 sorts by that name.
constexpr struct {
    const char* Button;
    int Caption;
    SearchTag Tag;
    const char* Query;
} kLists[] = {
    {"cmdSpellTypes", 2052, SpellTypes,
     "SELECT SpellTypeName, SpellTypeID FROM tlkpSpellTypes ORDER BY 1 COLLATE READING"},
    {"cmdCardSets", 2053, CardSets, "SELECT CardSetName, CardSetID FROM tlkpCardSets ORDER BY 1 COLLATE READING"},
    {"cmdCreatureTypes", 2054, CreatureTypes,
     "SELECT CreatureClassName, CreatureClassID FROM tlkpCreatureClasses ORDER BY 1 COLLATE READING"},
};

// A label, and one or two drop-down lists beside it.
struct FilterRow {
    const char* Label;
    int Caption;
    QList<SearchTag> Choices;
};

QList<SearchListItem> ListItems(Database& db, const QString& query)
{
    QList<SearchListItem> items;
    for (const QStringList& row : db.Query(query).Rows)
        items.append({row.at(0), row.at(1).toInt()});
    return items;
}

QWidget* FilterFrame(const QString& name, SearchFields& fields, const QList<FilterRow>& rows)
{
    auto* frame = Named<QGroupBox>(name);
    auto* grid = CompactLayout<QGridLayout>(frame, kCompactMargin);
    int line = 0;
    for (const FilterRow& row : rows) {
        auto* label = Captioned<QLabel>(row.Label, row.Caption);
        label->setIndent(kCompactMargin);
        grid->addWidget(label, line, 0);
        int column = 1;
        // A row with two choices puts them in columns 1 and 2. A single choice spans both, so its
        // right edge lines up with the others.
        for (const SearchTag tag : row.Choices)
            grid->addWidget(fields.AddChoice(tag), line, column++, 1, row.Choices.size() == 1 ? 2 : 1);
        ++line;
    }
    // The three columns share the width as 2:1:2, as far as their minimum sizes allow; 250 pixels
    // would give 100, 50 and 100.
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 2);
    return frame;
}

} // namespace

SearchPanel::SearchPanel(Startup& startup, QWidget* parent)
    : QGroupBox("Search Cards", parent)
    , m_startup(startup)
{
    setObjectName("fraSearch");
    auto* column = CompactLayout<QVBoxLayout>(this, kCompactMargin);
    const auto addFrame = [column](QWidgetList& group, QWidget* frame, int stretch = 0) {
        group.append(frame);
        column->addWidget(frame, stretch);
    };

    column->addWidget(BuildKeywordBlock());
    addFrame(m_basicFrames, BuildColorSwitches());
    addFrame(m_basicFrames, BuildManaCosts());
    addFrame(m_advancedFrames, BuildCardValues());
    addFrame(m_advancedFrames, BuildFormats());
    column->addLayout(BuildFileButtons());
    addFrame(m_basicFrames, BuildLists(), 1);
    // While the lists are shown, their stretch of 1 takes the spare height and this spacer gets
    // none. With the advanced filters the lists are hidden, and the spacer keeps the frames at the
    // top.
    column->addStretch();

    // Both calls need every block in place: the first goes through the filled groups, the second
    // writes to each control in m_fields.
    adv_Click(false);
    SetCriteria(SearchCriteria::Cleared());
}

void SearchPanel::FocusKeyword()
{
    txtSearch->selectAll();
    txtSearch->setFocus();
}

int SearchPanel::FullWidth() const
{
    int width = 0;
    // Hidden frames are children too, so the group not on display counts as well.
    for (const QWidget* frame : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        width = std::max(width, frame->minimumSizeHint().width());
    // The children sit inside the column layout's margin and the group box's own, on both sides;
    // the first must match what the constructor passes to CompactLayout.
    return width + 2 * kCompactMargin + contentsMargins().left() + contentsMargins().right();
}

void SearchPanel::adv_Click(bool advanced)
{
    // The advanced filters need less room, but the button should stay under the pointer.
    setMinimumHeight(advanced ? minimumSizeHint().height() : 0);
    // The height has to be measured before this loop, since hidden frames no longer count in the
    // size hint. Hiding comes before showing, so that the layout never has to hold both groups.
    for (QWidget* frame : std::as_const(advanced ? m_basicFrames : m_advancedFrames))
        frame->hide();
    for (QWidget* frame : std::as_const(advanced ? m_advancedFrames : m_basicFrames))
        frame->show();
}

QWidget* SearchPanel::BuildKeywordBlock()
{
    txtSearch = m_fields.AddKeyword();
    txtSearch->setToolTip("Enter your search text here.");
    auto* cmdList = new CompactButton("cmdList", 2057, "This will execute the search.");
    auto* cmdlistallcards = new CompactButton("cmdlistallcards", 2058);
    auto* cmdClear = new CompactButton("cmdClear", 2059, "Clear all fields.");
    auto* adv = new CompactButton("adv", 2056);
    // The field switches beside the buttons can make the block taller than the buttons need;
    // Expanding lets them fill that height.
    for (QPushButton* button : {cmdList, cmdlistallcards, cmdClear, adv})
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // A checkable button's toggled signal carries the new state, which is what adv_Click takes.
    // The button starts unchecked, in step with the constructor's adv_Click(false).
    adv->setCheckable(true);

    connect(txtSearch, &QLineEdit::returnPressed, this, &SearchPanel::SearchRequested);
    connect(cmdList, &QPushButton::clicked, this, &SearchPanel::SearchRequested);
    connect(cmdlistallcards, &QPushButton::clicked, this, &SearchPanel::AllCardsRequested);
    connect(cmdClear, &QPushButton::clicked, this, [this] { SetCriteria(SearchCriteria::Cleared()); });
    connect(adv, &QPushButton::toggled, this, &SearchPanel::adv_Click);

    auto* keyword = CompactLayout<QHBoxLayout>();
    auto* lblCard = Named<QLabel>("lblCard", "keyword:");
    lblCard->setMargin(kCompactSpacing);
    keyword->addWidget(lblCard);
    keyword->addWidget(txtSearch);

    auto* frame = Named<QWidget>("Frame8");
    frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* grid = CompactLayout<QGridLayout>(frame);
    grid->addLayout(keyword, 0, 0, 1, 2);
    grid->addWidget(cmdList, 1, 0, 1, 2);
    grid->addWidget(cmdlistallcards, 2, 0);
    grid->addWidget(cmdClear, 2, 1);
    grid->addWidget(adv, 3, 0, 1, 2);
    // Spans all four rows on the right. Its column has no stretch, so spare width goes to the two
    // button columns.
    grid->addWidget(BuildFieldSwitches(), 0, 2, 4, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return frame;
}

QWidget* SearchPanel::BuildFieldSwitches()
{
    auto* frame = Captioned<QGroupBox>("Frame1", 4118);
    auto* column = CompactLayout<QVBoxLayout>(frame, kCompactSpacing);
    column->setSpacing(0);
    for (const auto& field : kFieldSwitches) {
        auto* box = new QCheckBox(QString::number(field.Caption));
        box->setToolTip(QString::number(field.ToolTip));
        column->addWidget(m_fields.AddSwitch(field.Tag, box));
    }
    return frame;
}

QPixmap SearchPanel::ColorPicture(const QString& color) const
{
    // The format knows no transparency: what surrounds the symbol is left out instead.
    QPixmap picture(m_startup.Folder.File("images/Color" + color + ".bmp"));
    // The mask takes its background color from a corner and removes it inward from the edges, so
    // the same color enclosed by the symbol stays. A picture that failed to load is returned null.
    if (!picture.isNull())
        picture.setMask(picture.createHeuristicMask());
    return picture;
}

QWidget* SearchPanel::BuildColorSwitches()
{
    auto* frame = Captioned<QGroupBox>("Frame2", 4131);
    auto* row = CompactLayout<QHBoxLayout>(frame, kCompactSpacing);
    const int size = m_startup.Screen.VirtualToScreen(kSwitchSize);
    for (const auto& color : kColorSwitches)
        row->addWidget(m_fields.AddSwitch(color.Tag, new ColorSwitch(color.Name, ColorPicture(color.Picture), size)));
    return frame;
}

// The row has no parent yet; the layout that it is added to takes it over. The sign choice stands
// before the value, and each is registered under its own tag.
QLayout* SearchPanel::BuildCostRow(const QString& pictureName, const QString& color, SearchTag sign, SearchTag value)
{
    auto* picture = Named<QLabel>(pictureName);
    picture->setAccessibleName(color);
    picture->setFixedSize(kCostPictureSize, kCostPictureSize);
    picture->setScaledContents(true);
    picture->setPixmap(ColorPicture(color));

    auto* row = CompactLayout<QHBoxLayout>();
    row->addWidget(picture);
    row->addWidget(m_fields.AddChoice(sign));
    row->addWidget(m_fields.AddChoice(value));
    return row;
}

QWidget* SearchPanel::BuildManaCosts()
{
    auto* frame = Captioned<QGroupBox>("Frame3", 4149);
    auto* both = CompactLayout<QHBoxLayout>(frame, kCompactSpacing);
    both->setSpacing(2 * kCompactMargin);

    auto* colored = CompactLayout<QVBoxLayout>();
    both->addLayout(colored);
    colored->addLayout(BuildCostRow("Picture4", "Red", RedS, RedV));
    colored->addLayout(BuildCostRow("Picture7", "Green", GreenS, GreenV));
    colored->addLayout(BuildCostRow("Picture6", "Blue", BlueS, BlueV));
    colored->addLayout(BuildCostRow("Picture5", "White", WhiteS, WhiteV));
    colored->addLayout(BuildCostRow("Picture1", "Black", BlackS, BlackV));

    auto* others = CompactLayout<QVBoxLayout>();
    both->addLayout(others);
    const auto addBox = [others](const QString& name, int caption, QLayout* row) {
        auto* box = Captioned<QGroupBox>(name, caption);
        CompactLayout<QVBoxLayout>(box, kCompactSpacing)->addLayout(row);
        others->addWidget(box);
    };
    addBox("Frame5", 4167, BuildCostRow("Picture2", "Colorless", ColorlessS, ColorlessV));
    addBox("Frame6", 4151, BuildCostRow("Picture3", "All", ConvertedS, ConvertedV));
    return frame;
}

QLayout* SearchPanel::BuildFileButtons()
{
    auto* CmdSearchLoad = new CompactButton("CmdSearchLoad", 2051);
    auto* CmdSearchSave = new CompactButton("CmdSearchSave", 2050);
    connect(CmdSearchLoad, &QPushButton::clicked, this, &SearchPanel::LoadRequested);
    connect(CmdSearchSave, &QPushButton::clicked, this, &SearchPanel::SaveRequested);

    auto* row = CompactLayout<QHBoxLayout>();
    row->addWidget(CmdSearchLoad);
    row->addWidget(CmdSearchSave);
    return row;
}

QWidget* SearchPanel::BuildLists()
{
    auto* frame = Named<QWidget>("Frame10");
    auto* grid = CompactLayout<QGridLayout>(frame);
    int column = 0;
    for (const auto& entry : kLists) {
        auto* button = new CompactButton(entry.Button, entry.Caption);
        QListWidget* list = m_fields.AddList(entry.Tag, ListItems(m_startup.Db, entry.Query));
        // With Ignored the lists' own size hints do not count, so the column stretches and the
        // buttons above decide the width, and only the minimum height set next keeps the lists
        // from collapsing.
        list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        list->setMinimumHeight(m_startup.Screen.VirtualToScreen(kListHeight));
        grid->addWidget(button, 0, column);
        grid->addWidget(list, 1, column);
        grid->setColumnStretch(column, 1);

        // Three lists side by side are narrow; a list's button gives it what room the others can spare.
        connect(button, &QPushButton::clicked, list, [grid, list, column] {
            // The chosen column gets 3 shares and the others 1 each: of 500 pixels, 100, 300 and
            // 100, if the buttons fit. Every column is set anew, so the one widened before shrinks
            // back.
            for (int each = 0; each < grid->columnCount(); ++each)
                grid->setColumnStretch(each, each == column ? kWidenedListShare : 1);
            list->setFocus();
        });
        ++column;
    }

    auto* cmdClearSelection = new CompactButton("cmdClearSelection", 2055, "Clear selected items in list.");
    connect(cmdClearSelection, &QPushButton::clicked, this, [this] { m_fields.ClearListSelections(); });
    // After the loop, column is the number of lists, so the button spans them all.
    grid->addWidget(cmdClearSelection, 2, 0, 1, column);
    grid->setRowStretch(1, 1);
    return frame;
}

// Ownership and Rarity stand alone in their rows and so fill both choice columns.
QWidget* SearchPanel::BuildCardValues()
{
    return FilterFrame("Frame9", m_fields,
                       {{"Label10", 5071, {PowerS, PowerV}},
                        {"Label11", 5072, {ToughnessS, ToughnessV}},
                        {"Label7", 5069, {Ownership}},
                        {"Label8", 5070, {Rarity}}});
}

QWidget* SearchPanel::BuildFormats()
{
    return FilterFrame("Frame4", m_fields,
                       {{"Label1", 5068, {ClassicS, ClassicV}},
                        {"Label2", 5067, {BlockS, BlockV}},
                        {"Label3", 5066, {ExtendedS, ExtendedV}},
                        {"Label4", 5065, {StandardS, StandardV}}});
}

} // namespace game
