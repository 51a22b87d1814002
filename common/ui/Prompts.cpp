#include "common/ui/Prompts.h"

#include "common/ui/Controls.h"
#include "common/ui/LongText.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>

namespace {

/// Room for a sentence in the box, and for the title above it.
constexpr int kAnswerWidth = 360;
/// The widest that a message box lets its text become before it wraps it.
constexpr int kWidestText = 500;

QString TitleOr(const QString& title)
{
    return title.isEmpty() ? QApplication::applicationName() : title;
}

/// The width at which the box wraps its text, less what its icon and margins take of it.
int TextWidth(const QMessageBox& box)
{
    const auto& grid = static_cast<const QGridLayout&>(*box.layout());
    const QMargins margins = grid.contentsMargins();
    const auto* icon = box.findChild<QLabel*>("qt_msgboxex_icon_label");
    const int aside =
        margins.left() + margins.right() + (icon ? icon->sizeHint().width() + grid.horizontalSpacing() : 0);
    return qMin(box.screen()->availableGeometry().width() / 2, kWidestText) - aside;
}

/// The window manager sets the title in a bold face of its own, often a wider one, between an icon and up to three
/// buttons, each about as wide as the bar is high, and may centre it in the whole bar: so half as much again as the
/// title in our bold face, and the room of four buttons on either side.
void LeaveRoomForTitle(QMessageBox& box)
{
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int wanted = metrics.horizontalAdvance(box.windowTitle()) * 3 / 2 + 2 * 4 * metrics.height();
    auto& grid = static_cast<QGridLayout&>(*box.layout());
    const QMargins margins = grid.contentsMargins();
    const int width = qMin(wanted, box.screen()->availableGeometry().width()) - margins.left() - margins.right();
    grid.addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid.rowCount(), 0, 1,
                 grid.columnCount());
}

QMessageBox* MakeBox(QWidget* parent, const Message& message)
{
    auto* box = new QMessageBox(message.Icon, TitleOr(message.Title), {}, message.Buttons, parent);
    box->setTextFormat(Qt::PlainText);
    box->setText(QString(message.Text).replace("\r\n", "\n").replace(u'\r', u'\n'));
    box->setDefaultButton(message.Default);
    if (auto* label = box->findChild<QLabel*>("qt_msgbox_label"))
        ScrollIfTooTall(*label, TextWidth(*box));
    LeaveRoomForTitle(*box);
    return box;
}

QMessageBox::StandardButton AnswerOf(const QMessageBox& box)
{
    return box.standardButton(box.clickedButton());
}

QInputDialog* MakeInput(QWidget* parent, const Question& question)
{
    auto* input = new QInputDialog(parent);
    input->setWindowTitle(TitleOr(question.Title));
    input->setLabelText(question.Text);
    input->setTextValue(question.Default);
    input->setTextEchoMode(question.Secret ? QLineEdit::Password : QLineEdit::Normal);
    if (auto* label = input->findChild<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
        label->setText(LiteralCaption(question.Text));
    }
    if (auto* answer = input->findChild<QLineEdit*>())
        answer->setMinimumWidth(kAnswerWidth);
    return input;
}

std::optional<QString> AnswerOf(const QInputDialog& input)
{
    return input.result() == QDialog::Accepted ? std::optional(input.textValue()) : std::nullopt;
}

/// The parent may be closed, and take the dialog with it, while the dialog waits.
template <typename Dialog>
auto Wait(Dialog* dialog)
{
    const QPointer<Dialog> alive(dialog);
    dialog->exec();
    if (!alive)
        return decltype(AnswerOf(*dialog)){};
    const std::unique_ptr<Dialog> owner(dialog);
    return AnswerOf(*dialog);
}

template <typename Dialog, typename Handler>
Dialog* Open(Dialog* dialog, Handler answered, Qt::WindowModality modality = Qt::NonModal)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAttribute(Qt::WA_QuitOnClose, false);
    dialog->setWindowModality(modality);
    if (answered) {
        QObject::connect(dialog, &QDialog::finished, dialog,
                         [dialog, answered = std::move(answered)] { answered(AnswerOf(*dialog)); });
    }
    dialog->show();
    return dialog;
}

} // namespace

QMessageBox::StandardButton ShowMessage(QWidget* parent, const Message& message)
{
    return Wait(MakeBox(parent, message));
}

bool Confirm(QWidget* parent, const QString& question, const QString& title)
{
    const Message message{question, title, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No};
    return ShowMessage(parent, message) == QMessageBox::Yes;
}

QMessageBox* OpenMessage(QWidget* parent, const Message& message,
                         std::function<void(QMessageBox::StandardButton)> answered)
{
    return Open(MakeBox(parent, message), std::move(answered));
}

QMessageBox* OpenAlert(const Message& message)
{
    return Open(MakeBox(nullptr, message), std::function<void(QMessageBox::StandardButton)>(), Qt::ApplicationModal);
}

std::optional<QString> AskText(QWidget* parent, const Question& question)
{
    return Wait(MakeInput(parent, question));
}

QDialog* OpenAskText(QWidget* parent, const Question& question,
                     std::function<void(const std::optional<QString>&)> answered)
{
    QInputDialog* input = MakeInput(parent, question);
    input->setAttribute(Qt::WA_ShowWithoutActivating, !question.TakesKeys);
    return Open(input, std::move(answered));
}
