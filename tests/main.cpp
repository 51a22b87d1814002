#include "tests/support/TestApplication.h"

#include <gmock/gmock.h>

#ifdef __SANITIZE_ADDRESS__
// Qt loses the fontconfig patterns that it caches for the fallback fonts once a text needs them, as Hebrew and Arabic
// do: a few kilobytes for each font. Only Qt calls fontconfig, which has no frame pointers to name Qt in the stack.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
#endif

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const TestApplication application(argv);
    return RUN_ALL_TESTS();
}
