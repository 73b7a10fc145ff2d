#include "MotionPath.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace orvane
{
namespace
{
constexpr float lengthEpsilon = 1.0e-7f;
constexpr double beatEpsilon = 1.0e-9;
constexpr float cornerCosineLimit = 0.995f; // turns under about 5.7 degrees stay sharp
constexpr float radiusFraction = 0.46f;

MotionPoint lerp (const MotionPoint& a, const MotionPoint& b, float fraction, double beatFraction)
{
    return { a.x + (b.x - a.x) * fraction,
             a.y + (b.y - a.y) * fraction,
             a.z + (b.z - a.z) * fraction,
             a.beat + (b.beat - a.beat) * beatFraction };
}

MotionPoint lerp (const MotionPoint& a, const MotionPoint& b, float fraction)
{
    return lerp (a, b, fraction, (double) fraction);
}

float clamp01 (float v) { return v >= 0.0f ? std::min (v, 1.0f) : 0.0f; } // NaN becomes 0

// The vertex nearest to `position` given the first index k whose table entry is >= it.
template <typename Table>
size_t nearestVertex (const Table& entryAt, size_t k, size_t n, double position)
{
    if (k >= n)
        return n - 1;

    return ((double) entryAt (k) - position < position - (double) entryAt (k - 1)) ? k : k - 1;
}

// A rounded corner on the axis a path is sampled along (arc length or beat): its vertex,
// where that vertex lies on the axis, and the radius of the rounding either side of it.
template <typename Axis>
struct RoundedCorner
{
    size_t vertex;
    Axis at, radius;

    Axis start() const { return at - radius; }
    Axis end() const { return at + radius; }

    // How far through the rounding a position is, 0 at its start and 1 at its end.
    double fraction (Axis position) const { return (double) ((position - start()) / ((Axis) 2 * radius)); }
};

// The corner whose rounding (smoothAmount h) holds `position`, given the first index k whose
// table entry is >= it; none near the ends of the path or where the rounding is too small.
template <typename Axis, typename Table>
std::optional<RoundedCorner<Axis>> cornerAround (const Table& entryAt, size_t k, size_t n, Axis position, float h,
                                                 Axis epsilon)
{
    if (k == 0)
        return std::nullopt;

    const size_t v = nearestVertex (entryAt, k, n, (double) position);

    if (v == 0 || v == n - 1)
        return std::nullopt;

    const size_t reach = (size_t) std::lround (5.0f * h) + 1;
    const Axis forward = entryAt (std::min (v + reach, n - 1)) - entryAt (v);
    const Axis backward = entryAt (v) - entryAt (v >= reach ? v - reach : 0);
    const Axis r = std::min (forward, backward) * (Axis) radiusFraction * (Axis) h;

    if (r <= epsilon || std::abs (position - entryAt (v)) >= r)
        return std::nullopt;

    return RoundedCorner<Axis> { v, entryAt (v), r };
}

// Blends the raw sample towards a quadratic Bezier through A, V, B when V is a real corner.
MotionPoint roundCorner (const MotionPoint& raw, const MotionPoint& a, const MotionPoint& v,
                         const MotionPoint& b, double t, float h)
{
    const float ax = v.x - a.x, ay = v.y - a.y, az = v.z - a.z;
    const float bx = b.x - v.x, by = b.y - v.y, bz = b.z - v.z;
    const float lenA = std::sqrt (ax * ax + ay * ay + az * az);
    const float lenB = std::sqrt (bx * bx + by * by + bz * bz);

    if (lenA <= lengthEpsilon || lenB <= lengthEpsilon)
        return raw;

    const float cosine = (ax * bx + ay * by + az * bz) / (lenA * lenB);

    if (! (cosine < cornerCosineLimit))
        return raw;

    const float hs = (3.0f - 2.0f * h) * h * h;
    const double td = std::clamp (t, 0.0, 1.0);
    const float tf = (float) td;
    const float wa = (1.0f - tf) * (1.0f - tf), wv = 2.0f * (1.0f - tf) * tf, wb = tf * tf;
    const double wad = (1.0 - td) * (1.0 - td), wvd = 2.0 * (1.0 - td) * td, wbd = td * td;

    const float qx = wa * a.x + wv * v.x + wb * b.x;
    const float qy = wa * a.y + wv * v.y + wb * b.y;
    const float qz = wa * a.z + wv * v.z + wb * b.z;
    const double qBeat = wad * a.beat + wvd * v.beat + wbd * b.beat;

    return { std::clamp (raw.x + hs * (qx - raw.x), -1.0f, 1.0f),
             std::clamp (raw.y + hs * (qy - raw.y), -1.0f, 1.0f),
             std::clamp (raw.z + hs * (qz - raw.z), -1.0f, 1.0f),
             raw.beat + (double) hs * (qBeat - raw.beat) };
}

// std::upper_bound (L, L + n, s) for the non-decreasing lengths, trying first the answer of
// the previous call and its successor: consecutive samples mostly stay on one segment.
inline size_t upperBoundFrom (const float* L, size_t n, float s, size_t& hint)
{
    const auto isUpperBound = [&] (size_t k) { return (k == 0 || ! (s < L[k - 1])) && (k == n || s < L[k]); };
    size_t k = std::min (hint, n);

    if (! isUpperBound (k))
        k = k < n && isUpperBound (k + 1) ? k + 1 : (size_t) (std::upper_bound (L, L + n, s) - L);

    hint = k;
    return k;
}

// The point at arc length s given k = upperBoundFrom (s): on segment k - 1 .. k, or an end.
inline MotionPoint pointAtLength (const MotionPoint* points, const float* L, size_t n, float s, size_t k)
{
    if (k == 0)
        return points[0];

    if (k == n)
        return points[n - 1];

    const float fraction = (s - L[k - 1]) / std::max (L[k] - L[k - 1], lengthEpsilon);
    return lerp (points[k - 1], points[k], fraction);
}

// std::lower_bound (L, s) given its upper bound: the same unless s equals an entry.
size_t lowerBoundBelow (const std::vector<float>& L, float s, size_t upper)
{
    if (upper == 0 || L[upper - 1] < s)
        return upper;

    return (size_t) (std::lower_bound (L.begin(), L.end(), s) - L.begin());
}

float distance (const MotionPoint& a, const MotionPoint& b)
{
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return std::sqrt (dx * dx + dy * dy + dz * dz);
}
} // namespace

void MotionPath::rebuildGeometry()
{
    cumulativeLengths.clear();
    cumulativeLengths.reserve (points.size());

    if (points.empty())
        return;

    cumulativeLengths.push_back (0.0f);

    for (size_t i = 1; i < points.size(); ++i)
        cumulativeLengths.push_back (cumulativeLengths.back() + distance (points[i - 1], points[i]));
}

MotionPoint MotionPath::sampleRawByProgress (float progress) const
{
    size_t segment = 0;
    return rawByProgress (progress, segment);
}

MotionPoint MotionPath::rawByProgress (float progress, size_t& segment) const
{
    const size_t n = points.size();
    const auto& L = cumulativeLengths;

    // Callers must pass at least two points; shorter paths are answered like
    // sampleByProgress does rather than read out of bounds.
    if (n < 2)
        return n == 0 ? MotionPoint {} : points.front();

    if (L.size() != n || L[n - 1] <= lengthEpsilon)
    {
        // No usable lengths: interpolate by index.
        const float f = (float) (n - 1) * progress;
        const size_t i = std::min (n - 2, (size_t) std::max (0.0f, f));
        return lerp (points[i], points[i + 1], f - (float) i);
    }

    const float s = L[n - 1] * progress;
    return pointAtLength (points.data(), L.data(), n, s, upperBoundFrom (L.data(), n, s, segment));
}

MotionPoint MotionPath::sampleByProgress (float progress, float smoothAmount) const
{
    ProgressCursor cursor;
    return sampleByProgress (progress, smoothAmount, cursor);
}

MotionPoint MotionPath::sampleByProgress (float progress, float smoothAmount, ProgressCursor& cursor) const
{
    const size_t n = points.size();

    if (n == 0)
        return {};

    if (n == 1)
        return points.front();

    progress = clamp01 (progress);
    const float h = clamp01 (smoothAmount);
    const MotionPoint raw = rawByProgress (progress, cursor.segment);
    const auto& L = cumulativeLengths;

    if (! (progress > 0.0f && progress < 1.0f) || L.size() != n || L[n - 1] <= lengthEpsilon)
        return raw;

    // Without rounding every corner's radius is 0 (the lengths are finite when their total is).
    if (h == 0.0f && std::isfinite (L[n - 1]))
        return raw;

    const float total = L[n - 1];
    const float s = total * progress;
    const size_t k = lowerBoundBelow (L, s, cursor.segment); // the raw sample found the upper bound
    const auto corner = cornerAround ([&L] (size_t i) { return L[i]; }, k, n, s, h, lengthEpsilon);

    if (! corner.has_value())
        return raw;

    if (cursor.corner != corner->vertex || cursor.cornerSmooth != h)
    {
        size_t segment = corner->vertex;
        cursor.cornerStart = rawByProgress (corner->start() / total, segment);
        cursor.cornerEnd = rawByProgress (corner->end() / total, segment);
        cursor.corner = corner->vertex;
        cursor.cornerSmooth = h;
    }

    return roundCorner (raw, cursor.cornerStart, points[corner->vertex], cursor.cornerEnd, corner->fraction (s), h);
}

void MotionPath::sampleRunByProgress (const float* progress, int count, float smoothAmount, ProgressCursor& cursor,
                                      const MotionKernels& kernels, MotionPoint* out) const
{
    const size_t n = points.size();
    const float total = n >= 2 && cumulativeLengths.size() == n ? cumulativeLengths[n - 1] : 0.0f;

    // Rounded corners, or lengths that cannot be used, take the general way.
    if (clamp01 (smoothAmount) != 0.0f || ! (total > lengthEpsilon) || ! std::isfinite (total))
    {
        for (int i = 0; i < count; ++i)
            out[i] = sampleByProgress (progress[i], smoothAmount, cursor);

        return;
    }

    // Sharp corners on usable lengths, the usual case: the raw positions, a segment's worth
    // of samples at a time.
    const MotionPoint* p = points.data();
    const float* L = cumulativeLengths.data();
    size_t segment = cursor.segment;
    float length[MotionKernels::capacity + 16]; // room for a vector read past the end

    for (int done = 0; done < count; done += MotionKernels::capacity)
    {
        const int runLength = std::min (MotionKernels::capacity, count - done);

        for (int i = 0; i < runLength; ++i)
            length[i] = total * clamp01 (progress[done + i]);

        for (int i = 0; i < runLength;)
        {
            const size_t k = upperBoundFrom (L, n, length[i], segment);

            if (k == 0 || k == n)
            {
                out[done + i++] = k == 0 ? p[0] : p[n - 1];
                continue;
            }

            int end = i + 1;

            while (end < runLength && ! (length[end] < L[k - 1]) && length[end] < L[k])
                ++end;

            kernels.alongSegment (p[k - 1], p[k], L[k - 1], std::max (L[k] - L[k - 1], lengthEpsilon), length + i,
                                  end - i, out + done + i);
            i = end;
        }
    }

    cursor.segment = segment;
}

MotionPoint MotionPath::rawByBeat (double absoluteBeat) const
{
    const auto beatLess = [] (double b, const MotionPoint& p) { return b < p.beat; };
    const size_t n = points.size();
    const size_t k = (size_t) (std::upper_bound (points.begin(), points.end(), absoluteBeat, beatLess)
                               - points.begin());

    if (k == 0)
        return points.front();

    if (k == n)
        return points.back();

    const auto& p0 = points[k - 1];
    const auto& p1 = points[k];
    const double fraction = (absoluteBeat - p0.beat) / std::max (p1.beat - p0.beat, beatEpsilon);
    return lerp (p0, p1, (float) fraction, fraction);
}

MotionPoint MotionPath::sampleByBeat (double beat, float smoothAmount) const
{
    const size_t n = points.size();

    if (n == 0)
        return {};

    if (n == 1)
        return points.front();

    const double t0 = points.front().beat;
    const double duration = std::max (points.back().beat - t0, 0.0);
    const double b = beat >= 0.0 ? std::min (beat, duration) : 0.0; // NaN counts as 0
    const float h = clamp01 (smoothAmount);
    const double target = t0 + b;
    const MotionPoint raw = rawByBeat (target);

    if (! (h > 0.0f && b > 0.0 && b < duration))
        return raw;

    const auto beatLess = [] (const MotionPoint& p, double value) { return p.beat < value; };
    const size_t k = (size_t) (std::lower_bound (points.begin(), points.end(), target, beatLess)
                               - points.begin());

    const auto corner = cornerAround ([this] (size_t i) { return points[i].beat; }, k, n, target, h, beatEpsilon);

    if (! corner.has_value())
        return raw;

    return roundCorner (raw, rawByBeat (corner->start()), points[corner->vertex], rawByBeat (corner->end()),
                        corner->fraction (target), h);
}
} // namespace orvane
