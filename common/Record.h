#pragma once

#include <QList>
#include <QString>
#include <QVarLengthArray>

#include <optional>

/// One record of the game protocol, "=COMMAND;KEY=value;…". Values go in and come out plain; the record escapes.
class Record {
public:
    Record() = default;
    explicit Record(QAnyStringView command);
    Record(const Record&) = default;
    Record(Record&& other) noexcept;
    Record& operator=(const Record&) = default;
    Record& operator=(Record&& other) noexcept;
    ~Record() = default;

    /// Never fails: a text without a command gives a record with an empty one. Of equal keys the first counts.
    static Record Parse(QStringView text);

    /// A character that the wire cannot carry becomes '?' here already, so that sender and receiver agree.
    Record& Add(QAnyStringView key, const QString& value);
    Record& Add(QAnyStringView key, qint64 value);
    Record& Add(QAnyStringView key, const QList<int>& values);
    /// For the few values that peers expect unescaped.
    Record& AddVerbatim(QAnyStringView key, const QString& value);
    Record& Remove(QAnyStringView key);

    /// In upper case, however it is spelt on the wire.
    QString Command() const { return CommandText().toString().toUpper(); }
    bool Has(QAnyStringView key) const;
    /// Empty when absent.
    QString Text(QAnyStringView key) const;
    /// The leading number of the value; `fallback` when absent.
    int Number(QAnyStringView key, int fallback = 0) const;
    /// Nothing when absent or not a number as a whole.
    std::optional<int> StrictNumber(QAnyStringView key) const;
    /// A comma list, with empty items skipped. Nothing when an item is no number.
    std::optional<QList<int>> Numbers(QAnyStringView key) const;

    QString ToText() const { return m_text; }
    /// In code page 1252, with the closing NUL.
    QByteArray ToWire() const;

    bool operator==(const Record&) const = default;

private:
    /// Where a field's '=' and its end lie in the text. Its key begins after the end of the one before.
    struct Field {
        qsizetype Equals;
        qsizetype End;
        bool operator==(const Field&) const = default;
    };

    QStringView CommandText() const { return QStringView(m_text).sliced(1, m_commandEnd - 1); }
    /// The escaped value of the first field of that key; null when there is none.
    QStringView Escaped(QAnyStringView key) const;
    void AppendField(QAnyStringView key, QStringView escaped);

    /// The record as it is sent, so that sending it copies nothing and reading a value copies that value at most.
    QString m_text = QStringLiteral("=");
    qsizetype m_commandEnd = 1;
    /// Most records have a few fields, and need no list of their own on the heap.
    QVarLengthArray<Field, 8> m_fields;
};
