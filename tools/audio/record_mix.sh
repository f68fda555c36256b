#!/bin/sh
# Records what the game plays into a WAV file through OpenAL Soft's wave writer, in a windowed
# run under a virtual X server (the wave writer mixes in real time, like a sound card).
#
#   tools/audio/record_mix.sh GAME SCENE OUT.wav FRAMES [INPUT_SCRIPT]
#   tools/audio/record_mix.sh build/hullbreach Level1 /tmp/l1.wav 600 tests/scene/walk_right.txt
#
# Then measure it with tools/audio/mix_levels.py. The store lives in a fresh temporary folder so
# saved settings (the master volume) do not change the figures. The output is 32-bit float, as
# most sound servers take it, so samples beyond full scale show as clipped.
set -eu
if [ $# -lt 4 ]; then
  sed -n 2,9p "$0" >&2
  exit 2
fi
game=$1 scene=$2 out=$3 frames=$4 input=${5:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/alsoft.conf" <<CONF
[general]
sample-type = float32
frequency = 44100
channels = stereo
[wave]
file = $out
CONF
set -- --scene "$scene" --frames "$frames" --store "$work/store"
[ -n "$input" ] && set -- "$@" --input "$input"
env -u SDL_VIDEODRIVER ALSOFT_CONF="$work/alsoft.conf" ALSOFT_DRIVERS=wave SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 1280x720x24" "$game" "$@"
