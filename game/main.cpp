#include "common/ui/Application.h"

int main(int, char** argv)
{
    const Application application(argv, "Tavrune");
    return 0;
}
