#!/bin/sh
# Makes the program's sound files with sox's synthesiser alone, so every sound we ship is our own.
#
#   tools/make-sounds.sh [folder]     (default: assets/sounds of this work tree)
#
# tada.wav       right answer: a short rising "ta-ta-daa" fanfare ending on a major chord
# uhoh.wav       wrong answer: a soft falling minor third, "uh-oh", in round sine tones
# fire.wav       missile launch: a quick falling "pew"
# explosion.wav  hit: a soft, low, rumbling boom
# default.wav    compiled into the program; played when a sound file is missing or cannot be played
#
# All are plain PCM WAVE (format 1, no extensible header), 22050 Hz, 16-bit, mono, under one second.
# -R makes sox seed its noise and dither the same way every run, so the files come out identical.
set -eu

out=${1:-$(cd "$(dirname "$0")/.." && pwd)/assets/sounds}
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

rate=22050
wave="-r $rate -b 16 -c 1 -e signed-integer -t wavpcm"

# voices <file> <channels> <synth arguments...>: one voice per channel, mixed down to one 32-bit channel
# so the pieces can be joined and shaped before the final 16-bit file is written.
voices()
{
    file=$1
    channels=$2
    shift 2
    sox -R -r $rate -c "$channels" -n -b 32 -c 1 "$tmp/$file" synth "$@" remix -
}

# tada: two short steps up to a held C major chord with a light shimmer (tremolo).
voices ta1.wav 2 0.09 triangle C5 triangle E5 fade h 0.005 0.09 0.02
voices ta2.wav 2 0.09 triangle E5 triangle G5 fade h 0.005 0.09 0.02
voices daa.wav 4 0.55 triangle C5 triangle E5 triangle G5 sine C6 tremolo 7 25 fade h 0.005 0.55 0.35
sox -R "$tmp/ta1.wav" "$tmp/ta2.wav" "$tmp/daa.wav" $wave "$out/tada.wav" \
    lowpass 4000 gain -n -3

# uhoh: G4 then E4, each a sine with a quiet octave above for warmth; the second note sags a little.
voices uh.wav 2 0.18 sine G4 sine G5 fade h 0.02 0.18 0.06
voices oh.wav 2 0.36 sine 329.6:311.1 sine 659.3:622.3 fade h 0.02 0.36 0.22
sox -R "$tmp/uh.wav" "$tmp/oh.wav" $wave "$out/uhoh.wav" \
    pad 0 0.02 gain -n -6

# fire: a falling sweep, sine with a softer triangle an octave down.
voices pew.wav 2 0.24 sine 1500:260 triangle 750:130 fade q 0.003 0.24 0.16
sox -R "$tmp/pew.wav" $wave "$out/fire.wav" lowpass 5000 gain -n -5

# explosion: low-passed brown noise over a falling low thump, dying away.
voices boom.wav 2 0.8 brownnoise sine 95:38 fade q 0.004 0.8 0.7
sox -R "$tmp/boom.wav" $wave "$out/explosion.wav" lowpass 500 lowpass 500 gain -n -4

# default: a short, soft beep.
voices beep.wav 2 0.16 sine 660 sine 1320 fade h 0.01 0.16 0.09
sox -R "$tmp/beep.wav" $wave "$out/default.wav" gain -n -10
