#!/usr/bin/env bash
# The Windows installer under Wine, in a fresh prefix: a silent install puts the plug-in
# where hosts look for it and the programs where they run, and a silent uninstall leaves
# nothing behind; then again in a folder of the user's (a non-ASCII one) with the folder
# added to the system PATH, which the uninstaller gives back exactly as it was.
#   tests/install/windows-installer.sh Orvane-VERSION-win64-setup.exe
set -u
# Wine's windows and JUCE's message window need an X display.
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a bash "$0" "$@"
fi
setup=$(realpath "$1")
version=$(basename "$setup" | sed -n 's/^Orvane-\(.*\)-win64-setup\.exe$/\1/p')
here=$(cd "$(dirname "$0")" && pwd)
resources=$(cd "$here/../../Resources" && pwd)
. "$here/../checks.sh"

export WINEPREFIX="$work/prefix" WINEDEBUG=-all HOME="$work/home" LC_ALL=C.UTF-8
# No Mono or Gecko set-up, and no desktop entries in the home for the Start menu's shortcuts.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$HOME"
# A command prompt looks in its current folder before the PATH: one without programs.
cd "$HOME" || exit 1
drive_c="$WINEPREFIX/drive_c"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvane'
environment_key='HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment'
vst3='C:\Program Files\Common Files\VST3'
module="$vst3"'\Orvane.vst3\Contents\x86_64-win\Orvane.vst3'
shortcut='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Orvane.lnk'

unix_path() { # C:\WINDOWS\PATH -> the file in the prefix
    local rest=${1#C:\\}
    echo "$drive_c/${rest//\\//}"
}
# Every Windows process gone and the registry saved (wineserver writes it when it stops).
settle() { wineserver -w; }
win() { wine "$@" 2>>"$work/wine.err" | tr -d '\r'; }
# reg writes in the console's code page, 437 for the prefix's English (C) locale.
registry_value() { # KEY NAME -> its data
    win reg query "$1" /v "$2" | iconv -f CP437 -t UTF-8 | sed -n "s/^ *$2 *REG_[A-Z_]* *//Ip" | grep .
}
attributes() { # FILE -> its attribute letters, as attrib shows them
    win cmd /c attrib /d "$1" | cut -c1-12
}
# The prefix's files, less the uninstaller's copy of itself that NSIS runs from the user's
# Temp folder (Windows deletes it at the next start).
files() { (cd "$drive_c" && find . | grep -Ev '^\./users/[^/]+/Temp/~nsu[^/]*\.tmp(/|$)' | sort); }
runs() { # PROGRAM ARGS... -> its exit status in $status, its output in $work/out and $work/err
    wine "$@" >"$work/out" 2>"$work/err"
    status=$?
    tr -d '\r' <"$work/out" >"$work/out.txt"
    tr -d '\r' <"$work/err" >"$work/err.txt"
}

# The programs in FOLDER work from there: the host reads its version, the converter turns a
# SOFA file into a profile (with the reader beside it) and refuses a bad command line as on
# Linux, and the plug-in, loaded from where hosts look, imports with the bundle's reader.
check_programs() { # FOLDER
    local folder=$1
    runs "$folder\\orvane-host.exe" --version
    check "orvane-host --version: $(head -1 "$work/out.txt")" \
        '[ "$status" -eq 0 ] && [ "$(cat "$work/out.txt")" = "orvane-host $version" ]'
    runs "$folder\\orvane-hrtf-convert.exe"
    check "orvane-hrtf-convert without arguments: status $status and its usage" \
        '[ "$status" -eq 2 ] && grep -q "^usage: orvane-hrtf-convert" "$work/err.txt"'
    rm -f "$drive_c/set.ovhrtf"
    runs "$folder\\orvane-hrtf-convert.exe" 'C:\set.sofa' 'C:\set.ovhrtf'
    check "orvane-hrtf-convert converts a SOFA file" \
        '[ "$status" -eq 0 ] && [ -s "$drive_c/set.ovhrtf" ] || { cat "$work/err.txt"; false; }'
    runs "$folder\\orvane-host.exe" info "$module"
    check "orvane-host loads the installed plug-in: $(head -1 "$work/out.txt")" \
        '[ "$status" -eq 0 ] && grep -q "^plugin: Orvane by Kestrix" "$work/out.txt"'
    rm -f "$drive_c/import.wav"
    runs "$folder\\orvane-host.exe" render "$module" --import-sofa 'C:\set.sofa' --set binauralHQ=1 \
        --set hrtfProfile=custom --signal impulse --seconds 0.2 --output 'C:\import.wav'
    check "the installed plug-in imports a SOFA file with its bundle's reader" \
        '[ "$status" -eq 0 ] && [ -s "$drive_c/import.wav" ] || { cat "$work/err.txt"; false; }'
    rm -f "$drive_c/set.ovhrtf" "$drive_c/import.wav"
}

check_installed() { # FOLDER
    local folder=$1 name
    check "the bundle's module where hosts look: $module" '[ -f "$(unix_path "$module")" ]'
    check "the bundle's SOFA reader beside its module" \
        '[ -f "$(unix_path "$vst3")/Orvane.vst3/Contents/x86_64-win/orvane-sofa-reader.exe" ]'
    check "the bundle's folder and its desktop.ini are system files (Explorer shows the bundle's icon)" \
        'attributes "$vst3\Orvane.vst3" | grep -q S && attributes "$vst3\Orvane.vst3\desktop.ini" | grep -q S'
    for name in Orvane.exe orvane-host.exe orvane-hrtf-convert.exe orvane-sofa-reader.exe orvane.ico \
                COPYRIGHT.txt LICENSE.txt HRTF-PROFILES.txt uninstall.exe; do
        check "$folder\\$name" '[ -f "$(unix_path "$folder")/$name" ]'
    done
    check "the GPL's text, the copyright and the HRTF sets' attributions as the sources hold them" \
        'cmp -s /usr/share/common-licenses/GPL-3 "$(unix_path "$folder")/LICENSE.txt" \
            && cmp -s "$resources/linux/copyright" "$(unix_path "$folder")/COPYRIGHT.txt" \
            && cmp -s "$resources/hrtf/README.md" "$(unix_path "$folder")/HRTF-PROFILES.txt"'
    check "the Start menu's shortcut" '[ -f "$(unix_path "$shortcut")" ]'
    local shown location uninstaller
    shown="$(registry_value "$uninstall_key" DisplayName) $(registry_value "$uninstall_key" DisplayVersion)"
    location=$(registry_value "$uninstall_key" InstallLocation)
    uninstaller=$(registry_value "$uninstall_key" UninstallString)
    check "the uninstall entry: $shown, in $location, $uninstaller" \
        '[ "$shown" = "Orvane $version" ] && [ "$location" = "$folder" ] \
            && [ "$uninstaller" = "\"$folder\\uninstall.exe\"" ]'
    check_programs "$folder"
}

uninstall() { # FOLDER: the uninstaller hands over to a copy of itself and returns at once
    wine "$1\\uninstall.exe" /S 2>>"$work/wine.err"
    status=$?
    settle
}
check_nothing_left() {
    check "the uninstaller's status: $status" '[ "$status" -eq 0 ]'
    files | diff "$work/files-before" - | grep '^[<>]' >"$work/left"
    check "no file or folder left, none removed" '[ ! -s "$work/left" ]'
    sed 's/^/     /' "$work/left"
    check "no uninstall entry left" '! wine reg query "$uninstall_key" >/dev/null 2>&1'
    # (The PATH, checked on its own, may hold a folder of the user's named like ours.)
    check "no other registry value names Orvane or Kestrix" \
        '! grep -ih "orvane\|kestrix" "$WINEPREFIX"/*.reg | grep -iv "^\"PATH\"="'
}

# setup.exe's command line as a command prompt passes it: NSIS takes /D= unquoted, spaces included.
install() { # ARGUMENTS
    wine cmd /c "$setup_exe $1" 2>>"$work/wine.err"
    status=$?
    settle
}
set_path() { # the system PATH
    wine reg add "$environment_key" /v Path /t REG_EXPAND_SZ /d "$1" /f >/dev/null 2>&1
}

wineboot -i 2>>"$work/wine.err"
settle
check "setup file named Orvane-VERSION-win64-setup.exe: $(basename "$setup")" '[ -n "$version" ]'
cp "$setup" "$work/"
setup_exe=$(winepath -w "$work/$(basename "$setup")")
/usr/bin/python3 "$here/../fixtures/make-sofa-fixture.py" "$drive_c/set.sofa" valid 2>/dev/null \
    || cp /usr/share/libmysofa/MIT_KEMAR_normal_pinna.sofa "$drive_c/set.sofa"
path_before=$(registry_value "$environment_key" Path)
# A folder the user made, to install into (the uninstaller must leave it).
own_folder='C:\Musique Été'
mkdir -p "$(unix_path "$own_folder")"
files >"$work/files-before"

# Where the installer puts everything unless told otherwise.
programs='C:\Program Files\Kestrix\Orvane'
install /S
check "silent install: status $status" '[ "$status" -eq 0 ]'
check_installed "$programs"
check "the shortcut starts the app with its icon" \
    'grep -aqF "$programs\\Orvane.exe" "$(unix_path "$shortcut")" \
        && strings -a -el "$(unix_path "$shortcut")" | grep -qF "$programs\\orvane.ico"'
runs cmd /c orvane-host --version
check "without the option the system PATH is unchanged, and a command prompt does not find orvane-host" \
    '[ "$(registry_value "$environment_key" Path)" = "$path_before" ] && [ "$status" -ne 0 ]'
uninstall "$programs"
check_nothing_left

# The user's own folder, on a system PATH ending with a separator and holding a look-alike
# folder. (Wine's command prompt stops at an empty entry: the PATH has none.)
programs="$own_folder"'\Orvane'
path_before="$path_before;$programs"'2;'
set_path "$path_before"
install "/S /ADDTOPATH /D=$programs"
check "silent install into $programs with /ADDTOPATH: status $status" '[ "$status" -eq 0 ]'
check_installed "$programs"
check "the system PATH gains the programs folder at its end" \
    '[ "$(registry_value "$environment_key" Path)" = "$path_before$programs;" ]'
runs cmd /c orvane-host --version
check "a command prompt finds orvane-host on the PATH" \
    '[ "$status" -eq 0 ] && [ "$(cat "$work/out.txt")" = "orvane-host $version" ]'
settle
uninstall "$programs"
check_nothing_left
check "the system PATH exactly as it was before" '[ "$(registry_value "$environment_key" Path)" = "$path_before" ]'

# A PATH too long for the installer's strings is left alone, not cut short.
programs='C:\Program Files\Kestrix\Orvane'
path_before="$path_before;C:\\$(head -c $((1000 - ${#path_before} - 4)) /dev/zero | tr '\0' x)"
set_path "$path_before"
install "/S /ADDTOPATH"
check "silent install with /ADDTOPATH on a PATH of ${#path_before} characters: status $status" '[ "$status" -eq 0 ]'
check "that PATH unchanged" '[ "$(registry_value "$environment_key" Path)" = "$path_before" ]'
uninstall "$programs"
check_nothing_left
check "that PATH still unchanged" '[ "$(registry_value "$environment_key" Path)" = "$path_before" ]'

settle
[ "$failures" -eq 0 ]
