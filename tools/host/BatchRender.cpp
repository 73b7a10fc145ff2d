/*
 * Renders a list of WAV files through one plug-in state, several at a time. Inputs and output
 * names are checked first, so that a bad one stops the run before any rendering. The files then go
 * through in waves: the message thread prepares an instance for each, worker threads render them
 * into temporary files, and the RunOutputs passed in adopts those that succeeded. Workers and the
 * message thread share the progress values and a count of running workers; the other results are
 * read after the join. Failures in a wave are collected and thrown once the last wave is through.
 */
#include "BatchRender.h"

#include "HostFailure.h"
#include "OutputPlaces.h"
#include "RenderRate.h"
#include "RenderTask.h"
#include "SignalSource.h"
#include "TerminalProgress.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <atomic>
#include <iostream>
#include <thread>
#include <utility>

namespace orvane::host
{
namespace
{
// One input on its way through a wave. It is kept behind a pointer because its atomic cannot be
// moved. The task refers to the plug-in and is declared after it, so that it is destroyed first.
struct FileRender
{
    juce::File input, output;
    std::unique_ptr<HostedPlugin> plugin;
    std::unique_ptr<RenderTask> task;
    // Set by the worker while the message thread reads it for the progress display, hence atomic.
    std::atomic<double> done { 0.0 }; // seconds of audio rendered
    // Not atomic: the worker sets it, and it is read after that thread has been joined.
    juce::Result written = juce::Result::ok();
    orvane::LockedTemporaryFile temporary; // the output beside its place, until the run's outputs take it
};

// Every input readable at a usable rate, before anything is rendered; the total length.
double checkInputs (const BatchRequest& request)
{
    // Goes through the whole list instead of stopping at the first bad input: the message gives
    // the first reason in full and, when several are refused, all their names.
    juce::String firstError;
    juce::StringArray refused;
    double seconds = 0.0;

    for (const auto& input : request.inputs)
    {
        juce::String error;
        const auto reader = openWavFile (input, error);
        if (reader != nullptr)
            error = inputRateError (reader->sampleRate, request.givenRate, input);
        // Counted in seconds, not samples, as the inputs may differ in rate: 96000 samples at
        // 48000 Hz add 2.
        if (reader != nullptr && error.isEmpty())
            seconds += (double) reader->lengthInSamples / reader->sampleRate;

        if (error.isNotEmpty())
        {
            firstError = firstError.isEmpty() ? error : firstError;
            refused.add (input.getFileName());
        }
    }

    if (refused.size() > 1)
        firstError << "; refused: " << refused.joinIntoString (", ");
    if (firstError.isNotEmpty())
        throw HostFailure { firstError + "; nothing rendered" };

    // The total divides the progress, so inputs that are all empty must not make it zero.
    return std::max (seconds, 1.0e-9);
}

// Outputs keep just the input's file name, so a/x.wav and b/x.wav would land on the same file.
void checkOutputNames (const BatchRequest& request)
{
    juce::StringArray names;
    for (const auto& input : request.inputs)
    {
        if (names.contains (input.getFileName()))
            throw HostFailure { "two inputs are named " + input.getFileName() + ": their outputs would collide" };
        // The folder may not exist yet, as renderBatch makes it later; the places in it are
        // checked when it does.
        if (request.outputDirectory.isDirectory())
            checkFilePlace (batchOutputFile (request.outputDirectory, input));
        names.add (input.getFileName());
    }
}

// Message thread: opens the file, loads an instance with the batch's state and prepares it.
std::unique_ptr<FileRender> prepareFile (const BatchRequest& request, const juce::File& input)
{
    auto file = std::make_unique<FileRender>();
    file->input = input;
    file->output = batchOutputFile (request.outputDirectory, input);

    juce::String error;
    auto reader = openWavFile (input, error);
    if (reader == nullptr)
        throw HostFailure { error };

    // A copy for this file: the rate comes from its own header, and has to be taken before the
    // reader is moved into the task.
    auto settings = request.settings;
    settings.sampleRate = reader->sampleRate;

    file->plugin = HostedPlugin::load (request.bundle, settings.sampleRate, settings.blockSize, error);
    if (file->plugin == nullptr)
        throw HostFailure { error };
    // The state goes in before the task is prepared, so that preparation already meets the batch's
    // settings.
    file->plugin->setPluginState (request.pluginState);

    file->task = std::make_unique<RenderTask> (*file->plugin, RenderInput::fromWavFile (std::move (reader)), settings,
                                               request.compensateLatency);
    if (! file->task->prepare (error))
        throw HostFailure { error + " (" + input.getFileName() + ")" };

    return file;
}

// Each file streams into its output beside its place, on a thread of its own.
void renderWave (std::vector<std::unique_ptr<FileRender>>& wave, int bitsPerSample, TerminalProgress& progress,
                 double& secondsBefore, double totalSeconds)
{
    std::vector<std::thread> threads;
    // Set to the full count before the first thread starts. Counting up inside the threads could
    // let the loop below see 0 and stop too early.
    std::atomic<int> running { (int) wave.size() };

    // The threads hold references to the wave's elements and to this function's locals, so the
    // wave must not change and the function must not return before the join.
    for (auto& file : wave)
        threads.emplace_back ([&file, &running, bitsPerSample]
        {
            const double seconds = file->task->inputSeconds();
            file->written = RunOutputs::writeBeside (file->output, [&] (std::unique_ptr<juce::OutputStream> stream) {
                return file->task->run (std::move (stream), bitsPerSample, [&] (double fraction) { file->done = fraction * seconds; });
            }, file->temporary);
            // The last step, after the result is stored: at 0, no worker has rendering left to do.
            --running;
        });

    // Drawn as the wave starts, however soon it ends.
    progress.update (secondsBefore / totalSeconds);
    while (running > 0)
    {
        // The message thread keeps dispatching while the workers render.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
        // Added up afresh each time from the finished waves and the running files: with 30 s done
        // before and a 20 s file at half, a total of 100 s shows 0.4.
        double seconds = secondsBefore;
        for (auto& file : wave)
            seconds += file->done;
        progress.update (seconds / totalSeconds);
    }

    // A std::thread destroyed while still joinable ends the program, and the join makes each
    // worker's result visible here.
    for (auto& t : threads)
        t.join();

    // Takes the full input lengths, failed files included, so that the next wave starts at the
    // right share of the total.
    for (auto& file : wave)
        secondsBefore += file->task->inputSeconds();
}

// The run's outputs take the written files in the inputs' order; their summaries are
// printed once they are in place. Outputs that did not fit are named in notWritten, and
// the first error kept.
void adoptWave (std::vector<std::unique_ptr<FileRender>>& wave, int bitsPerSample, RunOutputs& outputs,
                juce::StringArray& notWritten, juce::String& firstError)
{
    // A failed file does not keep the rest of its wave from being adopted; renderBatch throws for
    // it at the end.
    for (auto& file : wave)
    {
        const auto name = file->input.getFileName();
        if (file->written.failed())
        {
            firstError = firstError.isEmpty() ? file->written.getErrorMessage() : firstError;
            notWritten.add (name);
            continue;
        }

        // Made into text now and captured by value: the callback may run after the wave, and the
        // task that holds the summary, are gone.
        const auto& summary = file->task->getSummary();
        const auto line = name + ": " + summary.describe() + " -> " + file->output.getFullPathName();
        const auto warning = summary.clippingWarning (bitsPerSample);
        outputs.adoptFile (file->output, std::move (file->temporary), [line, name, warning] {
            std::cout << line << std::endl;
            if (warning.isNotEmpty())
                std::cerr << name << ": " << warning << std::endl;
        });
    }
}
} // namespace

// The one place that decides an output's name, shared by the check and the rendering.
juce::File batchOutputFile (const juce::File& outputDirectory, const juce::File& input)
{
    return outputDirectory.getChildFile (input.getFileName());
}

// Throws HostFailure when a check, a preparation or a render fails. It runs on the message thread,
// which loads the instances and keeps dispatching while the workers render.
void renderBatch (const BatchRequest& request, RunOutputs& outputs)
{
    const double totalSeconds = checkInputs (request);
    checkOutputNames (request);

    // hardware_concurrency may return 0 when the count is unknown, and a step of 0 would keep the
    // loop below from advancing.
    const int threads = std::max (1, (int) std::thread::hardware_concurrency());
    TerminalProgress progress ("rendering " + juce::String (request.inputs.size()) + " files", totalSeconds, request.progress);
    double secondsDone = 0.0;
    juce::StringArray notWritten;
    juce::String firstError;

    // In waves of one file per core: each instance holds its own prepared HRTF sets.
    for (int first = 0; first < request.inputs.size(); first += threads)
    {
        // Lives for one pass, so a wave's instances are freed before the next are loaded. Ten
        // files on four cores go as 4, 4 and 2.
        std::vector<std::unique_ptr<FileRender>> wave;
        for (int i = first; i < std::min (first + threads, request.inputs.size()); ++i)
            wave.push_back (prepareFile (request, request.inputs[i]));

        // Made after the first wave is prepared, so a plug-in that does not load leaves no new
        // folder behind.
        if (first == 0)
            if (const auto made = outputs.makeFolder (request.outputDirectory); made.failed())
                throw HostFailure { made.getErrorMessage() };
        renderWave (wave, request.bitsPerSample, progress, secondsDone, totalSeconds);
        adoptWave (wave, request.bitsPerSample, outputs, notWritten, firstError);
    }

    progress.finish();

    // Thrown after the last wave, so that the message can name all files that failed, not just
    // those of the first bad wave.
    if (! notWritten.isEmpty())
        throw HostFailure { firstError + "; not rendered: " + notWritten.joinIntoString (", ") + "; nothing written" };
}
} // namespace orvane::host
