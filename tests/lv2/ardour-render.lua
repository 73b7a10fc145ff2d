-- Renders Orvane's LV2 bundle in Ardour, headless: a test signal and the plug-in on the
-- master bus, the preset given loaded, the range exported once through the plug-in and
-- once with it deactivated (the dry input).
-- usage: ardour7-lua ardour-render.lua SESSION_DIR PRESET_LABEL SECONDS WET.wav DRY.wav
local session_dir, preset_label, seconds, wet_file, dry_file = arg[1], arg[2], tonumber (arg[3]), arg[4], arg[5]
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

local orvane, plugin = insert_orvane (master, 1, preset_label, fail)

export_session (session_dir, seconds, rate, wet_file, fail)
-- The latency the plug-in reports on its latency port, as Ardour reads it.
print ("plug-in: " .. plugin:name () .. ", latency " .. orvane:signal_latency () .. " samples")
orvane:deactivate ()
export_session (session_dir, seconds, rate, dry_file, fail)
-- The session's routes and processors must not outlive it in Lua: Ardour would free them
-- after the session is gone and corrupt its heap on the way out.
master, signal, orvane, plugin = nil, nil, nil, nil
collectgarbage ()
close_session ()
print ("exported " .. wet_file .. " and " .. dry_file)
