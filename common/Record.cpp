#include "common/Record.h"

#include "common/Escaping.h"
#include "platform/Ansi.h"
#include "platform/Numbers.h"

#include <QStringList>

#include <algorithm>

Record::Record(QString command)
    : m_command(std::move(command))
{
}

Record Record::Parse(QStringView text)
{
    Record record;
    for (const QStringView field : text.tokenize(u';', Qt::SkipEmptyParts)) {
        const qsizetype equals = field.indexOf(u'=');
        if (equals < 0)
            continue;
        const QStringView key = field.first(equals);
        const QStringView value = field.sliced(equals + 1);
        if (!key.isEmpty() && key != u"CMD")
            record.m_fields.append({key.toString(), value.toString()});
        else if (record.m_command.isEmpty())
            record.m_command = value.toString();
    }
    return record;
}

Record& Record::Add(const QString& key, const QString& value)
{
    return AddVerbatim(key, EscapeValue(FromAnsi(ToAnsi(value))));
}

Record& Record::Add(const QString& key, qint64 value)
{
    return AddVerbatim(key, QString::number(value));
}

Record& Record::Add(const QString& key, const QList<int>& values)
{
    QStringList items;
    for (const int value : values)
        items << QString::number(value);
    return AddVerbatim(key, items.join(u','));
}

Record& Record::AddVerbatim(const QString& key, const QString& value)
{
    m_fields.append({key, value});
    return *this;
}

Record& Record::Remove(QAnyStringView key)
{
    m_fields.removeIf([key](const Field& field) { return field.Key == key; });
    return *this;
}

bool Record::Has(QAnyStringView key) const
{
    return Find(key) != nullptr;
}

QString Record::Text(QAnyStringView key) const
{
    const Field* field = Find(key);
    return field ? UnescapeValue(field->Escaped) : QString();
}

int Record::Number(QAnyStringView key, int fallback) const
{
    return Has(key) ? LeadingInteger(Text(key)) : fallback;
}

std::optional<int> Record::StrictNumber(QAnyStringView key) const
{
    return ParseInteger(Text(key));
}

std::optional<QList<int>> Record::Numbers(QAnyStringView key) const
{
    const QString text = Text(key);
    QList<int> numbers;
    for (const QStringView item : text.tokenize(u',', Qt::SkipEmptyParts)) {
        const std::optional<int> number = ParseInteger(item);
        if (!number)
            return std::nullopt;
        numbers << *number;
    }
    return numbers;
}

QString Record::ToText() const
{
    QString text = u'=' + m_command;
    for (const Field& field : m_fields)
        text.append(u';').append(field.Key).append(u'=').append(field.Escaped);
    return text;
}

QByteArray Record::ToWire() const
{
    return ToAnsi(ToText()).append('\0');
}

const Record::Field* Record::Find(QAnyStringView key) const
{
    const auto field = std::ranges::find_if(m_fields, [key](const Field& each) { return each.Key == key; });
    return field == m_fields.end() ? nullptr : &*field;
}
