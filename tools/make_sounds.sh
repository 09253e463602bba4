#!/usr/bin/env bash
# Makes the six sound effects in resources/sounds from synthesised tones and
# noise. Needs sox and lame (apt-get install sox lame).
set -euo pipefail
cd "$(dirname "$0")/.."
out=resources/sounds
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# sox in repeatable mode (fixed noise seed), 44.1 kHz mono.
tone() { local file=$1; shift; sox -R -n -r 44100 -c 1 -b 16 "$work/$file" "$@"; }

# One note of a melody: a slightly detuned saw pair, soft attack and release.
note() {
  local file=$1 freq=$2 length=$3
  tone "$file" synth "$length" sawtooth "$freq" sawtooth mix "$(awk "BEGIN { print $freq * 1.004 }")" \
    lowpass 2500 fade q 0.01 "$length" 0.06
}

# Finishes a raw effect: peak at -3 dBFS, a little room, then MP3.
finish() {
  local name=$1
  sox -R "$work/$name.raw.wav" "$work/$name.wav" gain -n -3
  lame --quiet --noreplaygain -m m -b 96 "$work/$name.wav" "$out/$name.mp3"
}

# move: a short wooden tock, two damped partials and a click of noise.
tone move_body.wav synth 0.12 sine 780 sine mix 1710 fade l 0.001 0.12 0.115
tone move_click.wav synth 0.012 brownnoise fade l 0 0.012 0.011
sox -R -m "$work/move_body.wav" "$work/move_click.wav" "$work/move.raw.wav" \
  lowpass 3000 pad 0 0.02
finish move

# illegal: a low buzz.
tone illegal.raw.wav synth 0.32 square 98 square mix 101 lowpass 900 \
  fade h 0.01 0.32 0.08
finish illegal

# begin: a soft bright chime (C6 with its fifth), ringing out.
tone begin.raw.wav synth 0.8 sine 1046.5 sine mix 1568 sine mix 2093 \
  fade q 0.004 0.8 0.76
finish begin

# ready: a softer, lower chime (G5 with its fifth).
tone ready.raw.wav synth 0.6 sine 784 sine mix 1174.7 fade q 0.004 0.6 0.56
finish ready

# pass: a falling two-tone.
tone pass_high.wav synth 0.18 sine 659.3 fade q 0.01 0.18 0.05
tone pass_low.wav synth 0.26 sine 440 fade q 0.01 0.26 0.16
sox -R "$work/pass_high.wav" "$work/pass_low.wav" "$work/pass.raw.wav"
finish pass

# gameover: a short rising fanfare C5 E5 G5 C6.
note fan1.wav 523.25 0.13
note fan2.wav 659.26 0.13
note fan3.wav 783.99 0.13
note fan4.wav 1046.5 0.45
sox -R "$work/fan1.wav" "$work/fan2.wav" "$work/fan3.wav" "$work/fan4.wav" \
  "$work/gameover.raw.wav"
finish gameover

ls -l "$out"
