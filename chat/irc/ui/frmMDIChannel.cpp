/*
 * Builds a channel's window around the chat text and input line that ChatWindow supplies, with the
 * topic on top and the name list at the side. The list shows the channel's own participants model,
 * and the channel's TopicChanged signal feeds the topic view. Right clicks open pop-up menus,
 * while double clicks on the chat text or a nick leave as signals for the owner to act on. The
 * channel is held by reference and has to outlive the window.
 */
#include "chat/irc/ui/frmMDIChannel.h"

#include "chat/irc/IrcClient.h"
#include "chat/irc/commands/ChannelOptions.h"
#include "chat/irc/ui/NameListMenu.h"
#include "common/ui/Controls.h"
#include "common/ui/Prompts.h"
#include "platform/Units.h"

#include <QGridLayout>
#include <QMenu>
#include <QTreeView>

#include <optional>

namespace chat {

namespace {

constexpr int kNameListWidth = 120;
constexpr int kTopicMargin = 3;

} // namespace

frmMDIChannel::frmMDIChannel(IrcClient& client, ChannelConversation& channel)
    : ChatWindow(client, channel)
    , txtTopic(Named<ChatView>("txtTopic", client.Session().Globals, ChatView::Content::Topic))
    , lstNameList(Named<QTreeView>("lstNameList"))
    , m_channel(channel)
{
    setObjectName("frmMDIChannel");
    SetUpTopic();
    SetUpNameList();
    LayOut();
    txtOutgoing->TakeTypingFrom(*txtTopic);
    txtOutgoing->TakeTypingFrom(*lstNameList);
    txtOutgoing->EnableOutsideHistoryKeys();
    connect(txtIncoming, &ChatView::DoubleClicked, this, &frmMDIChannel::OptionsWanted);
}

void frmMDIChannel::SetUpTopic()
{
    const QFontMetrics metrics(Client().Session().Globals.Theme.ChatTextFont(TextType::Topic));
    txtTopic->setAccessibleName("Topic");
    txtTopic->document()->setDocumentMargin(kTopicMargin);
    // Exactly one line of text, with margin and frame above and below: a line spacing of 16 and a
    // frame of 1 give 16 + 2 * (3 + 1) = 24 pixels.
    txtTopic->setFixedHeight(metrics.lineSpacing() + 2 * (kTopicMargin + txtTopic->frameWidth()));
    txtTopic->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtTopic->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtTopic->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(txtTopic, &QWidget::customContextMenuRequested, this, &frmMDIChannel::ShowTopicMenu);
    // `this` as the context ends the connection together with the window, so the lambda cannot run
    // on a destroyed one.
    connect(&m_channel, &ChannelConversation::TopicChanged, this, [this](const QString& text) {
        txtTopic->AddText(text);
        BlinkUnlessCurrent();
    });
}

void frmMDIChannel::SetUpNameList()
{
    lstNameList->setAccessibleName("Participants");
    // The view does not take ownership; the model stays part of the channel.
    lstNameList->setModel(&m_channel.ChatParticipants);
    lstNameList->setRootIsDecorated(false);
    // Lets the view measure one row instead of each, which counts in a crowded channel.
    lstNameList->setUniformRowHeights(true);
    lstNameList->setFixedWidth(kNameListWidth);
    lstNameList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstNameList, &QWidget::customContextMenuRequested, this, &frmMDIChannel::ShowNameListMenu);
    connect(lstNameList, &QTreeView::doubleClicked, this, [this](const QModelIndex& item) {
        emit PrivateWindowWanted(item.data(Participants::kNickRole).toString());
    });
}

void frmMDIChannel::LayOut()
{
    auto* layout = new QGridLayout;
    layout->addWidget(txtTopic, 0, 0, 1, 2);
    layout->addWidget(txtIncoming, 1, 0);
    layout->addWidget(txtOutgoing, 2, 0);
    // Spans the rows of the chat text and the input line. Only the row of the chat text stretches,
    // so it gets the extra height.
    layout->addWidget(lstNameList, 1, 1, 2, 1);
    layout->setRowStretch(1, 1);
    // These two give way when the window is at its smallest.
    txtIncoming->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    lstNameList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    SetContent(layout);
    setMinimumSize(TwipsToPixels(2470), TwipsToPixels(1710));
}

void frmMDIChannel::ShowTopicMenu(const QPoint& point)
{
    auto* menu = Named<QMenu>("mnuTopic", "Topic", this);
    // popup() returns at once, so the menu has to outlive this function. Without the attribute
    // every right click would leave one more menu behind as a child of the window.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction("Set Topic", this, &frmMDIChannel::mnuTopicSetTopic_Click)->setObjectName("mnuTopicSetTopic");
    menu->popup(txtTopic->viewport()->mapToGlobal(point));
}

void frmMDIChannel::ShowNameListMenu(const QPoint& point)
{
    // A click below the last row gives an invalid index, whose data is an empty text, and no menu
    // opens.
    const QString nick = lstNameList->indexAt(point).data(Participants::kNickRole).toString();
    if (nick.isEmpty())
        return;
    auto* menu = new NameListMenu(Client(), m_channel, nick, this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(lstNameList->viewport()->mapToGlobal(point));
}

void frmMDIChannel::mnuTopicSetTopic_Click()
{
    // The answer comes through a callback, so the channel's name is copied while the session is
    // held by reference. No answer sends nothing, but an empty text is an answer and does get
    // sent.
    const auto send = [&session = Client().Session(), channel = m_channel.Name()](const std::optional<QString>& topic) {
        if (topic)
            session.SendData(TopicLine(channel, *topic));
    };
    OpenAskText(this, {"Please Enter a new Topic:", "Change Topic", m_channel.Topic()}, send);
}

} // namespace chat
