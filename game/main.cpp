#include "common/Product.h"
#include "common/ui/Application.h"
#include "game/foundation/Startup.h"
#include "game/foundation/ui/Boot.h"

#include <cstdlib>

int main(int, char** argv)
{
    const Application application(argv, kGameProgram);
    game::Startup startup(ProgramFolder::OfThisProgram());
    const std::optional<game::CommandLine> line = game::Boot(startup, application.Arguments());
    if (!line)
        return EXIT_FAILURE;
    return EXIT_SUCCESS;
}
