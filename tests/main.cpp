#include "tests/support/TestApplication.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const TestApplication application(argv);
    return RUN_ALL_TESTS();
}
