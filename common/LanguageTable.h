#pragma once

#include "platform/Result.h"

#include <QHash>
#include <QStringList>

#include <concepts>

/// The contents of db/Language.dat: every text in every language.
struct LanguageFile {
    /// A row is a text id and one text for each language. The second row holds the languages' names.
    QList<QStringList> Rows;

    static Expected<LanguageFile> Parse(const QByteArray& bytes);
    QByteArray ToBytes() const;
    QStringList LanguageNames() const;
};

/// The texts of the language in use.
class LanguageTable {
public:
    /// Languages count from 1. The first stands in for one that the file lacks.
    void Load(const LanguageFile& file, int language);
    /// 0 while none is loaded.
    int Language() const;

    /// The text with its markers resolved; empty for an unknown id.
    QString GetLangText(int id, const QStringList& arguments = {}) const;

    /// The same with texts and whole numbers as separate arguments.
    template <typename... Arguments>
    requires(sizeof...(Arguments) > 0
             && (... && (std::integral<Arguments> || std::convertible_to<Arguments, QString>))) QString
        GetLangText(int id, const Arguments&... arguments)
    const { return GetLangText(id, QStringList{AsText(arguments)...}); }

    /// The arguments of a received message, which come split at every colon. A colon in the last one, such as in a
    /// card's rules, is kept in it.
    QStringList MessageArguments(int id, const QStringList& fields) const;

private:
    static QString AsText(const QString& text) { return text; }
    static QString AsText(std::integral auto number) { return QString::number(number); }

    QHash<int, QString> m_texts;
};
