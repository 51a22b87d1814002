// About 42,900 inputs a second with the sanitizers, over ten minutes with fifteen fuzzers running at once from grown
// corpora, of at most 256 bytes each.

#include "game/dbtools/PatchScript.h"

#include <cstdlib>

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const std::optional<PatchScript> script = ParsePatchScript(QByteArray(data, static_cast<qsizetype>(size)));
    if (!script)
        return 0;

    // The values come from the catalogue, which imported them from anybody's spoiler.
    PatchVariables variables{{"SET", script->Version}};
    for (const PatchStatement& statement : script->Statements) {
        if (statement.Sql.isEmpty())
            std::abort();
        QString sql = statement.Sql;
        ExpandPatchVariables(sql, variables);
        variables.insert(statement.Caption.left(8), statement.Sql);
    }

    // A value stays inside the literal that it stands in.
    for (const auto& [name, value] : variables.asKeyValueRange()) {
        QString literal = "'{VAR:" + name + "}'";
        const std::optional<QString> missing = ExpandPatchVariables(literal, variables);
        if (!name.contains(u'}') && (missing || literal != u'\'' + QString(value).replace("'", "''") + u'\''))
            std::abort();
    }
    return 0;
}
