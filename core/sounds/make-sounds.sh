#!/usr/bin/env bash
# Makes the shipped sounds with SoX: 16 kHz mono 16-bit PCM WAVE. The ringtones and the ringback are looped
# by the telephone; the other sounds play once. The output is committed; run this again only to change a sound.
#   bash core/sounds/make-sounds.sh
set -euo pipefail

out_dir=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rate=16000
# No dither and a fixed seed, so that the same SoX writes the same bytes.
sox_() { sox -D -R "$@"; }
float=(-r "$rate" -c 1 -e floating-point -b 32)

# segment <seconds> <hz>:<weight>... -- <effects...>: one segment of sine partials mixed down to mono.
segment() {
    local length=$1
    shift
    local generators=() mix=() i=0 partial
    while [[ $# -gt 0 && $1 != -- ]]; do
        partial=$1
        shift
        i=$((i + 1))
        generators+=(sine "${partial%%:*}")
        mix+=("${i}v${partial##*:}")
    done
    [[ $# -gt 0 ]] && shift
    local file
    file=$(mktemp -p "$work" XXXXXX.wav)
    sox_ -r "$rate" -c "$i" -n -e floating-point -b 32 "$file" synth "$length" "${generators[@]}" \
        remix "$(IFS=,; echo "${mix[*]}")" "$@"
    echo "$file"
}

pause() {
    local file
    file=$(mktemp -p "$work" XXXXXX.wav)
    sox_ -n "${float[@]}" "$file" trim 0 "$1"
    echo "$file"
}

# finish <name> <peak dBFS> <segments...>
finish() {
    local name=$1 peak=$2
    shift 2
    sox_ "$@" -r "$rate" -c 1 -e signed-integer -b 16 "$out_dir/$name" norm "$peak"
}

# classic: an electric bell's trill, twice, then a pause (0.4 on, 0.2 off, 0.4 on, 2 off).
trill=$(segment 0.4 650:0.5 820:0.5 -- tremolo 25 90 fade q 0.01 0.4 0.03)
finish ring-classic.wav -4 "$trill" "$(pause 0.2)" "$trill" "$(pause 2.0)"

# bell: a struck bell, high then low, each partial dying away.
ding=$(segment 1.2 1046.5:0.55 2093:0.25 2888:0.14 5651:0.06 -- fade l 0.005 1.2 1.15)
dong=$(segment 1.4 784:0.55 1568:0.25 2164:0.14 4234:0.06 -- fade l 0.005 1.4 1.35)
finish ring-bell.wav -4 "$ding" "$dong" "$(pause 0.6)"

# soft: three quiet chime notes rising (E5, G5, C6), then a long pause.
chime() { segment 0.45 "$1:0.8" "$2:0.2" -- fade q 0.04 0.45 0.35; }
finish ring-soft.wav -12 "$(chime 659.3 1318.5)" "$(chime 784 1568)" "$(chime 1046.5 2093)" "$(pause 1.6)"

# digital: two bursts of four short electronic beeps.
beep=$(segment 0.08 1400:0.75 2800:0.25 -- fade t 0.005 0.08 0.005)
gap=$(pause 0.05)
burst=("$beep" "$gap" "$beep" "$gap" "$beep" "$gap" "$beep")
finish ring-digital.wav -5 "${burst[@]}" "$(pause 0.3)" "${burst[@]}" "$(pause 1.4)"

# insistent: a fast two-note warble, loud, with only a short pause.
high=$(segment 0.1 1280:0.75 2560:0.25 -- fade t 0.005 0.1 0.005)
low=$(segment 0.1 960:0.75 1920:0.25 -- fade t 0.005 0.1 0.005)
warble=()
for _ in 1 2 3 4 5 6 7 8; do warble+=("$high" "$low"); done
finish ring-insistent.wav -2 "${warble[@]}" "$(pause 0.5)"

# The call's tones, after the European ones: 425 Hz.
# ringback: one cadence, one second of tone and four of silence; the player loops it.
finish ringback.wav -8 "$(segment 1.0 425:0.9 -- fade t 0.01 1.0 0.01)" "$(pause 4.0)"

# busy: four cadences of half a second on and half a second off.
busy_on=$(segment 0.5 425:0.9 -- fade t 0.01 0.5 0.01)
busy_off=$(pause 0.5)
finish busy.wav -8 "$busy_on" "$busy_off" "$busy_on" "$busy_off" "$busy_on" "$busy_off" "$busy_on" "$busy_off"

# disconnect: two notes falling, the far end has gone.
finish disconnect.wav -8 "$(segment 0.18 660:0.75 1320:0.2 -- fade t 0.005 0.18 0.03)" "$(pause 0.04)" \
    "$(segment 0.3 440:0.75 880:0.2 -- fade t 0.005 0.3 0.12)"

# auto-answer: two short notes rising, the phone has answered by itself.
finish auto-answer.wav -8 "$(segment 0.12 880:0.75 1760:0.2 -- fade t 0.005 0.12 0.02)" "$(pause 0.04)" \
    "$(segment 0.2 1318.5:0.75 2637:0.2 -- fade t 0.005 0.2 0.08)"

# The keys' tones: each key's row and column frequencies together, 150 ms.
dtmf() {
    finish "dtmf-$1.wav" -6 "$(segment 0.15 "$2:0.45" "$3:0.45" -- fade t 0.005 0.15 0.005)"
}
dtmf 1 697 1209
dtmf 2 697 1336
dtmf 3 697 1477
dtmf 4 770 1209
dtmf 5 770 1336
dtmf 6 770 1477
dtmf 7 852 1209
dtmf 8 852 1336
dtmf 9 852 1477
dtmf star 941 1209
dtmf 0 941 1336
dtmf hash 941 1477

# recording-notice: a chime announcing that the call is recorded, three bell notes falling (G5, E5, C5),
# twice, dying away. No voice is synthesised.
bell_note() { segment 0.6 "$1:0.55" "$2:0.25" "$3:0.15" -- fade l 0.005 0.6 0.5; }
notice_notes=("$(bell_note 784 1568 2352)" "$(bell_note 659.3 1318.5 1977.8)" "$(bell_note 523.3 1046.5 1569.8)")
finish recording-notice.wav -6 "${notice_notes[@]}" "$(pause 0.5)" "${notice_notes[@]}" "$(pause 0.4)"

# recording-tone: one short beep, repeated by the telephone at the chosen interval.
finish recording-tone.wav -10 "$(segment 0.2 1400:0.75 2800:0.2 -- fade t 0.01 0.2 0.02)"

# test: a rising arpeggio (C5, E5, G5, C6) to try the speakers with.
arpeggio_note() { segment 0.35 "$1:0.75" "$2:0.2" -- fade q 0.01 0.35 0.1; }
finish test.wav -6 "$(arpeggio_note 523.3 1046.5)" "$(arpeggio_note 659.3 1318.5)" \
    "$(arpeggio_note 784 1568)" "$(segment 0.6 1046.5:0.75 2093:0.2 -- fade q 0.01 0.6 0.4)"
