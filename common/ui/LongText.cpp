#include "common/ui/LongText.h"

#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {

/// Leaves a third of the screen to the title bar, the buttons and whatever else the window shows.
int RoomForText(const QLabel& label)
{
    return label.screen()->availableGeometry().height() * 2 / 3;
}

} // namespace

void ScrollIfTooTall(QLabel& label, int width)
{
    label.setWordWrap(true);
    QLayout* layout = label.parentWidget() ? label.parentWidget()->layout() : nullptr;
    const int room = RoomForText(label);
    if (!layout || label.heightForWidth(width) <= room)
        return;

    auto* scroll = new QScrollArea;
    scroll->setObjectName(label.objectName() + "Scroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    delete layout->replaceWidget(&label, scroll);
    scroll->setWidget(&label);
    scroll->setFixedSize(width + scroll->verticalScrollBar()->sizeHint().width(), room);
}
