/*
 * Installs itself as the platform host while alive; ending the program counts and closes windows.
 */
#include "fakehost.h"

#include "platform/program.h"

FakeHost::FakeHost() { platform::setHost(this); }

FakeHost::~FakeHost() { platform::setHost(nullptr); }

void FakeHost::endProgram()
{
    ++programEnds;
    platform::closeEveryWindow();
}
