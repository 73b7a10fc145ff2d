"""WAV files as orvane-host reads and writes them: 32-bit float (written), float or PCM (read)."""
import struct

import numpy as np


def write_float(path, samples, rate):
    """samples: (frames,) or (frames, channels) floats."""
    data = np.asarray(samples, dtype='<f4')
    if data.ndim == 1:
        data = data[:, None]
    channels = data.shape[1]
    payload = data.tobytes()
    fmt = struct.pack('<HHIIHH', 3, channels, int(rate), int(rate) * 4 * channels, 4 * channels, 32)
    with open(path, 'wb') as f:
        f.write(b'RIFF' + struct.pack('<I', 4 + 8 + len(fmt) + 8 + len(payload)) + b'WAVE')
        f.write(b'fmt ' + struct.pack('<I', len(fmt)) + fmt)
        f.write(b'data' + struct.pack('<I', len(payload)) + payload)


def read(path):
    """Returns (samples as (frames, channels) float64, rate)."""
    with open(path, 'rb') as f:
        blob = f.read()
    if blob[:4] != b'RIFF' or blob[8:12] != b'WAVE':
        raise ValueError(f'{path}: not a WAV file')
    pos, fmt, data = 12, None, None
    while pos + 8 <= len(blob):
        tag, size = blob[pos:pos + 4], struct.unpack('<I', blob[pos + 4:pos + 8])[0]
        body = blob[pos + 8:pos + 8 + size]
        if tag == b'fmt ':
            fmt = struct.unpack('<HHIIHH', body[:16])
            if fmt[0] == 0xFFFE and len(body) >= 26:  # extensible: the sub-format's first two bytes
                fmt = (struct.unpack('<H', body[24:26])[0],) + fmt[1:]
        elif tag == b'data':
            data = body
        pos += 8 + size + (size & 1)
    if fmt is None or data is None:
        raise ValueError(f'{path}: no fmt or data chunk')
    kind, channels, rate, _, _, bits = fmt
    if kind == 3 and bits == 32:
        samples = np.frombuffer(data, dtype='<f4').astype(np.float64)
    elif kind == 1 and bits == 16:
        samples = np.frombuffer(data, dtype='<i2') / 32768.0
    elif kind == 1 and bits == 24:
        raw = np.frombuffer(data, dtype=np.uint8).reshape(-1, 3).astype(np.int32)
        value = raw[:, 0] | (raw[:, 1] << 8) | (raw[:, 2] << 16)
        samples = np.where(value >= 1 << 23, value - (1 << 24), value) / float(1 << 23)
    else:
        raise ValueError(f'{path}: unsupported sample format {kind}/{bits}')
    return samples.reshape(-1, channels), rate
