/*
 * Shows a card's data as rows of read-only boxes next to its picture. One table, kFields, drives
 * it: CreateFields makes a label and a box per entry, and SetCard walks the same entries to fill
 * the boxes. SetCard runs again when the art object reports a new face for the card on show, so
 * data that has come in by then replaces the blanks.
 */
#include "game/table/ui/dialogs/frmCardInfo.h"

#include "common/ui/Controls.h"
#include "game/foundation/Startup.h"
#include "game/foundation/ui/FormLayout.h"
#include "game/foundation/ui/Theming.h"
#include "game/table/ui/CardArt.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace game {
namespace {

constexpr auto kTextTitle = "6014";
constexpr int kTextClose = 2076;

constexpr QSize kPictureSize{312, 445};
constexpr int kBoxWidth = 250;
constexpr int kRowSpacing = 2;
constexpr int kLabelMargin = 3;
constexpr int kLongTextLines = 3;

// Value is a pointer to a member, so SetCard can read the right string of a clsCardInfo without a
// case per field.
struct Field {
    const char* Name;
    int LabelId;
    /// Null for the power and toughness, which share a box.
    QString clsCardInfo::*Value;
    bool IsLong = false;
};

// The order here is the order of the rows, and SetCard pairs entry n with box n, so the two must
// stay in step.
constexpr Field kFields[] = {
    {"txtName", 5114, &clsCardInfo::CardTitle},
    {"txtSet", 5113, &clsCardInfo::CardSetName},
    {"txtColor", 5112, &clsCardInfo::ColorCode},
    {"txtCastingCost", 5111, &clsCardInfo::CastingCost},
    {"txtSpellType", 5107, &clsCardInfo::SpellTypeName},
    {"txtCreatureClass", 5106, &clsCardInfo::CreatureClassName},
    {"txtRarity", 5108, &clsCardInfo::RarityCode},
    {"txtPowerToughness", 5105, nullptr},
    {"txtVersion", 5099, &clsCardInfo::Version},
    {"txtText", 5110, &clsCardInfo::RulesText, true},
    {"txtFlavorText", 5109, &clsCardInfo::FlavorText, true},
    {"txtClassic", 5103, &clsCardInfo::TournClassic},
    {"txtBlock", 5102, &clsCardInfo::TournBlock},
    {"txtExtended", 5101, &clsCardInfo::TournExtended},
    {"txtStandard", 5100, &clsCardInfo::TournStandard},
    {"txtOracle", 5104, &clsCardInfo::OracleText, true},
};

QWidget* CreateBox(const Field& field)
{
    if (!field.IsLong) {
        auto* line = Named<QLineEdit>(field.Name);
        line->setReadOnly(true);
        line->setAlignment(Qt::AlignCenter);
        return line;
    }

    auto* text = Named<QPlainTextEdit>(field.Name);
    text->setReadOnly(true);
    text->setTabChangesFocus(true);
    // Allows one line beyond kLongTextLines, which leaves room for the frame and margins: a line
    // spacing of 16 pixels gives a height of 64.
    text->setFixedHeight(text->fontMetrics().lineSpacing() * (kLongTextLines + 1));
    return text;
}

// CreateBox makes just these two kinds of box, which is why the cast in the else branch needs no
// check.
void ShowText(QWidget* box, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setText(text);
        // Setting the text leaves the cursor at the end, which would scroll a long value until its
        // start is hidden.
        line->setCursorPosition(0);
    } else {
        static_cast<QPlainTextEdit*>(box)->setPlainText(text);
    }
}

} // namespace

frmCardInfo::frmCardInfo(const Startup& startup, CardArt& art, QWidget* parent)
    : QDialog(parent)
    , m_startup(startup)
    , m_art(art)
    , imgCardPicture(Named<QLabel>("imgCardPicture"))
{
    setObjectName("frmCardInfo");
    setWindowTitle(kTextTitle);
    imgCardPicture->setFixedSize(kPictureSize * startup.Screen.ScreenScale);
    imgCardPicture->setScaledContents(true);

    auto* cmdOKButton = Captioned<QPushButton>("cmdOKButton", kTextClose);
    cmdOKButton->setDefault(true);
    connect(cmdOKButton, &QPushButton::clicked, this, &QDialog::accept);
    // With the dialog as context, the connection goes when the dialog does, though the art object
    // lives on.
    connect(&art, &CardArt::FaceChanged, this, [this](int cardId) {
        if (cardId == m_cardId)
            SetCard(cardId);
    });

    auto* right = new QVBoxLayout;
    right->addWidget(imgCardPicture);
    right->addStretch();
    right->addWidget(cmdOKButton, 0, Qt::AlignRight);

    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(CreateFields());
    layout->addLayout(right);

    SetTopMost(*this, true);
    PrepareForm(*this, startup);
    cmdOKButton->setFocus();
}

QLayout* frmCardInfo::CreateFields()
{
    // A grid gives the labels one width, which shows once a theme fills them.
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(kRowSpacing);
    for (const Field& field : kFields) {
        QWidget* box = CreateBox(field);
        box->setFixedWidth(m_startup.Screen.VirtualToScreen(kBoxWidth));
        auto* label = new QLabel(QString::number(field.LabelId));
        label->setBuddy(box);
        label->setMargin(kLabelMargin);

        // Read before the box is appended, so the first row is 0 and each row equals its box's
        // index in m_boxes.
        const int row = int(m_boxes.size());
        grid->addWidget(label, row, 0, field.IsLong ? Qt::AlignTop : Qt::Alignment());
        grid->addWidget(box, row, 1);
        m_boxes << box;
    }
    return grid;
}

void frmCardInfo::SetCard(int cardId)
{
    m_cardId = cardId;
    const clsCardInfo* known = m_startup.GetCardInfo(cardId);
    // A card that is not known yet gives a default record instead of a null pointer to read
    // through.
    const clsCardInfo info = known ? *known : clsCardInfo();

    for (qsizetype row = 0; row < m_boxes.size(); ++row) {
        const auto value = kFields[row].Value;
        // A null Value joins two members: power 2 and toughness 3 show as 2/3, and two empty
        // strings leave a lone slash.
        ShowText(m_boxes[row], value ? info.*value : info.Power + '/' + info.Toughness);
    }
    // The path may come from another player, and a tool tip would take it for HTML.
    imgCardPicture->setToolTip(Qt::convertFromPlainText("Image Path: " + info.SmallImagePath));
    imgCardPicture->setAccessibleName(info.CardTitle);
    imgCardPicture->setPixmap(m_art.Face(cardId, kPictureSize));
}

} // namespace game
