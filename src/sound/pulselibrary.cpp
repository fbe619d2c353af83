#include "sound/pulselibrary.h"

#include <dlfcn.h>

namespace sound {

const PulseLibrary *PulseLibrary::load()
{
    static const PulseLibrary *const library = []() -> const PulseLibrary * {
        // Never closed: the library keeps state of its own for the life of the process.
        void *handle = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return nullptr;
        static PulseLibrary functions;
        bool complete = true;
#define ZORBLY_PULSE_RESOLVE(name)                                                                           \
    functions.name = reinterpret_cast<decltype(functions.name)>(dlsym(handle, #name));                       \
    complete = complete && functions.name;
        ZORBLY_PULSE_FUNCTIONS(ZORBLY_PULSE_RESOLVE)
#undef ZORBLY_PULSE_RESOLVE
        return complete ? &functions : nullptr;
    }();
    return library;
}

} // namespace sound
