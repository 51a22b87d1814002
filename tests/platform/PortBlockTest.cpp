/*
 * Checks that a block of ports is placed beside the range the system hands out by itself, and that
 * construction throws when neither side has room.
 */
#include "tests/support/PortBlock.h"

#include "tests/support/Testing.h"

#include <QString>

#include <stdexcept>

TEST(PortBlock, LiesOutsideTheSystemsOwnRangeWhereverThatLies)
{
    // Where there is room below, the block lies within the 5000 ports before the range: 32768 -
    // 5000 = 27768.
    const struct {
        PortBlock::Range system;
        int lowest;
        int highest;
    } cases[] = {
        {{32768, 60999}, 27768, 32767},
        // A range that starts low leaves room only above it.
        {{1024, 60999}, 61000, 65535},
        {{1030, 60999}, 61000, 65535},
        {{20000, 65535}, 15000, 19999},
    };
    for (const auto& c : cases) {
        const PortBlock block(c.system);
        // The port just before First() must be free too, so it is checked as the lower end.
        EXPECT_GE(block.First() - 1, c.lowest) << c.system.first;
        EXPECT_LE(block.First() + PortBlock::kPorts - 1, c.highest) << c.system.first;
    }
}

TEST(PortBlock, StopsWithTheRangeWhereNoBlockFits)
{
    // The second range leaves six ports below it, from 1024, and five above, too few for a block.
    for (const PortBlock::Range& system : {PortBlock::Range{1024, 65535}, PortBlock::Range{1030, 65530}}) {
        try {
            const PortBlock block(system);
            ADD_FAILURE() << "a block at " << block.First();
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(),
                        testing::HasSubstr(QString("range %1-%2").arg(system.first).arg(system.second).toStdString()));
            // The message must name the system setting, so that whoever reads it knows what to
            // change.
            EXPECT_THAT(error.what(), testing::HasSubstr("ip_local_port_range"));
        }
    }
}
