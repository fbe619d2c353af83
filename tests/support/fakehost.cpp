#include "fakehost.h"

#include <QApplication>
#include <QWidget>

FakeHost::FakeHost()
{
    platform::setHost(this);
}

FakeHost::~FakeHost()
{
    platform::setHost(nullptr);
}

void FakeHost::endProgram()
{
    ++programEnds;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        window->close();
}
