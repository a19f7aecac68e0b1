-- Plays a score as a loop. The notation is described in ../README.md.
local notes = require "notes"
local instruments = require "instruments"

-- A chord's root, third, fifth, seventh (or octave), octave, tenth and twelfth: { note of the chord, shift }.
local DEGREES = { ["1"] = { 1, 0 }, ["3"] = { 2, 0 }, ["5"] = { 3, 0 }, ["7"] = { 4, 0 }, ["8"] = { 1, 12 },
                  ["10"] = { 2, 12 }, ["12"] = { 3, 12 } }

-- Gives the marks of a line as { mark, step, steps }, and the line's length in steps.
local function parse(line, stepsInBar)
  local events, step, sounding = {}, 0, nil
  for bar in line:gmatch "[^|]+" do
    local start = step
    for mark in bar:gmatch "%S+" do
      if mark == "-" then
        assert(sounding, "nothing to hold in the bar '" .. bar .. "'").steps = sounding.steps + 1
      elseif mark == "." then
        sounding = nil
      else
        sounding = { mark = mark, step = step, steps = 1 }
        events[#events + 1] = sounding
      end
      step = step + 1
    end
    assert(step == start or step == start + stepsInBar, "the bar '" .. bar .. "' has the wrong length")
  end
  return events, step
end

local function notesOf(mark, chordName, part)
  if mark == "x" or mark == "o" then return { notes.number(part.pitch) } end
  if mark:match "^%u" then return { notes.number(mark) + 12 * (part.octave or 0) } end

  local lowest = notes.number(part.lowest)
  local chord = notes.chord(chordName, lowest)
  if mark == "c" then
    -- Folded into one octave, each voice moves little from chord to chord.
    for i, note in ipairs(chord) do chord[i] = lowest + (note - lowest) % 12 end
    table.sort(chord)
    return chord
  end
  local degree = assert(DEGREES[mark], "unknown mark '" .. mark .. "'")
  return { (chord[degree[1]] or chord[1] + 12) + degree[2] }
end

local function playPart(score, part, chords)
  local instrument = assert(instruments[part[1]], "unknown instrument '" .. part[1] .. "'")
  local events, length = parse(part[2], score.steps)
  local first, last = table.unpack(part.bars or { 1, #chords })
  assert((last - first + 1) * score.steps % length == 0, "the line of '" .. part[1] .. "' does not fit its bars")

  local stepTime, clips = 30 / score.tempo, {}
  for start = (first - 1) * score.steps, last * score.steps - 1, length do
    for _, event in ipairs(events) do
      local step, held = start + event.step, event.steps * stepTime
      -- A player leans on the bar's first beat and is never quite on time.
      local time = (step + step % 2 * (score.swing or 0)) * stepTime + 0.008 * math.random()
      local gain = part.gain * (step % score.steps == 0 and 1 or 0.78 + 0.14 * math.random())
      if event.mark == "o" then gain = gain / 2 end

      for i, note in ipairs(notesOf(event.mark, chords[step // score.steps + 1], part)) do
        local key = note .. " " .. event.steps
        clips[key] = clips[key] or instrument(notes.hertz(note), held)
        play(clips[key], time + (i - 1) * (part.strum or 0), gain, part.pan)
        if part.breath then play(instruments.breath(notes.hertz(note), held), time, gain * part.breath, part.pan) end
      end
    end
  end
end

return function(score)
  return function()
    local chords = {}
    for name in score.chords:gmatch "[^%s|]+" do chords[#chords + 1] = name end
    loop { length = #chords * score.steps * 30 / score.tempo, channels = 2 }
    for _, part in ipairs(score) do playPart(score, part, chords) end
    return { reverb = score.reverb or 0.3 }
  end
end
