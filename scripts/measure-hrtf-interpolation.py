#!/usr/bin/python3
"""Measures BINAURAL HQ between HRTF grid points against the SOFA files the sets come from:
still sources at every measured direction from 0 to 180 degrees at elevations 0, +30 and -30
(octave-band ILD and ITD, rendered against measured), and the top-octave level of a slow
rotation. Writes OUT/ild.csv, OUT/summary.md and, with orvane-host plot, one picture of the
ILD against azimuth per set (OUT/ild-SET.png from OUT/ild-SET.csv).

usage: scripts/measure-hrtf-interpolation.py [--host build/orvane-host] [--bundle BUNDLE]
         [--kemar MIT_KEMAR_normal_pinna.sofa] [--imported FILE.sofa]
         [--forms default|grid|aligned,...] [--jobs N] [--out DIR]

  --kemar FILE     the factory slot "SADIE II - KEMAR" (hrtfProfile=kemar), against the MIT KEMAR
                   file it was compiled from; every measured azimuth
  --imported FILE  a SOFA file imported as the custom set (hrtfProfile=custom), against itself;
                   azimuths that are multiples of 5 degrees
  --forms LIST     forms of interpolation; each but "default" is passed to orvane-host as
                   --hrtf-interpolation FORM. "default" renders without that option (the
                   renderer's default, the grid form) and is recorded as grid (default: default)
Uses Debian's Python with numpy and python3-netcdf4 only.
"""
import argparse
import os
import shlex
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from hrtf_interpolation import report, ripple, static_directions  # noqa: E402
from hrtf_interpolation.renders import RATE, Host  # noqa: E402
from hrtf_interpolation.sofa_reference import SofaReference  # noqa: E402

KEMAR_PROFILE, CUSTOM_PROFILE = 'kemar', 'custom'  # hrtfProfile's choices, by name
FORMS = ('default', 'grid', 'aligned')


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--host', default='build/orvane-host')
    parser.add_argument('--bundle', default='build/Orvane_artefacts/Release/VST3/Orvane.vst3')
    parser.add_argument('--kemar')
    parser.add_argument('--imported')
    parser.add_argument('--forms', default='default')
    parser.add_argument('--jobs', type=int, default=6)
    parser.add_argument('--out', default='hrtf-interpolation')
    chosen = parser.parse_args()
    chosen.forms = [f.strip() for f in chosen.forms.split(',') if f.strip()]
    if not chosen.forms or any(f not in FORMS for f in chosen.forms):
        parser.error(f'--forms takes {", ".join(FORMS)}')
    if not chosen.kemar and not chosen.imported:
        parser.error('give --kemar, --imported or both')
    return chosen


class SetToMeasure:
    """A set as the plug-in has it, the SOFA file it came from, and the name its rows carry."""

    def __init__(self, slug, title, sofa, azimuth_step, imported):
        self.slug, self.title, self.sofa, self.azimuth_step, self.imported = slug, title, sofa, azimuth_step, imported


def sets_to_measure(options):
    chosen = []
    if options.kemar:
        chosen.append(SetToMeasure('kemar', 'SADIE II - KEMAR', options.kemar, None, False))
    if options.imported:
        # orvane-host plot reads plain comma-separated cells: no comma in a name
        title = os.path.basename(options.imported).replace(',', ' ') + ' (imported)'
        chosen.append(SetToMeasure('imported', title, options.imported, 5.0, True))
    return chosen


def measure_set(host, chosen, forms):
    reference = SofaReference(chosen.sofa, RATE)
    profile = CUSTOM_PROFILE if chosen.imported else KEMAR_PROFILE
    state = host.import_state(chosen.sofa, chosen.slug) if chosen.imported else None
    rows, ripples = [], {}
    for form in forms:
        label = 'grid' if form == 'default' else form
        option = None if form == 'default' else form
        tag = f'{chosen.slug}-{label}'
        print(f'{chosen.title}, {label}: still sources', flush=True)
        rows += static_directions.measure(host, reference, chosen.title, label, profile, state, option,
                                          chosen.azimuth_step, tag)
        print(f'{chosen.title}, {label}: rotation', flush=True)
        ripples[(chosen.title, label)] = ripple.measure(host, reference, profile, state, option, tag)
    return rows, ripples


def plot(host_program, table, picture):
    done = subprocess.run([host_program, 'plot', '--ild-table', table, '--output', picture], capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f'orvane-host plot: {done.stderr.strip()}')


def main():
    options = arguments()
    os.makedirs(options.out, exist_ok=True)
    sets = sets_to_measure(options)
    rows, ripples = [], {}
    with tempfile.TemporaryDirectory(prefix='orvane-hrtf-measure-') as workdir:
        host = Host(options.host, options.bundle, workdir, options.jobs)
        for chosen in sets:
            try:
                set_rows, set_ripples = measure_set(host, chosen, options.forms)
            except RuntimeError as failure:
                sys.exit(f'measure-hrtf-interpolation: {failure}')
            rows += set_rows
            ripples.update(set_ripples)

    report.write_csv(os.path.join(options.out, 'ild.csv'), rows)
    command = 'scripts/measure-hrtf-interpolation.py ' + ' '.join(shlex.quote(a) for a in sys.argv[1:])
    report.write_summary(os.path.join(options.out, 'summary.md'), rows, ripples,
                         {chosen.title: chosen.sofa for chosen in sets}, command)
    for chosen in sets:
        table = os.path.join(options.out, f'ild-{chosen.slug}.csv')
        report.write_csv(table, [r for r in rows if r['set'] == chosen.title])
        plot(options.host, table, os.path.join(options.out, f'ild-{chosen.slug}.png'))
    print(f'wrote {options.out}/ild.csv, summary.md and the plots')


if __name__ == '__main__':
    main()
