#!/usr/bin/env bash
# The Standalone app under Xvfb with an ALSA device that needs no sound card: it opens its
# window, runs its audio device, and moves its input along the saved path in time with
# its own 120 bpm clock. ALSA's file plugin feeds the input from noise and hands the output
# to a reader that keeps its first seconds.
# usage: standalone-app.sh APP HOST VST3_BUNDLE [SCREENSHOT.png]
set -u
for tool in xvfb-run xwininfo; do command -v $tool >/dev/null || { echo "skipped: $tool not installed"; exit 77; }; done
app=$1 host=$2 vst3=$3 screenshot=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
. "$(dirname "$0")/../checks.sh"

# A home of its own: ALSA's configuration and the app's saved settings (input not muted,
# the demo circle as its state, in JUCE's text form of the state bytes).
home="$work/home"
mkdir -p "$home/.config"
mkfifo "$work/in.fifo" "$work/out.fifo"
cat >"$home/.asoundrc" <<ALSA
pcm.!default {
    type asym
    playback.pcm { type file slave.pcm "null" file "$work/out.fifo" format "raw" }
    capture.pcm { type file slave.pcm "null" file "/dev/null" infile "$work/in.fifo" format "raw" }
}
ALSA
"$host" info "$vst3" --path "$here/../../scripts/demo/circle-path.json" --set length=2 \
    --save-lv2-preset "$work/state.lv2" >/dev/null
state=$(sed -n 's/.*:StateString> "\(.*\)"$/\1/p' "$work/state.lv2/state.ttl")
cat >"$home/.config/Orvane.settings" <<SETTINGS
<?xml version="1.0" encoding="UTF-8"?>
<PROPERTIES>
  <VALUE name="shouldMuteInput" val="0"/>
  <VALUE name="filterState" val="$state"/>
</PROPERTIES>
SETTINGS

cat >"$work/session.sh" <<SESSION
/usr/bin/python3 "$here/standalone-audio.py" noise "$work/in.fifo" &
writer=\$!
/usr/bin/python3 "$here/standalone-audio.py" keep "$work/out.fifo" "$work/out.raw" &
reader=\$!
"$app" >"$work/app.log" 2>&1 &
pid=\$!
# The window, and the seconds of sound the check reads, however long a busy machine takes.
for i in \$(seq 1200); do xwininfo -root -tree | grep -q '"Orvane": ("Orvane"' && break; sleep 0.1; done
for i in \$(seq 1200); do [ -e "$work/out.raw.ready" ] && break; sleep 0.1; done
xwininfo -root -tree | grep '"Orvane": ("Orvane"' >"$work/window"
cat /proc/\$pid/task/*/comm >"$work/threads"
[ -n "$screenshot" ] && command -v import >/dev/null && import -window root "$screenshot"
kill \$pid
wait \$pid
kill \$writer 2>/dev/null
wait \$reader
SESSION
HOME="$home" timeout 600 xvfb-run -a -s "-screen 0 1400x1000x24" bash "$work/session.sh"

check "the window opens: $(sed 's/^ *//' "$work/window")" 'grep -qE "\) +([0-9]{3,})x([0-9]{3,})\+" "$work/window"'
check "the audio device runs (JUCE ALSA thread)" 'grep -qx "JUCE ALSA" "$work/threads"'
check "the input moves around the listener once per bar at 120 bpm" '/usr/bin/python3 "$here/standalone-audio.py" check "$work/out.raw"'

[ "$failures" -eq 0 ]
