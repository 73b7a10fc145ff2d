"""The table of every direction (CSV) and its summary (Markdown)."""
import csv

import numpy as np

from . import measures
from .static_directions import COLUMNS, ELEVATIONS, band_errors

BAND_LIMIT_DB = 2.5
BETWEEN_MARGIN_DB = 0.5
ITD_LIMIT_SAMPLES = 1.0
ALIGNED_ON_GRID_MARGIN_DB = 0.05


def write_csv(path, rows):
    with open(path, 'w', newline='') as f:
        writer = csv.DictWriter(f, COLUMNS)
        writer.writeheader()
        for row in rows:
            writer.writerow({k: (f'{v:.4f}' if isinstance(v, float) else v) for k, v in row.items()})


def worst_band(rows):
    """(error dB, azimuth, elevation, band name) of the largest band difference, or None."""
    best = None
    for row in rows:
        errors = band_errors(row)
        k = int(np.argmax(errors))
        if best is None or errors[k] > best[0]:
            best = (float(errors[k]), row['azimuth'], row['elevation'], measures.band_name(measures.BANDS[k]))
    return best


def worst_itd(rows, column='itd_onset_error'):
    row = max(rows, key=lambda r: abs(r[column]))
    return row[column], row['azimuth'], row['elevation']


def angle(value):
    return f'{value:g}'


def describe_band(worst, with_elevation):
    if worst is None:
        return '-', '-'
    error, azimuth, elevation, band = worst
    where = f'{angle(azimuth)}' + (f' el {angle(elevation)}' if with_elevation else '') + f', {band}'
    return f'{error:.1f} dB', where


def elevation_table(rows):
    lines = ['| elevation | directions | on grid: worst band | where | between grid: worst band | where '
             '| worst ITD error, onsets (samples) | where | worst ITD error, cross-correlation | where |',
             '|---|---|---|---|---|---|---|---|---|---|']
    groups = [(f'{angle(e)}', [r for r in rows if r['elevation'] == e]) for e in ELEVATIONS]
    groups.append(('all', rows))
    for name, group in groups:
        if not group:
            continue
        overall = name == 'all'
        on = describe_band(worst_band([r for r in group if r['on_grid']]), overall)
        between = describe_band(worst_band([r for r in group if not r['on_grid']]), overall)
        itds = [worst_itd(group, column) for column in ('itd_onset_error', 'itd_xcorr_error')]
        where = lambda itd: f'{angle(itd[1])}' + (f' el {angle(itd[2])}' if overall else '')
        lines.append(f'| {name} | {len(group)} | {on[0]} | {on[1]} | {between[0]} | {between[1]} '
                     + ''.join(f'| {itd[0]:+.2f} | {where(itd)} ' for itd in itds) + '|')
    return lines


def worst_between_at_ear_level(rows, count=6):
    ranked = sorted(((float(band_errors(r).max()), r['azimuth']) for r in rows
                     if r['elevation'] == 0 and not r['on_grid']), reverse=True)[:count]
    return ', '.join(f'{e:.1f} dB ({angle(a)})' for e, a in ranked)


def against(ok):
    return 'within' if ok else '**beyond**'


def bound_lines(rows):
    """The worst figures, each against its bound."""
    worst_all = worst_band(rows)
    on, between = worst_band([r for r in rows if r['on_grid']]), worst_band([r for r in rows if not r['on_grid']])
    itd, correlated = worst_itd(rows), worst_itd(rows, 'itd_xcorr_error')
    lines = [f'- worst band at any direction: {worst_all[0]:.2f} dB at {angle(worst_all[1])}, el {angle(worst_all[2])}, '
             f'{worst_all[3]}; {against(worst_all[0] <= BAND_LIMIT_DB)} {BAND_LIMIT_DB} dB']
    if on and between:
        lines.append(f'- worst band between grid points over the worst on the grid: {between[0]:.2f} against '
                     f'{on[0]:.2f} dB; {against(between[0] <= on[0] + BETWEEN_MARGIN_DB)} {BETWEEN_MARGIN_DB} dB more')
    lines.append(f'- worst ITD error (onsets): {itd[0]:+.2f} samples at {angle(itd[1])}, el {angle(itd[2])}; '
                 f'{against(abs(itd[0]) <= ITD_LIMIT_SAMPLES)} {ITD_LIMIT_SAMPLES:g} sample (by cross-correlation below '
                 f'1.5 kHz {correlated[0]:+.2f} at {angle(correlated[1])}, el {angle(correlated[2])})')
    return lines


# Onsets of sharp responses and the low-frequency correlation differ by a few samples at the
# side; far more says the onsets are not sharp.
ONSET_AGREEMENT = 0.25


def itd_lines(rows):
    lines = []
    for row in rows:
        if row['elevation'] == 0 and row['azimuth'] == 90:
            lines.append(f'- ITD at 90 degrees, ear level: render {row["itd_onset_render"]:.2f} samples, measured '
                         f'{row["itd_onset_reference"]:.2f} (onsets); cross-correlation below 1.5 kHz '
                         f'{row["itd_xcorr_render"]:.2f} and {row["itd_xcorr_reference"]:.2f}')
            if abs(row['itd_onset_reference'] - row['itd_xcorr_reference']) > ONSET_AGREEMENT * abs(row['itd_xcorr_reference']):
                lines.append('- the measured responses have no sharp onset (a low response before the main peak '
                             'already reaches -20 dB of it), so the onsets disagree with the cross-correlation and '
                             'between grid points they jump with small changes of that early part: for this file the '
                             'cross-correlation column is the ITD to read')
    level = lambda chosen: np.array([r['level_difference_db'] for r in chosen])
    front = [r for r in rows if r['elevation'] == 0 and r['azimuth'] == 0]
    on = level([r for r in rows if r['on_grid']]) - (level(front).mean() if front else 0.0)
    between = level([r for r in rows if not r['on_grid']]) - (level(front).mean() if front else 0.0)
    lines.append('- broadband level (250 Hz to 16 kHz, both ears) of the render over the measurement, relative to the '
                 f'front: on the grid {on.min():+.1f} to {on.max():+.1f} dB, between grid points {between.min():+.1f} to '
                 f'{between.max():+.1f} dB (the binaural output keeps the level drop behind of the stereo treatment, 0.62 straight '
                 'behind; the ILD is a ratio: a level the same on both ears does not enter it)')
    return lines


def ripple_lines(ripples):
    lines = ['| set | form | ear | std against the reference (dB) | peak-to-peak (dB) | fast part: std (dB) '
             '| fast part: peak-to-peak (dB) |', '|---|---|---|---|---|---|---|']
    for (set_name, form), result in ripples.items():
        for ear, spread in result.items():
            lines.append(f'| {set_name} | {form} | {ear} | {spread["against_reference"][0]:.2f} '
                         f'| {spread["against_reference"][1]:.2f} | {spread["fast"][0]:.2f} | {spread["fast"][1]:.2f} |')
    return lines


def comparison_lines(rows, forms):
    """With both forms: the aligned form on the grid against the grid form."""
    if 'grid' not in forms or 'aligned' not in forms:
        return []
    worst = {f: worst_band([r for r in rows if r['form'] == f and r['on_grid']]) for f in ('grid', 'aligned')}
    ok = worst['aligned'][0] <= worst['grid'][0] + ALIGNED_ON_GRID_MARGIN_DB
    return [f'- worst band on the grid, aligned against grid form: {worst["aligned"][0]:.2f} against '
            f'{worst["grid"][0]:.2f} dB; {against(ok)} {ALIGNED_ON_GRID_MARGIN_DB} dB more']


def overview_lines(rows, ripples):
    """One row per set and form: the bounded figures side by side, before and after."""
    lines = ['| set | form | on grid: worst band | between grid: worst band | worst ITD error, onsets '
             '| worst ITD error, cross-correlation | rotation ripple, both ears (fast part std / peak-to-peak) |',
             '|---|---|---|---|---|---|---|']
    for set_name, form in dict.fromkeys((r['set'], r['form']) for r in rows):
        chosen = [r for r in rows if r['set'] == set_name and r['form'] == form]
        on, between = (describe_band(worst_band([r for r in chosen if r['on_grid'] == flag]), True) for flag in (1, 0))
        onsets, correlated = (worst_itd(chosen, c) for c in ('itd_onset_error', 'itd_xcorr_error'))
        ripple = ripples.get((set_name, form))
        ripple_text = f'{ripple["both"]["fast"][0]:.2f} / {ripple["both"]["fast"][1]:.1f} dB' if ripple else '-'
        lines.append(f'| {set_name} | {form} | {on[0]} ({on[1]}) | {between[0]} ({between[1]}) '
                     f'| {onsets[0]:+.2f} ({angle(onsets[1])} el {angle(onsets[2])}) '
                     f'| {correlated[0]:+.2f} ({angle(correlated[1])} el {angle(correlated[2])}) | {ripple_text} |')
    return lines


def write_summary(path, rows, ripples, sources, command):
    bands = ', '.join(measures.band_name(b) for b in measures.BANDS)
    out = ['# HRTF interpolation between grid points, measured', '',
           f'Command: `{command}`', '',
           'Still sources rendered through the bundle by orvane-host at 48 kHz (BINAURAL HQ, 100 % wet, '
           'a unit impulse, latency compensated), compared with the SOFA file\'s measured pair at the same '
           'direction, resampled to 48 kHz (band-limited, in the frequency domain). '
           f'ILD: left over right energy per octave band ({bands}), from 8192-point spectra. '
           'ITD: right onset minus left onset, each the first moment the 16x band-limited response reaches '
           '-20 dB of its peak; the error is render minus measurement, in samples at 48 kHz. '
           'On grid: azimuth and elevation multiples of 10 degrees.', '', '## Overview', '']
    out += overview_lines(rows, ripples) + ['']
    for set_name, source in sources.items():
        for form in dict.fromkeys(r['form'] for r in rows if r['set'] == set_name):
            chosen = [r for r in rows if r['set'] == set_name and r['form'] == form]
            out += [f'## {set_name}, {form} form', '', f'Reference: `{source}`; {len(chosen)} directions.', '']
            out += elevation_table(chosen)
            out += ['', f'Between grid points at ear level, the worst directions: {worst_between_at_ear_level(chosen)}.',
                    '', 'The worst figures against their bounds:'] + bound_lines(chosen) + itd_lines(chosen) + ['']
        out += comparison_lines([r for r in rows if r['set'] == set_name],
                                {r['form'] for r in rows if r['set'] == set_name})
        out += ['']
    if ripples:
        out += ['## Slow rotation: level in the 8-16 kHz octave per 10 ms', '',
                'One counter-clockwise turn in 8 s at ear level, two turns, of periodic white noise (a random-phase '
                'multisine with a flat spectrum and a 10 ms period, so that each frame\'s level is the filters\' '
                'alone). Each frame\'s level is compared with the level the measured responses give at its '
                'direction (their levels at the measured azimuths, interpolated in dB); the spread of the '
                'difference is given whole (it holds the slow level drop behind, the same on both ears), and as '
                'its fast part, the difference minus its 1 s moving average over the second turn (the grid is '
                'crossed every 222 ms, so a shorter smoothing would take the ripple away with the trend).', ''] + ripple_lines(ripples) + ['']
    with open(path, 'w') as f:
        f.write('\n'.join(out))
