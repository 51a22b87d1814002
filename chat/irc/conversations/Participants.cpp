/*
 * Keeps a channel's people in two layers: a hash of records, and a sorted vector of rows that Qt's
 * views show. A row is found by binary search on a rank worked out from its record's flags, so it
 * has to be taken out before the record is changed or dropped, and put back afterwards. The
 * server's name list arrives in batches through AddNames, and EndNames then discards the records
 * that got no row.
 */
#include "chat/irc/conversations/Participants.h"

#include <algorithm>
#include <utility>

namespace chat {

namespace {

constexpr QStringView kPrefixes = u"~&@%+";
/// Owners and administrators can do all that an operator can, and are listed without the "@".
constexpr QStringView kOperatorPrefixes = u"~&@";

enum Rank { kOperator, kVoice, kMember };

QString KeyOf(const QString& nick)
{
    return nick.toCaseFolded();
}

QStringView PrefixesOf(QStringView word)
{
    // For "@+Bob" the search stops at "B" and gives "@+"; a word of marks alone is returned whole,
    // which leaves AddNames an empty nick to skip.
    const auto nick = std::find_if(word.begin(), word.end(), [](QChar mark) { return !kPrefixes.contains(mark); });
    return word.first(nick - word.begin());
}

} // namespace

Participant Participants::Find(const QString& nick) const
{
    return m_records.value(KeyOf(nick));
}

Participant Participants::Record(const QString& nick)
{
    Participant& record = m_records[KeyOf(nick)];
    if (!record)
        record = std::make_shared<clsUserInformation>();
    record->Connected = true;
    return record;
}

QString Participants::StatusPrefix(const QString& nick) const
{
    const Participant record = Find(nick);
    return record ? record->StatusPrefix() : QString();
}

bool Participants::Lists(const QString& nick) const
{
    return m_listed.contains(KeyOf(nick));
}

void Participants::Join(const QString& nick)
{
    // A second join, perhaps in other letter case, replaces the row instead of doubling it.
    TakeRow(nick);
    InsertRow(nick);
}

void Participants::Remove(const QString& nick)
{
    TakeRow(nick);
    m_records.remove(KeyOf(nick));
}

void Participants::Rename(const QString& nick, const QString& newNick)
{
    const Participant record = Find(nick);
    if (!record)
        return;
    const bool listed = !TakeRow(nick).isEmpty();
    m_records.remove(KeyOf(nick));
    // Another person's leftover record under the new nick goes first. With a mere change of case,
    // "bob" to "Bob", both keys are equal and this finds nothing, since the old entry is already
    // gone.
    Remove(newNick);
    m_records.insert(KeyOf(newNick), record);
    if (listed)
        InsertRow(newNick);
}

void Participants::SetStatus(const QString& nick, bool clsUserInformation::*status, bool value)
{
    const Participant record = Find(nick);
    if (!record)
        return;
    const QString listedAs = TakeRow(nick);
    (*record).*status = value;
    // Someone without a row gets the flag but stays unlisted; otherwise the row returns in its
    // listed spelling, whatever case the caller used.
    if (!listedAs.isEmpty())
        InsertRow(listedAs);
}

void Participants::AddNames(const QStringList& words)
{
    beginResetModel();
    // Only the first batch after ExpectNames or EndNames clears the old rows; later batches add to
    // them.
    if (!std::exchange(m_namesArriving, true)) {
        m_rows.clear();
        m_listed.clear();
    }
    const auto known = std::ssize(m_rows);
    for (const QString& word : words) {
        const QStringView prefixes = PrefixesOf(word);
        const QString nick = word.sliced(prefixes.size());
        if (nick.isEmpty() || m_listed.contains(KeyOf(nick)))
            continue;
        const Participant record = Record(nick);
        // With "%+Bob" the "%" counts for neither flag, so Bob is listed as a voice, "+Bob".
        record->Oped = std::ranges::any_of(prefixes, [](QChar mark) { return kOperatorPrefixes.contains(mark); });
        record->Voiced = prefixes.contains(u'+');
        m_listed.insert(m_rows.emplace_back(RowFor(nick)).Key);
    }
    // Rows before `known` are sorted already, so only the new tail is sorted and then merged in.
    std::sort(m_rows.begin() + known, m_rows.end());
    std::inplace_merge(m_rows.begin(), m_rows.begin() + known, m_rows.end());
    endResetModel();
}

void Participants::EndNames()
{
    if (!std::exchange(m_namesArriving, false))
        return;
    // Those who left while we were away keep no record.
    m_records.removeIf([this](const auto& record) { return !m_listed.contains(record.key()); });
}

QStringList Participants::Names() const
{
    QStringList names;
    for (const Row& row : m_rows)
        names.append(row.Prefix + row.Nick);
    return names;
}

int Participants::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant Participants::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Row& row = m_rows[static_cast<size_t>(index.row())];
    if (role == Qt::DisplayRole)
        return QString(row.Prefix + row.Nick);
    return role == kNickRole ? row.Nick : QVariant();
}

QVariant Participants::headerData(int, Qt::Orientation orientation, int role) const
{
    return orientation == Qt::Horizontal && role == Qt::DisplayRole ? "User Name" : QVariant();
}

Participants::Row Participants::RowFor(const QString& nick)
{
    const Participant record = Record(nick);
    const int rank = record->Oped ? kOperator : (record->Voiced ? kVoice : kMember);
    return {rank, KeyOf(nick), nick, record->StatusPrefix()};
}

void Participants::InsertRow(const QString& nick)
{
    const Row row = RowFor(nick);
    const auto place = std::lower_bound(m_rows.begin(), m_rows.end(), row);
    const int index = static_cast<int>(place - m_rows.begin());
    beginInsertRows({}, index, index);
    m_rows.insert(place, row);
    m_listed.insert(row.Key);
    endInsertRows();
}

QString Participants::TakeRow(const QString& nick)
{
    if (!m_listed.remove(KeyOf(nick)))
        return {};
    // RowFor rebuilds rank and key from the record, and lower_bound lands on the row itself only
    // while both are as they were at insertion.
    const auto row = std::lower_bound(m_rows.begin(), m_rows.end(), RowFor(nick));
    QString listedAs = row->Nick;
    const int index = static_cast<int>(row - m_rows.begin());
    beginRemoveRows({}, index, index);
    m_rows.erase(row);
    endRemoveRows();
    return listedAs;
}

} // namespace chat
