# Sourced by the checks that compare the Windows build, run under Wine, with the Linux build
# beside it: named checks (../checks.sh), the Linux build's programs, and the Windows form of
# a path for the Windows programs. A reference the Linux build lacks skips the check (77).
#   against-linux.sh LINUX_BUILD
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
sources=$(cd "$here/../.." && pwd)
. "$here/../checks.sh"

linux=$1
linux_host=$linux/orvane-host
linux_bundle=$linux/Orvane_artefacts/Release/VST3/Orvane.vst3
linux_converter=$linux/tools/converter/orvane-hrtf-convert
linux_standalone=$linux/Orvane_artefacts/Release/Standalone/Orvane

need_linux() {
    local file
    for file; do [ -e "$file" ] || { echo "skipped: the Linux build has no $file"; exit 77; }; done
}

# A Windows program, run by Wine, which reads its command line in the locale's encoding.
windows() { LC_ALL=C.UTF-8 wine "$@"; }

# Wine sees the Unix root as drive Z:.
windows_path() {
    local path
    path=$(realpath -m "$1")
    printf 'Z:%s' "${path//\//\\}"
}

# What a Windows program printed, as the Linux one would have: Unix line ends, and each
# PATH given in its Windows form written back as the Unix path (the longest first, so that
# a folder does not take the start of a file inside it).
#   as_linux_text TEXT PATH...
as_linux_text() {
    local text=${1//$'\r'/} path
    shift
    while read -r path; do
        [ -n "$path" ] && text=${text//"$(windows_path "$path")"/$path}
    done < <(printf '%s\n' "$@" | awk '{ print length, $0 }' | sort -rn | cut -d' ' -f2-)
    printf '%s' "$text"
}

# A named check that two WAV files are within LIMIT of each other, their largest difference
# printed with it.
#   check_renders WHAT A.wav B.wav LIMIT
check_renders() {
    local said
    if said=$(/usr/bin/python3 "$here/wav-difference.py" "$2" "$3" "$4" 2>&1); then ok "$1: $said"; else fail "$1: $said"; fi
}

# A named check that two saved states are identical, or differ only where two systems round
# differently, with what differs printed (state-difference.py).
#   check_states WHAT A.state B.state
check_states() {
    local said
    if said=$(/usr/bin/python3 "$here/state-difference.py" "$2" "$3" 2>&1); then ok "$1: $said"; else fail "$1: $said"; fi
}
