#pragma once

#include "chat/irc/conversations/clsUserInformation.h"

#include <QAbstractListModel>
#include <QHash>
#include <QSet>

#include <memory>
#include <vector>

namespace chat {

using Participant = std::shared_ptr<clsUserInformation>;

/// The records of a channel's participants, and its name list: operators, then voices, then the others. Someone who
/// speaks from outside the channel has a record but no row.
class Participants : public QAbstractListModel {
    Q_OBJECT

public:
    /// The nick without its status prefix.
    static constexpr int kNickRole = Qt::UserRole;

    Participant Find(const QString& nick) const;
    /// Creates the record when there is none.
    Participant Record(const QString& nick);
    QString StatusPrefix(const QString& nick) const;
    /// In the name list, not only someone who spoke to the channel from outside.
    bool Lists(const QString& nick) const;

    void Join(const QString& nick);
    void Remove(const QString& nick);
    void Rename(const QString& nick, const QString& newNick);
    /// Sets `Oped` or `Voiced`.
    void SetStatus(const QString& nick, bool clsUserInformation::*status, bool value);

    /// The server's name list comes in several replies, whose words carry status prefixes. It replaces ours.
    void ExpectNames() { m_namesArriving = false; }
    void AddNames(const QStringList& words);
    void EndNames();

    /// The rows as they are shown.
    QStringList Names() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Row {
        int Rank = 0;
        QString Key;
        QString Nick;
        QString Prefix;

        bool operator<(const Row& other) const { return Rank != other.Rank ? Rank < other.Rank : Key < other.Key; }
    };

    Row RowFor(const QString& nick);
    void InsertRow(const QString& nick);
    /// The nick as it was listed; empty when it had no row.
    QString TakeRow(const QString& nick);

    QHash<QString, Participant> m_records;
    std::vector<Row> m_rows;
    /// The keys of the rows.
    QSet<QString> m_listed;
    bool m_namesArriving = false;
};

} // namespace chat
