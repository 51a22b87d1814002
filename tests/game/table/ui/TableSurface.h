#pragma once

#include "game/table/ui/CardArt.h"
#include "game/table/ui/input/TablePointer.h"
#include "game/table/ui/panel/BigCardView.h"
#include "game/table/ui/scene/TableScene.h"
#include "game/table/ui/scene/TableView.h"
#include "tests/support/Testing.h"
#include "tests/support/game/LocalLink.h"
#include "tests/support/game/TestStartup.h"

namespace game {

/// A shown play area with Ann (the local player, seat 0) and Bob. Ann's cards have the numbers and ids 1 to 20, Bob's
/// 21 to 40, all in their libraries with the lowest on top.
class TableSurface : public testing::Test {
protected:
    TableSurface();

    /// Runs records that are no part of what is tested.
    void Given(const QStringList& records);
    /// Plays the top card of the seat's library with its corner at that point of the scene.
    void Play(int seat, const QPoint& corner);

    /// The middle of a control, in the scene.
    QPoint At(Control control, int index) const;
    QPoint HandRow(int seat, int row) const;

    void Hover(const QPoint& point);
    void Click(const QPoint& point, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {});
    void DoubleClick(const QPoint& point);
    void Lift(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers keys = {});
    void Release(const QPoint& point);
    /// The records that the drag sends.
    QStringList DragAndDrop(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers keys = {});

    /// A mouse event for a widget, at a point of the screen.
    static void Send(QWidget& widget, QEvent::Type type, const QPoint& globalPoint, Qt::MouseButton button,
                     Qt::KeyboardModifiers keys = {});
    QPoint OnScreen(const QPoint& scenePoint) const;

    TestStartup startup;
    Table table{startup};
    LocalLink link{startup, table};
    CardPictures pictures{startup};
    CardArt art{startup, table, pictures};
    TableScene scene{startup, table, art};
    TableView view{scene, 1};
    BigCardView bigCard{startup, art};
    TablePointer pointer{startup, table, link, scene, view, bigCard};
};

} // namespace game
