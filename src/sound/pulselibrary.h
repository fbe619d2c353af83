/*
 * Names, in one list, the PulseAudio client functions the player calls, and turns that list into a
 * table of function pointers filled at run time. The same list expands twice: here into one field
 * per function, and in pulselibrary.cpp into a dlsym lookup for each, so adding a name to the list
 * adds both the field and its lookup. load() hands out the table only when the library opened and
 * every name resolved; callers check it for nullptr, then call through it as
 * pa->pa_stream_write(...). The PulseAudio header is still needed at build time for the types and
 * declarations the fields copy.
 */
#pragma once

#include <pulse/pulseaudio.h>

namespace sound {

// The functions of the PulseAudio client library the player calls.
#define ZORBLY_PULSE_FUNCTIONS(X)                                                                            \
    X(pa_channel_map_init_extend)                                                                            \
    X(pa_context_connect)                                                                                    \
    X(pa_context_disconnect)                                                                                 \
    X(pa_context_get_server_info)                                                                            \
    X(pa_context_get_state)                                                                                  \
    X(pa_context_new_with_proplist)                                                                          \
    X(pa_context_set_state_callback)                                                                         \
    X(pa_context_unref)                                                                                      \
    X(pa_mainloop_free)                                                                                      \
    X(pa_mainloop_get_api)                                                                                   \
    X(pa_mainloop_iterate)                                                                                   \
    X(pa_mainloop_new)                                                                                       \
    X(pa_mainloop_quit)                                                                                      \
    X(pa_operation_unref)                                                                                    \
    X(pa_proplist_free)                                                                                      \
    X(pa_proplist_new)                                                                                       \
    X(pa_proplist_sets)                                                                                      \
    X(pa_stream_connect_playback)                                                                            \
    X(pa_stream_disconnect)                                                                                  \
    X(pa_stream_drain)                                                                                       \
    X(pa_stream_get_state)                                                                                   \
    X(pa_stream_new)                                                                                         \
    X(pa_stream_set_state_callback)                                                                          \
    X(pa_stream_set_write_callback)                                                                          \
    X(pa_stream_unref)                                                                                       \
    X(pa_stream_writable_size)                                                                               \
    X(pa_stream_write)                                                                                       \
    X(pa_usec_to_bytes)

/// The PulseAudio client library, loaded by the player's thread when it is first needed rather than with
/// the program: it brings a dozen libraries of its own (sound-file codecs among them), whose loading
/// would lengthen every start.
struct PulseLibrary
{
// decltype(&::name) gives each field the exact pointer type of the declared function, so every
// call through the table is checked against the library's own signature; the field stays nullptr
// until load() fills it.
#define ZORBLY_PULSE_POINTER(name) decltype(&::name) name = nullptr;
    // Expands to one field per listed name, for example a field pa_mainloop_new of type
    // decltype(&::pa_mainloop_new); the macro is undefined right after, so the name stays free
    // elsewhere.
    ZORBLY_PULSE_FUNCTIONS(ZORBLY_PULSE_POINTER)
#undef ZORBLY_PULSE_POINTER

    /// The library, loaded once and kept for the life of the program; nullptr when it is not installed.
    static const PulseLibrary *load();
};

} // namespace sound
