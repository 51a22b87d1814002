/*
 * Builds the table that the tests in this folder share and turns points of the scene into mouse
 * events. The constructor seats both players, deals their decks through the link and then discards
 * those records. Afterwards a test prepares its state with Given or Play and acts through the
 * mouse helpers. These convert scene points to screen points and deliver the events synchronously,
 * so the records can be taken as soon as a helper returns.
 */
#include "tests/game/table/ui/TableSurface.h"

#include "platform/Units.h"

#include <QApplication>
#include <QMouseEvent>

namespace game {

namespace {

constexpr int kDeckSize = 20;

} // namespace

TableSurface::TableSurface()
{
    link.SeatPlayer(0, "Ann");
    link.SeatPlayer(1, "Bob").Color = ColorToNumber(Qt::cyan);
    for (const int seat : {0, 1}) {
        QList<int> ids;
        // Seat 0 gets ids 1 to 20 and seat 1 gets 21 to 40.
        for (int id = seat * kDeckSize + 1; id <= (seat + 1) * kDeckSize; ++id) {
            startup.AddCardInfo({.CardID = id,
                                 .CardTitle = QString("Card %1").arg(id),
                                 .ColorCode = "G",
                                 .CastingCost = "1G",
                                 .Power = "2",
                                 .Toughness = "3",
                                 .SpellTypeName = "Creature"});
            ids << id;
        }
        link.Execute(Record("A").Add("P", seat).Add("I", ids.first()).Add("L", ids).Add("S", ""));
        // Sets the order of the library outright, so the tests can name the card that comes next.
        link.Execute(Record("LIBRARYSHUFFLED").Add("I", seat).Add("CONTENTS", ids).Add("T", 0));
        link.Execute(Record("SHOWSIDEBOARD").Add("I", seat));
    }
    link.TakeRecords();
    view.resize(scene.sceneRect().size().toSize());
    view.show();
}

// Applies the records to the table without passing them through the link. One that is refused
// fails the test, but the rest still run. Follow-ups are thrown away.
void TableSurface::Given(const QStringList& records)
{
    for (const QString& record : records) {
        const Result applied = table.Apply(Record::Parse(record));
        EXPECT_TRUE(applied) << record << ": " << applied.Error();
    }
    table.TakeFollowUps();
}

// The corner (600, 400) becomes (9000, 6000) in table units; half a card is added because this
// record places a card by its centre.
void TableSurface::Play(int seat, const QPoint& corner)
{
    const QPoint centre = TablePoint(corner) + kHalfCard;
    Given({QString("=M;F=LIBRARY;T=PLAY;P=%1;S=%1;X=%2;Y=%3").arg(seat).arg(centre.x()).arg(centre.y())});
}

// The index is a card number for the parts of a card and a seat for everything else. The card must
// be in play, as the lookup is not checked.
QPoint TableSurface::At(Control control, int index) const
{
    QPointF point;
    if (control == Control::picPlayer)
        point = {3, 80};
    else if (control == Control::lblPlayerBack)
        point = {10, 15};
    else if (control == Control::imgPlayCard)
        point = {10, 20};
    else if (control == Control::lblPlayCard)
        point = scene.Card(index)->StripRect().center();
    else if (control == Control::lblTapped)
        point = scene.Card(index)->FiguresRect().center();
    else
        point = scene.Area(index)->RectOf(control).center();
    // The points above are in the item's own coordinates; mapping them through the item keeps them
    // right when it is moved or turned.
    return scene.ItemOf({control, index})->mapToScene(point).toPoint();
}

QPoint TableSurface::HandRow(int seat, int row) const
{
    return scene.Area(seat)->mapToScene(scene.Area(seat)->Hand().RowRect(row).center()).toPoint();
}

QPoint TableSurface::OnScreen(const QPoint& scenePoint) const
{
    return view.viewport()->mapToGlobal(view.mapFromScene(scenePoint));
}

// Follows Qt's rules for the two button fields: a move names no button but lists the held one, and
// a release names its button but lists none. The widget gets the event even if the point lies
// outside it.
void TableSurface::Send(QWidget& widget, QEvent::Type type, const QPoint& globalPoint, Qt::MouseButton button,
                        Qt::KeyboardModifiers keys)
{
    QMouseEvent event(type, widget.mapFromGlobal(globalPoint), globalPoint,
                      type == QEvent::MouseMove ? Qt::NoButton : button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, keys);
    QApplication::sendEvent(&widget, &event);
}

void TableSurface::Hover(const QPoint& point)
{
    Send(*view.viewport(), QEvent::MouseMove, OnScreen(point), Qt::NoButton);
}

void TableSurface::Click(const QPoint& point, Qt::MouseButton button, Qt::KeyboardModifiers keys)
{
    Send(*view.viewport(), QEvent::MouseButtonPress, OnScreen(point), button, keys);
    Send(*view.viewport(), QEvent::MouseButtonRelease, OnScreen(point), button, keys);
}

// The second press arrives as a double-click event instead of a press, so code that counts clicks
// must handle both.
void TableSurface::DoubleClick(const QPoint& point)
{
    // A real hand shakes a little between press and release.
    Lift(point, point + QPoint(1, 1));
    Release(point + QPoint(1, 1));
    Send(*view.viewport(), QEvent::MouseButtonDblClick, OnScreen(point), Qt::LeftButton);
    Release(point);
}

// Leaves the button down, so a test can look at the table in mid-drag. The keys go with the press
// alone.
void TableSurface::Lift(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers keys)
{
    Send(*view.viewport(), QEvent::MouseButtonPress, OnScreen(from), Qt::LeftButton, keys);
    Send(*view.viewport(), QEvent::MouseMove, OnScreen(to), Qt::LeftButton);
}

void TableSurface::Release(const QPoint& point)
{
    Send(*view.viewport(), QEvent::MouseButtonRelease, OnScreen(point), Qt::LeftButton);
}

// Returns everything waiting on the link, including records sent before the drag that nobody took.
QStringList TableSurface::DragAndDrop(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers keys)
{
    Lift(from, to, keys);
    Release(to);
    return link.TakeRecords();
}

} // namespace game
