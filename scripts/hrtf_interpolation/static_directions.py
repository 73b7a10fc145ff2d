"""Still sources at the measured directions, rendered and compared with the measurement."""
import numpy as np

from . import measures
from .renders import RATE

ELEVATIONS = (0.0, 30.0, -30.0)
GRID_STEP = 10.0  # the runtime profile's spacing in azimuth and elevation


def on_grid(azimuth, elevation):
    return azimuth % GRID_STEP == 0 and elevation % GRID_STEP == 0


def directions(reference, azimuth_step):
    """Every measured azimuth from 0 to 180 (multiples of azimuth_step only, if given) at
    each elevation the file measures."""
    return [(a, e) for e in ELEVATIONS for a in reference.azimuths_at(e, azimuth_step)]


def band_columns(kind):
    return [f'ild_{kind}_{low}_{high}' for low, high in measures.BANDS]


COLUMNS = (['set', 'form', 'elevation', 'azimuth', 'on_grid'] + band_columns('render') + band_columns('reference')
           + ['itd_onset_render', 'itd_onset_reference', 'itd_onset_error',
              'itd_xcorr_render', 'itd_xcorr_reference', 'itd_xcorr_error', 'level_difference_db'])


def compare(set_name, form, direction, rendered, measured):
    azimuth, elevation = direction
    ild_render, ild_reference = measures.band_ilds(rendered, RATE), measures.band_ilds(measured, RATE)
    itd_render, itd_reference = measures.onset_itd(rendered), measures.onset_itd(measured)
    correlated_render, correlated_reference = measures.correlation_itd(rendered, RATE), measures.correlation_itd(measured, RATE)
    values = ([set_name, form, elevation, azimuth, int(on_grid(azimuth, elevation))]
              + list(ild_render) + list(ild_reference)
              + [itd_render, itd_reference, itd_render - itd_reference,
                 correlated_render, correlated_reference, correlated_render - correlated_reference,
                 measures.pair_level(rendered, RATE) - measures.pair_level(measured, RATE)])
    return dict(zip(COLUMNS, values))


def measure(host, reference, set_name, form_label, profile, state, form, azimuth_step, tag):
    chosen = directions(reference, azimuth_step)
    rendered = host.static_responses(chosen, profile, state, form, tag)
    return [compare(set_name, form_label, d, r, reference.pair(reference.index(*d))) for d, r in zip(chosen, rendered)]


def band_errors(row):
    return np.abs(np.array([row[c] for c in band_columns('render')]) - np.array([row[c] for c in band_columns('reference')]))
