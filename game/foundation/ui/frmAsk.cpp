/*
 * Asks a question in a modal box and turns the pressed button into a number. Init splits the
 * answers at each ";" and runs the form, where every button ends the dialog with its own position.
 * The controls are built and named first, then themed, and get their texts last.
 */
#include "game/foundation/ui/frmAsk.h"

#include "common/Product.h"
#include "common/ui/Controls.h"
#include "common/ui/LongText.h"
#include "game/foundation/ui/Theming.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace game {
namespace {

constexpr int kQuestionWidth = 360;

} // namespace

int frmAsk::Init(const Startup& startup, const QString& title, const QString& question, const QString& answers,
                 QWidget* owner)
{
    frmAsk form(startup, title, question, answers.split(';'), owner);
    const int answer = form.exec();
    // Rejected is 0, which is why the answers count from 1: for "Yes;No", Yes gives 1, No gives 2
    // and Escape gives -1.
    return answer == Rejected ? -1 : answer;
}

frmAsk::frmAsk(const Startup& startup, const QString& title, const QString& question, const QStringList& answers,
               QWidget* owner)
    : QDialog(owner)
{
    setObjectName("frmAsk");
    auto* lblQuestion = Named<QLabel>("lblQuestion");
    // Keeps markup characters in a question from being read as rich text.
    lblQuestion->setTextFormat(Qt::PlainText);
    lblQuestion->setMinimumWidth(kQuestionWidth);

    auto* buttons = new QHBoxLayout;
    QList<QPushButton*> cmdButton;
    for (int answer = 1; answer <= answers.size(); ++answer) {
        cmdButton << Named<QPushButton>("cmdButton");
        buttons->addWidget(cmdButton.last());
        connect(cmdButton.last(), &QPushButton::clicked, this, [this, answer] { done(answer); });
    }

    auto* layout = new QVBoxLayout(this);
    // The window follows its contents, so it still grows when the texts are set below.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(lblQuestion);
    layout->addSpacing(layout->spacing());
    layout->addLayout(buttons);
    PrepareForm(*this, startup);

    // Only now, so that a text which happens to be a number is not taken for a text id.
    setWindowTitle(title.isEmpty() ? kGameProgram : title);
    lblQuestion->setText(question);
    ScrollIfTooTall(*lblQuestion, kQuestionWidth);
    for (qsizetype i = 0; i < answers.size(); ++i)
        cmdButton[i]->setText(answers[i]);
}

} // namespace game
