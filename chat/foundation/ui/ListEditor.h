#pragma once

#include <QWidget>

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace chat {

/// A panel of the options dialog that edits a working copy of a two-column list. Its rows outlast its Cancel.
class ListEditor : public QWidget {
    Q_OBJECT

public:
    /// Whether it was last closed with its OK, so that its rows are to be saved.
    bool Edited() const { return m_edited; }
    void Begin();

signals:
    void Finished();

protected:
    struct Design {
        const char* Panel;
        const char* Label;
        const char* Caption;
        const char* List;
        QStringList Columns;
        const char* Ok;
        const char* Cancel;
    };

    explicit ListEditor(const Design& design);

    void AddButton(const QString& name, const QString& caption, std::function<void()> act);
    /// A button that acts on the selected row, and is disabled while there is none.
    void AddRowButton(const QString& name, const QString& caption, std::function<void(QTreeWidgetItem&)> act);
    void AddRemoveButton(const QString& name);

    QTreeWidgetItem& AddRow(const QStringList& cells);
    QList<const QTreeWidgetItem*> Rows() const;

private:
    void Finish(bool edited);

    QTreeWidget* m_list;
    QVBoxLayout* m_buttons;
    bool m_edited = false;
};

} // namespace chat
