#include "BatchRender.h"

#include "HostFailure.h"
#include "OutputPlaces.h"
#include "RenderTask.h"
#include "SignalSource.h"
#include "TerminalProgress.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <atomic>
#include <iostream>
#include <thread>

namespace orvanehost
{
namespace
{
struct FileRender
{
    juce::File input, output;
    std::unique_ptr<HostedPlugin> plugin;
    std::unique_ptr<RenderTask> task;
    std::atomic<double> done { 0.0 }; // seconds of audio rendered
};

double usedRate (const BatchRequest& request, const juce::AudioFormatReader& reader)
{
    return request.sampleRate > 0.0 ? request.sampleRate : reader.sampleRate;
}

// Every input readable at a usable rate, before anything is rendered; the total length.
double checkInputs (const BatchRequest& request)
{
    juce::String firstError;
    juce::StringArray unreadable;
    double seconds = 0.0;

    for (const auto& input : request.inputs)
    {
        juce::String error;
        const auto reader = openWavFile (input, error);
        if (reader != nullptr && (usedRate (request, *reader) < 8000.0 || usedRate (request, *reader) > 384000.0))
            error = "unsupported sample rate " + juce::String (usedRate (request, *reader)) + " in " + input.getFullPathName();
        else if (reader != nullptr)
            seconds += (double) reader->lengthInSamples / reader->sampleRate;

        if (error.isNotEmpty())
        {
            firstError = firstError.isEmpty() ? error : firstError;
            unreadable.add (input.getFileName());
        }
    }

    if (unreadable.size() > 1)
        firstError << "; unreadable: " << unreadable.joinIntoString (", ");
    if (firstError.isNotEmpty())
        throw HostFailure { firstError + "; nothing rendered" };

    return std::max (seconds, 1.0e-9);
}

void checkOutputNames (const BatchRequest& request)
{
    juce::StringArray names;
    for (const auto& input : request.inputs)
    {
        if (request.outputDirectory.getChildFile (input.getFileName()) == input)
            throw HostFailure { "the output would overwrite the input " + input.getFullPathName() };
        if (names.contains (input.getFileName()))
            throw HostFailure { "two inputs are named " + input.getFileName() + ": their outputs would collide" };
        if (request.outputDirectory.isDirectory())
            checkFilePlace (request.outputDirectory.getChildFile (input.getFileName()));
        names.add (input.getFileName());
    }
}

// Message thread: reads the file, loads an instance with the batch's state and prepares it.
std::unique_ptr<FileRender> prepareFile (const BatchRequest& request, const juce::File& input)
{
    auto file = std::make_unique<FileRender>();
    file->input = input;
    file->output = request.outputDirectory.getChildFile (input.getFileName());

    juce::String error;
    juce::AudioBuffer<float> audio;
    double fileRate = 0.0;
    if (! readWavFile (input, audio, fileRate, error))
        throw HostFailure { error };

    auto settings = request.settings;
    settings.sampleRate = request.sampleRate > 0.0 ? request.sampleRate : fileRate;

    file->plugin = HostedPlugin::load (request.bundle, settings.sampleRate, settings.blockSize, error);
    if (file->plugin == nullptr)
        throw HostFailure { error };
    file->plugin->setPluginState (request.pluginState);

    file->task = std::make_unique<RenderTask> (*file->plugin, std::move (audio), settings, request.compensateLatency);
    if (! file->task->prepare (error))
        throw HostFailure { error + " (" + input.getFileName() + ")" };

    return file;
}

void renderWave (std::vector<std::unique_ptr<FileRender>>& wave, TerminalProgress& progress, double& secondsBefore,
                 double totalSeconds)
{
    std::vector<std::thread> threads;
    std::atomic<int> running { (int) wave.size() };

    for (auto& file : wave)
        threads.emplace_back ([&file, &running]
        {
            const double seconds = file->task->inputSeconds();
            file->task->run ([&] (double fraction) { file->done = fraction * seconds; });
            --running;
        });

    while (running > 0)
    {
        // The message thread keeps dispatching while the workers render.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
        double seconds = secondsBefore;
        for (auto& file : wave)
            seconds += file->done;
        progress.update (seconds / totalSeconds);
    }

    for (auto& t : threads)
        t.join();

    for (auto& file : wave)
        secondsBefore += file->task->inputSeconds();
}

// Each output waits beside its place; its summary is printed once it is there. Outputs
// that do not fit are named in notWritten, and the first error kept.
void writeWave (std::vector<std::unique_ptr<FileRender>>& wave, int bitsPerSample, RunOutputs& outputs,
                juce::StringArray& notWritten, juce::String& firstError)
{
    for (auto& file : wave)
    {
        const auto& summary = file->task->getSummary();
        const auto name = file->input.getFileName();
        const auto line = name + ": " + summary.describe() + " -> " + file->output.getFullPathName();
        const auto warning = summary.clippingWarning (bitsPerSample);

        const auto written = outputs.addFile (file->output, wavWriter (file->task->getOutput(), summary.sampleRate, bitsPerSample),
                                              [line, name, warning] {
                                                  std::cout << line << std::endl;
                                                  if (warning.isNotEmpty())
                                                      std::cerr << name << ": " << warning << std::endl;
                                              });
        if (written.failed())
        {
            firstError = firstError.isEmpty() ? written.getErrorMessage() : firstError;
            notWritten.add (name);
        }
    }
}
} // namespace

void renderBatch (const BatchRequest& request, RunOutputs& outputs)
{
    const double totalSeconds = checkInputs (request);
    checkOutputNames (request);

    const int threads = std::max (1, (int) std::thread::hardware_concurrency());
    TerminalProgress progress ("rendering " + juce::String (request.inputs.size()) + " files", totalSeconds);
    double secondsDone = 0.0;
    juce::StringArray notWritten;
    juce::String firstError;

    // In waves of one file per core: each instance holds its own prepared HRTF sets.
    for (int first = 0; first < request.inputs.size(); first += threads)
    {
        std::vector<std::unique_ptr<FileRender>> wave;
        for (int i = first; i < std::min (first + threads, request.inputs.size()); ++i)
            wave.push_back (prepareFile (request, request.inputs[i]));

        renderWave (wave, progress, secondsDone, totalSeconds);
        if (first == 0)
            if (const auto made = outputs.makeFolder (request.outputDirectory); made.failed())
                throw HostFailure { made.getErrorMessage() };
        writeWave (wave, request.bitsPerSample, outputs, notWritten, firstError);
    }

    progress.finish();

    if (! notWritten.isEmpty())
        throw HostFailure { firstError + "; not rendered: " + notWritten.joinIntoString (", ") + "; nothing written" };
}
} // namespace orvanehost
