#!/usr/bin/env bash
# Regenerates the six factory HRTF profiles in Resources/hrtf from the public SOFA files.
# Not part of the normal build: the committed profiles are what the plug-in compiles in.
#
# usage: scripts/build-hrtf-profiles.sh [SOURCES_DIR]
#   SOURCES_DIR  folder holding HRIR_L2702.sofa, hrirs.sofa and pp91_HRIRs_measured.sofa
#                (default: ../shared/hrtf-sources beside the clone)
# The KEMAR slot comes from Debian's libmysofa1 package. The converter is built into
# build/ unless ORVANE_HRTF_CONVERTER names one already built.
set -euo pipefail
cd "$(dirname "$0")/.."

sources="${1:-../shared/hrtf-sources}"
kemar=/usr/share/libmysofa/MIT_KEMAR_normal_pinna.sofa
out=Resources/hrtf
converter="${ORVANE_HRTF_CONVERTER:-build/tools/converter/orvane-hrtf-convert}"

for input in "$sources/HRIR_L2702.sofa" "$sources/hrirs.sofa" "$sources/pp91_HRIRs_measured.sofa" "$kemar"; do
    [ -f "$input" ] || { echo "build-hrtf-profiles: missing $input" >&2; exit 1; }
done

if [ -z "${ORVANE_HRTF_CONVERTER:-}" ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build --target orvane-hrtf-convert
fi

convert() { "$converter" "$@"; }

convert "$sources/HRIR_L2702.sofa" "$out/sadie_ku100.ovhrtf"
convert "$kemar" "$out/sadie_kemar.ovhrtf"
convert "$sources/hrirs.sofa" "$out/fabian.ovhrtf"
# One HUTUBS subject, scaled in time to stand for a smaller and a larger head.
convert "$sources/pp91_HRIRs_measured.sofa" "$out/hutubs_small.ovhrtf" --head-scale 0.92
convert "$sources/pp91_HRIRs_measured.sofa" "$out/hutubs_medium.ovhrtf"
convert "$sources/pp91_HRIRs_measured.sofa" "$out/hutubs_large.ovhrtf" --head-scale 1.08
