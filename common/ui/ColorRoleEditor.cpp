/*
 * Edits one colour with three scroll bars, which are themselves its only store: Color() reads them
 * afresh each time. A moved bar and SetColor both end in ColorChanged, which also redraws the
 * swatch on the button. A click on the button only raises PickRequested, and a listener can hand
 * its choice back through SetColor.
 */
#include "common/ui/ColorRoleEditor.h"

#include "common/ui/Controls.h"

#include <QGridLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr QSize kBarSize(120, 13);
constexpr QSize kSwatchSize(24, 24);

} // namespace

ColorRoleEditor::ColorRoleEditor(ThemeRole role, QWidget* parent)
    : QWidget(parent)
    , m_pickButton(Named<QPushButton>("cmd" + RoleName(role) + "PickColor"))
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->setVerticalSpacing(1);

    for (const ColorChannel channel : kColorChannels) {
        auto* bar = Named<QScrollBar>(ComponentName(role, channel), Qt::Horizontal);
        bar->setRange(0, 255);
        bar->setMinimumWidth(kBarSize.width());
        bar->setFixedHeight(kBarSize.height());
        bar->setFocusPolicy(Qt::StrongFocus);
        bar->setToolTip(ChannelName(channel));
        bar->setAccessibleName(RoleName(role) + u' ' + ChannelName(channel));
        connect(bar, &QScrollBar::valueChanged, this, [this] { emit ColorChanged(Color()); });
        layout->addWidget(bar, static_cast<int>(channel), 0);
        // The channel's number is both grid row and array index, and Color() relies on the order 0
        // red, 1 green, 2 blue.
        m_bars[static_cast<size_t>(channel)] = bar;
    }

    m_pickButton->setAccessibleName(RoleName(role));
    // Otherwise Return in a surrounding dialog could press this button.
    m_pickButton->setAutoDefault(false);
    m_pickButton->setIconSize(kSwatchSize);
    m_pickButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    layout->addWidget(m_pickButton, 0, 1, -1, 1);
    connect(m_pickButton, &QPushButton::clicked, this, &ColorRoleEditor::PickRequested);
    connect(this, &ColorRoleEditor::ColorChanged, this, &ColorRoleEditor::ShowSwatch);
    // Nothing has signalled a change yet, so the first swatch, black from bars at 0, is drawn
    // directly.
    ShowSwatch();
}

QColor ColorRoleEditor::Color() const
{
    return {m_bars[0]->value(), m_bars[1]->value(), m_bars[2]->value()};
}

void ColorRoleEditor::SetColor(const QColor& color)
{
    // Alpha is ignored, since the bars cannot hold it. Stopping here also ends the loop when a
    // listener sets the same colour back.
    if (color.rgb() == Color().rgb())
        return;
    for (const ColorChannel channel : kColorChannels) {
        QScrollBar* bar = m_bars[static_cast<size_t>(channel)];
        // Unblocked, a change from (0,0,0) to (10,20,30) would first announce (10,0,0) and
        // (10,20,0).
        const QSignalBlocker quiet(bar);
        bar->setValue(ChannelValue(color, channel));
    }
    emit ColorChanged(Color());
}

void ColorRoleEditor::ShowSwatch()
{
    QPixmap swatch(kSwatchSize);
    swatch.fill(Color());
    // The outline is drawn one pixel beyond the rectangle's width and height, hence the
    // adjustment. The temporary painter ends with this statement, before the pixmap is used.
    QPainter(&swatch).drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    m_pickButton->setIcon(swatch);
}
