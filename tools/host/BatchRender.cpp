#include "BatchRender.h"

#include "HostFailure.h"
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

void checkFiles (const BatchRequest& request)
{
    if (! request.outputDirectory.createDirectory())
        throw HostFailure { "cannot create " + request.outputDirectory.getFullPathName() };

    juce::StringArray names;
    for (const auto& input : request.inputs)
    {
        if (! input.existsAsFile())
            throw HostFailure { "cannot read WAV file " + input.getFullPathName() };
        if (request.outputDirectory.getChildFile (input.getFileName()) == input)
            throw HostFailure { "the output would overwrite the input " + input.getFullPathName() };
        if (names.contains (input.getFileName()))
            throw HostFailure { "two inputs are named " + input.getFileName() + ": their outputs would collide" };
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
    if (settings.sampleRate < 8000.0 || settings.sampleRate > 384000.0)
        throw HostFailure { "unsupported sample rate " + juce::String (settings.sampleRate) + " in " + input.getFullPathName() };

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

void writeWave (std::vector<std::unique_ptr<FileRender>>& wave, int bitsPerSample, TerminalProgress& progress)
{
    for (auto& file : wave)
    {
        juce::String error;
        if (! writeWavFile (file->output, file->task->getOutput(), file->task->getSummary().sampleRate, error, bitsPerSample))
            throw HostFailure { error };

        progress.clear();
        std::cout << file->input.getFileName() << ": " << file->task->getSummary().describe() << " -> "
                  << file->output.getFullPathName() << std::endl;
        if (const auto warning = file->task->getSummary().clippingWarning (bitsPerSample); warning.isNotEmpty())
            std::cerr << file->input.getFileName() << ": " << warning << std::endl;
    }
}

double totalInputSeconds (const juce::Array<juce::File>& inputs)
{
    double seconds = 0.0;
    juce::WavAudioFormat wav;
    for (const auto& input : inputs)
        if (auto stream = input.createInputStream())
            if (std::unique_ptr<juce::AudioFormatReader> reader { wav.createReaderFor (stream.release(), true) })
                seconds += (double) reader->lengthInSamples / reader->sampleRate;
    return std::max (seconds, 1.0e-9);
}
} // namespace

void renderBatch (const BatchRequest& request)
{
    checkFiles (request);

    const int threads = std::max (1, (int) std::thread::hardware_concurrency());
    const double totalSeconds = totalInputSeconds (request.inputs);
    TerminalProgress progress ("rendering " + juce::String (request.inputs.size()) + " files", totalSeconds);
    double secondsDone = 0.0;

    // In waves of one file per core: each instance holds its own prepared HRTF sets.
    for (int first = 0; first < request.inputs.size(); first += threads)
    {
        std::vector<std::unique_ptr<FileRender>> wave;
        for (int i = first; i < std::min (first + threads, request.inputs.size()); ++i)
            wave.push_back (prepareFile (request, request.inputs[i]));

        renderWave (wave, progress, secondsDone, totalSeconds);
        writeWave (wave, request.bitsPerSample, progress);
    }

    progress.finish();
}
} // namespace orvanehost
