#!/usr/bin/env bash
# Damaged inputs and bad command lines are refused on Windows as on Linux: the same exit
# code and the same text on standard error, but for the paths (each system names a file in
# its own form) and line ends. The damaged SOFA files go through both programs that convert
# one, orvane-host --import-sofa and orvane-hrtf-convert. Those that hang the library are
# cut off at the reader's time limit: they run last, side by side, so that their busy
# readers slow no other case.
# usage: refusals.sh WINDOWS_HOST WINDOWS_BUNDLE WINDOWS_CONVERTER LINUX_BUILD
set -u
windows_host=$1 windows_bundle=$2 windows_converter=$3
. "$(dirname "$0")/against-linux.sh" "$4"
need_linux "$linux_host" "$linux_bundle" "$linux_converter"

mkdir "$work/hostile" "$work/out"
for file in "$sources"/tests/fixtures/hostile-sofa/*; do cp "$file" "$work/hostile/$(basename "$file").sofa"; done
printf 'not a state' >"$work/bad.state"

# Each system's own program for host or converter, and BUNDLE its own bundle.
program() {
    case "$1-$2" in
        linux-host) printf '%s' "$linux_host" ;;
        linux-converter) printf '%s' "$linux_converter" ;;
        windows-host) printf '%s' "$windows_host" ;;
        windows-converter) printf '%s' "$windows_converter" ;;
    esac
}

# Runs one case on both systems; its outcome is left in $work/out/N.{linux,windows}.
#   refuse N host|converter ARGUMENT...
refuse() {
    local n=$1 kind=$2 argument linux_args=() windows_args=()
    shift 2
    for argument; do
        case "$argument" in
            BUNDLE) linux_args+=("$linux_bundle"); windows_args+=("$(windows_path "$windows_bundle")") ;;
            /*) linux_args+=("$argument"); windows_args+=("$(windows_path "$argument")") ;;
            *) linux_args+=("$argument"); windows_args+=("$argument") ;;
        esac
    done
    printf '%s\n' "$@" >"$work/out/$n.arguments"
    { "$(program linux "$kind")" "${linux_args[@]}" >/dev/null 2>"$work/out/$n.linux"
      echo $? >"$work/out/$n.linux-code"; } &
    local linux_run=$!
    windows "$(program windows "$kind")" "${windows_args[@]}" >/dev/null 2>"$work/out/$n.windows"
    echo $? >"$work/out/$n.windows-code"
    wait "$linux_run"
}

names=()
case_named() { names+=("$1"); refuse "${#names[@]}" "${@:2}"; }
case_named_aside() { names+=("$1"); refuse "${#names[@]}" "${@:2}" & }

# libmysofa reads outside its buffers on the crash files (the fuzzer found them so); where
# such a read lands is the allocator's, so the reader may crash (sofa-damaged), loop
# (sofa-endless) or read what the library then refuses (sofa-library-refused). On those
# files any of the three is the same refusal.
as_library_fault() {
    sed -E 's/import refused \((sofa-damaged|sofa-endless|sofa-library-refused)\): .*/import refused: a fault in libmysofa/' <<<"$1"
}
reason() { sed -nE 's/.*import refused \(([a-z-]+)\).*/\1/p' <<<"$1"; }

fixture=("$sources"/tests/fixtures/hostile-sofa/crash-*)
for file in "$work"/hostile/crash-*; do
    case_named "host: $(basename "$file")" host info BUNDLE --import-sofa "$file"
    case_named "converter: $(basename "$file")" converter "$file" "$work/none.ovhrtf"
done
case_named "host: a SOFA file without its extension" host info BUNDLE --import-sofa "${fixture[0]}"
case_named "host: a missing SOFA file" host info BUNDLE --import-sofa "$work/none.sofa"
case_named "host: a missing bundle" host info "$work/none.vst3"
case_named "host: an unknown parameter" host info BUNDLE --set nope=1
case_named "host: a value out of range" host info BUNDLE --set x=1.5
case_named "host: an unknown choice" host info BUNDLE --set triggerMode=soon
case_named "host: a bad rate" host render BUNDLE --rate 100 --output "$work/none.wav"
case_named "host: a missing state file" host info BUNDLE --load-state "$work/none.state"
case_named "host: a damaged state file" host info BUNDLE --load-state "$work/bad.state"
case_named "host: a missing WAV file" host render BUNDLE --input "$work/none.wav" --output "$work/none-out.wav"
case_named "converter: a missing SOFA file" converter "$work/none.sofa" "$work/none.ovhrtf"
case_named "converter: no output folder" converter "$work/none.sofa" "$work/none/none.ovhrtf"
case_named "converter: no arguments" converter
for file in "$work"/hostile/timeout-*; do
    case_named_aside "host: $(basename "$file")" host info BUNDLE --import-sofa "$file"
    case_named_aside "converter: $(basename "$file")" converter "$file" "$work/none.ovhrtf"
done
wait

for n in $(seq "${#names[@]}"); do
    mapfile -t arguments <"$work/out/$n.arguments"
    paths=()
    for argument in "${arguments[@]}"; do
        [ "${argument#/}" != "$argument" ] && paths+=("$argument" "$(dirname "$argument")")
    done
    linux_text=$(cat "$work/out/$n.linux") linux_code=$(cat "$work/out/$n.linux-code")
    windows_text=$(as_linux_text "$(cat "$work/out/$n.windows")" "${paths[@]}") windows_code=$(cat "$work/out/$n.windows-code")
    linux_said=$linux_text windows_said=$windows_text
    case "${names[n - 1]}" in *crash-*)
        linux_said=$(as_library_fault "$linux_text") windows_said=$(as_library_fault "$windows_text") ;;
    esac
    if [ "$linux_code" -ne 0 ] && [ "$linux_code" = "$windows_code" ] && [ -n "$linux_said" ] \
            && [ "$linux_said" = "$windows_said" ]; then
        if [ "$linux_text" = "$windows_text" ]; then
            ok "${names[n - 1]}: exit $linux_code, $(head -1 <<<"$linux_text")"
        else
            ok "${names[n - 1]}: exit $linux_code, $linux_said (Linux $(reason "$linux_text"), Windows $(reason "$windows_text"))"
        fi
    else
        fail "${names[n - 1]}: Linux exit $linux_code, said: $linux_text"
        echo "     Windows exit $windows_code, said: $windows_text"
    fi
done

[ "$failures" -eq 0 ]
