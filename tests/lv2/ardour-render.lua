-- Renders Orvane's LV2 bundle in Ardour, headless: a test signal and the plug-in on the
-- master bus, the preset given loaded, the range exported once through the plug-in and
-- once with it deactivated (the dry input).
-- usage: ardour7-lua ardour-render.lua SESSION_DIR PRESET_LABEL SECONDS WET.wav DRY.wav
local session_dir, preset_label, seconds, wet_file, dry_file = arg[1], arg[2], tonumber (arg[3]), arg[4], arg[5]
local plugin_uri = "https://kestrix.audio/plugins/orvane"
local export_preset = "0a7c3d2e-5b4f-4c1a-9e8d-7f6a5b4c3d2e" -- 32-bit float WAV, see export/
local rate = 48000

local function fail (message)
	print ("ardour-render: " .. message)
	os.exit (1)
end

dofile (debug.getinfo (1, "S").source:match ("^@(.*/)") .. "ardour/headless-session.lua")
start_headless_session (session_dir, "orvane", rate, fail)

local master = Session:master_out ()
local signal = ARDOUR.LuaAPI.new_luaproc (Session, "Orvane test signal", "signal")
if signal:isnil () then fail ("the test signal script was not found") end
master:add_processor_by_index (signal, 0, nil, true)

local orvane = ARDOUR.LuaAPI.new_plugin (Session, plugin_uri, ARDOUR.PluginType.LV2, "Orvane")
if orvane:isnil () then fail ("Ardour does not find the LV2 plug-in " .. plugin_uri) end
if master:add_processor_by_index (orvane, 1, nil, true) ~= 0 then fail ("cannot insert the plug-in") end

local plugin = orvane:to_insert ():plugin (0)
local preset = plugin:preset_by_label (preset_label)
if not preset or not preset.valid then fail ("no preset '" .. preset_label .. "'") end
if not plugin:load_preset (preset) then fail ("the preset did not load") end

local function export (file)
	local e = Session:simple_export ()
	if not e:set_preset (export_preset) then fail ("no export preset " .. export_preset) end
	e:set_folder (session_dir)
	e:set_name ("export")
	e:set_range (0, math.floor (seconds * rate))
	if not e:check_outputs () or not e:run_export () then fail ("the export failed") end
	if not os.rename (session_dir .. "/export.wav", file) then fail ("no exported file") end
end

export (wet_file)
-- The latency the plug-in reports on its latency port, as Ardour reads it.
print ("plug-in: " .. plugin:name () .. ", latency " .. orvane:signal_latency () .. " samples")
orvane:deactivate ()
export (dry_file)
-- The session's routes and processors must not outlive it in Lua: Ardour would free them
-- after the session is gone and corrupt its heap on the way out.
master, signal, orvane, plugin, preset = nil, nil, nil, nil, nil
collectgarbage ()
close_session ()
print ("exported " .. wet_file .. " and " .. dry_file)
