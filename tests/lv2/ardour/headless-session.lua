-- What the headless Ardour runs here share (loaded with dofile): the Dummy backend and an
-- empty session, Orvane inserted with a preset, an export. fail (message) reports what did
-- not work.

-- Ardour's Dummy backend started at a rate in blocks of 512, and a new empty session.
function start_headless_session (session_dir, name, rate, fail)
	AudioEngine:set_backend ("None (Dummy)", "", "")
	AudioEngine:set_device_name ("Silence")
	AudioEngine:set_sample_rate (rate)
	AudioEngine:set_buffer_size (512)
	if AudioEngine:start (false) ~= 0 then fail ("the Dummy backend did not start") end
	if not create_session (session_dir, name, rate) then fail ("cannot create a session in " .. session_dir) end
end

orvane_uri = "https://kestrix.audio/plugins/orvane"
local export_preset = "0a7c3d2e-5b4f-4c1a-9e8d-7f6a5b4c3d2e" -- 32-bit float WAV, see export/

-- Orvane inserted into a route at index with the preset of that label loaded: the
-- processor and its plug-in.
function insert_orvane (route, index, preset_label, fail)
	local orvane = ARDOUR.LuaAPI.new_plugin (Session, orvane_uri, ARDOUR.PluginType.LV2, "Orvane")
	if orvane:isnil () then fail ("Ardour does not find the LV2 plug-in " .. orvane_uri) end
	if route:add_processor_by_index (orvane, index, nil, true) ~= 0 then fail ("cannot insert the plug-in") end
	local plugin = orvane:to_insert ():plugin (0)
	local preset = plugin:preset_by_label (preset_label)
	if not preset or not preset.valid then fail ("no preset '" .. preset_label .. "'") end
	if not plugin:load_preset (preset) then fail ("the preset did not load") end
	return orvane, plugin
end

-- The session's first seconds, as the master bus plays them, into file.
function export_session (session_dir, seconds, rate, file, fail)
	local e = Session:simple_export ()
	if not e:set_preset (export_preset) then fail ("no export preset " .. export_preset) end
	e:set_folder (session_dir)
	e:set_name ("export")
	e:set_range (0, math.floor (seconds * rate))
	if not e:check_outputs () or not e:run_export () then fail ("the export failed") end
	if not os.rename (session_dir .. "/export.wav", file) then fail ("no exported file") end
end
