/*
 * Looks up a Problem's text in the language table and reports it with its cause.
 */
#include "game/foundation/catalogue/Problem.h"

#include "game/foundation/Startup.h"

namespace game {

void ReportProblem(Startup& startup, const Problem& problem)
{
    startup.ReportError(startup.Language.GetLangText(problem.TextId, problem.Arguments), problem.Cause);
}

} // namespace game
