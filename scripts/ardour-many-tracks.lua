-- A project of many tracks with Orvane on each, in headless Ardour: every mono track plays
-- Ardour's own noise generator into Orvane with the preset given, the master bus takes
-- them all, and the range is exported once. Prints the memory Ardour holds at each stage
-- and the time each stage took.
-- usage: ardour7-lua ardour-many-tracks.lua SESSION_DIR PRESET_LABEL TRACKS RATE SECONDS OUT.wav
local session_dir, preset_label, track_count, rate, seconds, out_file =
	arg[1], arg[2], tonumber (arg[3]), tonumber (arg[4]), tonumber (arg[5]), arg[6]
local plugin_uri = "https://kestrix.audio/plugins/orvane"
local noise_level = -40 -- dBFS, each track
local export_preset = "0a7c3d2e-5b4f-4c1a-9e8d-7f6a5b4c3d2e" -- 32-bit float WAV, see tests/lv2/ardour/export/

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
	local orvane = ARDOUR.LuaAPI.new_plugin (Session, plugin_uri, ARDOUR.PluginType.LV2, "Orvane")
	if orvane:isnil () then fail ("Ardour does not find the LV2 plug-in " .. plugin_uri) end
	if track:add_processor_by_index (orvane, 1, nil, true) ~= 0 then fail ("cannot insert the plug-in") end
	local plugin = orvane:to_insert ():plugin (0)
	local preset = plugin:preset_by_label (preset_label)
	if not preset or not preset.valid then fail ("no preset '" .. preset_label .. "'") end
	if not plugin:load_preset (preset) then fail ("the preset did not load") end
	inputs = orvane:input_streams ():n_audio ()
	outputs = orvane:output_streams ():n_audio ()
	orvane, plugin, preset = nil, nil, nil
end
stage (track_count .. " x Orvane")
print ("plug-in: " .. inputs .. " in, " .. outputs .. " out on each track")

local e = Session:simple_export ()
if not e:set_preset (export_preset) then fail ("no export preset " .. export_preset) end
e:set_folder (session_dir)
e:set_name ("export")
e:set_range (0, math.floor (seconds * rate))
if not e:check_outputs () or not e:run_export () then fail ("the export failed") end
if not os.rename (session_dir .. "/export.wav", out_file) then fail ("no exported file") end
stage ("export of " .. seconds .. " s")

-- The session's routes must not outlive it in Lua: Ardour would free them after the
-- session is gone and corrupt its heap on the way out.
e, tracks = nil, nil
collectgarbage ()
close_session ()
stage ("session closed")
