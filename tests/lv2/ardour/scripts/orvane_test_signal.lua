ardour {
	["type"]    = "dsp",
	name        = "Orvane test signal",
	category    = "Utility",
	license     = "MIT",
	description = [[White noise that depends only on the transport position, silent while stopped, so that two exports of the same range get the same input]]
}

function dsp_ioconfig ()
	return { { audio_in = 2, audio_out = 2 } }
end

-- A 32-bit integer hash of the sample position, mapped to -0.25 .. 0.25.
local function noise (position, channel)
	local h = (position * 2654435761 + channel * 40503) & 0xffffffff
	h = ((h ~ (h >> 16)) * 0x45d9f3b) & 0xffffffff
	h = h ~ (h >> 16)
	return (h / 0xffffffff - 0.5) * 0.5
end

function dsp_run (ins, outs, n_samples)
	local rolling = Session:transport_rolling ()
	local start = Session:transport_sample ()
	for c = 1, #outs do
		local a = outs[c]:array ()
		for i = 1, n_samples do
			a[i] = rolling and noise (start + i - 1, c) or 0
		end
	end
end
