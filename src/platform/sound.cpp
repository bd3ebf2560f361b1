// Sound cues: not wired to an audio output yet, so every cue is skipped quietly.
#include "sound.h"

bool PlaySound(const char *, unsigned)
{
    return false;
}
