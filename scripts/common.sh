# What the scripts share (sourced, from the repository's root): where the build puts the
# programs and bundles, how many compiles run at once, and the fuzz targets.

# The build folder scripts/build.sh makes, and what it holds.
ORVANE_BUILD=build
ORVANE_HOST=$ORVANE_BUILD/orvane-host
ORVANE_VST3_BUNDLE=$ORVANE_BUILD/Orvane_artefacts/Release/VST3/Orvane.vst3

# orvane_jobs MB_PER_JOB: parallel compiles for this machine, JOBS if set. One compile of
# JUCE takes up to MB_PER_JOB of memory: never more jobs than memory allows, nor than cores.
orvane_jobs() {
    local per_job_mb=$1 cores mem_mb jobs
    cores=$(nproc)
    mem_mb=$(awk '/MemTotal/ { print int($2 / 1024) }' /proc/meminfo)
    jobs=$(( mem_mb / per_job_mb < cores ? mem_mb / per_job_mb : cores ))
    echo "${JOBS:-$(( jobs >= 1 ? jobs : 1 ))}"
}

# The fuzz targets' table (name, source, longest input), without its comments.
orvane_fuzz_table() {
    grep -E '^[a-z]' tests/fuzz/targets.txt
}
