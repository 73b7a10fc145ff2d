#!/usr/bin/env bash
# The README's counts in words ("nine factory motions", "six factory sets", "fourteen
# parameters") are the plug-in's: its parameter list, its HRTF profile choices (the factory
# sets and "Custom SOFA") and the factory motions `orvane-host --help` lists. Every
# such phrase is checked, and every factory set and motion is named in the README.
set -u
host=$1 bundle=$2 readme=$3
. "$(dirname "$0")/../checks.sh"

"$host" info "$bundle" --json >"$work/info.json" || { echo "FAIL orvane-host info exited with $?"; exit 1; }
"$host" --help >"$work/help.txt"

/usr/bin/python3 - "$work/info.json" "$work/help.txt" "$readme" <<'PY'
import json, re, sys

info = json.load(open(sys.argv[1]))
help_text = open(sys.argv[2]).read()
readme = open(sys.argv[3]).read()

parameters = info['parameters']
profiles = next(p['choices'] for p in parameters if p['id'] == 'hrtfProfile')
factory_sets = [name for name in profiles if name != 'Custom SOFA']
motions = re.findall(r'\d+ "([^"]+)"', help_text.split('--motion NAME')[1].split('--import-sofa')[0])
# The host lists the plug-in's own parameters and the Bypass its wrapper adds.
counts = {
    'factory sets': len(factory_sets),
    'factory HRTF sets': len(factory_sets),
    'factory HRTF profiles': len(factory_sets),
    'factory motions': len(motions),
    'parameters': len(parameters) - 1,
}
words = 'zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen ' \
        'sixteen seventeen eighteen nineteen twenty'.split()

failures = 0
def report(ok, text):
    global failures
    print(('ok   ' if ok else 'FAIL ') + text)
    failures += not ok

pattern = r'\b(' + '|'.join(words) + r')\s+(' + '|'.join(sorted(counts, key=len, reverse=True)) + r')\b'
found = re.findall(pattern, readme, re.IGNORECASE)
report(len(found) > 0, f'{len(found)} counts in words in the README')
for word, what in found:
    said, actual = words.index(word.lower()), counts[what]
    report(said == actual, f'"{word} {what}": {actual}')
for name in factory_sets + motions:
    report(name.lower() in readme.lower(), f'the README names "{name}"')
sys.exit(failures != 0)
PY
