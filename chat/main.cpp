#include "common/ui/Application.h"

int main(int, char** argv)
{
    const Application application(argv, "Orlisk");
    return 0;
}
