/*
 * Builds a small dialog whose edit box starts out with the given life, selected so that typing
 * replaces it. The button accepts the dialog, and the typed text can then be read back.
 */
#include "game/table/ui/dialogs/frmLife.h"

#include "common/ui/Controls.h"
#include "game/foundation/ui/Theming.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace game {
namespace {

constexpr int kTextOk = 2028;
constexpr auto kTextLife = "6013";
constexpr int kLifeWidth = 90;

} // namespace

frmLife::frmLife(const Startup& startup, int life, QWidget* parent)
    : QDialog(parent)
    , txtLife(Named<QLineEdit>("txtLife", QString::number(life)))
{
    setObjectName("frmLife");
    setWindowTitle(kTextLife);
    txtLife->setAccessibleName(kTextLife);
    txtLife->setAlignment(Qt::AlignRight);
    txtLife->setFixedWidth(kLifeWidth);

    auto* cmdCommand1 = Captioned<QPushButton>("cmdCommand1", kTextOk);
    cmdCommand1->setDefault(true);
    connect(cmdCommand1, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(txtLife);
    layout->addWidget(cmdCommand1);
    PrepareForm(*this, startup);

    // Done after PrepareForm, so that bold is added to whatever font the box has by then.
    QFont font = txtLife->font();
    font.setBold(true);
    txtLife->setFont(font);
    txtLife->selectAll();
    txtLife->setFocus();
}

// The raw text: it may be empty or no number, since the box has no validator.
QString frmLife::TypedLife() const
{
    return txtLife->text();
}

} // namespace game
