/*
 * Shows a channel's topic, bans and modes for editing, and turns the edits into IRC lines when OK
 * is pressed. The constructor takes a snapshot of the channel's options, lays out the widgets and
 * fills them. OK reads the widgets back into a second set of options and hands both to
 * OptionCommands, whose lines go out through the session. The dialog never writes to the channel,
 * so Cancel has nothing to undo. The mode boxes are made during the layout, so that has to come
 * before the tab order and the filling.
 */
#include "chat/irc/ui/frmChannelOptions.h"

#include "chat/foundation/Utilities.h"
#include "chat/irc/IrcSession.h"
#include "common/ui/Controls.h"
#include "common/ui/Prompts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace chat {

namespace {

struct ModeBox {
    QChar Letter;
    const char* Name;
    const char* Caption;
    int Row;
    int Column;
};

// One row makes one check box, at that place in the grid; column 3 is left to the text fields of
// the limit, the key and the custom modes. Each letter of ChannelOptions::kBoxedModes needs a row
// here, because Edited() uses the box it looks up without testing for null.
constexpr ModeBox kModeBoxes[] = {
    {u'i', "chkInvite", "Invite Only", 0, 0},
    {u't', "chkTopic", "Topic Restricted", 1, 0},
    {u'n', "chkNoExtMsg", "No External Messages", 2, 0},
    {u'm', "ChkModerated", "Moderated", 0, 1},
    {u'p', "ChkPirvate", "Private", 1, 1},
    {u's', "chkSecret", "Secret", 2, 1},
    {u'l', "chkLimit", "Limit:", 0, 2},
    {u'k', "chkKeyd", "Key:", 1, 2},
};

// The order is that of the header labels in LayOutBans() and of the texts that Fill() gives each
// row.
enum BanColumn { kMask, kSetter, kTime };

constexpr QSize kInitialSize = {560, 380};
constexpr int kMaskColumnWidth = 190;

QLabel* LabelFor(QWidget* control, const QString& name, const QString& text)
{
    auto* label = Named<QLabel>(name, text);
    label->setBuddy(control);
    return label;
}

} // namespace

// The name and the options are copied, so the dialog does not need the channel once it has been
// built. The session is kept by reference and has to outlive it.
frmChannelOptions::frmChannelOptions(IrcSession& session, const ChannelConversation& channel, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
    , m_channel(channel.Name())
    , m_before(OptionsOf(channel))
    , cmbTopics(Named<QComboBox>("cmbTopics"))
    , lstItems(Named<QTreeWidget>("lstItems"))
    , cmdEdit(Named<QPushButton>("cmdEdit", "Edit"))
    , cmdRemove(Named<QPushButton>("cmdRemove", "Remove"))
    , txtLimit(Named<QLineEdit>("txtLimit"))
    , txtKey(Named<QLineEdit>("txtKey"))
    , txtCustom(Named<QLineEdit>("txtCustom"))
{
    setObjectName("frmChannelOptions");
    setWindowTitle("Channel Options: " + m_channel);
    cmbTopics->setEditable(true);
    // The default completer of an editable combo box would finish typed text with an earlier
    // topic, and Edited() takes whatever the field shows.
    cmbTopics->setCompleter(nullptr);
    cmbTopics->setInsertPolicy(QComboBox::NoInsert);
    // Keeps a long topic from widening the whole dialog.
    cmbTopics->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelFor(cmbTopics, "lblTopics", "Topic:"));
    layout->addWidget(cmbTopics);
    layout->addWidget(LabelFor(lstItems, "lbllisttitle", "Bans:"));
    layout->addLayout(LayOutBans());
    layout->addLayout(LayOutModes());
    layout->addLayout(LayOutButtons());
    // Both widgets must already be in the dialog, and the box exists only after LayOutModes().
    setTabOrder(m_boxes[u'l'], txtLimit);
    resize(kInitialSize);
    Fill(channel);
}

QLayout* frmChannelOptions::LayOutBans()
{
    lstItems->setHeaderLabels({"Ban", "Banned By", "Time Stamp"});
    lstItems->setRootIsDecorated(false);
    lstItems->setColumnWidth(kMask, kMaskColumnWidth);
    connect(lstItems, &QTreeWidget::itemSelectionChanged, this, &frmChannelOptions::EnableBanButtons);
    connect(cmdEdit, &QPushButton::clicked, this, &frmChannelOptions::cmdEdit_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmChannelOptions::cmdRemove_Click);

    auto* layout = new QGridLayout;
    layout->addWidget(lstItems, 0, 0, 3, 1);
    layout->addWidget(cmdEdit, 0, 1);
    layout->addWidget(cmdRemove, 1, 1);
    // The list spans three rows and the empty third one takes the spare height, which keeps both
    // buttons at the top.
    layout->setRowStretch(2, 1);
    return layout;
}

QLayout* frmChannelOptions::LayOutModes()
{
    auto* layout = new QGridLayout;
    for (const ModeBox& box : kModeBoxes) {
        m_boxes.insert(box.Letter, Named<QCheckBox>(box.Name, box.Caption));
        layout->addWidget(m_boxes[box.Letter], box.Row, box.Column);
    }
    txtLimit->setAccessibleName("Limit");
    txtKey->setAccessibleName("Key");
    layout->addWidget(txtLimit, 0, 3);
    layout->addWidget(txtKey, 1, 3);
    layout->addWidget(LabelFor(txtCustom, "lblCustom", "Custom:"), 2, 2);
    layout->addWidget(txtCustom, 2, 3);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    return layout;
}

QLayout* frmChannelOptions::LayOutButtons()
{
    auto* cmdOK = Named<QPushButton>("cmdOK", "OK", this);
    auto* cmdCancel = Named<QPushButton>("cmdCancel", "Cancel", this);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmChannelOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QHBoxLayout;
    layout->addStretch();
    layout->addWidget(cmdOK);
    layout->addWidget(cmdCancel);
    return layout;
}

void frmChannelOptions::Fill(const ChannelConversation& channel)
{
    for (const Ban& ban : channel.BanList)
        new QTreeWidgetItem(lstItems, {ban.Mask, ban.Setter, ban.Time ? UnixToDate(*ban.Time) : QString()});
    EnableBanButtons();

    cmbTopics->addItems(channel.Topics);
    // Comes after addItems(), which selects the first entry of a box that was empty and so
    // overwrites the edit text.
    cmbTopics->setEditText(m_before.Topic);

    // A mode without a box goes to the custom field: "ntc" ticks n and t and leaves "c" there.
    // value() gives null for an unknown letter, where operator[] would add an empty entry to the
    // hash.
    for (const QChar letter : m_before.Modes) {
        if (QCheckBox* box = m_boxes.value(letter))
            box->setChecked(true);
        else
            txtCustom->insert(letter);
    }
    txtLimit->setText(m_before.Limit);
    txtKey->setText(m_before.Key);
}

// cmdEdit_Click() takes the first selected row without a test, so its button must be off while
// nothing is selected.
void frmChannelOptions::EnableBanButtons()
{
    const bool hasSelection = !lstItems->selectedItems().isEmpty();
    cmdEdit->setEnabled(hasSelection);
    cmdRemove->setEnabled(hasSelection);
}

// The modes are the ticked letters in the order of kBoxedModes, followed by the custom text as
// typed. Limit and key are handed over whether or not their boxes are ticked.
ChannelOptions frmChannelOptions::Edited() const
{
    ChannelOptions options{.Topic = cmbTopics->currentText(), .Key = txtKey->text(), .Limit = txtLimit->text()};
    for (int row = 0; row < lstItems->topLevelItemCount(); ++row)
        options.Bans.append(lstItems->topLevelItem(row)->text(kMask));
    for (const QChar letter : ChannelOptions::kBoxedModes) {
        if (m_boxes[letter]->isChecked())
            options.Modes += letter;
    }
    options.Modes += txtCustom->text();
    return options;
}

void frmChannelOptions::cmdEdit_Click()
{
    QTreeWidgetItem* row = lstItems->selectedItems().first();
    // A mask is a single parameter of an IRC line and cannot contain a space, so " *!*@host "
    // becomes "*!*@host". No answer and an answer of spaces alone both end up empty and leave the
    // ban as it was.
    const QString mask = AskText(this, {"Edit Ban:", "Edit Ban", row->text(kMask)}).value_or(QString()).remove(u' ');
    if (mask.isEmpty())
        return;
    row->setText(kMask, mask);
    // Setter and time are for display only, as Edited() reads nothing but the mask column.
    row->setText(kSetter, m_session.Settings.PlayerName);
    row->setText(kTime, UnixToDate(QDateTime::currentSecsSinceEpoch()));
}

void frmChannelOptions::cmdRemove_Click()
{
    // Deleting an item also takes it out of the tree, so Edited() no longer counts its ban.
    qDeleteAll(lstItems->selectedItems());
}

void frmChannelOptions::cmdOK_Click()
{
    for (const QString& line : OptionCommands(m_channel, m_before, Edited(), m_session.Modes))
        m_session.SendData(line);
    accept();
}

} // namespace chat
