-- A project of many tracks with Orvane on each, in headless Ardour: every mono track plays
-- Ardour's own noise generator into Orvane with the preset given, the master bus takes
-- them all, and the range is exported once. Prints the memory Ardour holds at each stage
-- and the time each stage took.
-- usage: ardour7-lua ardour-many-tracks.lua SESSION_DIR PRESET_LABEL TRACKS RATE SECONDS OUT.wav
local session_dir, preset_label, track_count, rate, seconds, out_file =
	arg[1], arg[2], tonumber (arg[3]), tonumber (arg[4]), tonumber (arg[5]), arg[6]
local noise_level = -40 -- dBFS, each track

local function fail (message)
	print ("ardour-many-tracks: " .. message)
	os.exit (1)
end

-- VmRSS and VmHWM of this process, in MiB.
local function memory ()
	local f = io.open ("/proc/self/status", "r")
	local text = f:read ("a")
	f:close ()
	local rss = tonumber (text:match ("VmRSS:%s*(%d+)")) / 1024
	local hwm = tonumber (text:match ("VmHWM:%s*(%d+)")) / 1024
	return rss, hwm
end

local function seconds_now () return ARDOUR.LuaAPI.monotonic_time () / 1e6 end

local stage_start = seconds_now ()
local function stage (name)
	local now = seconds_now ()
	local rss, hwm = memory ()
	print (string.format ("stage: %-28s %8.3f s   resident %8.1f MiB   peak %8.1f MiB", name, now - stage_start, rss, hwm))
	stage_start = now
end

dofile (debug.getinfo (1, "S").source:match ("^@(.*/)") .. "../tests/lv2/ardour/headless-session.lua")
start_headless_session (session_dir, "many-tracks", rate, fail)
stage ("engine and empty session")

local tracks = Session:new_audio_track (1, 2, nil, track_count, "Object", -1, ARDOUR.TrackMode.Normal, true)
if tracks:size () ~= track_count then fail ("made " .. tracks:size () .. " tracks instead of " .. track_count) end
stage (track_count .. " mono tracks")

for track in tracks:iter () do
	local noise = ARDOUR.LuaAPI.new_luaproc (Session, "ACE Noise", "noise")
	if noise:isnil () then fail ("Ardour's noise generator was not found") end
	track:add_processor_by_index (noise, 0, nil, true)
	-- Low enough for the sum of every track to stay below full scale.
	ARDOUR.LuaAPI.set_processor_param (noise, 0, noise_level)
end
stage (track_count .. " x noise generator")

local inputs, outputs
for track in tracks:iter () do
	-- Orvane takes a stereo input: the track's one channel goes to its first input.
	track:set_strict_io (false)
	local orvane = insert_orvane (track, 1, preset_label, fail)
	inputs = orvane:input_streams ():n_audio ()
	outputs = orvane:output_streams ():n_audio ()
	orvane = nil
end
stage (track_count .. " x Orvane")
print ("plug-in: " .. inputs .. " in, " .. outputs .. " out on each track")

export_session (session_dir, seconds, rate, out_file, fail)
stage ("export of " .. seconds .. " s")

-- The session's routes must not outlive it in Lua: Ardour would free them after the
-- session is gone and corrupt its heap on the way out.
tracks = nil
collectgarbage ()
close_session ()
stage ("session closed")
