/*
 * Keeps the one living Platform in a file-wide pointer that the constructor sets and the
 * destructor clears.
 */
#include "platform/Platform.h"

namespace zintari {

namespace {

Platform* currentPlatform = nullptr;

} // namespace

Platform::Platform()
{
    Q_ASSERT(!currentPlatform);
    currentPlatform = this;
}

Platform::~Platform()
{
    currentPlatform = nullptr;
}

Platform& Platform::Current()
{
    Q_ASSERT(currentPlatform);
    return *currentPlatform;
}

} // namespace zintari
