-- What no part has given a timeline yet stands still.
for _, top in ipairs(sceneRoots()) do
  top:walk(function(part)
    if part.binding and part.binding.animated and not part.timeline then part:animate() end
  end)
end
