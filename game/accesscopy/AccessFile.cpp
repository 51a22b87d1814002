/*
 * Reads an Access file through mdbtools and hands each user table to a callback as a complete
 * AccessTable. The catalogue is walked once; for each entry, ReadTable binds a buffer to every
 * column, fetches row after row into those buffers and copies the values out. Only one table is
 * held at a time, and the first failure, of the reading or of the callback, ends the walk.
 */
#include "game/accesscopy/AccessFile.h"

#include <QFile>

#include <mdbtools.h>

#include <memory>
#include <vector>

namespace game {
namespace {

// The reader cuts a longer value without a word.
constexpr size_t kLongestValue = 1 << 20;

// Where the reader puts a column's value of the current row, as UTF-8 text.
struct Binding {
    int Type = 0;
    std::vector<char> Bytes = std::vector<char>(kLongestValue);
    int Length = 0;

    bool IsText() const { return Type == MDB_TEXT || Type == MDB_MEMO; }

    // An empty text stays an empty string, while an empty value of another type, such as a number,
    // becomes a null QVariant.
    QVariant Value() const
    {
        // Embedded objects stay behind in the Access file.
        if (Type == MDB_OLE || Type == MDB_BINARY || (Length == 0 && !IsText()))
            return {};
        return QString::fromUtf8(Bytes.data(), Length);
    }
};

Expected<AccessTable> ReadTable(MdbCatalogEntry* entry)
{
    AccessTable table{QString::fromUtf8(entry->object_name)};
    const Failure damaged("table " + table.Name + " is damaged");
    const std::unique_ptr<MdbTableDef, void (*)(MdbTableDef*)> definition(mdb_read_table(entry), mdb_free_tabledef);
    if (!definition || definition->num_cols > MDB_MAX_COLS || !mdb_read_columns(definition.get()))
        return damaged;

    // The reader keeps pointers into these bindings until the last row, so the vector gets its
    // full size here and must not grow afterwards.
    std::vector<Binding> bindings(definition->num_cols);
    for (int index = 0; Binding & binding : bindings) {
        const auto* column = static_cast<const MdbColumn*>(g_ptr_array_index(definition->columns, index++));
        binding.Type = column->col_type;
        // Columns are bound by numbers that start at 1, and index was already raised in the line
        // that fetched the column.
        mdb_bind_column(definition.get(), index, binding.Bytes.data(), &binding.Length);
        table.Columns.append({QString::fromUtf8(column->name), binding.IsText()});
    }

    mdb_rewind_table(definition.get());
    while (mdb_fetch_row(definition.get())) {
        QVariantList& row = table.Rows.emplace_back();
        for (const Binding& binding : bindings)
            row.append(binding.Value());
    }
    // A fetch that stops early looks like the end of the table, so the count in the definition
    // shows whether rows are missing.
    if (table.Rows.size() < qsizetype(definition->num_rows))
        return damaged;
    return table;
}

} // namespace

Result ReadAccessFile(const QString& path, const std::function<Result(const AccessTable&)>& take)
{
    const std::unique_ptr<MdbHandle, void (*)(MdbHandle*)> file(
        mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS), mdb_close);
    if (!file || !mdb_read_catalog(file.get(), MDB_TABLE))
        return Failure("the Access file is damaged");
    // Must equal the size of each Binding's buffer, since the reader writes up to this many bytes
    // into it.
    mdb_set_bind_size(file.get(), kLongestValue);
    mdb_set_date_fmt(file.get(), "%Y-%m-%d %H:%M:%S");
    mdb_set_shortdate_fmt(file.get(), "%Y-%m-%d");

    for (unsigned index = 0; index < file->num_catalog; ++index) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(file->catalog, index));
        if (!mdb_is_user_table(entry))
            continue;
        const Expected<AccessTable> table = ReadTable(entry);
        if (Result taken = table ? take(*table) : Failure(table.Error()); !taken)
            return taken;
    }
    return {};
}

} // namespace game
