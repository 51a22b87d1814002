#pragma once

#include <QList>
#include <QString>

#include <optional>

/// One record of the game protocol, "=COMMAND;KEY=value;…". Values go in and come out plain; the record escapes.
class Record {
public:
    Record() = default;
    explicit Record(QString command);

    /// Never fails: a text without a command gives a record with an empty one. Of equal keys the first counts.
    static Record Parse(QStringView text);

    /// A character that the wire cannot carry becomes '?' here already, so that sender and receiver agree.
    Record& Add(const QString& key, const QString& value);
    Record& Add(const QString& key, qint64 value);
    Record& Add(const QString& key, const QList<int>& values);
    /// For the few values that peers expect unescaped.
    Record& AddVerbatim(const QString& key, const QString& value);
    Record& Remove(QAnyStringView key);

    /// In upper case, however it is spelt on the wire.
    QString Command() const { return m_command.toUpper(); }
    bool Has(QAnyStringView key) const;
    /// Empty when absent.
    QString Text(QAnyStringView key) const;
    /// The leading number of the value; `fallback` when absent.
    int Number(QAnyStringView key, int fallback = 0) const;
    /// Nothing when absent or not a number as a whole.
    std::optional<int> StrictNumber(QAnyStringView key) const;
    /// A comma list, with empty items skipped. Nothing when an item is no number.
    std::optional<QList<int>> Numbers(QAnyStringView key) const;

    QString ToText() const;
    /// In code page 1252, with the closing NUL.
    QByteArray ToWire() const;

    bool operator==(const Record&) const = default;

private:
    struct Field {
        QString Key;
        QString Escaped;
        bool operator==(const Field&) const = default;
    };

    const Field* Find(QAnyStringView key) const;

    QString m_command;
    QList<Field> m_fields;
};
