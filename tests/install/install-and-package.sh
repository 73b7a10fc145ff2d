#!/usr/bin/env bash
# `cmake --install` and the Debian package put the plug-ins where hosts look for them,
# and a host finds them there: into a user's home, under /usr (through DESTDIR), and
# from the .deb installed with dpkg into a scratch root.
set -u
build=$1 host=$2 uri=$3 bundle_tests=$4
. "$(dirname "$0")/../checks.sh"
vst3_module=Orvane.vst3/Contents/x86_64-linux/Orvane.so
vst3_reader=Orvane.vst3/Contents/x86_64-linux/orvane-sofa-reader
lv2_files="Orvane.lv2/manifest.ttl Orvane.lv2/dsp.ttl Orvane.lv2/ui.ttl Orvane.lv2/libOrvane.so Orvane.lv2/orvane-sofa-reader"
programs="orvane orvane-host orvane-hrtf-convert orvane-sofa-reader"

has_layout() { # ROOT VST3_DIR LV2_DIR BIN_DIR
    local f
    [ -f "$1$2/$vst3_module" ] && [ -x "$1$2/$vst3_reader" ] || return 1
    for f in $lv2_files; do [ -f "$1$3/$f" ] || return 1; done
    for f in $programs; do [ -x "$1$4/$f" ] || return 1; done
}
hosts_find_it() { # VST3_DIR LV2_DIR
    "$host" info "$1/Orvane.vst3" >/dev/null 2>&1 \
        && { ! command -v lv2ls >/dev/null || [ "$(LV2_PATH="$2" lv2ls)" = "$uri" ]; }
}

# The installed programs started by name, as from a shell, in a folder of the user's:
# each finds the SOFA reader beside itself, and so does the plug-in in its installed bundle.
elsewhere="$work/elsewhere"
mkdir -p "$elsewhere"
/usr/bin/python3 "$(dirname "$0")/../fixtures/make-sofa-fixture.py" "$work/set.sofa" valid
by_name() { # BIN_DIR PROGRAM ARGS...
    local bin=$1
    shift
    (cd "$elsewhere" && PATH="$bin:/usr/bin:/bin" "$@" >/dev/null 2>"$work/by-name.err") \
        || { sed 's/^/     /' "$work/by-name.err"; return 1; }
}
imports_by_name() { # BIN_DIR VST3_DIR
    rm -f "$work/set.ovhrtf" "$work/import.wav"
    by_name "$1" orvane-hrtf-convert "$work/set.sofa" "$work/set.ovhrtf" && [ -s "$work/set.ovhrtf" ] \
        && by_name "$1" orvane-host render "$2/Orvane.vst3" --import-sofa "$work/set.sofa" --set binauralHQ=1 \
               --set hrtfProfile=custom --signal impulse --seconds 0.2 --output "$work/import.wav" \
        && [ -s "$work/import.wav" ]
}

# A user's install: the prefix ~/.local puts the plug-ins in ~/.vst3 and ~/.lv2.
home="$work/home"
HOME="$home" cmake --install "$build" --prefix "$home/.local" >/dev/null
check "user install into ~/.vst3, ~/.lv2 and ~/.local/bin" 'has_layout "$home" /.vst3 /.lv2 /.local/bin'
check "user install: hosts find it" 'hosts_find_it "$home/.vst3" "$home/.lv2"'
check "user install: the programs started by name import a SOFA file" 'imports_by_name "$home/.local/bin" "$home/.vst3"'

# Without --prefix, the user folders are those of whoever installs, not of whoever configured.
if grep -q '^//Install prefix: ~/.local' "$build/CMakeCache.txt"; then
    installer="$work/installer"
    DESTDIR="$work/dest" HOME="$installer" cmake --install "$build" >/dev/null
    check "the default prefix is the installing user's home" \
        'has_layout "$work/dest" "$installer/.vst3" "$installer/.lv2" "$installer/.local/bin"'
else
    echo "skip the default prefix: this build was configured with its own prefix"
fi

# A system install, staged as packagers do.
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr --strip >/dev/null
check "system install into /usr/lib/vst3, /usr/lib/lv2 and /usr/bin" 'has_layout "$work/stage" /usr/lib/vst3 /usr/lib/lv2 /usr/bin'
check "system install: the desktop entry" '[ -f "$work/stage/usr/share/applications/orvane.desktop" ]'
check "stripped modules still load" 'hosts_find_it "$work/stage/usr/lib/vst3" "$work/stage/usr/lib/lv2"'
check "system install: the programs started by name import a SOFA file" 'imports_by_name "$work/stage/usr/bin" "$work/stage/usr/lib/vst3"'

# The plug-in in its installed bundle imports from its window: the bundle tests' import
# through the HRTF menu and the file dialog, with the staged bundle loaded instead.
if command -v xvfb-run >/dev/null && [ -f /usr/share/libmysofa/MIT_KEMAR_normal_pinna.sofa ]; then
    ORVANE_TEST_BUNDLE="$work/stage/usr/lib/vst3/Orvane.vst3" xvfb-run -a -s "-screen 0 1920x1200x24" \
        "$bundle_tests" --gtest_filter=BundleEditorTest.MitKemarImportedThroughTheHrtfMenuBecomesTheCustomSet \
        >"$work/window-import.log" 2>&1
    check "system install: the plug-in imports a SOFA file from its window" \
        'grep -q "^\[  PASSED  \] 1 test" "$work/window-import.log" || { tail -20 "$work/window-import.log"; false; }'
else
    echo "skip the import from the plug-in's window: needs xvfb-run and libmysofa1's MIT KEMAR file"
fi

# The Standalone app started by name, as its desktop entry does, imports from its window;
# the reader it starts is the one beside it (strace sees the program it runs).
if command -v xvfb-run >/dev/null && command -v strace >/dev/null \
        && [ -f /usr/share/libmysofa/MIT_KEMAR_normal_pinna.sofa ]; then
    mkdir -p "$work/app-home" "$work/app-folder"
    cp /usr/share/libmysofa/MIT_KEMAR_normal_pinna.sofa "$work/app-folder/kemar.sofa"
    # The HRTF menu lists the factory sets the plug-in's parameter offers, then the custom one.
    factory_sets=$("$host" info "$work/stage/usr/lib/vst3/Orvane.vst3" --json | /usr/bin/python3 -c \
        'import json, sys; print(next(len(p["choices"]) for p in json.load(sys.stdin)["parameters"] if p["id"] == "hrtfProfile") - 1)')
    # One trace file per process: a thread of the app cannot split the reader's line.
    cat >"$work/app-session.sh" <<SESSION
cd "$work/app-folder"
PATH="$work/stage/usr/bin:/usr/bin:/bin" strace -ff -e trace=execve -o "$work/app.trace" orvane >"$work/app.log" 2>&1 &
tracer=\$!
/usr/bin/python3 "$(cd "$(dirname "$0")" && pwd)/standalone-import.py" 1184 800 $factory_sets
for i in \$(seq 1200); do cat "$work"/app.trace.* | grep -q 'orvane-sofa-reader' && break; sleep 0.1; done
kill \$(pgrep -P \$tracer)
wait \$tracer
SESSION
    HOME="$work/app-home" timeout 600 xvfb-run -a -s "-screen 0 1920x1200x24" bash "$work/app-session.sh" \
        >"$work/app-session.log" 2>&1
    check "system install: the Standalone app started by name imports with the reader beside it" \
        'cat "$work"/app.trace.* | grep -F "execve(\"$work/stage/usr/bin/orvane-sofa-reader\"" | grep -q " = 0$" \
            || { cat "$work/app-session.log"; cat "$work"/app.trace.* | grep "orvane-sofa-reader"; false; }'
else
    echo "skip the Standalone app's import: needs xvfb-run, strace and libmysofa1's MIT KEMAR file"
fi

# A reader that crashes says its last words on its standard error; the user sees only
# the program's refusal.
mkdir -p "$work/crashing"
cp "$work/stage/usr/bin/orvane-host" "$work/crashing/"
printf '#!/bin/sh\necho "*** stack smashing detected ***: terminated" >&2\nkill -ABRT $$\n' \
    >"$work/crashing/orvane-sofa-reader"
chmod +x "$work/crashing/orvane-sofa-reader"
(cd "$elsewhere" && "$work/crashing/orvane-host" render "$work/stage/usr/lib/vst3/Orvane.vst3" \
    --import-sofa "$work/set.sofa" --signal impulse --seconds 0.2 --output "$work/crash.wav" 2>"$work/crash.err")
crash_status=$?
check "a crashing reader: one line, the refusal ($(tr '\n' '|' <"$work/crash.err" | head -c 150))" \
    '[ "$crash_status" -ne 0 ] && [ "$(wc -l <"$work/crash.err")" -eq 1 ] && grep -q "sofa-damaged" "$work/crash.err"'

# The package: its name, contents and declared dependencies.
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null 2>&1)
deb=$(ls "$work"/package/orvane_*_amd64.deb 2>/dev/null | head -1)
check "package orvane_VERSION_amd64.deb: $(basename "${deb:-none}")" '[ -n "$deb" ]'
contents=$(dpkg-deb --contents "$deb" | awk '{ print $6 }')
for path in "./usr/lib/vst3/$vst3_module" "./usr/lib/vst3/$vst3_reader" ./usr/lib/lv2/Orvane.lv2/libOrvane.so \
            ./usr/lib/lv2/Orvane.lv2/manifest.ttl ./usr/lib/lv2/Orvane.lv2/orvane-sofa-reader ./usr/bin/orvane \
            ./usr/bin/orvane-host ./usr/bin/orvane-hrtf-convert ./usr/bin/orvane-sofa-reader \
            ./usr/share/applications/orvane.desktop ./usr/share/icons/hicolor/48x48/apps/orvane.png \
            ./usr/share/icons/hicolor/256x256/apps/orvane.png ./usr/share/doc/orvane/copyright \
            ./usr/share/doc/orvane/changelog.gz ./usr/share/man/man1/orvane-host.1.gz; do
    check "package holds $path" 'grep -qx -- "$path" <<<"$contents"'
done
depends=$(dpkg-deb -f "$deb" Depends)
for dependency in libmysofa1 libasound2 libfreetype6 libx11-6 libstdc++6; do
    check "package depends on $dependency" 'grep -q "$dependency" <<<"$depends"'
done
repeated=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | sort | uniq -d | tr '\n' ' ')
check "package names each dependency once${repeated:+ (twice: $repeated)}" '[ -z "$repeated" ]'
check "package maintainer has an address: $(dpkg-deb -f "$deb" Maintainer)" \
    'dpkg-deb -f "$deb" Maintainer | grep -qE "^[^<]+ <[^@> ]+@[^> ]+>$"'
check "the desktop entry shows the icon" 'grep -qx "Icon=orvane" "$work/stage/usr/share/applications/orvane.desktop"'

# Debian's package checker: no error (what it still says is printed).
if command -v lintian >/dev/null; then
    lintian --fail-on error "$deb" >"$work/lintian.txt" 2>&1
    lintian_status=$?
    grep -E '^[EWI]: ' "$work/lintian.txt" | sed 's/^/     /'
    check "lintian finds no error in the package" '[ "$lintian_status" -eq 0 ]'
else
    echo "skip lintian: not installed (scripts/install-deps.sh installs it)"
fi

# dpkg into a scratch root (dependencies are the real system's), then removal.
root="$work/root"
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-depends --force-not-root -i "$deb" >/dev/null 2>&1
check "dpkg -i places everything" 'has_layout "$root" /usr/lib/vst3 /usr/lib/lv2 /usr/bin'
check "after dpkg -i hosts find it" 'hosts_find_it "$root/usr/lib/vst3" "$root/usr/lib/lv2"'
check "after dpkg -i the programs started by name import a SOFA file" 'imports_by_name "$root/usr/bin" "$root/usr/lib/vst3"'
dpkg --root="$root" --force-depends --force-not-root -r orvane >/dev/null 2>&1
check "dpkg -r removes it" '[ ! -e "$root/usr/lib/vst3/Orvane.vst3" ] && [ ! -e "$root/usr/bin/orvane" ]'

[ "$failures" -eq 0 ]
