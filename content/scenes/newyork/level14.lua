-- The Cinema: a picture palace between a brownstone and a brick shop, its marquee over the street.
require "plan"
require "front"
require "marquee"
require "posters"
require "kiosk"
require "toys"
require "starwall"
require "massing"
