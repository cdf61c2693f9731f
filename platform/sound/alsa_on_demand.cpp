// ALSA's calls, made through the library loaded when the first of them is made: the sound
// device opens once the window has shown its first frame, so the program starts without
// loading and binding libasound, and a desktop without it plays no beep instead of refusing
// to start.
#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include <cerrno>

namespace {

// Loads the library once and keeps the handle for the life of the process: the static is set by
// the first caller, with other threads held back meanwhile, and a failed load stays null and is
// not tried again. The handle is not closed, because the function pointers cached in the wrappers
// below point into it.
void* alsaLibrary() {
    static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    return library;
}

// Looks only in the loaded library and what it depends on, so the name finds ALSA's function and
// not the wrapper of the same name here, which would call itself. Null stands for a missing
// library and a missing symbol alike.
template <class Function>
Function* alsaFunction(const char* name) {
    void* const library = alsaLibrary();
    return library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
}

// Negative, as ALSA's own errors are, so callers that test for a result below 0 need no special
// case.
constexpr int kMissing = -ENOENT;

}  // namespace

// ALSA's own function of that name, looked up once, or the answer given without the library.
#define ALSA_CALL(name, missing, ...)                                \
    static auto* const real = alsaFunction<decltype(::name)>(#name); \
    return real ? real(__VA_ARGS__) : (missing)

// The first ALSA call openDevice() makes, so the library is loaded here, on the sound thread.
int snd_lib_error_set_handler(snd_lib_error_handler_t handler) {
    ALSA_CALL(snd_lib_error_set_handler, kMissing, handler);
}
// Without the library `*pcm` is left untouched and openDevice() returns no device, so the calls
// that need an open stream are not reached. Later attempts get the same answer, since the failed
// lookup is cached too.
int snd_pcm_open(snd_pcm_t** pcm, const char* name, snd_pcm_stream_t stream, int mode) {
    ALSA_CALL(snd_pcm_open, kMissing, pcm, name, stream, mode);
}
int snd_pcm_close(snd_pcm_t* pcm) { ALSA_CALL(snd_pcm_close, kMissing, pcm); }
int snd_pcm_prepare(snd_pcm_t* pcm) { ALSA_CALL(snd_pcm_prepare, kMissing, pcm); }
int snd_pcm_drop(snd_pcm_t* pcm) { ALSA_CALL(snd_pcm_drop, kMissing, pcm); }
int snd_pcm_pause(snd_pcm_t* pcm, int enable) { ALSA_CALL(snd_pcm_pause, kMissing, pcm, enable); }
int snd_pcm_wait(snd_pcm_t* pcm, int timeout) { ALSA_CALL(snd_pcm_wait, kMissing, pcm, timeout); }
int snd_pcm_recover(snd_pcm_t* pcm, int err, int silent) {
    ALSA_CALL(snd_pcm_recover, kMissing, pcm, err, silent);
}
// A failure leaves `*delay` as it was, so the caller must check the result first.
int snd_pcm_delay(snd_pcm_t* pcm, snd_pcm_sframes_t* delay) {
    ALSA_CALL(snd_pcm_delay, kMissing, pcm, delay);
}
// A state has no error value. This one is neither prepared, paused nor running, so resume() goes
// on to a prepare that fails, and playOut() ends its loop.
snd_pcm_state_t snd_pcm_state(snd_pcm_t* pcm) {
    ALSA_CALL(snd_pcm_state, SND_PCM_STATE_DISCONNECTED, pcm);
}
snd_pcm_sframes_t snd_pcm_avail_update(snd_pcm_t* pcm) {
    ALSA_CALL(snd_pcm_avail_update, kMissing, pcm);
}
// -ENOENT differs from -EAGAIN, so write() takes it for a failure to recover from, not for a full
// buffer to wait on.
snd_pcm_sframes_t snd_pcm_writei(snd_pcm_t* pcm, const void* buffer, snd_pcm_uframes_t size) {
    ALSA_CALL(snd_pcm_writei, kMissing, pcm, buffer, size);
}

// Only asked for once a device is open, so the library is there.
size_t snd_pcm_hw_params_sizeof() { ALSA_CALL(snd_pcm_hw_params_sizeof, 0); }
// The alloca macro in configure() calls this, as only the library knows the size of the structure.
size_t snd_pcm_sw_params_sizeof() { ALSA_CALL(snd_pcm_sw_params_sizeof, 0); }

// On success ALSA also prepares the stream, which is the state resume() accepts for a first tone.
int snd_pcm_hw_params(snd_pcm_t* pcm, snd_pcm_hw_params_t* params) {
    ALSA_CALL(snd_pcm_hw_params, kMissing, pcm, params);
}
int snd_pcm_hw_params_any(snd_pcm_t* pcm, snd_pcm_hw_params_t* params) {
    ALSA_CALL(snd_pcm_hw_params_any, kMissing, pcm, params);
}
// A yes or no, not an error code: configure() tests it against 0, so kMissing would read as a
// device that can pause.
int snd_pcm_hw_params_can_pause(const snd_pcm_hw_params_t* params) {
    ALSA_CALL(snd_pcm_hw_params_can_pause, 0, params);
}
int snd_pcm_hw_params_get_buffer_size(const snd_pcm_hw_params_t* params, snd_pcm_uframes_t* val) {
    ALSA_CALL(snd_pcm_hw_params_get_buffer_size, kMissing, params, val);
}
int snd_pcm_hw_params_get_period_size(const snd_pcm_hw_params_t* params, snd_pcm_uframes_t* frames,
                                      int* dir) {
    ALSA_CALL(snd_pcm_hw_params_get_period_size, kMissing, params, frames, dir);
}
int snd_pcm_hw_params_set_access(snd_pcm_t* pcm, snd_pcm_hw_params_t* params,
                                 snd_pcm_access_t access) {
    ALSA_CALL(snd_pcm_hw_params_set_access, kMissing, pcm, params, access);
}
int snd_pcm_hw_params_set_format(snd_pcm_t* pcm, snd_pcm_hw_params_t* params,
                                 snd_pcm_format_t val) {
    ALSA_CALL(snd_pcm_hw_params_set_format, kMissing, pcm, params, val);
}
int snd_pcm_hw_params_set_channels(snd_pcm_t* pcm, snd_pcm_hw_params_t* params, unsigned val) {
    ALSA_CALL(snd_pcm_hw_params_set_channels, kMissing, pcm, params, val);
}
int snd_pcm_hw_params_set_rate(snd_pcm_t* pcm, snd_pcm_hw_params_t* params, unsigned val, int dir) {
    ALSA_CALL(snd_pcm_hw_params_set_rate, kMissing, pcm, params, val, dir);
}
int snd_pcm_hw_params_set_rate_resample(snd_pcm_t* pcm, snd_pcm_hw_params_t* params, unsigned val) {
    ALSA_CALL(snd_pcm_hw_params_set_rate_resample, kMissing, pcm, params, val);
}
// `val` goes in as the wish and comes out as what the device grants.
int snd_pcm_hw_params_set_buffer_time_near(snd_pcm_t* pcm, snd_pcm_hw_params_t* params,
                                           unsigned* val, int* dir) {
    ALSA_CALL(snd_pcm_hw_params_set_buffer_time_near, kMissing, pcm, params, val, dir);
}
int snd_pcm_hw_params_set_period_time_near(snd_pcm_t* pcm, snd_pcm_hw_params_t* params,
                                           unsigned* val, int* dir) {
    ALSA_CALL(snd_pcm_hw_params_set_period_time_near, kMissing, pcm, params, val, dir);
}

int snd_pcm_sw_params(snd_pcm_t* pcm, snd_pcm_sw_params_t* params) {
    ALSA_CALL(snd_pcm_sw_params, kMissing, pcm, params);
}
int snd_pcm_sw_params_current(snd_pcm_t* pcm, snd_pcm_sw_params_t* params) {
    ALSA_CALL(snd_pcm_sw_params_current, kMissing, pcm, params);
}
int snd_pcm_sw_params_set_avail_min(snd_pcm_t* pcm, snd_pcm_sw_params_t* params,
                                    snd_pcm_uframes_t val) {
    ALSA_CALL(snd_pcm_sw_params_set_avail_min, kMissing, pcm, params, val);
}
// The stream starts by itself once this many frames are queued. A granted period of 480 frames in
// a buffer of 9600 gives min(480, 9600) = 480; a threshold above the buffer size could not be
// reached by writing.
int snd_pcm_sw_params_set_start_threshold(snd_pcm_t* pcm, snd_pcm_sw_params_t* params,
                                          snd_pcm_uframes_t val) {
    ALSA_CALL(snd_pcm_sw_params_set_start_threshold, kMissing, pcm, params, val);
}
