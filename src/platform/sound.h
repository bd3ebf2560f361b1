// Sound cues on one channel, in the manner of the classic PlaySound call: a cue cuts off the one
// playing unless it asks not to. Without an audio device nothing plays and nothing fails.
#pragma once

enum SoundFlags : unsigned {
    SND_SYNC = 0x0000,
    SND_ASYNC = 0x0001,
    SND_NODEFAULT = 0x0002,
    SND_NOSTOP = 0x0010,
    SND_RESOURCE = 0x00040004,
};

// Plays the game's cue of that name ("SND_DOWN", "SND_LINE", "SND_SCORE"). With SND_NOSTOP it
// plays only if no cue is playing. Returns whether the cue was started.
bool PlaySound(const char *name, unsigned flags);
