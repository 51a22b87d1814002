// The eyes of the end-to-end tests. Qt loads this plugin into an installed program, and it tells whoever connects
// what is on the screen and where. It never acts: all input comes from the X server.

#include "game/table/ui/scene/CardItem.h"
#include "game/table/ui/scene/PlayerAreaItem.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGenericPlugin>
#include <QGraphicsView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

#include <typeinfo>

namespace {

using game::Control;

/// Lists the visible controls, menu items, cells and things on the table, each under the names of its ancestors.
class Survey {
public:
    // Windows that are not exposed are left out, since nothing of them can be seen or clicked. The
    // list grows in a member, so each answer needs a Survey of its own.
    QJsonArray Take()
    {
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->windowHandle() && window->windowHandle()->isExposed())
                AddWidget(*window, {});
        }
        return m_things;
    }

private:
    // Cuts the rectangle to its host and drops what is left empty, such as a cell scrolled out of
    // view. The point reported is the centre of the visible part in screen coordinates, so a click
    // there lands on the thing even when half of it is hidden.
    void Add(const QString& path, const QString& text, const QWidget& host, const QRect& rect, bool enabled = true)
    {
        const QRect visible = rect & host.rect();
        if (visible.isEmpty())
            return;
        const QPoint centre = host.mapToGlobal(visible.center());
        m_things << QJsonObject{{"path", path},
                                {"text", text},
                                {"x", centre.x()},
                                {"y", centre.y()},
                                {"enabled", enabled && host.isEnabled()},
                                {"window", static_cast<qint64>(host.window()->winId())},
                                {"popup", host.window()->windowType() == Qt::Popup},
                                {"active", host.isActiveWindow()}};
    }

    static QString TextOf(const QWidget& widget)
    {
        // The first property that exists wins, even if its text is empty. The window title has to
        // come last because every QWidget has one, and it would hide the text of labels and boxes.
        for (const char* property : {"plainText", "text", "currentText", "windowTitle"}) {
            if (const QVariant value = widget.property(property); value.isValid())
                return value.toString();
        }
        return {};
    }

    void AddWidget(const QWidget& widget, const QString& parentPath)
    {
        // Ends the whole branch, so children of a hidden widget are not listed either.
        if (!widget.isVisible())
            return;
        // Unnamed widgets appear under their class name, which keeps the path of their children
        // complete.
        const QString name = widget.objectName().isEmpty() ? widget.metaObject()->className() : widget.objectName();
        const QString path = parentPath + u'/' + name;
        Add(path, TextOf(widget), widget, widget.rect());

        if (const auto* menu = qobject_cast<const QMenu*>(&widget))
            AddActions(*menu, path);
        else if (const auto* bar = qobject_cast<const QMenuBar*>(&widget))
            AddActions(*bar, path);
        else if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget))
            AddCells(*view, path);
        else if (const auto* table = qobject_cast<const QGraphicsView*>(&widget))
            AddTableItems(*table, path);

        for (const QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Dialogs and open menus may have a parent but are windows, and Take() already finds
            // them among the top-level widgets; following them here would list them twice.
            if (!child->isWindow())
                AddWidget(*child, path);
        }
    }

    // A template because QMenu and QMenuBar each declare actionGeometry() and share no base class
    // that has it.
    template <typename Menu>
    void AddActions(const Menu& menu, const QString& path)
    {
        for (QAction* action : menu.actions()) {
            // An entry that opens a submenu goes by the name of that menu, not of its action.
            const QString name = action->menu() ? action->menu()->objectName() : action->objectName();
            Add(path + "/item/" + name, action->text(), menu, menu.actionGeometry(action), action->isEnabled());
        }
    }

    void AddCells(const QAbstractItemView& view, const QString& path)
    {
        const QAbstractItemModel* model = view.model();
        // A header is an item view on the same model as its table and would list the cells a
        // second time.
        if (!model || view.inherits("QHeaderView"))
            return;
        for (int row = 0; row < model->rowCount(view.rootIndex()); ++row) {
            for (int column = 0; column < model->columnCount(view.rootIndex()); ++column) {
                const QModelIndex cell = model->index(row, column, view.rootIndex());
                // visualRect() counts from the viewport, not from the view with its frame and
                // headers, so the viewport is the host.
                Add(path + "/cell", cell.data().toString(), *view.viewport(), view.visualRect(cell));
            }
        }
    }

    // The program exports no symbols, so only the virtual and inline members of its items can be used from here.
    void AddTableItems(const QGraphicsView& view, const QString& path)
    {
        for (const QGraphicsItem* item : view.items()) {
            // The class is told by its mangled name, as a dynamic_cast would need type information
            // that is not exported. With GCC and Clang game::CardItem reads N4game8CardItemE,
            // which is why the endings carry an E.
            const QByteArray type = typeid(*item).name();
            if (type.endsWith("CardItemE"))
                AddCard(view, static_cast<const game::CardItem&>(*item), path);
            else if (type.endsWith("PlayerAreaItemE"))
                AddArea(view, static_cast<const game::PlayerAreaItem&>(*item), path);
        }
    }

    void AddCard(const QGraphicsView& view, const game::CardItem& card, const QString& path)
    {
        const game::CardLook& look = card.Look();
        // Puts the state of the card into one text, for example "Forest tapped #ff0000" for a
        // tapped card with a red border.
        const QString text = look.Strip + (look.Tapped ? " tapped" : "")
                             + (look.ActionBorder.isValid() ? " " + look.ActionBorder.name() : "");
        AddPart(view, card, path + "/card", text, PlaceOf(card, Control::imgPlayCard));
    }

    void AddArea(const QGraphicsView& view, const game::PlayerAreaItem& area, const QString& parentPath)
    {
        // The player's name becomes a step of the path, so the parts of different areas can be
        // told apart.
        const game::AreaLook& look = area.Look();
        const QString path = parentPath + u'/' + look.Name;
        AddPart(view, area, path, look.Disconnected ? "disconnected" : "present",
                PlaceOf(area, Control::lblPlayerName));
        AddPart(view, area, path + "/life", QString::number(look.Life), PlaceOf(area, Control::lblLife));
        AddPart(view, area, path + "/minus", {}, PlaceOf(area, Control::cmdMinus));

        QRectF firstRow = PlaceOf(area, Control::lstHand);
        // Takes the top eighth of the hand list, so that the reported centre falls near its first
        // row and not in the middle of the list. The text is the number of cards in the hand.
        firstRow.setHeight(firstRow.height() / 8);
        AddPart(view, area, path + "/hand", QString::number(look.Hand.size()), firstRow);
        for (const game::PileLook& pile : look.Piles) {
            if (pile.Name == Control::imgLibrary)
                AddPart(view, area, path + "/library", QString::number(pile.Count), PlaceOf(area, pile.Name));
        }
    }

    void AddPart(const QGraphicsView& view, const QGraphicsItem& item, const QString& path, const QString& text,
                 const QRectF& rect)
    {
        // Goes from the item to the scene and on to the viewport, so scrolling, zoom and a turned
        // item are taken into account.
        Add(path, text, *view.viewport(), view.mapFromScene(item.mapRectToScene(rect)).boundingRect());
    }

    // Finds a control by asking the item what lies at each point of a grid and joining the hits.
    // The result can fall short of the edges by up to a step: a control from 10 to 29 is hit at
    // 12, 18 and 24 and reported as 12 to 25. Its centre still lies inside a rectangular control,
    // which is what a click needs.
    static QRectF PlaceOf(const game::TableItem& item, Control control)
    {
        constexpr int kStep = 6;
        QRectF place;
        for (int y = 0; y < item.Body().height(); y += kStep) {
            for (int x = 0; x < item.Body().width(); x += kStep) {
                if (item.ControlAt(QPointF(x, y)) == control)
                    place |= QRectF(x, y, 1, 1);
            }
        }
        return place;
    }

    QJsonArray m_things;
};

} // namespace

/// Listens in the folder given as "probe:<folder>", on a socket named after the process.
class ProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")

public:
    // Qt passes the part after the colon as the folder. The process number in the socket's name
    // lets several programs share one folder.
    QObject* create(const QString&, const QString& folder) override
    {
        auto* server = new QLocalServer;
        // A client sends nothing: connecting is the question, and a fresh survey is the answer.
        // Disconnecting waits until the answer has been written, and the socket then deletes
        // itself.
        connect(server, &QLocalServer::newConnection, server, [server] {
            QLocalSocket* socket = server->nextPendingConnection();
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->write(QJsonDocument(Survey().Take()).toJson(QJsonDocument::Compact));
            socket->disconnectFromServer();
        });
        const QString path = folder + u'/' + QString::number(QCoreApplication::applicationPid());
        // Plugins are made before the application can watch sockets.
        QMetaObject::invokeMethod(
            server, [server, path] { server->listen(path); }, Qt::QueuedConnection);
        return server;
    }
};

#include "Probe.moc"
