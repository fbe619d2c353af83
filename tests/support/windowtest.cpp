/*
 * Does a test's program-wide set-up: the platform's first, then Form1's screen readers.
 */
#include "windowtest.h"

#include "game/form1.h"
#include "platform/program.h"

namespace windowtest {

void setUpProgram()
{
    platform::setUpProgram();
    Form1::setUpScreenReaders();
}

} // namespace windowtest
