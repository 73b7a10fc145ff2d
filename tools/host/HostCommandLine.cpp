/*
 * Turns the arguments of orvane-host into one run and its exit code. runCommandLine() answers
 * --version and --help itself and hands the rest to run(), which parses them into one Options
 * value, checks the output names and places, loads the plug-in, applies the plug-in options in a
 * fixed order and carries out the command. The steps share that Options value, the HostedPlugin
 * and the RunOutputs, which gathers what is written until commit() ends the run. Refusals and
 * failures travel as thrown HostFailure values, caught in one place.
 */
#include "HostCommandLine.h"

#include "BatchRender.h"
#include "ChoiceArgument.h"
#include "EditorScreenshot.h"
#include "FactoryMotionChoice.h"
#include "GeneratedSignal.h"
#include "HostFailure.h"
#include "InfoJson.h"
#include "InterpolationStateOption.h"
#include "Lv2PresetBundle.h"
#include "NumberArgument.h"
#include "OutputNames.h"
#include "OutputPlaces.h"
#include "PathFile.h"
#include "PlotCommands.h"
#include "PlotStyle.h"
#include "PluginStateBytes.h"
#include "RenderInput.h"
#include "RenderRate.h"
#include "RenderTask.h"
#include "RunOutputs.h"
#include "SignalSource.h"
#include "SofaStateImport.h"
#include "StateFileCheck.h"
#include "TerminalProgress.h"
#include "hrtf/ImportMessages.h"
#include "hrtf/SampleRateRange.h"
#include "platform/ProcessEnvironment.h"

#include <optional>

namespace orvane::host
{
namespace
{
// The words in braces, {motions}, {rates} and {defaultRate}, are filled in by runCommandLine()
// when the text is printed, so a new one needs its own replace() there.
constexpr const char* usageText = R"(usage: orvane-host COMMAND BUNDLE [options]
       orvane-host plot --render FILE.wav --output FILE.png
       orvane-host plot --ild-table FILE.csv --output FILE.png
       orvane-host messages
       orvane-host --version

Commands:
  info        print the plug-in's name, buses, latency and parameters (--json: as JSON)
  render      render audio through the plug-in into a WAV file
  plot        draw the motion path seen from above into a PNG (height as colour, beat marks),
              or with --render FILE.wav the file's left/right level over time, or with
              --ild-table FILE.csv a measured ILD against azimuth
  screenshot  open the plug-in's window and save it as a PNG (needs an X display, e.g. xvfb-run)
  messages    print why a SOFA import can be refused: each code with the window's French text
              and the English one these programs print, as the README's tables (no BUNDLE)

BUNDLE is the plug-in's .vst3 folder, e.g. build/Orvane_artefacts/Release/VST3/Orvane.vst3

Plug-in options (every command with a BUNDLE, applied in this order):
  --load-state FILE        load plug-in state bytes (a saved state or a preset file)
  --path FILE              use this motion path: JSON {"anchorPpq": Q, "points": [[x,y,z,beat],...]}
                           or text lines "x y z beat" (and "anchor Q")
  --motion NAME            use a factory motion as the path, by number or name:
{motions}
  --import-sofa FILE       convert an AES69 (SOFA) HRTF file into the plug-in's custom set
                           (then render it with --set binauralHQ=1 --set hrtfProfile=custom)
  --hrtf-interpolation aligned|grid
                           how BINAURAL HQ interpolates the HRTF sets between their grid
                           points: aligned mixes responses aligned on their arrival (the
                           window's ALIGNED INTERPOLATION, saved with the state), grid the
                           raw responses (the default); without it, as the state has it
  --set ID=VALUE           set a parameter to a raw value (a choice's index or name, 0/1, or the
                           number); a name may be shortened to words of one choice only,
                           e.g. --set "length=4 Bars", --set triggerMode=bar (Next Bar)
  --set-normalised ID=V    set a parameter to a normalised value 0..1
  --head-ypr Y,P,R         hold the listener's head turned by this yaw (left), pitch (up) and
                           roll (toward the right shoulder), in degrees (each -360 to 360), for
                           BINAURAL HQ and the window; orvane-host never listens to a head
                           tracker, and without this option the head faces front
  --save-state FILE        save the plug-in's state bytes after everything else
  --save-lv2-preset DIR    also save them as an LV2 preset bundle (e.g. ~/.lv2/My-Take.lv2);
                           the folder's name is the preset's name

Screenshot options:
  --size WxH               window size, each 1 to 8192 pixels (default: the size the window
                           opens at by itself)
  --hover X,Y              rest the mouse on a point of the window first (its explanation shows)
  --click X,Y              click a point of the window first (a menu opens); steps run in order,
                           each waiting for what it opens (at most 10 s when nothing does);
                           X and Y in window pixels, each 0 to 8191
  --output FILE.png        the picture, named .png (required)

Render options:
  --input FILE.wav         mono or stereo input, rendered at its own rate (a render never
                           resamples: a --rate other than the file's is refused, as is a file
                           that holds fewer samples than its header announces); several
                           --input files render in parallel into --output-dir
  --output-dir DIR         where a batch writes its outputs, named like their inputs
  --signal SIGNAL          generated input: sine:FREQ, sweep:F0:F1, noise, impulse, silence
  --seconds S              length of a generated signal, above 0 and at most 3600 (default 4)
  --channels 1|2           channels of a generated signal (default 2)
  --amplitude A            peak amplitude of a generated signal, 0 to 1 (full scale; default
                           0.5; the impulse is always 1)
  --output FILE.wav        the rendered stereo output, a WAV file named .wav (required); it
                           may not be an input, under any name
  --bits 32|24|16          its sample format: 32-bit float (default) or 24/16-bit integer
  --compensate-latency     remove the plug-in's reported latency from the output, as a DAW does
  --rate HZ                sample rate, {rates} (default: the input's own, or {defaultRate})
  --block N                block size, a whole number 1 to 65536 (default 512)
  --stopped                transport stopped (default: playing)
  --start-ppq Q            transport start in quarter notes, -1000000 to 1000000 (default 0)
  --bpm B                  tempo, 1 to 999 (default 120)
  --time-signature N/D     time signature, N and D each 1 to 99 (default 4/4)
  --no-tempo, --no-time-signature, --no-position
                           leave that information out of the transport, as some hosts do
  --progress auto|always|never
                           the progress bar on standard error: auto shows it when that is a
                           terminal and the render takes longer than a second (the default),
                           always whatever the time and wherever standard error goes (a log
                           of a long batch), never not at all

Every render ends with a summary line (length, rate, latency, peak and RMS
per channel, speed as a multiple of real time); it says so when the sound passed through
unchanged (no path or motion to play, a source at the centre, or all dry). Renders stream
from the input to the output file a block at a time: their memory does not grow with the
length of the input.

Every place a run writes to is checked before the work starts; its files are written
beside their places and take them together at the end, so that a failed run leaves nothing
new behind and what was there before as it was. A run killed meanwhile leaves hidden
temporary files (.NAME.orvane-tmp.XXXXXX), which the next write into that folder removes.

Exit status: 0 when the command did what was asked, 2 for a command line refused (an
unknown option, a value out of its range, an output that would replace an input or is not
named for what it holds), 1 for a run that failed (an unreadable or cut input, a state
refused, a place that cannot be written, a full disk).

Plot options:
  --path FILE, --state FILE, --set ID=VALUE
                           the path and settings to draw (as for render)
  --render FILE.wav        draw this file's levels instead (no BUNDLE needed)
  --ild-table FILE.csv     draw the ILD against azimuth at elevation 0 in the 8-16 and 4-8 kHz
                           octaves instead, measured and rendered by each form of HRTF
                           interpolation, grid points marked (a table of one set written by
                           scripts/measure-hrtf-interpolation.py; no BUNDLE needed)
  --output FILE.png        the picture, named .png (required)
)";

using Failure = HostFailure;

// The rate of a render without --rate or an input file, and of info and plots.
constexpr double defaultRate = 48000.0;

// What the command line asked for. Each default is the value used when the option is absent; for a
// file, the empty juce::File() means "not given", and the code tests for exactly that. It is
// filled by parseOptions() and only read afterwards.
struct Options
{
    juce::String command;
    juce::File bundle;
    juce::File loadState, saveState, input, output, path, sofa;
    // Each --input is added here and also overwrites `input`. A single render reads `input`; a
    // batch and the check that inputs are kept read this list.
    juce::Array<juce::File> inputs;
    // levelsOf is the plot's --render file and ildTable its --ild-table file; a given outputDir
    // makes the render a batch.
    juce::File outputDir, lv2Preset, levelsOf, ildTable;
    juce::String motion;
    bool json = false;
    juce::StringArray allSets;      // ID=VALUE, in command-line order
    // Runs parallel to allSets: entry i tells whether setting i came from --set-normalised. "--set
    // a=1 --set-normalised b=0.5" gives false, true. Both arrays must grow together, or values
    // would be read on the wrong scale.
    juce::Array<bool> setIsNormalised;
    juce::String signal;
    double seconds = 4.0;
    int channels = 2;
    float amplitude = 0.5f;
    // Kept optional so that a --rate that was given can be compared with the input's own, while a
    // missing one leaves the input's rate to decide.
    std::optional<double> rate; // the input's own, else defaultRate, unless given
    int block = 512;
    int bits = 32;
    bool compensateLatency = false;
    TransportSettings transport;
    std::optional<juce::Point<int>> windowSize; // the window's own size unless given
    ProgressMode progress = ProgressMode::automatic;
    // In command-line order, which is the order they are performed in: a click may open the menu
    // that the next step points at.
    std::vector<PointerStep> pointerSteps;
    // Has a value even without --head-ypr, so holdHeadStill() always has an orientation to set.
    juce::String headYawPitchRoll { "0,0,0" };
    std::optional<bool> alignedInterpolation; // left as the state has it unless given
};

double givenOrDefaultRate (const Options& o)
{
    // This is also the rate the plug-in is loaded with, before an input file has been opened; a
    // single render then takes the file's own rate.
    return o.rate.value_or (defaultRate);
}

// Several inputs, or one rendered into a folder.
bool isBatch (const Options& o)
{
    // A folder alone is enough: one --input with --output-dir goes through the batch code and
    // keeps its file name.
    return o.inputs.size() > 1 || o.outputDir != juce::File();
}

// What each numeric option takes, as --help says. A generated signal peaks at its amplitude
// (the impulse at 1), so none goes past full scale; hosts offer tempos of 1 to 999 BPM and
// meters of up to 99 beats; a start past a million quarter notes (over five days at 120 BPM)
// or an angle past a whole turn is a typing error; windows are at most 8192 pixels wide.
const NumberRange rateRange { orvane::SampleRateRange::lowest, orvane::SampleRateRange::highest, false, renderRateRange() };
const NumberRange amplitudeRange { 0.0, 1.0, false, "0 to 1 (full scale)" };
const NumberRange channelsRange { 1.0, 2.0, true, "1 or 2" };
// The bounds alone would let 17 to 31 through; bitsArgument() narrows them to 16, 24 and 32.
const NumberRange bitsRange { 16.0, 32.0, true, "32, 24 or 16" }; // whole bytes only
const NumberRange blockRange { 1.0, 65536.0, true, "a whole number 1 to 65536" };
const NumberRange bpmRange { 1.0, 999.0, false, "1 to 999" };
const NumberRange startPpqRange { -1.0e6, 1.0e6, false, "-1000000 to 1000000" };
const NumberRange beatsRange { 1.0, 99.0, true, "1 to 99" };
const NumberRange headAngleRange { -360.0, 360.0, false, "-360 to 360" };
const NumberRange windowSideRange { 1.0, 8192.0, true, "1 to 8192" };
// Points count from 0, so the highest is one below the widest window. Whether a point lies in the
// window actually opened is checked later, by takeEditorScreenshot().
const NumberRange windowPointRange { 0.0, 8191.0, true, "0 to 8191" };

juce::File fileArgument (const juce::String& text)
{
    // A relative path is taken from the working directory, while getChildFile() gives an absolute
    // path back as it is. juce::File's own constructor expects an absolute path, so typed text
    // should go through here.
    return juce::File::getCurrentWorkingDirectory().getChildFile (text);
}

// Two whole numbers in the range, separated by `separator`, as "1400x950" or "820,660".
std::optional<juce::Point<int>> pairArgument (const juce::String& text, const juce::String& separator, const NumberRange& range)
{
    // An index past the end of a StringArray gives an empty string, so parts[1] may be read before
    // the count is checked. "1400" has one part and "1x2x3" three, and both are refused by the
    // size test.
    const auto parts = juce::StringArray::fromTokens (text, separator, "");
    const auto x = numberWithin (parts[0], range), y = numberWithin (parts[1], range);

    if (parts.size() != 2 || ! x.has_value() || ! y.has_value())
        return std::nullopt;
    return juce::Point<int> { (int) *x, (int) *y };
}

juce::Point<int> sizeArgument (const juce::String& text)
{
    // Lower-cased first, so that "1400X950" splits at its x too.
    if (const auto size = pairArgument (text.toLowerCase(), "x", windowSideRange))
        return *size;
    throw Failure { "bad window size '" + text + "' (WxH in pixels, each " + windowSideRange.described + ", e.g. 1400x950)", 2 };
}

PointerStep pointerArgument (const juce::String& option, const juce::String& text)
{
    // The caller passes only --hover or --click, so whatever is not a click is a rest.
    if (const auto point = pairArgument (text, ",", windowPointRange))
        return { *point, option == "--click" };
    throw Failure { "bad point for " + option + ": '" + text + "' (X,Y in window pixels, each "
                    + windowPointRange.described + ", e.g. 820,660)", 2 };
}

void timeSignatureArgument (const juce::String& text, TransportSettings& transport)
{
    // The transport is changed only once both numbers are accepted: "6/8" sets numerator 6 and
    // denominator 8, and "6/0" leaves it alone and throws.
    if (const auto meter = pairArgument (text, "/", beatsRange))
    {
        transport.numerator = meter->x;
        transport.denominator = meter->y;
        return;
    }
    throw Failure { "bad time signature '" + text + "' (N/D, each " + beatsRange.described + ", e.g. 6/8)", 2 };
}

void screenshot (HostedPlugin& plugin, const Options& o, RunOutputs& outputs)
{
    // Checked before the editor is opened, since the picture would have nowhere to go.
    if (o.output == juce::File())
        throw Failure { "screenshot needs --output FILE.png", 2 };

    juce::String error;
    juce::Image picture;
    // A picture that cannot be taken is a failed run, not a refused command line, so code 2 is not
    // given here. A step outside the window throws from inside the call, with code 2.
    if (! takeEditorScreenshot (plugin, o.windowSize, o.pointerSteps, picture, error))
        throw Failure { error };

    const auto line = "screenshot " + juce::String (picture.getWidth()) + "x" + juce::String (picture.getHeight())
                    + " -> " + o.output.getFullPathName();
    // The callback holds its own copy of the line, because it may be called after this function
    // has returned, when run() commits. The message then speaks of a file that is in its place.
    if (const auto written = outputs.addFile (o.output, plotstyle::pngWriter (picture), [line] { std::cout << line << "\n"; });
        written.failed())
        throw Failure { written.getErrorMessage() };
}

// "YAW,PITCH,ROLL" in degrees, given back as the plug-in reads it.
juce::String headPoseArgument (const juce::String& text)
{
    const auto parts = juce::StringArray::fromTokens (text, ",", "");

    juce::StringArray angles;
    // Parts that are no number in the range are left out, so the count below tells whether each
    // one was good.
    for (const auto& part : parts)
        if (const auto angle = numberWithin (part, headAngleRange))
            angles.add (juce::String (*angle));

    // Both counts are needed: "90,x,0" has three parts but two angles, and "90,0,0,x" has three
    // angles but four parts.
    if (parts.size() != 3 || angles.size() != 3)
        throw Failure { "bad head orientation '" + text + "' (YAW,PITCH,ROLL in degrees, each "
                        + headAngleRange.described + ", e.g. 90,0,0)", 2 };

    // Joined from the parsed numbers rather than passed on as typed, so the plug-in gets one plain
    // form whatever the user wrote.
    return angles.joinIntoString (",");
}

int bitsArgument (const juce::String& text)
{
    const int bits = (int) numberArgument ("--bits", text, bitsRange);
    // 20 lies within the range, but 20 % 8 is 4, so it is refused like a number outside; 24 % 8 is
    // 0 and passes.
    if (bits % 8 != 0)
        refuseNumber ("--bits", text, bitsRange);
    return bits;
}

// "aligned" or "grid": whether the aligned interpolation is on.
bool interpolationArgument (const juce::String& text)
{
    const auto form = text.trim().toLowerCase();

    if (form != "aligned" && form != "grid")
        throw Failure { "bad value for --hrtf-interpolation: '" + text + "' (aligned or grid)", 2 };

    // Only the two accepted words get this far, so one comparison decides.
    return form == "aligned";
}

ProgressMode progressArgument (const juce::String& text)
{
    const auto mode = text.trim().toLowerCase();

    if (mode == "auto")   return ProgressMode::automatic;
    if (mode == "always") return ProgressMode::always;
    if (mode == "never")  return ProgressMode::never;
    throw Failure { "bad value for --progress: '" + text + "' (auto, always or never)", 2 };
}

// The plug-in's head tracker takes a fixed orientation from the environment: a render
// never listens to a tracker on the machine, and without --head-ypr faces front.
void holdHeadStill (const Options& o)
{
    // run() calls this before it loads the plug-in, and so before a batch starts its threads: the
    // orientation is in place by the time an instance looks for it. The variable belongs to the
    // process, so it holds for every instance made in the run.
    platform::setEnvironmentVariable ("ORVANE_HEAD_YPR", o.headYawPitchRoll);
}

// Reads the command, then the bundle, then the options in whatever order they come. Most values
// are checked as they are read, so the first bad one ends the parsing. A repeated option keeps its
// last value, except --set, --set-normalised, --input, --hover and --click, which add up. Rules
// that join several options, such as --input against --signal, are left to the command that uses
// them.
Options parseOptions (const juce::StringArray& args)
{
    // The commands that reach this point need a second argument, a bundle or a plot's first
    // option; "messages", which takes none, has been dealt with in run().
    if (args.size() < 2)
        throw Failure { "missing command or bundle (try --help)", 2 };

    Options o;
    o.command = args[0];
    // The message also offers "messages", which the test leaves out because run() answers it
    // before parsing.
    if (o.command != "info" && o.command != "render" && o.command != "plot" && o.command != "screenshot")
        throw Failure { "unknown command '" + o.command + "' (info, render, plot, screenshot or messages)", 2 };

    // Only a plot of a rendered file or of a measured table needs no bundle.
    const bool hasBundle = ! (o.command == "plot" && args[1].startsWith ("--"));
    if (hasBundle)
        o.bundle = fileArgument (args[1]);

    // Without a bundle args[1] is already the first option: "plot --render a.wav" starts at 1,
    // "render Orvane.vst3 --bits 24" at 2.
    for (int i = hasBundle ? 2 : 1; i < args.size(); ++i)
    {
        const auto& a = args[i];
        // Takes the following argument as the option's value and moves i onto it, so the loop does
        // not read it again as an option. It must be called once per value. `a` was bound before i
        // moved and still names the option, which the error messages rely on.
        const auto next = [&]() -> juce::String
        {
            if (i + 1 >= args.size())
                throw Failure { a + " needs a value", 2 };
            return args[++i];
        };

        // Two spellings of one option: the plot's help calls it --state. Both are taken with each
        // command.
        if (a == "--load-state" || a == "--state")  o.loadState = fileArgument (next());
        else if (a == "--save-state")           o.saveState = fileArgument (next());
        else if (a == "--path")                 o.path = fileArgument (next());
        else if (a == "--import-sofa")          o.sofa = fileArgument (next());
        else if (a == "--set")                  { o.allSets.add (next()); o.setIsNormalised.add (false); }
        else if (a == "--set-normalised")       { o.allSets.add (next()); o.setIsNormalised.add (true); }
        else if (a == "--input")                { o.input = fileArgument (next()); o.inputs.add (o.input); }
        else if (a == "--output-dir")           o.outputDir = fileArgument (next());
        else if (a == "--save-lv2-preset")      o.lv2Preset = fileArgument (next());
        else if (a == "--render")               o.levelsOf = fileArgument (next());
        else if (a == "--ild-table")            o.ildTable = fileArgument (next());
        else if (a == "--json")                 o.json = true;
        else if (a == "--motion")               o.motion = next();
        else if (a == "--output")               o.output = fileArgument (next());
        else if (a == "--signal")               o.signal = next();
        else if (a == "--seconds")              o.seconds = numberArgument (a, next());
        else if (a == "--channels")             o.channels = (int) numberArgument (a, next(), channelsRange);
        else if (a == "--amplitude")            o.amplitude = (float) numberArgument (a, next(), amplitudeRange);
        else if (a == "--rate")                 o.rate = numberArgument (a, next(), rateRange);
        else if (a == "--block")                o.block = (int) numberArgument (a, next(), blockRange);
        else if (a == "--bits")                 o.bits = bitsArgument (next());
        else if (a == "--stopped")              o.transport.playing = false;
        else if (a == "--size")                 o.windowSize = sizeArgument (next());
        else if (a == "--hover" || a == "--click") o.pointerSteps.push_back (pointerArgument (a, next()));
        else if (a == "--compensate-latency")   o.compensateLatency = true;
        else if (a == "--start-ppq")            o.transport.startPpq = numberArgument (a, next(), startPpqRange);
        else if (a == "--bpm")                  o.transport.bpm = numberArgument (a, next(), bpmRange);
        else if (a == "--no-tempo")             o.transport.sendsTempo = false;
        else if (a == "--no-time-signature")    o.transport.sendsTimeSignature = false;
        else if (a == "--no-position")          o.transport.sendsPosition = false;
        else if (a == "--head-ypr")             o.headYawPitchRoll = headPoseArgument (next());
        else if (a == "--hrtf-interpolation")   o.alignedInterpolation = interpolationArgument (next());
        else if (a == "--progress")             o.progress = progressArgument (next());
        else if (a == "--time-signature")       timeSignatureArgument (next(), o.transport);
        else
            throw Failure { "unknown option '" + a + "' (try --help)", 2 };
    }

    // --seconds is read without a range because 0 itself is refused while small positive lengths
    // are allowed. The test runs on the default too, and 4 passes it.
    if (o.seconds <= 0.0 || o.seconds > 3600.0)
        throw Failure { "--seconds must be above 0 and at most 3600", 2 };

    return o;
}

// The values a parameter takes, for a refusal.
juce::String validValues (const HostedPlugin& plugin, const HostedPlugin::Parameter& p)
{
    // The tests go from the most specific to the most general: a choice lists its names, a
    // two-step parameter is a switch, one of 5 steps shows "0 to 4", and the rest show the raw
    // values at the two ends of the normalised range.
    if (const auto choices = choicesOfParameter (p.id); ! choices.isEmpty())
        return listOfChoices (choices);
    if (p.discrete && p.numSteps == 2)
        return "0 or 1";
    if (p.discrete && p.numSteps > 2)
        return "0 to " + juce::String (p.numSteps - 1);
    return juce::String (plugin.rawValue (p, 0.0f)) + " to " + juce::String (plugin.rawValue (p, 1.0f));
}

// A raw value: a number, or for a choice parameter one of its choices by name.
double rawArgument (const HostedPlugin::Parameter& p, const juce::String& id, const juce::String& text)
{
    // Text that looks like a number is read as the index, before the names are tried. With the
    // choices Now, Next Beat and Next Bar, "2" and "bar" both give 2. The range is not checked
    // here; applyParameterSettings() leaves that to normalisedFromRaw().
    const auto choices = choicesOfParameter (p.id);
    if (choices.isEmpty() || looksLikeNumber (text))
        return numberArgument (id, text);

    juce::String error;
    const int index = choiceIndexFromName (id, choices, text.trim(), error);
    // A negative index means no single choice was found, and the error already lists the
    // candidates. The name came from the command line, hence code 2.
    if (index < 0)
        throw Failure { error, 2 };
    return index;
}

void applyParameterSettings (HostedPlugin& plugin, const Options& o)
{
    // Applied in command-line order, so a later setting of the same parameter wins over an earlier
    // one. The first bad setting throws and ends the run.
    for (int i = 0; i < o.allSets.size(); ++i)
    {
        const auto& assignment = o.allSets[i];
        // Split at the first "=" only, so a further one stays in the value. "length=4 Bars" gives
        // the id "length" and the text "4 Bars".
        const auto id = assignment.upToFirstOccurrenceOf ("=", false, false).trim();
        const auto valueText = assignment.fromFirstOccurrenceOf ("=", false, false);

        // Without an "=" the whole text would have become the id, so its presence is tested on its
        // own.
        if (! assignment.contains ("=") || id.isEmpty())
            throw Failure { "bad parameter setting '" + assignment + "' (ID=VALUE)", 2 };

        const auto* p = plugin.findParameter (id);
        if (p == nullptr)
            throw Failure { "unknown parameter id '" + id + "'", 2 };

        // A normalised value must be a number even for a choice parameter; names are looked up
        // only for raw values.
        const double value = o.setIsNormalised[i] ? numberArgument (id, valueText) : rawArgument (*p, id, valueText);
        float normalised = 0.0f;

        if (o.setIsNormalised[i])
        {
            // Both ends are allowed. This branch needs its own check because it skips
            // normalisedFromRaw(), which refuses raw values out of range.
            if (value < 0.0 || value > 1.0)
                throw Failure { "normalised value for '" + id + "' must be 0..1: " + valueText, 2 };
            normalised = (float) value;
        }
        else if (! plugin.normalisedFromRaw (*p, value, normalised))
        {
            // The accepted values are worked out only for the message, in the same raw units or
            // names the user can type.
            throw Failure { "value out of range for '" + id + "': " + valueText + " (" + validValues (plugin, *p) + ")", 2 };
        }

        // Settings reach the plug-in one at a time, each before the next is read.
        plugin.setNormalised (*p, normalised);
    }
}

juce::String layoutName (const juce::AudioChannelSet& set)
{
    if (set.isDisabled())
        return "none";
    return set.getDescription().toLowerCase();
}

void printInfo (HostedPlugin& plugin)
{
    auto& instance = plugin.instance();
    const auto& d = instance.getPluginDescription();
    std::cout << "plugin: " << d.name << " by " << d.manufacturerName << " (" << d.category << ")\n";

    for (const bool isInput : { true, false })
        for (int b = 0; b < instance.getBusCount (isInput); ++b)
            if (auto* bus = instance.getBus (isInput, b))
                std::cout << (isInput ? "input bus: " : "output bus: ") << bus->getName() << ", "
                          << layoutName (bus->getCurrentLayout()) << "\n";

    // Trying a layout really switches the plug-in to it, so the buses above are printed first, as
    // prepareAsRender() left them.
    juce::StringArray accepted;
    for (const int in : { 1, 2 })
        if (plugin.setInputChannels (in))
            accepted.add (juce::String (in == 1 ? "mono" : "stereo") + " in / stereo out");
    // Asks for stereo again explicitly, so that what follows does not depend on the order of the
    // probes.
    plugin.setInputChannels (2);
    std::cout << "layouts accepted: " << accepted.joinIntoString (", ") << "\n";

    std::cout << "programs: " << plugin.programNames().joinIntoString (", ") << "\n";
    std::cout << "latency: " << instance.getLatencySamples() << " samples\n";
    std::cout << "parameters: " << plugin.parameters().size() << "\n";

    // Pads but does not cut: an id longer than its column pushes the rest of its line to the right
    // instead of losing characters.
    const auto column = [] (const juce::String& s, int width) { return s.paddedRight (' ', width); };
    std::cout << "  # " << column ("id", 14) << column ("name", 16) << column ("default", 10) << "value\n";

    // The number only helps to read the table; --set takes the id beside it.
    int index = 1;
    for (const auto& p : plugin.parameters())
    {
        // getValue() and getDefaultValue() are normalised, 0 to 1, so they are converted to the
        // raw scale that --set takes.
        const auto value = plugin.rawValue (p, p.parameter->getValue());
        const auto def = plugin.rawValue (p, p.parameter->getDefaultValue());
        std::cout << juce::String (index++).paddedLeft (' ', 3) << " " << column (p.id, 14)
                  << column (p.parameter->getName (64), 16) << column (juce::String (def), 10)
                  << juce::String (value) << " (" << p.parameter->getCurrentValueAsText() << ")\n";
    }
}

// The rate is passed apart from the options because a single render from a file runs at the file's
// rate, which the options do not know.
RenderSettings renderSettings (const Options& o, double rate)
{
    RenderSettings settings;
    settings.sampleRate = rate;
    settings.blockSize = o.block;
    settings.transport = o.transport;
    return settings;
}

void renderMany (HostedPlugin& plugin, const Options& o, RunOutputs& outputs)
{
    // Reached when several inputs were given without a folder: one output name could not hold
    // them.
    if (o.outputDir == juce::File())
        throw Failure { "several --input files need --output-dir DIR", 2 };
    if (o.output != juce::File() || o.signal.isNotEmpty())
        throw Failure { "a batch takes --input files and --output-dir, not --output or --signal", 2 };

    BatchRequest request;
    request.bundle = o.bundle;
    // Taken after run() has applied the state, path, motion, import and parameter options, so each
    // instance of the batch starts from the plug-in as the command line set it up.
    request.pluginState = plugin.getPluginState();
    request.inputs = o.inputs;
    request.outputDirectory = o.outputDir;
    // Passed on as the optional it is: the settings below always hold a rate, 48000 without
    // --rate, and could not tell whether the user asked for it.
    request.givenRate = o.rate;
    request.settings = renderSettings (o, givenOrDefaultRate (o));
    request.compensateLatency = o.compensateLatency;
    request.bitsPerSample = o.bits;
    request.progress = o.progress;
    renderBatch (request, outputs);
}

// Renders one input, or hands several to renderMany(). It settles the input and the rate first,
// then prepares the task, writes to a temporary file and finally hands that file to the run's
// outputs. What can be refused early is refused before the long part begins.
void render (HostedPlugin& plugin, const Options& o, RunOutputs& outputs)
{
    if (isBatch (o))
        return renderMany (plugin, o, outputs);

    if (o.output == juce::File())
        throw Failure { "render needs --output FILE.wav", 2 };

    juce::String error;
    std::unique_ptr<RenderInput> input;
    // Stands for a generated signal; an input file replaces it with its own rate below.
    double rate = givenOrDefaultRate (o);

    if (o.input != juce::File())
    {
        if (o.signal.isNotEmpty())
            throw Failure { "give either --input or --signal, not both", 2 };

        auto reader = openWavFile (o.input, error);
        if (reader == nullptr)
            throw Failure { error };
        // An empty text means the rates agree. The test must come before the line that takes over
        // the file's rate, as --rate is only compared, not used to convert.
        if (const auto refused = inputRateError (reader->sampleRate, o.rate, o.input); refused.isNotEmpty())
            throw Failure { refused };
        rate = reader->sampleRate;
        // The reader moves into the input, so its rate had to be read before this line.
        input = RenderInput::fromWavFile (std::move (reader));
    }
    else
    {
        // With neither --input nor --signal, the render falls back to a 440 Hz sine.
        const auto signal = o.signal.isNotEmpty() ? o.signal : juce::String ("sine:440");
        // Rounded to whole samples: 4 s at 48000 Hz are 192000. 0.00001 s passes the check of
        // --seconds but comes to 0.48, rounds to 0 and is refused by create().
        auto generated = GeneratedSignal::create (signal, rate, (juce::int64) std::llround (o.seconds * rate), o.amplitude, error);
        // The description and its length come from the command line, hence code 2, unlike an input
        // file that cannot be read.
        if (generated == nullptr)
            throw Failure { error, 2 };
        input = RenderInput::fromSignal (std::move (generated), o.channels);
    }

    RenderTask task (plugin, std::move (input), renderSettings (o, rate), o.compensateLatency);
    // Prepared before the output is opened, so a plug-in that refuses the settings costs no file.
    if (! task.prepare (error))
        throw Failure { error };

    TerminalProgress progress ("rendering " + o.output.getFileName(), task.inputSeconds(), o.progress);
    orvane::LockedTemporaryFile written;
    // Both lambdas borrow local variables by reference, which relies on the whole render running
    // inside this call. The output's own name is not taken yet: the samples go to a file beside
    // it, which `written` then holds.
    const auto result = RunOutputs::writeBeside (o.output, [&] (std::unique_ptr<juce::OutputStream> stream) {
        return task.run (std::move (stream), o.bits, [&] (double fraction) { progress.update (fraction); });
    }, written);
    // Ended before the result is looked at, so that the bar is done with, on success or failure,
    // before a message goes to the standard error it shares.
    progress.finish();

    if (result.failed())
        throw Failure { result.getErrorMessage() };

    // The summary exists only once the task has run. It is turned into text now because the task
    // ends with this function, while the callback below may be called later.
    const auto line = task.getSummary().describe() + " -> " + o.output.getFullPathName();
    const auto warning = task.getSummary().clippingWarning (o.bits);
    // Ownership of the temporary file passes to the run's outputs, so from here on commit()
    // decides whether it takes its place.
    outputs.adoptFile (o.output, std::move (written), [line, warning] {
        std::cout << line << "\n";
        // Sent to standard error, which leaves the summary line alone on standard output.
        if (warning.isNotEmpty())
            std::cerr << warning << "\n";
    });
}

// Prepared as a render would be, so that the latency is the one a host sees.
void prepareAsRender (HostedPlugin& plugin, const Options& o)
{
    juce::String error;
    // --rate, --block and --channels therefore count for info as well, though it renders nothing.
    RenderJob job (plugin, renderSettings (o, givenOrDefaultRate (o)));
    if (! job.prepare (o.channels, error))
        throw Failure { error };
}

void loadStateFile (HostedPlugin& plugin, const juce::File& file)
{
    // Replaces the plug-in's state with the file's, which is why run() does this before the
    // options that change parts of it.
    plugin.setPluginState (readStateFile (file));
}

void saveStateFile (HostedPlugin& plugin, const juce::File& file, RunOutputs& outputs)
{
    const auto bytes = plugin.getPluginState();
    // Refused rather than written, since an empty file could not be loaded back as a state.
    if (bytes.isEmpty())
        throw Failure { "the plug-in gave no state to save" };

    // The writer borrows `bytes` by reference, so this relies on addFile() calling it before it
    // returns. It gives back whether the write succeeded, which is how a full disk shows up as a
    // failure.
    const auto written = outputs.addFile (file, [&bytes] (std::unique_ptr<juce::OutputStream> stream) {
        return stream->write (bytes.getData(), bytes.getSize());
    });
    if (written.failed())
        throw Failure { written.getErrorMessage() };
}

void usePath (HostedPlugin& plugin, const orvane::MotionPath& path)
{
    // Takes the state out, changes the path inside the bytes and gives the state back, so whatever
    // else it holds is kept. The plug-in sees nothing if the path cannot be placed. importSofa()
    // and useInterpolation() work the same way.
    auto bytes = plugin.getPluginState();
    if (! replacePathInState (bytes, path))
        throw Failure { "the plug-in's state cannot take a path" };
    plugin.setPluginState (bytes);
}

void useFactoryMotion (HostedPlugin& plugin, const juce::String& motion)
{
    juce::String error;
    const auto chosen = factoryMotionFromArgument (motion, error);
    // An unknown motion is a mistake on the command line and gets code 2; usePathFile() gives no
    // such code, as there it is the file that failed.
    if (! chosen.has_value())
        throw Failure { error, 2 };
    usePath (plugin, chosen->path);
}

void usePathFile (HostedPlugin& plugin, const juce::File& file)
{
    juce::String error;
    const auto path = readPathFile (file, error);
    if (path == nullptr)
        throw Failure { error };
    usePath (plugin, *path);
}

void importSofa (HostedPlugin& plugin, const juce::File& file)
{
    juce::String error;
    auto bytes = plugin.getPluginState();
    // The bytes go back to the plug-in only after a successful import, so a refused file leaves
    // its state as it was.
    if (! importSofaIntoState (bytes, file, error))
        throw Failure { error };
    plugin.setPluginState (bytes);
}

void useInterpolation (HostedPlugin& plugin, bool aligned)
{
    // Read afresh from the plug-in, so a set imported just before is part of these bytes and is
    // kept.
    auto bytes = plugin.getPluginState();
    if (! setAlignedInterpolationInState (bytes, aligned))
        throw Failure { "the plug-in's state cannot take an interpolation" };
    plugin.setPluginState (bytes);
}

void saveLv2Preset (HostedPlugin& plugin, const juce::File& bundle, RunOutputs& outputs)
{
    const auto bytes = plugin.getPluginState();
    const auto written = outputs.addFolder (bundle, [&] (const juce::File& folder) {
        // The files go into the folder handed to the writer, but the preset's name comes from the
        // requested bundle: "My-Take.lv2" gives "My-Take", whatever that folder is called.
        return writeLv2PresetFiles (folder, bundle.getFileNameWithoutExtension(), bytes);
    });
    if (written.failed())
        throw Failure { written.getErrorMessage() };
}

void plot (HostedPlugin& plugin, const Options& o, RunOutputs& outputs)
{
    if (o.output == juce::File())
        throw Failure { "plot needs --output FILE.png", 2 };
    // With a bundle on the command line these two still win over drawing the path, and --render
    // wins over --ild-table.
    if (o.levelsOf != juce::File())
        return plotRender (o.levelsOf, o.output, outputs);
    if (o.ildTable != juce::File())
        return plotIldTable (o.ildTable, o.output, outputs);
    juce::String unused;
    // Looked up again only for its name, to label the plot: useFactoryMotion() has already put the
    // path into the state and would have thrown for an unknown one. Finding nothing here means
    // that no --motion was given, so the error is dropped.
    const auto motion = factoryMotionFromArgument (o.motion, unused);
    // The label follows the order in which run() applies the options: a motion replaces a path
    // file, and a path file replaces the loaded state's path. With none of them the label is
    // empty.
    const auto source = motion.has_value() ? motion->name
                      : (o.path != juce::File() ? o.path : o.loadState).getFileName();
    plotPath (plugin, source, o.output, outputs);
}

// The WAV files a render writes.
juce::Array<juce::File> renderOutputs (const Options& o)
{
    // A single render without --output gives an empty list here; render() itself refuses it with a
    // message of its own.
    if (o.command != "render" || (! isBatch (o) && o.output == juce::File()))
        return {};
    if (! isBatch (o))
        return { o.output };

    juce::Array<juce::File> outputs;
    // Uses the batch's own naming function, so the files checked are the ones it will write.
    for (const auto& input : o.inputs)
        outputs.add (batchOutputFile (o.outputDir, input));
    return outputs;
}

// What the run's outputs are, before any work: WAV renders and PNG pictures, none of
// them (nor the saved state) replacing an audio file the run reads.
void checkOutputNames (const Options& o)
{
    auto outputs = renderOutputs (o);
    for (const auto& output : outputs)
        checkAudioOutputName (output);

    if ((o.command == "plot" || o.command == "screenshot") && o.output != juce::File())
        checkPictureOutputName (o.output);

    // Added after the loop above, since a saved state need not be named like audio; it only must
    // not replace an input.
    if (o.saveState != juce::File())
        outputs.add (o.saveState);
    // A copy, because the plot's --render file joins the list only for this check: it too is an
    // audio file the run reads.
    auto inputs = o.inputs;
    if (o.levelsOf != juce::File())
        inputs.add (o.levelsOf);
    checkInputsKept (outputs, inputs);
}

// Every place the run writes to, before any work: a refusal now costs nothing.
void checkOutputPlaces (const Options& o)
{
    // info writes neither of these, so stray options do not make it fail. The state and the preset
    // below are saved after each command that loads the plug-in, info included, and are checked
    // without this condition.
    if (o.command != "info" && o.outputDir != juce::File())
        checkFolderPlace (o.outputDir);
    if (o.command != "info" && o.output != juce::File())
        checkFilePlace (o.output);
    if (o.saveState != juce::File())
        checkFilePlace (o.saveState);
    if (o.lv2Preset != juce::File())
        checkBundlePlace (o.lv2Preset);
}

void printMessages (const juce::StringArray& args)
{
    // The command itself is args[0], so a size of 1 means that nothing follows it.
    if (args.size() != 1)
        throw Failure { "messages takes no bundle or options", 2 };
    std::cout << importMessages::markdownTables();
}

// Carries out one command and returns 0; whatever goes wrong leaves as an exception. The checks
// come first, then the plug-in is loaded and set up, then the command runs, then the state is
// saved, and commit() comes last.
int run (const juce::StringArray& args)
{
    // Tested before parsing, which would insist on a bundle. With no arguments args[0] is an empty
    // string, and parseOptions() then refuses the line.
    if (args[0] == "messages")
    {
        printMessages (args);
        return 0;
    }

    const auto o = parseOptions (args);
    checkOutputNames (o);
    checkOutputPlaces (o);
    // An exception thrown below leaves this function without reaching commit(), so files gathered
    // so far do not take their places.
    RunOutputs outputs;

    if (o.command == "plot" && o.bundle == juce::File())
    {
        // The comparison is true when both files were given or neither was, so exactly one passes.
        if ((o.levelsOf == juce::File()) == (o.ildTable == juce::File()) || o.output == juce::File())
            throw Failure { "plot without a bundle needs --render FILE.wav or --ild-table FILE.csv, and --output FILE.png", 2 };
        if (o.ildTable != juce::File())
            plotIldTable (o.ildTable, o.output, outputs);
        else
            plotRender (o.levelsOf, o.output, outputs);
        // This branch returns early and needs a commit of its own, or its picture would not be put
        // in place.
        outputs.commit();
        return 0;
    }

    holdHeadStill (o);
    juce::String error;
    // An input file's rate is not known yet, so the plug-in is loaded at the given or default
    // rate; render() passes the file's rate on in its settings.
    auto plugin = HostedPlugin::load (o.bundle, givenOrDefaultRate (o), o.block, error);

    if (plugin == nullptr)
        throw Failure { error };

    // The order of these steps matters. A loaded state replaces everything and must come first;
    // the next four change parts of the state; the parameters come last, so that a state given
    // back to the plug-in cannot undo them. The help text promises this order.
    if (o.loadState != juce::File())
        loadStateFile (*plugin, o.loadState);

    if (o.path != juce::File())
        usePathFile (*plugin, o.path);

    // After the path file, so that a motion given together with --path is the one that stays.
    if (o.motion.isNotEmpty())
        useFactoryMotion (*plugin, o.motion);

    if (o.sofa != juce::File())
        importSofa (*plugin, o.sofa);

    if (o.alignedInterpolation.has_value())
        useInterpolation (*plugin, *o.alignedInterpolation);

    applyParameterSettings (*plugin, o);

    // After the parameters, so that info describes the plug-in as these settings leave it.
    if (o.command == "info")
        prepareAsRender (*plugin, o);

    if (o.command == "info" && o.json)
        std::cout << pluginInfoAsJson (*plugin) << "\n";
    else if (o.command == "info")
        printInfo (*plugin);
    else if (o.command == "plot")
        plot (*plugin, o, outputs);
    else if (o.command == "screenshot")
        screenshot (*plugin, o, outputs);
    else
        render (*plugin, o, outputs);

    // Saved after the command, from the same instance, so the file holds the result of the options
    // above.
    if (o.saveState != juce::File())
        saveStateFile (*plugin, o.saveState, outputs);

    if (o.lv2Preset != juce::File())
        saveLv2Preset (*plugin, o.lv2Preset, outputs);

    // The last step that can matter to the files: a failure in the render, the state or the preset
    // has thrown before this point, and then none of them replaces what was there.
    outputs.commit();
    return 0;
}
} // namespace

int runCommandLine (const juce::StringArray& args)
{
    // Looked for anywhere in the line, before --help and before a command is required, so
    // "orvane-host --version" works on its own.
    if (args.contains ("--version"))
    {
        std::cout << "orvane-host " ORVANE_VERSION "\n";
        return 0;
    }

    if (args.contains ("--help") || args.contains ("-h"))
    {
        // The motions are indented by 27 to line up with the column of descriptions and wrapped at
        // 99 characters. The default rate is rounded to an integer so that it prints as 48000,
        // without a decimal point.
        std::cout << juce::String (usageText)
                         .replace ("{motions}", factoryMotionList (27, 99))
                         .replace ("{rates}", renderRateRange())
                         .replace ("{defaultRate}", juce::String (juce::roundToInt (defaultRate)));
        return 0;
    }

    // Only HostFailure becomes a message and an exit code here; other exceptions pass on to the
    // caller.
    try
    {
        return run (args);
    }
    catch (const Failure& f)
    {
        std::cerr << "orvane-host: " << f.message << "\n";
        // The thrower chose the code: 2 for a refused command line, otherwise the one HostFailure
        // has by default.
        return f.code;
    }
}
} // namespace orvane::host
