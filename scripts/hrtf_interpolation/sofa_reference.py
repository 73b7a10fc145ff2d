"""The measured response pairs of a SOFA file (AES69, SimpleFreeFieldHRIR), at the render's rate."""
import netCDF4
import numpy as np

from .resampling import resample

LEADING_ZEROS = 64  # before the response, so that its band-limited onset does not wrap


class SofaReference:
    def __init__(self, path, rate):
        with netCDF4.Dataset(path) as sofa:
            positions = np.asarray(sofa.variables['SourcePosition'][:], dtype=np.float64)
            kind = getattr(sofa.variables['SourcePosition'], 'Type', 'spherical')
            if kind != 'spherical':
                raise ValueError(f'{path}: SourcePosition is {kind}, spherical expected')
            self.responses = np.asarray(sofa.variables['Data.IR'][:], dtype=np.float64)
            self.file_rate = int(round(float(np.ravel(sofa.variables['Data.SamplingRate'][:])[0])))
            delays = np.asarray(sofa.variables['Data.Delay'][:], dtype=np.float64)
        self.delays = np.broadcast_to(delays, (len(positions), 2))
        self.azimuths = np.mod(positions[:, 0], 360.0)
        self.elevations = positions[:, 1]
        self.rate = rate

    def index(self, azimuth, elevation):
        """The measurement at exactly that direction, or None."""
        azimuth_gap = np.abs((self.azimuths - azimuth + 180.0) % 360.0 - 180.0)
        found = np.flatnonzero((azimuth_gap < 1e-3) & (np.abs(self.elevations - elevation) < 1e-3))
        return int(found[0]) if len(found) else None

    def azimuths_at(self, elevation, step=None):
        """Measured azimuths from 0 to 180 at that elevation (multiples of step only, if given)."""
        chosen = np.round(self.azimuths[np.abs(self.elevations - elevation) < 1e-3], 6)
        chosen = chosen[chosen <= 180.0 + 1e-6]
        if step is not None:
            chosen = chosen[np.abs(chosen / step - np.round(chosen / step)) < 1e-6]
        return sorted(set(float(a) for a in chosen))

    def pair(self, index):
        """The measured left and right responses at the render's rate, after a few zeros."""
        return np.array([
            np.concatenate([np.zeros(LEADING_ZEROS),
                            resample(self.responses[index, ear], self.file_rate, self.rate, self.delays[index, ear])])
            for ear in (0, 1)])
