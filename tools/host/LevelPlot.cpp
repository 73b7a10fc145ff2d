/*
 * Draws an audio buffer as a picture with two panels over a shared time axis: the channel levels
 * above and their difference below. Samples are first reduced to one RMS value per 20 ms window,
 * and both panels are drawn from those lists. A Scale ties each panel's rectangle to its time and
 * dB range, so grids, curves and labels of a panel agree on positions.
 */
#include "LevelPlot.h"

#include "PlotStyle.h"

namespace orvane::host
{
namespace
{
namespace style = plotstyle;

constexpr int width = 1200, height = 700;
constexpr double windowSeconds = 0.02;
constexpr float floorDb = -60.0f, balanceRangeDb = 24.0f;
const juce::Colour leftColour = palette::accentBright;
const juce::Colour rightColour = palette::goldBright;

struct Scale
{
    juce::Rectangle<float> area;
    double seconds;
    float low, high;

    float x (double t) const { return area.getX() + (float) (t / seconds) * area.getWidth(); }
    // Values outside the range are held at the panel's edge: with a range of -60 to 0 dB, -30 lies
    // at mid-height and -200 on the bottom line.
    float y (float v) const
    {
        return juce::jmap (juce::jlimit (low, high, v), low, high, area.getBottom(), area.getY());
    }
};

// Picks the smallest step that divides the duration into at most 12 parts. For 30 s, a step of 2
// would give 15 parts, so 5 is taken; the fallback serves durations above two hours.
double niceTimeStep (double seconds)
{
    for (const double step : { 0.1, 0.25, 0.5, 1.0, 2.0, 5.0, 10.0, 15.0, 30.0, 60.0, 120.0, 300.0, 600.0 })
        if (seconds / step <= 12.0)
            return step;
    return 1200.0;
}

// From a minute on the label is minutes and seconds, so 75 gives "1:15".
juce::String timeLabel (double t)
{
    if (t >= 60.0)
        return juce::String ((int) t / 60) + ":" + juce::String ((int) t % 60).paddedLeft ('0', 2);
    auto number = juce::String (t, 2);
    // Trailing zeros go only while a decimal point is left: "0.50" becomes "0.5" and "10.00"
    // becomes "10", keeping its own zero.
    while (number.containsChar ('.') && (number.endsWithChar ('0') || number.endsWithChar ('.')))
        number = number.dropLastCharacters (1);
    return number + " s";
}

void drawTimeGrid (juce::Graphics& g, const Scale& s, bool withLabels)
{
    const double step = niceTimeStep (s.seconds);
    g.setFont (style::labelFont());
    // The small margin keeps the last line when repeated addition of the step ends a hair above
    // the duration.
    for (double t = 0.0; t <= s.seconds + 1.0e-9; t += step)
    {
        g.setColour (style::grid.withAlpha (0.5f));
        g.drawVerticalLine (juce::roundToInt (s.x (t)), s.area.getY(), s.area.getBottom());
        if (withLabels)
        {
            g.setColour (style::dimText);
            g.drawText (timeLabel (t), juce::Rectangle<float> (s.x (t) - 40.0f, s.area.getBottom() + 10.0f, 80.0f, 18.0f),
                        juce::Justification::centred);
        }
    }
}

void drawLevelGrid (juce::Graphics& g, const Scale& s)
{
    g.setFont (style::labelFont());
    for (float db = s.low; db <= s.high + 0.01f; db += 12.0f)
    {
        g.setColour (style::grid.withAlpha (0.5f));
        g.drawHorizontalLine (juce::roundToInt (s.y (db)), s.area.getX(), s.area.getRight());
        g.setColour (style::dimText);
        g.drawText (juce::String (juce::roundToInt (db)) + " dB", juce::Rectangle<float> (s.area.getX() - 78.0f, s.y (db) - 9.0f, 64.0f, 18.0f),
                    juce::Justification::centredRight);
    }
}

// Each window gets an equal share of the duration and its point sits in the middle of that share:
// 50 windows over 1 s put the first point at 0.01 s. An empty list gives an empty path.
juce::Path levelLine (const std::vector<float>& levels, const Scale& s)
{
    juce::Path p;
    const double windowTime = s.seconds / (double) std::max<size_t> (1, levels.size());
    for (size_t i = 0; i < levels.size(); ++i)
    {
        const juce::Point<float> point (s.x ((i + 0.5) * windowTime), s.y (levels[i]));
        if (i == 0)
            p.startNewSubPath (point);
        else
            p.lineTo (point);
    }
    return p;
}

// Plots left minus right in dB, so a louder left side rises above the centre: -20 against -26
// gives +6. Both lists must have the same length, as the left one's size drives the loop.
void drawBalance (juce::Graphics& g, const Scale& s, const std::vector<float>& left, const std::vector<float>& right)
{
    const auto centre = s.y (0.0f);
    const double windowTime = s.seconds / (double) std::max<size_t> (1, left.size());

    // One outline between the curve and the centre line, filled in the colour of the
    // louder side above and below the centre.
    juce::Path area;
    area.startNewSubPath (s.x (0.0), centre);
    for (size_t i = 0; i < left.size(); ++i)
    {
        // When both sides are at or below the floor, their difference says nothing audible, so the
        // curve rests on the centre line.
        const bool audible = left[i] > floorDb || right[i] > floorDb;
        area.lineTo (s.x ((i + 0.5) * windowTime), s.y (audible ? left[i] - right[i] : 0.0f));
    }
    area.lineTo (s.x (s.seconds), centre);
    area.closeSubPath();

    // The same outline is filled twice, each time clipped to one half of the panel. The saved
    // state undoes the clip before the next pass, since clip regions can only shrink.
    for (const bool leftLouder : { true, false })
    {
        const juce::Graphics::ScopedSaveState saved (g);
        const auto half = leftLouder ? s.area.withBottom (centre) : s.area.withTop (centre);
        g.reduceClipRegion (half.toNearestInt());
        g.setColour ((leftLouder ? leftColour : rightColour).withAlpha (0.85f));
        g.fillPath (area);
    }

    g.setColour (style::grid);
    g.drawHorizontalLine (juce::roundToInt (centre), s.area.getX(), s.area.getRight());
    g.setFont (style::labelFont());
    g.setColour (style::dimText);
    const auto label = [&] (float db, const juce::String& text)
    {
        g.drawText (text, juce::Rectangle<float> (s.area.getX() - 118.0f, s.y (db) - 9.0f, 104.0f, 18.0f),
                    juce::Justification::centredRight);
    };
    label (balanceRangeDb, "L +" + juce::String ((int) balanceRangeDb) + " dB");
    label (0.0f, "centre");
    label (-balanceRangeDb, "R +" + juce::String ((int) balanceRangeDb) + " dB");
}

void drawKey (juce::Graphics& g, juce::Rectangle<float> area, bool mono)
{
    g.setFont (style::captionFont());
    const std::pair<const char*, juce::Colour> left { mono ? "MONO" : "LEFT", leftColour }, right { "RIGHT", rightColour };
    for (const auto& [name, colour] : mono ? std::vector { left } : std::vector { left, right })
    {
        auto item = area.removeFromLeft (110.0f);
        g.setColour (colour);
        g.fillRoundedRectangle (item.removeFromLeft (26.0f).withSizeKeepingCentre (26.0f, 4.0f), 2.0f);
        g.setColour (style::text);
        g.drawText (name, item.withTrimmedLeft (8.0f), juce::Justification::centredLeft);
    }
}

juce::String describe (const juce::AudioBuffer<float>& audio, double rate)
{
    return juce::String (audio.getNumSamples() / rate, 2) + " s  " + juce::String::fromUTF8 ("·") + "  "
         + juce::String (rate, 0) + " Hz  " + juce::String::fromUTF8 ("·") + "  "
         + juce::String (audio.getNumChannels()) + " channel" + (audio.getNumChannels() == 1 ? "" : "s")
         + juce::String::fromUTF8 ("  ·  RMS in 20 ms windows");
}
} // namespace

// The last window may be shorter and is averaged over its own sample count. Digital silence, whose
// logarithm would be minus infinity, is given -200 dB, which is also the lowest value returned.
// The window length must be positive or the loop would not advance.
std::vector<float> windowLevels (const float* samples, int numSamples, int windowLength)
{
    std::vector<float> levels;
    for (int start = 0; start < numSamples; start += windowLength)
    {
        const int n = std::min (windowLength, numSamples - start);
        double sum = 0.0;
        for (int i = 0; i < n; ++i)
            sum += (double) samples[start + i] * samples[start + i];
        const double rms = std::sqrt (sum / n);
        levels.push_back (rms > 0.0 ? std::max (-200.0f, (float) (20.0 * std::log10 (rms))) : -200.0f);
    }
    return levels;
}

juce::Image drawLevelPlot (const juce::AudioBuffer<float>& audio, double sampleRate, const juce::String& title)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (image);
    g.fillAll (style::background);

    // Strips are cut from these bounds one after another, so the order of the calls sets the
    // layout.
    auto bounds = image.getBounds().toFloat().reduced (48.0f, 28.0f);
    style::drawHeader (g, bounds.removeFromTop (74.0f).toNearestInt(), title, describe (audio, sampleRate));
    const bool mono = audio.getNumChannels() < 2;
    // The key has two items of 110 pixels, which fit the 236 kept at the right end of the strip.
    drawKey (g, bounds.removeFromTop (30.0f).withTrimmedLeft (bounds.getWidth() - 236.0f), mono);
    bounds.removeFromTop (24.0f);
    // Leaves room at the left for the dB and balance labels, which reach up to 118 pixels out of
    // the panel.
    bounds.removeFromLeft (130.0f);
    bounds.removeFromRight (16.0f);

    // At 48000 Hz a window is 960 samples; the lower bound of 1 keeps windowLevels advancing at
    // very low rates.
    const int window = std::max (1, juce::roundToInt (sampleRate * windowSeconds));
    const auto left = windowLevels (audio.getReadPointer (0), audio.getNumSamples(), window);
    // Mono audio reads channel 0 again here, so the two lists are equal and the balance stays at
    // the centre.
    const auto right = windowLevels (audio.getReadPointer (std::min (1, audio.getNumChannels() - 1)),
                                     audio.getNumSamples(), window);
    // A minimum duration keeps the scales from dividing by zero when the buffer holds no samples.
    const double seconds = std::max (1.0e-3, audio.getNumSamples() / sampleRate);

    const auto levelArea = bounds.removeFromTop (bounds.getHeight() * 0.62f);
    bounds.removeFromTop (60.0f);
    // The 30 pixels below hold the time labels, and the 60 above hold the caption.
    const auto balanceArea = bounds.withTrimmedBottom (30.0f);

    const Scale levels { levelArea, seconds, floorDb, 0.0f };
    style::drawPanel (g, levelArea);
    drawTimeGrid (g, levels, false);
    drawLevelGrid (g, levels);
    const juce::PathStrokeType stroke (2.2f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    // The right curve goes first, so the left one lies on top where they cross.
    if (! mono)
    {
        g.setColour (rightColour);
        g.strokePath (levelLine (right, levels), stroke);
    }
    g.setColour (leftColour);
    g.strokePath (levelLine (left, levels), stroke);

    g.setFont (style::captionFont());
    g.setColour (style::dimText);
    g.drawText ("LEVEL", levelArea.withHeight (20.0f).translated (0.0f, -30.0f), juce::Justification::centredLeft);
    g.drawText ("BALANCE", balanceArea.withHeight (20.0f).translated (0.0f, -30.0f), juce::Justification::centredLeft);

    const Scale balance { balanceArea, seconds, -balanceRangeDb, balanceRangeDb };
    style::drawPanel (g, balanceArea);
    drawTimeGrid (g, balance, true);
    drawBalance (g, balance, left, right);
    return image;
}
} // namespace orvane::host
