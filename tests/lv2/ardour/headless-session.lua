-- Ardour's Dummy backend started at a rate in blocks of 512, and a new empty session: what
-- every headless run here begins with. fail (message) reports what did not work.
function start_headless_session (session_dir, name, rate, fail)
	AudioEngine:set_backend ("None (Dummy)", "", "")
	AudioEngine:set_device_name ("Silence")
	AudioEngine:set_sample_rate (rate)
	AudioEngine:set_buffer_size (512)
	if AudioEngine:start (false) ~= 0 then fail ("the Dummy backend did not start") end
	if not create_session (session_dir, name, rate) then fail ("cannot create a session in " .. session_dir) end
end
