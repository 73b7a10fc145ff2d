"""The measurement of BINAURAL HQ's interpolation between HRTF grid points against the
SOFA files the sets come from (scripts/measure-hrtf-interpolation.py)."""
